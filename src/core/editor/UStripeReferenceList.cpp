/*
 * Keeps stripe references stacked from top to bottom, each placed at the bottom edge of the one
 * before it. Insertions suspend sorting, shift what lies below, place the new reference and let
 * the list sort once at the end. Beside the list, a dictionary leads from a stripe to its
 * reference; Notify updates it as references come and go, and the stripe's destroyed signal clears
 * entries of stripes freed elsewhere.
 */
#include "core/editor/UStripeReferenceList.h"

namespace tv {

namespace {

// Sorting stays suspended while a group of references moves.
class TSortingSuspension
{
public:
    // Suspensions nest by count: InsertAfter holds one while MoveElementsBelow takes another, and
    // the sort waits for the outermost to end. A sort in between could reorder items under the
    // indexes in use.
    explicit TSortingSuspension(TStripeReferenceList &List) : FList(List) { FList.DisableSorting(); }
    ~TSortingSuspension() { FList.EnableSorting(); }

private:
    TStripeReferenceList &FList;
};

} // namespace

TStripeReferenceList::TStripeReferenceList() : TStripeReferenceObjectList(true) {}

TStripeReferenceList::~TStripeReferenceList()
{
    // The handlers capture this, so a stripe that outlives the list must not reach them.
    for (const QMetaObject::Connection &c : std::as_const(FFreeNotifications))
        QObject::disconnect(c);
    FFreeNotifications.clear();
    FStripeReferenceDictionary.clear();
    // The references go with the base list; nothing is sorted on the way out.
    FSortingEnabledCount = 1;
}

int TStripeReferenceList::Append(TStripeReference *Reference)
{
    QPoint position(0, 0);
    if (Count() > 0) {
        const TStripeReference *last = Last();
        position = QPoint(last->Position().x(), last->Position().y() + last->Size().height());
    }
    // Set before Add, because adding triggers a sort by way of Notify and the reference must
    // already be at its final place.
    Reference->SetPosition(position);
    return Add(Reference);
}

int TStripeReferenceList::InsertAfter(int Index, TStripeReference *Reference)
{
    TSortingSuspension suspended(*this);
    if (Index >= Count() - 1)
        return Append(Reference);
    const TStripeReference *at = Items(Index);
    // With tops 0 and 30, inserting a height of 20 after index 0 moves the second to 50 and puts
    // the new one at 30. The item at Index itself stays, so its position can still be read
    // afterwards.
    MoveElementsBelow(Reference->Size().height(), Index);
    Reference->SetPosition(QPoint(at->Position().x(), at->Position().y() + at->Size().height()));
    Insert(Index + 1, Reference);
    return Index + 1;
}

int TStripeReferenceList::InsertAfter(TStripeReference *After, TStripeReference *Reference)
{
    // The binary search relies on the list being in sorted order. When After is not found nothing
    // is inserted, and Reference stays with the caller.
    const int index = BinarySearch(After);
    return index < 0 ? -1 : InsertAfter(index, Reference);
}

int TStripeReferenceList::InsertBefore(int Index, TStripeReference *Reference)
{
    TSortingSuspension suspended(*this);
    // The position is taken before the shift, which starts at Index itself. With tops 0, 30 and
    // 70, a height of 20 inserted before index 1 gets 30, and the others move to 50 and 90.
    Reference->SetPosition(Items(Index)->Position());
    MoveElementsBelow(Reference->Size().height(), Index - 1);
    Insert(Index, Reference);
    return Index;
}

int TStripeReferenceList::InsertBefore(TStripeReference *Before, TStripeReference *Reference)
{
    const int index = BinarySearch(Before);
    return index < 0 ? -1 : InsertBefore(index, Reference);
}

void TStripeReferenceList::MoveElementsBelow(int Delta, int Index)
{
    TSortingSuspension suspended(*this);
    // An Index of -1 or less shifts the whole list; a negative Delta closes a gap.
    for (int i = std::max(Index + 1, 0); i < Count(); ++i) {
        TStripeReference *reference = Items(i);
        reference->SetPosition(reference->Position() + QPoint(0, Delta));
        // Moved by the difference rather than to the reference's position, so any offset between
        // the two is kept.
        if (TtvStripe *stripe = reference->Stripe())
            stripe->move(stripe->x(), stripe->y() + Delta);
    }
}

void TStripeReferenceList::MoveElementsBelow(int Delta, TStripeReference *Reference)
{
    const int index = BinarySearch(Reference);
    if (index >= 0)
        MoveElementsBelow(Delta, index);
}

// Recomputes the tops from the heights and leaves x alone. A negative Index also puts the first
// reference at 0: heights 30, 40 and 20 then give tops 0, 30 and 70.
void TStripeReferenceList::AlignElementsBelow(int Index)
{
    TSortingSuspension suspended(*this);
    if (Count() == 0)
        return;
    if (Index < 0) {
        TStripeReference *first = First();
        first->SetPosition(QPoint(first->Position().x(), 0));
        Index = 0;
    }
    for (int i = Index + 1; i < Count(); ++i) {
        const TStripeReference *previous = Items(i - 1);
        TStripeReference *reference = Items(i);
        reference->SetPosition(
            QPoint(reference->Position().x(), previous->Position().y() + previous->Size().height()));
    }
}

void TStripeReferenceList::AlignElementsBelow(TStripeReference *Reference)
{
    const int index = BinarySearch(Reference);
    if (index >= 0)
        AlignElementsBelow(index);
}

void TStripeReferenceList::EnableSorting()
{
    // Must pair with an earlier DisableSorting; the sort here catches up on what was held back.
    --FSortingEnabledCount;
    if (SortingEnabled())
        Sort();
}

void TStripeReferenceList::Sort()
{
    if (SortingEnabled())
        TStripeReferenceObjectList::Sort();
}

// While sorting is suspended the request is dropped, not remembered: EnableSorting later sorts
// without this comparer.
void TStripeReferenceList::Sort(const TComparer &Comparer)
{
    if (SortingEnabled())
        TStripeReferenceObjectList::Sort(Comparer);
}

void TStripeReferenceList::Record(TtvStripe *Stripe, TStripeReference *Reference)
{
    // A stripe recorded again leads to its latest reference, while its first connection goes on
    // serving.
    FStripeReferenceDictionary.insert(Stripe, Reference);
    if (!FFreeNotifications.contains(Stripe))
        FFreeNotifications.insert(Stripe, QObject::connect(Stripe, &QObject::destroyed, [this, Stripe] {
                                      FStripeReferenceDictionary.remove(Stripe);
                                      FFreeNotifications.remove(Stripe);
                                  }));
}

void TStripeReferenceList::Drop(TtvStripe *Stripe)
{
    FStripeReferenceDictionary.remove(Stripe);
    // For a stripe not recorded, take gives an empty connection and the disconnect does nothing.
    QObject::disconnect(FFreeNotifications.take(Stripe));
}

void TStripeReferenceList::ReferenceStripe(TStripeReference *Reference)
{
    if (Reference && Reference->Stripe())
        Record(Reference->Stripe(), Reference);
}

void TStripeReferenceList::DereferenceStripe(TtvStripe *Stripe)
{
    Drop(Stripe);
}

TStripeReference *TStripeReferenceList::StripeReferenceOf(TtvStripe *Stripe) const
{
    return FStripeReferenceDictionary.value(Stripe, nullptr);
}

TStripeReference *TStripeReferenceList::StripeReferenceOf(TtvStripe *Stripe, int &Index) const
{
    TStripeReference *reference = StripeReferenceOf(Stripe);
    // Index is negative when the stripe has no reference.
    Index = reference ? BinarySearch(reference) : -1;
    return reference;
}

void TStripeReferenceList::Notify(TStripeReference *Reference, TCollectionNotification Action)
{
    // The dictionary is updated before the base class acts, while Reference can still be read.
    if (Reference && Reference->Stripe()) {
        if (Action == cnAdded)
            Record(Reference->Stripe(), Reference);
        else
            Drop(Reference->Stripe());
    }
    TStripeReferenceObjectList::Notify(Reference, Action);
    Sort();
}

} // namespace tv
