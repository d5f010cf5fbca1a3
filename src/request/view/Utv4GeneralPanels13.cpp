/*
 * Describes a further set of section frames as constant data and turns that data into working
 * panels. Rows, flags, positions and the registration shape stand in a TtvAltDesc; TtvAltPanel
 * builds the controls from it, binds them to the sub-entry and, on the first binding, reshapes the
 * panel if the document is a registration. Controls are found again by object name, so the names
 * in tables, descriptors, shapes and methods must agree. AltDescs and GeneralPanelClasses13 join
 * these panels with the person panels, as a list sorted by section number and as a map from class
 * name to class.
 */
#include "request/view/Utv4GeneralPanels13.h"

#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4Date.h"
#include "core/editor/Utv4Label.h"
#include "core/model/Utv4Rovat.h"
#include "request/view/Utv4Address.h"
#include "request/view/Utv4AltPersons.h"

#include <QPushButton>

#include <algorithm>
#include <vector>

namespace tv::request {

namespace {

using K = TtvPanelControl;
using C = TtvContinueInRegistration;
using H = TtvRegistrationHeight;

// The four-line choice of sections 63 and 64 takes the height its lines need; the rows
// below it and the panel grow with it.
void FitLongChoice(TtvStripe *Panel)
{
    auto *choice = Panel->findChild<TCRBase *>(QStringLiteral("tvRadioButton3"), Qt::FindDirectChildrenOnly);
    if (!choice)
        return;
    const int growth = choice->CaptionOverflow();
    if (growth <= 0)
        return;
    // The rows must move before the button grows, because the start position is the button's old
    // bottom. With the button at 110, 72 high, and an overflow of 15, the controls from 182 down
    // move by 15, the button becomes 87 high and a panel of 782 becomes 797.
    Panel->MoveControlsVerticallyFromPos(choice->y() + choice->height(), growth);
    choice->resize(choice->width(), choice->height() + growth);
    Panel->IncreaseHeightBy(growth);
}

// --- Registration shapes

const char *const sFreeChangeBlock[] = {"tvLabel11", "tvDate3", "tvCheckBox8"};
// The lists hold object names, not pointers, so that several panels can share them.
// ApplyRegistrationShape looks a name up and deletes the result; a name the panel lacks gives null
// and has no effect.
const char *const sFreeChangeBlockAndContinue[] = {"tvLabel11", "tvDate3", "tvCheckBox8", "tvCheckBox9"};
// Leaves tvDate3 out, because in section 48 that is a content row which a registration still
// needs.
const char *const sFreeDeletionDate[] = {"tvDate2", "tvCheckBox8", "tvCheckBox9"};
// For a panel without a change date, where only the two boxes have to go.
const char *const sFreeBoxes[] = {"tvCheckBox8", "tvCheckBox9"};

// The continue box takes the place of the freed change date and becomes the bottom of the panel: a
// date at y 100 and a box 20 high give a height of 120.
constexpr TtvRegistrationShape ShapeKeep{sFreeChangeBlock, C::ToDateTop, H::ContinueBoxBottom};
// Moves the box in the same way but takes the height from minimumHeight(). Section 56 uses it,
// where the box moves up beside the language list.
constexpr TtvRegistrationShape ShapeKeepMinimum{sFreeChangeBlock, C::ToDateTop, H::Minimum};
// The whole block goes, so the panel ends where the change date began: at 150 instead of 190 for
// section 45.
constexpr TtvRegistrationShape ShapeDrop{sFreeChangeBlockAndContinue, C::Freed, H::FormerDateTop};
// Frees the same controls as ShapeDrop, but the height is minimumHeight() and not the date's
// former top.
constexpr TtvRegistrationShape ShapeDropMinimum{sFreeChangeBlockAndContinue, C::Freed, H::Minimum};
// The continue setting is C::Keep because section 46 has no continue box to move or free.
constexpr TtvRegistrationShape ShapeNoContinueMinimum{sFreeChangeBlock, C::Keep, H::Minimum};
// In section 48 the deletion date and both boxes go, and the panel closes directly under tvDate3.
constexpr TtvRegistrationShape ShapeDropDeletionDate{sFreeDeletionDate, C::Freed, H::Date3Bottom};
// In section 18 tvEdit1 is the lowest row and ends at 84 + 22 = 106, so the height becomes 112
// instead of 146.
constexpr TtvRegistrationShape ShapeDropBelowEdit{sFreeBoxes, C::Freed, H::Edit1BottomPlus6};
// Frees and moves nothing: these panels keep one layout whatever the document type.
constexpr TtvRegistrationShape ShapeUnchanged{{}, C::Keep, H::Unchanged};

// --- Rows

constexpr TtvPanelRow Title(const char *Caption, int Height = 18)
{
    // A caption given more than 24 pixels becomes a wrapping label. The long titles pass 40 and
    // end at 44, which is the first free y for the next row; the default of 18 gives a plain
    // label.
    return {Height > 24 ? K::WrapLabel : K::Label, "tvLabel2", Caption, {84, 4, 585, Height}};
}

// The leading newline makes the first line empty, so the list starts with a blank entry ahead of
// the types. Sections 16 and 22 share the text.
const char *const sJogutódlásTípusok = "\nÁtalakulás\nBeolvadás\nCég egyedüli tagjába történő beolvadás\nÖsszeolvadás\n"
                                       "Kiválás\nLeválás\nKülönválás\nBeolvadásos kiválás\nBeolvadásos különválás";

// tvLabel11 and tvDate3 are content rows here, bound to ÁtalakulásDátuma. The TtvAltPanel
// constructor creates controls of the same names for afChangeDate, so a descriptor using this
// table must not set that flag. The same holds for sAlt22, sAlt25, sAlt26, sAlt48, sAlt63 and
// sAlt64.
const TtvPanelRow sAlt16[] = {
    Title("Átalakulás, egyesülés, szétválás folytán létrejött (módosult) cég esetében a jogelőd cég(ek) adatai:", 40),
    {K::Label, "tvLabel3", "A jogutódlás típusa:", {84, 49, 150, 18}},
    {.Kind = K::EditWithList, .ObjectName = "tvEditWithList1", .Caption = "A jogutódlás típusa:",
     .Geometry = {240, 46, 300, 22}, .Path = "JogutódlásTípus", .Lines = sJogutódlásTípusok},
    {K::Label, "tvLabel4", "Az átalakult, egyesült, szétvált cég jogelőd cégének cégjegyzékszáma:", {84, 78, 585, 18}},
    {K::FirmRegNo, "tvFirmRegNo1", "", {84, 98, 0, 0}, "Cégjegyzékszám"},
    {K::Label, "tvLabel5", "EUID:", {84, 135, 46, 18}},
    {K::Edit, "tvEdit5", "EUID", {130, 132, 220, 22}, "EUID"},
    {K::CheckBox, "tvCheckBox3", "A szervezet EUID-val nem rendelkezik:", {360, 133, 309, 20}, "NincsEUID", 0, "true", ""},
    {K::Label, "tvLabel6", "Elnevezése:", {84, 162, 100, 18}},
    {K::Memo, "tvMemo1", "Elnevezése", {84, 182, 585, 48}, "JogelődElnevezése"},
    AddressRow("tvAddress1", "Székhelye:", {84, 236, 0, 0}, "TagoltCím"),
    {K::Label, "tvLabel11", "Az átalakulás, az egyesülés, a szétválás cég által meghatározott időpontja:",
     {84, 338, 585, 18}},
    {K::Date, "tvDate3", "", {84, 360, 0, 0}, "ÁtalakulásDátuma"},
    {.Kind = K::Info, .ObjectName = "tvInfo1", .Caption = "Csak abban az esetben kell kitölteni, ha az átalakulás során az\n"
              "átalakulás időpontját a cég kifejezetten meghatározza.", .Geometry = {236, 366, 0, 0}},
};

// Has the geometry of sAlt16, so a layout change belongs in both tables. The captions differ, and
// tvMemo1 is bound to JogutódElnevezése instead of JogelődElnevezése.
const TtvPanelRow sAlt22[] = {
    Title("Átalakulás, egyesülés, szétválás folytán létrejött cég esetében a jogutód cég(ek) adatai:", 40),
    {K::Label, "tvLabel3", "A jogutódlás típusa:", {84, 49, 150, 18}},
    {.Kind = K::EditWithList, .ObjectName = "tvEditWithList1", .Caption = "A jogutódlás típusa:",
     .Geometry = {240, 46, 300, 22}, .Path = "JogutódlásTípus", .Lines = sJogutódlásTípusok},
    {K::Label, "tvLabel4", "Az átalakult, egyesült, szétvált cég jogutód cégének cégjegyzékszáma:", {84, 78, 585, 18}},
    {K::FirmRegNo, "tvFirmRegNo1", "", {84, 98, 0, 0}, "Cégjegyzékszám"},
    {K::Label, "tvLabel5", "EUID:", {84, 135, 46, 18}},
    {K::Edit, "tvEdit5", "EUID", {130, 132, 220, 22}, "EUID"},
    {K::CheckBox, "tvCheckBox3", "A szervezet EUID-val nem rendelkezik:", {360, 133, 309, 20}, "NincsEUID", 0, "true", ""},
    {K::Label, "tvLabel6", "Elnevezése:", {84, 162, 100, 18}},
    {K::Memo, "tvMemo1", "Elnevezése", {84, 182, 585, 48}, "JogutódElnevezése"},
    AddressRow("tvAddress1", "Székhelye:", {84, 236, 0, 0}, "TagoltCím"),
    {K::Label, "tvLabel11", "Az átalakulás, az egyesülés, a szétválás cég által meghatározott időpontja:",
     {84, 338, 585, 18}},
    {K::Date, "tvDate3", "", {84, 360, 0, 0}, "ÁtalakulásDátuma"},
    {.Kind = K::Info, .ObjectName = "tvInfo1", .Caption = "Csak abban az esetben kell kitölteni, ha az átalakulás során az\n"
              "átalakulásidőpontját a cég kifejezetten meghatározza.", .Geometry = {236, 366, 0, 0}},
};

// tvEdit1 has to stay the lowest row, since H::Edit1BottomPlus6 derives the registration height
// from it.
const TtvPanelRow sAlt18[] = {
    Title("Annak a kamarának (karnak) a megnevezése, amelynek a cég tagja:"),
    {K::Memo, "tvMemo1", "A kamara (kar) megnevezése", {84, 28, 585, 48}, "Név"},
    {K::Label, "tvLabel3", "A cég kamarai (kari) azonosítószáma:", {84, 87, 280, 18}},
    {K::Edit, "tvEdit1", "A cég kamarai (kari) azonosítószáma", {370, 84, 200, 22}, "Számjel"},
};

const TtvPanelRow sAlt25[] = {
    Title("A jogutód nélküli megszűnés elhatározásának időpontja:"),
    {K::Label, "tvLabel11", "A megszűnés elhatározásának dátuma:", {84, 42, 270, 18}},
    {K::Date, "tvDate3", "", {360, 34, 0, 0}, "ElhatározásDátuma"},
};

// tvCheckBox1 and tvCheckBox3 belong to the content, so the deletion box of sDesc26 needs a name
// the table does not use, tvCheckBox4. Both content boxes carry "igen" and "nem", which gives the
// unticked state a text of its own.
const TtvPanelRow sAlt26[] = {
    Title("A végelszámolás kezdete és befejezése:"),
    {K::Label, "tvLabel11", "A végelszámolás kezdetének időpontja:", {84, 40, 300, 18}},
    {K::Date, "tvDate3", "", {390, 32, 0, 0}, "VégelszámolásKezdete"},
    {K::Label, "tvLabel3", "A végelszámolás befejezésének időpontja:", {84, 84, 300, 18}},
    {K::Date, "tvDate1", "", {390, 76, 0, 0}, "VégelszámolásVége"},
    {K::CheckBox, "tvCheckBox1",
     "A végelszámolás a továbbiakban nem az egyszerűsített végelszámolás szabályai szerint folytatódik:",
     {84, 122, 585, 20}, "TovábbiakbanNemEgyszerűsített", 0, "igen", "nem"},
    {K::CheckBox, "tvCheckBox3", "A végelszámolás befejezésére a cég fennmaradásával kerül sor:", {84, 146, 585, 20},
     "Fennmarad", 0, "igen", "nem"},
};

// The fields end at 420 + 230 = 650 and the info marks follow at 654. The lowest field ends at 118
// + 22 = 140, ten pixels above the change block that sDesc45 starts at 150.
const TtvPanelRow sAlt45[] = {
    Title("A cég elektronikus elérhetősége:"),
    {K::Label, "tvLabel3", "A cég honlapja:", {84, 37, 200, 18}},
    {K::Edit, "tvEdit1", "A cég honlapja", {420, 34, 230, 22}, "Honlap"},
    {K::CheckBox, "tvCheckBox1", "A cég a közvetlen közleményeit a honlapján teszi közzé:", {84, 62, 560, 20},
     "KözvetlenKözleményAHonlapon", 0, "igen", "nem"},
    {.Kind = K::Info, .ObjectName = "tvInfo3", .Caption = "Akkor tölthető ki, amennyiben a cég a cégjegyzékben feltünteti honlapját is.", .Geometry = {654, 64, 0, 0}},
    {K::Label, "tvLabel4", "A cég elektronikus kézbesítési címe (e-mail):", {84, 93, 330, 18}},
    {K::Edit, "tvEdit3", "A cég elektronikus kézbesítési címe (e-mail)", {420, 90, 230, 22},
     "ElektronikusKézbesítésiCím"},
    {.Kind = K::Info, .ObjectName = "tvInfo1", .Caption = "Kitöltése kötelező, ha a cégnek még nincs bejelentve ilyen címe!\n"
              "A cég elektronikus kézbesítési címe, amelyen a részére\n"
              "elektronikus úton megküldött hivatalos iratok átvételét biztosítja.", .Geometry = {654, 93, 0, 0}},
    {K::Label, "tvLabel5", "A cég e-mail címe:", {84, 121, 200, 18}},
    {K::Edit, "tvEdit2", "A cég e-mail címe", {420, 118, 230, 22}, "E-mail"},
    {.Kind = K::Info, .ObjectName = "tvInfo2", .Caption = "A cég az elektronikus kézbesítési cím mellett egy további\n"
              "e-mail címet adhat meg (Ctv. 25. § (1) bek. e) pont).", .Geometry = {654, 121, 0, 0}},
};

// One box covers both values of Minőség: ticked it stands for "uralkodó tag", unticked for "nem
// uralkodó tag".
const TtvPanelRow sAlt46[] = {
    Title("Az elismert vállalatcsoportban való tagság adatai:"),
    {K::CheckBox, "tvCheckBox1", "A cég elismert vállalatcsoport uralkodó tagja:", {84, 32, 400, 20}, "Minőség", 0,
     "uralkodó tag", "nem uralkodó tag"},
};

// tvDate2 carries no path, so its binding does not come from the table. AssignControls binds it to
// TörlésDátuma through the change-only fields of sDesc48, and only in a change request.
const TtvPanelRow sAlt48[] = {
    Title("A közhasznúsági fokozat:"),
    {K::Label, "tvLabel11", "A közhasznú jogállás megszerzésének időpontja:", {84, 44, 360, 18}},
    {K::Date, "tvDate3", "", {450, 36, 0, 0}, "MegszerzésDátuma"},
    {K::Label, "tvLabel3", "A közhasznú jogállás törlésének időpontja:", {84, 90, 360, 18}},
    {K::Date, "tvDate2", "", {450, 82, 0, 0}},
};

// The button lies over the title at the same corner and is marked as not printable, while the
// title is an ordinary label. The address row has an empty caption, and the TtvAlt50 constructor
// hides the band's own title.
const TtvPanelRow sAlt50[] = {
    Title("A cég központi ügyintézésének helye:"),
    {.Kind = K::Button, .ObjectName = "Button1", .Caption = "A cég központi ügyintézésének helye:",
     .Geometry = {84, 4, 300, 24}, .Printable = false, .Lines = "Cím bemásolása..."},
    AddressRow("tvAddress1", "", {84, 32, 0, 0}, "TagoltCím"),
};

// The two boxes are independent and have a node each. Ticked, a box stands for its whole sentence;
// unticked, for an empty text.
const TtvPanelRow sAlt51[] = {
    Title("Az összevont (konszolidált) éves beszámoló készítésére vonatkozó adatok:"),
    {K::CheckBox, "tvCheckBox1", "A cég összevont (konszolidált) éves beszámolót készítő anyavállalat:",
     {84, 32, 585, 20}, "Anyavállalat", 0, "A cég összevont (konszolidált) éves beszámolót készítő anyavállalat", ""},
    {K::CheckBox, "tvCheckBox2", "A cég összevont (konszolidált) éves beszámolóba bevont leányvállalat:",
     {84, 56, 585, 20}, "Leányvállalat", 0, "A cég összevont (konszolidált) éves beszámolóba bevont leányvállalat", ""},
};

// Month and day are stored under two separate paths, not as one date value.
const TtvPanelRow sAlt53[] = {
    Title("A cég üzleti évének mérlegfordulónapja:"),
    {K::TwoBoxes, "tvTwoBoxes1", "", {84, 30, 0, 0}, "MérlegfordulónapHónap"},
    {K::Label, "tvLabel3", "hó", {116, 34, 24, 18}},
    {K::TwoBoxes, "tvTwoBoxes2", "", {146, 30, 0, 0}, "MérlegfordulónapNap"},
    {K::Label, "tvLabel4", "nap", {178, 34, 30, 18}},
    {.Kind = K::Info, .ObjectName = "tvInfo1", .Caption = "Amennyiben az üzleti év eltér a naptári évtől.", .Geometry = {210, 35, 0, 0}, .Hidden = true},
};

// The address band starts at 104 and sDesc54 puts the change block at 204, which leaves the band
// 100 pixels.
const TtvPanelRow sAlt54[] = {
    Title("Magyar Állam tulajdonos (tag) esetén a tulajdonosi joggyakorló:"),
    {K::Label, "tvLabel3", "Elnevezése:", {84, 30, 100, 18}},
    {K::Memo, "tvMemo1", "Elnevezése", {84, 50, 585, 48}, "Név"},
    AddressRow("tvAddress1", "Székhelye:", {84, 104, 0, 0}, "TagoltCím"),
};

// The list ends at 84 + 150 = 234 and leaves the rest of its row to the change date, which sDesc56
// starts at x 244. Its first line is empty, as in the list of succession types.
const TtvPanelRow sAlt56[] = {
    Title("A cégiratok fordítása az Európai Unió mely hivatalos nyelvén szerepel a cégnyilvántartásban:", 40),
    {.Kind = K::EditWithList, .ObjectName = "tvEditWithList1", .Caption = "A cégiratok fordításának nyelve",
     .Geometry = {84, 44, 150, 22}, .Path = "CégiratNyelve",
     .Lines = "\nangol\nbolgár\ncseh\ndán\nészt\nfinn\nfrancia\ngörög\nholland\nhorvát\nír\nlengyel\nlett\nlitván\n"
              "magyar\nmáltai\nnémet\nolasz\nportugál\nromán\nspanyol\nsvéd\nszlovák\nszlovén"},
};

// Sections 63 and 64 differ only in their title.
#define TV_ROWS_63(TITLE)                                                                                        \
    Title(TITLE, 40), {K::Label, "tvLabel3", "A jogutódlás típusa:", {84, 46, 150, 18}},                       \
        {K::RadioGroup, "tvRadioButtonGroup1", "", {}, "TőkeegyesítőJogutódlásTípus"},                         \
        {.Kind = K::RadioButton, .ObjectName = "tvRadioButton1", .Caption = "Átalakulás",                       \
         .Geometry = {100, 66, 569, 20}, .Group = "tvRadioButtonGroup1"},                                       \
        {.Kind = K::RadioButton, .ObjectName = "tvRadioButton2", .Caption = "Beolvadás",                        \
         .Geometry = {100, 88, 569, 20}, .Group = "tvRadioButtonGroup1"},                                       \
        {.Kind = K::RadioButton, .ObjectName = "tvRadioButton3",                                                \
         .Caption = "Az előző pontba nem tartozó olyan beolvadás, ahol a tőkeegyesítő társaság egyedüli tagjával " \
                    "egyesül, vagy az egyesülő tőkeegyesítő társaság tagjai valamennyi egyesülő társaságban "   \
                    "azonos arányban rendelkeznek részesedéssel",                                               \
         .Geometry = {100, 110, 569, 72},                                                                       \
         .TxtChecked = "Társaság egyedüli tagjába történő beolvadás, vagy azonos részesedési aránnyal "          \
                       "tulajdonolt társaságok egyesülése",                                                     \
         .Group = "tvRadioButtonGroup1"},                                                                       \
        {.Kind = K::RadioButton, .ObjectName = "tvRadioButton4", .Caption = "Összeolvadás",                     \
         .Geometry = {100, 184, 569, 20}, .Group = "tvRadioButtonGroup1"},                                      \
        {.Kind = K::RadioButton, .ObjectName = "tvRadioButton5", .Caption = "Kiválás",                          \
         .Geometry = {100, 206, 569, 20}, .Group = "tvRadioButtonGroup1"},                                      \
        {.Kind = K::RadioButton, .ObjectName = "tvRadioButton6", .Caption = "Különválás",                       \
         .Geometry = {100, 228, 569, 20}, .Group = "tvRadioButtonGroup1"},                                      \
        {.Kind = K::RadioButton, .ObjectName = "tvRadioButton7", .Caption = "Beolvadásos kiválás",              \
         .Geometry = {100, 250, 569, 20}, .Group = "tvRadioButtonGroup1"},                                      \
        {.Kind = K::RadioButton, .ObjectName = "tvRadioButton8", .Caption = "Beolvadásos különválás",           \
         .Geometry = {100, 272, 569, 20}, .Group = "tvRadioButtonGroup1"},                                      \
        {.Kind = K::RadioButton, .ObjectName = "tvRadioButton9", .Caption = "Felosztás általi szétválás",       \
         .Geometry = {100, 294, 569, 20}, .Group = "tvRadioButtonGroup1"},                                      \
        {K::Label, "tvLabel4", "A társaság cégjegyzékszáma:", {84, 326, 210, 18}},                              \
        {K::FirmRegNo, "tvFirmRegNo1", "", {312, 322, 0, 0}, "Cégjegyzékszám"},                                 \
        {K::Label, "tvLabel5", "EUID:", {84, 359, 46, 18}}, {K::Edit, "tvEdit5", "EUID", {130, 356, 220, 22}, "EUID"}, \
        {K::CheckBox, "tvCheckBox3", "A szervezet EUID-val nem rendelkezik:", {360, 357, 309, 20}, "NincsEUID", 0,   \
         "true", ""},                                                                                            \
        {K::Label, "tvLabel6", "Külföldi társaság esetén a nyilvántartási szám:", {84, 387, 350, 18}},          \
        {K::Edit, "tvEdit2", "Külföldi társaság esetén a nyilvántartási szám", {440, 384, 229, 22},             \
         "KülföldiNyilvántartásiSzám"},                                                                         \
        {K::Label, "tvLabel7", "Külföldi társaság esetén a nyilvántartási hatóság:", {84, 412, 585, 18}},       \
        {K::Memo, "tvMemo2", "Külföldi társaság esetén a nyilvántartási hatóság", {84, 432, 585, 40},           \
         "KülföldiNyilvántartóHatóságNeve"},                                                                    \
        {K::Label, "tvLabel8", "Elnevezése:", {84, 478, 100, 18}},                                              \
        {K::Memo, "tvMemo1", "Elnevezése", {84, 498, 585, 40}, "TársaságElnevezése"},                           \
        AddressRow("tvAddress1", "Székhelye:", {84, 544, 0, 0}, "TagoltCím"),                                 \
        {K::Label, "tvLabel9", "Társasági formája:", {84, 644, 150, 18}},                                       \
        {K::Memo, "tvMemo3", "Társasági formája", {84, 664, 585, 40}, "TársaságiForma"},                        \
        {K::Label, "tvLabel11",                                                                                 \
         "Az átalakulás, az egyesülés, a szétválás társaság által meghatározott időpontja:", {84, 712, 585, 18}}, \
        {K::Date, "tvDate3", "", {84, 734, 0, 0}, "ÁtalakulásDátuma"}

// The node path stands in the tvRadioButtonGroup1 row, and the buttons join it through Group.
// tvRadioButton3 is the one button with a TxtChecked of its own, shorter than its caption, so the
// two can be worded independently.
const TtvPanelRow sAlt63[] = {TV_ROWS_63("Tőkeegyesítő társaságok határokon átnyúló átalakulása, egyesülése, "
                                         "szétválása esetében a jogelőd tőkeegyesítő társaság(ok) adatai:")};
const TtvPanelRow sAlt64[] = {TV_ROWS_63("Tőkeegyesítő társaságok határokon átnyúló átalakulása, egyesülése, "
                                         "szétválása esetében a jogutód tőkeegyesítő társaság(ok) adatai:")};

#undef TV_ROWS_63

// --- The descriptions

constexpr unsigned Standard = afChangeDate | afDeletedBox | afContinueBox;

// There is no deletion box, hence the null name. ChangeBlockTop is 0 without effect, because no
// change date is created, BoxesTop places the continue box at 368 and the date's y comes from the
// tvDate3 row.
const TtvAltDesc sDesc16{"16/", "TtvAlt16", 410, sAlt16, afContinueBox | afContinueAlways, 0, nullptr, 368,
                         nullptr, nullptr, ShapeUnchanged};
// BoxesTop is -1, so the boxes go 6 below ChangeBlockTop, at 122.
const TtvAltDesc sDesc18{"18/", "TtvAlt18", 146, sAlt18, afDeletedBox | afContinueBox, 116, "tvCheckBox8", -1,
                         nullptr, nullptr, ShapeDropBelowEdit};
// Unlike section 16 this one has a deletion box, and afDeletedAlways binds it in a registration
// too, so the shape must not free it.
const TtvAltDesc sDesc22{"22/", "TtvAlt22", 410, sAlt22, afDeletedBox | afDeletedAlways | afContinueBox | afContinueAlways,
                         0, "tvCheckBox8", 368, nullptr, nullptr, ShapeUnchanged};
const TtvAltDesc sDesc25{"25/", "TtvAlt25", 80, sAlt25, afDeletedBox | afDeletedAlways, 0, "tvCheckBox8", 40, nullptr,
                         nullptr, ShapeUnchanged};
const TtvAltDesc sDesc26{"26/", "TtvAlt26", 200, sAlt26,
                         afDeletedBox | afDeletedAlways | afContinueBox | afContinueAlways, 0, "tvCheckBox4", 172,
                         nullptr, nullptr, ShapeUnchanged};
// The change block starts at 150: the label stands at 158, the date at 150 and the boxes at 156.
const TtvAltDesc sDesc45{"45/", "TtvAlt45", 190, sAlt45, Standard, 150, "tvCheckBox8", -1, nullptr, nullptr, ShapeDrop};
const TtvAltDesc sDesc46{"46/", "TtvAlt46", 100, sAlt46, afChangeDate | afDeletedBox, 60, "tvCheckBox8", -1, nullptr,
                         nullptr, ShapeNoContinueMinimum};
// tvDate2 must be named both here, for the binding in a change request, and in sFreeDeletionDate,
// for its removal in a registration.
const TtvAltDesc sDesc48{"48/", "TtvAlt48", 154, sAlt48, afDeletedBox | afContinueBox, 0, "tvCheckBox8", 128,
                         "tvDate2", "TörlésDátuma", ShapeDropDeletionDate};
const TtvAltDesc sDesc50{"50/", "TtvAlt50", 172, sAlt50, Standard, 132, "tvCheckBox8", -1, nullptr, nullptr, ShapeDrop};
const TtvAltDesc sDesc51{"51/", "TtvAlt51", 124, sAlt51, Standard, 84, "tvCheckBox8", -1, nullptr, nullptr, ShapeDrop};
const TtvAltDesc sDesc53{"53/", "TtvAlt53", 104, sAlt53, Standard, 64, "tvCheckBox8", -1, nullptr, nullptr,
                         ShapeDropMinimum};
const TtvAltDesc sDesc54{"54/", "TtvAlt54", 244, sAlt54, Standard, 204, "tvCheckBox8", -1, nullptr, nullptr, ShapeDrop};
// The change date shares the list's row: its label stands at x 244, y 52, and the date at x 400, y
// 44. The boxes cannot fit there and go to y 90. In a registration the date is freed and the
// continue box moves up to 44.
const TtvAltDesc sDesc56{"56/", "TtvAlt56", 116, sAlt56, Standard | afContinueAlways, 44, "tvCheckBox8", 90, nullptr,
                         nullptr, ShapeKeepMinimum, 244};
// The height of 782 and the box position of 742 apply before FitLongChoice, which shifts both when
// the third choice needs more room.
const TtvAltDesc sDesc63{"63/", "TtvAlt63", 782, sAlt63, afContinueBox | afContinueAlways, 0, nullptr, 742, nullptr,
                         nullptr, ShapeUnchanged};
const TtvAltDesc sDesc64{"64/", "TtvAlt64", 782, sAlt64, afContinueBox | afContinueAlways, 0, nullptr, 742, nullptr,
                         nullptr, ShapeUnchanged};

// A new panel needs its descriptor in this array and its class in GeneralPanelClasses13. The order
// here does not matter, because AltDescs sorts.
const TtvAltDesc *const sDescs[] = {&sDesc16, &sDesc18, &sDesc22, &sDesc25, &sDesc26, &sDesc45, &sDesc46, &sDesc48,
                                    &sDesc50, &sDesc51, &sDesc53, &sDesc54, &sDesc56, &sDesc63, &sDesc64};

// The caller supplies both texts. The deletion box gets "true" and "false"; the continue box gets
// two null strings and is registered through SetContinueCheckbox instead of being bound to a node
// here.
TtvCheckBox *MakeBox(QWidget *Parent, const char *Name, const QString &Caption, const QRect &Geometry,
                     const QString &Checked, const QString &Unchecked)
{
    auto *c = new TtvCheckBox(Parent);
    c->setObjectName(QString::fromLatin1(Name));
    c->SetCaption(Caption);
    c->SetTxtChecked(Checked);
    c->SetTxtUnchecked(Unchecked);
    c->SetAlignment(taRightJustify);
    c->setGeometry(Geometry);
    return c;
}

// Returns the first free row under the control, or 0 for a missing one. In ApplyRegistrationShape
// a missing control therefore leads to the panel's minimum height and not to a crash.
int BottomOf(const QWidget *W)
{
    return W ? W->geometry().bottom() + 1 : 0;
}

} // namespace

// ShapeKeep sits in the unnamed namespace and cannot be named from another source file; this copy
// gives it a name outside. No descriptor in sDescs uses it.
const TtvRegistrationShape RegistrationKeepContinuing = ShapeKeep;

// Merges the person panels with sDescs on the first call and returns a view of that static vector,
// so the span stays valid for later use. The two calls of PersonAltDescs() must yield the same
// underlying range, since one supplies the begin and the other the end.
std::span<const TtvAltDesc *const> AltDescs()
{
    static const std::vector<const TtvAltDesc *> all = [] {
        std::vector<const TtvAltDesc *> v(PersonAltDescs().begin(), PersonAltDescs().end());
        v.insert(v.end(), std::begin(sDescs), std::end(sDescs));
        // Drops the last character before converting: "16/" becomes 16. A Number of another form,
        // such as "1/1", fails to convert, counts as 0 and would sort to the front.
        const auto number = [](const TtvAltDesc *s) { return QByteArray(s->Number).chopped(1).toInt(); };
        // Sorting is numeric, so "6/" would come before "16/". std::sort is not stable, which
        // means that two descriptors with the same number have no fixed order between them.
        std::sort(v.begin(), v.end(), [&](auto *a, auto *b) { return number(a) < number(b); });
        return v;
    }();
    return all;
}

// Searches linearly and compares the class name exactly, including case. An unknown name gives
// null, which the caller has to handle.
const TtvAltDesc *AltDescOf(const QString &ClassName)
{
    for (const TtvAltDesc *s : AltDescs())
        if (QLatin1String(s->ClassName) == ClassName)
            return s;
    return nullptr;
}

// The strings must equal the ClassName of the matching descriptors, so that a name found here also
// works in AltDescOf. The person panels come first and the rest are appended in section order.
QList<QPair<QString, TtvStripeClass>> GeneralPanelClasses13()
{
    return PersonPanelClasses() + QList<QPair<QString, TtvStripeClass>>{
        {QStringLiteral("TtvAlt16"), TtvAlt16::StaticStripeClass()},
        {QStringLiteral("TtvAlt18"), TtvAlt18::StaticStripeClass()},
        {QStringLiteral("TtvAlt22"), TtvAlt22::StaticStripeClass()},
        {QStringLiteral("TtvAlt25"), TtvAlt25::StaticStripeClass()},
        {QStringLiteral("TtvAlt26"), TtvAlt26::StaticStripeClass()},
        {QStringLiteral("TtvAlt45"), TtvAlt45::StaticStripeClass()},
        {QStringLiteral("TtvAlt46"), TtvAlt46::StaticStripeClass()},
        {QStringLiteral("TtvAlt48"), TtvAlt48::StaticStripeClass()},
        {QStringLiteral("TtvAlt50"), TtvAlt50::StaticStripeClass()},
        {QStringLiteral("TtvAlt51"), TtvAlt51::StaticStripeClass()},
        {QStringLiteral("TtvAlt53"), TtvAlt53::StaticStripeClass()},
        {QStringLiteral("TtvAlt54"), TtvAlt54::StaticStripeClass()},
        {QStringLiteral("TtvAlt56"), TtvAlt56::StaticStripeClass()},
        {QStringLiteral("TtvAlt63"), TtvAlt63::StaticStripeClass()},
        {QStringLiteral("TtvAlt64"), TtvAlt64::StaticStripeClass()},
    };
}

// --- TtvAltPanel

TtvAltPanel::TtvAltPanel(QWidget *AOwner, const TtvAltDesc &Desc) : TtvBSection(AOwner), FDesc(Desc)
{
    resize(680, Desc.Height);
    SetSectionNumber(QString::fromLatin1(Desc.Number));
    BuildPanel(this, Desc.Rows);
    const int top = Desc.ChangeBlockTop;
    // An explicit BoxesTop, 0 included, overrides the default of 6 below the change block. Panels
    // whose date is a content row use it, because their ChangeBlockTop is 0.
    const int boxes = Desc.BoxesTop >= 0 ? Desc.BoxesTop : top + 6;
    if (Desc.Flags & afChangeDate) {
        auto *label = new TtvLabel(this);
        label->setObjectName(QStringLiteral("tvLabel11"));
        label->setText(QStringLiteral("A változás időpontja:"));
        auto *date = new TtvDate(this);
        date->setObjectName(QStringLiteral("tvDate3"));
        // The label is 150 wide and the date starts 156 to the right of it, which leaves a gap of
        // 6.
        const int x = Desc.ChangeDateLeft;
        label->setGeometry(x, top + 8, 150, 18);
        date->move(x + 156, top);
    }
    // The deletion box takes its object name from the descriptor, because the name must not clash
    // with a check box in the rows. DeletedBox() looks it up under the same name.
    if (Desc.Flags & afDeletedBox)
        MakeBox(this, Desc.DeletedBox, QStringLiteral("Törölve:"), {460, boxes, 100, 20}, QStringLiteral("true"),
                QStringLiteral("false"));
    if (Desc.Flags & afContinueBox)
        MakeBox(this, "tvCheckBox9", QStringLiteral("Folytatás:"), {566, boxes, 110, 20}, QString(), QString());
}

// Direct children only: TtvAddress has a Button1 of its own, and a recursive search could return a
// nested control instead of the panel's. The result is null for an unknown name and for a control
// that a registration has freed.
QWidget *TtvAltPanel::Control(const char *Name) const
{
    return findChild<QWidget *>(QString::fromLatin1(Name), Qt::FindDirectChildrenOnly);
}

// Both the name and the flag are needed. The control is looked up on each call and not stored, so
// the result is null after the registration shape has freed the box.
TtvCheckBox *TtvAltPanel::DeletedBox() const
{
    return FDesc.DeletedBox && (FDesc.Flags & afDeletedBox) ? ControlAs<TtvCheckBox>(FDesc.DeletedBox) : nullptr;
}

// Looked up afresh in the same way, so callers have to test for null even when the flag is set.
TtvCheckBox *TtvAltPanel::ContinueBox() const
{
    return (FDesc.Flags & afContinueBox) ? ControlAs<TtvCheckBox>("tvCheckBox9") : nullptr;
}

// The panel's handler carries the sub-entry as its component, and the sub-entry is itself a node
// handler; the row paths are resolved from it. Without a handler, or with a component of another
// type, the result is null.
TtvNodeHandler *TtvAltPanel::SubEntry() const
{
    return NodeHandler() ? dynamic_cast<TtvNodeHandler *>(NodeHandler()->GetComponent()) : nullptr;
}

// Shapes the panel once, by the document type of the first handler it sees. A call without a
// handler does not use up that one chance. Later bindings of another type leave the shape alone,
// as freed controls are not recreated.
void TtvAltPanel::AdjustDocumentType()
{
    if (FShaped || !NodeHandler())
        return;
    FShaped = true;
    if (NodeHandler()->DocumentType() == dtRegistration)
        ApplyRegistrationShape();
}

void TtvAltPanel::ApplyRegistrationShape()
{
    const TtvRegistrationShape &shape = FDesc.Registration;
    const QWidget *date = Control("tvDate3");
    // Must be read before the loop below, which may delete tvDate3 and leave the date pointer
    // dangling. Panels without that control fall back on ChangeBlockTop.
    const int dateTop = date ? date->y() : FDesc.ChangeBlockTop;
    TtvCheckBox *continueBox = ContinueBox();
    if (continueBox && shape.Continue == C::ToDateTop)
        continueBox->move(continueBox->x(), dateTop);
    // The continue box has already been moved at this point, and a shape that frees it uses
    // C::Freed, so nothing is moved only to be deleted.
    for (const char *name : shape.Freed)
        delete Control(name);
    int height = this->height();
    switch (shape.Height) {
    case H::Unchanged:
        break;
    case H::ContinueBoxBottom:
        // The box is looked up again, since the loop could have freed it. For a box moved to y 100
        // with height 20 this gives 120.
        height = BottomOf(ContinueBox());
        break;
    case H::Minimum:
        height = minimumHeight();
        break;
    case H::FormerDateTop:
        // Uses the saved number, because the date itself is gone by now in the shapes with this
        // setting.
        height = dateTop;
        break;
    case H::Date3Bottom:
        height = BottomOf(Control("tvDate3"));
        break;
    case H::Edit1BottomPlus6:
        height = BottomOf(Control("tvEdit1")) + 6;
        break;
    }
    // The minimum height is a floor for every case, including a height of 0 from a control that
    // was not found.
    resize(width(), std::max(height, minimumHeight()));
}

void TtvAltPanel::AssignControls()
{
    TtvBSection::AssignControls();
    TtvNodeHandler *sub = SubEntry();
    // The table and AssignContent run even with a null sub-entry, so an AssignContent override has
    // to cope with that. The steps after the return below can rely on sub.
    AssignPanel(this, FDesc.Rows, sub);
    AssignContent();
    if (!sub)
        return;
    const bool change = sub->DocumentType() == dtChange;
    // A registration registers the box only with afContinueAlways. Without that flag the box may
    // exist for a moment but is not used, and shapes such as ShapeDrop remove it in the next step.
    if (TtvCheckBox *box = ContinueBox(); box && (change || (FDesc.Flags & afContinueAlways)))
        SetContinueCheckbox(box);
    // Has to come before the bindings below: in a registration it frees controls, and the lookups
    // that follow then return null instead of a control about to be deleted.
    AdjustDocumentType();
    if (change) {
        // Only afChangeDate makes tvDate3 the change date. In panels where tvDate3 is a content
        // row, binding it here would tie that row to the wrong node.
        if (FDesc.Flags & afChangeDate)
            if (TtvNodeHandler *date = HandlerAt(sub, QStringLiteral("VáltozásIdőpontja")))
                if (auto *control = dynamic_cast<ItvXMLInputControl *>(Control("tvDate3")))
                    date->SetXMLInputControl(control);
        // Serves section 48, where tvDate2 is bound to TörlésDátuma.
        if (FDesc.ChangeOnlyControl)
            if (TtvNodeHandler *h = HandlerAt(sub, QString::fromUtf8(FDesc.ChangeOnlyPath)))
                if (auto *control = dynamic_cast<ItvXMLInputControl *>(Control(FDesc.ChangeOnlyControl)))
                    h->SetXMLInputControl(control);
    }
    // In a registration this applies to sections 22, 25 and 26 among the descriptors above, whose
    // shape is ShapeUnchanged, so their box still exists.
    if (TtvCheckBox *box = DeletedBox(); box && Törölve && (change || (FDesc.Flags & afDeletedAlways)))
        Törölve->SetXMLInputControl(box);
    // Called last, when the bindings above are in place, and not reached without a sub-entry.
    AfterBinding();
}

void TtvAltPanel::UnassignControls()
{
    if (TtvNodeHandler *sub = SubEntry()) {
        // Clears a binding only while the node still points at this panel's control, so another
        // control bound since then is left alone. A freed control arrives as null and is skipped.
        const auto release = [&](const QString &Path, QWidget *Control) {
            TtvNodeHandler *h = HandlerAt(sub, Path);
            if (h && Control && h->XMLInputControl() == dynamic_cast<ItvXMLInputControl *>(Control))
                h->SetXMLInputControl(nullptr);
        };
        if (FDesc.Flags & afChangeDate)
            release(QStringLiteral("VáltozásIdőpontja"), Control("tvDate3"));
        if (FDesc.ChangeOnlyControl)
            release(QString::fromUtf8(FDesc.ChangeOnlyPath), Control(FDesc.ChangeOnlyControl));
        // The document type is not tested, as the comparison is enough: a box that was never bound
        // does not match.
        if (TtvCheckBox *box = DeletedBox(); box && Törölve && Törölve->XMLInputControl() == box)
            Törölve->SetXMLInputControl(nullptr);
    }
    // From here on the steps mirror AssignControls, with the base class last where it came first
    // there.
    UnassignContent();
    UnassignPanel(this, FDesc.Rows, SubEntry());
    SetContinueCheckbox(nullptr);
    TtvBSection::UnassignControls();
}

// --- The panels

TtvAlt16::TtvAlt16(QWidget *AOwner) : TtvAltPanel(AOwner, sDesc16) {}
TtvAlt18::TtvAlt18(QWidget *AOwner) : TtvAltPanel(AOwner, sDesc18) {}
TtvAlt22::TtvAlt22(QWidget *AOwner) : TtvAltPanel(AOwner, sDesc22) {}
TtvAlt25::TtvAlt25(QWidget *AOwner) : TtvAltPanel(AOwner, sDesc25) {}
TtvAlt26::TtvAlt26(QWidget *AOwner) : TtvAltPanel(AOwner, sDesc26) {}
TtvAlt45::TtvAlt45(QWidget *AOwner) : TtvAltPanel(AOwner, sDesc45) {}
TtvAlt46::TtvAlt46(QWidget *AOwner) : TtvAltPanel(AOwner, sDesc46) {}
TtvAlt48::TtvAlt48(QWidget *AOwner) : TtvAltPanel(AOwner, sDesc48) {}
TtvAlt51::TtvAlt51(QWidget *AOwner) : TtvAltPanel(AOwner, sDesc51) {}
TtvAlt53::TtvAlt53(QWidget *AOwner) : TtvAltPanel(AOwner, sDesc53) {}
TtvAlt54::TtvAlt54(QWidget *AOwner) : TtvAltPanel(AOwner, sDesc54) {}
TtvAlt56::TtvAlt56(QWidget *AOwner) : TtvAltPanel(AOwner, sDesc56) {}
TtvAlt63::TtvAlt63(QWidget *AOwner) : TtvAltPanel(AOwner, sDesc63)
{
    // Has to follow the base constructor, which creates the button, the rows below it and the
    // continue box. ShapeUnchanged keeps the current height, so the growth survives a
    // registration.
    FitLongChoice(this);
}

TtvAlt64::TtvAlt64(QWidget *AOwner) : TtvAltPanel(AOwner, sDesc64)
{
    FitLongChoice(this);
}

TtvAlt50::TtvAlt50(QWidget *AOwner) : TtvAltPanel(AOwner, sDesc50)
{
    // The result is used without a null test, so the tvAddress1 row of sAlt50 must keep its name
    // and kind.
    auto *address = ControlAs<TtvAddress>("tvAddress1");
    // The title button stands for the band's own title and picker button.
    address->tvLabel1->hide();
    address->Button1->hide();
    // The panel's button opens the band's picker directly. With address as the receiver, Qt drops
    // the connection when the band is destroyed.
    connect(ControlAs<QPushButton>("Button1"), &QPushButton::clicked, address, &TtvAddress::LaunchAddressPicker);
}

} // namespace tv::request
