#include "founding/view/ULOPanelRegistry.h"

#include <QHash>

namespace tv::founding::view {

namespace {

QHash<QString, TtvStripeClass> &Registry()
{
    static QHash<QString, TtvStripeClass> registry = [] {
        QHash<QString, TtvStripeClass> built;
        for (const auto &[name, stripeClass] : BuiltLOPanelClasses())
            built.insert(QString::fromLatin1(name), stripeClass);
        return built;
    }();
    return registry;
}

} // namespace

void RegisterLOPanelClass(const QString &Name, TtvStripeClass StripeClass)
{
    Registry().insert(Name, StripeClass);
}

void UnregisterLOPanelClass(const QString &Name)
{
    Registry().remove(Name);
}

TtvStripeClass LOPanelClass(const QString &Name)
{
    return Registry().value(Name, TtvLOStandInPanel::StaticStripeClass());
}

bool IsLOStandIn(TtvStripeClass StripeClass)
{
    return StripeClass == TtvLOStandInPanel::StaticStripeClass();
}

TtvStripe *CreateLOPanel(const QString &Name)
{
    const TtvStripeClass stripeClass = LOPanelClass(Name);
    TtvStripe *stripe = stripeClass->Create(nullptr);
    if (IsLOStandIn(stripeClass))
        stripe->setObjectName(Name);
    return stripe;
}

TtvLOStandInPanel::TtvLOStandInPanel(QWidget *AOwner) : TtvStripe(AOwner)
{
    resize(666, 24);
}

} // namespace tv::founding::view
