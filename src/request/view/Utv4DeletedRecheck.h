#pragma once

// The deferred re-check of a person section's "Törölve:" box. The box's change handler
// runs before the box has written its new value into the element, so the sub-entry is
// asked to re-evaluate its tax-identifier (and birth-date) requirements only once the
// event loop comes round again.
//
// The call carries the sub-entry it was posted for: a pooled frame can be bound to
// another sub-entry by an event already waiting in the queue, and the adjustment must
// still reach the one whose box was clicked. It waits on the sub-entry rather than on the
// frame, so a frame that is freed or returned to the pool in between does not take it
// along; a sub-entry that is freed first drops it.

#include "core/model/Utv4Rovat.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace tv::request {

// Whether the re-check also covers the birth date (only where the sub-entry class has
// AdjustBirthdateNeeded).
enum class TDeletedRecheck { TaxId, TaxIdAndBirthdate };

// Queues AdjustTaxIdNeeded(true) and, when asked and the class has it,
// AdjustBirthdateNeeded(true) on Alrovat. Does nothing for a null sub-entry.
template<class TSub>
void PostDeletedChanged(TSub *Alrovat, TDeletedRecheck What = TDeletedRecheck::TaxId)
{
    static_assert(std::is_base_of_v<TAlrovat, TSub>, "a sub-entry class");
    if (!Alrovat)
        return;
    THandlerPointer<TSub> guarded(Alrovat);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [guarded, What] {
            TSub *sub = guarded.data();
            if (!sub || sub->Destroying())
                return;
            sub->AdjustTaxIdNeeded(true);
            if constexpr (requires { sub->AdjustBirthdateNeeded(true); })
                if (What == TDeletedRecheck::TaxIdAndBirthdate)
                    sub->AdjustBirthdateNeeded(true);
        },
        Qt::QueuedConnection);
}

} // namespace tv::request
