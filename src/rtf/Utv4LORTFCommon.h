#pragma once

// The Hungarian wording of the values of a founding document (numbers with grouped
// thousands and a decimal comma, dates with full stops, currencies), and the pieces every
// founding-document RTF shares: header, chapter heading, place and date, signature lines,
// countersignature, closing brace. The wording is fixed here, never the host's locale.
// Results of the wording routines are plain text: callers pass them through EscapeRtf.

#include "rtf/ULORtfLines.h"

#include <QDate>
#include <QString>
#include <QStringView>

#ifndef Q_MOC_RUN

namespace tv {
class TtvNodeHandler;
}
namespace tv::founding {
class TMoneyType;
class TNumber;
class TKelt;
class TTermészetesSzemély;
class TCégmutató;
} // namespace tv::founding

namespace tv::rtf {

// --- wording

// A decimal as stored ("." separator, optional sign and exponent, blanks at the ends) with
// its thousands grouped by U+00A0 and "," as separator, with as many decimals as the text
// has characters after its first "." (at most 18). The value is worded from its digits,
// so a long one keeps every digit. A text that does not read comes back with "." made ",".
QString FormatLoNumber(const QString &S);
// A stored date ("yyyy-M-d") as "yyyy." U+00A0 "MM." U+00A0 "dd."; any other text as it is.
QString FormatLoDate(const QString &S);
// A stored date as "yyyy." U+00A0 month name U+00A0 "d."; any other text as it is.
QString FormatLoLongDate(const QString &S);
// The date a stored text gives, or an invalid date.
QDate ReadLoDate(const QString &S);
// "január" ... "december"; Month 1 to 12.
QString HungarianMonthName(int Month);

// "Ft" for "HUF", else the code.
QString LoCurrencySymbolOf(const QString &Code);
// "forint" for "HUF"; else the list's name with its ASCII capitals made small; the code
// when the list lacks it.
QString LoCurrencyNameOf(const QString &Code);
// The same of a money element's currency.
QString LoCurrencySymbol(founding::TMoneyType *M);
QString LoCurrencyName(founding::TMoneyType *M);
// Amount, "(" words ")" and the currency code, each only when filled, on one line.
QString JoinLoThreePartValue(founding::TMoneyType *M);
// Number and "(" words ")", each only when filled.
QString JoinLoTwoPartValue(founding::TNumber *N);

// --- building blocks

// The text of a handler's element as stored; empty for none.
QString LoNodeText(TtvNodeHandler *Handler);
// Whether a handler is there and reports Changed.
bool LoFilled(TtvNodeHandler *Handler);

void WriteLoRtfHeader(TLoRtfLines &Lines);
void WriteLoChapterHeading(const QString &Title, TLoRtfLines &Lines);
void WriteLoPlaceAndDate(founding::TKelt *Kelt, TLoRtfLines &Lines);
void WriteLoSignatureName(founding::TTermészetesSzemély *Person, TLoRtfLines &Lines);
void WriteLoRepresentedSignature(founding::TCégmutató *Firm, TLoRtfLines &Lines);
void WriteLoCountersignature(TtvNodeHandler *Ellenjegyzés, TLoRtfLines &Lines);
void WriteLoRtfEnd(TLoRtfLines &Lines);

} // namespace tv::rtf

#endif // Q_MOC_RUN
