// The request model's life cycle in the view's order: New, Open (load, build, validate)
// and Save, on a Kft change request; the saved one holds 200 members and 50
// representatives (about 96,000 handlers). Each figure is also given as "xBare": its time
// over a bare libxml2 parse and serialise of the same saved file. Targets: New under 20 ms,
// Open under 300 ms, Save under 100 ms.
#include "RequestFiles.h"

#include "core/codelists/Utv4CodeLists.h"
#include "core/model/Startup.h"
#include "core/model/Utv4Rovat.h"
#include "request/RequestStartup.h"
#include "request/Utv4AlrovatKepviselo.h"
#include "request/Utv4AlrovatokTag.h"
#include "request/Utv4CegformaRovatok.h"
#include "request/Utv4DataSheet.h"
#include "request/Utv4GeneralData.h"
#include "request/Utv4PersonTypes.h"
#include "request/Utv4Request.h"

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/xmlsave.h>

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

using namespace tv;
using namespace tv::request;
using namespace tv::test;

namespace {

constexpr TFirmTypeID Kft = 7; // "09 Korlátolt felelősségű társaság"
constexpr int Members = 200;
constexpr int Representatives = 50;

QTemporaryDir *Dir = nullptr;
QString SavedPath;
QByteArray SavedBytes;

// What a keystroke does to a leaf element or an attribute.
void Fill(TtvNodeHandler *h, const QString &text)
{
    IXMLNode n = h->XMLNode();
    n.SetText(text);
    h->ChildNodeChanged();
}

// A section continued to Count sub-entries, each numbered and named.
template<class T>
void ContinueTo(TRovat *Rovat, int Count, const QString &Name)
{
    while (Rovat->Alrovatok().size() < Count)
        Rovat->Alrovatok().last()->ContinueAlrovat();
    for (int i = 0; i < Count; ++i) {
        auto *a = static_cast<T *>(Rovat->Alrovatok().at(i));
        Fill(a->Sorszám(), QString::number(i + 1));
        TSzemélymutató *p = a->TermészetesSzemély->Személymutató;
        Fill(p->Név, Name + QString::number(i + 1));
        Fill(p->SzületésiIdő, QStringLiteral("1980-01-01"));
        Fill(p->AnyjaNeve, QStringLiteral("Minta Anna"));
    }
}

void MakeSavedRequest()
{
    auto f = NewRequest(dtChange, Kft);
    auto *root = static_cast<TVáltozásbejegyzésiKérelem *>(f->Request);
    Fill(root->ACégjegyzékszám, QStringLiteral("01-09-123456"));
    Fill(root->Adatlap->Név, QStringLiteral("Példa Építő Korlátolt Felelősségű Társaság"));
    ContinueTo<TAlrovat_09_01>(root->CégformátólFüggőAdatok->Rovatok.first(), Members, QStringLiteral("Tag Tódor "));
    ContinueTo<TAlrovat_13>(root->ÁltalánosAdatok->Rovat_13, Representatives, QStringLiteral("Vezető Vilma "));
    SavedPath = Dir->filePath(QStringLiteral("change-200.xml"));
    SaveRequest(*f, SavedPath);
    QFile file(SavedPath);
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    SavedBytes = file.readAll();
}

void BareParseSerialise()
{
    xmlDocPtr d = xmlReadMemory(SavedBytes.constData(), int(SavedBytes.size()), nullptr, nullptr, XML_PARSE_NONET);
    xmlBufferPtr buf = xmlBufferCreate();
    xmlSaveCtxtPtr save = xmlSaveToBuffer(buf, "UTF-8", XML_SAVE_FORMAT);
    xmlSaveDoc(save, d);
    xmlSaveClose(save);
    benchmark::DoNotOptimize(xmlBufferLength(buf));
    xmlBufferFree(buf);
    xmlFreeDoc(d);
}

// Seconds of one bare parse and serialise, the median of many.
double BareSeconds()
{
    static const double seconds = [] {
        std::vector<double> runs;
        for (int i = 0; i < 101; ++i) {
            const auto start = std::chrono::steady_clock::now();
            BareParseSerialise();
            runs.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        std::nth_element(runs.begin(), runs.begin() + 50, runs.end());
        return runs[50];
    }();
    return seconds;
}

// Times the body of one iteration; the mean over the run, divided by the bare time, is
// reported as "xBare".
class TRatio
{
public:
    explicit TRatio(benchmark::State &State) : FState(State) {}
    ~TRatio()
    {
        if (FIterations > 0)
            FState.counters["xBare"] = FSeconds / double(FIterations) / BareSeconds();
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

void BM_BareParseSerialise(benchmark::State &state)
{
    TRatio ratio(state);
    for (auto _ : state)
        ratio.Time(BareParseSerialise);
    state.counters["bytes"] = double(SavedBytes.size());
}
BENCHMARK(BM_BareParseSerialise)->Unit(benchmark::kMillisecond);

// New: the empty request built, activated and its snapshot taken.
void BM_NewKftChange(benchmark::State &state)
{
    TRatio ratio(state);
    for (auto _ : state) {
        std::unique_ptr<TRequestFile> f;
        ratio.Time([&] { f = NewRequest(dtChange, Kft); });
        state.PauseTiming();
        f.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_NewKftChange)->Unit(benchmark::kMillisecond);

// Open: loaded, namespaces unified, the model built, the root's state read, snapshot.
void BM_LoadBuildValidate(benchmark::State &state)
{
    TRatio ratio(state);
    std::size_t handlers = 0;
    for (auto _ : state) {
        std::unique_ptr<TRequestFile> f;
        ratio.Time([&] {
            f = OpenRequest(SavedPath);
            benchmark::DoNotOptimize(f->Root->State());
        });
        state.PauseTiming();
        handlers = f->Document->RegisteredNodes().size();
        f.reset();
        state.ResumeTiming();
    }
    state.counters["handlers"] = double(handlers);
}
BENCHMARK(BM_LoadBuildValidate)->Unit(benchmark::kMillisecond);

// Save: the clean export, the file-information block and the file written.
void BM_ExportSave(benchmark::State &state)
{
    TRatio ratio(state);
    auto f = OpenRequest(SavedPath);
    const QStringList history = f->History;
    const QString target = Dir->filePath(QStringLiteral("export.xml"));
    for (auto _ : state) {
        f->History = history; // one history line per save, as in the view
        ratio.Time([&] { SaveRequest(*f, target); });
    }
}
BENCHMARK(BM_ExportSave)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    StartUp();
    StartUpCodeLists();
    StartUpRequest();
    QTemporaryDir dir;
    Dir = &dir;
    MakeSavedRequest();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Dir = nullptr;
    ShutDownCodeLists();
    ShutDown();
    return 0;
}
