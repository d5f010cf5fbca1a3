#include "core/editor/Utv4IrszDB.h"

#include "core/editor/Utv4CodeLists.h"
#include "platform/rtl/Resources.h"

#include <QHash>
#include <QSet>

namespace tv {

namespace {

struct TZipNoList
{
    QHash<QString, QStringList> Towns; // code -> settlements of its first run of lines
    QSet<QString> Lines;               // case-folded "code=settlement" of every line
};

TZipNoList GZipNos;
QHash<QString, QString> GDistricts; // code -> district of its first line

} // namespace

void LoadZipNoData(const QByteArray &Packed, const QString &ResName)
{
    const QStringList lines = PackedCodeListLines(Packed, ResName);
    TZipNoList list;
    list.Towns.reserve(lines.size());
    list.Lines.reserve(lines.size());
    QString previous;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString code, town;
        if (!SplitCodeLine(lines.at(i), 4, code, town))
            RaiseBadCodeListLine(ResName, i + 1, lines.at(i));
        list.Lines.insert(lines.at(i).toCaseFolded());
        // A lookup reads the first line of a code and the ones right after it: lines of
        // the same code further down are not among its towns.
        if (code == previous)
            list.Towns[code].append(town);
        else if (!list.Towns.contains(code))
            list.Towns.insert(code, QStringList{town});
        previous = code;
    }
    if (lines.isEmpty())
        RaiseDamagedCodeList(ResName, QStringLiteral("üres."));
    GZipNos = std::move(list);
}

void LoadDistData(const QByteArray &Packed, const QString &ResName)
{
    const QStringList lines = PackedCodeListLines(Packed, ResName);
    QHash<QString, QString> districts;
    districts.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString code, district;
        if (!SplitCodeLine(lines.at(i), 4, code, district))
            RaiseBadCodeListLine(ResName, i + 1, lines.at(i));
        if (!districts.contains(code)) // the first line of a code counts
            districts.insert(code, district);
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
    GZipNos = {};
    GDistricts.clear();
}

bool IsKnownZipNo(const QString &ZipNo, const QString &Town)
{
    return GZipNos.Lines.contains(QString(ZipNo + u'=' + Town).toCaseFolded());
}

QStringList TownsOfZipNo(const QString &ZipNo)
{
    return GZipNos.Towns.value(ZipNo);
}

QString DistrictOfZipNo(const QString &ZipNo)
{
    return GDistricts.value(ZipNo);
}

} // namespace tv
