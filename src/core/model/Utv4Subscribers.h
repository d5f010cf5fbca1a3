#pragma once

#include <QMetaObject>
#include <QObject>

#include <deque>
#include <memory>
#include <type_traits>
#include <utility>

namespace tv {

// The subscribers of one event, in subscription order; the one list behind every observer
// list of the model (change subscribers, state receivers, a control's handlers, the
// document's unregistration subscribers).
//
// - Subscribe answers a token, with which the subscriber leaves; tokens are never reused.
// - A subscriber given a lifetime object leaves by itself when that object is destroyed.
// - Re-entry: ForEach visits the subscribers that were there when it began and are still
//   there when their turn comes. One that leaves during a visit (itself or another) is
//   not visited after it has left, and the others are visited exactly once each, whether
//   they come before or after it; one that joins during a visit waits for the next. The
//   list may even be destroyed by a subscriber: the visit then stops.
template<typename T>
class TSubscriberList
{
public:
    using TToken = int;

    TSubscriberList() = default;
    TSubscriberList(const TSubscriberList &) = delete;
    TSubscriberList &operator=(const TSubscriberList &) = delete;
    ~TSubscriberList()
    {
        if (FGone)
            *FGone = true;
        if (FEntries)
            for (Entry &e : *FEntries)
                QObject::disconnect(e.Lifetime);
    }

    TToken Subscribe(T Value, const QObject *Lifetime = nullptr)
    {
        const TToken token = FNextToken++;
        if (!FEntries)
            FEntries = std::make_unique<std::deque<Entry>>();
        FEntries->push_back({token, std::move(Value), {}});
        if (Lifetime)
            FEntries->back().Lifetime = QObject::connect(Lifetime, &QObject::destroyed, [this, token] { Unsubscribe(token); });
        ++FCount;
        return token;
    }

    // An unknown or spent token is harmless.
    void Unsubscribe(TToken Token)
    {
        if (!FEntries)
            return;
        for (auto it = FEntries->begin(); it != FEntries->end(); ++it) {
            if (it->Token != Token)
                continue;
            QObject::disconnect(it->Lifetime);
            --FCount;
            if (FVisiting > 0) {
                // A visit may be running this very entry: it is erased when the visits end.
                it->Token = 0;
                FHasLeft = true;
            } else {
                FEntries->erase(it);
            }
            return;
        }
    }

    // The token of the first subscriber with this value, 0 when none.
    TToken TokenOf(const T &Value) const
    {
        if (FEntries)
            for (const Entry &e : *FEntries)
                if (e.Token != 0 && e.Value == Value)
                return e.Token;
        return 0;
    }
    bool Contains(const T &Value) const { return TokenOf(Value) != 0; }

    void Clear()
    {
        if (!FEntries)
            return;
        for (Entry &e : *FEntries) {
            QObject::disconnect(e.Lifetime);
            e.Token = 0;
        }
        FCount = 0;
        if (FVisiting > 0)
            FHasLeft = true;
        else
            FEntries->clear();
    }

    int Count() const { return FCount; }
    bool IsEmpty() const { return FCount == 0; }

    // Visit(const T &) or Visit(TToken, const T &), for each subscriber as described above.
    // What a visit raises passes through; the list stays sound.
    template<typename F>
    void ForEach(F &&Visit)
    {
        if (FCount == 0)
            return;
        bool gone = false;
        bool *const outerGone = FGone;
        FGone = &gone;
        ++FVisiting;
        struct TEnd
        {
            TSubscriberList *List;
            bool &Gone;
            bool *OuterGone;
            ~TEnd()
            {
                if (Gone) {
                    if (OuterGone)
                        *OuterGone = true;
                    return;
                }
                List->FGone = OuterGone;
                if (--List->FVisiting == 0 && List->FHasLeft)
                    List->Compact();
            }
        } end{this, gone, outerGone};
        // The entries stay in place while visits run (a deque keeps them where they are
        // when others join at the end), so the running one is never moved or freed.
        const size_t count = FEntries->size();
        for (size_t i = 0; i < count && !gone; ++i) {
            const Entry &e = (*FEntries)[i];
            if (e.Token == 0)
                continue;
            if constexpr (std::is_invocable_v<F &, TToken, const T &>)
                Visit(e.Token, e.Value);
            else
                Visit(e.Value);
        }
    }

private:
    struct Entry
    {
        TToken Token; // 0: left during a visit
        T Value;
        QMetaObject::Connection Lifetime;
    };

    void Compact()
    {
        FHasLeft = false;
        for (auto it = FEntries->begin(); it != FEntries->end();)
            it = it->Token == 0 ? FEntries->erase(it) : std::next(it);
    }

    // Created with the first subscriber: most lists stay empty, and an empty deque holds
    // a block of its own (some 600 bytes, twice per node handler).
    std::unique_ptr<std::deque<Entry>> FEntries;
    TToken FNextToken = 1;
    int FCount = 0;
    int FVisiting = 0;
    bool FHasLeft = false;
    bool *FGone = nullptr; // set by the innermost visit, told when the list is destroyed
};

} // namespace tv
