#pragma once

// The owning list of a paper's band references, stacked top to bottom, with the map
// from each live frame to the reference it displays.

#include "core/editor/Utv4Stripe.h"

#include <QHash>
#include <QMetaObject>

namespace tv {

class TStripeReferenceList : public TStripeReferenceObjectList
{
public:
    TStripeReferenceList();
    ~TStripeReferenceList() override;

    // Places the reference directly below the last one ((0, 0) in an empty list).
    int Append(TStripeReference *Reference);
    // Each returns the new reference's index; -1 when the given reference is not listed.
    int InsertAfter(int Index, TStripeReference *Reference);
    int InsertAfter(TStripeReference *After, TStripeReference *Reference);
    int InsertBefore(int Index, TStripeReference *Reference);
    int InsertBefore(TStripeReference *Before, TStripeReference *Reference);
    // Moves every reference after Index (and its live frame) down by Delta.
    void MoveElementsBelow(int Delta, int Index);
    void MoveElementsBelow(int Delta, TStripeReference *Reference);
    // Re-stacks the references after Index edge to edge; below 0 the first goes to top 0.
    // Live frames stay where they are: the paper places them.
    void AlignElementsBelow(int Index);
    void AlignElementsBelow(TStripeReference *Reference);
    void AlignAllElements() { AlignElementsBelow(-1); }

    void DisableSorting() { ++FSortingEnabledCount; }
    void EnableSorting();
    void Sort() override;
    void Sort(const TComparer &Comparer) override;

    void ReferenceStripe(TStripeReference *Reference);
    void DereferenceStripe(TtvStripe *Stripe);
    TStripeReference *StripeReferenceOf(TtvStripe *Stripe) const;
    TStripeReference *StripeReferenceOf(TtvStripe *Stripe, int &Index) const;

protected:
    void Notify(TStripeReference *Reference, TCollectionNotification Action) override;

private:
    bool SortingEnabled() const { return FSortingEnabledCount < 1; }
    void Record(TtvStripe *Stripe, TStripeReference *Reference);
    void Drop(TtvStripe *Stripe);

    int FSortingEnabledCount = 0;
    QHash<TtvStripe *, TStripeReference *> FStripeReferenceDictionary;
    // A freed frame leaves the map, so a new frame at its address maps to nothing.
    QHash<TtvStripe *, QMetaObject::Connection> FFreeNotifications;
};

// The focused band and its two neighbours.
struct TFocusedStripeReferences
{
    TStripeReference *Focused = nullptr;
    TStripeReference *Previous = nullptr;
    TStripeReference *Next = nullptr;

    void Clear() { Focused = Previous = Next = nullptr; }
    bool IsPresent(const TStripeReference *Reference) const
    {
        return Reference == Focused || Reference == Previous || Reference == Next;
    }
};

} // namespace tv
