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
#include <QLabel>

#include <algorithm>
#include <array>
#include <utility>

namespace tv::contract::view {

namespace {

struct TDesigned
{
    // Must match the name used for the lookup letter for letter, as the search is case-sensitive.
    const char *Name;
    int Width;
    int Height;
};

// Every chapter panel class the chapter tables name, with its designed size.
constexpr TDesigned sDesigned[] = {
    {"TtvSZM_alapitoi_hatarozat_egysz_kft", 666, 100},
    {"TtvSZM_alapitoi_hatarozat_egysz_zrt", 666, 100},
    {"TtvSZM_cegjegyzes_bt", 666, 100},
    {"TtvSZM_cegjegyzes_ec", 666, 100},
    {"TtvSZM_cegjegyzes_egysz_zrt", 666, 100},
    {"TtvSZM_cegjegyzes_kft", 666, 100},
    {"TtvSZM_cegjegyzes_kkt", 666, 100},
    {"TtvSZM_cegjegyzes_zrt", 666, 100},
    {"TtvSZM_cegnev_szekhely_telephely_bt", 666, 100},
    {"TtvSZM_cegnev_szekhely_telephely_ec", 666, 100},
    {"TtvSZM_cegnev_szekhely_telephely_egysz_kft", 666, 100},
    {"TtvSZM_cegnev_szekhely_telephely_kft", 666, 100},
    {"TtvSZM_cegnev_szekhely_telephely_kkt", 666, 100},
    {"TtvSZM_cegnev_szekhely_telephely_zrt", 666, 100},
    {"TtvSZM_cegvezeto_bt", 666, 100},
    {"TtvSZM_cegvezeto_ec", 666, 100},
    {"TtvSZM_cegvezeto_egysz_zrt", 666, 100},
    {"TtvSZM_cegvezeto_kft", 666, 100},
    {"TtvSZM_cegvezeto_kkt", 666, 100},
    {"TtvSZM_cegvezeto_zrt", 666, 100},
    {"TtvSZM_egyeb_rendelkezesek_egysz_ec", 650, 302},
    {"TtvSZM_egyeb_rendelkezesek_egysz_kft", 666, 364},
    {"TtvSZM_egyeb_rendelkezesek_kft", 666, 418},
    {"TtvSZM_felugyelobizottsag_egysz_kft", 666, 100},
    {"TtvSZM_felugyelobizottsag_egysz_zrt", 666, 100},
    {"TtvSZM_felugyelobizottsag_kft", 666, 100},
    {"TtvSZM_felugyelobizottsag_zrt", 666, 100},
    {"TtvSZM_igazgatosag_vezerigazgato_egysz_zrt", 666, 100},
    {"TtvSZM_igazgatosag_vezerigazgato_zrt", 666, 100},
    {"TtvSZM_jogviszony_megszunese", 666, 100},
    {"TtvSZM_konyvvizsgalo", 666, 100},
    {"TtvSZM_konyvvizsgalo_egysz_zrt", 666, 100},
    {"TtvSZM_konyvvizsgalo_kft", 666, 100},
    {"TtvSZM_konyvvizsgalo_kkt", 666, 100},
    {"TtvSZM_konyvvizsgalo_zrt", 666, 100},
    {"TtvSZM_kozgyules_zrt", 666, 623},
    {"TtvSZM_mukodes_idotartama", 650, 66},
    {"TtvSZM_mukodes_idotartama_ec", 650, 66},
    {"TtvSZM_mukodes_idotartama_egysz_kft", 666, 124},
    {"TtvSZM_mukodes_idotartama_kft", 666, 124},
    {"TtvSZM_mukodes_idotartama_zrt", 650, 53},
    {"TtvSZM_nyereseg_felosztasa_bt", 666, 238},
    {"TtvSZM_nyereseg_felosztasa_egysz_kft", 650, 189},
    {"TtvSZM_nyereseg_felosztasa_egysz_zrt", 650, 149},
    {"TtvSZM_nyereseg_felosztasa_kft", 666, 539},
    {"TtvSZM_nyereseg_felosztasa_kkt", 666, 237},
    {"TtvSZM_nyereseg_felosztasa_zrt", 650, 214},
    {"TtvSZM_potbefizetes_bt", 650, 246},
    {"TtvSZM_potbefizetes_egysz_kft", 650, 19},
    {"TtvSZM_potbefizetes_egysz_zrt", 650, 23},
    {"TtvSZM_potbefizetes_kft", 666, 272},
    {"TtvSZM_potbefizetes_kkt", 650, 246},
    {"TtvSZM_potbefizetes_zrt", 650, 246},
    {"TtvSZM_reszveny_atruhazasanak_korlatozasa", 650, 141},
    {"TtvSZM_reszvenyek_megoszlasa_zrt", 650, 646},
    {"TtvSZM_tag_adatai_ec", 666, 100},
    {"TtvSZM_tag_torzsbetetje_egysz_kft", 666, 100},
    {"TtvSZM_tag_torzsbetetje_kft", 666, 100},
    {"TtvSZM_tagok_adatai_egysz_kft", 666, 100},
    {"TtvSZM_tagok_adatai_egysz_zrt", 666, 100},
    {"TtvSZM_tagok_adatai_kft", 666, 100},
    {"TtvSZM_tagok_adatai_kkt", 666, 100},
    {"TtvSZM_tagok_adatai_zrt", 666, 100},
    {"TtvSZM_tagok_felelossege_bt", 666, 100},
    {"TtvSZM_tagok_felelossege_kkt", 666, 100},
    {"TtvSZM_tagok_gyulese_bt", 666, 100},
    {"TtvSZM_tagok_gyulese_kkt", 666, 100},
    {"TtvSZM_tagok_vagyoni_hozzajarulasa_bt", 666, 100},
    {"TtvSZM_tagok_vagyoni_hozzajarulasa_kkt", 666, 100},
    {"TtvSZM_tarsasag_alaptokeje_egysz_zrt", 666, 1131},
    {"TtvSZM_tarsasag_alaptokeje_zrt", 650, 943},
    {"TtvSZM_tarsasag_beltagja_bt", 666, 100},
    {"TtvSZM_tarsasag_kultagja_bt", 666, 100},
    {"TtvSZM_tarsasag_megszunese_bt_kkt", 666, 100},
    {"TtvSZM_tarsasag_megszunese_ec", 666, 100},
    {"TtvSZM_tarsasag_megszunese_egysz_kft", 666, 100},
    {"TtvSZM_tarsasag_megszunese_egysz_zrt", 666, 100},
    {"TtvSZM_tarsasag_megszunese_kft", 666, 100},
    {"TtvSZM_tarsasag_megszunese_zrt", 666, 100},
    {"TtvSZM_tarsasag_taggyulese_kft", 666, 100},
    {"TtvSZM_tarsasag_torzstokeje_ec", 666, 100},
    {"TtvSZM_tarsasag_torzstokeje_egysz_kft", 666, 100},
    {"TtvSZM_tarsasag_torzstokeje_kft", 666, 100},
    {"TtvSZM_tarsasag_vagyona_bt", 666, 100},
    {"TtvSZM_tarsasag_vagyona_kkt", 666, 100},
    {"TtvSZM_tevekenysegi_kor", 666, 126},
    {"TtvSZM_tevekenysegi_kor_ec", 666, 126},
    {"TtvSZM_tevekenysegi_kor_numbered", 666, 117},
    {"TtvSZM_ugyvezeto_ec", 666, 100},
    {"TtvSZM_ugyvezeto_kft", 666, 100},
    {"TtvSZM_uzletresz_atruhazas_egysz_kft", 666, 100},
    {"TtvSZM_uzletresz_atruhazas_kft", 666, 100},
    {"TtvSZM_uzletresz_egysz_kft", 666, 100},
    {"TtvSZM_uzletresz_kft", 666, 100},
    {"TtvSZM_uzletvezetes_kepviselet_bt", 666, 808},
    {"TtvSZM_uzletvezetes_kepviselet_kkt", 666, 630},
    {"TtvSZM_zaro_rendelkezesek_bt", 666, 100},
    {"TtvSZM_zaro_rendelkezesek_egysz_zrt", 666, 100},
    {"TtvSZM_zaro_rendelkezesek_kkt", 666, 100},
    {"TtvSZM_zaro_rendelkezesek_zrt", 666, 100},
};

constexpr int StandInCount = int(std::size(sDesigned));

struct TRegistry
{
    std::array<TtvStripeClassRef, StandInCount> StandIns{};
    QHash<QString, int> StandInByName;
    QHash<QString, TtvStripeClass> Registered;
};

TRegistry &Registry();

// A descriptor's creator is given only the owner, so the row has to be part of the function
// itself: CreateStandIn<2> makes the panel for row 2, TtvSZM_cegjegyzes_bt.
template<int I>
TtvStripe *CreateStandIn(QWidget *AOwner)
{
    return new TtvSZMStandIn(AOwner, I);
}

template<int I>
bool IsStandIn(const TtvStripe *Stripe)
{
    const auto *s = dynamic_cast<const TtvSZMStandIn *>(Stripe);
    return s && s->Index() == I;
}

// The fold assigns one descriptor for each index from 0 to StandInCount - 1. Templates need their
// index at compile time, which is why this is no ordinary loop.
template<int... I>
void FillStandIns(TRegistry &R, std::integer_sequence<int, I...>)
{
    ((R.StandIns[I] = TtvStripeClassRef{sDesigned[I].Name, &CreateStandIn<I>, &IsStandIn<I>}), ...);
}

// The classes of this library that stand on their own.
void RegisterBuilt(TRegistry &R)
{
    // The opening stripes have no row in the size table, so a lookup finds them only through this
    // entry. Inserting a name a second time replaces the earlier class, here and in the loops
    // below.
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
    // The loop goes over addresses because a braced list cannot hold references. Each function
    // must therefore return a reference to a lasting list, and all lists in one loop must have the
    // same type for it to compile.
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

// The single access point to the shared state. Building it on the first call makes it usable from
// the static initialisers of other files, whatever order they run in.
TRegistry &Registry()
{
    // The code that fills r must work on r alone. A call to Registry() from here would re-enter
    // the initialisation of the static, and a pointer into r could be left behind when r is moved
    // into it.
    static TRegistry registry = [] {
        TRegistry r;
        FillStandIns(r, std::make_integer_sequence<int, StandInCount>());
        // Uses the same index as the descriptor array: TtvSZM_cegjegyzes_bt is stored as 2, and
        // StandIns[2] is its descriptor.
        for (int i = 0; i < StandInCount; ++i)
            r.StandInByName.insert(QString::fromLatin1(sDesigned[i].Name), i);
        RegisterBuilt(r);
        return r;
    }();
    return registry;
}

} // namespace

// Adds a class or replaces the one known by that name; null is ignored. It affects later lookups
// only, and panels already created keep their class. The pointer is stored as it is, so the
// descriptor must live as long as the registry. The map has no lock: register from the thread that
// also does the lookups.
void RegisterSZMPanelClass(TtvStripeClass StripeClass)
{
    if (StripeClass)
        Registry().Registered.insert(QString::fromLatin1(StripeClass->Name), StripeClass);
}

TtvStripeClass SZMPanelClass(const QString &Name)
{
    TRegistry &r = Registry();
    if (const auto it = r.Registered.constFind(Name); it != r.Registered.constEnd())
        return it.value();
    if (const auto it = r.StandInByName.constFind(Name); it != r.StandInByName.constEnd())
        return &r.StandIns[static_cast<size_t>(it.value())];
    // The name is neither registered nor in the size table; CreateSZMPanel passes this null on to
    // its caller.
    return nullptr;
}

bool IsSZMStandInClass(TtvStripeClass StripeClass)
{
    const TRegistry &r = Registry();
    return StripeClass >= r.StandIns.data() && StripeClass < r.StandIns.data() + StandInCount;
}

// The panel is created without a parent, so the caller has to give it one or delete it. An unknown
// name gives null, which must be checked before use.
TtvStripe *CreateSZMPanel(const QString &Name)
{
    const TtvStripeClass c = SZMPanelClass(Name);
    return c ? c->Create(nullptr) : nullptr;
}

QString SZMPanelClassName(const TtvStripe *Stripe)
{
    return Stripe ? QString::fromLatin1(Stripe->ClassType()->Name) : QString();
}

// Index must be a valid row of the size table and is not checked; CreateStandIn passes only
// indices from the generated sequence.
TtvSZMStandIn::TtvSZMStandIn(QWidget *AOwner, int Index) : TtvStripe(AOwner), FIndex(Index)
{
    const TDesigned &d = sDesigned[Index];
    // Takes the chapter's designed size, so the placeholder fills the same space on the page as
    // that size provides for.
    resize(d.Width, d.Height);
    // The name is for the screen only: a stand-in prints as an empty panel of its size.
    FName = new QLabel(QString::fromLatin1(d.Name), this);
    FName->setObjectName(QStringLiteral("StandInName"));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    font.setItalic(true);
    FName->setFont(font);
    // WindowText is the role a label draws its text with; the rest of the palette stays as
    // inherited.
    QPalette pal = FName->palette();
    pal.setColor(QPalette::WindowText, Qt::gray);
    FName->setPalette(pal);
    // Leaves 8 pixels free on each side, so a panel 666 wide gets a label of 650. The height is 20
    // at most and never more than the panel's: TtvSZM_potbefizetes_egysz_kft is 19 high, and so is
    // its label.
    FName->setGeometry(8, 0, d.Width - 16, std::min(d.Height, 20));
}

// Returns the address of the very descriptor that SZMPanelClass gives for this row's name while no
// other class is registered under it, so the two pointers can be compared directly.
TtvStripeClass TtvSZMStandIn::ClassType() const
{
    return &Registry().StandIns[static_cast<size_t>(FIndex)];
}

// Reads the size table directly and gives the same name as the descriptor, without going through
// the registry.
QString TtvSZMStandIn::PanelClassName() const
{
    return QString::fromLatin1(sDesigned[FIndex].Name);
}

} // namespace tv::contract::view
