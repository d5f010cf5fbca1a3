#include "contract/view/USZMPanelClasses.h"

#include "contract/view/USZMCegjegyzes.h"
#include "contract/view/USZMOpening.h"
#include "contract/view/Utv4SZM_Address.h"
#include "contract/view/Utv4SZM_cegnev_szekhely_telephely.h"
#include "contract/view/Utv4SZM_nev_cim.h"
#include "contract/view/Utv4SZM_Tevekenysegi_kor.h"
#include "contract/view/Utv4SZM_cegvezeto.h"
#include "contract/view/Utv4SZM_egyeb_rendelkezesek_kft.h"
#include "contract/view/Utv4SZM_felugyelobizottsag.h"
#include "contract/view/Utv4SZM_ugyvezeto.h"
#include "contract/view/Utv4SZM_uzletresz.h"
#include "contract/view/Utv4SZM_zaro_rendelkezesek.h"
#include "contract/view/Utv4SZM_konyvvizsgalo.h"
#include "contract/view/Utv4SZM_kozgyules_zrt.h"
#include "contract/view/Utv4SZM_mukodes_idotartama.h"
#include "contract/view/Utv4SZM_nyereseg_felosztasa.h"
#include "contract/view/Utv4SZM_potbefizetes.h"
#include "contract/view/Utv4SZM_reszvenyek_zrt.h"
#include "contract/view/Utv4SZM_tarsasag_toke.h"
#include "contract/view/Utv4SZM_Alairo.h"
#include "contract/view/Utv4SZM_tag_adatai.h"
#include "contract/view/Utv4SZM_hozzajarulas.h"
#include "contract/view/Utv4SZM_tagok_gyulese.h"

#include <QHash>

namespace tv::contract::view {

namespace {

struct TRegistry
{
    QHash<QString, TtvStripeClass> Registered;
};

// The classes of this library that stand on their own.
void RegisterBuilt(TRegistry &R)
{
    for (TtvStripeClass c : {TtvSzerzodesmintaKezdeteKft::StaticStripeClass(),
                             TtvSzerzodesmintaKezdeteEgyszKft::StaticStripeClass(),
                             TtvSSzerzodesmintaKezdete::StaticStripeClass()})
        R.Registered.insert(QString::fromLatin1(c->Name), c);
    for (TtvStripeClass c : SZMSigningClasses())
        R.Registered.insert(QString::fromLatin1(c->Name), c);
    // The address field, and the firm-name, seat and site chapters with their rows.
    for (TtvStripeClass c : {TtvSZM_Address_field::StaticStripeClass()})
        R.Registered.insert(QString::fromLatin1(c->Name), c);
    for (TtvStripeClass c : SZMFirmNameClasses())
        R.Registered.insert(QString::fromLatin1(c->Name), c);
    // The person stripes that name a person and a home.
    for (TtvStripeClass c : {TtvSZM_nev_cim::StaticStripeClass(), TtvSZM_nev_an_cim::StaticStripeClass()})
        R.Registered.insert(QString::fromLatin1(c->Name), c);
    for (const auto *list : {&SZMActivityClasses(), &SZMDurationClasses(), &SZMProfitClasses(), &SZMPaymentClasses(),
                              &SZMKftClosingClasses(), &SZMManagerClasses(),
                              &SZMGeneralMeetingClasses(), &SZMGovernanceClasses(),
                              &SZMAuditorClasses(),
                              // Managing directors and business management; business shares.
                              &SZMDirectorClasses(), &SZMBusinessShareClasses()})
        for (TtvStripeClass c : *list)
            R.Registered.insert(QString::fromLatin1(c->Name), c);
    // The capital chapters, and a Zrt's share chapters.
    for (const auto *list : {&SZMCapitalClasses(), &SZMZrtShareClasses()})
        for (TtvStripeClass c : *list)
            R.Registered.insert(QString::fromLatin1(c->Name), c);
    // The members' chapters with their rows, and the signatures that follow them.
    for (const auto *list : {&SZMMemberClasses(), &SZMSignatoryClasses()})
        for (TtvStripeClass c : *list)
            R.Registered.insert(QString::fromLatin1(c->Name), c);
    // The members' meetings and contributions with their rows.
    for (const auto *list : {&SZMMeetingClasses(), &SZMContributionClasses()})
        for (TtvStripeClass c : *list)
            R.Registered.insert(QString::fromLatin1(c->Name), c);
    // The closing provisions and the chapters of fixed words.
    for (TtvStripeClass c : SZMClosingClasses())
        R.Registered.insert(QString::fromLatin1(c->Name), c);
}

TRegistry &Registry()
{
    static TRegistry registry = [] {
        TRegistry r;
        RegisterBuilt(r);
        return r;
    }();
    return registry;
}

} // namespace

void RegisterSZMPanelClass(TtvStripeClass StripeClass)
{
    if (StripeClass)
        Registry().Registered.insert(QString::fromLatin1(StripeClass->Name), StripeClass);
}

TtvStripeClass SZMPanelClass(const QString &Name)
{
    TRegistry &r = Registry();
    const auto it = r.Registered.constFind(Name);
    return it != r.Registered.constEnd() ? it.value() : nullptr;
}

TtvStripe *CreateSZMPanel(const QString &Name)
{
    const TtvStripeClass c = SZMPanelClass(Name);
    return c ? c->Create(nullptr) : nullptr;
}

QString SZMPanelClassName(const TtvStripe *Stripe)
{
    return Stripe ? QString::fromLatin1(Stripe->ClassType()->Name) : QString();
}

} // namespace tv::contract::view
