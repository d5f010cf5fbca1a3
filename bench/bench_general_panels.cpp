// The costliest general-data panel, the representatives' (section 13), on the request
// benchmark's Kft change request (200 members, 50 representatives), on the offscreen
// platform: creating a frame and binding it to a representative, and rebinding a pooled
// frame to the next representative as the paper does when it scrolls. Each figure is
// also given as a ratio to a bare libxml2 parse of the saved file ("xSavedParse") and of
// the model's normalised document ("xModelParse"). Targets: create and bind under 20 ms;
// rebind under 3 ms.
#include "BenchRequestFill.h"
#include "RequestFiles.h"

#include "core/codelists/Utv4CodeLists.h"
#include "core/editor/EditorStartup.h"
#include "core/model/Startup.h"
#include "core/model/Utv4Rovat.h"
#include "request/RequestStartup.h"
#include "request/Utv4AlrovatKepviselo.h"
#include "request/Utv4AlrovatokTag.h"
#include "request/Utv4CegformaRovatok.h"
#include "request/Utv4DataSheet.h"
#include "request/Utv4GeneralData.h"
#include "request/Utv4Request.h"
#include "request/view/Utv4AltPersons.h"

#include <benchmark/benchmark.h>
#include <libxml/parser.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

using namespace tv;
using namespace tv::request;
using namespace tv::test;
using namespace tv::bench;

namespace {

// Builds one large change request in a temporary directory, then times a view frame against its
// section 13 entries. MakeRequest has to run before the benchmarks, because it fills the path and
// the two byte arrays they read. Each benchmark reopens the saved file, hands its timed work to
// TRatio, and gets the ratios published as counters when that object is destroyed on return.
constexpr TFirmTypeID Kft = 7; // "09 Korlátolt felelősségű társaság"
constexpr int Members = 200;
constexpr int Representatives = 50;

QString SavedPath;
QByteArray SavedBytes;
QByteArray ModelBytes;

// The path kept in SavedPath lies inside Dir, so the caller must keep Dir alive until the last
// benchmark has opened the file.
void MakeRequest(const QTemporaryDir &Dir)
{
    auto f = NewRequest(dtChange, Kft);
    auto *root = static_cast<TVáltozásbejegyzésiKérelem *>(f->Request);
    Fill(root->ACégjegyzékszám, QStringLiteral("01-09-123456"));
    Fill(root->Adatlap->Név, QStringLiteral("Példa Építő Korlátolt Felelősségű Társaság"));
    ContinueTo<TAlrovat_09_01>(root->CégformátólFüggőAdatok->Rovatok.first(), Members, QStringLiteral("Tag Tódor "));
    ContinueTo<TAlrovat_13>(root->ÁltalánosAdatok->Rovat_13, Representatives, QStringLiteral("Vezető Vilma "));
    SavedPath = Dir.filePath(QStringLiteral("change-200.xml"));
    SaveRequest(*f, SavedPath);
    // The built request is released before the file is read back, so ModelBytes comes from a
    // document loaded from disk, as in the benchmarks.
    f.reset();
    QFile file(SavedPath);
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    SavedBytes = file.readAll();
    auto g = OpenRequest(SavedPath);
    ModelBytes = g->Document->XMLDocument().NormalizedXMLBytes();
}

xmlDocPtr BareParse(const QByteArray &Bytes)
{
    // NOBLANKS drops ignorable whitespace nodes and NONET forbids network access. The result is
    // null when parsing fails, which xmlFreeDoc accepts.
    return xmlReadMemory(Bytes.constData(), int(Bytes.size()), nullptr, nullptr, XML_PARSE_NONET | XML_PARSE_NOBLANKS);
}

double MedianParseSeconds(const QByteArray &Bytes)
{
    std::vector<double> runs;
    for (int i = 0; i < 31; ++i) {
        const auto start = std::chrono::steady_clock::now();
        // Freeing the tree is part of the measured time.
        xmlFreeDoc(BareParse(Bytes));
        runs.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    // With 31 runs, index 15 is the median: 15 values lie on either side, so a few slow runs do
    // not shift it.
    std::nth_element(runs.begin(), runs.begin() + 15, runs.end());
    return runs[15];
}

// Times the body of each iteration and reports the mean over the two parses.
class TRatio
{
public:
    explicit TRatio(benchmark::State &State) : FState(State) {}
    // Without a timed iteration there is no mean to divide. The parse medians are static, so they
    // are measured once per process and shared by both benchmarks. A mean of 6 ms against a 2 ms
    // parse gives a ratio of 3.
    ~TRatio()
    {
        if (FIterations == 0)
            return;
        static const double saved = MedianParseSeconds(SavedBytes);
        static const double model = MedianParseSeconds(ModelBytes);
        const double mean = FSeconds / double(FIterations);
        FState.counters["xSavedParse"] = mean / saved;
        FState.counters["xModelParse"] = mean / model;
    }
    template<typename F>
    void Time(F &&Body)
    {
        const auto start = std::chrono::steady_clock::now();
        Body();
        FSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++FIterations;
    }

private:
    benchmark::State &FState;
    double FSeconds = 0;
    long FIterations = 0;
};

TRovat *Representatives13(TRequestFile &File)
{
    // The cast is unchecked and holds only because MakeRequest saved a change request.
    return static_cast<TVáltozásbejegyzésiKérelem *>(File.Request)->ÁltalánosAdatok->Rovat_13;
}

void BM_CreateAndBindAlt13(benchmark::State &state)
{
    auto f = OpenRequest(SavedPath);
    const QList<TAlrovat *> entries = Representatives13(*f)->Alrovatok();
    QWidget host;
    TRatio ratio(state);
    int i = 0;
    for (auto _ : state) {
        TtvAlt13 *frame = nullptr;
        ratio.Time([&] {
            frame = new TtvAlt13(&host);
            // The index wraps, so with 50 entries i = 50 binds entry 0 again; an empty list would
            // divide by zero.
            frame->SetNodeHandler(entries.at(i++ % entries.size()));
            frame->AssignControls();
        });
        // Teardown and pending events are kept out of both the library's timer and TRatio's.
        state.PauseTiming();
        frame->UnassignControls();
        delete frame;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateAndBindAlt13)->Unit(benchmark::kMillisecond);

void BM_RebindPooledAlt13(benchmark::State &state)
{
    auto f = OpenRequest(SavedPath);
    const QList<TAlrovat *> entries = Representatives13(*f)->Alrovatok();
    QWidget host;
    auto *frame = new TtvAlt13(&host);
    // The first bind is untimed, and i starts at 1, so the first timed pass moves from entry 0 to
    // entry 1.
    frame->SetNodeHandler(entries.first());
    frame->AssignControls();
    TRatio ratio(state);
    int i = 1;
    for (auto _ : state) {
        ratio.Time([&] {
            // Releasing the previous entry counts as part of a rebind.
            frame->UnassignControls();
            frame->SetNodeHandler(entries.at(i++ % entries.size()));
            frame->AssignControls();
        });
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    frame->UnassignControls();
    delete frame;
}
BENCHMARK(BM_RebindPooledAlt13)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Qt reads this variable when QApplication is constructed, so it is set first; a value already
    // in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    StartUp();
    StartUpCodeLists();
    StartUpRequest();
    StartUpEditor();
    QTemporaryDir dir;
    MakeRequest(dir);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ShutDownEditor();
    ShutDownCodeLists();
    ShutDown();
    return 0;
}
