/*
 * Checks and normalises texts that stand for simple XML Schema types. The parsing functions judge
 * a text alone; the DoQueryState methods run the inherited checks first, because ValueTestDue
 * reads the state those leave, and then apply a parser. Booleans are instead brought to one
 * spelling on loading, so later comparisons need to know a single word for each value.
 */
#include "founding/Utv4LOXMLBuiltinTypes.h"

#include "core/model/UDocUtils.h"

#include <QDate>
#include <QRegularExpression>

namespace tv::founding {

using namespace Qt::StringLiterals;

bool IsXSDecimal(const QString &Text)
{
    // Digits may be missing on one side of the point but not on both: "5." and ".5" pass, "." and
    // "1e3" do not.
    static const QRegularExpression re(u"^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)$"_s);
    return re.match(Text).hasMatch();
}

bool IsXSDate(const QString &Text)
{
    static const QRegularExpression re(u"^([0-9]{4})-([0-9]{2})-([0-9]{2})$"_s);
    const QRegularExpressionMatch m = re.match(Text);
    // The pattern fixes the shape and QDate the calendar: 2023-02-29 matches the pattern but is no
    // valid day.
    return m.hasMatch() && QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()).isValid();
}

bool IsXSInteger(const QString &Text, qint64 &Value)
{
    // No minus sign and no leading zeros: "+7" gives 7, while "-7" and "007" fail and leave Value
    // as it was.
    static const QRegularExpression re(u"^\\+?(0|[1-9][0-9]*)$"_s);
    const QRegularExpressionMatch m = re.match(Text);
    if (!m.hasMatch())
        return false;
    bool ok = false;
    Value = m.captured(1).toLongLong(&ok);
    // False when the digits exceed 64 bits, as with 9223372036854775808.
    return ok;
}

namespace {

// "--MM-DD" read in a leap year.
QString MonthDayAsDate(const QString &Text)
{
    // "--02-29" becomes "2000-02-29"; a text without the leading dashes gives an empty string,
    // which IsXSDate rejects.
    return Text.startsWith(u"--"_s) ? u"2000-"_s + Text.mid(2) : QString();
}

} // namespace

// ---------------------------------------------------------------------------------------

void TLOXMLBoolean::AfterConstruction()
{
    const IXMLNode node = XMLNode();
    if (!node.IsTextElement())
        return;
    QString text = node.Text();
    if (text == u"0"_s)
        text = u"false"_s;
    else if (text == u"1"_s)
        text = u"true"_s;
    // Raised during construction, so a document with any other text, even "TRUE", fails to load.
    if (text != u"false"_s && text != u"true"_s)
        RaiseInvalidXMLElement(node.LocalName());
    // Written back only when the spelling changed, which spares the document a needless
    // modification.
    if (node.Text() != text)
        node.SetText(text);
}

bool TLOXMLBoolean::IsTrue() const
{
    // An element without text is neither true nor false, so a negated IsTrue is not the same as
    // IsFalse.
    return NodeText() == u"true"_s;
}

bool TLOXMLBoolean::IsFalse() const
{
    return NodeText() == u"false"_s;
}

void TLOXMLBoolean::SetTrue()
{
    // Setting the same value again leaves the text and the computed state alone.
    if (NodeText() != u"true"_s) {
        XMLNode().SetText(u"true"_s);
        InvalidateState();
    }
}

void TLOXMLBoolean::SetFalse()
{
    if (NodeText() != u"false"_s) {
        XMLNode().SetText(u"false"_s);
        InvalidateState();
    }
}

void TLOXMLDecimal::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    if (ValueTestDue() && !IsXSDecimal(NodeText()))
        SetValueError(u"A megadott szám formátuma hibás."_s);
}

void TLOXMLDate::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    if (ValueTestDue() && !IsXSDate(NodeText()))
        SetValueError(u"A dátum kitöltése nem megfelelő."_s);
}

void TLOXMLPositiveInteger::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    qint64 value = 0;
    // The value is compared only after a successful parse; "0" parses but fails the lower bound.
    if (ValueTestDue() && !(IsXSInteger(NodeText(), value) && value >= 1))
        SetValueError(u"A megadott szám nem megfelelő."_s);
}

void TLOXMLNonNegativeInteger::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    qint64 value = 0;
    if (ValueTestDue() && !IsXSInteger(NodeText(), value))
        SetValueError(u"A megadott szám nem megfelelő."_s);
}

bool TLOXMLGMonthDay::GetMonthDay(int &Month, int &Day) const
{
    const QString date = MonthDayAsDate(NodeText());
    if (!IsXSDate(date))
        return false;
    // Positions count in the completed date: "2000-12-24" yields month 12 and day 24. On failure
    // both outputs keep their old values.
    Month = date.mid(5, 2).toInt();
    Day = date.mid(8, 2).toInt();
    return true;
}

void TLOXMLGMonthDay::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    if (ValueTestDue() && !IsXSDate(MonthDayAsDate(NodeText())))
        SetValueError(u"A hónap vagy annak napja nem megfelelő."_s);
}

void TLOXMLGMonthDay::DoCheckWarning()
{
    // February 29 passes the error check because the borrowed year 2000 is a leap year, so it is
    // singled out here as a warning.
    if (Changed() && NodeText() == u"--02-29"_s)
        SetValueWarning(u"A hónap és a nap csak szökőévekben elfogadható."_s);
    TLOParentedNodeHandler::DoCheckWarning();
}

} // namespace tv::founding
