#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace tv {

// One line of the list of all country codes: the two-letter code and the Hungarian name.
struct TCountryName
{
    QString Code;
    QString Name;
    friend bool operator==(const TCountryName &, const TCountryName &) = default;
};

// The listed codes of Codes (comma-separated), upper-cased and trimmed, in their first
// order, once each, comma-separated; items not in CountryCodes() are dropped.
QString NormalizeCountryCodes(const QString &Codes);

// Every country code with its Hungarian name (ISO 3166-1 plus XK and CS), in code order
// except that CS follows CZ. Read from the resource on first use and kept: it is compiled in.
const QList<TCountryName> &AllCountryCodes();
void LoadAllCountryCodes(QList<TCountryName> &List);
// Reads the list now (start-up does, so that a damaged resource shows at once).
void ReadAllCountryCodes();
QList<TCountryName> ParseAllCountryCodes(const QByteArray &Bytes, const QString &ResName);
void ClearAllCountryCodes();

// Whether the list of all country codes has Code, without regard to case.
bool IsKnownCountryCode(const QString &Code);

// The drop-down of a country box: Lines gets "code - name" and ValueLines the code, one
// pair per country, in the list's order.
void CountryListItems(QStringList &Lines, QStringList &ValueLines);

} // namespace tv
