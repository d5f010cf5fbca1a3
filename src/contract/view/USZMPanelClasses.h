#pragma once

// The stripe classes of the model-contract view by name: the opening stripes, the chapter
// panels and their rows.

#include "contract/view/USZMChapterTables.h"

#include "core/editor/Utv4Stripe.h"

#include <QSize>
#include <QString>

namespace tv::contract::view {

// Registers a built class under its name (StripeClass->Name); later look-ups answer it.
// The view's own classes are registered on first look-up.
void RegisterSZMPanelClass(TtvStripeClass StripeClass);
// The class registered under Name; null for any other name.
TtvStripeClass SZMPanelClass(const QString &Name);
// A new stripe of the class named Name (no owner); null when there is no such class.
TtvStripe *CreateSZMPanel(const QString &Name);
// The name of a stripe's class.
QString SZMPanelClassName(const TtvStripe *Stripe);

} // namespace tv::contract::view
