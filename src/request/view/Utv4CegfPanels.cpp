// The rows of each company-form panel, and what a panel does beyond the family's pattern.

#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4EditWithList.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4RadioButton.h"
#include "request/view/Utv4Address.h"
#include "request/view/Utv4CegfFamily.h"

#include <array>

namespace tv::request {

namespace {

using K = TCegfControl;

// The common left edge and width put the right margin at 84 + 585 = 669. Rows that start further
// right are sized by hand to end there too: an edit at 240 is 429 wide, one at 290 is 379, one at
// 340 is 329. Changing X or W moves the full-width rows but not these, so their numbers must be
// worked out again.
constexpr int X = 84;
constexpr int W = 585;
// The bands of the person and firm stripes before they are made (they then take their
// own height).
constexpr int PersonBand = 160;
constexpr int FirmBand = 110;
// Takes part in the arithmetic of several tables: whatever follows an address there is placed at
// its top plus AddressBand plus a gap, so changing it shifts those rows and the panel's
// ContentHeight together. Tables that write the sum out, as for the address at 376 and the row at
// 472, do not follow.
constexpr int AddressBand = 90;

constexpr TCegfRow Lbl(const char *Name, const char *Caption, int Left, int Top, int Width = W, int Height = 18,
                       unsigned Flags = 0)
{
    return {.Kind = K::Label, .ObjectName = Name, .Caption = Caption, .Geometry = QRect(Left, Top, Width, Height),
            .Flags = Flags};
}

constexpr TCegfRow Bold(const char *Name, const char *Caption, int Left, int Top, int Width = W)
{
    return {.Kind = K::BoldLabel, .ObjectName = Name, .Caption = Caption, .Geometry = QRect(Left, Top, Width, 18)};
}

// Edits are 22 high and labels 18, so a label beside an edit stands 3 lower to line up the text:
// the pair at tops 36 and 33 is typical. Path is relative to the panel's node.
constexpr TCegfRow Ed(const char *Name, int Left, int Top, int Width, const char *Path, int Max = 0,
                      unsigned Flags = 0)
{
    return {.Kind = K::Edit, .ObjectName = Name, .Geometry = QRect(Left, Top, Width, 22), .Path = Path,
            .MaxLength = Max, .Flags = Flags};
}

constexpr TCegfRow Num(const char *Name, int Left, int Top, int Width, const char *Path, int Max = 0,
                       unsigned Flags = 0)
{
    return {.Kind = K::NumEdit, .ObjectName = Name, .Geometry = QRect(Left, Top, Width, 22), .Path = Path,
            .MaxLength = Max, .Flags = Flags};
}

// On and Off are the element texts for the two states and are independent of the caption. Most
// trust boxes use "igen" and "nem", while the boxes for an absent identifier use "true".
constexpr TCegfRow Chk(const char *Name, const char *Caption, int Left, int Top, int Width, const char *Path,
                       const char *On, const char *Off, unsigned Flags = 0)
{
    return {.Kind = K::CheckBox, .ObjectName = Name, .Caption = Caption, .Geometry = QRect(Left, Top, Width, 20),
            .Path = Path, .TxtChecked = On, .TxtUnchecked = Off, .Flags = Flags};
}

constexpr TCegfRow Mem(const char *Name, int Left, int Top, int Width, int Height, const char *Path)
{
    return {.Kind = K::Memo, .ObjectName = Name, .Geometry = QRect(Left, Top, Width, Height), .Path = Path};
}

// A date row is taller than an edit, 40 against 22, and carries its own caption space, so its
// label stands 8 lower than the date: label at 386, date at 378. Keep that offset when moving a
// pair. rfOwnSize lets the control settle its own size after it is made.
constexpr TCegfRow Dt(const char *Name, int Left, int Top, const char *Path)
{
    return {.Kind = K::Date, .ObjectName = Name, .Geometry = QRect(Left, Top, 157, 40), .Path = Path,
            .Flags = rfOwnSize};
}

// A group has no place on the panel, hence the null rectangle; it holds the path for the whole
// choice. Its buttons have no path and refer to it by object name. In the tables below the group
// row stands ahead of the buttons that name it.
constexpr TCegfRow Grp(const char *Name, const char *Path)
{
    return {.Kind = K::RadioGroup, .ObjectName = Name, .Geometry = QRect(), .Path = Path};
}

// Value is the element text for the button where it differs from the caption. The pledge tables
// pass it because "Zálogjogosult" on screen is "zálogjogosult" in the element; the other tables
// leave it null. The group is matched by name, so a misspelt Group is not caught by the compiler.
constexpr TCegfRow Rad(const char *Name, const char *Caption, int Left, int Top, int Width, const char *Group,
                       const char *Value = nullptr)
{
    return {.Kind = K::RadioButton, .ObjectName = Name, .Caption = Caption, .Geometry = QRect(Left, Top, Width, 20),
            .TxtChecked = Value, .Group = Group, .Flags = rfRightJustify};
}

// A check box that behaves as one item of a group: like a radio button it has no path of its own
// and takes part in the choice held by the named group row.
constexpr TCegfRow ChkItem(const char *Name, const char *Caption, int Left, int Top, int Width, const char *Group)
{
    return {.Kind = K::CheckItem, .ObjectName = Name, .Caption = Caption, .Geometry = QRect(Left, Top, Width, 20),
            .Group = Group, .Flags = rfRightJustify};
}

constexpr TCegfRow Lst(const char *Name, int Left, int Top, int Width, const char *Path, const char *Lines,
                       int Max, unsigned Flags)
{
    return {.Kind = K::EditWithList, .ObjectName = Name, .Geometry = QRect(Left, Top, Width, 22), .Path = Path,
            .MaxLength = Max, .Lines = Lines, .Flags = Flags};
}

constexpr TCegfRow Zip(const char *Name, int Left, int Top, const char *Path)
{
    return {.Kind = K::ZipNo, .ObjectName = Name, .Geometry = QRect(Left, Top, 53, 26), .Path = Path,
            .Factory = &MakeCegfZipNo, .Flags = rfOwnSize};
}

// The caller's flags select the kind of address and are combined with the two flags that every
// address row needs, so a caller cannot drop them by passing its own. Left edge and width are
// fixed; just the top varies.
constexpr TCegfRow Addr(const char *Name, const char *Caption, int Top, const char *Path, unsigned Flags)
{
    return {.Kind = K::Address, .ObjectName = Name, .Caption = Caption, .Geometry = QRect(X, Top, W, AddressBand),
            .Path = Path, .Factory = &MakeCegfAddress, .Flags = Flags | rfOwnSize | rfBand,
            .Bind = &BindCegfStripe};
}

constexpr TCegfRow Share(const char *Name, int Top, const char *Path)
{
    return {.Kind = K::Reszveny, .ObjectName = Name, .Geometry = QRect(X, Top, W, 107), .Path = Path,
            .Factory = &MakeCegfReszveny, .Flags = rfOwnSize | rfBand, .Bind = &BindCegfStripe};
}

constexpr TCegfRow ShareX(const char *Name, int Top, const char *Path)
{
    return {.Kind = K::ReszvenyX, .ObjectName = Name, .Geometry = QRect(X, Top, W, 227), .Path = Path,
            .Factory = &MakeCegfReszvenyX, .Flags = rfOwnSize | rfBand, .Bind = &BindCegfStripe};
}

// The stripe is made by the factory from ClassName, a string, so a wrong class name shows up at
// run time and not in the build. Height is the provisional band; rows below it are laid out on
// that height until the stripe has its real one.
constexpr TCegfRow Stripe(const char *Name, const char *ClassName, int Top, int Height, const char *Path,
                          unsigned Agents = caNone, const char *AgentCaption = nullptr, unsigned Flags = 0)
{
    return {.Kind = K::Stripe, .ObjectName = Name, .Geometry = QRect(X, Top, W, Height), .Path = Path,
            .Factory = &MakeCegfStripe, .Flags = Flags | rfOwnSize | rfBand, .ClassName = ClassName,
            .Bind = &BindCegfStripe, .Agents = Agents, .AgentCaption = AgentCaption};
}

// This and the next three helpers take a row by value, change one aspect and return the copy, so
// they can be wrapped around a Stripe call inside a constant table. The pledge tables use this one
// on both person stripes and leave the firm stripes as they are.
constexpr TCegfRow PledgeAddresses(TCegfRow Row)
{
    Row.DeleteLowerAddress = true;
    Row.UpperAddressForeign = true;
    return Row;
}

// A null caption is allowed and leaves the field as Stripe made it. RepresentativeRows relies on
// that: it wraps its person stripe in this call for all of its panels and passes null where no
// special caption is wanted.
constexpr TCegfRow NoTaxId(TCegfRow Row, const char *Caption)
{
    Row.NoTaxIdCaption = Caption;
    return Row;
}

constexpr TCegfRow NoForeignTaxId(TCegfRow Row, const char *Caption)
{
    Row.NoForeignTaxIdCaption = Caption;
    return Row;
}

constexpr TCegfRow Titled(TCegfRow Row, const char *Title)
{
    Row.StripeTitle = Title;
    return Row;
}

// The agent kinds are bits, so a stripe can offer one of them, both, or caNone.
constexpr unsigned caBoth = caKézbesítési | caKiskorú;

constexpr const char *cPersonHeading = "Természetes személy(ek) adatai:";
constexpr const char *cFirmHeading = "A nem természetes személy adatai:";
constexpr const char *cTrust = "A cég tagja e jogállását bizalmi vagyonkezelőként szerezte meg:";
constexpr const char *cBothAgents = "A kézbesítési megbízott, illetve a törvényes képviselő adatai:";
constexpr const char *cNoTaxId = "Közteherviselési azonosítóval nem rendelkezik:";
constexpr const char *cShareholderNoForeignTaxId = "A részvényes külföldi közteherviselési azonosítóval nem rendelkezik:";

// These strings are the class names handed to the stripe factory. The object names in the tables
// are built from the same words with a "tv" prefix and a running number, and code looks controls
// up by those object names, so the two have to be changed separately and with care.
constexpr const char *sPersonFull = "TtvTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito";
constexpr const char *sPersonNoBirth = "TtvTermSzemelyXAdoNincsKulfoldiAzonosito";
constexpr const char *sPersonPledge = "TtvTermSzemelyXSzuletesiIdoAdo";
constexpr const char *sFirmFull = "TtvNemTermSzemelyXAdoNincsKulfoldiAzonosito";
constexpr const char *sFirmPledge = "TtvNemTermSzemelyXAdo";
constexpr const char *sFirmPlain = "TtvNemTermSzemelyX";

// --- single values

const TCegfRow s01_1[] = {
    Lbl("tvLabel3", "A vállalat típusa:", X, 36, 150),
    Ed("tvEdit1", 240, 33, 429, "VállalatTípus"),
};
// The base keeps a reference to the layout, not a copy, so every layout passed to a constructor is
// a constant at namespace scope that outlives the panels. The second value is where the standard
// controls start: the edit ends at 33 + 22 = 55 and 62 leaves a small gap.
const TCegfLayout l01_1{s01_1, 62};

const TCegfRow s01_2[] = {
    Lbl("tvLabel3", "A vállalat irányítási formája:", X, 36, 200),
    Ed("tvEdit1", 290, 33, 379, "Forma"),
};
const TCegfLayout l01_2{s01_2, 62};

// --- members of partnerships: the member layout

constexpr std::array<TCegfRow, 11> MemberRows(unsigned FirmBreak, unsigned Agents, const char *AgentCaption)
{
    // FirmBreak is put on the firm heading and not on the stripe below it, so that a break comes
    // before the heading and the two stay together. The tops follow from the bands with a gap of
    // 6: the person stripe runs from 50 to 210, the heading is at 216, the firm stripe runs from
    // 236 to 346 and the box is at 352.
    return {
        Lbl("tvLabel3", cPersonHeading, X, 30),
        Stripe("tvTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito1", sPersonFull, 50, PersonBand,
               "TermészetesSzemély", Agents, AgentCaption),
        Lbl("tvLabel4", cFirmHeading, X, 216, W, 18, FirmBreak),
        Stripe("tvNemTermSzemelyXAdoNincsKulfoldiAzonosito1", sFirmFull, 236, FirmBand, "Cégmutató"),
        Chk("tvCheckBox1", cTrust, X, 352, W, "BizalmiVagyonkezelő", "igen", "nem"),
        Lbl("tvLabel8", "Tagsági jogviszony kezdete:", X, 386, 210),
        Dt("tvDate1", 300, 378, "Jogviszony/Kezdete"),
        Lbl("tvLabel9", "Tagsági jogviszony vége:", X, 426, 210),
        Dt("tvDate2", 300, 418, "Jogviszony/Vége"),
        // Room for the growth of the dates' captions.
        Lbl("tvLabel10", "", X, 460, 1, 1),
        Lbl("tvLabel12", "", X, 461, 1, 1),
    };
}

const auto s03_1 = MemberRows(0, caNone, nullptr);
// 462 is the bottom of the last one-pixel label, 461 + 1. The two names are the end date of the
// membership and its label, which a registration frees. They are the last visible row, so no rise
// is given and the controls above stay where they are.
const TCegfLayout l03_1{s03_1, 462, TCegfStandard::Full, {"tvLabel9", "tvDate2"}};
const auto s06_1 = MemberRows(crBreakBefore, caNone, nullptr);
const TCegfLayout l06_1{s06_1, 462, TCegfStandard::Full, {"tvLabel9", "tvDate2"}};
const auto s06_2 = MemberRows(crBreakBefore, caBoth, cBothAgents);
// Same rows with both agent kinds, but no name is listed for a registration to free, so the end
// date stays part of this panel.
const TCegfLayout l06_2{s06_2, 462};

// Associations and joint ventures: the joining date and the liability come first, in
// change requests only.
const TCegfRow s07_1[] = {
    Lbl("tvLabel5", "A csatlakozó tag csatlakozásának időpontja:", 250, 10, 262),
    Dt("tvDate4", 512, 2, "CsatlakozásIdőpontja"),
    Lbl("tvLabel6", "A csatlakozó tag felelősségének esetleges korlátozása:", X, 52, 340),
    Ed("tvEdit1", 430, 49, 239, "FelelősségKorlátozása"),
    Lbl("tvLabel3", cPersonHeading, X, 85),
    Stripe("tvTermSzemelyXAdoNincsKulfoldiAzonosito1", sPersonNoBirth, 105, PersonBand, "TermészetesSzemély"),
    Lbl("tvLabel4", cFirmHeading, X, 271),
    Stripe("tvNemTermSzemelyXAdoNincsKulfoldiAzonosito1", sFirmFull, 291, FirmBand, "Cégmutató"),
    Chk("tvCheckBox1", cTrust, X, 407, W, "BizalmiVagyonkezelő", "igen", "nem"),
    Lbl("tvLabel8", "Tagsági jogviszony kezdete:", X, 441, 210),
    Dt("tvDate1", 300, 433, "Jogviszony/Kezdete"),
    Lbl("tvLabel9", "Tagsági jogviszony vége:", X, 481, 210),
    Dt("tvDate2", 300, 473, "Jogviszony/Vége"),
};
// A registration frees the first four controls and the end date. Then whatever stands at or below
// 85 rises by 53 to fill the space at the top: the person heading goes from 85 to 32, its stripe
// from 105 to 52. If the rows above 85 change height, both numbers must change with them.
const TCegfLayout l07_1{s07_1, 517, TCegfStandard::Full,
                        {"tvLabel5", "tvDate4", "tvLabel6", "tvEdit1", "tvLabel9", "tvDate2"}, 85, 53};

const TCegfRow s08_1[] = {
    Lbl("tvLabel5", "A csatlakozó tag csatlakozásának időpontja:", 250, 10, 262),
    Dt("tvDate4", 512, 2, "CsatlakozásIdőpontja"),
    Lbl("tvLabel6", "A csatlakozó tag felelősségének esetleges korlátozása:", X, 52, 340),
    Ed("tvEdit1", 430, 49, 239, "FelelősségKorlátozása"),
    Lbl("tvLabel3", cPersonHeading, X, 85),
    Stripe("tvTermSzemelyXAdoNincsKulfoldiAzonosito1", sPersonNoBirth, 105, PersonBand, "TermészetesSzemély"),
    Lbl("tvLabel4", cFirmHeading, X, 271),
    Stripe("tvNemTermSzemelyXAdoNincsKulfoldiAzonosito1", sFirmFull, 291, FirmBand, "Cégmutató"),
};
// The same rise as for the associations, with no membership dates to free. The content ends at 291
// + 110 + 6 = 407.
const TCegfLayout l08_1{s08_1, 407, TCegfStandard::Full, {"tvLabel5", "tvDate4", "tvLabel6", "tvEdit1"}, 85, 53};

// --- limited-liability companies

const TCegfRow s09_1[] = {
    Lbl("tvLabel3", "A tag szavazati jogának mértéke:", X, 30),
    Grp("tvRadioButtonGroup1", "SzavazatiJogMértéke"),
    Rad("tvRadioButton1", "A szavazati jog mértéke meghaladja az 50%-ot", X, 50, W, "tvRadioButtonGroup1"),
    Rad("tvRadioButton2", "A szavazati jog mértéke minősített többségű befolyást biztosít", X, 72, W,
        "tvRadioButtonGroup1"),
    Lbl("tvLabel4", cPersonHeading, X, 98),
    Stripe("tvTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito1", sPersonFull, 118, PersonBand,
           "TermészetesSzemély", caBoth, cBothAgents),
    Chk("tvCheckBox1", "A tagként bejegyzett személy közös képviselő:", X, 284, W, "KözösKépviselő", "igen", "nem"),
    Lbl("tvLabel5", cFirmHeading, X, 310, W, 18, crBreakBefore),
    Stripe("tvNemTermSzemelyXAdoNincsKulfoldiAzonosito1", sFirmFull, 330, FirmBand, "Cégmutató"),
    Chk("tvCheckBox2", cTrust, X, 446, W, "BizalmiVagyonkezelő", "igen", "nem"),
    Lbl("tvLabel6", "Az egyéni vállalkozó nyilvántartási száma:", X, 476, 320),
    Ed("tvEdit1", 410, 473, 200, "EgyéniVállalkozóiNyilvántartásiSzám", 19, crDigitsOnly),
    Lbl("tvLabel8", "Jogviszony kezdete:", X, 510, 150),
    Dt("tvDate1", 240, 502, "Jogviszony/Kezdete"),
    Lbl("tvLabel9", "Jogviszony vége:", X, 550, 150),
    Dt("tvDate2", 240, 542, "Jogviszony/Vége"),
};
// The last date ends at 542 + 40 = 582 and 586 leaves a gap of 4, the same margin that other
// layouts ending in a date use.
const TCegfLayout l09_1{s09_1, 586};

const TCegfRow s09_3[] = {
    Lbl("tvLabel3", cPersonHeading, X, 30),
    Stripe("tvTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito1", sPersonFull, 50, PersonBand,
           "TermészetesSzemély", caBoth),
    Lbl("tvLabel4", cFirmHeading, X, 216),
    Stripe("tvNemTermSzemelyXAdoNincsKulfoldiAzonosito1", sFirmFull, 236, FirmBand, "Cégmutató", caKézbesítési),
    Chk("tvCheckBox1", cTrust, X, 352, W, "BizalmiVagyonkezelő", "igen", "nem"),
    Lbl("tvLabel8", "Tulajdonosi jogviszony kezdete:", X, 386, 230),
    Dt("tvDate1", 320, 378, "Jogviszony/Kezdete"),
};
// The empty list, -1 and 0 repeat the defaults of the registration members, because positional
// initialisation has to pass them to reach the date label's name. That name, tvLabel6, is not used
// by a row of the table; a duplicate would make the lookup by name ambiguous.
const TCegfLayout l09_3{s09_3, 422, TCegfStandard::Full, {}, -1, 0, "tvLabel6"};

// The text begins with a line break, so the first entry of the list is a blank one. The box is
// marked read-only and works from its list, and the blank entry is the way back to no ban at all.
constexpr const char *cBanLines = "\nElidegenítési és terhelési tilalom\nElidegenítési tilalom";

// TtvCegfPledge finds several of these rows by name: tvLabel5 and tvLabel6 as the pledgee's
// headings, the two radio buttons, the first person stripe, and tvLabel7 with tvEdit3. Renaming
// one breaks the class and not just the table. The number row at 216 stands between stripe and
// heading just until the constructor moves it into the stripe and closes the 28 pixels it took.
const TCegfRow s09_2[] = {
    Lbl("tvLabel3", "Az üzletrész tulajdonosának (zálogkötelezett) adatai:", X, 30),
    PledgeAddresses(Stripe("tvTermSzemelyXSzuletesiIdoAdo1", sPersonPledge, 50, PersonBand,
                           "Zálogkötelezett/TermészetesSzemély", caBoth, cBothAgents)),
    Lbl("tvLabel7", "Alrovatszám:", X, 219, 100),
    Ed("tvEdit3", 190, 216, 100, "Zálogkötelezett/CégjegyzékAlrovatszám"),
    Lbl("tvLabel4", "A nem természetes személy zálogkötelezett adatai:", X, 246, W, 18, crBreakBefore),
    Stripe("tvNemTermSzemelyXAdo1", sFirmPledge, 266, FirmBand, "Zálogkötelezett/Cégmutató"),
    Lbl("tvLabel5", "A zálogjogosult adatai:", X, 382, W, 18, crBreakBefore),
    Grp("tvRadioButtonGroup1", "Zálogjogosult/ZálogjogosultVagyBizományos"),
    Rad("tvRadioButton1", "Zálogjogosult", X, 402, 200, "tvRadioButtonGroup1", "zálogjogosult"),
    Rad("tvRadioButton2", "Zálogjogosulti bizományos", 300, 402, 260, "tvRadioButtonGroup1",
        "zálogjogosulti bizományos"),
    PledgeAddresses(Stripe("tvTermSzemelyXSzuletesiIdoAdo2", sPersonPledge, 428, PersonBand,
                           "Zálogjogosult/TermészetesSzemély", caKézbesítési)),
    Lbl("tvLabel6", "A nem természetes személy zálogjogosult adatai:", X, 594, W, 18, crBreakBefore),
    Stripe("tvNemTermSzemelyXAdo2", sFirmPledge, 614, FirmBand, "Zálogjogosult/Cégmutató"),
    Lbl("tvLabel8",
        "A zálogjoggal biztosított követelés összege vagy az az összeg, amelynek erejéig a zálogjogosult "
        "kielégítést kereshet:",
        X, 730, W, 36, crWordWrap),
    Num("tvNumEdit2", X, 770, 200, "Összeg", 0, crDecimal),
    Lbl("tvLabel9", "Pénznem:", 300, 773, 80),
    Ed("tvEdit1", 386, 770, 50, "Pénznem", 3, crUpperCase),
    Lbl("tvLabel10", "Az üzletrészt terhelő tilalom típusa:", X, 804, 250),
    Lst("tvEditWithList1", 340, 801, 329, "ÜzletrésztTerhelőTilalomTípus", cBanLines, 0, crReadOnly | crButton),
};
// This height still counts the row of the sub-entry number. The constructor takes 28 off the panel
// after it has moved that row into the stripe.
const TCegfLayout l09_2{s09_2, 832};

// Uses the same object names as the table above, since both panels share TtvCegfPledge. It has no
// amount or currency, so the ban list follows the last firm stripe directly: 614 + 110 = 724, next
// row at 731.
const TCegfRow s09_4[] = {
    Lbl("tvLabel3", "Az üzletrész tulajdonosának (alzálogkötelezett) adatai:", X, 30),
    PledgeAddresses(Stripe("tvTermSzemelyXSzuletesiIdoAdo1", sPersonPledge, 50, PersonBand,
                           "Zálogkötelezett/TermészetesSzemély", caBoth, cBothAgents)),
    Lbl("tvLabel7", "Alrovatszám:", X, 219, 100),
    Ed("tvEdit3", 190, 216, 100, "Zálogkötelezett/CégjegyzékAlrovatszám"),
    Lbl("tvLabel4", "A nem természetes személy zálogkötelezett adatai:", X, 246, W, 18, crBreakBefore),
    Stripe("tvNemTermSzemelyXAdo1", sFirmPledge, 266, FirmBand, "Zálogkötelezett/Cégmutató"),
    Lbl("tvLabel5", "A zálogjogosult adatai:", X, 382, W, 18, crBreakBefore),
    Grp("tvRadioButtonGroup1", "Zálogjogosult/ZálogjogosultVagyBizományos"),
    Rad("tvRadioButton1", "Zálogjogosult", X, 402, 200, "tvRadioButtonGroup1", "zálogjogosult"),
    Rad("tvRadioButton2", "Zálogjogosulti bizományos", 300, 402, 260, "tvRadioButtonGroup1",
        "zálogjogosulti bizományos"),
    PledgeAddresses(Stripe("tvTermSzemelyXSzuletesiIdoAdo2", sPersonPledge, 428, PersonBand,
                           "Zálogjogosult/TermészetesSzemély", caKézbesítési)),
    Lbl("tvLabel6", "A nem természetes személy zálogjogosult adatai:", X, 594, W, 18, crBreakBefore),
    Stripe("tvNemTermSzemelyXAdo2", sFirmPledge, 614, FirmBand, "Zálogjogosult/Cégmutató"),
    Lbl("tvLabel10", "Az üzletrészt terhelő tilalom típusa:", X, 734, 250),
    Lst("tvEditWithList1", 340, 731, 329, "ÜzletrésztTerhelőTilalomTípus", cBanLines, 0, crReadOnly | crButton),
};
const TCegfLayout l09_4{s09_4, 762};

// --- companies limited by shares and the European company

constexpr std::array<TCegfRow, 13> ShareholderRows(bool Dates)
{
    std::array<TCegfRow, 13> rows{
        Lbl("tvLabel3", "A részvényes szavazati jogának mértéke:", X, 30),
        Grp("tvRadioButtonGroup1", "SzavazatiJogMértéke"),
        Rad("tvRadioButton1", "A szavazati jog mértéke meghaladja az 50%-ot", X, 50, W, "tvRadioButtonGroup1"),
        Rad("tvRadioButton2", "A szavazati jog mértéke minősített többségű befolyást biztosít", X, 72, W,
            "tvRadioButtonGroup1"),
        Rad("tvRadioButton3", "A részvényes egyedüli részvényes", X, 94, W, "tvRadioButtonGroup1"),
        Lbl("tvLabel4", cPersonHeading, X, 120),
        NoForeignTaxId(Stripe("tvTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito1", sPersonFull, 140, PersonBand,
                              "TermészetesSzemély", caBoth),
                       cShareholderNoForeignTaxId),
        Lbl("tvLabel5", cFirmHeading, X, 306),
        NoForeignTaxId(Stripe("tvNemTermSzemelyXAdoNincsKulfoldiAzonosito1", sFirmFull, 326, FirmBand, "Cégmutató"),
                       cShareholderNoForeignTaxId),
        Chk("tvCheckBox1", cTrust, X, 442, W, "BizalmiVagyonkezelő", "igen", "nem"),
        Lbl("tvLabel8", "Jogviszony kezdete:", X, 476, 150),
        Dt("tvDate1", 240, 468, "Jogviszony/Kezdete"),
        Lbl("tvLabel9", "Jogviszony vége:", X, 516, 150),
    };
    // The array length is part of the type, so the date rows cannot simply be left out: slots 10
    // to 12 are overwritten with one-pixel labels. The indexes count the rows above them, so a row
    // added or removed before slot 10 requires all three to be changed. Without dates there is no
    // tvDate1 on the panel, and a lookup for it gives null.
    if (!Dates) {
        rows[10] = Lbl("tvLabel8", "", X, 468, 1, 1);
        rows[11] = Lbl("tvLabel9", "", X, 468, 1, 1);
        rows[12] = Lbl("tvLabel10", "", X, 468, 1, 1);
    }
    return rows;
}

const auto s20_1 = ShareholderRows(false);

// The closed company's shareholder: the layout's rows and its end date.
constexpr std::array<TCegfRow, 14> Join(const std::array<TCegfRow, 13> &Rows, const TCegfRow &Last)
{
    // The end date needs a fourteenth slot that the shared rows do not have. The lengths 13 and 14
    // and the index 13 belong together and must follow the size of ShareholderRows.
    std::array<TCegfRow, 14> all{};
    for (size_t i = 0; i < Rows.size(); ++i)
        all[i] = Rows[i];
    all[13] = Last;
    return all;
}
const auto s10z_1All = Join(ShareholderRows(true), Dt("tvDate2", 240, 508, "Jogviszony/Vége"));
// The joined table ends with the date at 508, so the content ends at 508 + 40 + 4 = 552.
const TCegfLayout l10z_1{s10z_1All, 552};
// The content ends at 468, the top of the three placeholder labels, so the standard controls begin
// where the first date would have stood.
const TCegfLayout l20_1{s20_1, 468};

const TCegfRow sRestriction[] = {
    Grp("tvRadioButtonGroup1", "Korlátozás"),
    Rad("tvRadioButton1", "igen", X, 34, 100, "tvRadioButtonGroup1"),
    Rad("tvRadioButton2", "nem", 200, 34, 100, "tvRadioButtonGroup1"),
};
// Shared by two company forms. A layout is read and not changed by the panels, so several classes
// can refer to the same one; an edit here changes the panels of both.
const TCegfLayout lRestriction{sRestriction, 60};

const TCegfRow sShares[] = {Share("tvReszveny1", 30, "Részvény")};
// 141 is the stripe's top and provisional height with a gap: 30 + 107 + 4. The taller share-class
// stripe below gives 30 + 227 + 4 = 261 in the same way.
const TCegfLayout lShares{sShares, 141};
// The same control as for shares, bound to another element. Six panels use this layout, the
// closed, public and European forms having two each, and what tells their sections apart is the
// family table and not these rows.
const TCegfRow sBonds[] = {Share("tvReszveny1", 30, "Kötvény")};
const TCegfLayout lBonds{sBonds, 141};
const TCegfRow sShareClasses[] = {ShareX("tvReszvenyX1", 30, "RészvényAdatok")};
const TCegfLayout lShareClasses{sShareClasses, 261};

const TCegfRow sAnnouncements[] = {Ed("tvEdit1", X, 30, W, "KözzétételMódja")};
const TCegfLayout lAnnouncements{sAnnouncements, 58};

const TCegfRow s10z_9[] = {
    Grp("tvRadioButtonGroup1", "RtÜgyvezetésTípusa"),
    Rad("tvRadioButton1", "igazgatóság", X, 34, 150, "tvRadioButtonGroup1"),
    Rad("tvRadioButton2", "egyszemélyes igazgatóság", 250, 34, 250, "tvRadioButtonGroup1"),
};
const TCegfLayout l10z_9{s10z_9, 60};

const TCegfRow s10ny_9[] = {
    Grp("tvRadioButtonGroup1", "RtÜgyvezetésTípusa"),
    Rad("tvRadioButton1", "igazgatóság", X, 34, 150, "tvRadioButtonGroup1"),
    Rad("tvRadioButton2", "igazgatótanács", 250, 34, 200, "tvRadioButtonGroup1"),
};
const TCegfLayout l10ny_9{s10ny_9, 60};

// Three tables offer the management type under the same path with different items, and this one
// has all three. The numbering differs between them: "igazgatótanács" is the third button here but
// the second in the public company's table, so a button's name does not identify its meaning
// across panels.
const TCegfRow s20_8[] = {
    Grp("tvRadioButtonGroup1", "RtÜgyvezetésTípusa"),
    Rad("tvRadioButton1", "igazgatóság", X, 34, 130, "tvRadioButtonGroup1"),
    Rad("tvRadioButton2", "egyszemélyes igazgatóság", 220, 34, 220, "tvRadioButtonGroup1"),
    Rad("tvRadioButton3", "igazgatótanács", 450, 34, 200, "tvRadioButtonGroup1"),
};
const TCegfLayout l20_8{s20_8, 60};

const TCegfRow sPreviousSeat[] = {
    Addr("tvAddress1", "Székhely:", 30, "TagoltCím", crMixedAddress),
    Lbl("tvLabel4", "Nyilvántartó hatóság:", X, 30 + AddressBand + 6),
    Mem("tvMemo2", X, 30 + AddressBand + 26, W, 44, "NyilvántartóHatóság/Név"),
    Lbl("tvLabel5", "Nyilvántartási szám:", X, 30 + AddressBand + 80, 150),
    Ed("tvEdit3", 240, 30 + AddressBand + 77, 300, "NyilvántartóHatóság/NyilvántartásiSzám", 50),
};
// With an address band of 90 the rows come to 126 for the authority's label, 146 for the memo and
// 197 for the number, and the content ends at 226. Three panels use it, and Standard None means
// that none of them gets a change date, a deleted box or a continue box.
const TCegfLayout lPreviousSeat{sPreviousSeat, 30 + AddressBand + 106, TCegfStandard::None};

// --- the other company forms

const TCegfRow s11_1[] = {
    Titled(Stripe("tvTermSzemelyAdoSzulidoNincsKulfoldiAzonosito1", "TtvTermSzemelyAdoSzulidoNincsKulfoldiAzonosito",
                  6, PersonBand, "Személymutató"),
           "Az egyéni cég tagjának adatai:"),
    Grp("tvRadioButtonGroup1", "EgyéniCégTagja"),
    ChkItem("tvCheckBox1", "Az egyéni cég tagja a cégtulajdonos", X, 172, W, "tvRadioButtonGroup1"),
    ChkItem("tvCheckBox2", "Az egyéni cég tagja törvényes képviselője a cégtulajdonosnak", X, 194, W,
            "tvRadioButtonGroup1"),
    Lbl("tvLabel3", "Az egyéni vállalkozó nyilvántartási száma:", X, 224, 320),
    Ed("tvEdit1", 410, 221, 200, "EgyéniVállalkozóiNyilvántartásiSzám", 19, crDigitsOnly),
};
TCegfLayout Layout11_1()
{
    // The two-value initialiser leaves every other member at its default and the single exception
    // is then set by name. The panel has no heading of its own because the person stripe carries
    // the title given with Titled, which is also why that stripe starts at 6 and not at 30.
    TCegfLayout l{s11_1, 250};
    l.OwnHeading = false;
    return l;
}
const TCegfLayout l11_1 = Layout11_1();

// Two panels share these rows and differ in two captions. Most fields lie under Cégmutató, the
// node the stripe itself is bound to, so stripe and single edits work on the same branch. The
// country row passes no list, because the constructors of both panels fill it. The two labels at
// 410 and 411 are one-pixel placeholders.
constexpr std::array<TCegfRow, 17> ForeignEnterpriseRows(const char *FormCaption, const char *NoTaxCaption)
{
    return {
        Lbl("tvLabel3", FormCaption, X, 34, 180),
        Ed("tvEdit1", 270, 31, 399, "KülföldiCégforma"),
        Stripe("tvKulfoldiVallalkozasMegbizott1", "TtvKulfoldiVallalkozasMegbizott", 60, PersonBand, "Cégmutató"),
        Lbl("tvLabel4", "Nyilvántartó hatóság:", X, 226),
        Mem("tvMemo2", X, 246, W, 44, "NyilvántartóHatóság/Név"),
        Lbl("tvLabel5", "Nyilvántartási szám:", X, 300, 150),
        Ed("tvEdit3", 240, 297, 300, "NyilvántartóHatóság/NyilvántartásiSzám", 50),
        Lbl("tvLabel6", "EUID:", X, 330, 50),
        Ed("tvEdit5", 140, 327, 180, "Cégmutató/CégAzonosító/EUID", 0, crUpperCase),
        Chk("tvCheckBox3", "A szervezet EUID-val nem rendelkezik:", 330, 328, 355, "Cégmutató/CégAzonosító/NincsEUID",
            "true", ""),
        Lbl("tvLabel7", "Külföldi közteherviselési azonosító:", X, 360, 260),
        Ed("tvEdit4", 350, 357, 160, "Cégmutató/CégAzonosító/KülföldiAdószám", 40),
        Lbl("tvLabel8", "Ország:", 520, 360, 60),
        Lst("tvEditWithList1", 585, 357, 60, "Cégmutató/CégAzonosító/Ország", nullptr, 2, crUpperCase | crButton),
        Chk("tvCheckBox2", NoTaxCaption, X, 388, W, "Cégmutató/CégAzonosító/NincsAdószám", "true", ""),
        Lbl("tvLabel9", "", X, 410, 1, 1),
        Lbl("tvLabel10", "", X, 411, 1, 1),
    };
}
const auto s12_1 =
    ForeignEnterpriseRows("Cégforma:", "A külföldi vállalkozás külföldi közteherviselési azonosítóval nem rendelkezik:");
const TCegfLayout l12_1{s12_1, 414};
const auto s17_1 = ForeignEnterpriseRows("Cégforma / szervezeti forma:",
                                         "Külföldi közteherviselési azonosítóval nem rendelkezik:");
const TCegfLayout l17_1{s17_1, 414};

const TCegfRow sForeignRegistry[] = {
    Lbl("tvLabel3", "A bíróság (hatóság) megnevezése:", X, 30),
    Mem("tvMemo2", X, 50, W, 44, "Név"),
    Addr("tvAddress1", "Székhely:", 100, "TagoltCím", crMixedAddress),
};
// The address starts at 100, so the content ends at 100 + 90 + 6 = 196. Two panels share this
// layout.
const TCegfLayout lForeignRegistry{sForeignRegistry, 100 + AddressBand + 6};

// Class and object name of each stripe are separate parameters and have to be passed as matching
// pairs. The firm stripe ends at 216 + 110 = 326, and the date rows start at 332, which places the
// end of the content for every user of these rows at 372 + 40 + 4 = 416.
constexpr std::array<TCegfRow, 7> RepresentativeRows(const char *NoTaxCaption, const char *PersonClass,
                                                     const char *PersonName, const char *FirmClass,
                                                     const char *FirmName)
{
    return {
        NoTaxId(Stripe(PersonName, PersonClass, 30, PersonBand, "TermészetesSzemély"), NoTaxCaption),
        Lbl("tvLabel4", cFirmHeading, X, 196),
        Stripe(FirmName, FirmClass, 216, FirmBand, "Cégmutató"),
        Lbl("tvLabel8", "Jogviszony kezdete:", X, 340, 150),
        Dt("tvDate1", 240, 332, "Jogviszony/Kezdete"),
        Lbl("tvLabel9", "Jogviszony vége:", X, 380, 150),
        Dt("tvDate2", 240, 372, "Jogviszony/Vége"),
    };
}
const auto s12_3 = RepresentativeRows(cNoTaxId, sPersonNoBirth, "tvTermSzemelyXAdoNincsKulfoldiAzonosito1",
                                      sFirmPlain, "tvNemTermSzemelyX1");
const TCegfLayout l12_3{s12_3, 416};
const auto s17_3 = RepresentativeRows(nullptr, sPersonNoBirth, "tvTermSzemelyXAdoNincsKulfoldiAzonosito1",
                                      sFirmPlain, "tvNemTermSzemelyX1");
const TCegfLayout l17_3{s17_3, 416};
const auto s22_2b = RepresentativeRows(nullptr, "TtvTermSzemelyMegbizott", "tvTermSzemelyMegbizott1",
                                       "TtvNemTermSzemelyMegbizott", "tvNemTermSzemelyMegbizott1");
// This panel has the continue box but no change date and no deleted box, so ChangeDate and
// DeletedBox are null in it.
const TCegfLayout l22_2b{s22_2b, 416, TCegfStandard::ContinueOnly};
const auto s22_2v = RepresentativeRows(cNoTaxId, sPersonNoBirth, "tvTermSzemelyXAdoNincsKulfoldiAzonosito1",
                                       sFirmPlain, "tvNemTermSzemelyX1");
const TCegfLayout l22_2v{s22_2v, 416};

const TCegfRow s16_1[] = {
    Grp("tvRadioButtonGroup1", "VízgazdálkodásiTársulatTípus"),
    Rad("tvRadioButton1", "Vízitársulat", X, 34, 150, "tvRadioButtonGroup1"),
    Rad("tvRadioButton2", "Víziközmű-társulat", 250, 34, 200, "tvRadioButtonGroup1"),
};
const TCegfLayout l16_1{s16_1, 60};

const TCegfRow s16_2[] = {
    NoTaxId(Stripe("tvTermSzemelyXAdoNincsKulfoldiAzonosito1", sPersonNoBirth, 30, PersonBand, "TermészetesSzemély"),
            cNoTaxId),
    Lbl("tvLabel8", "Jogviszony kezdete:", X, 204, 150),
    Dt("tvDate1", 240, 196, "Jogviszony/Kezdete"),
    Lbl("tvLabel9", "Jogviszony vége:", X, 244, 150),
    Dt("tvDate2", 240, 236, "Jogviszony/Vége"),
};
const TCegfLayout l16_2{s16_2, 280};

// The text stored for a checked box is a full sentence that differs from the caption shown beside
// it. Rewording the caption does not touch the document; changing the stored text would change
// what is written and what is recognised when a document is read.
const TCegfRow s17_4[] = {
    Chk("tvCheckBox1", "A cég a sportról szóló 2004. évi I. törvény szerint alapított sportfióktelep", X, 34, W,
        "SportfióktelepMegjelölés",
        "Annak jelölése, hogy a cég a sportról szóló 2004. évi I. törvény szerint alapított sportfióktelep", ""),
};
const TCegfLayout l17_4{s17_4, 60, TCegfStandard::None};

const TCegfRow s18_1[] = {
    Lbl("tvLabel3", cPersonHeading, X, 30),
    Stripe("tvTermSzemelyXAdoNincsKulfoldiAzonosito1", sPersonNoBirth, 50, PersonBand, "TermészetesSzemély", caBoth),
    Lbl("tvLabel4", cFirmHeading, X, 216),
    Stripe("tvNemTermSzemelyXAdoNincsKulfoldiAzonosito1", sFirmFull, 236, FirmBand, "Cégmutató"),
    Chk("tvCheckBox1", cTrust, X, 352, W, "BizalmiVagyonkezelő", "igen", "nem"),
};
const TCegfLayout l18_1{s18_1, 380};

// Three things are bound here: the officer's person, the voting right and the place of service,
// the last under SzolgálatiHely. The percentage takes at most three characters, enough for 100,
// with the sign as a separate label beside it.
const TCegfRow s18_2[] = {
    Lbl("tvLabel3", "Önálló bírósági végrehajtó adatai:", X, 30),
    Stripe("tvTermSzemelyAdoCsakMagyarAzonosito1", "TtvTermSzemelyAdoCsakMagyarAzonosito", 50, PersonBand,
           "Személymutató"),
    Lbl("tvLabel4", "Szavazati jog terjedelme:", X, 219, 190),
    Num("tvNumEdit2", 280, 216, 60, "SzavazatiJogTerjedelme", 3),
    Lbl("tvLabel6", "%", 344, 219, 20),
    Bold("tvLabel7", "Önálló bírósági végrehajtó szolgálati helyének adatai:", X, 248),
    Lbl("tvLabel8", "A bíróság jelzőszáma:", X, 278, 170),
    Zip("tvZipNoHandler1", 260, 272, "SzolgálatiHely/JelzőSzám"),
    Lbl("tvLabel9", "Bíróság neve:", X, 306),
    Mem("tvMemo1", X, 326, W, 44, "SzolgálatiHely/BíróságNeve"),
    Addr("tvAddress1", "Hivatali cím:", 376, "SzolgálatiHely/TagoltCím", crHungarian),
    Lbl("tvLabel10", "Illetékességi terület kiterjesztése:", X, 475, 250),
    Ed("tvEdit4", 340, 472, 329, "SzolgálatiHely/IlletékességKiterjesztése", 254),
    Lbl("tvLabel12", "Jogviszony kezdete:", X, 508, 150),
    Dt("tvDate1", 240, 500, "Jogviszony/Kezdete"),
    Lbl("tvLabel13", "Jogviszony vége:", X, 548, 150),
    Dt("tvDate2", 240, 540, "Jogviszony/Vége"),
};
// The date label is named tvLabel5 because that number is free: the rows go from tvLabel4 to
// tvLabel6. The content ends at 540 + 40 + 4 = 584.
const TCegfLayout l18_2{s18_2, 584, TCegfStandard::Full, {}, -1, 0, "tvLabel5"};

const TCegfRow s19_1[] = {
    Lbl("tvLabel5", "A csatlakozó tag csatlakozásának időpontja:", 250, 10, 262),
    Dt("tvDate4", 512, 2, "CsatlakozásIdőpontja"),
    Lbl("tvLabel6", "A csatlakozó tag felelősségének esetleges korlátozása:", X, 52, 340),
    Ed("tvEdit1", 430, 49, 239, "FelelősségKorlátozása"),
    Lbl("tvLabel3", cPersonHeading, X, 85),
    Stripe("tvTermSzemelyXAdoNincsKulfoldiAzonosito1", sPersonNoBirth, 105, PersonBand, "TermészetesSzemély"),
    Lbl("tvLabel4", cFirmHeading, X, 271),
    Stripe("tvNemTermSzemelyXAdoNincsKulfoldiAzonosito1", sFirmFull, 291, FirmBand, "Cégmutató"),
    Chk("tvCheckBox1", cTrust, X, 407, W, "BizalmiVagyonkezelő", "igen", "nem"),
};
// A registration frees the joining date and its label but keeps the liability at 49. With a row
// still standing above 85 nothing can move up, so no rise is given, unlike the layouts of
// associations and joint ventures.
const TCegfLayout l19_1{s19_1, 433, TCegfStandard::Full, {"tvLabel5", "tvDate4"}};

TCegfLayout Layout21_1();
const TCegfRow s21_1[] = {
    Stripe("tvTermSzemelyXSzuletesiIdoAdo1", sPersonPledge, 30, PersonBand, "TermészetesSzemély"),
    Bold("tvLabel3", "A közjegyzői iroda közjegyző tagjainak adatai:", X, 196),
    Lbl("tvLabel4", "Szavazati jog terjedelme:", X, 224, 190),
    Num("tvNumEdit2", 280, 221, 80, "KözjegyzőTagokAdatai/SzavazatiJogTerjedelme", 0, crDecimal),
    Lbl("tvLabel5", "%", 364, 224, 20),
    Addr("tvAddress1", "Hivatali cím:", 250, "KözjegyzőTagokAdatai/TagoltCím", crHungarian),
    Chk("tvCheckBox3", cTrust, X, 250 + AddressBand + 6, W, "BizalmiVagyonkezelő", "igen", "nem"),
};
TCegfLayout Layout21_1()
{
    // The content ends at 250 + 90 + 32 = 372: the trust box starts at 346 and is 20 high. The
    // standard controls get other names than usual here, tvCheckBox1 and tvCheckBox2 for deleted
    // and continue, which is why the panel's own box is tvCheckBox3.
    TCegfLayout l{s21_1, 250 + AddressBand + 32};
    l.DateName = "tvDate1";
    l.DeletedName = "tvCheckBox1";
    l.ContinueName = "tvCheckBox2";
    return l;
}
const TCegfLayout l21_1 = Layout21_1();

const TCegfRow s22_1[] = {
    Lbl("tvLabel3", "Elnevezése:", X, 30),
    Mem("tvMemo1", X, 50, W, 44, "Cégmutató/CégAzonosító/Név"),
    Addr("tvAddress1", "Székhely:", 100, "Cégmutató/CégAzonosító/TagoltCím", crMixedAddress),
    Lbl("tvLabel4", "Nyilvántartó hatóság:", X, 196),
    Mem("tvMemo2", X, 216, W, 44, "NyilvántartóHatóság/Név"),
    Lbl("tvLabel5", "Nyilvántartási szám:", X, 270, 150),
    Ed("tvEdit3", 240, 267, 300, "NyilvántartóHatóság/NyilvántartásiSzám", 50),
    Lbl("tvLabel6", "EUID:", X, 300, 50),
    Ed("tvEdit5", 140, 297, 180, "Cégmutató/CégAzonosító/EUID", 0, crUpperCase),
    Chk("tvCheckBox3", "A szervezet EUID-val nem rendelkezik:", 330, 298, 355, "Cégmutató/CégAzonosító/NincsEUID",
        "true", nullptr),
};
const TCegfLayout l22_1{s22_1, 326};

// No button has a value in the table. For the third one TtvCegf23_2 sets it before the rows are
// bound, since the same item stands for a different text in a registration and in a change
// request.
const TCegfRow s23_2[] = {
    Grp("tvRadioButtonGroup1", "Típus"),
    Rad("tvRadioButton1", "igazgatóság", X, 34, 120, "tvRadioButtonGroup1"),
    Rad("tvRadioButton2", "igazgatótanács", 210, 34, 150, "tvRadioButtonGroup1"),
    Rad("tvRadioButton3", "ügyvezető elnök/igazgató elnök", 370, 34, 290, "tvRadioButtonGroup1"),
};
const TCegfLayout l23_2{s23_2, 60};

} // namespace

// The class name is turned into the string by which the base finds its family row, so type name
// and row key cannot drift apart. A class that needs more than its layout writes its own
// constructor below and must pass that string itself.
#define TV_CEGF_CTOR(Name, Layout)                                                                           \
    Name::Name(QWidget *AOwner) : TtvCegfSection(AOwner, #Name, Layout) {}

TV_CEGF_CTOR(TtvCegf01_1, l01_1)
TV_CEGF_CTOR(TtvCegf01_2, l01_2)
TV_CEGF_CTOR(TtvCegf03_1, l03_1)
TV_CEGF_CTOR(TtvCegf06_1, l06_1)
TV_CEGF_CTOR(TtvCegf06_2, l06_2)
TV_CEGF_CTOR(TtvCegf07_1, l07_1)
TV_CEGF_CTOR(TtvCegf08_1, l08_1)
TV_CEGF_CTOR(TtvCegf09_1, l09_1)
TV_CEGF_CTOR(TtvCegf09_3, l09_3)
TV_CEGF_CTOR(TtvCegf10z_1, l10z_1)
TV_CEGF_CTOR(TtvCegf10z_3, lRestriction)
TV_CEGF_CTOR(TtvCegf10z_5, lShares)
TV_CEGF_CTOR(TtvCegf10z_6, lBonds)
TV_CEGF_CTOR(TtvCegf10z_7, lBonds)
TV_CEGF_CTOR(TtvCegf10z_9, l10z_9)
TV_CEGF_CTOR(TtvCegf10z_10, lShareClasses)
TV_CEGF_CTOR(TtvCegf10ny_4, lShares)
TV_CEGF_CTOR(TtvCegf10ny_5, lShares)
TV_CEGF_CTOR(TtvCegf10ny_6, lBonds)
TV_CEGF_CTOR(TtvCegf10ny_7, lBonds)
TV_CEGF_CTOR(TtvCegf10ny_8, lAnnouncements)
TV_CEGF_CTOR(TtvCegf10ny_9, l10ny_9)
TV_CEGF_CTOR(TtvCegf10ny_10, lShareClasses)
TV_CEGF_CTOR(TtvCegf12_2, lForeignRegistry)
TV_CEGF_CTOR(TtvCegf12_3, l12_3)
TV_CEGF_CTOR(TtvCegf16_1, l16_1)
TV_CEGF_CTOR(TtvCegf16_2, l16_2)
TV_CEGF_CTOR(TtvCegf17_2, lForeignRegistry)
TV_CEGF_CTOR(TtvCegf17_3, l17_3)
TV_CEGF_CTOR(TtvCegf17_4, l17_4)
TV_CEGF_CTOR(TtvCegf18_1, l18_1)
TV_CEGF_CTOR(TtvCegf18_2, l18_2)
TV_CEGF_CTOR(TtvCegf19_1, l19_1)
TV_CEGF_CTOR(TtvCegf19_2, lPreviousSeat)
TV_CEGF_CTOR(TtvCegf20_1, l20_1)
TV_CEGF_CTOR(TtvCegf20_3, lShareClasses)
TV_CEGF_CTOR(TtvCegf20_4, lBonds)
TV_CEGF_CTOR(TtvCegf20_5, lBonds)
TV_CEGF_CTOR(TtvCegf20_6, lAnnouncements)
TV_CEGF_CTOR(TtvCegf20_7, lPreviousSeat)
TV_CEGF_CTOR(TtvCegf20_8, l20_8)
TV_CEGF_CTOR(TtvCegf20_10, lRestriction)
TV_CEGF_CTOR(TtvCegf21_1, l21_1)
TV_CEGF_CTOR(TtvCegf22_1, l22_1)
TV_CEGF_CTOR(TtvCegf22_2b, l22_2b)
TV_CEGF_CTOR(TtvCegf22_2v, l22_2v)
TV_CEGF_CTOR(TtvCegf23_1, lPreviousSeat)
TV_CEGF_CTOR(TtvCegf11_1, l11_1)

#undef TV_CEGF_CTOR

// --- the pledges

TtvCegfPledge::TtvCegfPledge(QWidget *AOwner, const char *ClassName, const TCegfLayout &Layout, bool SubPledge)
    : TtvCegfSection(AOwner, ClassName, Layout), FSubPledge(SubPledge)
{
    // The base constructor has already built the rows, so the buttons can be found here. A click
    // changes the headings at once; a choice that comes from the document is handled by
    // AfterAssignRows through the same method.
    for (const char *name : {"tvRadioButton1", "tvRadioButton2"})
        if (auto *radio = Control<TtvRadioButton>(name))
            radio->SetOnClick([this](QObject *) { UpdateRadioCaptions(); });
    tvLabel7 = Control<TtvLabel>("tvLabel7");
    tvEdit3 = Control<TtvEdit>("tvEdit3");
    // The sub-entry number belongs to the pledgor: it moves into the person's stripe, on
    // a row of its own just above the agent box, and comes before the box in tab order.
    auto *stripe = Control<TtvStripe>("tvTermSzemelyXSzuletesiIdoAdo1");
    // The search is limited to the stripe's direct children, so a box of the same name deeper
    // inside is not taken by mistake. It gives null when the stripe was made without an agent box.
    auto *agentBox = stripe ? stripe->findChild<TtvCheckBox *>(QStringLiteral("tvCheckBox1"), Qt::FindDirectChildrenOnly)
                            : nullptr;
    // If a part is absent the number stays in its own row and FNumberMoved stays false. Then its
    // table row does the binding, and the two overrides below leave it alone.
    if (!agentBox || !tvLabel7 || !tvEdit3)
        return;
    // Both tops are read before anything moves: the edit's top later marks the row to close, and
    // the box's top is where the new row goes. They are taken from the controls and not from the
    // table, because a stripe may have changed its height since.
    const int rowTop = tvEdit3->y();
    const int rowHeight = 28;
    const int at = agentBox->y();
    // Opens 28 pixels inside the stripe from the agent box down, and then makes the stripe taller
    // by the same amount so that its last controls still fit.
    stripe->MoveControlsVerticallyFromPos(at, rowHeight);
    stripe->IncreaseHeightBy(rowHeight);
    // Label and edit are still children of the panel at this point, so their new places are in
    // panel coordinates, the stripe's position plus the offset within it. With the label 100 wide
    // the edit starts 106 from the stripe's left edge. The label's extra 3 keeps it level with the
    // text, as in the table.
    tvLabel7->move(stripe->x(), stripe->y() + at + 3);
    tvEdit3->move(stripe->x() + tvLabel7->width() + 6, stripe->y() + at);
    // The neighbour is remembered before the controls change parent, which can alter the focus
    // chain. The two calls below then give the order neighbour, number, agent box.
    QWidget *before = agentBox->previousInFocusChain();
    stripe->IncludeParentsControl(tvLabel7);
    stripe->IncludeParentsControl(tvEdit3);
    QWidget::setTabOrder(before, tvEdit3);
    QWidget::setTabOrder(tvEdit3, agentBox);
    // The row they left below the stripe closes up.
    MoveControlsVerticallyFromPos(rowTop + rowHeight, -rowHeight);
    // Takes off the height of the row that closed. For a row starting at 216, controls from 244
    // down have just been moved up by 28, so the panel would otherwise end in an empty strip.
    resize(width(), height() - rowHeight);
    // From here on the number is bound and released by AfterAssignRows and BeforeUnassignRows. Set
    // last, so that it is true just when the whole move was carried out.
    FNumberMoved = true;
}

TtvCegf09_2::TtvCegf09_2(QWidget *AOwner) : TtvCegfPledge(AOwner, "TtvCegf09_2", l09_2, false) {}
TtvCegf09_4::TtvCegf09_4(QWidget *AOwner) : TtvCegfPledge(AOwner, "TtvCegf09_4", l09_4, true) {}

void TtvCegfPledge::BeforeAssignRows()
{
    // A pooled frame starts from the layout's headings, so that a pledge without a
    // choice does not show the previous pledge's.
    Control<TtvLabel>("tvLabel5")->setText(QStringLiteral("A zálogjogosult adatai:"));
    // The reset is needed because UpdateRadioCaptions leaves the texts alone when neither button
    // is checked. Both headings are used without a null check, so a pledge layout has to contain
    // them and must not list them among the rows a registration frees.
    Control<TtvLabel>("tvLabel6")->setText(QStringLiteral("A nem természetes személy zálogjogosult adatai:"));
}

void TtvCegfPledge::AfterAssignRows()
{
    // Moved into the stripe, the edit is bound here rather than by its row.
    if (FNumberMoved)
        if (TtvNodeHandler *number = HandlerAt(NodeHandler(), QStringLiteral("Zálogkötelezett/CégjegyzékAlrovatszám")))
            number->SetXMLInputControl(tvEdit3);
    // Runs after the rows are bound, when the radio buttons reflect the document's choice; called
    // earlier it would read the state of the previous pledge.
    UpdateRadioCaptions();
}

// Undoes the manual binding before the panel lets go of its node, so that the handler does not
// keep pointing at an edit that may go on to show another pledge.
void TtvCegfPledge::BeforeUnassignRows()
{
    if (!FNumberMoved)
        return;
    // The link is cleared just when it still leads to this panel's edit; a control that has been
    // bound to the handler in the meantime keeps its place. The cast is needed to compare the same
    // interface pointer that the handler stores.
    if (TtvNodeHandler *number = HandlerAt(NodeHandler(), QStringLiteral("Zálogkötelezett/CégjegyzékAlrovatszám")))
        if (number->XMLInputControl() == static_cast<ItvXMLInputControl *>(tvEdit3.data()))
            number->SetXMLInputControl(nullptr);
}

// The two headings depend on two things, the chosen kind and whether the panel is for a
// sub-pledge. In a sub-pledge with the second button checked, for example, the first heading
// becomes "Az alzálogjogosulti bizományos adatai:". With no choice made, nothing is changed.
void TtvCegfPledge::UpdateRadioCaptions()
{
    auto *first = Control<TtvRadioButton>("tvRadioButton1");
    auto *second = Control<TtvRadioButton>("tvRadioButton2");
    auto *heading = Control<TtvLabel>("tvLabel5");
    auto *firmHeading = Control<TtvLabel>("tvLabel6");
    if (first && first->Checked()) {
        heading->setText(FSubPledge ? QStringLiteral("Az alzálogjogosult adatai:")
                                    : QStringLiteral("A zálogjogosult adatai:"));
        firmHeading->setText(FSubPledge ? QStringLiteral("A nem természetes személy alzálogjogosult adatai:")
                                        : QStringLiteral("A nem természetes személy zálogjogosult adatai:"));
    }
    if (second && second->Checked()) {
        heading->setText(FSubPledge ? QStringLiteral("Az alzálogjogosulti bizományos adatai:")
                                    : QStringLiteral("A zálogjogosulti bizományos adatai:"));
        firmHeading->setText(FSubPledge
                                 ? QStringLiteral("A nem természetes személy alzálogjogosulti bizományos adatai:")
                                 : QStringLiteral("A nem természetes személy zálogjogosulti bizományos adatai:"));
    }
}

// --- the foreign enterprise

TtvCegf12_1::TtvCegf12_1(QWidget *AOwner) : TtvCegfSection(AOwner, "TtvCegf12_1", l12_1)
{
    // The list is filled once per frame, in the constructor, and stays with the frame when it is
    // bound to other nodes. The box takes a code of two characters and is 60 wide, so the
    // drop-down gets its own width of 400 to make the entries readable.
    if (auto *country = Control<TtvEditWithList>("tvEditWithList1")) {
        country->setToolTip(QStringLiteral("Országkód"));
        country->SetDropDownWidth(400);
        FillAddressCountryList(country);
    }
}

TtvCegf17_1::TtvCegf17_1(QWidget *AOwner) : TtvCegfSection(AOwner, "TtvCegf17_1", l17_1)
{
    // Shares its rows with the foreign enterprise but not its class, so the list has to be set up
    // here as well; a change to one of the two constructors usually belongs in the other.
    if (auto *country = Control<TtvEditWithList>("tvEditWithList1")) {
        country->setToolTip(QStringLiteral("Országkód"));
        country->SetDropDownWidth(400);
        FillAddressCountryList(country);
    }
}

// --- the European cooperative's management type

TtvCegf23_2::TtvCegf23_2(QWidget *AOwner) : TtvCegfSection(AOwner, "TtvCegf23_2", l23_2)
{
    // Choosing one of the first two items ends the state in which the third merely displays a
    // stored text, so the flag is dropped and later clicks on the third behave normally.
    for (const char *name : {"tvRadioButton1", "tvRadioButton2"})
        Control<TtvRadioButton>(name)->SetOnCheckedTrue([this](QObject *, bool &) { FStoredOther = false; });
    // Choosing the item that shows the stored value writes the item's own value.
    Control<TtvRadioButton>("tvRadioButton3")->SetOnCheckedFalse([this](QObject *, bool &AllowChange) {
        // The special case applies just while the third item shows a text that is not its own.
        // Otherwise the change goes ahead without interference.
        if (!FStoredOther)
            return;
        // Cleared before the group is told, so that a further call of this handler during the
        // write returns at the test above.
        FStoredOther = false;
        // A click on the item already checked would uncheck it. Refusing that keeps it checked,
        // and the group is then made to write as though it had just been chosen: a stored
        // "igazgató elnök" is replaced by "ügyvezető elnök".
        AllowChange = false;
        Control<TtvRadioButtonGroup>("tvRadioButtonGroup1")->RadioButtonChanged();
    });
}

// The item's text has to be in place before the rows are bound, because binding matches the stored
// text against it. It depends on the request at hand and is therefore set at every binding and not
// once in the constructor.
void TtvCegf23_2::BeforeAssignRows()
{
    auto *third = Control<TtvRadioButton>("tvRadioButton3");
    if (!third || !NodeHandler())
        return;
    if (NodeHandler()->DocumentType() == dtRegistration) {
        third->SetTxtChecked(QStringLiteral("igazgató elnök"));
        third->SetCaption(QStringLiteral("igazgató elnök"));
    } else {
        third->SetTxtChecked(QStringLiteral("ügyvezető elnök"));
    }
}

void TtvCegf23_2::AfterAssignRows()
{
    // A change request shows a stored "igazgató elnök" on the item that stands for both
    // offices; the element keeps its text until the user chooses.
    FStoredOther = false;
    auto *third = Control<TtvRadioButton>("tvRadioButton3");
    auto *group = Control<TtvRadioButtonGroup>("tvRadioButtonGroup1");
    TtvNodeHandler *type = HandlerAt(NodeHandler(), QStringLiteral("Típus"));
    // The substitution is for change requests. In a registration the third item's own text is
    // "igazgató elnök", so the normal binding finds it without help.
    if (!third || !group || !type || NodeHandler()->DocumentType() != dtChange)
        return;
    // Leaves every other stored text to the normal binding, including an absent choice. An item
    // that is already checked needs no help, and marking it would make the next click on it count
    // as a first choice.
    if (type->XMLNode().Text() != QStringLiteral("igazgató elnök") || third->Checked())
        return;
    // The group is detached from the element's text notifications while the item is checked by
    // code, and attached again straight after. The three calls belong together: a return between
    // them would leave the group deaf to later changes of the element.
    group->RemoveTextChangeNotification(type);
    third->SetChecked(true);
    group->TextChangeNotification(type);
    // Set after the item is checked, so that handlers triggered by SetChecked still see false and
    // do not take the display for a user's choice.
    FStoredOther = true;
}

void TtvCegf23_2::BeforeUnassignRows()
{
    // Cleared before the rows are released. If it stayed set, unchecking the third item during
    // release would be refused by the handler in the constructor, and the group would be told to
    // write a value that the user did not choose.
    FStoredOther = false;
}

} // namespace tv::request
