/*
 * Builds the contract chapters on a company's capital as form panels, one for each company form
 * handled here. Static row tables give the kind, place, object name and XML path of the controls,
 * and the base table panel is constructed from them. A layout record beside each table names the
 * controls that need extra behaviour, and TtvSZMCapitalPanel connects their signals in its
 * constructor. Controls are found by object name, so tables, word lists and lookups must agree on
 * the names. Binding an element tops up the item list where a minimum is set, and assigning the
 * controls refreshes the percent sign. The share company panels add clickable numbering and, in
 * one of them, a firm picker.
 */
#include "contract/view/Utv4SZM_tarsasag_toke.h"

#include "contract/Utv4SZM_XMLComplexTypes.h"
#include "contract/view/UCheckText.h"
#include "contract/view/Utv4SZMFirmPicker.h"
#include "contract/view/Utv4SZM_Address.h"
#include "contract/view/Utv4SZM_nev_cim.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4Label.h"

#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

namespace tv::contract::view {

using namespace Qt::StringLiterals;

namespace {

using K = TtvPanelControl;

// Makes the row of a figure field. The hint travels in Caption, the member that buttons use for
// their visible text, and is an empty string instead of null when the caller leaves it out. Mind
// the argument order: here the hint comes last, in Hinted it comes second, and both are plain
// strings, so the compiler will not notice a path and a hint that have changed places.
constexpr TtvPanelRow Num(const char *Name, QRect Geometry, const char *Path, const char *Hint = "")
{
    // Designated initialisers have to follow the order in which TtvPanelRow declares its members;
    // those not named keep their defaults. The same holds for the other row helpers.
    return {.Kind = K::NumEdit, .ObjectName = Name, .Caption = Hint, .Geometry = Geometry, .Path = Path};
}

// Makes a plain text edit with a hint, used for the amounts in words and for the currency
// abbreviations. The amount in figures beside it comes from Num, so the two halves of a pair
// differ in Kind.
constexpr TtvPanelRow Hinted(const char *Name, const char *Hint, QRect Geometry, const char *Path)
{
    return {.Kind = K::Edit, .ObjectName = Name, .Caption = Hint, .Geometry = Geometry, .Path = Path};
}

// Makes the row of the repeating list of non-cash items. The object name is fixed, because
// TtvSZMCapitalPanel::Items looks the list up by it, so a table can hold one such list at the
// most. Rows is the class of the panel made for an item, and Geometry should be as wide as that
// panel: 616 for the partnerships, 582 for the single-member Zrt.
TtvPanelRow Items(QRect Geometry, const char *Path, TtvStripeClass Rows, int Minimum)
{
    return {.Kind = K::Container, .ObjectName = "tvRepeatStripeContainer1", .Geometry = Geometry, .Path = Path,
            .StripeClass = Rows, .Factory = &MakeSZMContainer, .Bind = &BindSZMContainer, .Minimum = Minimum};
}

// Embeds another panel, such as the auditor's name and address or the seat of the firm, as one
// control of the table. The object name matters where code asks for the panel later, as the firm
// picker does with tvSZM_Address_field1.
TtvPanelRow Stripe(const char *Name, QRect Geometry, const char *Path, TtvStripeClass Class)
{
    return {.Kind = K::Stripe, .ObjectName = Name, .Geometry = Geometry, .Path = Path, .StripeClass = Class};
}

constexpr char cFigures[] = "Az összeg számmal";
constexpr char cWords[] = "Az összeg betűvel";
constexpr char cCurrency[] = "A pénznem rövidítése";

// --- Kft and single-member Kft

#define TV_KFT_CAPITAL_ROWS(Composition)                                                                     \
    SZMLabel("tvLabel2", "1. ", QRect(0, 2, 0, 18)),                                                         \
        SZMLabel("tvLabel3", "A társaság törzstőkéjének összege ", QRect(16, 2, 0, 18)),                     \
        SZMInfo("tvInfo1", "Kitöltése kötelező.Az összeget számmal és betűvel, \na pénznemet rövidítéssel "  \
                           "kiírva kell megadni. ",                                                          \
                QRect(250, 2, 0, 16)),                                                                       \
        Num("tvEdit1", QRect(16, 24, 120, 22), "Összeg", cFigures),                                         \
        Hinted("tvEdit2", cWords, QRect(140, 24, 400, 22), "Szövegesen"),                                    \
        Hinted("tvEdit7", cCurrency, QRect(544, 24, 60, 22), "Pénznem"),                                     \
        SZMLabel("tvLabel4", "2. ", QRect(0, 54, 0, 18)),                                                    \
        SZMText("tvLabel5", Composition, QRect(16, 54, 630, 18)),                                            \
        SZMLabel("tvLabel6", "a) Pénzbeli vagyon hozzájárulás összege ", QRect(16, 78, 0, 18)),              \
        SZMInfo("tvInfo2", "A vagyoni hozzájárulás fajtájától függően kell kitölteni. ", QRect(290, 78, 0, 16)), \
        Num("tvEdit3", QRect(36, 100, 120, 22), "Készpénz/Összeg", cFigures),                               \
        Hinted("tvEdit4", cWords, QRect(160, 100, 380, 22), "Készpénz/Szövegesen"),                          \
        Hinted("tvEdit8", cCurrency, QRect(544, 100, 60, 22), "Készpénz/Pénznem"),                           \
        SZMLabel("tvLabel7", "b) Nem pénzbeli vagyoni hozzájárulás összege ", QRect(16, 130, 0, 18)),        \
        SZMInfo("tvInfo3", "A vagyoni hozzájárulás fajtájától függően kell kitölteni. ", QRect(320, 130, 0, 16)), \
        Num("tvEdit5", QRect(36, 152, 120, 22), "NemPénzbeliHozzájárulás/Összeg", cFigures),                \
        Hinted("tvEdit6", cWords, QRect(160, 152, 380, 22), "NemPénzbeliHozzájárulás/Szövegesen"),           \
        Hinted("tvEdit9", cCurrency, QRect(544, 152, 60, 22), "NemPénzbeliHozzájárulás/Pénznem"),            \
        SZMLabel("tvLabel8", "c) A nem pénzbeli vagyoni hozzájárulás aránya a törzstőkében ",                \
                 QRect(16, 182, 0, 18)),                                                                     \
        Num("tvEdit10", QRect(440, 180, 60, 22), "NemPénzbeliHozzájárulás/TörzstőkeSzázalék",               \
            "Százalékos adattal megadva"),                                                                   \
        SZMLabel("tvLabel1", "% ", QRect(504, 182, 0, 18)),                                                  \
        SZMInfo("tvInfo4", "Az V. pont 2. alpont b) pontja kitöltése esetén \nkötelezően kitöltendő, "       \
                           "százalékos adattal megadva. ",                                                   \
                QRect(530, 182, 0, 16))

// The rows come from a macro because they are pasted as separate elements into an array
// initialiser, which one function call could not do. This table and the next differ in the
// sentence under point 2 alone, plural members here and one member there. Object names and paths
// are the same, so both can share the layout lKft.
const TtvPanelRow sKft[] = {
    TV_KFT_CAPITAL_ROWS("A társaság törzstőkéjének összetételét a tagok az alábbiak szerint határozzák meg: ")};
const TtvPanelRow sEgyszKft[] = {
    TV_KFT_CAPITAL_ROWS("A társaság törzstőkéjének összetételét a tag az alábbiak szerint határozza meg: ")};

#undef TV_KFT_CAPITAL_ROWS

// --- Ec

const TtvPanelRow sEc[] = {
    SZMLabel("tvlblClause1", "5.1.", QRect(0, 2, 40, 18)),
    SZMLabel("tvLabel1", "A társaság jegyzett tőkéje", QRect(44, 2, 0, 18)),
    Num("tvEdit1", QRect(230, 0, 120, 22), "Összeg"),
    SZMLabel("tvLabel2", "Ft", QRect(354, 2, 0, 18)),
    SZMLabel("tvLabel3", "azaz ", QRect(44, 28, 0, 18)),
    SZMEdit("tvEdit2", QRect(84, 26, 400, 22), "Szövegesen"),
    SZMLabel("tvLabel4", "forint, amely", QRect(488, 28, 0, 18)),
    SZMLabel("tvLabel5", "a)", QRect(64, 54, 0, 18)),
    Num("tvEdit3", QRect(84, 52, 120, 22), "Készpénz/Összeg"),
    SZMLabel("tvLabel6", "Ft, azaz", QRect(208, 54, 0, 18)),
    SZMEdit("tvEdit4", QRect(264, 52, 240, 22), "Készpénz/Szövegesen"),
    SZMLabel("tvLabel7", "forint készpénzből áll,", QRect(508, 54, 0, 18)),
    SZMLabel("tvLabel8", "amely a jegyzett tőke", QRect(84, 80, 0, 18)),
    SZMEdit("tvEdit7", QRect(250, 78, 50, 22), "Készpénz/TörzstőkeSzázalék"),
    SZMLabel("tvLabel9", "%-a", QRect(304, 80, 0, 18)),
    SZMLabel("tvLabel10", "b)", QRect(64, 106, 0, 18)),
    Num("tvEdit5", QRect(84, 104, 120, 22), "NemPénzbeliHozzájárulás/Összeg"),
    SZMLabel("tvLabel11", "Ft, azaz", QRect(208, 106, 0, 18)),
    SZMEdit("tvEdit6", QRect(264, 104, 240, 22), "NemPénzbeliHozzájárulás/Szövegesen"),
    SZMLabel("tvLabel12", "forint nem pénzbeli", QRect(508, 106, 0, 18)),
    SZMLabel("tvLabel13", "hozzájárulásból áll.", QRect(84, 130, 0, 18)),
    SZMText("tvLabel14", "A pénzbeli és a nem pénzbeli hozzájárulást az alapításkor rendelkezésre kell bocsátani. ",
            QRect(44, 154, 606, 18)),
    SZMLabel("tvlblClause2", "5.2.", QRect(0, 180, 40, 18)),
    SZMLabel("tvLabel15", "Osztalékelőleg fizetésére", QRect(44, 180, 0, 18)),
    SZMGroup("tvCheckTextGroup2", "Osztalékelőleg/Érték"),
    // The first value has no full stop: stored files and the export hold it so.
    SZMChoice("tvCheckText1", "tvCheckTextGroup2", "sor kerülhet.", "sor kerülhet", QRect(64, 200, 586, 18), 0),
    SZMChoice("tvCheckText2", "tvCheckTextGroup2", "nem kerülhet sor.", "nem kerülhet sor.", QRect(64, 220, 586, 18),
              0),
};

// --- Bt and Kkt

#define TV_PARTNERSHIP_CAPITAL_ROWS(CashEnd)                                                                 \
    SZMLabel("tvLabel1", "A tagok a társaság működéséhez szükséges vagyon mértékét", QRect(0, 2, 0, 18)),    \
        Num("tvEdit1", QRect(390, 0, 120, 22), "Összeg"),                                                   \
        SZMLabel("tvLabel2", " Ft, azaz", QRect(514, 2, 0, 18)),                                             \
        SZMEdit("tvEdit2", QRect(0, 26, 400, 22), "Szövegesen"),                                             \
        SZMLabel("tvLabel3", "forint összegben", QRect(404, 28, 0, 18)),                                     \
        SZMLabel("tvLabel4", "határozzák meg, amely", QRect(0, 54, 0, 18)),                                  \
        SZMLabel("tvLabel5", "a)", QRect(20, 80, 0, 18)),                                                    \
        Num("tvEdit3", QRect(40, 78, 120, 22), "Készpénz/Összeg"),                                          \
        SZMLabel("tvLabel6", "Ft, azaz", QRect(164, 80, 0, 18)),                                             \
        SZMEdit("tvEdit4", QRect(220, 78, 280, 22), "Készpénz/Szövegesen"),                                  \
        SZMLabel("tvLabel7", CashEnd, QRect(504, 80, 0, 18)),                                                \
        SZMLabel("tvLabel8", "b)", QRect(20, 106, 0, 18)),                                                   \
        Num("tvEdit5", QRect(40, 104, 120, 22), "NemPénzbeliHozzájárulás/Összeg"),                          \
        SZMLabel("tvLabel9", "Ft, azaz", QRect(164, 106, 0, 18)),                                            \
        SZMEdit("tvEdit6", QRect(220, 104, 280, 22), "NemPénzbeliHozzájárulás/Szövegesen"),                  \
        SZMLabel("tvLabel10", "forint", QRect(504, 106, 0, 18)),                                             \
        SZMLabel("tvLabel11", "nem pénzbeli vagyoni hozzájárulásból áll.", QRect(40, 130, 0, 18)),           \
        SZMLabel("tvLabel12", "A nem pénzbeli vagyoni hozzájárulás megnevezése és értéke:", QRect(0, 156, 0, 18)), \
        Items(QRect(34, 178, 616, 30), "NemPénzbeliHozzájárulás/Felsorolás",                                 \
              TtvSZMRS_tarsasag_vagyona_kkt_bt::StaticStripeClass(), 2)

// The two partnership tables differ in the words that close the cash line. Their item list starts
// at 34 and is 616 wide, so it ends at 650, inside the panel width of 666. The minimum of 2 given
// to the list is repeated as the least item count in lPartnership, and the two should be changed
// together.
const TtvPanelRow sBt[] = {TV_PARTNERSHIP_CAPITAL_ROWS("forint készpénzből áll,")};
const TtvPanelRow sKkt[] = {TV_PARTNERSHIP_CAPITAL_ROWS("forint készpénzből,")};

#undef TV_PARTNERSHIP_CAPITAL_ROWS

// One item of the partnerships' non-cash list: a description and its value. The paths carry no
// list prefix, since they start from the item and not from the capital element. The memo ends at
// 28 and so fits the row height of 30.
const TtvPanelRow sItemKktBt[] = {
    {.Kind = K::Memo, .ObjectName = "tvMemo1", .Geometry = QRect(0, 2, 400, 26), .Path = "Megnevezés"},
    SZMLabel("tvLabel1", " értéke: ", QRect(404, 6, 0, 18)),
    Num("tvNumEdit1", QRect(462, 4, 110, 22), "Érték"),
};

// One item of the single-member Zrt's non-cash list. It stores the same two paths as the
// partnership item but has a single-line edit for the description and prints the currency after
// the value, within a narrower row.
const TtvPanelRow sItemEgyszZrt[] = {
    SZMLabel("tvLabel1", "megnevezése:", QRect(0, 6, 0, 18)),
    SZMEdit("tvEdit1", QRect(90, 4, 290, 22), "Megnevezés"),
    SZMLabel("tvLabel2", ", értéke: ", QRect(384, 6, 0, 18)),
    Num("tvNumEdit1", QRect(444, 4, 100, 22), "Érték"),
    SZMLabel("tvLabel3", "Ft,", QRect(548, 6, 0, 18)),
};

// --- Zrt and single-member Zrt

constexpr char cNominal[] = "névértékének.";
// Serves as caption and as stored value in TV_SHARE_VALUE_ROWS, while cNominal is a caption only
// and its stored value is written out there without the full stop. Rewording this constant would
// therefore change the data as well as the text on the form.
constexpr char cIssue[] = "kibocsátási értékének.";
// Caption and stored value in both share company tables, so the wording is part of the file format
// and not just of the form.
constexpr char cAnnex[] = "jelen alapszabály melléklete,";
// Caption in both share company tables, but stored value in sZrt alone; sEgyszZrt gives its own
// value for the same choice.
constexpr char cNoReport[] = "készítésére nem kerül sor.";
// Stored value in more than one place: for the way the shares are made in both tables, and for the
// issue value choice of sEgyszZrt. A change here reaches all of these.
constexpr char cPrinted[] = "nyomdai úton történik.";
constexpr char cDematerialised[] = "dematerializált módon történik.";
// In sZrt this is caption and stored value together; in sEgyszZrt it is the caption only.
constexpr char cAtNominal[] = "megegyezik a részvények névértékével.";
constexpr char cAuditorPath[] = "Könyvvizsgáló/";

// The share value a part's foundation payment is a percentage of: "(i)" and "(ii)".
#define TV_SHARE_VALUE_ROWS(Group, Path, Li, Lii, Ci, Cii, Top)                                             \
    SZMGroup(Group, Path), SZMLabel(Li, "(i)", QRect(84, Top, 24, 18)),                                     \
        SZMChoice(Ci, Group, cNominal, "névértékének", QRect(110, Top, 300, 18), rfUnnumbered),             \
        SZMLabel(Lii, "(ii)", QRect(84, Top + 20, 24, 18)),                                                 \
        SZMChoice(Cii, Group, cIssue, cIssue, QRect(110, Top + 20, 300, 18), rfUnnumbered)

// The auditor of the non-cash contribution's valuation, from Top.
#define TV_VALUATION_AUDITOR_ROWS(Top)                                                          \
    Stripe("tvSZM_nev_cim1", QRect(44, Top, 596, 62), "Könyvvizsgáló/Személymutató",                        \
           TtvSZM_nev_cim::StaticStripeClass()),                                                             \
        SZMLabel("tvLabel40", "Cégnév:", QRect(44, Top + 72, 0, 18)),                          \
        {.Kind = K::Memo, .ObjectName = "tvMemo1", .Geometry = QRect(108, Top + 68, 532, 26),                \
         .Path = "Könyvvizsgáló/Cégmutató/CégAzonosító/Név"},                                                \
        SZMLabel("tvLabel41", "Cégjegyzékszám:", QRect(44, Top + 102, 0, 18)),                              \
        SZMEdit("tvEdit8", QRect(170, Top + 100, 200, 22), "Könyvvizsgáló/Cégmutató/CégAzonosító/Cégjegyzékszám"), \
        SZMLabel("tvLabel42", "Székhely:", QRect(44, Top + 132, 0, 18)),                                    \
        Stripe("tvSZM_Address_field1", QRect(108, Top + 128, 532, 27),                                      \
               "Könyvvizsgáló/Cégmutató/CégAzonosító/TagoltCím", TtvSZM_Address_field::StaticStripeClass()), \
        SZMLabel("tvLabel43", "könyvvizsgáló végezte.", QRect(44, Top + 162, 0, 18))

// The shares and how they are made, numbered C1 and C2 from Top.
#define TV_SHARES_ROWS(C1, C2, Top)                                                                          \
    SZMLabel("tvlblClause3", C1, QRect(0, Top, 40, 18)),                                                     \
        SZMLabel("tvLabel44", "A társaság alaptőkéje", QRect(44, Top, 0, 18)),                              \
        Num("tvNumEdit6", QRect(210, Top - 2, 100, 22), "Részvények/TörzsrészvényekSzáma"),                  \
        SZMLabel("tvLabel45", "darab", QRect(314, Top, 0, 18)),                                             \
        Num("tvNumEdit7", QRect(360, Top - 2, 100, 22), "Részvények/TörzsrészvényekNévértéke"),              \
        SZMLabel("tvLabel46", "Ft névértékű névre szóló", QRect(464, Top, 0, 18)),                          \
        SZMLabel("tvLabel47", "törzsrészvényből áll.", QRect(44, Top + 24, 0, 18)),                         \
        SZMLabel("tvlblClause4", C2, QRect(0, Top + 50, 40, 18)),                                            \
        SZMLabel("tvLabel48", "A részvények előállításának módja:", QRect(44, Top + 50, 0, 18)),            \
        SZMGroup("tvCheckTextGroup4", "Részvények/ElőállításánakMódja"),                                    \
        SZMChoice("tvCheckText7", "tvCheckTextGroup4", cPrinted, cPrinted, QRect(64, Top + 70, 586, 18), 0), \
        SZMChoice("tvCheckText8", "tvCheckTextGroup4", cDematerialised, cDematerialised,                     \
                  QRect(64, Top + 90, 586, 18), 0)

// Makes the button that opens the firm picker. It is not printable, so paper shows the label with
// the same words that TV_VALUATION_AUDITOR_ROWS puts at this place. Spanning 44 to 104, it stops
// short of the firm's memo at 108. The name Button1 is what the panel's constructor looks for when
// it connects the click.
TtvPanelRow FirmButton(int Top)
{
    return {.Kind = K::Button, .ObjectName = "Button1", .Caption = "Cégnév:", .Geometry = QRect(44, Top, 60, 26),
            .Printable = false};
}

// The cash part of either Zrt, from 5.1.'s words on.
#define TV_ZRT_AMOUNT_ROWS(C, T)                                                                                \
    SZMLabel("tvlblClause1", C, QRect(0, (T) + 2, 40, 18)),                                                        \
        SZMLabel("tvLabel1", "A társaság alaptőkéje", QRect(44, (T) + 2, 0, 18)),                                 \
        Num("tvNumEdit1", QRect(210, (T) + 0, 120, 22), "Összeg", cFigures),                                      \
        SZMLabel("tvLabel2", "Ft,", QRect(334, (T) + 2, 0, 18)), SZMLabel("tvLabel3", "azaz", QRect(44, (T) + 28, 0, 18)), \
        Hinted("tvEdit1", cWords, QRect(84, (T) + 26, 400, 22), "Szövegesen"),                                     \
        SZMLabel("tvLabel4", "forint, amely", QRect(488, (T) + 28, 0, 18)),                                       \
        SZMLabel("tvLabel5", "a)", QRect(64, (T) + 54, 0, 18)),                                                   \
        Num("tvNumEdit2", QRect(84, (T) + 52, 120, 22), "Készpénz/Összeg", cFigures),                             \
        SZMLabel("tvLabel6", "Ft, azaz", QRect(208, (T) + 54, 0, 18)),                                            \
        Hinted("tvEdit2", cWords, QRect(264, (T) + 52, 320, 22), "Készpénz/Szövegesen"),                           \
        SZMLabel("tvLabel7", "forint készpénzből áll, amely az alaptőke", QRect(84, (T) + 80, 0, 18)),            \
        SZMEdit("tvEdit3", QRect(360, (T) + 78, 50, 22), "Készpénz/TörzstőkeSzázalék"),                             \
        SZMLabel("tvLabel8", "százaléka.", QRect(414, (T) + 80, 0, 18))

const TtvPanelRow sZrt[] = {
    TV_ZRT_AMOUNT_ROWS("5.1.", 0),
    SZMLabel("tvLabel9", "Ebből az alapításkor befizetett összeg ", QRect(84, 106, 0, 18)),
    Num("tvNumEdit3", QRect(340, 104, 120, 22), "Készpénz/AlapításkorBefizetettÖsszeg"),
    SZMLabel("tvLabel10", "Ft, amely", QRect(464, 106, 0, 18)),
    SZMEdit("tvEdit4", QRect(84, 130, 50, 22), "Készpénz/AlapításkorBefizetettSzázalék"),
    SZMLabel("tvLabel11", "százaléka az átvenni vállalt részvények", QRect(138, 132, 0, 18)),
    TV_SHARE_VALUE_ROWS("tvCheckTextGroup1", "Készpénz/RészvényÉrtékTípus", "tvLabel28", "tvLabel29", "tvCheckText1",
                        "tvCheckText2", 156),
    SZMLabel("tvLabel12", "b)", QRect(64, 204, 0, 18)),
    Num("tvNumEdit4", QRect(84, 202, 120, 22), "NemPénzbeliHozzájárulás/Összeg", cFigures),
    SZMLabel("tvLabel13", "Ft, azaz", QRect(208, 204, 0, 18)),
    Hinted("tvEdit5", cWords, QRect(264, 202, 320, 22), "NemPénzbeliHozzájárulás/Szövegesen"),
    SZMLabel("tvLabel14", "forint nem pénzbeli vagyoni hozzájárulásból áll, amely az alaptőke", QRect(84, 230, 0, 18)),
    SZMEdit("tvEdit6", QRect(520, 228, 50, 22), "NemPénzbeliHozzájárulás/TörzstőkeSzázalék"),
    SZMLabel("tvLabel15", "százaléka.", QRect(574, 230, 0, 18)),
    SZMLabel("tvLabel16", "Ebből az alapításkor rendelkezésre bocsátott érték", QRect(84, 256, 0, 18)),
    Num("tvNumEdit5", QRect(410, 254, 120, 22), "NemPénzbeliHozzájárulás/AlapításkorBefizetettÖsszeg"),
    SZMLabel("tvLabel17", "Ft, amely", QRect(534, 256, 0, 18)),
    SZMEdit("tvEdit7", QRect(84, 280, 50, 22), "NemPénzbeliHozzájárulás/AlapításkorBefizetettSzázalék"),
    SZMLabel("tvLabel18", "százaléka az átvenni vállalt részvények", QRect(138, 282, 0, 18)),
    TV_SHARE_VALUE_ROWS("tvCheckTextGroup2", "NemPénzbeliHozzájárulás/RészvényÉrtékTípus", "tvLabel30", "tvLabel31",
                        "tvCheckText3", "tvCheckText4", 306),
    SZMLabel("tvlblClause2", "5.2.", QRect(0, 354, 40, 18)),
    SZMText("tvLabel19", "A nem pénzbeli vagyoni hozzájárulás értékelését tartalmazó könyvvizsgálói jelentés",
            QRect(44, 354, 606, 18)),
    SZMGroup("tvCheckTextGroup3", "KönyvvizsgálóIgénybevétel"),
    SZMChoice("tvCheckText5", "tvCheckTextGroup3", cAnnex, cAnnex, QRect(64, 376, 586, 18), 0),
    SZMChoice("tvCheckText6", "tvCheckTextGroup3", cNoReport, cNoReport, QRect(64, 396, 586, 18), 0),
    SZMText("tvLabel20", "és a nem pénzbeli vagyoni hozzájárulás előzetes felülvizsgálatát", QRect(44, 420, 606, 18)),
    TV_VALUATION_AUDITOR_ROWS(442),
    // On the screen the firm's caption is its picker's button.
    FirmButton(442 + 68),
    TV_SHARES_ROWS("5.3.", "5.4.", 632),
    SZMLabel("tvlblClause5", "5.5.", QRect(0, 750, 40, 18)),
    SZMLabel("tvLabel21", "A részvények kibocsátási értéke", QRect(44, 750, 0, 18)),
    SZMGroup("tvCheckTextGroup5", "Részvények/KibocsátásiÉrtéke"),
    SZMChoice("tvCheckText9", "tvCheckTextGroup5", cAtNominal, cAtNominal, QRect(64, 770, 586, 18), 0),
    SZMChoice("tvCheckText10", "tvCheckTextGroup5", "", "b", QRect(64, 794, 26, 18), 0),
    Num("tvNumEdit8", QRect(92, 792, 120, 22), "Részvények/KibocsátásiÉrtékeÖsszeg", cFigures),
    SZMLabel("tvLabel22", "Ft, azaz", QRect(216, 794, 0, 18)),
    Hinted("tvEdit9", cWords, QRect(272, 792, 300, 22), "Részvények/KibocsátásiÉrtékeSzövegesen"),
    SZMLabel("tvLabel23", "forint.", QRect(576, 794, 0, 18)),
    {.Kind = K::HiddenUnderline, .ObjectName = "tvShape1", .Geometry = QRect(92, 815, 530, 1)},
    // a) has no amount; an amount or its words mean b).
    {.Kind = K::Alternative, .ObjectName = "altIssueA", .Geometry = QRect(), .Group = "tvCheckText9",
     .Factory = &MakeAlternativeRow, .Clears = "tvEdit9, tvNumEdit8"},
    {.Kind = K::Alternative, .ObjectName = "altIssueB", .Geometry = QRect(), .Group = "tvCheckText10",
     .Factory = &MakeAlternativeRow, .Target = "tvNumEdit8, tvEdit9", .Shows = "tvShape1"},
    SZMLabel("tvlblClause6", "5.6.", QRect(0, 826, 40, 18)),
    SZMText("tvLabel24",
            "Az alapítók jelen alapszabály elfogadásával kötelezettséget vállalnak valamennyi részvény átvételére.",
            QRect(44, 826, 606, 18)),
};

// Opens with an extra clause, so the shared amount rows are shifted by 26 and numbered 5.2. Their
// last label then ends at 26 + 80 + 18 = 124, and the next row starts at 132. Some object names
// carry other data than in sZrt: tvEdit7 is the deadline for the remaining payment here and a
// percentage there, and tvNumEdit5 is a number of shares here and an amount there. Code for both
// panels must keep to names that mean the same in both tables.
const TtvPanelRow sEgyszZrt[] = {
    SZMLabel("tvlblClause0", "5.1.", QRect(0, 2, 40, 18)),
    SZMText("tvLabel0", "Az alapító kötelezettséget vállal a társaság valamennyi részvényének átvételére.",
            QRect(44, 2, 606, 18)),
    TV_ZRT_AMOUNT_ROWS("5.2.", 26),
    SZMLabel("tvLabel9", "Ebből az alapításkor befizetésre kerül ", QRect(84, 132, 0, 18)),
    Num("tvNumEdit3", QRect(328, 130, 80, 22), "Készpénz/AlapításkorBefizetettÖsszeg"),
    SZMLabel("tvLabel10", "Ft a társaság pénzforgalmi számlájára,", QRect(412, 132, 0, 18)),
    SZMLabel("tvLabel11", "amely ", QRect(84, 158, 0, 18)),
    SZMEdit("tvEdit4", QRect(130, 156, 50, 22), "Készpénz/AlapításkorBefizetettSzázalék"),
    SZMLabel("tvLabel25", "százaléka az átvenni vállalt részvények", QRect(184, 158, 0, 18)),
    TV_SHARE_VALUE_ROWS("tvCheckTextGroup1", "Készpénz/RészvényÉrtékTípus", "tvLabel28", "tvLabel29", "tvCheckText1",
                        "tvCheckText2", 182),
    SZMLabel("tvLabel26", "Részvények száma: a  pénzbeli hozzájárulás után: ", QRect(84, 228, 0, 18)),
    Num("tvNumEdit5", QRect(412, 226, 100, 22), "Készpénz/RészvényekSzáma"),
    SZMLabel("tvLabel27", " db.", QRect(516, 228, 0, 18)),
    SZMLabel("tvLabel12", "b)", QRect(64, 256, 0, 18)),
    Num("tvNumEdit4", QRect(84, 254, 120, 22), "NemPénzbeliHozzájárulás/Összeg", cFigures),
    SZMLabel("tvLabel13", "Ft, azaz", QRect(208, 256, 0, 18)),
    Hinted("tvEdit5", cWords, QRect(264, 254, 320, 22), "NemPénzbeliHozzájárulás/Szövegesen"),
    SZMLabel("tvLabel14", "forint nem pénzbeli vagyoni hozzájárulásból áll, amely az alaptőke", QRect(84, 282, 0, 18)),
    SZMEdit("tvEdit6", QRect(520, 280, 50, 22), "NemPénzbeliHozzájárulás/TörzstőkeSzázalék"),
    SZMLabel("tvLabel15", "százaléka.", QRect(574, 282, 0, 18)),
    SZMLabel("tvLabel16", "A nem pénzbeli vagyoni hozzájárulás", QRect(84, 308, 0, 18)),
    Items(QRect(84, 330, 582, 30), "NemPénzbeliHozzájárulás/Felsorolás",
          TtvSZMRS_tarsasag_alaptokeje_egysz_zrt::StaticStripeClass(), 1),
    SZMLabel("tvLabel17", "Részvények száma a nem pénzbeli vagyoni hozzájárulás után:", QRect(84, 366, 0, 18)),
    Num("tvNumEdit9", QRect(490, 364, 100, 22), "NemPénzbeliHozzájárulás/RészvényekSzáma"),
    SZMLabel("tvLabel18", " db.", QRect(594, 366, 0, 18)),
    SZMText("tvLabel32", "A nem pénzbeli vagyoni hozzájárulást a cégbejegyzési kérelem benyújtásáig rendelkezésre "
                         "kell bocsátani.",
            QRect(84, 392, 566, 18)),
    SZMLabel("tvlblClause2", "5.3.", QRect(0, 420, 40, 18)),
    SZMText("tvLabel19", "A nem pénzbeli vagyoni hozzájárulás értékelését tartalmazó könyvvizsgálói jelentés",
            QRect(44, 420, 606, 18)),
    SZMGroup("tvCheckTextGroup3", "KönyvvizsgálóIgénybevétel"),
    SZMChoice("tvCheckText5", "tvCheckTextGroup3", cAnnex, cAnnex, QRect(64, 442, 586, 18), 0),
    // Stored files hold this value for the second alternative.
    SZMChoice("tvCheckText6", "tvCheckTextGroup3", cNoReport, "igénybe vettek", QRect(64, 462, 586, 18), 0),
    SZMText("tvLabel20", "és a nem pénzbeli vagyoni hozzájárulás előzetes felülvizsgálatát", QRect(44, 486, 606, 18)),
    TV_VALUATION_AUDITOR_ROWS(508),
    TV_SHARES_ROWS("5.4.", "5.5.", 698),
    SZMLabel("tvlblClause5", "5.6.", QRect(0, 816, 40, 18)),
    SZMLabel("tvLabel21", "A részvények kibocsátási értéke", QRect(44, 816, 0, 18)),
    SZMGroup("tvCheckTextGroup5", "Részvények/KibocsátásiÉrtéke"),
    // Stored files hold this value for the one alternative.
    SZMChoice("tvCheckText9", "tvCheckTextGroup5", cAtNominal, cPrinted, QRect(64, 836, 586, 18), 0),
    SZMLabel("tvLabel22", "b)", QRect(67, 862, 0, 18)),
    Num("tvNumEdit8", QRect(92, 860, 120, 22), "Részvények/KibocsátásiÉrtékeÖsszeg", cFigures),
    SZMLabel("tvLabel23", "Ft.", QRect(216, 862, 0, 18)),
    {.Kind = K::Alternative, .ObjectName = "altIssueA", .Geometry = QRect(), .Group = "tvCheckText9",
     .Factory = &MakeAlternativeRow, .Clears = "tvNumEdit8"},
    SZMLabel("tvlblClause6", "5.7.", QRect(0, 892, 40, 18)),
    SZMText("tvLabel24",
            "Amennyiben az alapító (részvényes) az alaptőke készpénz részét teljes egészében az alapításkor nem",
            QRect(44, 892, 606, 18)),
    SZMLabel("tvLabel33", "fizeti be, köteles a fennmaradó összeget", QRect(44, 916, 0, 18)),
    SZMEdit("tvEdit7", QRect(310, 914, 150, 22), "FennmaradóBefizetésHatáridő"),
    SZMLabel("tvLabel34", "-ig befizetni a társaság", QRect(464, 916, 0, 18)),
    SZMLabel("tvLabel35", "pénzforgalmi számlájára.", QRect(44, 940, 0, 18)),
};

#undef TV_SHARE_VALUE_ROWS
#undef TV_VALUATION_AUDITOR_ROWS
#undef TV_SHARES_ROWS
#undef TV_ZRT_AMOUNT_ROWS

// A flat list of pairs, figures first and words second, closed by one nullptr. The constructor
// steps by two and tests the first of a pair before the second, so after the sixth name it meets
// the nullptr and stops without reading past the end. The names fit the Kft, Ec and partnership
// tables alike, since all of them number the total, the cash and the non-cash amounts in this
// order.
constexpr const char *wKft[] = {"tvEdit1", "tvEdit2", "tvEdit3", "tvEdit4", "tvEdit5", "tvEdit6", nullptr};
// The fourth pair is the issue value under 5.5. b), which this table holds in figures and in
// words.
constexpr const char *wZrt[] = {"tvNumEdit1", "tvEdit1", "tvNumEdit2", "tvEdit2", "tvNumEdit4", "tvEdit5",
                                "tvNumEdit8", "tvEdit9", nullptr};
// Has no pair for the issue value: sEgyszZrt takes that amount in figures only and has no tvEdit9.
constexpr const char *wEgyszZrt[] = {"tvNumEdit1", "tvEdit1", "tvNumEdit2", "tvEdit2", "tvNumEdit4", "tvEdit5",
                                     nullptr};

using I = TSZMImplied;
// Each entry ties an amount field to the path of the currency that belongs to it. The tables that
// use the list print the currency as fixed text, so there is no field in which it could be typed.
// The Kft tables do have currency edits at these same three paths, which is why lKft goes without
// the list.
constexpr TSZMImpliedRow iForints[] = {{"tvEdit1", "Pénznem", I::Forint},
                                       {"tvEdit3", "Készpénz/Pénznem", I::Forint},
                                       {"tvEdit5", "NemPénzbeliHozzájárulás/Pénznem", I::Forint}};
// The same three currencies for the share companies, whose amount fields have other names.
// tvNumEdit1, tvNumEdit2 and tvNumEdit4 are the total, the cash and the non-cash amount in both
// Zrt tables, so one list serves both.
constexpr TSZMImpliedRow iZrtForints[] = {{"tvNumEdit1", "Pénznem", I::Forint},
                                          {"tvNumEdit2", "Készpénz/Pénznem", I::Forint},
                                          {"tvNumEdit4", "NemPénzbeliHozzájárulás/Pénznem", I::Forint}};

// The values are the word pairs, whether a percent sign follows its field, the least number of
// list items and the implied currencies. The percent sign is switched on here alone, as these
// tables have the percentage tvEdit10 with its sign in tvLabel1. Elsewhere tvLabel1 is part of the
// running text and must not be handled as a sign.
const TSZMCapitalLayout lKft{wKft, true, 0};
const TSZMCapitalLayout lEc{wKft, false, 0, iForints};
// The 2 makes SetNodeHandler fill the non-cash list up to two items, the same number as the
// minimum of the list row in the table.
const TSZMCapitalLayout lPartnership{wKft, false, 2, iForints};
const TSZMCapitalLayout lZrt{wZrt, false, 0, iZrtForints};
// The least item count is 0 although the table has a list, so SetNodeHandler adds nothing to it;
// its minimum of 1 is given to the list row only.
const TSZMCapitalLayout lEgyszZrt{wEgyszZrt, false, 0, iZrtForints};

} // namespace

// --- rows

TtvSZMRS_tarsasag_vagyona_kkt_bt::TtvSZMRS_tarsasag_vagyona_kkt_bt(QWidget *AOwner)
    : TtvSZMTableRow(AOwner, sItemKktBt)
{
    // Same size as the list's geometry in TV_PARTNERSHIP_CAPITAL_ROWS; change both together.
    resize(616, 30);
}

TtvSZMRS_tarsasag_alaptokeje_egysz_zrt::TtvSZMRS_tarsasag_alaptokeje_egysz_zrt(QWidget *AOwner)
    : TtvSZMTableRow(AOwner, sItemEgyszZrt)
{
    // Same size as the list's geometry in sEgyszZrt. The list starts at 84 and ends at 84 + 582 =
    // 666, exactly the panel's width, so the row has no room to grow wider.
    resize(582, 30);
}

// --- chapters

TtvSZMCapitalPanel::TtvSZMCapitalPanel(QWidget *AOwner, TtvPanelTable Rows, QSize Size,
                                       const TSZMCapitalLayout &Layout)
    : TtvSZMTablePanel(AOwner, Rows, Size, &IsSZMElement<TTársaságVagyona>), FLayout(Layout)
{
    // The words follow the figures as they are edited, not as they are shown.
    for (const char *const *pair = Layout.Words; pair && pair[0] && pair[1]; pair += 2) {
        // Both names are resolved once, here, and the pointers are kept by the connection. A pair
        // with a name that the table lacks is skipped without a message, so a misspelt name shows
        // only in that the words stop following the figures.
        auto *figures = Control<TtvEdit>(pair[0]);
        auto *words = Control<TtvEdit>(pair[1]);
        if (figures && words)
            connect(figures, &QLineEdit::textChanged, this, [this, figures, words] {
                // Needs a bound element and a change that does not come from the XML. Without the
                // second test, opening a contract would replace the stored words, which somebody
                // may have worded by hand, as soon as the figures were filled in. Once the user
                // edits the figures, the words are written anew at each change.
                if (Element() && !figures->SettingXMLValue())
                    ShowAmountInWords(figures, words);
            });
    }
    // Unlike the words, the sign follows each change of the text, loaded or typed, because it sets
    // only how the label is printed and touches no stored data.
    if (Layout.PercentSign)
        if (auto *percentage = Control<TtvEdit>("tvEdit10"))
            connect(percentage, &QLineEdit::textChanged, this, [this] { FollowPercentage(); });
    // The element is handed over as a function because none is bound yet while the constructor
    // runs, and another may be bound later. Asking at the time of use gives the current one.
    FollowImpliedValues(this, [this] { return Element(); }, Layout.Implied);
}

// The tables of the partnerships and the single-member Zrt have this list; the others have none,
// so a caller must be ready for a null result.
TtvRepeatStripeContainer *TtvSZMCapitalPanel::Items() const
{
    return Control<TtvRepeatStripeContainer>("tvRepeatStripeContainer1");
}

// Lets the percent sign be printed only when there is a percentage before it, so that an empty
// field does not leave a lone sign on paper. With "25" the sign is printable; with nothing or only
// spaces it is not, since the text is trimmed first. It runs on every change of the text and once
// more from AssignControls.
void TtvSZMCapitalPanel::FollowPercentage()
{
    auto *percentage = Control<TtvEdit>("tvEdit10");
    auto *sign = Control<TtvLabel>("tvLabel1");
    if (percentage && sign)
        sign->SetPrintable(!percentage->text().trimmed().isEmpty());
}

// Binds the panel to its element and then makes sure that the non-cash list has its least number
// of items. This can add items to the data itself, not just to the screen.
void TtvSZMCapitalPanel::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    // Has to come first: Element() below must already give the new element, or the items would be
    // added to the one bound before.
    TtvSZMTablePanel::SetNodeHandler(Value);
    auto *capital = dynamic_cast<TTársaságVagyona *>(Element());
    // Leaves when the element is missing or of another type, when the layout asks for no items, or
    // when there is no non-cash part; that part is not created here. Otherwise the loop adds
    // items, passing the last one, or null for an empty list. With none present and a least count
    // of 2, the first call gets null and the second gets item 0. A list of two or more is left
    // alone. The loop ends because each call is expected to raise the count.
    if (!capital || FLayout.LeastItems <= 0 || !capital->NemPénzbeliHozzájárulás)
        return;
    // The list holds its least items before the rows are made.
    if (TFelsorolásBase *list = capital->NemPénzbeliHozzájárulás->Felsorolás)
        while (list->AlrovatCount() < FLayout.LeastItems)
            list->ContinueAlrovat(list->AlrovatCount() ? list->GetAlrovat(list->AlrovatCount() - 1) : nullptr);
}

void TtvSZMCapitalPanel::AssignControls()
{
    TtvSZMTablePanel::AssignControls();
    // The signal alone is not enough. QLineEdit sends textChanged only when the text differs, so
    // an empty percentage assigned to an empty field sends nothing, and the sign would keep its
    // earlier state. The call comes after the base has assigned the values, as it reads the
    // field's text.
    if (FLayout.PercentSign)
        FollowPercentage();
}

// The labels are plain text and report no clicks themselves, so the panel watches them as an event
// filter. tvLabel30 and tvLabel31, the same numbering in the non-cash part of sZrt, are not
// watched, and a click on them does nothing here.
TtvSZMShareCapitalPanel::TtvSZMShareCapitalPanel(QWidget *AOwner, TtvPanelTable Rows, QSize Size,
                                                 const TSZMCapitalLayout &Layout)
    : TtvSZMCapitalPanel(AOwner, Rows, Size, Layout)
{
    // Only the cash part's numbering is clickable.
    for (const char *name : {"tvLabel28", "tvLabel29"})
        if (auto *label = Control<TtvLabel>(name))
            label->installEventFilter(this);
}

// Makes a click on "(i)" or "(ii)" act like a click on the choice beside it. Whatever it does not
// handle goes on to the base class.
bool TtvSZMShareCapitalPanel::eventFilter(QObject *Watched, QEvent *Event)
{
    // The type is tested before the cast, since the event is a QMouseEvent only for mouse events;
    // the short circuit keeps the order.
    if (Event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(Event)->button() == Qt::LeftButton) {
        // Follows the pairing in TV_SHARE_VALUE_ROWS, where both Zrt tables pass tvLabel28 with
        // tvCheckText1 and tvLabel29 with tvCheckText2. Another watched object gives null and
        // falls through to the base.
        const char *target = Watched->objectName() == u"tvLabel28"_s   ? "tvCheckText1"
                             : Watched->objectName() == u"tvLabel29"_s ? "tvCheckText2"
                                                                       : nullptr;
        // A disabled choice is left as it is, and the press is passed on instead of being
        // swallowed.
        if (auto *text = target ? Control<TtvCheckText>(target) : nullptr; text && text->isEnabled()) {
            // This is a toggle, so clicking the number of a chosen alternative takes the choice
            // back. Returning true afterwards ends the handling of the press, and the label does
            // not get it too.
            text->SetChecked(!text->Checked());
            return true;
        }
    }
    return TtvSZMCapitalPanel::eventFilter(Watched, Event);
}

// The last row of the table ends at 182 + 18 = 200, within the height of 210. A row added below
// needs a larger size here.
TtvSZM_tarsasag_torzstokeje_kft::TtvSZM_tarsasag_torzstokeje_kft(QWidget *AOwner)
    : TtvSZMCapitalPanel(AOwner, sKft, QSize(666, 210), lKft)
{
}

// Shares size and layout with the Kft panel, which works as long as both tables come from the same
// macro.
TtvSZM_tarsasag_torzstokeje_egysz_kft::TtvSZM_tarsasag_torzstokeje_egysz_kft(QWidget *AOwner)
    : TtvSZMCapitalPanel(AOwner, sEgyszKft, QSize(666, 210), lKft)
{
}

// Takes the word pairs of the Kft through lEc but no percent sign handling, since its percentage
// field is tvEdit7 and its sign is fixed text.
TtvSZM_tarsasag_torzstokeje_ec::TtvSZM_tarsasag_torzstokeje_ec(QWidget *AOwner)
    : TtvSZMCapitalPanel(AOwner, sEc, QSize(666, 244), lEc)
{
}

// The list row ends at 178 + 30 = 208, just inside the height of 212.
TtvSZM_tarsasag_vagyona_bt::TtvSZM_tarsasag_vagyona_bt(QWidget *AOwner)
    : TtvSZMCapitalPanel(AOwner, sBt, QSize(666, 212), lPartnership)
{
}

TtvSZM_tarsasag_vagyona_kkt::TtvSZM_tarsasag_vagyona_kkt(QWidget *AOwner)
    : TtvSZMCapitalPanel(AOwner, sKkt, QSize(666, 212), lPartnership)
{
}

// The picker is connected here and not in the shared base, because of the two Zrt tables only sZrt
// has the button.
TtvSZM_tarsasag_alaptokeje_zrt::TtvSZM_tarsasag_alaptokeje_zrt(QWidget *AOwner)
    : TtvSZMShareCapitalPanel(AOwner, sZrt, QSize(650, 943), lZrt)
{
    if (auto *button = Control<QPushButton>("Button1"))
        connect(button, &QPushButton::clicked, this, [this] { Button1Click(); });
}

// Opens the firm picker for the auditor's firm. The seat's address field is handed to the picker,
// so without that field nothing is opened. The result comes back through the callback and not as a
// return value.
void TtvSZM_tarsasag_alaptokeje_zrt::Button1Click()
{
    auto *seat = Control<TtvSZM_Address_field>("tvSZM_Address_field1");
    if (!seat)
        return;
    // The callback holds a QPointer in place of a bare this. The pointer turns null when the panel
    // is destroyed, so a choice that arrives after that is dropped and does not touch a dead
    // object.
    QPointer<TtvSZM_tarsasag_alaptokeje_zrt> self(this);
    RunSZMFirmPicker(seat, [self](TtvSZMFirmPicker &Picker) {
        if (self)
            self->FirmPicked(Picker);
    });
}

// Takes the picker by its base type, to which the callback's TtvSZMFirmPicker converts. The
// controls are looked up afresh at each choice.
void TtvSZM_tarsasag_alaptokeje_zrt::FirmPicked(request::TtvFirmPickerBase &Picker)
{
    // The qualifier is needed: inside the class the plain name finds this member, which hides the
    // free function of the same name. The targets are the firm's name, its registration number and
    // its seat, in that order.
    view::FirmPicked(Picker, Control<QWidget>("tvMemo1"), Control<QWidget>("tvEdit8"),
                     Control<TtvSZM_Address_field>("tvSZM_Address_field1"));
}

// Adds the link between the issue amount and the choice of the nominal value. In this table b) is
// only a label with an amount, not a second choice, so no other choice could push out the first
// one.
TtvSZM_tarsasag_alaptokeje_egysz_zrt::TtvSZM_tarsasag_alaptokeje_egysz_zrt(QWidget *AOwner)
    : TtvSZMShareCapitalPanel(AOwner, sEgyszZrt, QSize(666, 1131), lEgyszZrt)
{
    // An issue amount typed means the issue value is not the nominal one.
    auto *amount = Control<TtvEdit>("tvNumEdit8");
    // The only choice in its group. Once it is unchecked the group has nothing chosen, and the
    // amount alone tells that b) applies.
    auto *nominal = Control<TtvCheckText>("tvCheckText9");
    if (amount && nominal)
        connect(amount, &QLineEdit::textChanged, this, [amount, nominal](const QString &Text) {
            // The focus test limits this to typing in the field, so an amount filled in from a
            // file leaves the stored choice alone. The test for empty text keeps the choice when
            // the amount is erased, including when choosing a) clears it through the altIssueA
            // row. With a) chosen, the first digit typed unchecks it; the digits after that find
            // it unchecked and change nothing.
            if (amount->hasFocus() && !Text.isEmpty() && nominal->Checked())
                nominal->SetChecked(false);
        });
}

// Lists the stripe classes of this unit, first the chapters and then the two list rows. A new
// panel class has to be entered here as well to be part of the list.
const std::vector<TtvStripeClass> &SZMCapitalClasses()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid and later calls cost nothing. The language makes this first initialisation happen once
    // even when several threads call at the same time.
    static const std::vector<TtvStripeClass> classes{
        TtvSZM_tarsasag_torzstokeje_kft::StaticStripeClass(),
        TtvSZM_tarsasag_torzstokeje_egysz_kft::StaticStripeClass(),
        TtvSZM_tarsasag_torzstokeje_ec::StaticStripeClass(),
        TtvSZM_tarsasag_vagyona_bt::StaticStripeClass(),
        TtvSZM_tarsasag_vagyona_kkt::StaticStripeClass(),
        TtvSZM_tarsasag_alaptokeje_zrt::StaticStripeClass(),
        TtvSZM_tarsasag_alaptokeje_egysz_zrt::StaticStripeClass(),
        TtvSZMRS_tarsasag_vagyona_kkt_bt::StaticStripeClass(),
        TtvSZMRS_tarsasag_alaptokeje_egysz_zrt::StaticStripeClass(),
    };
    return classes;
}

} // namespace tv::contract::view
