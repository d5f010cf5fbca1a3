#include "core/editor/Utv4DateMonthDay.h"

namespace tv {

using namespace Qt::StringLiterals;

TtvDateMonthDay::TtvDateMonthDay(QWidget *AOwner) : TFramedBoxes(AOwner)
{
    SetColCount(5);
    SetDefaultColWidth(12);
    SetDefaultRowHeight(24);
    SetCellToFixedValue(2, u'\u2013', u'-');
    QFont f = font();
    f.setFamily(u"Times New Roman"_s);
    f.setPixelSize(16);
    setFont(f);
    resize(ColCount() * DefaultColWidth() + 1, 24);
}

QString TtvDateMonthDay::GetXMLValue()
{
    QString value = TFramedBoxes::GetXMLValue();
    if (!value.isEmpty())
        value.prepend(u"--"_s);
    // As with the full date: what the user typed reaches the node; a value shown from the
    // node stays there as it was until the user types.
    if (!FRunningOnChange && UserChanged())
        Change();
    return value;
}

void TtvDateMonthDay::SetXMLValue(const QString &Value)
{
    if (Value.size() > 4 && Value.startsWith(u"--"_s))
        TFramedBoxes::SetXMLValue(Value.mid(2));
    else
        TFramedBoxes::SetXMLValue(Value);
}

void TtvDateMonthDay::Change()
{
    const bool running = FRunningOnChange;
    FRunningOnChange = true;
    TFramedBoxes::Change();
    FRunningOnChange = running;
}

} // namespace tv
