#include "core/codelists/Utv4IrszDB.h"

#include "core/codelists/Utv4CodeLists.h"
#include "platform/rtl/Resources.h"

#include <QHash>

#include <vector>

namespace tv {

namespace {

// Postal codes are four digits: a code's number indexes its entry directly.
constexpr int CodeCount = 10000;

struct TZipNoEntry
{
    QStringList Towns;      // every line of the code, in file order
    qsizetype FirstRun = 0; // how many of them stand together from the code's first line
};

std::vector<TZipNoEntry> GZipNos;
QHash<int, QString> GDistricts; // code -> district of its first line

// The number of a four-digit code; -1 for anything else.
int CodeNumber(const QString &Code)
{
    if (Code.size() != 4)
        return -1;
    int n = 0;
    for (const QChar c : Code) {
        if (c < u'0' || c > u'9')
            return -1;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

} // namespace

void LoadZipNoData(const QByteArray &Packed, const QString &ResName)
{
    const QStringList lines = PackedCodeListLines(Packed, ResName);
    std::vector<TZipNoEntry> list(CodeCount);
    int previous = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString code, town;
        if (!SplitCodeLine(lines.at(i), 4, code, town))
            RaiseBadCodeListLine(ResName, i + 1, lines.at(i));
        const int n = CodeNumber(code);
        TZipNoEntry &entry = list[n];
        // A lookup reads the first line of a code and the ones right after it: lines of
        // the same code further down are not among its towns.
        if (entry.Towns.isEmpty() || (n == previous && entry.FirstRun == entry.Towns.size()))
            ++entry.FirstRun;
        entry.Towns.append(town);
        previous = n;
    }
    if (lines.isEmpty())
        RaiseDamagedCodeList(ResName, QStringLiteral("üres."));
    GZipNos = std::move(list);
}

void LoadDistData(const QByteArray &Packed, const QString &ResName)
{
    const QStringList lines = PackedCodeListLines(Packed, ResName);
    QHash<int, QString> districts;
    districts.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString code, district;
        if (!SplitCodeLine(lines.at(i), 4, code, district))
            RaiseBadCodeListLine(ResName, i + 1, lines.at(i));
        const int n = CodeNumber(code);
        if (!districts.contains(n)) // the first line of a code counts
            districts.insert(n, district);
    }
    if (lines.isEmpty())
        RaiseDamagedCodeList(ResName, QStringLiteral("üres."));
    GDistricts = std::move(districts);
}

void LoadZipNoList(const QString &ResName)
{
    LoadZipNoData(LoadResource(ResName), ResName);
}

void LoadDistList(const QString &ResName)
{
    LoadDistData(LoadResource(ResName), ResName);
}

void ClearZipNoLists()
{
    GZipNos.clear();
    GDistricts.clear();
}

bool IsKnownZipNo(const QString &ZipNo, const QString &Town)
{
    const int n = CodeNumber(ZipNo);
    if (n < 0 || GZipNos.empty())
        return false;
    for (const QString &t : GZipNos[n].Towns) {
        if (t.compare(Town, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QStringList TownsOfZipNo(const QString &ZipNo)
{
    const int n = CodeNumber(ZipNo);
    if (n < 0 || GZipNos.empty())
        return {};
    const TZipNoEntry &entry = GZipNos[n];
    return entry.Towns.first(entry.FirstRun);
}

QString DistrictOfZipNo(const QString &ZipNo)
{
    const int n = CodeNumber(ZipNo);
    return n < 0 ? QString() : GDistricts.value(n);
}

} // namespace tv
