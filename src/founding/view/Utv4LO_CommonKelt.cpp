/*
 * Edits a place and a date through a fixed table of four rows. SetNodeHandler picks the element,
 * AssignControls binds the rows to it and UnassignControls releases them; with null or an element
 * of another class, binding does nothing.
 */
#include "founding/view/Utv4LO_CommonKelt.h"

#include "core/editor/Utv4DateSimple.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4Label.h"

namespace tv::founding {

namespace {

using K = TtvPanelControl;

// The last text of an input row names the part of the element it edits; label rows have none.
const TtvPanelRow sKelt[] = {
    {K::Label, "tvlblHely", "Hely: ", QRect(6, 8, 60, 17)},
    {K::Edit, "tvedtHely", "", QRect(70, 5, 363, 23), "Hely"},
    {K::Label, "tvlblDatum", "Dátum: ", QRect(6, 41, 60, 17)},
    {K::DateSimple, "tvdsDatum", "", QRect(70, 37, 0, 0), "Dátum"},
};

} // namespace

TtvLOCommonKelt::TtvLOCommonKelt(QWidget *AOwner) : TtvLOCommonStripe(AOwner, sKelt, QSize(666, 69))
{
    setObjectName(QStringLiteral("tvLOCommonKelt"));
    tvlblHely = Control<TtvLabel>("tvlblHely");
    tvedtHely = Control<TtvEdit>("tvedtHely");
    tvlblDatum = Control<TtvLabel>("tvlblDatum");
    tvdsDatum = Control<TtvDateSimple>("tvdsDatum");
}

void TtvLOCommonKelt::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLOCommonStripe::SetNodeHandler(Value);
    FKelt = dynamic_cast<TKelt *>(Value);
}

TKelt *TtvLOCommonKelt::Kelt() const
{
    return FKelt.data();
}

void TtvLOCommonKelt::AssignControls()
{
    if (!FKelt)
        return;
    AssignRows(FKelt);
    FControlsAssigned = true;
}

void TtvLOCommonKelt::UnassignControls()
{
    FControlsAssigned = false;
    if (FKelt)
        UnassignRows(FKelt);
    // Dropped only now, since releasing the rows still needs the element.
    FKelt = nullptr;
    TtvLOCommonStripe::UnassignControls();
}

} // namespace tv::founding
