/*
 * Builds the business-share and share-transfer chapters of a Kft contract from constant tables,
 * with a variant of each for the single-member company. In the share chapter lists nest two deep:
 * the panel lists shares, and each share row lists its joint owners. Row constructors first let
 * the base create the controls, then set the size and find the controls by object name to give
 * them captions. When data is bound, a share row renumbers its own list of owners. The
 * single-member chapters use a predicate that refuses every element, so they only show text.
 */
#include "contract/view/Utv4SZM_uzletresz.h"

#include "contract/Utv4SZM_XMLComplexTypes.h"
#include "contract/view/USZMClauseTexts.h"
#include "contract/view/Utv4SZM_nev.h"
#include "contract/view/Utv4SZM_nev_cim.h"
#include "core/editor/URepeatStripes.h"

namespace tv::contract::view {

using namespace Qt::StringLiterals;

namespace {

using K = TtvPanelControl;
using W = TSZMOwnWording;

// Name and path are both fixed: the stripe works on the row's own element, whether the row is a
// share or a joint owner. Both row constructors look for tvSZM_nev1, so the name has to stay the
// same here and there.
TtvPanelRow MemberName(QRect Geometry)
{
    return {.Kind = K::Stripe, .ObjectName = "tvSZM_nev1", .Geometry = Geometry, .Path = ".",
            .StripeClass = TtvSZM_nev::StaticStripeClass()};
}

// Makes only the number field. The "% " sign is a separate label 2 to the right of it, at 200 + 60
// + 2 = 262, and is tied to the field later in the row's constructor.
TtvPanelRow Percent(const char *Name, QRect Geometry, const char *Path)
{
    return {.Kind = K::NumEdit, .ObjectName = Name, .Caption = "Százalékos adattal megadva", .Geometry = Geometry,
            .Path = Path};
}

// Describes a list that asks for at least one row. Geometry repeats the size of the row class
// given in Rows, so the two have to change together.
TtvPanelRow List(const char *Name, QRect Geometry, const char *Path, TtvStripeClass Rows)
{
    return {.Kind = K::Container, .ObjectName = Name, .Geometry = Geometry, .Path = Path, .StripeClass = Rows,
            .Factory = &MakeSZMContainer, .Bind = &BindSZMContainer, .Minimum = 1};
}

// The name stops short of the row's add and delete buttons.
const TtvPanelRow sOwner[] = {MemberName(QRect(0, 4, 578, 27))};

// One row holds both forms of a share: a) writes to the share's own element and b) to paths under
// KözösÜzletrész. No choice group joins them, so nothing in this table makes one exclude the
// other. The list of owners ends at 174 + 38 = 212, the representative follows at 218 and ends at
// 280, within the row height of 288.
const TtvPanelRow sShare[] = {
    {.Kind = K::Numbering, .ObjectName = "tvLabel1", .Caption = "3.sorszám. A tag üzletrésze ",
     .Geometry = QRect(0, 2, 0, 18)},
    SZMLabel("tvLabel2", "a) Önálló üzletrész esetén: ", QRect(16, 24, 0, 18)),
    SZMInfo("tvInfo1", "Önálló üzletrész esetén kötelezően kitöltendő", QRect(220, 24, 0, 16)),
    SZMLabel("tvLabel3", "aa) üzletrész mértéke ", QRect(32, 48, 0, 18)),
    Percent("tvEdit1", QRect(200, 46, 60, 22), "Százalék"),
    SZMLabel("tvLabel7", "% ", QRect(262, 48, 0, 18)),
    MemberName(QRect(32, 72, 616, 27)),
    SZMLabel("tvLabel4", "b) Közös üzletrész esetén: ", QRect(16, 104, 0, 18)),
    SZMInfo("tvInfo2", "Közös üzletrész esetén kötelezően kitöltendő", QRect(220, 104, 0, 16)),
    SZMLabel("tvLabel5", "ba) üzletrész mértéke ", QRect(32, 128, 0, 18)),
    Percent("tvEdit2", QRect(200, 126, 60, 22), "KözösÜzletrész/Százalék"),
    SZMLabel("tvLabel8", "% ", QRect(262, 128, 0, 18)),
    SZMLabel("tvLabel6", "bb) üzletrész jogosultjainak neve (elnevezése) ", QRect(32, 154, 0, 18)),
    List("tvRepeatStripeContainer1", QRect(50, 174, 598, 38), "KözösÜzletrész/Tulajdonosok",
         TtvSZMRS_uzletresz_tulajdonos::StaticStripeClass()),
    {.Kind = K::Stripe, .ObjectName = "tvSZM_nev_cim1", .Geometry = QRect(32, 218, 616, 62),
     .Path = "KözösÜzletrész/KözösKépviselő", .StripeClass = TtvSZM_nev_cim::StaticStripeClass()},
};

// Keeps the clause numbers in a column 24 wide at the left edge, which is why the clause texts
// start at x 24. Clause(60), for instance, gives a box at 0, 60 of 24 by 18.
constexpr QRect Clause(int Top)
{
    return QRect(0, Top, 24, 18);
}

// The first clause is given 54, three lines of 18, and the second starts 6 below it at 60. A
// longer wording would need the later tops moved by hand, as well as the panel height of 400; the
// list now ends at 106 + 288 = 394.
const TtvPanelRow sShares[] = {
    SZMLabel("tvLabel1", "1. ", Clause(0)),
    SZMText("tvLabel2", SZMOwnText(W::KftBusinessShare), QRect(24, 0, 626, 54)),
    SZMLabel("tvLabel3", "2. ", Clause(60)),
    SZMLabel("tvLabel4", "Az üzletrész mértéke a tagok törzsbetétjéhez igazodik. ", QRect(24, 60, 0, 18)),
    SZMLabel("tvLabel5", "3. ", Clause(84)),
    SZMLabel("tvLabel6", "A üzletrészek megoszlása ", QRect(24, 84, 0, 18)),
    List("tvRepeatStripeContainer1", QRect(0, 106, 666, 288), "Üzletrészek",
         TtvSZMRS_uzletreszek_kft::StaticStripeClass()),
};

// Three independent questions, each a group with its own path and two choices. The captions end in
// a space that the stored values lack, so the two strings of a choice must not be merged: the
// value is what the contract holds. The last clause ends at 242 + 18 = 260, within the panel
// height of 266.
const TtvPanelRow sTransfer[] = {
    SZMLabel("tvLabel1", "1. ", Clause(0)),
    SZMLabel("tvLabel2", "Az üzletrész a társaság tagjaira szabadon átruházható. ", QRect(24, 0, 0, 18)),
    SZMLabel("tvLabel3", "2. ", Clause(24)),
    SZMText("tvLabel4", SZMOwnText(W::KftPreEmption), QRect(24, 24, 500, 36)),
    SZMInfo("tvInfo1", "Valamelyik pont jelölendő ", QRect(530, 24, 0, 16)),
    SZMGroup("tvCheckTextGroup1", "ElővásárlásiJog/Érték"),
    SZMChoice("tvCheckText1", "tvCheckTextGroup1", "jogosultság a fenti sorrendben illeti meg. ",
              "jogosultság a fenti sorrendben illeti meg.", QRect(44, 64, 606, 18)),
    SZMChoice("tvCheckText2", "tvCheckTextGroup1", "jogosultság nem illeti meg. ", "jogosultság nem illeti meg.",
              QRect(44, 84, 606, 18)),
    SZMLabel("tvLabel5", "3. ", Clause(110)),
    SZMLabel("tvLabel6", "Az üzletrész kívülálló személyre történő átruházásához ", QRect(24, 110, 0, 18)),
    SZMInfo("tvInfo2", "Valamelyik pont jelölendő ", QRect(420, 110, 0, 16)),
    SZMGroup("tvCheckTextGroup2", "SzemélyreÁtruházás/Érték"),
    SZMChoice("tvCheckText3", "tvCheckTextGroup2", "a taggyűlés (a társaság) beleegyezése szükséges. ",
              "a taggyűlés (a társaság) beleegyezése szükséges.", QRect(44, 130, 606, 18)),
    SZMChoice("tvCheckText4", "tvCheckTextGroup2", "a taggyűlés (a társaság) beleegyezése nem szükséges. ",
              "a taggyűlés (a társaság) beleegyezése nem szükséges.", QRect(44, 150, 606, 18)),
    SZMLabel("tvLabel7", "4. ", Clause(176)),
    SZMLabel("tvLabel8", "Pénzszolgáltatás ellenében történő átruházáson kívüli jogcímen ", QRect(24, 176, 0, 18)),
    SZMInfo("tvInfo3", "Valamelyik pont jelölendő ", QRect(470, 176, 0, 16)),
    SZMGroup("tvCheckTextGroup3", "AdásvételKívüliJogcím/Érték"),
    SZMChoice("tvCheckText5", "tvCheckTextGroup3", "az üzletrész átruházható. ", "az üzletrész átruházható",
              QRect(44, 196, 606, 18)),
    SZMChoice("tvCheckText6", "tvCheckTextGroup3", "az üzletrész nem ruházható át. ", "az üzletrész nem ruházható át.",
              QRect(44, 216, 606, 18)),
    SZMLabel("tvLabel9", "5. ", Clause(242)),
    SZMLabel("tvLabel10", "Az üzletrész felosztásához a taggyűlés hozzájárulása szükséges. ", QRect(24, 242, 0, 18)),
};

// The wording comes from SZMOwnText, and the box leaves it two lines of 18.
const TtvPanelRow sSingleShare[] = {
    SZMText("tvLabel1", SZMOwnText(W::EgyszKftBusinessShare), QRect(0, 0, 650, 36)),
};

// The second text ends at 24 + 54 = 78, just inside the panel height of 80.
const TtvPanelRow sSingleTransfer[] = {
    SZMLabel("tvLabel1", "1. ", Clause(0)),
    SZMLabel("tvLabel2", "Az egyszemélyes társaság a saját üzletrészét nem szerezheti meg. ", QRect(24, 0, 0, 18)),
    SZMLabel("tvLabel3", "2. ", Clause(24)),
    SZMText("tvLabel4", SZMOwnText(W::EgyszKftNewMembers), QRect(24, 24, 626, 54)),
};

} // namespace

TtvSZMRS_uzletresz_tulajdonos::TtvSZMRS_uzletresz_tulajdonos(QWidget *AOwner) : TtvSZMTableRow(AOwner, sOwner)
{
    // The same size as the owners' list in sShare. The name stripe ends at 578, which leaves 20
    // free at the right.
    resize(598, 38);
    // The first caption is left empty, so the stripe shows no lettered heading such as the one a
    // share row gives it.
    if (auto *name = findChild<TtvSZM_nev *>(u"tvSZM_nev1"_s, Qt::FindDirectChildrenOnly))
        name->SetCaptions(QString(), u"Név"_s);
}

TtvSZMRS_uzletreszek_kft::TtvSZMRS_uzletreszek_kft(QWidget *AOwner) : TtvSZMTableRow(AOwner, sShare)
{
    // Has to equal the list geometry in sShares, 666 by 288.
    resize(666, 288);
    // Only direct children are searched because each joint owner's row has a stripe of the same
    // name. A deeper search could find an owner's stripe and give it the member's caption.
    if (auto *name = findChild<TtvSZM_nev *>(u"tvSZM_nev1"_s, Qt::FindDirectChildrenOnly))
        name->SetCaptions(u"ab) a tag neve "_s, u"ab) a tag neve "_s);
    // The letters bc) and bd) carry on from ba) and bb) in sShare, so inserting a point there
    // means relettering here.
    if (auto *representative = findChild<TtvSZM_nev_cim *>(u"tvSZM_nev_cim1"_s, Qt::FindDirectChildrenOnly))
        representative->SetCaptions(u"bc) közös képviselő neve "_s, u"bc) közös képviselő neve"_s,
                                    u"bd) közös képviselő lakcíme. "_s);
    // An empty percentage prints without its sign.
    FollowPercentSign(this, "tvEdit1", "tvLabel7");
    // The pairs go by name and the numbers do not line up: tvEdit1 goes with tvLabel7 and tvEdit2
    // with tvLabel8. Each sign follows its own field, so one form of share can show its sign while
    // the other does not.
    FollowPercentSign(this, "tvEdit2", "tvLabel8");
}

// Each share row sees to its own owners, since the list lies inside the row.
void TtvSZMRS_uzletreszek_kft::AssignControls()
{
    // Binding comes first, so that the renumbering below counts the owners just bound.
    TtvSZMTableRow::AssignControls();
    if (auto *owners = findChild<TtvRepeatStripeContainer *>(u"tvRepeatStripeContainer1"_s, Qt::FindDirectChildrenOnly))
        owners->SorszámFrissítés();
}

// Binds to a TKftÜzletrész, under which the list reads Üzletrészek. The class does not override
// AssignControls, so the renumbering in this file covers the owners and not the shares.
TtvSZM_uzletresz_kft::TtvSZM_uzletresz_kft(QWidget *AOwner)
    : TtvSZMTablePanel(AOwner, sShares, QSize(666, 400), &IsSZMElement<TKftÜzletrész>)
{
}

TtvSZM_uzletresz_atruhazas_kft::TtvSZM_uzletresz_atruhazas_kft(QWidget *AOwner)
    : TtvSZMTablePanel(AOwner, sTransfer, QSize(666, 266), &IsSZMElement<TÜzletrészÁtruházás>)
{
}

// The single-member Kft's chapters hold fixed words alone: nothing is bound.
TtvSZM_uzletresz_egysz_kft::TtvSZM_uzletresz_egysz_kft(QWidget *AOwner)
    : TtvSZMTablePanel(AOwner, sSingleShare, QSize(666, 40), [](ItvXMLHandlerComponent *) { return false; })
{
}

// The predicate returns false for any element, as in the chapter before it. A field added to
// sSingleTransfer would need a real element test here before it could hold data.
TtvSZM_uzletresz_atruhazas_egysz_kft::TtvSZM_uzletresz_atruhazas_egysz_kft(QWidget *AOwner)
    : TtvSZMTablePanel(AOwner, sSingleTransfer, QSize(666, 80), [](ItvXMLHandlerComponent *) { return false; })
{
}

// Lists the four chapters first and then the two row classes. A class added to this file has to be
// entered here too.
const std::vector<TtvStripeClass> &SZMBusinessShareClasses()
{
    // Filled once, on the first call, and shared by all later callers through a constant
    // reference.
    static const std::vector<TtvStripeClass> classes{
        TtvSZM_uzletresz_kft::StaticStripeClass(),          TtvSZM_uzletresz_atruhazas_kft::StaticStripeClass(),
        TtvSZM_uzletresz_egysz_kft::StaticStripeClass(),    TtvSZM_uzletresz_atruhazas_egysz_kft::StaticStripeClass(),
        TtvSZMRS_uzletreszek_kft::StaticStripeClass(),      TtvSZMRS_uzletresz_tulajdonos::StaticStripeClass(),
    };
    return classes;
}

} // namespace tv::contract::view
