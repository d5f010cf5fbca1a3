/*
 * Lays out the closing chapters of the contracts as constant tables of rows: labels, running text,
 * inputs with the name of the value they edit, choices and an embedded signature stripe. Macros
 * build the rows that several contract forms share, so the tables differ only in chapter number,
 * wording and a few object names. The constructors pass a table, a panel size and an element test
 * to TtvSZMTablePanel. The panels with inputs accept a TZáróRendelkezések element, while those of
 * fixed words refuse every element. Only the Ec panel has state of its own: the member stored by
 * SetEcTagAdatai, whose name UpdateName later writes under the signature line.
 */
#include "contract/view/Utv4SZM_zaro_rendelkezesek.h"

#include "contract/Utv4SZM_XMLComplexTypes.h"
#include "contract/Utv4SZM_XMLGenerator.h"
#include "contract/view/USZMClauseTexts.h"
#include "contract/view/Utv4SZM_Alairo.h"
#include "core/editor/Utv4Label.h"

namespace tv::contract::view {

using namespace Qt::StringLiterals;

namespace {

using K = TtvPanelControl;
using W = TSZMOwnWording;

// The box for a clause number: 40 wide at the left edge, so it ends before the clause text, which
// starts at 44. Top is counted from the top of the panel.
constexpr QRect Clause(int Top)
{
    return QRect(0, Top, 40, 18);
}

// "Azokban az esetekben ... tesz eleget.", with the Zrt's caption of b).
#define TV_PUBLICATION_ROWS(Number, Top, Website)                                                            \
    SZMLabel("tvlblClause2", Number, Clause(Top)),                                                           \
        SZMText("tvLabel2",                                                                                  \
                "Azokban az esetekben, amikor a Ptk. a társaságot kötelezi arra, hogy közleményt tegyen közzé, " \
                "a társaság e kötelezettségének",                                                            \
                QRect(44, Top, 606, 36)),                                                                    \
        SZMGroup("tvCheckTextGroup1", "KözzétételMódja/Érték"),                                              \
        SZMChoice("tvCheckBox1", "tvCheckTextGroup1", "a Cégközlönyben", "a Cégközlönyben",                  \
                  QRect(64, Top + 40, 300, 18), 0),                                                          \
        SZMChoice("tvCheckBox2", "tvCheckTextGroup1", Website, "a társaság honlapján",                        \
                  QRect(64, Top + 60, 300, 18), 0),                                                          \
        SZMLabel("tvLabel3", "tesz eleget.", QRect(44, Top + 82, 0, 18))

// "Kelt:", the members' signatures, the counter-signature and the lawyer's number.
#define TV_SIGNING_ROWS(Top, Date, Signing)                                                                  \
    SZMLabel("tvLabel20", "Kelt:", QRect(0, Top, 0, 18)), SZMEdit(Date, QRect(44, Top - 2, 360, 22), "Kelt"), \
        SZMLabel("tvLabel21", Signing, QRect(0, Top + 30, 0, 18)),                                           \
        {.Kind = K::Stripe, .ObjectName = "tvSZM_Alairo1", .Geometry = QRect(0, Top + 50, 600, 80),          \
         .StripeClass = TtvSZM_Alairo::StaticStripeClass()},                                                 \
        SZMLabel("tvLabel22", "Okirati ellenjegyzés/közjegyzői okirat elemei:", QRect(0, Top + 140, 0, 18)),  \
        SZMEdit("tvEdit2", QRect(0, Top + 160, 550, 22), "Ellenjegyezte"),                                   \
        SZMLabel("tvLabel23", "KASZ:", QRect(0, Top + 190, 0, 18)),                                          \
        SZMEdit("tvEdit3", QRect(60, Top + 188, 200, 22), "KASZ")

// N must be a string literal, because the clause numbers are made by joining adjacent literals:
// "18" ".1." becomes "18.1.". Date is the object name of the "Kelt" input, not a date. The tops
// are fixed by hand from the heights above them: the publication rows start at 102 and end at 102
// + 82 + 18 = 202, so the next clause stands at 208. The signing rows start at 256 and their last
// input ends at 256 + 188 + 22 = 466, just inside the panel height of 470. A taller text means
// moving all that follows it.
#define TV_PARTNERSHIP_ROWS(N, Declaration, Date)                                                            \
    SZMLabel("tvlblClause1", N ".1.", Clause(0)),                                                            \
        SZMText("tvLabel1", SZMOwnText(Declaration), QRect(44, 0, 606, 54)),                                 \
        SZMLabel("tvlblClause4", N ".2.", Clause(60)),                                                       \
        SZMText("tvLabel4",                                                                                  \
                "Az ügyvezetésre és a képviseletre jogosult tagok kijelentik, hogy nem összeférhetetlenek, és "  \
                "nem állnak eltiltás hatálya alatt.",                                                        \
                QRect(44, 60, 606, 36)),                                                                     \
        TV_PUBLICATION_ROWS(N ".3.", 102, "a társaság honlapján"),                                           \
        SZMLabel("tvlblClause5", N ".4.", Clause(208)),                                                      \
        SZMText("tvLabel5", "A jelen társasági szerződésben nem szabályozott kérdésekben a Ptk. rendelkezéseit " \
                            "kell alkalmazni.",                                                              \
                QRect(44, 208, 606, 36)),                                                                    \
        TV_SIGNING_ROWS(256, Date, "Tagok aláírása:")

// Bt and Kkt share the layout but not the name of the date input, which is tvEdit7 here and
// tvEdit1 in the Kkt. Code that looks the control up by name must keep to this.
const TtvPanelRow sBt[] = {TV_PARTNERSHIP_ROWS("18", W::BtMembersDeclaration, "tvEdit7")};
const TtvPanelRow sKkt[] = {TV_PARTNERSHIP_ROWS("17", W::KktMembersDeclaration, "tvEdit1")};

// The share companies have no declaration or conflict clause, so the publication rows start at 0
// and only two numbered clauses remain, for example "17.1." and "17.2.". The last input ends at
// 154 + 188 + 22 = 364, inside the panel height of 368. The inner macros are expanded only where a
// table uses this one, so they must stay defined until after the last table.
#define TV_SHARES_ROWS(N, Signing)                                                                           \
    TV_PUBLICATION_ROWS(N ".1.", 0, "társaság honlapján"), SZMLabel("tvlblClause5", N ".2.", Clause(106)),   \
        SZMText("tvLabel5", "A jelen alapszabályban nem szabályozott kérdésekben a Ptk. rendelkezéseit kell "  \
                            "alkalmazni.",                                                                   \
                QRect(44, 106, 606, 36)),                                                                    \
        TV_SIGNING_ROWS(154, "tvEdit1", Signing)

const TtvPanelRow sZrt[] = {TV_SHARES_ROWS("17", "A részvényesek aláírása:")};
// The single-member form keeps the Zrt's rows; the chapter number and the caption over the
// signature are all that change.
const TtvPanelRow sEgyszZrt[] = {TV_SHARES_ROWS("15", "Az alapító aláírása:")};

#undef TV_SHARES_ROWS
#undef TV_PARTNERSHIP_ROWS
#undef TV_SIGNING_ROWS
#undef TV_PUBLICATION_ROWS

// The dotted signature line of the Ec panel. Its row in the table below has an empty text, and the
// constructor puts the dots in.
const QString cDots(140, u'.');

// The Ec has no numbered clauses and no signature stripe, so it doesn't use the shared macros. Two
// labels start empty and are filled by code under their object names: tvLabel10 with the dotted
// line and tvLabel12 with the member's name. Renaming either here means changing the lookup in the
// class as well.
const TtvPanelRow sEc[] = {
    SZMText("tvLabel1",
            "A jelen alapító okiratban nem szabályozott kérdésekben az egyéni vállalkozóról és az egyéni cégről "
            "szóló törvény, az ott nem szabályozott vagyoni és személyi viszonyokra a Polgári Törvénykönyv "
            "rendelkezéseit kell alkalmazni.",
            QRect(0, 0, 650, 54)),
    SZMLabel("tvLabel2", "Kelt:", QRect(0, 66, 0, 18)),
    SZMEdit("tvEdit1", QRect(44, 64, 360, 22), "Kelt"),
    SZMLabel("tvLabel3", "Az alapító aláírása:", QRect(0, 96, 0, 18)),
    SZMLabel("tvLabel10", "", QRect(40, 130, 560, 18)),
    SZMLabel("tvLabel11", "Név:", QRect(0, 156, 40, 18)),
    SZMLabel("tvLabel12", "", QRect(40, 156, 560, 18)),
    SZMLabel("tvLabel22", "Okirati ellenjegyzés/közjegyzői okirat elemei:", QRect(0, 186, 0, 18)),
    SZMEdit("tvEdit2", QRect(0, 206, 550, 22), "Ellenjegyezte"),
    SZMLabel("tvLabel23", "KASZ:", QRect(0, 236, 0, 18)),
    SZMEdit("tvEdit3", QRect(60, 234, 200, 22), "KASZ"),
};

// --- chapters of fixed words

const TtvPanelRow sBtLiability[] = {
    SZMLabel("tvlblClause1", "6.1.", Clause(0)),
    SZMText("tvLabel1", SZMOwnText(W::BtGeneralPartnerLiability), QRect(44, 0, 606, 36)),
    SZMLabel("tvlblClause2", "6.2.", Clause(42)),
    SZMText("tvLabel2", SZMOwnText(W::BtLimitedPartnerLiability), QRect(44, 42, 606, 36)),
};

// A chapter of one unnumbered text, 36 high over the full width. The panel for such a table is 42
// high, which leaves 6 below the text.
#define TV_TEXT_ROWS(Id) SZMText("tvLabel1", SZMOwnText(Id), QRect(0, 0, 650, 36))

const TtvPanelRow sKktLiability[] = {TV_TEXT_ROWS(W::KktMembersLiability)};
const TtvPanelRow sMembershipEnds[] = {TV_TEXT_ROWS(W::MembershipEnds)};
const TtvPanelRow sPartnershipEnds[] = {TV_TEXT_ROWS(W::PartnershipDissolution)};
const TtvPanelRow sKftEnds[] = {TV_TEXT_ROWS(W::KftDissolution)};
const TtvPanelRow sEgyszKftEnds[] = {TV_TEXT_ROWS(W::EgyszKftDissolution)};
const TtvPanelRow sEgyszZrtEnds[] = {TV_TEXT_ROWS(W::EgyszZrtDissolution)};
const TtvPanelRow sEcEnds[] = {TV_TEXT_ROWS(W::EcDissolution)};
const TtvPanelRow sZrtEnds[] = {TV_TEXT_ROWS(W::ZrtDissolution)};
// The founder's decisions are written out without the macro because their text box is 54 high, not
// 36; their panels are 60 high to match.
const TtvPanelRow sEgyszKftDecision[] = {SZMText("tvLabel1", SZMOwnText(W::EgyszKftFounderDecision), QRect(0, 0, 650, 54))};
const TtvPanelRow sEgyszZrtDecision[] = {SZMText("tvLabel1", SZMOwnText(W::EgyszZrtFounderDecision), QRect(0, 0, 650, 54))};

#undef TV_TEXT_ROWS

// A chapter of fixed words takes no element.
bool NoElement(ItvXMLHandlerComponent *)
{
    // The argument is ignored, so a panel given this test never matches an element, whatever
    // handler it is offered.
    return false;
}

} // namespace

// The element test is the same in all the closing panels, the Ec's included. It looks at the
// element's type only, so it can't tell the contract forms apart.
TtvSZM_zaro_rendelkezesek_bt::TtvSZM_zaro_rendelkezesek_bt(QWidget *AOwner)
    : TtvSZMTablePanel(AOwner, sBt, QSize(666, 470), &IsSZMElement<TZáróRendelkezések>)
{
}

TtvSZM_zaro_rendelkezesek_kkt::TtvSZM_zaro_rendelkezesek_kkt(QWidget *AOwner)
    : TtvSZMTablePanel(AOwner, sKkt, QSize(666, 470), &IsSZMElement<TZáróRendelkezések>)
{
}

TtvSZM_zaro_rendelkezesek_zrt::TtvSZM_zaro_rendelkezesek_zrt(QWidget *AOwner)
    : TtvSZMTablePanel(AOwner, sZrt, QSize(666, 368), &IsSZMElement<TZáróRendelkezések>)
{
}

TtvSZM_zaro_rendelkezesek_egysz_zrt::TtvSZM_zaro_rendelkezesek_egysz_zrt(QWidget *AOwner)
    : TtvSZMTablePanel(AOwner, sEgyszZrt, QSize(666, 368), &IsSZMElement<TZáróRendelkezések>)
{
}

TtvSZM_egyeb_rendelkezesek_egysz_ec::TtvSZM_egyeb_rendelkezesek_egysz_ec(QWidget *AOwner)
    : TtvSZMTablePanel(AOwner, sEc, QSize(650, 302), &IsSZMElement<TZáróRendelkezések>)
{
    // The label must exist before its text can be set, so this runs in the body, after the base
    // class has been given the table.
    Control<TtvLabel>("tvLabel10")->setText(cDots);
}

void TtvSZM_egyeb_rendelkezesek_egysz_ec::SetEcTagAdatai(TEcTagAdatai *Value)
{
    // Only stores the member. The label keeps its text until UpdateName runs.
    FEcTagAdatai = Value;
}

void TtvSZM_egyeb_rendelkezesek_egysz_ec::UpdateName(QObject *)
{
    // The field is declared with the base handler type, since the header only forward-declares
    // TEcTagAdatai; the cast gets the real type back. A null pointer casts to null as well.
    auto *member = dynamic_cast<TEcTagAdatai *>(FEcTagAdatai.data());
    // Without a member the label keeps the text it had.
    if (!member)
        return;
    // A member without a name node empties the label, so the name of an earlier member doesn't
    // stay under the signature.
    const TtvNodeHandler *name = HandlerAt(member, u"TermészetesSzemély/Személymutató/Név"_s);
    Control<TtvLabel>("tvLabel12")->setText(name ? name->XMLNode().Text() : QString());
}

// Expands to a whole constructor definition, which is why the uses below end without a semicolon.
// Height has to follow the table by hand: the last row's bottom plus 6. For sBtLiability that is
// 42 + 36 + 6 = 84.
#define TV_TEXT_PANEL(T, Rows, Height)                                                                       \
    T::T(QWidget *AOwner) : TtvSZMTablePanel(AOwner, Rows, QSize(666, Height), &NoElement) {}

TV_TEXT_PANEL(TtvSZM_tagok_felelossege_bt, sBtLiability, 84)
TV_TEXT_PANEL(TtvSZM_tagok_felelossege_kkt, sKktLiability, 42)
TV_TEXT_PANEL(TtvSZM_jogviszony_megszunese, sMembershipEnds, 42)
TV_TEXT_PANEL(TtvSZM_tarsasag_megszunese_bt_kkt, sPartnershipEnds, 42)
TV_TEXT_PANEL(TtvSZM_tarsasag_megszunese_kft, sKftEnds, 42)
TV_TEXT_PANEL(TtvSZM_tarsasag_megszunese_egysz_kft, sEgyszKftEnds, 42)
TV_TEXT_PANEL(TtvSZM_tarsasag_megszunese_egysz_zrt, sEgyszZrtEnds, 42)
TV_TEXT_PANEL(TtvSZM_tarsasag_megszunese_ec, sEcEnds, 42)
TV_TEXT_PANEL(TtvSZM_tarsasag_megszunese_zrt, sZrtEnds, 42)
TV_TEXT_PANEL(TtvSZM_alapitoi_hatarozat_egysz_kft, sEgyszKftDecision, 60)
TV_TEXT_PANEL(TtvSZM_alapitoi_hatarozat_egysz_zrt, sEgyszZrtDecision, 60)

#undef TV_TEXT_PANEL

const std::vector<TtvStripeClass> &SZMClosingClasses()
{
    // Built at the first call and shared by later ones, so the stripe classes aren't asked for
    // during static initialisation. A panel added to this file needs its own entry here to be part
    // of the list.
    static const std::vector<TtvStripeClass> classes{
        TtvSZM_zaro_rendelkezesek_bt::StaticStripeClass(),
        TtvSZM_zaro_rendelkezesek_kkt::StaticStripeClass(),
        TtvSZM_zaro_rendelkezesek_zrt::StaticStripeClass(),
        TtvSZM_zaro_rendelkezesek_egysz_zrt::StaticStripeClass(),
        TtvSZM_egyeb_rendelkezesek_egysz_ec::StaticStripeClass(),
        TtvSZM_tagok_felelossege_bt::StaticStripeClass(),
        TtvSZM_tagok_felelossege_kkt::StaticStripeClass(),
        TtvSZM_jogviszony_megszunese::StaticStripeClass(),
        TtvSZM_tarsasag_megszunese_bt_kkt::StaticStripeClass(),
        TtvSZM_tarsasag_megszunese_kft::StaticStripeClass(),
        TtvSZM_tarsasag_megszunese_egysz_kft::StaticStripeClass(),
        TtvSZM_tarsasag_megszunese_egysz_zrt::StaticStripeClass(),
        TtvSZM_tarsasag_megszunese_ec::StaticStripeClass(),
        TtvSZM_tarsasag_megszunese_zrt::StaticStripeClass(),
        TtvSZM_alapitoi_hatarozat_egysz_kft::StaticStripeClass(),
        TtvSZM_alapitoi_hatarozat_egysz_zrt::StaticStripeClass(),
    };
    return classes;
}

} // namespace tv::contract::view
