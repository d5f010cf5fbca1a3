#pragma once

#include "core/model/Utv4XMLGenerator.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tv {

// Format checks of field values. Each is a pure test of a string, or a lookup in a list
// loaded at start-up; the messages of a failed check belong to the calling element class,
// except for the street-type check, which words its own.

// Compiles the patterns and loads the currency and street-type lists (start-up); raises
// ECodeListError when a list is damaged.
void InitXMLChecker();
void FinalXMLChecker();

// Pattern checks: true exactly when the pattern, matched from the first character of the
// value, matches the whole value.
bool IsEmailFormat(const QString &Value);
bool IsPercentFormat(const QString &Value);
bool IsCurrencyCodeFormat(const QString &Value);
bool IsEUIDFormat(const QString &Value);
bool IsCommonWebAddressFormat(const QString &Value);
bool IsHostNameFormat(const QString &Value);
bool IsCompanyRegNoFormat(const QString &Value);
bool IsPersonalTaxIdFormat(const QString &Value);
bool IsCourtDecisionNoFormat(const QString &Value);
bool IsSoleTraderRegNoFormat(const QString &Value);
bool IsCountryCodeFormat(const QString &Value);
bool IsLanguageCodeFormat(const QString &Value);
bool IsHouseNumberFormat(const QString &Value);
bool IsBuildingFormat(const QString &Value);
bool IsStaircaseFormat(const QString &Value);
bool IsFloorFormat(const QString &Value);
bool IsDoorFormat(const QString &Value);

// Whether the value starts with "http://" or "https://" (case-sensitive).
bool HasWebScheme(const QString &Value);
// An http or https address without user or password whose host is a host name. Without a
// scheme the address counts as http; without a host, as on localhost. No blanks.
bool IsValidWebAddress(const QString &Value);

// Whether the currency list has the code (case-sensitive), and its Hungarian name ("" when
// it has not).
bool IsISO4217Currency(const QString &Code);
QString CurrencyName(const QString &Code);
// Replaces the currency list with the "CODE=name" lines of Bytes; ResName names it in errors.
void LoadCurrencyData(const QByteArray &Bytes, const QString &ResName);

// The street types (közterület jelleg) the tax authority accepts, in the resource's order.
const QStringList &StreetTypes();
void LoadStreetTypeData(const QByteArray &Bytes, const QString &ResName);

// An empty or listed street type (without regard to case) is valid and leaves Message as it
// is; any other is not, and Message says so, with up to five similar listed types.
void CheckStreetType(const QString &Value, bool &Valid, QString &Message);

// Helpers of the checks (CountSpaces is the model's, Utv4XMLGenerator.h).
// The letters of S (in the Unicode sense), in order.
QString LettersOnly(const QString &S);
// The long and acute vowels folded: á→a, é→e, í→i, ó→o, ú→u, ő→ö, ű→ü (capitals alike).
QString FoldHungarianAccents(const QString &S);
// How well the letters of A occur, in order, in B (0 when they do not); early matches weigh
// more. Case-sensitive, accents folded.
double StreetTypeSimilarity(const QString &A, const QString &B);
// The order of two suggestions for Typed: -1 when S1 comes first (more similar, or as
// similar to two decimals and shorter), 1 when S2 does, 0 when they tie.
int CompareBySimilarity(const QString &Typed, const QString &S1, const QString &S2);
// The entries of List similar to Typed, the best five joined with ", ", with "..." after
// them when there were more; "" when none is similar.
void SuggestStreetTypes(const QString &Typed, const QStringList &List, QString &Result);

// Tax identifiers of the request: the digits of S are kept, and S is replaced by them
// (result true) only when they pass: ten beginning with 8 for a personal tax identifier,
// eleven for a tax number. Otherwise S stays and the result is false.
bool NormalizeTaxId(QString &S);
bool NormalizeTaxNumber(QString &S);

// Resource strings of the street-type check (64760, 64761).
inline const QString SStreetTypeNotListed = QStringLiteral(
    "A megadott közterület jelleg nem szerepel\r\na NAV által jóváhagyott listán. Emiatt előfordulhat,\r\n"
    "hogy nem adják ki a cég adószámát.\r\n%1A NAV által elfogadott lista a súgó\r\n"
    "\"A Tarvello használata\" fejezete alatt található.");
inline const QString SStreetTypeSuggestions = QStringLiteral(
    "Helyes megnevezés lehet a beírtak alapján pl:\r\n\r\n%1\r\n\r\n");

} // namespace tv
