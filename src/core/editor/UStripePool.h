#pragma once

// Frames kept for reuse, per stripe class: making a section frame is expensive, so a
// frame that leaves the display waits for the next band of its class.

#include "core/editor/Utv4Stripe.h"

#include <QHash>
#include <QList>
#include <QMetaObject>

#include <memory>
#include <unordered_map>

namespace tv {

// An owning list of frames: removing a frame frees it, extracting does not. A frame
// freed elsewhere (with the parent it was shown on) leaves the list by itself, so it is
// never freed twice.
class TStripeInstances
{
public:
    TStripeInstances() = default;
    ~TStripeInstances();
    TStripeInstances(const TStripeInstances &) = delete;
    TStripeInstances &operator=(const TStripeInstances &) = delete;

    int Count() const { return static_cast<int>(FItems.size()); }
    bool Contains(TtvStripe *Stripe) const { return FItems.contains(Stripe); }
    void Add(TtvStripe *Stripe);
    TtvStripe *Extract(TtvStripe *Stripe);
    TtvStripe *ExtractLast();
    void Remove(TtvStripe *Stripe);
    void Clear();

private:
    void Forget(TtvStripe *Stripe);

    QList<TtvStripe *> FItems;
    QHash<TtvStripe *, QMetaObject::Connection> FFreeNotifications;
};

// The frames of one class: in use (active) and waiting for reuse (standby).
class TStripeTypePool
{
public:
    explicit TStripeTypePool(TtvStripeClass StripeClass);
    ~TStripeTypePool();
    TStripeTypePool(const TStripeTypePool &) = delete;
    TStripeTypePool &operator=(const TStripeTypePool &) = delete;

    TtvStripeClass StripeClass() const { return FStripeClass; }
    // A standby frame, or a new one with no owner and no name.
    TtvStripe *GetStripe();
    void ReturnStripe(TtvStripe *Stripe);
    void FreeStripe(TtvStripe *Stripe);
    void CountStripes(int &Active, int &Standby) const;

private:
    TStripeInstances FActiveStripes;
    TStripeInstances FStandbyStripes;
    TtvStripeClass FStripeClass = nullptr;
};

class TStripePool
{
public:
    TStripePool() = default;
    ~TStripePool();
    TStripePool(const TStripePool &) = delete;
    TStripePool &operator=(const TStripePool &) = delete;

    TtvStripe *GetStripe(TtvStripeClass StripeClass);
    // Into the pool of the frame's own class.
    void ReturnStripe(TtvStripe *Stripe);
    void FreeStripe(TtvStripe *Stripe);
    void RemoveStripeType(TtvStripeClass StripeClass);
    void Clear();
    void CountStripes(int &Active, int &Standby) const;
    void CountStripes(int &Active, int &Standby, TtvStripeClass StripeClass) const;

private:
    TStripeTypePool &TypePool(TtvStripeClass StripeClass);

    std::unordered_map<TtvStripeClass, std::unique_ptr<TStripeTypePool>> FStripeTypePoolCollection;
};

} // namespace tv
