/*
 * Holds two hash tables that mirror each other, code to name and name to code, and answers exact
 * lookups from them. LoadTEAORZList fetches the resource, and LoadTEAORZData unpacks, checks and
 * indexes it. Until a load has succeeded, and again after ClearTEAORList, the existence checks
 * return false and the text lookups an empty string.
 */
#include "core/codelists/Utv4TEAORList.h"

#include "core/codelists/Utv4CodeLists.h"
#include "platform/rtl/Resources.h"

#include <QHash>

namespace tv {

namespace {

QHash<QString, QString> GCodeToText;
QHash<QString, QString> GTextToCode;

} // namespace

void LoadTEAORZList(const QString &ResName)
{
    LoadTEAORZData(LoadResource(ResName), ResName);
}

void LoadTEAORZData(const QByteArray &Packed, const QString &ResName)
{
    const QStringList lines = PackedCodeListLines(Packed, ResName);
    QHash<QString, QString> byCode;
    QHash<QString, QString> byText;
    byCode.reserve(lines.size());
    byText.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString code, text;
        if (!SplitCodeLine(lines.at(i), 4, code, text))
            RaiseBadCodeListLine(ResName, i + 1, lines.at(i));
        // Codes and names must both be unique: insert() would silently overwrite an entry, and the
        // two tables would no longer be inverses.
        if (byCode.contains(code))
            RaiseDamagedCodeList(ResName, QStringLiteral("a(z) „%1” kód kétszer szerepel (%2. sor).").arg(code).arg(i + 1));
        if (byText.contains(text))
            RaiseDamagedCodeList(ResName, QStringLiteral("a(z) „%1” megnevezés kétszer szerepel (%2. sor).").arg(text).arg(i + 1));
        byCode.insert(code, text);
        byText.insert(text, code);
    }
    if (lines.isEmpty())
        RaiseDamagedCodeList(ResName, QStringLiteral("üres."));
    // Replaced only after the whole list has passed, so a raise above leaves both old tables in
    // step.
    GCodeToText = std::move(byCode);
    GTextToCode = std::move(byText);
}

void ClearTEAORList()
{
    GCodeToText.clear();
    GTextToCode.clear();
}

bool TEAORExists(const QString &Code)
{
    return GCodeToText.contains(Code);
}

bool TEAORTextExists(const QString &Text)
{
    return GTextToCode.contains(Text);
}

QString TextFromTEAOR(const QString &Code)
{
    return GCodeToText.value(Code);
}

QString TEAORFromText(const QString &Text)
{
    return GTextToCode.value(Text);
}

} // namespace tv
