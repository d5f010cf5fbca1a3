// The web preview's rendering of the request benchmark's large Kft change request (200
// members, 50 representatives), as a ratio ("xBare") to a bare libxml2 parse of the
// same export. Target: under 250 ms.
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
#include "shell/UPreview.h"

#include <benchmark/benchmark.h>
#include <libxml/parser.h>

#include <algorithm>
#include <chrono>
#include <vector>

using namespace tv;
using namespace tv::request;
using namespace tv::test;

namespace {

// Builds one large export in memory, then times two operations on it: a plain parse of its bytes
// and the rendering of its preview. The document and its serialised bytes are shared by both
// benchmarks, so they must be filled before the benchmarks run. Each timing loop averages its own
// runs and divides the mean by a baseline parse time that is measured once per process.
constexpr TFirmTypeID Kft = 7; // "09 Korlátolt felelősségű társaság"
IXMLDocument Exported;
QByteArray ExportedBytes;

void Fill(TtvNodeHandler *h, const QString &text)
{
    h->XMLNode().SetText(text);
    h->ChildNodeChanged();
}

template<class T>
void ContinueTo(TRovat *Rovat, int Count, const QString &Name)
{
    // Each pass continues the last sub-entry, so the section must already hold one, and the loop
    // ends once the list has reached Count.
    while (Rovat->Alrovatok().size() < Count)
        Rovat->Alrovatok().last()->ContinueAlrovat();
    for (int i = 0; i < Count; ++i) {
        // The cast is unchecked: T must be the real type of this section's sub-entries.
        auto *a = static_cast<T *>(Rovat->Alrovatok().at(i));
        Fill(a->Sorszám(), QString::number(i + 1));
        TSzemélymutató *p = a->TermészetesSzemély->Személymutató;
        Fill(p->Név, Name + QString::number(i + 1));
        Fill(p->SzületésiIdő, QStringLiteral("1980-01-01"));
        Fill(p->AnyjaNeve, QStringLiteral("Minta Anna"));
    }
}

void MakeExport()
{
    auto f = NewRequest(dtChange, Kft);
    auto *root = static_cast<TVáltozásbejegyzésiKérelem *>(f->Request);
    Fill(root->ACégjegyzékszám, QStringLiteral("01-09-123456"));
    Fill(root->Adatlap->Név, QStringLiteral("Példa Építő Korlátolt Felelősségű Társaság"));
    ContinueTo<TAlrovat_09_01>(root->CégformátólFüggőAdatok->Rovatok.first(), 200, QStringLiteral("Tag Tódor "));
    ContinueTo<TAlrovat_13>(root->ÁltalánosAdatok->Rovat_13, 50, QStringLiteral("Vezető Vilma "));
    Exported = IXMLDocument::Create();
    if (!ExportRegistryXML(f->Document.get(), Exported, QStringLiteral("Stylesheet")))
        std::abort();
    // The baseline parses these bytes while the preview takes the document itself, so both work on
    // the same content.
    ExportedBytes = Exported.SaveToBytes();
}

void BareParse()
{
    xmlDocPtr d = xmlReadMemory(ExportedBytes.constData(), int(ExportedBytes.size()), nullptr, nullptr, XML_PARSE_NONET);
    benchmark::DoNotOptimize(d);
    xmlFreeDoc(d);
}

double BareSeconds()
{
    // The static initialiser runs on the first call, and later calls reuse its result, so both
    // benchmarks divide by the same baseline.
    static const double seconds = [] {
        std::vector<double> runs;
        for (int i = 0; i < 101; ++i) {
            const auto start = std::chrono::steady_clock::now();
            BareParse();
            runs.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        // Index 50 of 101 sorted runs is the median, with 50 runs on either side, so a few
        // interrupted parses hardly shift it.
        std::nth_element(runs.begin(), runs.begin() + 50, runs.end());
        return runs[50];
    }();
    return seconds;
}

template<typename F>
void Ratio(benchmark::State &state, F &&body)
{
    double total = 0;
    long n = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        body();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++n;
    }
    // The baseline is read after the loop, which keeps its 101 parses out of the timed iterations.
    // For example, 4 runs totalling 0.8 s against a 0.01 s baseline give 0.2 / 0.01 = 20.
    if (n > 0)
        state.counters["xBare"] = total / double(n) / BareSeconds();
    state.counters["bytes"] = double(ExportedBytes.size());
}

void BM_BareParse(benchmark::State &state)
{
    // This ratio should lie near 1, which shows how steady the baseline is.
    Ratio(state, BareParse);
}
BENCHMARK(BM_BareParse)->Unit(benchmark::kMillisecond);

void BM_RenderPreviewHtml(benchmark::State &state)
{
    Ratio(state, [] { benchmark::DoNotOptimize(shell::RenderPreviewHtml(Exported, QStringLiteral("Stylesheet")).size()); });
}
BENCHMARK(BM_RenderPreviewHtml)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    StartUp();
    StartUpCodeLists();
    StartUpRequest();
    MakeExport();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Drops the global's reference before the shutdown calls; otherwise it would last until static
    // destruction, after main returns.
    Exported = IXMLDocument();
    ShutDownCodeLists();
    ShutDown();
    return 0;
}
