/*
 * Builds the supervisory-board and the board-of-directors chapters from constant row tables,
 * together with the member rows their lists repeat. Macros hold the rows that contract forms
 * share, and the constructors pair each table with a size, an accepted element, the path of the
 * member list and a least number of members. When a panel gets its node, it fills up a list that
 * is too short, and when its controls are assigned, it refreshes the numbering. Member rows find
 * their person, seat and firm fields by object name, so renaming a control in a table means
 * changing the lookups too.
 */
#include "contract/view/Utv4SZM_felugyelobizottsag.h"

#include "contract/Utv4SZM_XMLComplexTypes.h"
#include "contract/view/UCheckText.h"
#include "contract/view/Utv4SZMFirmPicker.h"
#include "contract/view/Utv4SZM_Address.h"
#include "contract/view/Utv4SZM_nev_cim.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4Info.h"
#include "core/editor/Utv4Label.h"

#include <QApplication>
#include <QPushButton>

namespace tv::contract::view {

using namespace Qt::StringLiterals;

namespace {

using K = TtvPanelControl;

// The name is a parameter because a member row can hold two of these: tvSZM_nev_cim1 for the
// member as a person, tvSZM_nev_cim2 for the representative of a member that is a firm.
TtvPanelRow Person(const char *Name, QRect Geometry, const char *Path)
{
    return {.Kind = K::Stripe, .ObjectName = Name, .Geometry = Geometry, .Path = Path,
            .StripeClass = TtvSZM_nev_cim::StaticStripeClass()};
}

// The object name is fixed, so a table can hold one address only. LaunchFirmPicker looks for it
// under this name and does nothing in a row without it.
TtvPanelRow Address(QRect Geometry, const char *Path)
{
    return {.Kind = K::Stripe, .ObjectName = "tvSZM_Address_field1", .Geometry = Geometry, .Path = Path,
            .StripeClass = TtvSZM_Address_field::StaticStripeClass()};
}

// Minimum is the lower limit given to the container on screen. The panel constructors pass the
// same figure again as the least number of entries in the data, and the two have to change
// together.
TtvPanelRow List(QRect Geometry, const char *Path, TtvStripeClass Rows, int Minimum)
{
    return {.Kind = K::Container, .ObjectName = "tvRepeatStripeContainer1", .Geometry = Geometry, .Path = Path,
            .StripeClass = Rows, .Factory = &MakeSZMContainer, .Bind = &BindSZMContainer, .Minimum = Minimum};
}

// The path of a firm's representative, kept in one place because the Zrt and Kft member rows both
// bind their second person to it.
constexpr char cRep[] = "CégAzonosító/KépviseletreJogosultak/KépviselőAdatai";

// --- supervisory-board members

const TtvPanelRow sMemberZrt[] = {
    Person("tvSZM_nev_cim1", QRect(0, 0, 596, 62), "Személymutató"),
    SZMLabel("tvLabel1", "Cégnév (név):", QRect(0, 70, 0, 18)),
    {.Kind = K::Button, .ObjectName = "Button1", .Caption = "Cégnév (név):", .Geometry = QRect(0, 66, 100, 26),
     .Printable = false},
    SZMEdit("tvEdit3", QRect(104, 66, 492, 24), "CégAzonosító/Név"),
    SZMLabel("tvLabel2", "Cégjegyzékszám (nyilvántartási szám):", QRect(0, 98, 0, 18)),
    SZMEdit("tvEdit4", QRect(280, 96, 200, 22), "CégAzonosító/Cégjegyzékszám"),
    SZMLabel("tvLabel3", "Székhely:", QRect(0, 126, 0, 18)),
    Address(QRect(80, 122, 516, 27), "CégAzonosító/TagoltCím"),
    SZMLabel("tvLabel4", "Képviseletre jogosult neve:", QRect(0, 156, 0, 18)),
    Person("tvSZM_nev_cim2", QRect(0, 176, 596, 62), cRep),
    SZMLabel("tvLabel5", "A megbízatás", QRect(0, 246, 0, 18)),
    SZMGroup("tvCheckTextGroup1", "MegbízásIdeje/Érték"),
    SZMChoice("tvCheckBox1", "tvCheckTextGroup1", "határozott időre", "határozott időre,", QRect(96, 246, 150, 18), 0),
    SZMChoice("tvCheckBox2", "tvCheckTextGroup1", "határozatlan időre", "határozatlan időre", QRect(250, 246, 170, 18), 0),
    SZMLabel("tvLabel6", "szól.", QRect(424, 246, 0, 18)),
    SZMLabel("tvLabel7", "A megbízatás kezdő időpontja: ", QRect(0, 272, 0, 18)),
    SZMEdit("tvEdit1", QRect(230, 270, 150, 22), "MegbízásIdeje/Kezdete"),
    SZMLabel("tvLabel8", "A megbízatás lejárta: ", QRect(0, 298, 0, 18)),
    SZMEdit("tvEdit2", QRect(230, 296, 150, 22), "MegbízásIdeje/Vége"),
};

// Heading is the numbered caption, in which "sorszám" marks the place of the row's number. Button1
// is not printable, and tvLabel3 carries the same words at nearly the same place, so the text does
// not depend on the button. The choices store the wording of the contract, for example "határozott
// időre," with its comma, while the caption reads "határozott időre szól. ". The last edit ends at
// 402, inside the row's height of 406.
#define TV_KFT_MEMBER_ROWS(Heading)                                                                          \
    {.Kind = K::Numbering, .ObjectName = "tvLabel15", .Caption = Heading, .Geometry = QRect(0, 2, 0, 18)},  \
        SZMInfo("tvInfo1", "A felügyelőbizottsági tag személyétől függően az a) \nvagy a b) pontot kell kitölteni ", \
             QRect(330, 2, 0, 16)),                                                                          \
        SZMLabel("tvLabel1", "a) Természetes személy felügyelőbizottsági tag(ok) adatai: ", QRect(16, 24, 0, 18)), \
        Person("tvSZM_nev_cim1", QRect(32, 44, 616, 62), "Személymutató"),                                   \
        SZMLabel("tvLabel2", "b) A nem természetes személy felügyelőbizottsági tag(ok) adatai: ",                 \
            QRect(16, 110, 0, 18)),                                                                          \
        SZMLabel("tvLabel3", "ba) Elnevezés ", QRect(32, 136, 0, 18)),                                            \
        {.Kind = K::Button, .ObjectName = "Button1", .Caption = "ba) Elnevezés", .Geometry = QRect(32, 132, 100, 26), \
         .Printable = false},                                                                                \
        SZMEdit("tvEdit3", QRect(140, 132, 508, 24), "CégAzonosító/Név"),                                       \
        SZMLabel("tvLabel4", "bb) Nyilvántartási szám (cég esetén cégjegyzékszám) ", QRect(32, 164, 0, 18)),      \
        SZMEdit("tvEdit4", QRect(400, 162, 248, 22), "CégAzonosító/Cégjegyzékszám"),                            \
        SZMLabel("tvLabel5", "bc) Székhely ", QRect(32, 192, 0, 18)),                                             \
        Address(QRect(140, 188, 508, 27), "CégAzonosító/TagoltCím"),                                         \
        Person("tvSZM_nev_cim2", QRect(32, 220, 616, 62), cRep),                                             \
        SZMLabel("tvLabel6", "c) A felügyelőbizottsági megbízatás ", QRect(16, 290, 0, 18)),                      \
        SZMInfo("tvInfo2", "Valamelyik pont jelölendő ", QRect(270, 290, 0, 16)),                               \
        SZMGroup("tvCheckTextGroup1", "MegbízásIdeje/Érték", "", "c"),                                              \
        SZMChoice("tvCheckBox1", "tvCheckTextGroup1", "határozott időre szól. ", "határozott időre,",           \
               QRect(36, 310, 612, 18), 0),                                                                  \
        SZMChoice("tvCheckBox2", "tvCheckTextGroup1", "határozatlan időre szól. ", "határozatlan időre",        \
               QRect(36, 330, 612, 18), 0),                                                                  \
        SZMLabel("tvLabel7", "d) A megbízatás kezdő időpontja ", QRect(16, 356, 0, 18)),                          \
        SZMEdit("tvEdit1", QRect(260, 354, 150, 22), "MegbízásIdeje/Kezdete"),                                  \
        SZMInfo("tvInfo3", "Kitöltése kötelező ", QRect(416, 356, 0, 16)),                                      \
        SZMLabel("tvLabel8", "e) A megbízatás lejárta ", QRect(16, 382, 0, 18)),                                  \
        SZMEdit("tvEdit2", QRect(260, 380, 150, 22), "MegbízásIdeje/Vége"),                                     \
        SZMInfo("tvInfo4", "A XV. pont 3. alpont 3.1. pont c) alpont ca) pontja jelölése esetén kitöltendő. ",   \
             QRect(416, 382, 0, 16))

const TtvPanelRow sMemberKft[] = {TV_KFT_MEMBER_ROWS("3.sorszám. A fel ügyelőbizottsági tag adatai ")};
const TtvPanelRow sMemberEgyszKft[] = {TV_KFT_MEMBER_ROWS("3.sorszám. A felügyelőbizottsági tag adatai ")};

#undef TV_KFT_MEMBER_ROWS

// --- board members

#define TV_TERM_ROWS(Top, Prefix, Fixed)                                                                     \
    SZMLabel("tvLabel5", "A megbízatás", QRect(0, Top, 0, 18)), SZMGroup("tvCheckTextGroup1", Prefix "MegbízásIdeje/Érték"), \
        SZMChoice("tvCheckBox1", "tvCheckTextGroup1", "határozott időre,", Fixed, QRect(96, Top, 150, 18), 0),  \
        SZMChoice("tvCheckBox2", "tvCheckTextGroup1", "határozatlan időre", "határozatlan időre",               \
               QRect(250, Top, 170, 18), 0),                                                                 \
        SZMLabel("tvLabel6", "szól.", QRect(424, Top, 0, 18)),                                                    \
        SZMLabel("tvLabel7", "A megbízatás kezdő időpontja: ", QRect(0, Top + 26, 0, 18)),                        \
        SZMEdit("tvEdit1", QRect(230, Top + 24, 150, 22), Prefix "MegbízásIdeje/Kezdete"),                      \
        SZMLabel("tvLabel8", "A megbízatás lejárta: ", QRect(0, Top + 52, 0, 18)),                                \
        SZMEdit("tvEdit2", QRect(230, Top + 50, 150, 22), Prefix "MegbízásIdeje/Vége")

// Prefix is joined to the path by the compiler's joining of adjacent string literals, so it must
// itself be a literal, and "" means a path relative to the row's own node. The first caption ends
// in a slash because the two choices read as one sentence across the line, while the stored value
// has no slash.
#define TV_EMPLOYMENT_ROWS(Top, Prefix)                                                                      \
    SZMLabel("tvLabel9", "A vezető tisztségviselő a társaság ügyvezetését", QRect(0, Top, 0, 18)),                \
        SZMGroup("tvCheckTextGroup2", Prefix "MegbízásMódja"),                                                  \
        SZMChoice("tvCheckText1", "tvCheckTextGroup2", "megbízási jogviszonyban/", "megbízási jogviszonyban",   \
               QRect(0, Top + 20, 190, 18), rfUnnumbered),                                                   \
        SZMChoice("tvCheckText2", "tvCheckTextGroup2", "munkaviszonyban", "munkaviszonyban",                    \
               QRect(192, Top + 20, 120, 18), rfUnnumbered),                                                 \
        SZMLabel("tvLabel10", " látja el.", QRect(314, Top + 20, 0, 18))

// The term starts at 70, so its edits run from 94 to 116 and from 120 to 142. The employment part
// starts at 150 and its choices end at 188. SZMOfficerTermRows hands the same table to other code,
// so a change here also reaches the users of that function.
const TtvPanelRow sBoardMember[] = {
    Person("tvSZM_nev_cim1", QRect(0, 0, 596, 62), "Személymutató"),
    TV_TERM_ROWS(70, "", "határozott időre,"),
    TV_EMPLOYMENT_ROWS(150, ""),
};

// --- panels

#define TV_SUPERVISORY_ZRT_ROWS(C1, C2, C3)                                                                  \
    SZMLabel("tvlblClause1", C1, QRect(0, 0, 40, 18)),                                                            \
        SZMLabel("tvLabel1", "A társaságnál felügyelőbizottság választására", QRect(44, 0, 0, 18)),               \
        SZMGroup("tvCheckTextGroup1", "Választás/Érték"),                                                       \
        SZMChoice("tvCheckBox1", "tvCheckTextGroup1", "sor kerül.", "sor kerül.", QRect(64, 20, 586, 18), 0),   \
        SZMChoice("tvCheckBox2", "tvCheckTextGroup1", "nem kerül sor.", "nem kerül sor.", QRect(64, 40, 586, 18), 0), \
        SZMLabel("tvlblClause2", C2, QRect(0, 64, 40, 18)),                                                       \
        SZMLabel("tvLabel2", "A társaságnál nem ügydöntő felügyelőbizottság működik.", QRect(44, 64, 0, 18)),     \
        SZMLabel("tvlblClause3", C3, QRect(0, 88, 40, 18)),                                                       \
        SZMLabel("tvLabel3", "A felügyelőbizottság tagjai:", QRect(44, 88, 0, 18)),                               \
        List(QRect(34, 110, 616, 324), "Tagok", TtvSZMRS_felugyelobizottsag_tagja::StaticStripeClass(), 3)

// The tables differ only in their clause numbers. The list in them starts at 110 and has the
// height of one member row, 324, so it ends at 434 in a panel 440 high.
const TtvPanelRow sSupervisoryZrt[] = {TV_SUPERVISORY_ZRT_ROWS("14.1.", "14.2.", "14.3.")};
const TtvPanelRow sSupervisoryEgyszZrt[] = {TV_SUPERVISORY_ZRT_ROWS("12.1.", "12.2.", "12.3.")};

#undef TV_SUPERVISORY_ZRT_ROWS

// Rows is the class of the member stripe, the only thing in which the two Kft tables differ. The
// list asks for one member, not three as in the Zrt tables, and the hint beside it tells the user
// when fewer than three are not enough. It ends at 110 + 406 = 516, inside the panel's 520.
#define TV_SUPERVISORY_KFT_ROWS(Rows)                                                                        \
    SZMLabel("tvLabel1", "1. A társaságnál felügyelőbizottság választására ", QRect(0, 0, 0, 18)),                \
        SZMInfo("tvInfo1", "Valamelyik pont jelölendő ", QRect(360, 0, 0, 16)),                                 \
        SZMGroup("tvCheckTextGroup1", "Választás/Érték"),                                                       \
        SZMChoice("tvCheckBox1", "tvCheckTextGroup1", "sor kerül.", "sor kerül.", QRect(20, 20, 630, 18), 0),   \
        SZMChoice("tvCheckBox2", "tvCheckTextGroup1", "nem kerül sor.", "nem kerül sor.", QRect(20, 40, 630, 18), 0), \
        SZMLabel("tvLabel2", "2. A társaságnál nem ügydöntő felügyelőbizottság működik. ", QRect(0, 64, 0, 18)),  \
        SZMLabel("tvLabel3", "3. A felügyelőbizottság tagjai ", QRect(0, 88, 0, 18)),                             \
        SZMInfo("tvInfo2",                                                                                      \
             "A XV. pont 1. alpont a) pontja kitöltése esetén kitöltendő. \n"                                \
             "Ha a társaságnál kötelező felügyelőbizottság létrehozása, \n"                                  \
             "háromnál kevesebb tagú felügyelőbizottság felállítása semmis. ",                               \
             QRect(230, 88, 0, 16)),                                                                         \
        List(QRect(0, 110, 666, 406), "Tagok", Rows, 1)

// The wording is that of the single-member form below; only the member rows are of another class,
// with their own heading.
const TtvPanelRow sSupervisoryKft[] = {
    TV_SUPERVISORY_KFT_ROWS(TtvSZMRS_felugyelobizottsag_tagja_kft::StaticStripeClass())};
const TtvPanelRow sSupervisoryEgyszKft[] = {
    TV_SUPERVISORY_KFT_ROWS(TtvSZMRS_felugyelobizottsag_tagja_egysz_kft::StaticStripeClass())};

#undef TV_SUPERVISORY_KFT_ROWS

// The panel's own tvSZM_nev_cim1 is the chief executive, whereas inside a member row the same name
// stands for the member. The two do not clash, because the rows search their direct children only.
// The list ends at 88 + 233 = 321, before the third clause at 326, and the chief executive's
// person ends at 408, before the rows that the tables add from 414 on.
#define TV_BOARD_ROWS(C1, C2, C3, BoardCaption, Fixed)                                                       \
    SZMLabel("tvlblClause1", C1, QRect(0, 0, 40, 18)),                                                            \
        SZMLabel("tvLabel1", "A társaság ügyvezetéseként", QRect(44, 0, 0, 18)),                                  \
        SZMGroup("tvCheckTextGroup1", "Érték"),                                                                 \
        SZMChoice("tvCheckBox1", "tvCheckTextGroup1", BoardCaption, "igazgatóság", QRect(64, 20, 586, 18)),     \
        SZMChoice("tvCheckBox2", "tvCheckTextGroup1",                                                           \
               "igazgatóság kinevezésére nem kerül sor, az igazgatóság jogait vezérigazgató gyakorolja, és a "  \
               "vezérigazgató képviseli a társaságot.",                                                       \
               "igazgatóság kinevezésére nem kerül sor", QRect(64, 40, 586, 18)),                            \
        SZMLabel("tvlblClause2", C2, QRect(0, 66, 40, 18)),                                                       \
        SZMLabel("tvLabel2", "Az igazgatóság tagjai:", QRect(44, 66, 0, 18)),                                     \
        List(QRect(34, 88, 616, 233), "Igazgatóság/Tagok", TtvSZMRS_igazgatosag_tagja::StaticStripeClass(), 3), \
        SZMLabel("tvlblClause3", C3, QRect(0, 326, 40, 18)), SZMLabel("tvLabel3", "A vezérigazgató:", QRect(44, 326, 0, 18)), \
        Person("tvSZM_nev_cim1", QRect(34, 346, 596, 62), "Vezérigazgató/Személymutató")

// The rows after the shared part repeat the layout of a board member's term and employment, moved
// 34 pixels to the right: the first choice is at 130 instead of 96, the edits are at 264 instead
// of 230. Groups 3 and 4 keep the answers for the chief executive apart from the choice in the
// first clause. The last row ends at 530 in a panel 540 high.
const TtvPanelRow sBoardZrt[] = {
    TV_BOARD_ROWS("11.1.", "11.2.", "11.3.", "igazgatóság működik és a társaságot az igazgatóság tagjai képviselik.",
                  "határozott időre,"),
    // The chief executive's term and employment, in the panel's own names.
    SZMLabel("tvLabel11", "A megbízatás", QRect(34, 414, 0, 18)),
    SZMGroup("tvCheckTextGroup3", "Vezérigazgató/MegbízásIdeje/Érték"),
    SZMChoice("tvCheckText3", "tvCheckTextGroup3", "határozott időre,", "határozott időre,", QRect(130, 414, 150, 18), 0),
    SZMChoice("tvCheckText4", "tvCheckTextGroup3", "határozatlan időre", "határozatlan időre", QRect(284, 414, 170, 18), 0),
    SZMLabel("tvLabel12", "szól.", QRect(458, 414, 0, 18)),
    SZMLabel("tvLabel13", "A megbízatás kezdő időpontja: ", QRect(34, 440, 0, 18)),
    SZMEdit("tvEdit11", QRect(264, 438, 150, 22), "Vezérigazgató/MegbízásIdeje/Kezdete"),
    SZMLabel("tvLabel14", "A megbízatás lejárta: ", QRect(34, 466, 0, 18)),
    SZMEdit("tvEdit12", QRect(264, 464, 150, 22), "Vezérigazgató/MegbízásIdeje/Vége"),
    SZMLabel("tvLabel15", "A vezető tisztségviselő a társaság ügyvezetését", QRect(34, 492, 0, 18)),
    SZMGroup("tvCheckTextGroup4", "Vezérigazgató/MegbízásMódja"),
    SZMChoice("tvCheckText5", "tvCheckTextGroup4", "megbízási jogviszonyban/", "megbízási jogviszonyban",
           QRect(34, 512, 190, 18), rfUnnumbered),
    SZMChoice("tvCheckText6", "tvCheckTextGroup4", "munkaviszonyban", "munkaviszonyban", QRect(226, 512, 120, 18),
           rfUnnumbered),
    SZMLabel("tvLabel16", " látja el.", QRect(348, 512, 0, 18)),
};

// This form has no employment rows for the chief executive, so it ends with the edit at 464 + 22 =
// 486 and its panel is only 494 high. The fixed term is stored here without the comma that its
// caption shows, unlike in the table above, so the value cannot be taken from the caption or from
// the other form.
const TtvPanelRow sBoardEgyszZrt[] = {
    TV_BOARD_ROWS("9.1.", "9.2.", "9.3.", "igazgatóság működik és az igazgatóság tagjai képviselik a társaságot.",
                  "határozott időre"),
    SZMLabel("tvLabel11", "A megbízatás", QRect(34, 414, 0, 18)),
    SZMGroup("tvCheckTextGroup3", "Vezérigazgató/MegbízásIdeje/Érték"),
    SZMChoice("tvCheckText3", "tvCheckTextGroup3", "határozott időre,", "határozott időre", QRect(130, 414, 150, 18), 0),
    SZMChoice("tvCheckText4", "tvCheckTextGroup3", "határozatlan időre", "határozatlan időre", QRect(284, 414, 170, 18), 0),
    SZMLabel("tvLabel12", "szól.", QRect(458, 414, 0, 18)),
    SZMLabel("tvLabel13", "A megbízatás kezdő időpontja: ", QRect(34, 440, 0, 18)),
    SZMEdit("tvEdit11", QRect(264, 438, 150, 22), "Vezérigazgató/MegbízásIdeje/Kezdete"),
    SZMLabel("tvLabel14", "A megbízatás lejárta: ", QRect(34, 466, 0, 18)),
    SZMEdit("tvEdit12", QRect(264, 464, 150, 22), "Vezérigazgató/MegbízásIdeje/Vége"),
};

#undef TV_BOARD_ROWS
#undef TV_TERM_ROWS
#undef TV_EMPLOYMENT_ROWS

} // namespace

TtvPanelTable SZMOfficerTermRows()
{
    // The table has static storage, so what is returned stays usable for as long as the program
    // runs.
    return sBoardMember;
}

// --- rows

TtvSZMPersonRow::TtvSZMPersonRow(QWidget *AOwner, TtvPanelTable Rows, QSize Size, const char *FirmName,
                                 const char *FirmNumber)
    : TtvSZMTableRow(AOwner, Rows), FFirmName(FirmName), FFirmNumber(FirmNumber)
{
    // A tab stop of its own, which hands the caret to the first name.
    setFocusPolicy(Qt::TabFocus);
    // The size given by the constructors equals that of the list in the panel tables, so a list
    // with one member is exactly filled, for example 616 by 324 for a Zrt member.
    resize(Size);
    // Only tables with a firm part have this button. A row made from sBoardMember has none, so
    // nothing is connected there. With the row as the context object, Qt drops the connection when
    // the row is destroyed.
    if (auto *button = findChild<QPushButton *>(u"Button1"_s, Qt::FindDirectChildrenOnly))
        connect(button, &QPushButton::clicked, this, [this] { LaunchFirmPicker(); });
}

TtvSZM_nev_cim *TtvSZMPersonRow::Person() const
{
    // Finds the member's own person and never the representative, who has the name tvSZM_nev_cim2.
    return findChild<TtvSZM_nev_cim *>(u"tvSZM_nev_cim1"_s, Qt::FindDirectChildrenOnly);
}

void TtvSZMPersonRow::LaunchFirmPicker()
{
    // The seat decides whether the picker opens at all, since it is what the picker is started on.
    // The two edits are found by the names given to the constructor, and either may be null when
    // it is passed on to FirmPicked.
    auto *seat = findChild<TtvSZM_Address_field *>(u"tvSZM_Address_field1"_s, Qt::FindDirectChildrenOnly);
    auto *name = findChild<TtvEdit *>(QString::fromLatin1(FFirmName), Qt::FindDirectChildrenOnly);
    auto *number = findChild<TtvEdit *>(QString::fromLatin1(FFirmNumber), Qt::FindDirectChildrenOnly);
    if (!seat)
        return;
    // The representative stays as typed.
    RunSZMFirmPicker(seat, [name, number, seat](TtvSZMFirmPicker &Picker) { FirmPicked(Picker, name, number, seat); });
}

void TtvSZMPersonRow::SetGlyphAfterHeading(const char *Heading, const char *Info)
{
    // Only remembers the two names. The hint is moved at the next UpdateSorszám, so a call from a
    // constructor is early enough for the first numbering.
    FHeading = Heading;
    FHeadingInfo = Info;
}

void TtvSZMPersonRow::UpdateSorszám()
{
    // The base call goes first, so that the heading has its new number before its width is
    // measured.
    TtvSZMTableRow::UpdateSorszám();
    // Rows that never called SetGlyphAfterHeading stop here, and their hint stays where the table
    // put it.
    if (!FHeading)
        return;
    auto *heading = findChild<TtvLabel *>(QString::fromLatin1(FHeading), Qt::FindDirectChildrenOnly);
    auto *info = findChild<TtvInfo *>(QString::fromLatin1(FHeadingInfo), Qt::FindDirectChildrenOnly);
    if (heading && info) {
        // The label must be fitted to its text first, or its width would still be the old one.
        // With a heading at x 0 that becomes 250 wide, the hint moves to 0 + 250 + 3 = 253. Its
        // height on the row does not change.
        heading->adjustSize();
        info->move(heading->x() + heading->width() + 3, info->y());
    }
}

void TtvSZMPersonRow::DoEnter()
{
    // Must be asked before the base call, which may shift the focus. It is true only when the row
    // itself was reached, by Tab for example. When one of its edits was entered directly, the
    // caret is left alone. A disabled name edit is not given the focus either.
    const bool itself = QApplication::focusWidget() == this;
    TtvSZMTableRow::DoEnter();
    if (TtvSZM_nev_cim *person = Person(); itself && person && person->tvEdit1->isEnabled())
        person->tvEdit1->setFocus(Qt::TabFocusReason);
}

TtvSZMRS_felugyelobizottsag_tagja::TtvSZMRS_felugyelobizottsag_tagja(QWidget *AOwner)
    : TtvSZMPersonRow(AOwner, sMemberZrt, QSize(616, 324))
{
}

// Gives both persons the lettering of the Kft form. The table itself supplies ba), bb) and bc) for
// the firm's name, number and seat, so the representative goes on with bd) and be). A person that
// is not found is skipped.
void SetKftPersonCaptions(TtvSZMPersonRow *Row)
{
    if (auto *person = Row->findChild<TtvSZM_nev_cim *>(u"tvSZM_nev_cim1"_s, Qt::FindDirectChildrenOnly))
        person->SetCaptions(u"aa) Név "_s, u"aa) Név"_s, u"ab) Lakcím "_s);
    if (auto *person = Row->findChild<TtvSZM_nev_cim *>(u"tvSZM_nev_cim2"_s, Qt::FindDirectChildrenOnly))
        person->SetCaptions(u"bd) Képviseletére jogosult neve "_s, u"bd) Képviseletére jogosult neve"_s,
                            u"be) Képviseletére jogosult lakcíme "_s);
}

TtvSZMRS_felugyelobizottsag_tagja_kft::TtvSZMRS_felugyelobizottsag_tagja_kft(QWidget *AOwner)
    : TtvSZMPersonRow(AOwner, sMemberKft, QSize(666, 406))
{
    // The persons exist by now, since the base constructor has built the row from its table.
    SetKftPersonCaptions(this);
}

TtvSZMRS_felugyelobizottsag_tagja_egysz_kft::TtvSZMRS_felugyelobizottsag_tagja_egysz_kft(QWidget *AOwner)
    : TtvSZMPersonRow(AOwner, sMemberEgyszKft, QSize(666, 406))
{
    SetKftPersonCaptions(this);
    // The names are those of the heading and the first hint in the Kft member rows. Of the row
    // classes here, only this one has its hint follow the heading; the others keep the place from
    // the table.
    SetGlyphAfterHeading("tvLabel15", "tvInfo1");
}

// A board member is a natural person only, so the table has no firm fields and no button, and the
// firm picker is never connected for this row.
TtvSZMRS_igazgatosag_tagja::TtvSZMRS_igazgatosag_tagja(QWidget *AOwner)
    : TtvSZMPersonRow(AOwner, sBoardMember, QSize(616, 233))
{
}

// --- panels

TtvSZMMembersPanel::TtvSZMMembersPanel(QWidget *AOwner, TtvPanelTable Rows, QSize Size, TAccepts Accepts,
                                       const char *ListPath, int Least)
    : TtvSZMTablePanel(AOwner, Rows, Size, Accepts), FListPath(ListPath), FLeast(Least)
{
}

TtvRepeatStripeContainer *TtvSZMMembersPanel::Members() const
{
    // The name is the one that the List helper gives to each member list.
    return Control<TtvRepeatStripeContainer>("tvRepeatStripeContainer1");
}

void TtvSZMMembersPanel::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    // The base call has to come first, because Element() below must already stand for the new
    // node.
    TtvSZMTablePanel::SetNodeHandler(Value);
    // The list holds at least its minimum before the rows are made.
    if (auto *list = dynamic_cast<TFelsorolásBase *>(HandlerAt(Element(), QString::fromUtf8(FListPath))))
        while (list->AlrovatCount() > 0 && list->AlrovatCount() < FLeast)
            list->ContinueAlrovat(list->GetAlrovat(list->AlrovatCount() - 1));
}

void TtvSZMMembersPanel::AssignControls()
{
    // The numbering is refreshed only after the base has assigned the controls. A panel whose list
    // is not found skips it.
    TtvSZMTablePanel::AssignControls();
    if (TtvRepeatStripeContainer *members = Members())
        members->SorszámFrissítés();
}

// The path and the 3 repeat what the List row of the table says. The table serves the container,
// these arguments serve SetNodeHandler.
TtvSZM_felugyelobizottsag_zrt::TtvSZM_felugyelobizottsag_zrt(QWidget *AOwner)
    : TtvSZMMembersPanel(AOwner, sSupervisoryZrt, QSize(666, 440), &IsSZMElement<TFelügyelőBizottság>, "Tagok", 3)
{
}

TtvSZM_felugyelobizottsag_egysz_zrt::TtvSZM_felugyelobizottsag_egysz_zrt(QWidget *AOwner)
    : TtvSZMMembersPanel(AOwner, sSupervisoryEgyszZrt, QSize(666, 440), &IsSZMElement<TFelügyelőBizottság>, "Tagok",
                         3)
{
}

// With a least number of 1, SetNodeHandler never adds a member here, so the list keeps the number
// of entries it came with.
TtvSZM_felugyelobizottsag_kft::TtvSZM_felugyelobizottsag_kft(QWidget *AOwner)
    : TtvSZMMembersPanel(AOwner, sSupervisoryKft, QSize(666, 520), &IsSZMElement<TFelügyelőBizottság>, "Tagok", 1)
{
}

TtvSZM_felugyelobizottsag_egysz_kft::TtvSZM_felugyelobizottsag_egysz_kft(QWidget *AOwner)
    : TtvSZMMembersPanel(AOwner, sSupervisoryEgyszKft, QSize(666, 520), &IsSZMElement<TFelügyelőBizottság>, "Tagok",
                         1)
{
}

// The chapter element holds the board and the chief executive side by side, so the member list is
// one level deeper than in the supervisory panels. The path is resolved from the chapter element
// and must match the one in TV_BOARD_ROWS.
TtvSZM_igazgatosag_vezerigazgato_zrt::TtvSZM_igazgatosag_vezerigazgato_zrt(QWidget *AOwner)
    : TtvSZMMembersPanel(AOwner, sBoardZrt, QSize(666, 540), &IsSZMElement<TIgazgatóságVezérigazgató>,
                         "Igazgatóság/Tagok", 3)
{
}

// The panel is 46 pixels lower than the one above, as it lacks the chief executive's employment
// rows. The list path and the least number of three members are the same.
TtvSZM_igazgatosag_vezerigazgato_egysz_zrt::TtvSZM_igazgatosag_vezerigazgato_egysz_zrt(QWidget *AOwner)
    : TtvSZMMembersPanel(AOwner, sBoardEgyszZrt, QSize(666, 494), &IsSZMElement<TIgazgatóságVezérigazgató>,
                         "Igazgatóság/Tagok", 3)
{
}

const std::vector<TtvStripeClass> &SZMGovernanceClasses()
{
    // Filled on the first call and then reused, so the returned reference stays valid. The six
    // panels come before the four member rows, and a new panel or row class of this chapter has to
    // be added here to be part of the list.
    static const std::vector<TtvStripeClass> classes{
        TtvSZM_felugyelobizottsag_zrt::StaticStripeClass(),
        TtvSZM_felugyelobizottsag_egysz_zrt::StaticStripeClass(),
        TtvSZM_felugyelobizottsag_kft::StaticStripeClass(),
        TtvSZM_felugyelobizottsag_egysz_kft::StaticStripeClass(),
        TtvSZM_igazgatosag_vezerigazgato_zrt::StaticStripeClass(),
        TtvSZM_igazgatosag_vezerigazgato_egysz_zrt::StaticStripeClass(),
        TtvSZMRS_felugyelobizottsag_tagja::StaticStripeClass(),
        TtvSZMRS_felugyelobizottsag_tagja_kft::StaticStripeClass(),
        TtvSZMRS_felugyelobizottsag_tagja_egysz_kft::StaticStripeClass(),
        TtvSZMRS_igazgatosag_tagja::StaticStripeClass(),
    };
    return classes;
}

} // namespace tv::contract::view
