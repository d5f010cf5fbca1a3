#include "core/editor/Utv4DateSimple.h"

namespace tv {

TtvDateSimple::TtvDateSimple(QWidget *AOwner) : TFramedBoxes(AOwner)
{
    SetColCount(10);
    SetDefaultColWidth(12);
    SetDefaultRowHeight(24);
    SetCellToFixedValue(4, u'\u2013', u'-');
    SetCellToFixedValue(7, u'\u2013', u'-');
    QFont f = font();
    f.setFamily(QStringLiteral("Tahoma"));
    f.setPixelSize(13);
    setFont(f);
    resize(ColCount() * DefaultColWidth() + 1, 24);
}

QString TtvDateSimple::GetXMLValue()
{
    const QString value = TFramedBoxes::GetXMLValue();
    // Reading reports what the user typed; a value set from the node (shown as it was,
    // with the separators added, or refused) stays in the node until the user types.
    if (!FRunningOnChange && UserChanged())
        Change();
    return value;
}

void TtvDateSimple::Change()
{
    const bool running = FRunningOnChange;
    FRunningOnChange = true;
    TFramedBoxes::Change();
    FRunningOnChange = running;
}

} // namespace tv
