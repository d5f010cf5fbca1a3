/*
 * Keeps a run of same-named sibling elements and the list of their handlers in step. The
 * constructor binds the existing run and moves the parent's child index past it; later additions
 * go through NewItemAt, removals through Delete. Both then recompute the mandatory flags, tell the
 * listener and report to the parent, in that order. Work that would disturb a state computation in
 * progress is handed to AfterLOStateComputation.
 */
#include "founding/Utv4LONamedSequence.h"

#include "core/model/Utv4Document.h"

namespace tv::founding {

TNamedSequence::TNamedSequence(ItvXMLHandlerComponent *AParent, const QString &AName, int &AChildIndex,
                               TLOParentedNodeHandlerClass AItemsType, int AMinOccurrences, int AMaxOccurrences)
    : FItemsType(AItemsType), FParentHandler(AParent), FNodeName(AName), FMaxOccurrences(AMaxOccurrences),
      FMinOccurrences(AMinOccurrences)
{
    const IXMLNode parent = AParent->XMLNode();
    // Create gets the caller's index by reference and has to move it past the bound element; the
    // loops below rely on that to advance.
    auto addItem = [&] {
        TLOParentedNodeHandler *item = FItemsType->Create(AParent, AName, AChildIndex);
        item->SetMandatory(AMinOccurrences > 0);
        FItems.append(item);
    };
    // An optional run still gets one item: a minimum of 0 binds 1, a minimum of 3 binds 3.
    const int first = qMax(AMinOccurrences, 1);
    for (int i = 0; i < first; ++i) {
        const IXMLNodeList children = parent.ChildNodes();
        while (AChildIndex >= 0 && AChildIndex < children.Count() && children.Get(AChildIndex).NodeType() == ntComment)
            ++AChildIndex;
        addItem();
    }
    // The following siblings of the name; the count is taken once.
    const IXMLNodeList children = parent.ChildNodes();
    const int count = children.Count();
    while (AChildIndex >= 0 && AChildIndex < count) {
        const IXMLNode n = children.Get(AChildIndex);
        // Comments are passed over; text stops the run and is left over for the
        // parent's test, as text beside elements anywhere else.
        if (n.NodeType() == ntComment) {
            ++AChildIndex;
            continue;
        }
        if (n.NodeType() != ntElement)
            break;
        if (n.LocalName() != AName)
            break;
        addItem();
    }
    // Needed once the whole run is known: with a minimum of 0 and three siblings each item was
    // added as optional, but two or more items are all mandatory.
    UpdateMandatoryFlags();
}

void TNamedSequence::StartStatusDisplays()
{
    // The one item of an optional run, just created, holds no data as a rule: it starts
    // with its status display off, as the first state computation would switch it, so
    // that computation need not switch it and compute the item's subtree a second time.
    // Where the guess is wrong, that computation switches it back (UpdateStatusDisplays).
    if (FMinOccurrences < 1 && Count() == 1 && FItems.first()->CreationMethod() == xcmCreated)
        FItems.first()->SetStatusDisplayEnabled(false);
}

// Frees no items; the list holds plain pointers.
TNamedSequence::~TNamedSequence()
{
    Destroying = true;
}

void TNamedSequence::SetMinOccurrences(int Value)
{
    if (Value == FMinOccurrences)
        return;
    FMinOccurrences = Value;
    // The new minimum counts at once, only its effect on the items may wait. The deferred call
    // holds this sequence, which must still exist when it runs.
    AfterLOStateComputation(FParentHandler, [this] {
        UpdateMandatoryFlags();
        // The parent's state holds its items' states: it is computed again.
        FParentHandler->ChildNodeChanged();
    });
}

void TNamedSequence::SetMandatoryMessage(const QString &Value)
{
    if (Value == FMandatoryMessage)
        return;
    // Kept as well as passed on, because NewItemAt gives it to items added later.
    FMandatoryMessage = Value;
    for (TLOParentedNodeHandler *item : FItems) {
        item->SetMandatoryMessage(Value);
        item->InvalidateState();
    }
}

// Idx counts the parent's child nodes, Pos the items of the run. With two other elements before
// the run, adding after its first item gives Idx 3 and Pos 1.
TLOParentedNodeHandler *TNamedSequence::NewItemAt(int Idx, int Pos)
{
    const IXMLNode parent = FParentHandler->XMLNode();
    // The empty element is inserted before the handler is created. Binding takes the first element
    // of the name from the index on, so without it the new handler would get the next item's
    // element.
    parent.AddChild(FNodeName, Idx < parent.ChildNodes().Count() ? Idx : -1);
    TLOParentedNodeHandler *item = FItemsType->Create(FParentHandler, FNodeName, Idx);
    item->SetMandatoryMessage(FMandatoryMessage);
    FItems.insert(Pos, item);
    Added();
    return item;
}

TLOParentedNodeHandler *TNamedSequence::InsertNewItemBefore(TLOParentedNodeHandler *AItem)
{
    return NewItemAt(AItem->IndexOfXMLNode(), IndexOf(AItem));
}

TLOParentedNodeHandler *TNamedSequence::AddNewItemAfter(TLOParentedNodeHandler *AItem)
{
    return NewItemAt(AItem->IndexOfXMLNode() + 1, IndexOf(AItem) + 1);
}

void TNamedSequence::Added()
{
    if (Destroying)
        return;
    UpdateMandatoryFlags();
    DoListUpdated();
    FParentHandler->ChildNodeChanged();
}

void TNamedSequence::Remove(TLOParentedNodeHandler *AItem)
{
    const int index = IndexOf(AItem);
    // An item that is not in the list is ignored.
    if (index >= 0)
        Delete(index);
}

void TNamedSequence::Delete(int Index)
{
    // Taken out of the list first, so the flags, the listener and the parent below see only the
    // remaining items.
    TLOParentedNodeHandler *item = FItems.takeAt(Index);
    if (Destroying)
        return;
    const IXMLNode node = item->XMLNode();
    if (node) {
        if (!node.IsTextElement())
            item->RemoveAllChildren();
        // The document must let go of the handler before it is deleted below, or it would keep a
        // dangling pointer.
        if (TtvDocument *doc = item->OwnerDocument())
            doc->ExtractNodeHandler(item);
        if (IXMLNode parent = node.ParentNode())
            parent.ChildNodes().Remove(node);
    }
    // Going from two items to one in an optional run makes the last item optional again.
    UpdateMandatoryFlags();
    DoListUpdated();
    FParentHandler->ChildNodeChanged();
    // Freed last, after the listener and the parent have been told.
    delete item;
}

TLOParentedNodeHandler *TNamedSequence::Extract(TLOParentedNodeHandler *AItem)
{
    const int index = IndexOf(AItem);
    if (index < 0)
        return nullptr;
    FItems.removeAt(index);
    if (!Destroying)
        DoListUpdated();
    return AItem;
}

bool TNamedSequence::Changed() const
{
    if (FMinOccurrences >= 1) {
        // Items above the minimum count as data even when empty: with a minimum of 2, a third item
        // is enough, while two items are asked one by one.
        if (Count() > FMinOccurrences)
            return true;
        for (TLOParentedNodeHandler *item : FItems)
            if (item->Changed())
                return true;
        return false;
    }
    // In an optional run a second item counts as data by itself; a single one has to be changed.
    if (Count() >= 2)
        return true;
    return Count() == 1 && FItems.first()->Changed();
}

bool TNamedSequence::HasData() const
{
    if (FMinOccurrences >= 1) {
        if (Count() > FMinOccurrences)
            return true;
        for (const TLOParentedNodeHandler *item : FItems)
            if (item->HasData())
                return true;
        return false;
    }
    if (Count() >= 2)
        return true;
    return Count() == 1 && FItems.first()->HasData();
}

bool TNamedSequence::UpdateStatusDisplays()
{
    // One untouched item of an optional run gives false, which turns its display off; a second
    // item turns both on.
    const bool value = FMinOccurrences >= 1 || Count() >= 2 || Changed();
    bool changed = false;
    for (TLOParentedNodeHandler *item : FItems)
        if (item->StatusDisplayEnabled() != value) {
            item->SetStatusDisplayEnabled(value);
            changed = true;
        }
    return changed;
}

void TNamedSequence::UpdateMandatoryFlags()
{
    // Depends on the minimum and the item count, so it has to run after each change of either.
    const bool mandatory = FMinOccurrences >= 1 || Count() >= 2;
    for (TLOParentedNodeHandler *item : FItems) {
        item->SetMandatory(mandatory);
        item->InvalidateState();
    }
}

void TNamedSequence::DoListUpdated()
{
    if (FOnListUpdated)
        FOnListUpdated(this);
}

} // namespace tv::founding

namespace tv::founding {

bool ChangedWithSequence(TLOParentedNodeHandler *Handler, bool InheritedChanged, TNamedSequence *Sequence)
{
    const bool changed = InheritedChanged || (Sequence && Sequence->Changed());
    // The displays are switched after the computation, not within it. Handler's report starts
    // another one, but that finds the displays already right and reports nothing more, so the
    // cycle ends. Both pointers must stay valid until the deferred call has run.
    if (Sequence)
        AfterLOStateComputation(Handler, [Handler, Sequence] {
            if (Sequence->UpdateStatusDisplays())
                Handler->ChildNodeChanged();
        });
    return changed;
}

} // namespace tv::founding
