// Start-up cost of the code lists: every compiled-in list loaded and the checker's patterns
// compiled, as the program does once before its window opens. The compiled-in activity and
// postal-code lists are partial, so the same is measured with lists of the official sizes
// (651 activities, 3,567 postal-code lines) made up here.
#include "core/codelists/Utv4CodeLists.h"
#include "core/codelists/Utv4IrszDB.h"
#include "core/codelists/Utv4TEAORList.h"
#include "platform/rtl/ZStream.h"

#include <benchmark/benchmark.h>

#include <QString>

namespace {

QByteArray PackedLines(const QStringList &lines)
{
    QString text;
    for (const QString &l : lines)
        text += l + QStringLiteral("\r\n");
    return tv::ZCompress(QByteArray("\xEF\xBB\xBF") + text.toUtf8());
}

QByteArray FullSizeTEAOR()
{
    QStringList lines;
    for (int i = 0; i < 651; ++i)
        lines << QStringLiteral("%1=Tevékenység %2 megnevezése, az ágazat és az alágazat leírásával")
                     .arg(100 + i * 15, 4, 10, QLatin1Char('0'))
                     .arg(i);
    return PackedLines(lines);
}

QByteArray FullSizeIRSZ()
{
    QStringList lines;
    for (int i = 0; i < 3567; ++i)
        lines << QStringLiteral("%1=Településnév%2").arg(1000 + i * 2 / 1, 4, 10, QLatin1Char('0')).arg(i);
    return PackedLines(lines);
}

void BM_LoadAllCodeLists(benchmark::State &state)
{
    for (auto _ : state) {
        tv::ClearAllCodeLists();
        tv::LoadAllCodeLists();
    }
    state.SetLabel("compiled-in lists");
}
BENCHMARK(BM_LoadAllCodeLists)->Unit(benchmark::kMillisecond);

void BM_LoadAllCodeListsFullSize(benchmark::State &state)
{
    const QByteArray teaor = FullSizeTEAOR();
    const QByteArray irsz = FullSizeIRSZ();
    for (auto _ : state) {
        tv::ClearAllCodeLists();
        tv::LoadAllCodeLists();
        tv::LoadTEAORZData(teaor, tv::RTEAOR);
        tv::LoadZipNoData(irsz, tv::RIRSZ);
    }
    state.SetLabel("with official-size TEAOR and IRSZ");
}
BENCHMARK(BM_LoadAllCodeListsFullSize)->Unit(benchmark::kMillisecond);

void BM_LookUpsFullSize(benchmark::State &state)
{
    tv::LoadTEAORZData(FullSizeTEAOR(), tv::RTEAOR);
    tv::LoadZipNoData(FullSizeIRSZ(), tv::RIRSZ);
    const QString zip = QStringLiteral("7000");
    const QString town = QStringLiteral("Településnév3000");
    const QString code = QStringLiteral("9850");
    for (auto _ : state) {
        benchmark::DoNotOptimize(tv::TownsOfZipNo(zip));
        benchmark::DoNotOptimize(tv::IsKnownZipNo(zip, town));
        benchmark::DoNotOptimize(tv::TextFromTEAOR(code));
    }
}
BENCHMARK(BM_LookUpsFullSize);

} // namespace
