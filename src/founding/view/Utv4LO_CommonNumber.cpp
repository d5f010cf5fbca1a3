/*
 * Shows a number beside its words and binds both to the element, with the words regenerated from
 * the figures while controls are assigned.
 */
#include "founding/view/Utv4LO_CommonNumber.h"

#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4NumEdit.h"

namespace tv::founding {

namespace {

using K = TtvPanelControl;

const TtvPanelRow sNumber[] = {
    {K::NumEdit, "tvnedtSzammal", "Számmal", QRect(0, 2, 150, 23), "Számmal"},
    {K::Edit, "tvedtBetuvel", "Betűvel", QRect(156, 2, 510, 23), "Betűvel"},
};

} // namespace

TtvLOCommonNumber::TtvLOCommonNumber(QWidget *AOwner) : TtvLOCommonStripe(AOwner, sNumber, QSize(666, 27))
{
    setObjectName(QStringLiteral("tvLOCommonNumber"));
    tvnedtSzammal = Control<TtvNumEdit>("tvnedtSzammal");
    tvedtBetuvel = Control<TtvEdit>("tvedtBetuvel");
    // Only the words take up a width change: in a panel 600 wide they shrink from 510 to 444, and
    // the figures keep their 150.
    SetAnchors(tvedtBetuvel, akLeft | akTop | akRight);
    FollowWithWords(this, tvnedtSzammal, tvedtBetuvel);
}

void TtvLOCommonNumber::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLOCommonStripe::SetNodeHandler(Value);
    FNumber = dynamic_cast<TNumber *>(Value);
}

TNumber *TtvLOCommonNumber::Number() const
{
    return FNumber.data();
}

void TtvLOCommonNumber::AssignControls()
{
    if (!FNumber)
        return;
    AssignRows(FNumber);
    FControlsAssigned = true;
}

void TtvLOCommonNumber::UnassignControls()
{
    // Lowered first, so figures that change during the release do not write new words into an
    // element about to be left.
    FControlsAssigned = false;
    if (FNumber)
        UnassignRows(FNumber);
    FNumber = nullptr;
    TtvLOCommonStripe::UnassignControls();
}

} // namespace tv::founding
