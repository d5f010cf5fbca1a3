#pragma once

// The conventions every chapter of a founding-document RTF follows: the paragraph
// openings, the value mark and the value texts by kind, the choice mark of a clause's
// alternatives, and a template filler. Openings and marks are RTF as they stand; every
// text and value goes through EscapeRtf here.

#include "rtf/ULORtfLines.h"

#include <QString>
#include <QStringView>

#include <initializer_list>

#ifndef Q_MOC_RUN

namespace tv {
class TtvNodeHandler;
}
namespace tv::founding {
class TMoneyType;
class TNumber;
class TTagoltCím;
class TCégmutató;
} // namespace tv::founding

namespace tv::rtf {

// Paragraph openings. Those whose name begins with C continue the paragraph settings of
// the entry before (no "\pard"); the chapter tables use the same names.
namespace lo {

// Plain justified paragraph: "\pard\widctlpar\sl405\slmult0\qj ".
QString Plain();
// Centred paragraph: "\pard\widctlpar\sl405\slmult0\qc".
QString Centred();
// Text of a point without a number: "\pard\widctlpar\li360\sl405\slmult0\qj ".
QString Indented();
// The opening of a list of lettered items, as an entry of its own.
QString LetteredList();
// Numbered point: "\pard\widctlpar\fi-360\li360\sl405\slmult0\qj " + n + ".\tab ".
QString P(QStringView N);
QString P(int N);
// Numbered point continued: n + ".\tab ".
QString C(QStringView N);
QString C(int N);
// Lettered sub-item: "\pard\widctlpar\fi-360\li720\sl405\slmult0\qj\i " + x + ")\i0\tab ".
QString L(QStringView X);
// Lettered sub-item continued: "\i " + x + ")\i0\tab ".
QString CL(QStringView X);
// The same for a choice line, without the blank (it comes after the start slot).
QString LC(QStringView X);
QString CLC(QStringView X);
// Sub-item of a member block: "\pard\widctlpar\fi-360\li1240\sl405\slmult0\qj\i " + x + ")\i0\tab ".
QString M(QStringView X);
// Double-letter sub-item: "\pard\widctlpar\fi-480\li1200\sl405\slmult0\qj\i " + xx + ")\i0\tab",
// and continued: "\i " + xx + ")\i0\tab".
QString LL(QStringView XX);
QString CLL(QStringView XX);
// Decimal sub-point: "\pard\widctlpar\fi-520\li880\sl405\slmult0\qj " + n + ".\tab".
QString D(QStringView N);

} // namespace lo

// A value of the model: filled when its element reports Changed, and its text by kind.
struct TLoValue
{
    bool Filled = false;
    QString Text;
};

TLoValue LoTextValue(TtvNodeHandler *Element);     // the element's text as stored
TLoValue LoMoneyValue(founding::TMoneyType *Money); // amount (words) currency
TLoValue LoNumberValue(founding::TNumber *Number);  // number (words)
TLoValue LoPercentValue(TtvNodeHandler *Percent);  // the number worded, then "%"
TLoValue LoDateValue(TtvNodeHandler *Date);        // the short date
// The one-line address of its TagoltCím; Changed is the address element's own.
TLoValue LoAddressValue(founding::TTagoltCím *Address);
// NyilvántartásiSzám when filled, else Cégjegyzékszám when filled, else nothing.
TLoValue LoRegistrationNumber(founding::TCégmutató *Firm);
// A text the writer worked out itself; filled when not empty.
TLoValue LoGivenValue(const QString &Text);

// "\b\cf1 " + EscapeRtf(text) + "\cf0\b0": a value bold in the dark blue of the header.
QString LoValueMark(const QString &Text);
// The value on its own line under its label: "\line" + the mark; empty when not filled.
QString LoValuePart(const TLoValue &Value);

// opening + EscapeRtf(text) + "\par".
QString LoTextLine(const QString &Opening, const QString &Text);
// opening + EscapeRtf(label) + the value part + "\par".
QString LoValueLine(const QString &Opening, const QString &Label, const TLoValue &Value);

// The slots of the choice mark: underlined, bold, dark blue for the chosen alternative,
// nothing for another.
QString LoChoiceStart(bool Chosen);
QString LoChoiceEnd(bool Chosen);
// One alternative of a clause: opening + start slot + " " + EscapeRtf(text) + end slot + "\par".
QString LoChoiceLine(const QString &Opening, const QString &Text, bool Chosen);

// Template with "%s" slots filled from Args in one pass, left to right: an argument is
// never searched again, so a "%s" typed into a name stays as typed. "%%" gives "%"; any
// other "%" stands; a slot without an argument is left empty.
QString FillLoTemplate(QStringView Template, std::initializer_list<QString> Args);

} // namespace tv::rtf

#endif // Q_MOC_RUN
