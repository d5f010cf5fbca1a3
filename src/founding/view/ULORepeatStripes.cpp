/*
 * Shows the items of a named sequence as rows, and passes adding and deleting on to that sequence.
 * The container answers its base class's questions from the sequence: how many rows there are,
 * which item each one shows, whether one may be added or deleted. The sequence must be set before
 * the handler, because the rows are bound only when a handler arrives and a sequence is already
 * there.
 */
#include "founding/view/ULORepeatStripes.h"

#include "core/model/UsrMessages.h"
#include "founding/Utv4LONamedSequence.h"
#include "founding/view/ULOStripes.h"

namespace tv::founding::view {

TtvLORepeatStripe::TtvLORepeatStripe(QWidget *AOwner) : TtvRepeatRowBase(AOwner)
{
    resize(LOStripeWidth, 34);
    SetPaperGround(this);
}

void TtvLORepeatStripe::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvRepeatRowBase::SetNodeHandler(Value);
    // Null when the bound handler is null or of another kind, so users of ParentedNodeHandler must
    // test it.
    FParentedNodeHandler = dynamic_cast<TLOParentedNodeHandler *>(Value);
}

TtvLORepeatStripeContainer::TtvLORepeatStripeContainer(QWidget *AOwner) : TtvRepeatContainerBase(AOwner)
{
    resize(LOStripeWidth, 34);
    SetPaperGround(this);
    SetBeforeDelete([this](TtvRepeatRowBase *Row) { return ConfirmDelete(Row); });
}

void TtvLORepeatStripeContainer::SetNamedSequence(TNamedSequence *Sequence)
{
    // Only the buttons follow at once; existing rows stay as they are until SetNodeHandler next
    // gets a handler.
    FNamedSequence = Sequence;
    UpdateButtons();
}

void TtvLORepeatStripeContainer::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvRepeatContainerBase::SetNodeHandler(Value);
    if (Value && FNamedSequence)
        BindRows();
    UpdateButtons();
}

int TtvLORepeatStripeContainer::ItemCount() const
{
    return FNamedSequence ? FNamedSequence->Count() : 0;
}

ItvXMLHandlerComponent *TtvLORepeatStripeContainer::ItemAt(int Index) const
{
    return FNamedSequence && Index < FNamedSequence->Count() ? FNamedSequence->Items(Index) : nullptr;
}

ItvXMLHandlerComponent *TtvLORepeatStripeContainer::NewItemAfter(ItvXMLHandlerComponent *Item)
{
    auto *item = dynamic_cast<TLOParentedNodeHandler *>(Item);
    // Null means no row was added: the sequence accepts no more, or Item does not belong to it and
    // so gives no place to insert after.
    if (!FNamedSequence || !FNamedSequence->CanAdd() || FNamedSequence->IndexOf(item) < 0)
        return nullptr;
    return FNamedSequence->AddNewItemAfter(item);
}

void TtvLORepeatStripeContainer::RemoveItem(ItvXMLHandlerComponent *Item)
{
    // The item leaves with its element; the sequence tells the owner of the change.
    auto *item = dynamic_cast<TLOParentedNodeHandler *>(Item);
    if (NodeHandler() && FNamedSequence && FNamedSequence->IndexOf(item) >= 0)
        FNamedSequence->Remove(item);
    UpdateButtons();
}

bool TtvLORepeatStripeContainer::CanAddRow() const
{
    return FNamedSequence && FNamedSequence->CanAdd();
}

bool TtvLORepeatStripeContainer::CanDeleteRow() const
{
    return FNamedSequence && FNamedSequence->CanDelete();
}

bool TtvLORepeatStripeContainer::ConfirmDelete(TtvRepeatRowBase *Row) const
{
    TtvNodeHandler *handler = Row->NodeHandler();
    // An untouched row, or a panel that names nothing, goes unasked.
    if (!handler || FRSWarningNaming.isEmpty() || !handler->Changed())
        return true;
    return ConfirmDeleteNamedData(FRSWarningNaming);
}

} // namespace tv::founding::view
