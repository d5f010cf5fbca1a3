/*
 * Lays out one panel from a fixed row table and binds it to a person node of the document.
 * SetNodeHandler only stores the node; AssignControls then fills the rows and hands the address to
 * the embedded stripe, and UnassignControls undoes both and forgets the node. The name button runs
 * a picker and copies its result into the bound node.
 */
#include "founding/view/Utv4LO_CommonTermeszetesSzemely.h"

#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4Info.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "founding/view/Utv4LOAddressEdit.h"
#include "founding/view/Utv4LOAddressInput.h"
#include "founding/view/Utv4LOTSzemelyPicker.h"

#include <QPushButton>

namespace tv::founding {

namespace {

using K = TtvPanelControl;

TtvPanelTable TermeszetesSzemelyRows()
{
    // Geometry fits the 666 by 89 panel given to the constructor: the memo starts at 92 and is 568
    // wide, so it ends at 660 and leaves the same 6 as on the left.
    static const TtvPanelRow rows[] = {
        {K::Label, "tvlblDescription", "A természetes személy adatai: ", QRect(6, 4, 300, 17)},
        {K::Info, "tvInfoEgyuttes", "A név és a lakcím együttes megadása kötelező", QRect(310, 4, 0, 0)},
        {K::Button, "btnNev", "Név:", QRect(6, 26, 80, 25)},
        {K::Memo, "tvmemNev", "", QRect(92, 26, 568, 24), "Név"},
        {K::Label, "tvlblLakcim", "Lakcím: ", QRect(6, 62, 80, 17)},
        {.Kind = K::Stripe,
         .ObjectName = "tvLOAILakcim",
         .Geometry = QRect(92, 58, 568, 27),
         .StripeClass = TtvLOAddressInput::StaticStripeClass()},
    };
    return rows;
}

} // namespace

TtvLOCommonTermeszetesSzemely::TtvLOCommonTermeszetesSzemely(QWidget *AOwner)
    : TtvLOCommonStripe(AOwner, TermeszetesSzemelyRows(), QSize(666, 89))
{
    setObjectName(QStringLiteral("tvLOCommonTermeszetesSzemely"));
    // The lookups go by the object names in the row table, so a name must be changed in both
    // places.
    tvlblDescription = Control<TtvLabel>("tvlblDescription");
    tvInfoEgyuttes = Control<TtvInfo>("tvInfoEgyuttes");
    btnNev = Control<QPushButton>("btnNev");
    tvmemNev = Control<TtvMemo>("tvmemNev");
    tvlblLakcim = Control<TtvLabel>("tvlblLakcim");
    tvLOAILakcim = Control<TtvLOAddressInput>("tvLOAILakcim");
    tvmemNev->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tvmemNev->SetAutoHeight(true);
    SetAnchors(tvmemNev, akLeft | akTop | akRight);
    SetAnchors(tvLOAILakcim, akLeft | akTop | akRight);
    connect(btnNev, &QPushButton::clicked, this, [this] { btnNevClick(); });
}

void TtvLOCommonTermeszetesSzemely::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLOCommonStripe::SetNodeHandler(Value);
    // Null or a node of another class gives null, which the methods below treat as nothing bound.
    FTermészetesSzemély = dynamic_cast<TTermészetesSzemély *>(Value);
}

void TtvLOCommonTermeszetesSzemely::AssignControls()
{
    if (!FTermészetesSzemély)
        return;
    AssignRows(FTermészetesSzemély);
    tvLOAILakcim->SetNodeHandler(FTermészetesSzemély->Lakcím->TagoltCím);
    // Raised last, once the rows and the address are both bound.
    FControlsAssigned = true;
}

void TtvLOCommonTermeszetesSzemely::UnassignControls()
{
    FControlsAssigned = false;
    tvLOAILakcim->UnassignControls();
    // The rows are released while the node pointer is still set; clearing it earlier would skip
    // this step.
    if (FTermészetesSzemély)
        UnassignRows(FTermészetesSzemély);
    FTermészetesSzemély = nullptr;
    TtvLOCommonStripe::UnassignControls();
}

void TtvLOCommonTermeszetesSzemely::btnNevClick()
{
    // Taken before the picker runs, so that the second check can compare it with the field.
    THandlerPointer<TTermészetesSzemély> person = FTermészetesSzemély;
    TTSzemély picked;
    if (!person || !PickTSzemély(person, picked))
        return;
    // The panel may have been unbound while the picker ran.
    if (!person || person != FTermészetesSzemély)
        return;
    person->SetTSzemély(picked);
    // The stripe is asked to redraw its text after the person's data were replaced in the node.
    tvLOAILakcim->UpdateMemo();
}

} // namespace tv::founding
