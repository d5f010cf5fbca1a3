/*
 * Offers a two-way radio choice of who manages the company and keeps the bound management element
 * in step with it. The shared base singles out the branch numbered FManagersBranch: its data is
 * the sequence returned by Managers(), while the other branch goes the ordinary way through
 * TtvLOChoiceStripe and BranchElement(). The two concrete panels supply the layout, the typed
 * element and the mapping between branch index and the type stored in that element. Their typed
 * pointer is set before the base SetNodeHandler() and dropped after the base UnassignControls(),
 * so overrides reading it still find the element in between.
 */
#include "founding/view/Utv4LOVezetesUgyvezetes.h"

#include "core/model/UsrMessages.h"
#include "founding/Utv4LONamedSequence.h"
#include "founding/view/Utv4LOVezetes.h"

namespace tv::founding::view {

using namespace Qt::StringLiterals;

namespace {

// The position of an entry is its branch index, so the order must match the enum of
// TtvLOVezetesZrtUgyvezetes: bUgyvezeto is 0 and bVezerigazgato is 1. Swapping entries without the
// enum would make the static_casts in the stripe getters wrong.
TtvLOChoiceLayout ZrtLayout()
{
    return {"pnlUgyvezetesTipus",
            QRect(0, 0, 374, 25),
            "shpUgyvezetesTipusHiba",
            "tvrgUgyvezetesTipus",
            {{{"tvrbUgyvezeto", "Ügyvezető", "1", QRect(4, 3, 166, 19),
               TtvLOVezetesZrtUgyvezetesUgyvezeto::StaticStripeClass(), &ConfirmDeleteAllManagers},
              {"tvrbVezerigazgato", "Vezérigazgató", "2", QRect(172, 3, 200, 19),
               TtvLOVezetesVezerigazgato::StaticStripeClass(), &ConfirmDeleteCEO}}}};
}

// Here the managers come second, so bUgyvezeto is 1 in this panel but 0 in the Zrt one. The two
// enums are not interchangeable.
TtvLOChoiceLayout ECLayout()
{
    return {"pnlUgyvezetesTipus",
            QRect(0, 0, 374, 25),
            "shpUgyvezetesTipusHiba",
            "tvrgUgyvezetesTipus",
            {{{"tvrbTag", "Tag", "1", QRect(4, 3, 166, 19), TtvLOVezetesECUgyvezetesTag::StaticStripeClass(),
               &ConfirmDeleteMemberMandate},
              {"tvrbUgyvezeto", "Ügyvezető", "2", QRect(172, 3, 200, 19),
               TtvLOVezetesECUgyvezetesUgyvezeto::StaticStripeClass(), &ConfirmDeleteAllManagers}}}};
}

} // namespace

// ---------------------------------------------------------------------------------------
// TtvLOVezetesUgyvezetesChoice

TtvLOVezetesUgyvezetesChoice::TtvLOVezetesUgyvezetesChoice(QWidget *AOwner, const TtvLOChoiceLayout &Layout,
                                                           int ManagersBranch)
    : TtvLOChoiceStripe(AOwner, Layout, 666), FManagersBranch(ManagersBranch)
{
    pnlUgyvezetesTipus = ChoiceLine();
    shpUgyvezetesTipusHiba = ChoiceFrame();
    tvrgUgyvezetesTipus = ChoiceGroup();
}

TLOParentedNodeHandler *TtvLOVezetesUgyvezetesChoice::BranchHandler(int Branch) const
{
    // The managers have no element of their own below the management element, so the choice
    // element itself stands in as handler. Without a sequence the branch has no handler at all.
    if (Branch == FManagersBranch)
        return Managers() ? ChoiceElement() : nullptr;
    return BranchElement(Branch);
}

bool TtvLOVezetesUgyvezetesChoice::BranchHasData(int Branch) const
{
    // A missing sequence counts as no data.
    if (Branch == FManagersBranch) {
        TNamedSequence *managers = Managers();
        return managers && managers->Changed();
    }
    return TtvLOChoiceStripe::BranchHasData(Branch);
}

void TtvLOVezetesUgyvezetesChoice::BranchAdded(int Branch)
{
    if (Branch != FManagersBranch)
        return TtvLOChoiceStripe::BranchAdded(Branch);
    // The first managing director becomes mandatory, and every one shows its errors.
    if (TNamedSequence *managers = Managers()) {
        // The minimum is raised before the refresh, so the displays are updated under the new
        // rule.
        managers->SetMinOccurrences(1);
        managers->UpdateStatusDisplays();
    }
}

void TtvLOVezetesUgyvezetesChoice::BranchReleased(int Branch)
{
    if (Branch != FManagersBranch)
        return TtvLOChoiceStripe::BranchReleased(Branch);
    // The rows become optional again but stay in place; removing them is the job of ClearBranch().
    if (TNamedSequence *managers = Managers())
        managers->SetMinOccurrences(0);
}

void TtvLOVezetesUgyvezetesChoice::ClearBranch(int Branch)
{
    if (Branch != FManagersBranch)
        return TtvLOChoiceStripe::ClearBranch(Branch);
    TNamedSequence *managers = Managers();
    TLOParentedNodeHandler *element = ChoiceElement();
    if (!managers || !element)
        return;
    // One empty, optional managing director stays.
    bool deleted = false;
    // Rows go from the end, so the indexes of the remaining ones do not shift. With three rows, 2
    // and then 1 are deleted and row 0 is left to be emptied below.
    while (managers->Count() >= 2) {
        managers->Delete(managers->Count() - 1);
        deleted = true;
    }
    // The count test guards Items(0): an empty sequence skips Clear() and leaves cleared false.
    const bool cleared = managers->Count() == 1 && managers->Items(0)->Clear();
    managers->UpdateStatusDisplays();
    // The element is notified here only if rows were deleted and Clear() returned false. Three
    // rows whose first yields false give one notification; a single row gives none from here.
    if (deleted && !cleared)
        element->ChildNodeChanged();
}

// ---------------------------------------------------------------------------------------
// TtvLOVezetesZrtUgyvezetes

TtvLOVezetesZrtUgyvezetes::TtvLOVezetesZrtUgyvezetes(QWidget *AOwner)
    : TtvLOVezetesUgyvezetesChoice(AOwner, ZrtLayout(), bUgyvezeto)
{
    setObjectName(u"tvLOVezetesZrtUgyvezetes"_s);
    tvrbUgyvezeto = BranchButton(bUgyvezeto);
    tvrbVezerigazgato = BranchButton(bVezerigazgato);
}

void TtvLOVezetesZrtUgyvezetes::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    // A handler of another type, or null, leaves the pointer null. The getters below then answer
    // with NoBranch or nullptr, and SetChosenBranch() does nothing.
    FZrtÜgyvezetés = dynamic_cast<TZRTÜgyvezetés *>(Value);
    TtvLOVezetesUgyvezetesChoice::SetNodeHandler(Value);
}

void TtvLOVezetesZrtUgyvezetes::UnassignControls()
{
    // The base lets go first, while the typed element can still be reached through the overrides.
    TtvLOVezetesUgyvezetesChoice::UnassignControls();
    FZrtÜgyvezetés = nullptr;
}

TtvLOVezetesZrtUgyvezetesUgyvezeto *TtvLOVezetesZrtUgyvezetes::UgyvezetoStripe() const
{
    // The unchecked cast relies on ZrtLayout() pairing this branch with the same stripe class.
    return static_cast<TtvLOVezetesZrtUgyvezetesUgyvezeto *>(BranchStripe(bUgyvezeto));
}

TtvLOVezetesVezerigazgato *TtvLOVezetesZrtUgyvezetes::VezerigazgatoStripe() const
{
    return static_cast<TtvLOVezetesVezerigazgato *>(BranchStripe(bVezerigazgato));
}

bool TtvLOVezetesZrtUgyvezetes::AcceptsElement(TtvNodeHandler *Handler) const
{
    return dynamic_cast<TZRTÜgyvezetés *>(Handler) != nullptr;
}

TLOParentedNodeHandler *TtvLOVezetesZrtUgyvezetes::BranchElement(int Branch) const
{
    // Only the chief executive has an element of his own; the managers' branch is answered in
    // BranchHandler() and gets nullptr here.
    return FZrtÜgyvezetés && Branch == bVezerigazgato ? FZrtÜgyvezetés->Vezérigazgató : nullptr;
}

int TtvLOVezetesZrtUgyvezetes::ChosenBranch() const
{
    if (!FZrtÜgyvezetés)
        return NoBranch;
    // Any type other than the two known ones means that no alternative is chosen.
    switch (FZrtÜgyvezetés->ÜgyvezetőTípus()) {
    case utÜgyvezető:
        return bUgyvezeto;
    case utVezérigazgató:
        return bVezerigazgato;
    default:
        return NoBranch;
    }
}

void TtvLOVezetesZrtUgyvezetes::SetChosenBranch(int Branch)
{
    // The reverse of ChosenBranch(): index 0 stores utÜgyvezető, which reads back as 0. Any index
    // outside the two branches stores utNone, which withdraws the choice.
    if (FZrtÜgyvezetés)
        FZrtÜgyvezetés->SetÜgyvezetőTípus(Branch == bUgyvezeto       ? utÜgyvezető
                                          : Branch == bVezerigazgato ? utVezérigazgató
                                                                     : utNone);
}

TNamedSequence *TtvLOVezetesZrtUgyvezetes::Managers() const
{
    return FZrtÜgyvezetés ? FZrtÜgyvezetés->Ügyvezető : nullptr;
}

// ---------------------------------------------------------------------------------------
// TtvLOVezetesECUgyvezetes

TtvLOVezetesECUgyvezetes::TtvLOVezetesECUgyvezetes(QWidget *AOwner)
    : TtvLOVezetesUgyvezetesChoice(AOwner, ECLayout(), bUgyvezeto)
{
    setObjectName(u"tvLOVezetesECUgyvezetes"_s);
    tvrbTag = BranchButton(bTag);
    tvrbUgyvezeto = BranchButton(bUgyvezeto);
}

void TtvLOVezetesECUgyvezetes::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    // Set ahead of the base call for the same reason as in the Zrt panel, and null for an element
    // of another type.
    FECÜgyvezetés = dynamic_cast<TECÜgyvezetés *>(Value);
    TtvLOVezetesUgyvezetesChoice::SetNodeHandler(Value);
}

void TtvLOVezetesECUgyvezetes::UnassignControls()
{
    TtvLOVezetesUgyvezetesChoice::UnassignControls();
    FECÜgyvezetés = nullptr;
}

TtvLOVezetesECUgyvezetesTag *TtvLOVezetesECUgyvezetes::TagStripe() const
{
    return static_cast<TtvLOVezetesECUgyvezetesTag *>(BranchStripe(bTag));
}

TtvLOVezetesECUgyvezetesUgyvezeto *TtvLOVezetesECUgyvezetes::UgyvezetoStripe() const
{
    return static_cast<TtvLOVezetesECUgyvezetesUgyvezeto *>(BranchStripe(bUgyvezeto));
}

bool TtvLOVezetesECUgyvezetes::AcceptsElement(TtvNodeHandler *Handler) const
{
    return dynamic_cast<TECÜgyvezetés *>(Handler) != nullptr;
}

TLOParentedNodeHandler *TtvLOVezetesECUgyvezetes::BranchElement(int Branch) const
{
    // The owner's branch is backed by the mandate element, Megbízatás; the managers' branch has
    // none and yields nullptr.
    return FECÜgyvezetés && Branch == bTag ? FECÜgyvezetés->Megbízatás : nullptr;
}

int TtvLOVezetesECUgyvezetes::ChosenBranch() const
{
    if (!FECÜgyvezetés)
        return NoBranch;
    switch (FECÜgyvezetés->ÜgyvezetőTípus()) {
    case ecutTag:
        return bTag;
    case ecutÜgyvezető:
        return bUgyvezeto;
    default:
        return NoBranch;
    }
}

void TtvLOVezetesECUgyvezetes::SetChosenBranch(int Branch)
{
    // Both mappings must be changed together: bTag is 0 and stores ecutTag, bUgyvezeto is 1 and
    // stores ecutÜgyvezető, and everything else stores ecutNone.
    if (FECÜgyvezetés)
        FECÜgyvezetés->SetÜgyvezetőTípus(Branch == bTag ? ecutTag : Branch == bUgyvezeto ? ecutÜgyvezető : ecutNone);
}

TNamedSequence *TtvLOVezetesECUgyvezetes::Managers() const
{
    return FECÜgyvezetés ? FECÜgyvezetés->Ügyvezető : nullptr;
}

} // namespace tv::founding::view
