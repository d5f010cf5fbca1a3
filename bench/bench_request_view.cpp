// The request view on a Kft change request with 200 members, 50 representatives and a
// sub-entry in each of the form's sections 2 to 4, beside a bare libxml2 parse of the
// saved file measured in the same run. Targets: first display (the file opened, every
// reference with its chain, the frames of the first window and the first paint) under
// 600 ms; a keystroke into a displayed member's control through the model to the root's
// state and the refreshed icons under 5 ms; scrolling top to bottom in steps of three
// quarters of the view under 2 s in all, with no frame created after the first pass.
#include "BenchRequestFill.h"
#include "RequestFiles.h"

#include "core/codelists/Utv4CodeLists.h"
#include "core/editor/EditorStartup.h"
#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4Paper.h"
#include "core/model/Startup.h"
#include "core/model/UsrMessages.h"
#include "core/model/Utv4Rovat.h"
#include "request/RequestStartup.h"
#include "request/Utv4AlrovatKepviselo.h"
#include "request/Utv4AlrovatokTag.h"
#include "request/Utv4CegformaRovatok.h"
#include "request/Utv4DataSheet.h"
#include "request/Utv4GeneralData.h"
#include "request/Utv4Request.h"
#include "request/view/UVisualFirmDoc.h"
#include "request/view/Utv4CegfFamily.h"

#include <benchmark/benchmark.h>
#include <libxml/parser.h>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTemporaryDir>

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

void MakeSavedRequest(const QTemporaryDir &Dir)
{
    auto f = NewRequest(dtChange, Kft);
    auto *root = static_cast<TVáltozásbejegyzésiKérelem *>(f->Request);
    Fill(root->ACégjegyzékszám, QStringLiteral("01-09-123456"));
    Fill(root->Adatlap->Név, QStringLiteral("Példa Építő Korlátolt Felelősségű Társaság"));
    ContinueTo<TAlrovat_09_01>(root->CégformátólFüggőAdatok->Rovatok.first(), Members, QStringLiteral("Tag Tódor "));
    ContinueTo<TAlrovat_13>(root->ÁltalánosAdatok->Rovat_13, Representatives, QStringLiteral("Vezető Vilma "));
    SavedPath = Dir.filePath(QStringLiteral("change-200.xml"));
    SaveRequest(*f, SavedPath);
    QFile file(SavedPath);
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    SavedBytes = file.readAll();
}

std::unique_ptr<TtvVisualFirmDoc> OpenView()
{
    auto view = std::make_unique<TtvVisualFirmDoc>();
    view->resize(1400, 1000);
    view->SetMainWindowActiveQuery([] { return true; });
    if (!view->OpenFile(SavedPath))
        std::abort();
    view->show();
    QApplication::processEvents();
    return view;
}

int StripeCount(TtvPaper &Paper)
{
    int active = 0;
    int standby = 0;
    Paper.StripePool().CountStripes(active, standby);
    return active + standby;
}

void BM_BareParse(benchmark::State &state)
{
    for (auto _ : state)
        xmlFreeDoc(xmlReadMemory(SavedBytes.constData(), int(SavedBytes.size()), nullptr, nullptr, XML_PARSE_NONET));
    state.counters["bytes"] = double(SavedBytes.size());
}
BENCHMARK(BM_BareParse)->Unit(benchmark::kMillisecond);

void BM_FirstDisplay(benchmark::State &state)
{
    for (auto _ : state) {
        std::unique_ptr<TtvVisualFirmDoc> view = OpenView();
        benchmark::DoNotOptimize(view->Paper()->grab());
        state.PauseTiming();
        view.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstDisplay)->Unit(benchmark::kMillisecond)->Iterations(5);

// A digit typed and taken back in a displayed member's registry number: two keystrokes.
void BM_Keystroke(benchmark::State &state)
{
    std::unique_ptr<TtvVisualFirmDoc> view = OpenView();
    QList<TtvCegf09_1 *> members = view->Paper()->findChildren<TtvCegf09_1 *>();
    TtvCegf09_1 *member = nullptr;
    for (TtvCegf09_1 *m : members)
        if (m->isVisible() && m->NodeHandler())
            member = m;
    if (!member) {
        // Scroll to the members when the first window shows none.
        QScrollBar *bar = view->Paper()->verticalScrollBar();
        while (!member && bar->value() < bar->maximum()) {
            bar->setValue(bar->value() + view->Paper()->viewport()->height() * 3 / 4);
            QApplication::processEvents();
            for (TtvCegf09_1 *m : view->Paper()->findChildren<TtvCegf09_1 *>())
                if (m->isVisible() && m->NodeHandler())
                    member = m;
        }
    }
    if (!member) {
        state.SkipWithError("no member displayed");
        return;
    }
    auto *edit = member->Control<TtvEdit>("tvEdit1");
    edit->setFocus();
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
        QApplication::sendEvent(edit, &press);
        QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(edit, &back);
        QApplication::processEvents();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * 2);
}
BENCHMARK(BM_Keystroke)->Unit(benchmark::kMillisecond);

void BM_ScrollTopToBottom(benchmark::State &state)
{
    std::unique_ptr<TtvVisualFirmDoc> view = OpenView();
    TtvPaper &paper = *view->Paper();
    QScrollBar *bar = paper.verticalScrollBar();
    const int step = paper.viewport()->height() * 3 / 4;
    int afterFirstPass = -1;
    int mostDisplayed = 0;
    for (auto _ : state) {
        bar->setValue(0);
        QApplication::processEvents();
        for (int y = 0; y <= bar->maximum(); y += step) {
            bar->setValue(y);
            QApplication::processEvents();
            mostDisplayed = std::max(mostDisplayed, int(paper.DisplayedStripeReferences().size()));
        }
        if (afterFirstPass < 0)
            afterFirstPass = StripeCount(paper);
    }
    state.counters["frames_after_first_pass"] = afterFirstPass;
    state.counters["frames_created_later"] = StripeCount(paper) - afterFirstPass;
    state.counters["most_displayed"] = mostDisplayed;
    state.counters["steps"] = double(bar->maximum() / std::max(1, step) + 1);
}
BENCHMARK(BM_ScrollTopToBottom)->Unit(benchmark::kMillisecond)->Iterations(3);

TRecordingMessageService Messages;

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
    SetMessageService(&Messages);
    QTemporaryDir dir;
    MakeSavedRequest(dir);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SetMessageService(nullptr);
    ShutDownCodeLists();
    ShutDown();
    return 0;
}
