#pragma once

// A schema element that may repeat: the run of consecutive sibling elements of one name
// under one parent, each bound to a handler of one item class. The sequence keeps the
// schema's bounds, decides which items are mandatory, adds and removes items together
// with their elements, and tells its listener whenever the list changed.

#include "founding/Utv4LOXMLBase.h"

#include <QList>

#include <functional>

#ifndef Q_MOC_RUN

namespace tv::founding {

class TNamedSequence
{
public:
    // Binds max(AMinOccurrences, 1) items, then every following sibling of the name;
    // AChildIndex ends after the last of them. Comments are passed over, text is not (the
    // parent's leftover test rejects it). The maximum is not enforced here.
    TNamedSequence(ItvXMLHandlerComponent *AParent, const QString &AName, int &AChildIndex,
                   TLOParentedNodeHandlerClass AItemsType, int AMinOccurrences, int AMaxOccurrences);
    ~TNamedSequence();
    TNamedSequence(const TNamedSequence &) = delete;
    TNamedSequence &operator=(const TNamedSequence &) = delete;

    int Count() const { return int(FItems.size()); }
    TLOParentedNodeHandler *Items(int Index) const { return FItems.at(Index); }
    TLOParentedNodeHandler *operator[](int Index) const { return FItems.at(Index); }
    int IndexOf(TLOParentedNodeHandler *AItem) const { return int(FItems.indexOf(AItem)); }
    QList<TLOParentedNodeHandler *>::const_iterator begin() const { return FItems.cbegin(); }
    QList<TLOParentedNodeHandler *>::const_iterator end() const { return FItems.cend(); }

    TLOParentedNodeHandlerClass ItemsType() const { return FItemsType; }
    const QString &NodeName() const { return FNodeName; }
    int MaxOccurrences() const { return FMaxOccurrences; }
    int MinOccurrences() const { return FMinOccurrences; }
    // Recomputes the items' mandatory flags; while a state is computed, afterwards.
    void SetMinOccurrences(int Value);
    const QString &MandatoryMessage() const { return FMandatoryMessage; }
    void SetMandatoryMessage(const QString &Value);
    const std::function<void(TNamedSequence *Sender)> &OnListUpdated() const { return FOnListUpdated; }
    void SetOnListUpdated(std::function<void(TNamedSequence *Sender)> Value) { FOnListUpdated = std::move(Value); }

    bool CanAdd() const { return Count() < FMaxOccurrences; }
    // The last item of an optional sequence stays.
    bool CanDelete() const { return FMinOccurrences < 1 ? Count() > 1 : Count() > FMinOccurrences; }
    // A new item with its element before, resp. after, AItem; CanAdd is the caller's test.
    TLOParentedNodeHandler *InsertNewItemBefore(TLOParentedNodeHandler *AItem);
    TLOParentedNodeHandler *AddNewItemAfter(TLOParentedNodeHandler *AItem);
    // Removes the item with its element and every handler below it, and frees it.
    void Remove(TLOParentedNodeHandler *AItem);
    void Delete(int Index);
    // Takes the item out of the list only; the element and the handler stay.
    TLOParentedNodeHandler *Extract(TLOParentedNodeHandler *AItem);

    // Whether the sequence holds data.
    bool Changed() const;
    // The same, asking the items' HasData: for readers, which must not change the model.
    bool HasData() const;
    // Every item shows its errors once there are two or the sequence is required; the
    // single item of an optional sequence only when it holds data. True when an item's
    // display changed.
    bool UpdateStatusDisplays();
    // After binding, for a run whose displays follow it: the displays its first state
    // computation is most likely to give.
    void StartStatusDisplays();

private:
    TLOParentedNodeHandler *NewItemAt(int Idx, int Pos);
    void Added();
    void UpdateMandatoryFlags();
    void DoListUpdated();

    QList<TLOParentedNodeHandler *> FItems;
    TLOParentedNodeHandlerClass FItemsType;
    ItvXMLHandlerComponent *FParentHandler;
    QString FNodeName;
    int FMaxOccurrences;
    int FMinOccurrences;
    bool Destroying = false;
    std::function<void(TNamedSequence *Sender)> FOnListUpdated;
    QString FMandatoryMessage;
};

// The inherited Changed of Handler, or else its sequence's; the sequence's status
// displays follow (after the state computation in progress, if any), and when one changed
// Handler reports a change so that the states above it are computed again. The run's row
// in Handler's child table is an LODisplayedRun.
bool ChangedWithSequence(TLOParentedNodeHandler *Handler, bool InheritedChanged, TNamedSequence *Sequence);

} // namespace tv::founding

#endif // Q_MOC_RUN
