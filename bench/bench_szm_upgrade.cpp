// The model-contract chain from 4.1.0, the longest road through it, on a generated Kft with
// 50 members (every rewrite of the limited-company road finds its elements), against a bare
// libxml2 parse of the same bytes. The document is parsed outside the timed region. Target:
// at most 2 x BM_BareParse.
#include "BenchContractFill.h"

#include "core/model/Startup.h"
#include "upgrade/UpgradeSZMDoc.h"

#include <benchmark/benchmark.h>
#include <libxml/parser.h>

#include <QString>

using namespace tv;

namespace {

const QByteArray &Bytes()
{
    static const QByteArray bytes = bench::KftAt_4_1_0();
    return bytes;
}

void BM_BareParse(benchmark::State &state)
{
    const QByteArray &b = Bytes();
    for (auto _ : state) {
        xmlDocPtr d = xmlReadMemory(b.constData(), int(b.size()), nullptr, nullptr, XML_PARSE_NONET);
        benchmark::DoNotOptimize(d);
        xmlFreeDoc(d);
    }
    state.counters["bytes"] = double(b.size());
}
BENCHMARK(BM_BareParse)->Unit(benchmark::kMicrosecond);

void BM_UpgradeSZMFrom_4_1_0(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        IXMLDocument doc = IXMLDocument::LoadFromBytes(Bytes());
        state.ResumeTiming();
        benchmark::DoNotOptimize(upgrade::UpgradeSZMDocument(doc));
        state.PauseTiming();
        doc = IXMLDocument();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UpgradeSZMFrom_4_1_0)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    StartUp();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ShutDown();
    return 0;
}
