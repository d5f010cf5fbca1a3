/*
 * Describes the share chapters of a Zrt as constant tables of controls, with geometry and XML
 * paths, and adds the behaviour that a table cannot hold. Each constructor passes its table to the
 * base class and later finds controls again by object name, so the names in the tables and in the
 * code have to agree. The distribution chapter holds a container of shareholder rows, and each of
 * those holds a container of non-cash items. Row numbers come from the shareholder entries, while
 * the closing clause takes its number from the row count through a callback on the container.
 * Binding comes first, then the controls, then the numbering.
 */
#include "contract/view/Utv4SZM_reszvenyek_zrt.h"

#include "contract/Utv4SZM_XMLComplexTypes.h"
#include "contract/Utv4SZM_XMLGenerator.h"
#include "contract/view/UCheckText.h"
#include "contract/view/Utv4SZM_Address.h"
#include "contract/view/Utv4SZM_nev_cim.h"
#include "core/editor/Utv4Label.h"
#include "core/model/Utv4Rovat.h"

#include <QPointer>

namespace tv::contract::view {

using namespace Qt::StringLiterals;

namespace {

using K = TtvPanelControl;

// Path is relative to the element that the row or chapter is bound to: "Összeg" in a shareholder
// row means the amount below that shareholder's entry.
constexpr TtvPanelRow Num(const char *Name, QRect Geometry, const char *Path)
{
    return {.Kind = K::NumEdit, .ObjectName = Name, .Geometry = Geometry, .Path = Path};
}

TtvPanelRow Stripe(const char *Name, QRect Geometry, const char *Path, TtvStripeClass Class)
{
    return {.Kind = K::Stripe, .ObjectName = Name, .Geometry = Geometry, .Path = Path, .StripeClass = Class};
}

// The object name is fixed, so a table can hold one such container, and Shareholders() and
// NonCash() rely on that name. Minimum is the least number of rows: 2 for the shareholders, 1 for
// the non-cash items.
TtvPanelRow Rows(QRect Geometry, const char *Path, TtvStripeClass Class, int Minimum)
{
    return {.Kind = K::Container, .ObjectName = "tvRepeatStripeContainer1", .Geometry = Geometry, .Path = Path,
            .StripeClass = Class, .Factory = &MakeSZMContainer, .Bind = &BindSZMContainer, .Minimum = Minimum};
}

// Used for the row's own size, for its container and for what stands below it, so all move
// together: the container starts at 24 and ends at 541, and the clause follows at 547.
constexpr int cRowHeight = 517;
// The item's number edit ends at 54, which leaves 4 below it. In the shareholder row the container
// spans 356 to 414, and the next caption starts at 420, so a greater height means moving the lines
// below too.
constexpr int cNonCashHeight = 58;

const TtvPanelRow sNonCash[] = {
    SZMLabel("tvLabel1", "megnevezése: ", QRect(0, 4, 0, 18)),
    {.Kind = K::Memo, .ObjectName = "tvMemo1", .Geometry = QRect(90, 0, 460, 26), .Path = "Megnevezés"},
    SZMLabel("tvLabel2", " értéke: ", QRect(0, 34, 0, 18)),
    Num("tvNumEdit1", QRect(90, 32, 120, 22), "Érték"),
    SZMLabel("tvLabel3", "Ft,", QRect(214, 34, 0, 18)),
};

// The value of the choice, kept apart from its caption, which also shows a slash.
constexpr char cAtFounding[] = "alapításkor";

// The person's block and the firm's block are both laid out, each with its own path. Object names
// do not follow the order on screen: tvNumEdit6 stands between tvNumEdit2 and tvNumEdit3. The
// constructor and iShareholder refer to controls by these names, so renaming one here means
// changing it there as well.
const TtvPanelRow sShareholder[] = {
    {.Kind = K::Label, .ObjectName = "tvLabel22", .Caption = "6.1.", .Geometry = QRect(0, 4, 40, 18)},
    Stripe("tvSZM_nev_cim1", QRect(44, 0, 580, 62), "TermészetesSzemély/Személymutató",
           TtvSZM_nev_cim::StaticStripeClass()),
    SZMLabel("tvLabel1", "Cégnév (név):", QRect(44, 70, 0, 18)),
    {.Kind = K::Button, .ObjectName = "Button1", .Caption = "Cégnév (név):", .Geometry = QRect(44, 66, 100, 26),
     .Printable = false},
    SZMEdit("tvEdit1", QRect(148, 66, 476, 24), "Cégmutató/CégAzonosító/Név"),
    SZMLabel("tvLabel2", "Cégjegyzékszám (nyilvántartási szám):", QRect(44, 98, 0, 18)),
    SZMEdit("tvEdit2", QRect(324, 96, 200, 22), "Cégmutató/CégAzonosító/Cégjegyzékszám"),
    SZMLabel("tvLabel3", "Székhely:", QRect(44, 126, 0, 18)),
    Stripe("tvSZM_Address_field1", QRect(124, 122, 500, 27), "Cégmutató/CégAzonosító/TagoltCím",
           TtvSZM_Address_field::StaticStripeClass()),
    SZMLabel("tvLabel4", "Képviseletre jogosult neve:", QRect(44, 146, 0, 18)),
    Stripe("tvSZM_nev_cim2", QRect(44, 166, 580, 62), "Cégmutató/CégAzonosító/KépviseletreJogosultak/KépviselőAdatai",
           TtvSZM_nev_cim::StaticStripeClass()),
    SZMLabel("tvLabel5", "Vagyoni hozzájárulás:", QRect(44, 236, 0, 18)),
    Num("tvNumEdit1", QRect(200, 234, 120, 22), "Összeg"),
    SZMLabel("tvLabel6", "Ft, amelyből", QRect(324, 236, 0, 18)),
    SZMLabel("tvLabel7", "a)", QRect(64, 262, 0, 18)),
    SZMLabel("tvLabel8", " készpénz:", QRect(84, 262, 0, 18)),
    Num("tvNumEdit2", QRect(160, 260, 120, 22), "Készpénz/Összeg"),
    SZMLabel("tvLabel9", "Ft,", QRect(284, 262, 0, 18)),
    SZMLabel("tvLabel10", "ebből az alapításkor befizetésre kerül ", QRect(84, 288, 0, 18)),
    Num("tvNumEdit6", QRect(330, 286, 120, 22), "Készpénz/CégbejegyzésigSzolgáltatandóÖsszeg"),
    SZMLabel("tvLabel11", "Ft a társaság pénzforgalmi számlájára;", QRect(84, 312, 0, 18)),
    SZMLabel("tvLabel12", "b)", QRect(64, 336, 0, 18)),
    SZMLabel("tvLabel13", " nem pénzbeli hozzájárulás", QRect(84, 336, 0, 18)),
    // Bound between the cash part and the provision, as its place in the clause.
    Rows(QRect(64, 356, 582, cNonCashHeight), "NemPénzbeliHozzájárulás",
         TtvSZMRS_reszvenyek_megoszlasa_zrt_nem_penzbeli::StaticStripeClass(), 1),
    SZMLabel("tvLabel14", "amelyet ", QRect(84, 420, 0, 18)),
    SZMGroup("tvCheckTextGroup2", "RendelkezésreBocsátásMódja"),
    SZMChoice("tvCheckText1", "tvCheckTextGroup2", "alapításkor/", cAtFounding, QRect(140, 420, 90, 18),
              rfUnnumbered),
    SZMChoice("tvCheckText2", "tvCheckTextGroup2", "cégbejegyzést követően", "cégbejegyzést követően",
              QRect(232, 420, 170, 18), rfUnnumbered),
    SZMEdit("tvEdit3", QRect(84, 442, 150, 22), "RendelkezésreBocsátásIdeje"),
    SZMLabel("tvLabel15", "-ig  a társaság rendelkezésére", QRect(238, 444, 0, 18)),
    SZMLabel("tvLabel16", "bocsát.", QRect(440, 444, 0, 18)),
    SZMLabel("tvLabel17", "Részvények száma: a pénzbeli hozzájárulás után:", QRect(44, 470, 0, 18)),
    Num("tvNumEdit3", QRect(360, 468, 80, 22), "RészvényekSzáma/PénzbeliHozzájárulásUtán"),
    SZMLabel("tvLabel18", "db,", QRect(444, 470, 0, 18)),
    SZMLabel("tvLabel19", "a nem pénzbeli hozzájárulás után:", QRect(140, 494, 0, 18)),
    Num("tvNumEdit4", QRect(360, 492, 80, 22), "RészvényekSzáma/NemPénzbeliHozzájárulásUtán"),
    SZMLabel("tvLabel20", "db,", QRect(444, 494, 0, 18)),
    SZMLabel("tvLabel21", "összesen:", QRect(476, 494, 0, 18)),
    Num("tvNumEdit5", QRect(540, 492, 60, 22), "RészvényekSzáma/Összesen"),
    SZMLabel("tvLabel23", "db.", QRect(604, 494, 0, 18)),
};

// Paths start at the contract's root, since the chapter draws on two branches of it. The "6.2."
// caption is only a start value that Renumber() replaces.
const TtvPanelRow sChapter[] = {
    SZMText("tvLabel2",
            "Az 5. 3. pontban meghatározott részvények a részvényesek között az alábbiak szerint oszlanak meg:",
            QRect(0, 0, 650, 18)),
    Rows(QRect(0, 24, 650, cRowHeight), "ÁltalánosAdatok/TagokTörzsbetétje",
         TtvSZMRS_reszvenyek_megoszlasa_zrt::StaticStripeClass(), 2),
    {.Kind = K::Label, .ObjectName = "tvLabel3", .Caption = "6.2.", .Geometry = QRect(0, cRowHeight + 30, 40, 18)},
    SZMText("tvLabel4", "Amennyiben a részvényesek az alaptőke készpénz részét teljes egészében alapításkor nem fizették",
            QRect(44, cRowHeight + 30, 606, 18)),
    SZMLabel("tvLabel5", "be, kötelesek a fennmaradó összeget ", QRect(44, cRowHeight + 56, 0, 18)),
    SZMEdit("tvEdit1", QRect(276, cRowHeight + 54, 110, 22), "CégformátólFüggőAdatok/TörzsbetétekHatárideje/PénzbeliHozzájárulás"),
    SZMLabel("tvLabel6", "-ig befizetni a társaság pénzforgalmi ", QRect(390, cRowHeight + 56, 0, 18)),
    SZMLabel("tvLabel7", "számlájára.", QRect(44, cRowHeight + 80, 0, 18)),
};

// Both choices name the same group, which ties them to the one element "Korlátozás"; the short
// values "nem" and "igen" stand for the long sentences shown.
const TtvPanelRow sTransfer[] = {
    SZMLabel("tvLabel1", "A részvények átruházásához", QRect(0, 2, 0, 18)),
    SZMGroup("tvCheckTextGroup1", "Korlátozás", "", nullptr),
    SZMChoice("tvCheckText1", "tvCheckTextGroup1", "a részvénytársaság beleegyezésére nincs szükség.", "nem",
              QRect(20, 22, 630, 18)),
    SZMChoice("tvCheckText2", "tvCheckTextGroup1",
              "a részvénytársaság beleegyezésére van szükség a Polgári Törvénykönyvről szóló 2013. évi V. törvény "
              "(Ptk.) 3:220 §-ában meghatározott módon.",
              "igen", QRect(20, 42, 630, 36)),
    SZMLabel("tvLabel2", "A társasági beleegyezés megtagadásának oka(i):", QRect(0, 84, 0, 18)),
    {.Kind = K::Memo, .ObjectName = "tvMemo1", .Geometry = QRect(20, 106, 630, 30), .Path = "MegtagadásOka"},
};

// A shareholder's amounts are in forints.
using I = TSZMImplied;
// One amount feeds two further elements beside it, the sum in words and the currency, so neither
// needs a control of its own.
constexpr TSZMImpliedRow iNonCash[] = {{"tvNumEdit1", "Szövegesen", I::Words}, {"tvNumEdit1", "Pénznem", I::Forint}};
// The derived paths lie beside the amount they belong to: tvNumEdit2 is bound to
// "Készpénz/Összeg", so its words go to "Készpénz/Szövegesen". The share counts in tvNumEdit3 to
// tvNumEdit5 are not money and have no line here.
constexpr TSZMImpliedRow iShareholder[] = {
    {"tvNumEdit1", "Szövegesen", I::Words},
    {"tvNumEdit1", "Pénznem", I::Forint},
    {"tvNumEdit2", "Készpénz/Szövegesen", I::Words},
    {"tvNumEdit2", "Készpénz/Pénznem", I::Forint},
    {"tvNumEdit6", "Készpénz/CégbejegyzésigSzolgáltatandóSzövegesen", I::Words},
    {"tvNumEdit6", "Készpénz/CégbejegyzésigSzolgáltatandóPénznem", I::Forint},
};

} // namespace

// --- rows

TtvSZMRS_reszvenyek_megoszlasa_zrt_nem_penzbeli::TtvSZMRS_reszvenyek_megoszlasa_zrt_nem_penzbeli(QWidget *AOwner)
    : TtvSZMTableRow(AOwner, sNonCash)
{
    resize(582, cNonCashHeight);
    // A function is passed instead of the entry, so the entry is looked up when it is needed and
    // not fixed at construction.
    FollowImpliedValues(this, [this] { return AlrovatNode(); }, iNonCash);
}

TtvSZMRS_reszvenyek_megoszlasa_zrt::TtvSZMRS_reszvenyek_megoszlasa_zrt(QWidget *AOwner)
    : TtvSZMPersonRow(AOwner, sShareholder, QSize(650, cRowHeight), "tvEdit1", "tvEdit2")
{
    FollowImpliedValues(this, [this] { return AlrovatNode(); }, iShareholder);
    // Right alignment keeps the end of the number next to the person's block when it grows from
    // "6.9." to "6.10.".
    if (auto *number = findChild<TtvLabel *>(u"tvLabel22"_s, Qt::FindDirectChildrenOnly))
        number->setAlignment(Qt::AlignRight | Qt::AlignTop);
}

// Searches direct children only, because the chapter's container has the same object name and
// names are unique only within one panel. Null if the row has no such child.
TtvRepeatStripeContainer *TtvSZMRS_reszvenyek_megoszlasa_zrt::NonCash() const
{
    return findChild<TtvRepeatStripeContainer *>(u"tvRepeatStripeContainer1"_s, Qt::FindDirectChildrenOnly);
}

// Puts the entry's own number between "6." and ".", so an entry numbered 3 shows "6.3.". Without
// an entry or the label, the caption stays as it was.
void TtvSZMRS_reszvenyek_megoszlasa_zrt::UpdateSorszám()
{
    TtvSZMPersonRow::UpdateSorszám();
    TAlrovat *entry = AlrovatNode();
    auto *number = findChild<TtvLabel *>(u"tvLabel22"_s, Qt::FindDirectChildrenOnly);
    if (entry && number)
        number->setText(u"6."_s + (entry->Sorszám() ? entry->Sorszám()->XMLNode().Text() : QString()) + u"."_s);
}

// --- chapters

TtvSZM_reszvenyek_megoszlasa_zrt::TtvSZM_reszvenyek_megoszlasa_zrt(QWidget *AOwner)
    : TtvSZMTablePanel(AOwner, sChapter, QSize(650, 646), &IsSZMElement<TSzerződésminta>)
{
    if (auto *clause = Control<TtvLabel>("tvLabel3"))
        clause->setAlignment(Qt::AlignRight | Qt::AlignTop);
    if (TtvRepeatStripeContainer *rows = Shareholders()) {
        // The container keeps this callback, so it holds a guarded pointer: a call that comes
        // after the chapter is gone does nothing.
        QPointer<TtvSZM_reszvenyek_megoszlasa_zrt> self(this);
        rows->SetOnSorszámUpdate([self](QObject *) {
            if (self)
                self->Renumber();
        });
    }
}

TtvRepeatStripeContainer *TtvSZM_reszvenyek_megoszlasa_zrt::Shareholders() const
{
    return Control<TtvRepeatStripeContainer>("tvRepeatStripeContainer1");
}

// The base class runs first so that Element() already gives the new root. A section with no
// entries, or with two or more, is left alone; a missing branch of the contract is skipped.
void TtvSZM_reszvenyek_megoszlasa_zrt::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvSZMTablePanel::SetNodeHandler(Value);
    auto *root = dynamic_cast<TSzerződésminta *>(Element());
    TRovat *entries = root && root->ÁltalánosAdatok ? root->ÁltalánosAdatok->TagokTörzsbetétje : nullptr;
    // A Zrt has two shareholders at least: a lone entry is continued.
    if (entries && entries->Alrovatok().size() == 1)
        entries->ContinueAlrovat(entries->Alrovatok().first());
}

void TtvSZM_reszvenyek_megoszlasa_zrt::AssignControls()
{
    TtvSZMTablePanel::AssignControls();
    // Numbers are refreshed only after the base class has assigned the controls, and only with an
    // element bound.
    if (TtvRepeatStripeContainer *rows = Shareholders(); rows && Element())
        rows->SorszámFrissítés();
}

// Counts rows, not entries: two shareholders take 6.1. and 6.2., so the clause becomes "6.3.".
void TtvSZM_reszvenyek_megoszlasa_zrt::Renumber()
{
    TtvRepeatStripeContainer *rows = Shareholders();
    if (auto *clause = Control<TtvLabel>("tvLabel3"); rows && clause)
        clause->setText(u"6."_s + QString::number(rows->RowCount() + 1) + u"."_s);
}

// Bound to the transfer element itself, not to the contract's root, so the paths in sTransfer are
// short.
TtvSZM_reszveny_atruhazasanak_korlatozasa::TtvSZM_reszveny_atruhazasanak_korlatozasa(QWidget *AOwner)
    : TtvSZMTablePanel(AOwner, sTransfer, QSize(650, 141), &IsSZMElement<TRészvényÁtruházás>)
{
}

// Built on the first call and kept until the program ends, so callers may hold on to the
// reference.
const std::vector<TtvStripeClass> &SZMZrtShareClasses()
{
    static const std::vector<TtvStripeClass> classes{
        TtvSZM_reszvenyek_megoszlasa_zrt::StaticStripeClass(),
        TtvSZM_reszveny_atruhazasanak_korlatozasa::StaticStripeClass(),
        TtvSZMRS_reszvenyek_megoszlasa_zrt::StaticStripeClass(),
        TtvSZMRS_reszvenyek_megoszlasa_zrt_nem_penzbeli::StaticStripeClass(),
    };
    return classes;
}

} // namespace tv::contract::view
