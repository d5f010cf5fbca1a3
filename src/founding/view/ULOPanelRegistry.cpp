/*
 * Keeps one table, shared by the whole process, that maps class names to stripe classes; the first
 * call of any function here fills it from the built-in list. Panels are then created from it by
 * name, and an override can swap an entry for a while.
 */
#include "founding/view/ULOPanelRegistry.h"

#include "platform/rtl/Exception.h"

#include <QHash>

namespace tv::founding::view {

using namespace Qt::StringLiterals;

namespace {

QHash<QString, TtvStripeClass> &Registry()
{
    static QHash<QString, TtvStripeClass> registry = [] {
        QHash<QString, TtvStripeClass> built;
        // A name listed twice keeps the later class, because insert replaces the entry.
        for (const auto &[name, stripeClass] : BuiltLOPanelClasses())
            built.insert(QString::fromLatin1(name), stripeClass);
        return built;
    }();
    return registry;
}

} // namespace

TtvStripeClass RegisterLOPanelClass(const QString &Name, TtvStripeClass StripeClass)
{
    const TtvStripeClass previous = Registry().value(Name, nullptr);
    Registry().insert(Name, StripeClass);
    return previous;
}

void UnregisterLOPanelClass(const QString &Name)
{
    Registry().remove(Name);
}

TLOPanelClassOverride::TLOPanelClassOverride(const QString &Name, TtvStripeClass StripeClass)
    : FName(Name), FPrevious(RegisterLOPanelClass(Name, StripeClass))
{
}

TLOPanelClassOverride::~TLOPanelClassOverride()
{
    // Overrides of one name must end in reverse order of their creation, or the last to go brings
    // back a class whose own override has already ended.
    if (FPrevious)
        RegisterLOPanelClass(FName, FPrevious);
    else
        UnregisterLOPanelClass(FName);
}

TtvStripeClass LOPanelClass(const QString &Name)
{
    return Registry().value(Name, nullptr);
}

TtvStripe *CreateLOPanel(const QString &Name)
{
    const TtvStripeClass stripeClass = LOPanelClass(Name);
    if (!stripeClass)
        throw Exception(u"Ismeretlen panelosztály: "_s + Name);
    return stripeClass->Create(nullptr);
}

} // namespace tv::founding::view
