/*
 * Shows the text of one founding-document element in a memo that grows with its lines.
 * SetNodeHandler stores the element, AssignControls makes the memo its input control, and
 * UnassignControls parts them again.
 */
#include "founding/view/Utv4LOEllenjegyzes.h"

#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"

namespace tv::founding {

namespace {

using K = TtvPanelControl;

// Neither row names an element path; the memo is linked by hand, since it edits the bound element
// itself and not a child of it.
const TtvPanelRow sEllenjegyzes[] = {
    {K::Label, "tvlblHely", "Okirati ellenjegyzés / közjegyzői okirat elemei:", QRect(6, 6, 400, 17)},
    {K::Memo, "tvmemEllenjegyzes", "", QRect(6, 28, 651, 26)},
};

} // namespace

TtvLOEllenjegyzes::TtvLOEllenjegyzes(QWidget *AOwner) : TtvLOCommonStripe(AOwner, sEllenjegyzes, QSize(666, 69))
{
    setObjectName(QStringLiteral("tvLOEllenjegyzes"));
    tvlblHely = Control<TtvLabel>("tvlblHely");
    tvmemEllenjegyzes = Control<TtvMemo>("tvmemEllenjegyzes");
    tvmemEllenjegyzes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tvmemEllenjegyzes->SetAutoHeight(true);
}

void TtvLOEllenjegyzes::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLOCommonStripe::SetNodeHandler(Value);
    FLOEllenjegyzes = dynamic_cast<TLOParentedNodeHandler *>(Value);
}

TLOParentedNodeHandler *TtvLOEllenjegyzes::LOEllenjegyzes() const
{
    return FLOEllenjegyzes.data();
}

void TtvLOEllenjegyzes::AssignControls()
{
    if (!FLOEllenjegyzes)
        return;
    FLOEllenjegyzes->SetXMLInputControl(tvmemEllenjegyzes);
    // Counted as an input from now on: its own errors show on the control.
    FLOEllenjegyzes->ChildNodeChanged();
    FControlsAssigned = true;
}

void TtvLOEllenjegyzes::UnassignControls()
{
    FControlsAssigned = false;
    // The link is cleared only while it still leads to this memo, so a control that has since
    // taken over the element keeps it.
    if (FLOEllenjegyzes && FLOEllenjegyzes->XMLInputControl() == tvmemEllenjegyzes)
        FLOEllenjegyzes->SetXMLInputControl(nullptr);
    FLOEllenjegyzes = nullptr;
    TtvLOCommonStripe::UnassignControls();
}

} // namespace tv::founding
