// The request view on the request benchmark's large request: a Kft change request with
// 200 members and 50 representatives, 250 chained bands (offscreen platform, a view of
// 1400 × 900). Beside the bare libxml2 parse of the saved file ("BM_BareParse"):
// - BM_ViewOpen: load, upgrade, model, lists and the first display (budget 600 ms);
// - BM_ViewKeystroke: a keystroke in a member's name, through the document's text-change
//   hook to every list icon (budget 5 ms);
// - BM_ViewPageDown: Page Down from the top to the bottom, every step with the painting
//   it leaves to the event loop, the uncovered part of the view (budget 2 s in all).
//   Counters: steps; active_max, the most frames in use at once, and
//   frames_max, the most the paper's pool held (in use and waiting for reuse), against
//   frames_budget = keepers + window_max + 3 (the bands whose class keeps its frame, the
//   most bands displayed at once, and the focused band with its two neighbours).
// Open and Page Down also report fastest_ms, their fastest run, and xBareParse, that run
// over the fastest bare parse (a run another process interrupted tells nothing about
// either); the keystroke reports its mean over the fastest bare parse.
#include "BenchFastest.h"
#include "BenchRequestFill.h"
#include "RequestFiles.h"

#include "core/codelists/Utv4CodeLists.h"
#include "core/editor/EditorStartup.h"
#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4Paper.h"
#include "core/model/Startup.h"
#include "core/model/UsrMessages.h"
#include "request/RequestStartup.h"
#include "request/Utv4AlrovatKepviselo.h"
#include "request/Utv4AlrovatokTag.h"
#include "request/Utv4CegformaRovatok.h"
#include "request/Utv4DataSheet.h"
#include "request/Utv4GeneralData.h"
#include "request/Utv4Request.h"
#include "request/view/UVisualFirmDoc.h"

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
using namespace tv::request;
using namespace tv::request::view;
using namespace tv::test;
using namespace tv::bench;

namespace {

constexpr TFirmTypeID Kft = 7;
constexpr int Members = 200;
constexpr int Representatives = 50;

QString SavedPath;
QByteArray SavedBytes;

void MakeSavedRequest(const QString &Path)
{
    auto f = NewRequest(dtChange, Kft);
    auto *root = static_cast<TVáltozásbejegyzésiKérelem *>(f->Request);
    Fill(root->ACégjegyzékszám, QStringLiteral("01-09-123456"));
    Fill(root->Adatlap->Név, QStringLiteral("Példa Építő Korlátolt Felelősségű Társaság"));
    ContinueTo<TAlrovat_09_01>(root->CégformátólFüggőAdatok->Rovatok.first(), Members, QStringLiteral("Tag Tódor "));
    ContinueTo<TAlrovat_13>(root->ÁltalánosAdatok->Rovat_13, Representatives, QStringLiteral("Vezető Vilma "));
    SaveRequest(*f, Path);
    QFile file(Path);
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    SavedBytes = file.readAll();
}

std::unique_ptr<TtvVisualFirmDoc> OpenView()
{
    auto view = std::make_unique<TtvVisualFirmDoc>();
    view->resize(1400, 900);
    view->SetMainWindowActiveQuery([] { return true; });
    view->show();
    if (!view->OpenFile(SavedPath))
        std::abort();
    QApplication::processEvents();
    return view;
}

void BareParse()
{
    xmlFreeDoc(xmlReadMemory(SavedBytes.constData(), int(SavedBytes.size()), nullptr, nullptr,
                             XML_PARSE_NONET | XML_PARSE_NOBLANKS));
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

void BM_ViewOpen(benchmark::State &state)
{
    int references = 0;
    TFastest fastest(state, &BareParse);
    for (auto _ : state) {
        state.PauseTiming();
        fastest.Start();
        state.ResumeTiming();
        std::unique_ptr<TtvVisualFirmDoc> view = OpenView();
        state.PauseTiming();
        fastest.Stop();
        references = view->Paper()->StripeReferenceList().Count();
        view.reset();
        state.ResumeTiming();
    }
    state.counters["references"] = references;
}
BENCHMARK(BM_ViewOpen)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ViewKeystroke(benchmark::State &state)
{
    std::unique_ptr<TtvVisualFirmDoc> view = OpenView();
    TRovat *members = view->VáltozásbejegyzésiKérelem()->CégformátólFüggőAdatok->Rovatok.first();
    auto *member = static_cast<TAlrovat_09_01 *>(members->Alrovatok().at(Members / 2));
    TtvNodeHandler *name = member->TermészetesSzemély->Személymutató->Név;
    TtvDocument *doc = view->tvDocument();
    int i = 0;
    double parse = std::numeric_limits<double>::max();
    for (int k = 0; k < 5; ++k) {
        const TClock::time_point t = TClock::now();
        BareParse();
        parse = std::min(parse, Milliseconds(t));
    }
    const TClock::time_point start = TClock::now();
    for (auto _ : state) {
        Fill(name, QStringLiteral("Tag Tódor %1").arg(++i));
        // What a control's text change reports to the document: the view's hook reads the
        // root's state, and every changed state reaches its list icon.
        doc->NodeTextChanged();
    }
    state.counters["xBareParse"] = Milliseconds(start) / double(state.iterations()) / parse;
    view.reset();
}
BENCHMARK(BM_ViewKeystroke)->Unit(benchmark::kMicrosecond);

void BM_ViewPageDown(benchmark::State &state)
{
    int steps = 0;
    int framesMax = 0;
    int activeMax = 0;
    int windowMax = 0;
    int keepers = 0;
    TFastest fastest(state, &BareParse);
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<TtvVisualFirmDoc> view = OpenView();
        TtvPaper *paper = view->Paper();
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
            // What the event loop does next: paint the part of the view the step uncovered.
            QApplication::processEvents();
            ++steps;
            fastest.Pause();
            state.PauseTiming();
            int active = 0;
            int standby = 0;
            paper->StripePool().CountStripes(active, standby);
            framesMax = std::max(framesMax, active + standby);
            activeMax = std::max(activeMax, active);
            windowMax = std::max(windowMax, int(paper->DisplayedStripeReferences().size()));
            fastest.Resume();
            state.ResumeTiming();
        }
        state.PauseTiming();
        fastest.Stop();
        keepers = 0;
        TStripeReferenceList &refs = paper->StripeReferenceList();
        for (int r = 0; r < refs.Count(); ++r)
            if (TtvStripe *s = refs.Items(r)->Stripe(); s && !s->Unassignable())
                ++keepers;
        view.reset();
        state.ResumeTiming();
    }
    state.counters["steps"] = steps;
    state.counters["frames_max"] = framesMax;
    state.counters["active_max"] = activeMax;
    state.counters["keepers"] = keepers;
    state.counters["window_max"] = windowMax;
    state.counters["frames_budget"] = keepers + windowMax + 3;
}
BENCHMARK(BM_ViewPageDown)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    StartUp();
    StartUpCodeLists();
    StartUpRequest();
    StartUpEditor();
    SetApplicationActiveQuery([] { return true; });
    TRecordingMessageService messages;
    SetMessageService(&messages);
    QTemporaryDir dir;
    SavedPath = dir.filePath(QStringLiteral("change-200.xml"));
    MakeSavedRequest(SavedPath);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SetMessageService(nullptr);
    ShutDownCodeLists();
    ShutDown();
    return 0;
}
