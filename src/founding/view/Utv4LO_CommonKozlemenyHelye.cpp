/*
 * Offers two publication places as one radio group. The group is linked straight to the element,
 * which holds the choice itself, so no rows are bound: AssignControls makes the link and
 * UnassignControls takes it back. SetNodeHandler must come first, since AssignControls does
 * nothing without an element of the right class.
 */
#include "founding/view/Utv4LO_CommonKozlemenyHelye.h"

#include "core/editor/Utv4CRBase.h"
#include "core/editor/Utv4Info.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4RadioButton.h"

namespace tv::founding {

namespace {

using K = TtvPanelControl;

// The group row has no path, because AssignControls links the group by hand. Both buttons join it
// by its object name, so a rename must reach all three rows and the lookup in the constructor.
const TtvPanelRow sKozlemenyHelye[] = {
    {K::Label, "tvlblKozlemenyHelye", "A közlemények közzétételének helye: ", QRect(6, 1, 292, 19)},
    {K::RadioGroup, "tvrgKozlemenyHelye", "", QRect()},
    {.Kind = K::RadioButton,
     .ObjectName = "tvrbSajatHonlap",
     .Caption = "a társaság honlapja",
     .Geometry = QRect(300, 0, 180, 21),
     .TxtChecked = "SajátHonlap",
     .Group = "tvrgKozlemenyHelye"},
    {.Kind = K::RadioButton,
     .ObjectName = "tvrbCegkozlony",
     .Caption = "Cégközlöny",
     .Geometry = QRect(484, 0, 130, 21),
     .TxtChecked = "Cégközlöny",
     .Group = "tvrgKozlemenyHelye"},
    {K::Info, "tvInfoKozlemenyHelye", "Valamelyik pont jelölendő ", QRect(618, 3, 0, 0)},
};

} // namespace

TtvLOCommonKozlemenyHelye::TtvLOCommonKozlemenyHelye(QWidget *AOwner)
    : TtvLOCommonStripe(AOwner, sKozlemenyHelye, QSize(666, 21))
{
    setObjectName(QStringLiteral("tvLOCommonKozlemenyHelye"));
    tvlblKozlemenyHelye = Control<TtvLabel>("tvlblKozlemenyHelye");
    tvrgKozlemenyHelye = findChild<TtvRadioButtonGroup *>(QStringLiteral("tvrgKozlemenyHelye"));
    tvrbSajatHonlap = Control<TtvRadioButton>("tvrbSajatHonlap");
    tvrbCegkozlony = Control<TtvRadioButton>("tvrbCegkozlony");
    tvInfoKozlemenyHelye = Control<TtvInfo>("tvInfoKozlemenyHelye");
}

void TtvLOCommonKozlemenyHelye::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLOCommonStripe::SetNodeHandler(Value);
    FLOKözleményHelye = dynamic_cast<TKözleményHelye *>(Value);
}

TKözleményHelye *TtvLOCommonKozlemenyHelye::KözleményHelye() const
{
    return FLOKözleményHelye.data();
}

void TtvLOCommonKozlemenyHelye::AssignControls()
{
    if (!FLOKözleményHelye)
        return;
    FLOKözleményHelye->SetXMLInputControl(tvrgKozlemenyHelye);
    // Counted as an input from now on: its own errors show on the control.
    FLOKözleményHelye->ChildNodeChanged();
    FControlsAssigned = true;
}

void TtvLOCommonKozlemenyHelye::UnassignControls()
{
    FControlsAssigned = false;
    // The link is removed only while it still points to this panel's group; a different control
    // set on the element since then keeps its place.
    if (FLOKözleményHelye && FLOKözleményHelye->XMLInputControl() == tvrgKozlemenyHelye)
        FLOKözleményHelye->SetXMLInputControl(nullptr);
    FLOKözleményHelye = nullptr;
    TtvLOCommonStripe::UnassignControls();
}

} // namespace tv::founding
