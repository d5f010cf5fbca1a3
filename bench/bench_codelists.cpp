// Start-up cost of the code lists: every compiled-in list loaded and the checker's patterns
// compiled, as the program does once before its window opens, and the look-ups that typing
// into an address or activity field makes. The budget for the whole start-up is 50 ms.
#include "core/codelists/Utv4CodeLists.h"
#include "core/codelists/Utv4IrszDB.h"
#include "core/codelists/Utv4TEAORList.h"

#include <benchmark/benchmark.h>

#include <QString>

namespace {

void BM_LoadAllCodeLists(benchmark::State &state)
{
    for (auto _ : state) {
        tv::ClearAllCodeLists();
        tv::LoadAllCodeLists();
    }
    state.SetLabel("compiled-in lists: 651 activities, 3,570 postal-code lines");
}
BENCHMARK(BM_LoadAllCodeLists)->Unit(benchmark::kMillisecond);

void BM_LookUps(benchmark::State &state)
{
    tv::ClearAllCodeLists();
    tv::LoadAllCodeLists();
    const QString zip = QStringLiteral("7838");
    const QString town = QStringLiteral("Vajszló");
    const QString code = QStringLiteral("6920");
    for (auto _ : state) {
        benchmark::DoNotOptimize(tv::TownsOfZipNo(zip));
        benchmark::DoNotOptimize(tv::IsKnownZipNo(zip, town));
        benchmark::DoNotOptimize(tv::TextFromTEAOR(code));
    }
}
BENCHMARK(BM_LookUps);

} // namespace
