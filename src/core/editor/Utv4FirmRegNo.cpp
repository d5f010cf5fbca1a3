/*
 * Lays out twelve boxes; both dashes get a null XML character, so GetXMLValue skips them.
 */
#include "core/editor/Utv4FirmRegNo.h"

namespace tv {

TtvFirmRegNo::TtvFirmRegNo(QWidget *AOwner) : TFramedBoxes(AOwner)
{
    SetColCount(12);
    SetCellToFixedValue(2, u'\u2013', QChar());
    SetCellToFixedValue(5, u'\u2013', QChar());
    resize(ColCount() * DefaultColWidth() + 1, height());
}

} // namespace tv
