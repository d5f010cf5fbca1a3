/*
 * Lends out frames by class and takes them back for reuse. A request goes to the pool of its
 * class, which hands over a standby frame or creates one and lists it as active; returning it
 * moves it back to standby. Both lists own their frames, so dropping a pool also frees the frames
 * still in use. The lists watch each frame's destroyed signal, so a frame deleted from outside
 * drops out of them.
 */
#include "core/editor/UStripePool.h"

#include "platform/rtl/Exception.h"

namespace tv {

namespace {
const char *const SStripeClassMissing = "StripeClass missing";
const char *const SStripeUnassigned = "Stripe unassigned";
const char *const SStripeClassMismatch = "Stripe class mismatch: '%1' and '%2'";
} // namespace

// --- TStripeInstances

TStripeInstances::~TStripeInstances()
{
    Clear();
}

void TStripeInstances::Add(TtvStripe *Stripe)
{
    FItems.append(Stripe);
    // One connection per frame, however often it is listed. The handler uses the pointer just as a
    // key, since the frame is already being destroyed when it runs.
    if (!FFreeNotifications.contains(Stripe))
        FFreeNotifications.insert(Stripe, QObject::connect(Stripe, &QObject::destroyed, [this, Stripe] {
                                      FItems.removeAll(Stripe);
                                      FFreeNotifications.remove(Stripe);
                                  }));
}

void TStripeInstances::Forget(TtvStripe *Stripe)
{
    FItems.removeOne(Stripe);
    // The watch stays while another entry for the same frame remains.
    if (!FItems.contains(Stripe))
        QObject::disconnect(FFreeNotifications.take(Stripe));
}

TtvStripe *TStripeInstances::Extract(TtvStripe *Stripe)
{
    if (!FItems.contains(Stripe))
        return nullptr;
    Forget(Stripe);
    return Stripe;
}

TtvStripe *TStripeInstances::ExtractLast()
{
    return FItems.isEmpty() ? nullptr : Extract(FItems.last());
}

void TStripeInstances::Remove(TtvStripe *Stripe)
{
    // Extracting first cuts the destroyed connection, so the delete does not come back into this
    // list.
    if (Extract(Stripe))
        delete Stripe;
}

void TStripeInstances::Clear()
{
    // The last item is read afresh on each pass: freeing one frame can destroy child frames that
    // are listed too, and these leave FItems during the delete.
    while (!FItems.isEmpty())
        Remove(FItems.last());
}

// --- TStripeTypePool

TStripeTypePool::TStripeTypePool(TtvStripeClass StripeClass)
{
    if (!StripeClass)
        throw Exception(QString::fromLatin1(SStripeClassMissing));
    FStripeClass = StripeClass;
}

TStripeTypePool::~TStripeTypePool()
{
    FStandbyStripes.Clear();
    FActiveStripes.Clear();
}

TtvStripe *TStripeTypePool::GetStripe()
{
    TtvStripe *stripe = FStandbyStripes.ExtractLast();
    if (!stripe) {
        // No standby frame was left, so one is made without an owner; until something gives it a
        // parent, the active list alone frees it.
        stripe = FStripeClass->Create(nullptr);
        // Any number of frames of one class may share a parent.
        stripe->setObjectName(QString());
    }
    FActiveStripes.Add(stripe);
    return stripe;
}

void TStripeTypePool::ReturnStripe(TtvStripe *Stripe)
{
    if (!Stripe)
        throw Exception(QString::fromLatin1(SStripeUnassigned));
    if (!FStripeClass->IsInstance(Stripe))
        throw Exception(QString::fromLatin1(SStripeClassMismatch)
                            .arg(QString::fromLatin1(Stripe->ClassType()->Name),
                                 QString::fromLatin1(FStripeClass->Name)));
    // A frame returned twice must not be listed (and later freed) twice.
    if (FStandbyStripes.Contains(Stripe))
        return;
    // A frame that was not active is simply adopted: Extract gives null and the frame still goes
    // to standby.
    FActiveStripes.Extract(Stripe);
    FStandbyStripes.Add(Stripe);
}

// Frees the frame through whichever list holds it; one that neither list holds is deleted
// directly.
void TStripeTypePool::FreeStripe(TtvStripe *Stripe)
{
    if (FActiveStripes.Contains(Stripe))
        FActiveStripes.Remove(Stripe);
    else if (FStandbyStripes.Contains(Stripe))
        FStandbyStripes.Remove(Stripe);
    else
        delete Stripe;
}

void TStripeTypePool::CountStripes(int &Active, int &Standby) const
{
    Active = FActiveStripes.Count();
    Standby = FStandbyStripes.Count();
}

// --- TStripePool

TStripePool::~TStripePool()
{
    Clear();
}

TStripeTypePool &TStripePool::TypePool(TtvStripeClass StripeClass)
{
    auto it = FStripeTypePoolCollection.find(StripeClass);
    // A null class throws in the TStripeTypePool constructor, before anything enters the map.
    if (it == FStripeTypePoolCollection.end())
        it = FStripeTypePoolCollection.emplace(StripeClass, std::make_unique<TStripeTypePool>(StripeClass)).first;
    return *it->second;
}

TtvStripe *TStripePool::GetStripe(TtvStripeClass StripeClass)
{
    return TypePool(StripeClass).GetStripe();
}

void TStripePool::ReturnStripe(TtvStripe *Stripe)
{
    if (!Stripe)
        throw Exception(QString::fromLatin1(SStripeUnassigned));
    TypePool(Stripe->ClassType()).ReturnStripe(Stripe);
}

void TStripePool::FreeStripe(TtvStripe *Stripe)
{
    if (!Stripe)
        return;
    // Looked up with find rather than TypePool, so freeing a frame does not create a pool for its
    // class.
    auto it = FStripeTypePoolCollection.find(Stripe->ClassType());
    if (it != FStripeTypePoolCollection.end())
        it->second->FreeStripe(Stripe);
    else
        delete Stripe;
}

void TStripePool::RemoveStripeType(TtvStripeClass StripeClass)
{
    // Destroying the pool frees its active frames as well, so pointers to them held elsewhere
    // dangle afterwards.
    FStripeTypePoolCollection.erase(StripeClass);
}

void TStripePool::Clear()
{
    FStripeTypePoolCollection.clear();
}

void TStripePool::CountStripes(int &Active, int &Standby) const
{
    Active = 0;
    Standby = 0;
    for (const auto &entry : FStripeTypePoolCollection) {
        int a = 0;
        int s = 0;
        entry.second->CountStripes(a, s);
        Active += a;
        Standby += s;
    }
}

void TStripePool::CountStripes(int &Active, int &Standby, TtvStripeClass StripeClass) const
{
    Active = 0;
    Standby = 0;
    // A class without a pool leaves both counts at zero.
    auto it = FStripeTypePoolCollection.find(StripeClass);
    if (it != FStripeTypePoolCollection.end())
        it->second->CountStripes(Active, Standby);
}

} // namespace tv
