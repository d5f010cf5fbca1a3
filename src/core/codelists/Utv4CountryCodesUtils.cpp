/*
 * Keeps one cached copy of the full country list and answers lookups, code checks and drop-down
 * contents from it. All() fills the cache on first use through ReadAllCountryCodes, which parses
 * the resource and derives the code set from the parsed list. ClearAllCountryCodes empties the
 * cache, and the next call that goes through All() reads it again. NormalizeCountryCodes does not
 * use this cache: it filters against CountryCodes().
 */
#include "core/codelists/Utv4CountryCodesUtils.h"

#include "core/codelists/CCSelector.h"
#include "core/codelists/Utv4CodeLists.h"
#include "platform/rtl/Resources.h"

#include <QSet>

#include <optional>

namespace tv {

namespace {

struct TAllCountries
{
    QList<TCountryName> List;
    QSet<QString> Codes;
};

std::optional<TAllCountries> GAll;

// The reference is good until the cache is cleared; a failed read raises before the dereference.
const TAllCountries &All()
{
    if (!GAll)
        ReadAllCountryCodes();
    return *GAll;
}

} // namespace

QString NormalizeCountryCodes(const QString &Codes)
{
    TCodesList input;
    input.SetDelimitedText(Codes.toUpper());
    TCodesList result;
    for (const QString &item : std::as_const(input)) {
        const QString code = item.trimmed();
        if (!code.isEmpty() && CountryCodes().Has(code) && !result.Has(code))
            result.append(code);
    }
    return result.DelimitedText();
}

QList<TCountryName> ParseAllCountryCodes(const QByteArray &Bytes, const QString &ResName)
{
    const QStringList lines = CodeListLines(Bytes, ResName);
    QList<TCountryName> list;
    list.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        // Two capitals, a tab and at least one character of name, so the shortest accepted line
        // has four characters.
        const bool ok = line.size() > 3 && line.at(2) == u'\t' && line.at(0) >= u'A' && line.at(0) <= u'Z'
            && line.at(1) >= u'A' && line.at(1) <= u'Z';
        if (!ok)
            RaiseBadCodeListLine(ResName, i + 1, line);
        list.append({line.left(2), line.mid(3)});
    }
    if (list.isEmpty())
        RaiseDamagedCodeList(ResName, QStringLiteral("üres."));
    return list;
}

void ReadAllCountryCodes()
{
    TAllCountries all;
    all.List = ParseAllCountryCodes(LoadResource(RCountryCodesAll), RCountryCodesAll);
    for (const TCountryName &c : std::as_const(all.List))
        all.Codes.insert(c.Code);
    // Assigned last, so a raise while parsing leaves the previous cache in place.
    GAll = std::move(all);
}

const QList<TCountryName> &AllCountryCodes()
{
    return All().List;
}

void LoadAllCountryCodes(QList<TCountryName> &List)
{
    List = AllCountryCodes();
}

void ClearAllCountryCodes()
{
    GAll.reset();
}

bool IsKnownCountryCode(const QString &Code)
{
    return All().Codes.contains(Code.toUpper());
}

void CountryListItems(QStringList &Lines, QStringList &ValueLines)
{
    Lines.clear();
    ValueLines.clear();
    // Both lists grow together, so one index gives a country's text and its code.
    for (const TCountryName &c : AllCountryCodes()) {
        ValueLines.append(c.Code);
        Lines.append(c.Code + QStringLiteral(" - ") + c.Name);
    }
}

} // namespace tv
