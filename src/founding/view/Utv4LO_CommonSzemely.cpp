/*
 * Adapts the general two-way choice panel to a person, translating between branch indexes and the
 * element's own person type. The base class drives the choice and asks this class, through the
 * overrides, which element is acceptable, which branch is chosen and what lies under it. Those
 * answers come from FSzemély, so it has to be valid whenever the base may ask.
 */
#include "founding/view/Utv4LO_CommonSzemely.h"

#include "core/model/UsrMessages.h"
#include "founding/view/Utv4LO_CommonCegmutato.h"
#include "founding/view/Utv4LO_CommonTermeszetesSzemely.h"

namespace tv::founding {

namespace {

TtvLOChoiceLayout SzemelyLayout()
{
    // The branches stand in the order of the enum, natural person at 0 and firm at 1; the two must
    // change together.
    return {"pnlSzemelyTipus",
            QRect(0, 0, 374, 25),
            "shpSzemelyTipusHiba",
            "tvrgSzemelyTipus",
            {{{"tvrbTermeszetesSzemely", "Természetes személy", "1", QRect(4, 3, 166, 19),
               TtvLOCommonTermeszetesSzemely::StaticStripeClass(), &ConfirmDeleteNaturalPerson},
              {"tvrbCeg", "Nem természetes személy", "2", QRect(172, 3, 200, 19),
               TtvLOCommonCegmutato::StaticStripeClass(), &ConfirmDeleteLegalPerson}}}};
}

} // namespace

TtvLOCommonSzemely::TtvLOCommonSzemely(QWidget *AOwner) : TtvLOChoiceStripe(AOwner, SzemelyLayout(), 666)
{
    setObjectName(QStringLiteral("tvLOCommonSzemely"));
    pnlSzemelyTipus = ChoiceLine();
    shpSzemelyTipusHiba = ChoiceFrame();
    tvrgSzemelyTipus = ChoiceGroup();
    tvrbTermeszetesSzemely = BranchButton(bTermeszetesSzemely);
    tvrbCeg = BranchButton(bCeg);
}

void TtvLOCommonSzemely::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    // Set before the base receives the handler, because the overrides it may call read this
    // pointer.
    FSzemély = dynamic_cast<TSzemély *>(Value);
    TtvLOChoiceStripe::SetNodeHandler(Value);
}

void TtvLOCommonSzemely::UnassignControls()
{
    TtvLOChoiceStripe::UnassignControls();
    // Cleared only after the base has finished, for the same reason in reverse.
    FSzemély = nullptr;
}

TtvLOCommonTermeszetesSzemely *TtvLOCommonSzemely::TermeszetesSzemelyStripe() const
{
    // An unchecked cast: it relies on SzemelyLayout naming this very class for the branch.
    return static_cast<TtvLOCommonTermeszetesSzemely *>(BranchStripe(bTermeszetesSzemely));
}

TtvLOCommonCegmutato *TtvLOCommonSzemely::CegmutatoStripe() const
{
    return static_cast<TtvLOCommonCegmutato *>(BranchStripe(bCeg));
}

bool TtvLOCommonSzemely::AcceptsElement(TtvNodeHandler *Handler) const
{
    return dynamic_cast<TSzemély *>(Handler) != nullptr;
}

TLOParentedNodeHandler *TtvLOCommonSzemely::BranchElement(int Branch) const
{
    if (!FSzemély)
        return nullptr;
    // Any index other than bTermeszetesSzemely yields the firm, so NoBranch must not be passed.
    // The casts give both arms of the conditional one type.
    return Branch == bTermeszetesSzemely ? static_cast<TLOParentedNodeHandler *>(FSzemély->TermészetesSzemély)
                                         : static_cast<TLOParentedNodeHandler *>(FSzemély->Cégmutató);
}

int TtvLOCommonSzemely::ChosenBranch() const
{
    if (!FSzemély)
        return NoBranch;
    switch (FSzemély->SzemélyTípus()) {
    case sztTermészetesSzemély:
        return bTermeszetesSzemely;
    case sztCégmutató:
        return bCeg;
    default:
        return NoBranch;
    }
}

void TtvLOCommonSzemely::SetChosenBranch(int Branch)
{
    // The reverse of ChosenBranch: an index that is neither branch, such as NoBranch, stores
    // sztNone and so empties the choice.
    if (FSzemély)
        FSzemély->SetSzemélyTípus(Branch == bTermeszetesSzemely ? sztTermészetesSzemély
                                  : Branch == bCeg              ? sztCégmutató
                                                                : sztNone);
}

} // namespace tv::founding
