// The model-contract view on a Kft of 50 members with their contributions, votes and
// business shares (the contract of bench_szm_upgrade, brought up to this version and saved
// through the model before anything is timed; offscreen platform, a view of 1400 × 900).
// Beside the bare libxml2 parse of the saved file ("BM_BareParse"):
// - BM_SZMViewOpen: load, version chain, model, chapters and the first display;
// - BM_SZMViewKeystroke: a keystroke in member 25's name, through the document's
//   text-change hook to every list icon and signature line; "x5Members" is its mean over
//   that of the same keystroke in a 5-member Kft;
// - BM_SZMViewMemberKey: a key typed into member 25's name edit, as the user types it: the
//   element, the document's hook, and the members' signature lines the chapter rebuilds;
// - BM_SZMViewPageDown: Page Down from the top to the bottom, every step with the painting
//   it leaves to the event loop.
// Open and Page Down report fastest_ms, their fastest run, and xBareParse, that run over the
// fastest bare parse.
#include "BenchContractFill.h"
#include "BenchFastest.h"
#include "BenchRequestFill.h"

#include "contract/SZMFiles.h"
#include "contract/Utv4SZM_XMLGenerator.h"
#include "contract/view/UVisualSZMDoc.h"
#include "contract/view/Utv4SZM_egyeb_rendelkezesek_kft.h"
#include "contract/view/Utv4SZM_hozzajarulas.h"
#include "contract/view/Utv4SZM_nev_cim.h"
#include "contract/view/Utv4SZM_tag_adatai.h"
#include "contract/view/Utv4SZM_tagok_gyulese.h"
#include "core/editor/EditorStartup.h"
#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4OiletPaper.h"
#include "core/model/Startup.h"
#include "core/model/UsrMessages.h"
#include "core/model/Utv4Rovat.h"

#include <benchmark/benchmark.h>
#include <libxml/parser.h>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>

using namespace tv;
using namespace tv::contract;
using namespace tv::contract::view;
using namespace tv::bench;

namespace {

QString SavedPath;
QString SmallPath;
QByteArray SavedBytes;

// The generated contract opened through the model (its version chain included) and saved.
QString MakeSaved(const QTemporaryDir &Dir, int Members)
{
    const QString old = Dir.filePath(QStringLiteral("kft-%1-4.1.0.xml").arg(Members));
    QFile f(old);
    if (!f.open(QIODevice::WriteOnly) || f.write(KftAt_4_1_0(Members)) < 0)
        std::abort();
    f.close();
    TDocumentInformation info;
    GetFileDocumentInformation(old, info);
    auto file = OpenSZMFile(old, info);
    if (file->Root->CégformátólFüggőAdatok->KftTagokAdatai->Alrovatok().size() != Members)
        std::abort();
    // Every member has its votes at the members' meeting.
    TFelsorolás<TAlrovat_SzavazatMegosztása2> *votes = file->Root->CégformátólFüggőAdatok->TársaságTaggyűlése->SzavazatMegosztása;
    while (votes->AlrovatCount() < Members)
        votes->AddAlrovat(votes->AlrovatCount());
    for (int i = 0; i < Members; ++i) {
        Fill(votes->GetAlrovat(i)->Név, QStringLiteral("Tag Tódor %1").arg(i + 1));
        Fill(votes->GetAlrovat(i)->SzavazatSzám, QStringLiteral("2"));
        Fill(votes->GetAlrovat(i)->Arány, QStringLiteral("2"));
    }
    const QString saved = Dir.filePath(QStringLiteral("kft-%1.xml").arg(Members));
    SaveSZMFile(*file, saved);
    return saved;
}

std::unique_ptr<TtvVisualSZMDoc> OpenView(const QString &Path)
{
    auto view = std::make_unique<TtvVisualSZMDoc>();
    view->resize(1400, 900);
    view->SetMainWindowActiveQuery([] { return true; });
    if (!view->OpenFile(Path))
        std::abort();
    view->show();
    QApplication::processEvents();
    return view;
}

void BareParse()
{
    xmlFreeDoc(xmlReadMemory(SavedBytes.constData(), int(SavedBytes.size()), nullptr, nullptr,
                             XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOWARNING | XML_PARSE_NOERROR));
}

using tv::bench::Milliseconds;
using tv::bench::TClock;
using tv::bench::TFastest;

void BM_BareParse(benchmark::State &state)
{
    for (auto _ : state)
        BareParse();
    state.counters["bytes"] = double(SavedBytes.size());
}
BENCHMARK(BM_BareParse)->Unit(benchmark::kMillisecond);

void BM_SZMViewOpen(benchmark::State &state)
{
    int stripes = 0;
    int voteRows = 0;
    int contributionRows = 0;
    int memberRows = 0;
    TFastest fastest(state, &BareParse);
    for (auto _ : state) {
        state.PauseTiming();
        fastest.Start();
        state.ResumeTiming();
        std::unique_ptr<TtvVisualSZMDoc> view = OpenView(SavedPath);
        state.PauseTiming();
        fastest.Stop();
        stripes = int(view->Paper()->Stripes().size());
        for (TtvStripe *panel : view->ChapterPanels())
            if (auto *meeting = dynamic_cast<TtvSZMMeetingBase *>(panel))
                voteRows = meeting->Votes()->RowCount();
            else if (auto *contributions = dynamic_cast<TtvSZMContributionsPanel *>(panel))
                contributionRows = contributions->Members()->RowCount();
            else if (auto *members = dynamic_cast<TtvSZMMembersChapter *>(panel))
                memberRows = members->Members()->RowCount();
        view->StoreCurrentXML();
        view.reset();
        state.ResumeTiming();
    }
    state.counters["stripes"] = stripes;
    state.counters["contributionRows"] = contributionRows;
    state.counters["voteRows"] = voteRows;
    state.counters["memberRows"] = memberRows;
}
BENCHMARK(BM_SZMViewOpen)->Unit(benchmark::kMillisecond)->Iterations(5);

// The mean time of Count keystrokes in the name of the member at Index.
double KeystrokeMean(TtvVisualSZMDoc &View, int Index, int Count)
{
    TRovat *members = View.Szerződésminta()->CégformátólFüggőAdatok->KftTagokAdatai;
    auto *member = static_cast<TAlrovat_KftTagokAdatai *>(members->Alrovatok().at(Index));
    TtvNodeHandler *name = member->TermészetesSzemély->Személymutató->Név;
    TtvDocument *doc = View.tvDocument();
    const TClock::time_point start = TClock::now();
    for (int i = 0; i < Count; ++i) {
        Fill(name, QStringLiteral("Tag Tódor %1").arg(i));
        doc->NodeTextChanged();
    }
    return Milliseconds(start) / Count;
}

void BM_SZMViewKeystroke(benchmark::State &state)
{
    std::unique_ptr<TtvVisualSZMDoc> view = OpenView(SavedPath);
    TRovat *members = view->Szerződésminta()->CégformátólFüggőAdatok->KftTagokAdatai;
    auto *member = static_cast<TAlrovat_KftTagokAdatai *>(members->Alrovatok().at(24));
    TtvNodeHandler *name = member->TermészetesSzemély->Személymutató->Név;
    TtvDocument *doc = view->tvDocument();
    int i = 0;
    const TClock::time_point start = TClock::now();
    for (auto _ : state) {
        // What a control's text change reports to the document: the view's hook reads the
        // root's state, and every changed state reaches its list icon and signature line.
        Fill(name, QStringLiteral("Tag Tódor %1").arg(++i));
        doc->NodeTextChanged();
    }
    const double mean = Milliseconds(start) / double(state.iterations());
    view->StoreCurrentXML();
    view.reset();
    std::unique_ptr<TtvVisualSZMDoc> small = OpenView(SmallPath);
    const double smallMean = KeystrokeMean(*small, 2, 2000);
    small->StoreCurrentXML();
    state.counters["x5Members"] = mean / smallMean;
    state.counters["us_5Members"] = smallMean * 1000;
}
BENCHMARK(BM_SZMViewKeystroke)->Unit(benchmark::kMicrosecond);

void BM_SZMViewMemberKey(benchmark::State &state)
{
    std::unique_ptr<TtvVisualSZMDoc> view = OpenView(SavedPath);
    const QList<TtvStripe *> panels = view->ChapterPanels();
    auto *members = dynamic_cast<TtvSZMMembersChapter *>(panels.at(1));
    auto *closing = dynamic_cast<TtvSZMEgyebRendelkezesekKftBase *>(panels.last());
    if (!members || !closing || members->Members()->RowCount() != KftMembers)
        std::abort();
    auto *row = dynamic_cast<TtvSZMPersonRow *>(members->Members()->RepeatStripes().at(24));
    TtvEdit *name = row->Person()->tvEdit1;
    name->setFocus();
    name->end(false);
    QApplication::processEvents();
    int i = 0;
    for (auto _ : state) {
        // A letter, then its deletion: the name stays as long as it was.
        const bool letter = (i++ % 2) == 0;
        QKeyEvent press(QEvent::KeyPress, letter ? Qt::Key_A : Qt::Key_Backspace, Qt::NoModifier,
                        letter ? QStringLiteral("a") : QString());
        QApplication::sendEvent(name, &press);
        QKeyEvent release(QEvent::KeyRelease, letter ? Qt::Key_A : Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(name, &release);
    }
    // The key reached the signature line of the member.
    if (closing->Signatories()->Lines().size() != KftMembers)
        std::abort();
    state.counters["signatureLines"] = double(closing->Signatories()->Lines().size());
    view->StoreCurrentXML();
}
BENCHMARK(BM_SZMViewMemberKey)->Unit(benchmark::kMicrosecond);

void BM_SZMViewPageDown(benchmark::State &state)
{
    int steps = 0;
    TFastest fastest(state, &BareParse);
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<TtvVisualSZMDoc> view = OpenView(SavedPath);
        TOiletPaper *paper = view->Paper();
        paper->setFocus();
        QApplication::processEvents();
        QScrollBar *bar = paper->verticalScrollBar();
        steps = 0;
        fastest.Start();
        state.ResumeTiming();
        while (bar->value() < bar->maximum()) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_PageDown, Qt::NoModifier);
            QApplication::sendEvent(paper, &press);
            QApplication::sendEvent(paper, &release);
            QApplication::processEvents();
            ++steps;
        }
        state.PauseTiming();
        fastest.Stop();
        view->StoreCurrentXML();
        view.reset();
        state.ResumeTiming();
    }
    state.counters["steps"] = steps;
}
BENCHMARK(BM_SZMViewPageDown)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    StartUp();
    StartUpEditor();
    SetApplicationActiveQuery([] { return true; });
    TRecordingMessageService messages;
    SetMessageService(&messages);
    {
        QTemporaryDir dir;
        SavedPath = MakeSaved(dir, KftMembers);
        SmallPath = MakeSaved(dir, 5);
        QFile file(SavedPath);
        if (!file.open(QIODevice::ReadOnly))
            std::abort();
        SavedBytes = file.readAll();
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    SetMessageService(nullptr);
    ShutDownEditor();
    ShutDown();
    return 0;
}
