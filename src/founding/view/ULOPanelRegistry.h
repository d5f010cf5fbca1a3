#pragma once

// The stripe class the founding-document view builds for each class name of its chapter
// tables and of the panels embedded by name. Every name the tables give is registered.

#include "core/editor/Utv4Stripe.h"

#include <QString>

#include <utility>
#include <vector>

namespace tv::founding::view {

// The panel classes, by name. Each panel unit adds its classes to this list
// (ULOPanelList.cpp); the registry reads it once, on first use.
std::vector<std::pair<const char *, TtvStripeClass>> BuiltLOPanelClasses();

// Registers (or replaces) the class built for Name; answers the class registered before,
// or null.
TtvStripeClass RegisterLOPanelClass(const QString &Name, TtvStripeClass StripeClass);
// Forgets a registration.
void UnregisterLOPanelClass(const QString &Name);

// Registers a class for Name while it lives, then puts back what was there (for tests).
class TLOPanelClassOverride
{
public:
    TLOPanelClassOverride(const QString &Name, TtvStripeClass StripeClass);
    ~TLOPanelClassOverride();
    TLOPanelClassOverride(const TLOPanelClassOverride &) = delete;
    TLOPanelClassOverride &operator=(const TLOPanelClassOverride &) = delete;

private:
    QString FName;
    TtvStripeClass FPrevious;
};
// The class registered for Name, or null.
TtvStripeClass LOPanelClass(const QString &Name);
// A new stripe of Name's class, without owner; raises tv::Exception for a name that is not
// registered.
TtvStripe *CreateLOPanel(const QString &Name);

} // namespace tv::founding::view
