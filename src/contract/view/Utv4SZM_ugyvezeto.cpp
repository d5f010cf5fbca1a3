/*
 * Lays out the chapters on who manages and represents a company as constant tables of rows, and
 * makes a widget class of each table. A chapter's table holds list containers whose StripeClass
 * names a row class, and that class hands a table of its own to its base constructor, so a
 * director or entitled member repeats as one whole block. The tables carry the data paths, and the
 * chapter constructors add a size and a predicate over the handler component. On AssignControls
 * the base class goes first and the lists are renumbered after it. Code and tables meet through
 * object names, so renaming a control means changing both.
 */
#include "contract/view/Utv4SZM_ugyvezeto.h"

#include "contract/Utv4SZM_XMLComplexTypes.h"
#include "contract/view/Utv4SZM_Address.h"
#include "contract/view/Utv4SZM_nev.h"
#include "contract/view/Utv4SZM_nev_cim.h"
#include "core/editor/Utv4Edit.h"
#include "core/model/Utv4Rovat.h"

#include <QApplication>

namespace tv::contract::view {

using namespace Qt::StringLiterals;

namespace {

using K = TtvPanelControl;

// Places a name-and-address stripe. The caller gives the object name because one table may hold
// two of them: sDirectorKft has tvSZM_nev_cim1 for the natural person and tvSZM_nev_cim2 for the
// representative of a director that is a firm.
TtvPanelRow Person(const char *Name, QRect Geometry, const char *Path)
{
    return {.Kind = K::Stripe, .ObjectName = Name, .Geometry = Geometry, .Path = Path,
            .StripeClass = TtvSZM_nev_cim::StaticStripeClass()};
}

// Unlike Person, this fixes the object name, so a table can hold one such stripe at most.
// TtvSZMEntitledRow::DoEnter looks the stripe up by exactly this name.
TtvPanelRow MemberName(QRect Geometry, const char *Path)
{
    return {.Kind = K::Stripe, .ObjectName = "tvSZM_nev1", .Geometry = Geometry, .Path = Path,
            .StripeClass = TtvSZM_nev::StaticStripeClass()};
}

// Describes a repeating list. Rows is the class of one repeated block, and Geometry is given that
// block's own size: the list of unlimited members is 616 by 177, as is its row class. Change the
// two sizes together.
TtvPanelRow List(const char *Name, QRect Geometry, const char *Path, TtvStripeClass Rows)
{
    // Factory and Bind go together: one supplies the container and the other ties it to the data
    // at Path. Minimum asks for one row, so that a contract with no entry yet still offers a block
    // to fill in.
    return {.Kind = K::Container, .ObjectName = Name, .Geometry = Geometry, .Path = Path, .StripeClass = Rows,
            .Factory = &MakeSZMContainer, .Bind = &BindSZMContainer, .Minimum = 1};
}

// "A vezető tisztségviselő a társaság ügyvezetését megbízási jogviszonyban/munkaviszonyban
// látja el.", the relation of an entitled member or of every member.
#define TV_RELATION_ROWS(Top, Group, Path, First, Closing)                                          \
    SZMLabel(First, "A vezető tisztségviselő a társaság ügyvezetését", QRect(40, Top, 0, 18)),            \
        SZMGroup(Group, Path),                                                                           \
        SZMChoice(Group "a", Group, "megbízási jogviszonyban/", "megbízási jogviszonyban",               \
                  QRect(40, Top + 20, 190, 18), rfUnnumbered),                                           \
        SZMChoice(Group "b", Group, "munkaviszonyban", "munkaviszonyban", QRect(232, Top + 20, 120, 18), \
                  rfUnnumbered),                                                                         \
        SZMLabel(Closing, " látja el.", QRect(354, Top + 20, 0, 18))

// --- directors

const TtvPanelRow sDirectorKft[] = {
    {.Kind = K::Numbering, .ObjectName = "tvLabel1",
     .Caption = "sorszám. A társaság ügyvezetésére és képviseletére jogosult ügyvezető ", .Geometry = QRect(0, 2, 0, 18)},
    SZMInfo("tvInfo1", "Az ügyvezető személyétől függően az a) vagy a b) alpontot kell kitölteni. ",
            QRect(440, 2, 0, 16)),
    SZMLabel("tvLabel2", "a) Természetes személy ügyvezető adatai: ", QRect(16, 24, 0, 18)),
    Person("tvSZM_nev_cim1", QRect(32, 44, 616, 62), "Személymutató"),
    SZMLabel("tvLabel3", "b) A nem természetes személy ügyvezető adatai: ", QRect(16, 110, 0, 18)),
    SZMLabel("tvLabel4", "ba) Elnevezés ", QRect(32, 136, 0, 18)),
    {.Kind = K::Button, .ObjectName = "Button1", .Caption = "ba) Elnevezés", .Geometry = QRect(32, 132, 100, 26),
     .Printable = false},
    SZMEdit("tvEdit3", QRect(140, 132, 508, 24), "CégAzonosító/Név"),
    SZMLabel("tvLabel5", "bb) Nyilvántartási szám ", QRect(32, 164, 0, 18)),
    SZMInfo("tvInfo2", "Cég esetén cégjegyzékszám ", QRect(200, 164, 0, 16)),
    SZMEdit("tvEdit4", QRect(400, 162, 248, 22), "CégAzonosító/Cégjegyzékszám"),
    SZMLabel("tvLabel6", "bc) Székhely ", QRect(32, 192, 0, 18)),
    {.Kind = K::Stripe, .ObjectName = "tvSZM_Address_field1", .Geometry = QRect(140, 188, 508, 27),
     .Path = "CégAzonosító/TagoltCím", .StripeClass = TtvSZM_Address_field::StaticStripeClass()},
    Person("tvSZM_nev_cim2", QRect(32, 220, 616, 62), "CégAzonosító/KépviseletreJogosultak/KépviselőAdatai"),
    SZMLabel("tvLabel7", "c) Az ügyvezetői megbízatás ", QRect(16, 290, 0, 18)),
    SZMInfo("tvInfo3", "Valamelyik pont jelölendő ", QRect(230, 290, 0, 16)),
    SZMGroup("tvCheckTextGroup1", "MegbízásIdeje/Érték", "", "c"),
    SZMChoice("tvCheckBox1", "tvCheckTextGroup1", "határozott időre szól. ", "határozott időre,",
              QRect(36, 310, 612, 18), 0),
    SZMChoice("tvCheckBox2", "tvCheckTextGroup1", "határozatlan időre szól. ", "határozatlan időre",
              QRect(36, 330, 612, 18), 0),
    SZMLabel("tvLabel8", "d) A megbízatás kezdő időpontja ", QRect(16, 356, 0, 18)),
    SZMEdit("tvEdit1", QRect(260, 354, 150, 22), "MegbízásIdeje/Kezdete"),
    SZMInfo("tvInfo4", "Kitöltése kötelező ", QRect(416, 356, 0, 16)),
    SZMLabel("tvLabel9", "e) A megbízatás lejárta ", QRect(16, 382, 0, 18)),
    SZMEdit("tvEdit2", QRect(260, 380, 150, 22), "MegbízásIdeje/Vége"),
    SZMInfo("tvInfo5", "A XII. pont 1. alpont c) pont ca) alpontja jelölése esetén kitöltendő. ",
            QRect(416, 382, 0, 16)),
    SZMLabel("tvLabel10", "f) A vezető tisztségviselő a társaság ügyvezetését ", QRect(16, 408, 0, 18)),
    SZMInfo("tvInfo6", "Kitöltése nem kötelező, kitöltése esetén valamelyik pont jelölendő ",
            QRect(380, 408, 0, 16)),
    SZMGroup("tvCheckTextGroup2", "MegbízásMódja", "", "f"),
    SZMChoice("tvCheckBox3", "tvCheckTextGroup2", "megbízási jogviszonyban látja el. ", "megbízási jogviszonyban",
              QRect(36, 428, 612, 18), 0),
    SZMChoice("tvCheckBox4", "tvCheckTextGroup2", "munkaviszonyban látja el.", "munkaviszonyban",
              QRect(36, 448, 612, 18), 0),
};

// The whole chapter is one list at the origin, with the same 666 by 515 size as both its row and
// its panel. Headings and numbering therefore belong to the row table, sDirectorKft, and repeat
// with each director.
const TtvPanelRow sDirectorsKft[] = {
    List("tvRepeatStripeContainer1", QRect(0, 0, 666, 515), ".", TtvSZMRS_ugyvezeto_kft::StaticStripeClass()),
};

// Here the clause number and the heading stand outside the list, so they appear once however many
// rows there are. The list starts at 22, below the heading, and ends at 22 + 232 = 254, within the
// panel's height of 258.
const TtvPanelRow sDirectorsEc[] = {
    SZMLabel("tvlblClause1", "6.1.", QRect(0, 0, 40, 18)),
    SZMLabel("tvLabel1", "Az egyéni cég ügyvezetésére és képviseletére jogosult ügyvezető:", QRect(44, 0, 0, 18)),
    List("tvRepeatStripeContainer1", QRect(34, 22, 616, 232), ".", TtvSZMRS_ugyvezeto_ec::StaticStripeClass()),
};

// --- entitled members

#define TV_ENTITLED_ROWS                                                                                     \
    MemberName(QRect(0, 0, 600, 27), "."),                                                                   \
        SZMLabel("tvLabel1", "A jogi személy tag által kijelölt természetes személy:", QRect(0, 30, 0, 18)),  \
        Person("tvSZM_nev_cim1", QRect(0, 48, 596, 62), "Személymutató"),                                    \
        SZMLabel("tvLabel2", "A jogviszony kezdete: ", QRect(0, 114, 0, 18)),                                 \
        SZMEdit("tvEdit1", QRect(200, 112, 150, 22), "JogviszonyKezdete")

// The relation block starts at 136, just under the start date, which ends at 112 + 22 = 134. Its
// choices lie 20 lower, at 156, and end at 174, which fits the row height of 177. The macro glues
// "a" and "b" to the group name, giving tvCheckTextGroup1a and tvCheckTextGroup1b, so the group
// must be passed as a string literal.
const TtvPanelRow sUnlimited[] = {
    TV_ENTITLED_ROWS,
    TV_RELATION_ROWS(136, "tvCheckTextGroup1", "MegbízásMódja", "tvLabel3", "tvLabel4"),
};

// The same block as sUnlimited with an end date put in at 138. That pushes the relation down by
// 26, from 136 to 162, and its choices now end at 200, within the row height of 204. The end date
// takes the names tvLabel5 and tvEdit2, which leaves the shared names the same in both tables.
const TtvPanelRow sFixedTerm[] = {
    TV_ENTITLED_ROWS,
    SZMLabel("tvLabel5", "A jogviszony vége: ", QRect(0, 140, 0, 18)),
    SZMEdit("tvEdit2", QRect(200, 138, 150, 22), "JogviszonyVége"),
    TV_RELATION_ROWS(162, "tvCheckTextGroup1", "MegbízásMódja", "tvLabel3", "tvLabel4"),
};

#undef TV_ENTITLED_ROWS

// --- business management

// Alternatives a) to d); Member is "beltag" in a Bt and "tag" in a Kkt, AllFixed the element
// of c).
#define TV_MANAGEMENT_ROWS(AllUnlimited, AllUnlimitedValue, Listed, AllFixed, AllFixedPath, ListedFixed)         \
    SZMLabel("tvLabel1", "A társaság ügyvezetésére és képviseletére", QRect(0, 0, 0, 18)),                      \
        SZMGroup("tvCheckTextGroup1", "Érték"),                                                                   \
        SZMChoice("tvCheckText1", "tvCheckTextGroup1", AllUnlimited, AllUnlimitedValue, QRect(20, 20, 630, 18)),  \
        SZMLabel("tvLabel2", "A jogviszony kezdete: ", QRect(40, 42, 0, 18)),                                      \
        SZMEdit("tvEdit3", QRect(200, 40, 150, 22), "MindenTagKorlátozásNélkülJogosult/JogviszonyKezdete"),       \
        TV_RELATION_ROWS(66, "tvCheckTextGroup2", "MindenTagKorlátozásNélkülJogosult/MegbízásMódja", "tvLabel3",  \
                         "tvLabel4"),                                                                             \
        SZMChoice("tvCheckText2", "tvCheckTextGroup1", Listed, Listed, QRect(20, 112, 630, 18)),                  \
        List("tvRepeatStripeContainer1", QRect(34, 134, 616, 177), "IdőbeliKorlátozásNélkülJogosultak",           \
             TtvSZMRS_uzletvezetes_korlatozas_nelkul::StaticStripeClass()),                                      \
        SZMChoice("tvCheckText3", "tvCheckTextGroup1", AllFixed, AllFixed, QRect(20, 318, 630, 18)),              \
        SZMLabel("tvLabel5", "A jogviszony kezdete: ", QRect(40, 340, 0, 18)),                                     \
        SZMEdit("tvEdit2", QRect(200, 338, 150, 22), AllFixedPath "/JogviszonyKezdete"),                          \
        SZMLabel("tvLabel6", "A jogviszony vége: ", QRect(40, 366, 0, 18)),                                        \
        SZMEdit("tvEdit4", QRect(200, 364, 150, 22), AllFixedPath "/JogviszonyVége"),                             \
        TV_RELATION_ROWS(390, "tvCheckTextGroup3", AllFixedPath "/MegbízásMódja", "tvLabel7", "tvLabel8"),        \
        SZMChoice("tvCheckText4", "tvCheckTextGroup1", ListedFixed, ListedFixed, QRect(20, 436, 630, 18)),        \
        List("tvRepeatStripeContainer2", QRect(34, 458, 616, 204), "HatározottIdeigJogosultak",                    \
             TtvSZMRS_uzletvezetes_hatarozott_ideig::StaticStripeClass())

// Alternatives a) to d) come from the shared macro, and e) is added below them in the same
// tvCheckTextGroup1, so all five are choices of one group. In a) the caption ends in a full stop
// but the stored value in a comma, whereas b) to d) use one string for both, so rewording those
// captions also changes what is stored. The relation groups are numbered 2 to 4 to keep the names
// of their choices distinct within the panel.
const TtvPanelRow sBt[] = {
    TV_MANAGEMENT_ROWS("minden beltag időbeli korlátozás nélkül jogosult.",
                       "minden beltag időbeli korlátozás nélkül jogosult,",
                       "az alábbi beltag(ok) és/vagy kültag(ok) időbeli korlátozás nélkül jogosult(ak):",
                       "minden beltag határozott ideig jogosult,", "MindenBeltagHatározottIdeigJogosult",
                       "az alábbi beltag(ok) és/vagy kültag(ok) határozott ideig jogosult(ak):"),
    // e) says "ügyvezetésre" and stores "üzletvezetésre", as stored contracts hold it.
    SZMChoice("tvCheckText5", "tvCheckTextGroup1",
              "az alábbi, egyetlen ügyvezetésre és képviseletre jogosult tag, időbeli korlátozás nélkül jogosult:",
              "az alábbi, egyetlen üzletvezetésre és képviseletre jogosult tag időbeli korlátozás nélkül jogosult:",
              QRect(20, 668, 630, 18)),
    MemberName(QRect(40, 690, 600, 27), "IdőbeliKorlátozásNélkülJogosultSzemély"),
    SZMLabel("tvLabel9", "A jogi személy tag által kijelölt természetes személy:", QRect(40, 722, 0, 18)),
    Person("tvSZM_nev_cim1", QRect(40, 742, 596, 62), "IdőbeliKorlátozásNélkülJogosultSzemély/Személymutató"),
    SZMLabel("tvLabel10", "A jogviszony kezdete: ", QRect(40, 810, 0, 18)),
    SZMEdit("tvEdit7", QRect(200, 808, 150, 22), "IdőbeliKorlátozásNélkülJogosultSzemély/JogviszonyKezdete"),
    TV_RELATION_ROWS(834, "tvCheckTextGroup4", "IdőbeliKorlátozásNélkülJogosultSzemély/MegbízásMódja", "tvLabel11",
                     "tvLabel12"),
};

// A Kkt has no fifth alternative, so the table ends with the second list, at 458 + 204 = 662. The
// element of c) differs from the Bt's and is passed in, while the paths of a), b) and d) are fixed
// in the macro and shared by both company forms. The stored value of c) has no closing comma here,
// unlike the Bt's, so the two strings are not interchangeable.
const TtvPanelRow sKkt[] = {
    TV_MANAGEMENT_ROWS("minden tag időbeli korlátozás nélkül jogosult.", "minden tag időbeli korlátozás nélkül jogosult,",
                       "az alábbi tag(ok) időbeli korlátozás nélkül jogosult(ak):", "minden tag határozott ideig jogosult",
                       "MindenTagHatározottIdeigJogosult", "az alábbi tag(ok) határozott ideig jogosult(ak):"),
};

#undef TV_MANAGEMENT_ROWS
#undef TV_RELATION_ROWS

} // namespace

// --- rows

TtvSZMRS_ugyvezeto_kft::TtvSZMRS_ugyvezeto_kft(QWidget *AOwner)
    : TtvSZMPersonRow(AOwner, sDirectorKft, QSize(666, 515))
{
    // This must stay in the constructor body: the controls described by sDirectorKft come from the
    // base constructor.
    SetKftPersonCaptions(this);
    // Both names are rows of sDirectorKft, the numbered heading and the info beside it, each at
    // top 2. The heading is given no width in the table, so the x of 440 there does not follow
    // from its text.
    SetGlyphAfterHeading("tvLabel1", "tvInfo1");
}

// The rows come from SZMOfficerTermRows() instead of a table above, so a change to that table
// shows in this chapter too. The size has to agree with the list in sDirectorsEc, 616 by 232.
TtvSZMRS_ugyvezeto_ec::TtvSZMRS_ugyvezeto_ec(QWidget *AOwner)
    : TtvSZMPersonRow(AOwner, SZMOfficerTermRows(), QSize(616, 232))
{
}

TtvSZMEntitledRow::TtvSZMEntitledRow(QWidget *AOwner, TtvPanelTable Rows, QSize Size) : TtvSZMTableRow(AOwner, Rows)
{
    // A tab stop of its own, which hands the caret to the member's name.
    setFocusPolicy(Qt::TabFocus);
    // The size comes from the subclass because the two tables differ in height: 177 without an end
    // date and 204 with one.
    resize(Size);
}

// Passes the focus on only when the row itself was entered, as by tabbing to it. If the user goes
// straight to a control inside, such as the start date, that control is the focus widget and the
// caret stays there.
void TtvSZMEntitledRow::DoEnter()
{
    // Read before the base handler runs, so that nothing the handler does to the focus can alter
    // the answer.
    const bool itself = QApplication::focusWidget() == this;
    TtvSZMTableRow::DoEnter();
    // The search stops at direct children, where MemberName put the stripe. If the stripe is
    // absent or its edit is disabled, the focus stays on the row.
    auto *name = findChild<TtvSZM_nev *>(u"tvSZM_nev1"_s, Qt::FindDirectChildrenOnly);
    if (itself && name && name->tvEdit1->isEnabled())
        name->tvEdit1->setFocus(Qt::TabFocusReason);
}

// The height has to cover sUnlimited and match the first list of the Bt and Kkt chapters, which
// share this row class.
TtvSZMRS_uzletvezetes_korlatozas_nelkul::TtvSZMRS_uzletvezetes_korlatozas_nelkul(QWidget *AOwner)
    : TtvSZMEntitledRow(AOwner, sUnlimited, QSize(616, 177))
{
}

// Used by the second list of both chapters, whose geometry repeats this size. Another line in
// sFixedTerm would mean changing the size here and in the macro, and moving down whatever follows
// that list.
TtvSZMRS_uzletvezetes_hatarozott_ideig::TtvSZMRS_uzletvezetes_hatarozott_ideig(QWidget *AOwner)
    : TtvSZMEntitledRow(AOwner, sFixedTerm, QSize(616, 204))
{
}

// --- chapters

void TtvSZMListsPanel::AssignControls()
{
    // The base call comes first because renumbering works on the rows that exist after binding.
    // The null name then matches lists of any name, so a Bt chapter has both of its lists
    // renumbered without naming them. Lists nested inside a row are not reached, as only direct
    // children are searched.
    TtvSZMTablePanel::AssignControls();
    for (auto *list : findChildren<TtvRepeatStripeContainer *>(QString(), Qt::FindDirectChildrenOnly))
        list->SorszámFrissítés();
}

// The predicate tests the handler component for a TRovat. The Ec chapter uses the same element
// type, so that type alone does not tell the two chapters apart.
TtvSZM_ugyvezeto_kft::TtvSZM_ugyvezeto_kft(QWidget *AOwner)
    : TtvSZMListsPanel(AOwner, sDirectorsKft, QSize(666, 515), &IsSZMElement<TRovat>)
{
}

// The height of 258 leaves 4 below the list, which ends at 254.
TtvSZM_ugyvezeto_ec::TtvSZM_ugyvezeto_ec(QWidget *AOwner)
    : TtvSZMListsPanel(AOwner, sDirectorsEc, QSize(666, 258), &IsSZMElement<TRovat>)
{
}

// Has an element type of its own, unlike the two director chapters. The height of 880 makes room
// for alternative e), whose last line starts at 834 + 20 = 854 and ends at 872.
TtvSZM_uzletvezetes_kepviselet_bt::TtvSZM_uzletvezetes_kepviselet_bt(QWidget *AOwner)
    : TtvSZMListsPanel(AOwner, sBt, QSize(666, 880), &IsSZMElement<TBetétiTársaságÜzletvezetésKépviselet>)
{
}

// The height of 666 is the 662 where the shared alternatives end, plus 4.
TtvSZM_uzletvezetes_kepviselet_kkt::TtvSZM_uzletvezetes_kepviselet_kkt(QWidget *AOwner)
    : TtvSZMListsPanel(AOwner, sKkt, QSize(666, 666), &IsSZMElement<TKözkeresetiTársaságÜzletvezetésKépviselet>)
{
}

// Gives the classes in a fixed order: the chapters, their row classes, and lastly TtvSZM_nev, the
// name stripe that MemberName places. A new chapter or row class in this file has to be added here
// by hand.
const std::vector<TtvStripeClass> &SZMDirectorClasses()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls cost no copy.
    static const std::vector<TtvStripeClass> classes{
        TtvSZM_ugyvezeto_kft::StaticStripeClass(),
        TtvSZM_ugyvezeto_ec::StaticStripeClass(),
        TtvSZM_uzletvezetes_kepviselet_bt::StaticStripeClass(),
        TtvSZM_uzletvezetes_kepviselet_kkt::StaticStripeClass(),
        TtvSZMRS_ugyvezeto_kft::StaticStripeClass(),
        TtvSZMRS_ugyvezeto_ec::StaticStripeClass(),
        TtvSZMRS_uzletvezetes_korlatozas_nelkul::StaticStripeClass(),
        TtvSZMRS_uzletvezetes_hatarozott_ideig::StaticStripeClass(),
        TtvSZM_nev::StaticStripeClass(),
    };
    return classes;
}

} // namespace tv::contract::view
