#pragma once

#include "platform/rtl/Exception.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tv {

// A compiled-in code list could not be read: not a zlib stream where one is expected, not
// text in the list's encoding, or a line not in the list's format. The lists are loaded
// whole or not at all, so the program never runs on half a list.
class ECodeListError : public Exception
{
public:
    using Exception::Exception;
};

// Resource names of the code lists.
inline const QString RTEAOR = QStringLiteral("TEAOR");
inline const QString RIRSZ = QStringLiteral("IRSZ");
inline const QString RKER = QStringLiteral("KER");
inline const QString RCountryCodes = QStringLiteral("CountryCodes");
inline const QString RCountryCodesAll = QStringLiteral("CountryCodesAll");
inline const QString RISO4217MoneyIDs = QStringLiteral("ISO4217MoneyIDs");
inline const QString RKozterulet = QStringLiteral("kozterulet");
inline const QString RISO639Languages = QStringLiteral("ISO639Languages");

[[noreturn]] void RaiseDamagedCodeList(const QString &ResName, const QString &Detail);
// The same for a line that is not in the list's format; LineNo counts from 1.
[[noreturn]] void RaiseBadCodeListLine(const QString &ResName, qsizetype LineNo, const QString &Line);

// The text lines of a list's bytes. A UTF-8 byte-order mark selects UTF-8, otherwise the
// text is Windows-1250, whatever the host's locale. Lines end with CR LF (a lone CR or LF
// ends one too); a line break at the very end adds no empty line.
QStringList CodeListLines(const QByteArray &Bytes, const QString &ResName);
// The lines of a zlib-packed list.
QStringList PackedCodeListLines(const QByteArray &Packed, const QString &ResName);

// Splits "code=value" where the code is Digits ASCII digits and the value is not empty;
// false for any other line.
bool SplitCodeLine(const QString &Line, int Digits, QString &Code, QString &Value);

// The ISO 639-1 languages, one line each as "Hungarian name [code]", in Hungarian
// alphabetical order of the names. Read from the resource on first use.
const QStringList &LanguageList();
QStringList ParseLanguageList(const QByteArray &Bytes, const QString &ResName);

// Loads every code list, in the order the program needs them: the field-value checks
// (patterns, currencies, street types), the postal codes and districts, the country codes,
// the country names and languages, and last the activity codes, which the shell loads.
// Every list is read here, even those only the editors use, so that a damaged one stops
// the start rather than a check later. Raises ECodeListError (and leaves no list loaded)
// when one is damaged. Runs once however often it is called, until as many
// ShutDownCodeLists calls.
void StartUpCodeLists();
void ShutDownCodeLists();
// The loading itself, without the once-only guard (what start-up costs).
void LoadAllCodeLists();
void ClearAllCodeLists();

} // namespace tv
