#pragma once

// The stripe class the founding-document view builds for each class name of its chapter
// tables. A registered name gets its class; any other name gets the stand-in, an empty
// stripe of the paper's width, so that titles, list entries and icons work before every
// panel exists.

#include "core/editor/Utv4Stripe.h"

#include <QString>

#include <utility>
#include <vector>

namespace tv::founding::view {

// The panel classes built so far, by name. Each panel unit adds its classes to this list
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
// The class registered for Name, else the stand-in's.
TtvStripeClass LOPanelClass(const QString &Name);
bool IsLOStandIn(TtvStripeClass StripeClass);
// A new stripe of Name's class, without owner; a stand-in carries Name as its object name.
TtvStripe *CreateLOPanel(const QString &Name);

// An empty stripe of the paper's width standing in for a panel not yet built.
class TtvLOStandInPanel : public TtvStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOStandInPanel)

    explicit TtvLOStandInPanel(QWidget *AOwner = nullptr);
    bool Unassignable() const override { return true; }
};

} // namespace tv::founding::view
