/*
 * Supplies the RTF strings from which chapters are put together. A model element first becomes a
 * TLoValue, a filled flag with plain text; LoValueLine, LoTextLine and LoChoiceLine then join an
 * opening, the escaped text and the closing "\par". Escaping happens at that joining, so texts
 * must arrive there unescaped or they would be escaped twice.
 */
#include "rtf/ULORtfConventions.h"

#include "core/model/UDocUtils.h"
#include "core/model/Utv4NodeHandler.h"
#include "founding/Utv4LOXMLCommon.h"
#include "founding/Utv4TCTagoltCim.h"
#include "rtf/Utv4LORTFCommon.h"
#include "rtf/Utv4LORTFEscape.h"

using namespace Qt::Literals::StringLiterals;

namespace tv::rtf {

using namespace founding;

namespace lo {

QString Plain()
{
    return u"\\pard\\widctlpar\\sl405\\slmult0\\qj "_s;
}

// Ends without a blank, so what follows must begin with a blank or a backslash; a letter would be
// read as part of "\qc".
QString Centred()
{
    return u"\\pard\\widctlpar\\sl405\\slmult0\\qc"_s;
}

QString Indented()
{
    return u"\\pard\\widctlpar\\li360\\sl405\\slmult0\\qj "_s;
}

QString LetteredList()
{
    return u"\\pard\\widctlpar\\fi-360\\li720\\sl405\\slmult0\\qj"_s;
}

// The negative first-line indent cancels the left indent: the number starts at 0, and the text,
// after the tab, lines up with the further lines at 360.
QString P(QStringView N)
{
    return u"\\pard\\widctlpar\\fi-360\\li360\\sl405\\slmult0\\qj "_s + N + u".\\tab "_s;
}

QString P(int N)
{
    return P(QString::number(N));
}

QString C(QStringView N)
{
    return N + u".\\tab "_s;
}

QString C(int N)
{
    return C(QString::number(N));
}

// The letter starts at 720 - 360 = 360, under the text of a numbered point.
QString L(QStringView X)
{
    return u"\\pard\\widctlpar\\fi-360\\li720\\sl405\\slmult0\\qj\\i "_s + X + u")\\i0\\tab "_s;
}

QString CL(QStringView X)
{
    return u"\\i "_s + X + u")\\i0\\tab "_s;
}

QString LC(QStringView X)
{
    return u"\\pard\\widctlpar\\fi-360\\li720\\sl405\\slmult0\\qj\\i "_s + X + u")\\i0\\tab"_s;
}

QString CLC(QStringView X)
{
    return u"\\i "_s + X + u")\\i0\\tab"_s;
}

QString M(QStringView X)
{
    return u"\\pard\\widctlpar\\fi-360\\li1240\\sl405\\slmult0\\qj\\i "_s + X + u")\\i0\\tab "_s;
}

QString LL(QStringView XX)
{
    return u"\\pard\\widctlpar\\fi-480\\li1200\\sl405\\slmult0\\qj\\i "_s + XX + u")\\i0\\tab"_s;
}

QString CLL(QStringView XX)
{
    return u"\\i "_s + XX + u")\\i0\\tab"_s;
}

// The number starts at 880 - 520 = 360; the wider hang leaves room for numbers such as "3.1".
QString D(QStringView N)
{
    return u"\\pard\\widctlpar\\fi-520\\li880\\sl405\\slmult0\\qj "_s + N + u".\\tab"_s;
}

} // namespace lo

// A null element counts as not filled. Filled follows Changed and not the text, so a filled value
// can have an empty text.
TLoValue LoTextValue(TtvNodeHandler *Element)
{
    if (!LoFilled(Element))
        return {};
    return {true, LoNodeText(Element)};
}

TLoValue LoMoneyValue(TMoneyType *Money)
{
    if (!LoFilled(Money))
        return {};
    return {true, JoinLoThreePartValue(Money)};
}

TLoValue LoNumberValue(TNumber *Number)
{
    if (!LoFilled(Number))
        return {};
    return {true, JoinLoTwoPartValue(Number)};
}

// A stored "12.5" becomes "12,5%".
TLoValue LoPercentValue(TtvNodeHandler *Percent)
{
    if (!LoFilled(Percent))
        return {};
    return {true, FormatLoNumber(LoNodeText(Percent)) + u'%'};
}

TLoValue LoDateValue(TtvNodeHandler *Date)
{
    if (!LoFilled(Date))
        return {};
    return {true, FormatLoDate(LoNodeText(Date))};
}

TLoValue LoAddressValue(TTagoltCím *Address)
{
    if (!LoFilled(Address) || !Address->TagoltCím)
        return {};
    // The parts through their bound handlers: the same text as FormatAddressNode of the
    // node, without a search among the children for each of the eleven parts.
    TTCTagoltCím *a = Address->TagoltCím;
    return {true, FormatAddress(LoNodeText(a->Ország), LoNodeText(a->Irsz), LoNodeText(a->Hely), LoNodeText(a->Kerület),
                                LoNodeText(a->Terület), LoNodeText(a->Jelleg), LoNodeText(a->Hsz), LoNodeText(a->Épület),
                                LoNodeText(a->Lépcsőház), LoNodeText(a->Szint), LoNodeText(a->Ajtó))};
}

// The fallback goes through LoTextValue, which gives an unfilled value when the second number is
// missing too.
TLoValue LoRegistrationNumber(TCégmutató *Firm)
{
    if (!Firm)
        return {};
    if (LoFilled(Firm->NyilvántartásiSzám))
        return LoTextValue(Firm->NyilvántartásiSzám);
    return LoTextValue(Firm->Cégjegyzékszám);
}

TLoValue LoGivenValue(const QString &Text)
{
    return {!Text.isEmpty(), Text};
}

// "\cf1" is the first colour after the default in the table that WriteLoRtfHeader writes.
QString LoValueMark(const QString &Text)
{
    return u"\\b\\cf1 "_s + EscapeRtf(Text) + u"\\cf0\\b0"_s;
}

QString LoValuePart(const TLoValue &Value)
{
    return Value.Filled ? u"\\line"_s + LoValueMark(Value.Text) : QString();
}

QString LoTextLine(const QString &Opening, const QString &Text)
{
    return Opening + EscapeRtf(Text) + u"\\par"_s;
}

QString LoValueLine(const QString &Opening, const QString &Label, const TLoValue &Value)
{
    return Opening + EscapeRtf(Label) + LoValuePart(Value) + u"\\par"_s;
}

// LoChoiceStart and LoChoiceEnd must get the same Chosen, or the underline, bold and colour run on
// into the following text.
QString LoChoiceStart(bool Chosen)
{
    return Chosen ? u"\\ul\\b\\cf1"_s : QString();
}

QString LoChoiceEnd(bool Chosen)
{
    return Chosen ? u"\\cf0\\b0\\ul0"_s : QString();
}

QString LoChoiceLine(const QString &Opening, const QString &Text, bool Chosen)
{
    // The blank is needed in both cases: it closes "\cf1" for the chosen alternative and the
    // opening's "\tab" for another, so an opening without a blank at its end belongs here.
    return Opening + LoChoiceStart(Chosen) + u' ' + EscapeRtf(Text) + LoChoiceEnd(Chosen) + u"\\par"_s;
}

// Nothing is escaped here: template and arguments go in as they come, and plain text must pass
// through EscapeRtf before. Surplus arguments are dropped.
QString FillLoTemplate(QStringView Template, std::initializer_list<QString> Args)
{
    qsizetype size = Template.size();
    for (const QString &a : Args)
        size += a.size();
    QString out;
    out.reserve(size);
    const QString *next = Args.begin();
    qsizetype from = 0;
    // Stops one short of the end, since a "%" as last character has no kind after it; it goes out
    // with the tail.
    for (qsizetype i = 0; i + 1 < Template.size(); ++i) {
        if (Template[i] != u'%')
            continue;
        const QChar kind = Template[i + 1];
        if (kind != u's' && kind != u'%')
            continue;
        out.append(Template.mid(from, i - from));
        if (kind == u'%')
            out.append(u'%');
        else if (next != Args.end())
            out.append(*next++);
        from = i + 2;
        // Together with the loop's own step this passes both characters, so "%%s" gives a literal
        // "%s" and does not open a slot.
        ++i;
    }
    out.append(Template.mid(from));
    return out;
}

} // namespace tv::rtf
