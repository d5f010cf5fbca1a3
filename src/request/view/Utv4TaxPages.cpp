/*
 * Builds three declaration pages from constant row tables and ties their check boxes to elements
 * of the bound XML model. A constructor turns its table into child controls and then adds the
 * height that wrapped captions need. SetNodeHandler, where overridden, stores what the page needs
 * from the model; AssignControls connects the same table to the handler, and UnassignControls
 * takes the connections back before calling the base. The large VAT page binds to the declaration
 * object found through its data sheet, so its paths are bare names, while the two small pages bind
 * to their own node handler with paths that start at the declaration element. A table is therefore
 * used three times, for building, binding and unbinding, and its object names and paths must suit
 * all three.
 */
#include "request/view/Utv4TaxPages.h"

#include "core/editor/Utv4StatusThumbnail.h"
#include "core/model/UsrMessages.h"
#include "request/Utv4DataSheet.h"
#include "request/Utv4VAT.h"

#include <QLabel>

#include <algorithm>

namespace tv::request {

namespace {

using K = TtvPanelControl;

// The path in the last row is relative to the page's own node handler, so it starts with
// "ÁfaNyilatkozat/"; the rows of s8 leave that step out because they are bound to the declaration
// itself. The "X" is the code the box stands for in that element. Object names need to be unique
// only within one frame, which is why tvLabel1 and tvCheckBox1 can return in the other tables.
const TtvPanelRow s8C[] = {
    {K::BoldLabel, "tvLabel1", "i) A kisvállalati adózás (KIVA) választásával kapcsolatos nyilatkozat", {10, 4, 660, 18}},
    {K::Label, "tvLabel2", "–", {26, 28, 10, 18}},
    {K::CheckBox, "tvCheckBox1",
     "A kisadózó vállalkozások tételes adójáról és a kisvállalati adóról szóló 2012. évi CXLVII. törvény 19. § (9) "
     "bekezdése alapján bejelentkezünk a kisvállalati adó hatálya alá",
     {37, 26, 633, 40}, "ÁfaNyilatkozat/i-pont", 0, "X"},
};

// Each currency has an element of its own, m-pont-1 for dollars and m-pont-2 for euros, and both
// boxes use the code "X". The choice is thus told by which element holds the code, not by the code
// itself, unlike point b) of s8, where one element takes "1", "2" or "3".
const TtvPanelRow s8T[] = {
    {K::BoldLabel, "tvLabel1", "j) Társasági adó devizában történő megfizetésével kapcsolatos nyilatkozat", {10, 4, 660, 18}},
    {K::Label, "tvLabel2", "–", {26, 28, 10, 18}},
    {K::CheckBox, "tvCheckBox2",
     "A társasági adó fizetési kötelezettségünket az adóévben amerikai dollárban teljesítjük. (USD)", {37, 26, 633, 24},
     "ÁfaNyilatkozat/m-pont-1", 0, "X"},
    {K::Label, "tvLabel3", "–", {26, 56, 10, 18}},
    {K::CheckBox, "tvCheckBox3", "A társasági adó fizetési kötelezettségünket az adóévben euróban teljesítjük. (EUR)",
     {37, 54, 633, 24}, "ÁfaNyilatkozat/m-pont-2", 0, "X"},
};

// The VAT declaration page, top to bottom; the boxes of point b) are one choice.
const TtvPanelRow s8[] = {
    {K::BoldLabel, "tvLabel1", "1. számú melléklet", {0, 8, 680, 22}},
    {K::BoldLabel, "tvLabel2", "Nyilatkozat a NAV számára", {0, 34, 680, 26}, "", 0, nullptr, nullptr, true, dtNone, 13},
    {K::BoldLabel, "tvLabel3", "a) Bejelentés az Áfa tv. 89/A. §-a vagy 96. §-a alapján", {10, 90, 620, 18}},
    {K::Label, "tvLabel4", "–", {26, 114, 10, 16}},
    {K::CheckBox, "tvCheckBox31", "Az Áfa tv. 89/A §-ában meghatározott adóraktár üzemeltetőjeként járunk el.", {37, 112, 632, 22}, "g-pont-1", 0, "X"},
    {K::Label, "tvLabel5", "–", {26, 142, 10, 16}},
    {K::CheckBox, "tvCheckBox33", "Az Áfa tv. 96. §-a szerinti közvetett vámjogi képviselőként járunk el.", {37, 140, 632, 22}, "g-pont-2", 0, "X"},
    {K::BoldLabel, "tvLabel6", "b) Az áfaalanyiság, áfaalanyként való nyilvántartásba vétel kizárása", {10, 180, 620, 18}},
    {K::WrapLabel, "tvLabel7", "Nem minősülünk az általános forgalmi adó alanyának az Áfa tv.", {10, 202, 620, 18}},
    {K::Label, "tvLabel8", "–", {26, 226, 10, 16}},
    {K::CheckBox, "tvCheckBox1", "5. §-a szerint: az Áfa tv. szerinti gazdasági tevékenységet nem folytatunk", {37, 224, 632, 22}, "", 0, "1"},
    {K::Label, "tvLabel9", "–", {26, 254, 10, 16}},
    {K::CheckBox, "tvCheckBox32", "7. §-a szerint: kizárólag közhatalmi tevékenységet folytatunk.", {37, 252, 632, 22}, "", 0, "2"},
    {K::CheckBox, "tvCheckBox21", "Áfaalanyként belföldi nyilvántartásba vételre nem vagyunk kötelezettek.", {26, 280, 643, 22}, "", 0, "3"},
    {K::BoldLabel, "tvLabel10", "c) Az áfafizetési kötelezettség megállapításának módja:", {10, 320, 620, 18}},
    {K::Info, "tvInfo1", "Áfaköteles tevékenység esetén az adómegállapítás módját\n"
     "ebben a rovatban kell jelölni. Ha a különös adózási mód, vagy\n"
     "adómentesség helyett választja az általános szabályokat,\n"
     "a megfelelő pontot és az 1. pontot is jelölni kell.", {650, 321, 0, 0}},
    {K::Label, "tvLabel11", "–", {26, 344, 10, 16}},
    {K::CheckBox, "tvCheckBox2", "Az áfafizetési kötelezettséget az általános szabályok alapján állapítjuk meg.", {37, 342, 599, 22}, "b-pont-1", 0, "1"},
    {K::Label, "tvLabel12", "(1)", {640, 344, 30, 16}},
    {K::Label, "tvLabel13", "–", {26, 372, 10, 16}},
    {K::CheckBox, "tvCheckBox3", "Viszonteladóként ezen tevékenységünkre az Áfa tv. XVI/2. alfejezetének rendelkezéseit alkalmazzuk.", {37, 370, 599, 38}, "b-pont-G", 0, "G"},
    {K::Label, "tvLabel14", "(G)", {640, 372, 30, 16}},
    {K::Label, "tvLabel15", "–", {26, 416, 10, 16}},
    {K::CheckBox, "tvCheckBox4", "Viszonteladóként ezen tevékenységünk egészére nem alkalmazzuk az Áfa tv. XVI/2. alfejezetének rendelkezéseit.", {37, 414, 599, 38}, "b-pont-H", 0, "H"},
    {K::Label, "tvLabel16", "(H)", {640, 416, 30, 16}},
    {K::Label, "tvLabel17", "–", {26, 460, 10, 16}},
    {K::CheckBox, "tvCheckBox5", "Az adó összegének megállapítása érdekében a globális nyilvántartáson alapuló módszert alkalmazzuk.", {37, 458, 599, 38}, "b-pont-I", 0, "I"},
    {K::Label, "tvLabel18", "(I)", {640, 460, 30, 16}},
    {K::Label, "tvLabel19", "–", {26, 504, 10, 16}},
    {K::CheckBox, "tvCheckBox6", "Műalkotásnak, gyűjteménydarabnak, vagy régiségnek a viszonteladó általi közvetlen importja esetében, illetve műalkotás annak alkotójától, vagy az alkotó jogutódjától történő közvetlen beszerzése esetében a termék értékesítésének adóalapját az Áfa tv. 217. §-a alapján állapítjuk meg.", {37, 502, 599, 70}, "b-pont-J", 0, "J"},
    {K::Label, "tvLabel20", "(J)", {640, 504, 30, 16}},
    {K::Label, "tvLabel21", "–", {26, 580, 10, 16}},
    {K::CheckBox, "tvCheckBox7", "Az áfafizetési kötelezettséget a nyilvános árverés szervezőjére vonatkozó különös szabályok alapján állapítjuk meg.", {37, 578, 599, 38}, "b-pont-K", 0, "K"},
    {K::Label, "tvLabel22", "(K)", {640, 580, 30, 16}},
    {K::Label, "tvLabel23", "–", {26, 624, 10, 16}},
    {K::CheckBox, "tvCheckBox8", "Az áfafizetési kötelezettséget az utazásszervezési szolgáltatásra vonatkozó egyedi nyilvántartáson alapuló módszer alapján állapítjuk meg.", {37, 622, 599, 38}, "b-pont-L", 0, "L"},
    {K::Label, "tvLabel24", "(L)", {640, 624, 30, 16}},
    {K::Label, "tvLabel25", "–", {26, 668, 10, 16}},
    {K::CheckBox, "tvCheckBox10", "Befektetési arany más adóalany részére történő értékesítését adókötelessé tesszük.", {37, 666, 599, 22}, "b-pont-M", 0, "M"},
    {K::Label, "tvLabel26", "(M)", {640, 668, 30, 16}},
    {K::Label, "tvLabel27", "–", {26, 696, 10, 16}},
    {K::CheckBox, "tvCheckBox11", "Befektetési aranyat értékesítő fél nevében és javára folytatott közvetítői tevékenységünket adókötelessé tesszük.", {37, 694, 599, 38}, "b-pont-R", 0, "R"},
    {K::Label, "tvLabel28", "(R)", {640, 696, 30, 16}},
    {K::Label, "tvLabel29", "–", {26, 740, 10, 16}},
    {K::CheckBox, "tvCheckBox12", "Az áfafizetési kötelezettséget a mezőgazdasági kompenzációs rendszer helyett az általános áfa-fizetési szabályok szerint állapítjuk meg.", {37, 738, 599, 38}, "b-pont-N", 0, "N"},
    {K::Label, "tvLabel30", "(N)", {640, 740, 30, 16}},
    {K::Label, "tvLabel31", "–", {26, 784, 10, 16}},
    {K::CheckBox, "tvCheckBox13", "A lakóingatlannak nem minősülő ingatlan (ingatlanrész) bérbeadása, haszonbérbeadása tevékenységünkre adómentesség helyett az általános szabályok szerinti adókötelessé tételt választjuk.", {37, 782, 599, 54}, "b-pont-S", 0, "S"},
    {K::Label, "tvLabel32", "(S)", {640, 784, 30, 16}},
    {K::Label, "tvLabel33", "–", {26, 844, 10, 16}},
    {K::CheckBox, "tvCheckBox14", "A lakóingatlannak minősülő és lakóingatlannak nem minősülő ingatlan (ingatlanrész) bérbeadása, haszonbérbe adása tevékenységünkre adómentesség helyett az általános szabályok szerinti adókötelessé tételt választjuk.", {37, 842, 599, 54}, "b-pont-T", 0, "T"},
    {K::Label, "tvLabel34", "(T)", {640, 844, 30, 16}},
    {K::Label, "tvLabel35", "–", {26, 904, 10, 16}},
    {K::CheckBox, "tvCheckBox28", "A lakóingatlannak nem minősülő egyes beépített ingatlan (ingatlanrész) és az ehhez tartozó földrészlet értékesítése, illetve az egyes beépítetlen ingatlan (ingatlanrész) értékesítése tevékenységükre az adómentesség helyett az általános szabályok szerinti adókötelessé tételt választjuk.", {37, 902, 599, 70}, "b-pont-V", 0, "V"},
    {K::Label, "tvLabel36", "(V)", {640, 904, 30, 16}},
    {K::Label, "tvLabel37", "–", {26, 980, 10, 16}},
    {K::CheckBox, "tvCheckBox15", "A lakóingatlannak minősülő és a lakóingatlannak nem minősülő egyes beépített ingatlan (ingatlanrész) és az ehhez tartozó földrészlet értékesítése, illetve az egyes beépítetlen ingatlan (ingatlanrész) értékesítése tevékenységünkre az adómentesség helyett az általános szabályok szerinti adókötelessé tételt választjuk.", {37, 978, 599, 70}, "b-pont-P", 0, "P"},
    {K::Label, "tvLabel38", "(P)", {640, 980, 30, 16}},
    {K::BoldLabel, "tvLabel39", "d) Áfamentesség:", {10, 1066, 620, 18}},
    {K::Info, "tvInfo2", "Ebben a rovatban kell jelölnie mentessége jogcímét.", {650, 1067, 0, 0}},
    {K::Label, "tvLabel40", "–", {26, 1090, 10, 16}},
    {K::CheckBox, "tvCheckBox16", "Kizárólag közérdekű, vagy egyéb sajátos jellegére tekintettel adómentes tevékenységet folytatunk.", {37, 1088, 599, 38}, "c-pont-6", 0, "6"},
    {K::Label, "tvLabel41", "(6)", {640, 1090, 30, 16}},
    {K::Label, "tvLabel42", "–", {26, 1134, 10, 16}},
    {K::CheckBox, "tvCheckBox17", "Alanyi adómentességet választunk.", {37, 1132, 599, 22}, "c-pont-2", 0, "2"},
    {K::Label, "tvLabel43", "(2)", {640, 1134, 30, 16}},
    {K::Label, "tvLabel44", "–", {26, 1162, 10, 16}},
    {K::CheckBox, "tvCheckBox18", "Az Áfa tv. XIV. fejezete alapján mezőgazdasági tevékenységnek minősülő tevékenységet folytatunk és a kompenzációs felár megtéríttetésére tartunk igényt.", {37, 1160, 599, 38}, "c-pont-7", 0, "7"},
    {K::Label, "tvLabel45", "(7)", {640, 1162, 30, 16}},
    {K::Label, "tvLabel46", "–", {26, 1206, 10, 16}},
    {K::CheckBox, "tvCheckBox19", "Mezőgazdasági kompenzációs rendszer mellett alanyi adómentességet választunk.", {37, 1204, 599, 22}, "c-pont-8", 0, "8"},
    {K::Label, "tvLabel47", "(8)", {640, 1206, 30, 16}},
    {K::Label, "tvLabel48", "–", {26, 1234, 10, 16}},
    {K::CheckBox, "tvCheckBox20", "Lemondunk a mezőgazdasági kompenzációs rendszer alkalmazásáról, és alanyi adómentességet választunk.", {37, 1232, 599, 38}, "c-pont-5", 0, "5"},
    {K::Label, "tvLabel49", "(5)", {640, 1234, 30, 16}},
    {K::BoldLabel, "tvLabel50", "e) Bejelentés az Áfa tv. 49/A. § (2) vagy (3) bekezdése alapján", {10, 1288, 620, 18}},
    {K::Label, "tvLabel51", "–", {26, 1312, 10, 16}},
    {K::CheckBox, "tvCheckBox23", "Az adott naptári évben, valamint – amennyiben ilyen termékértékesítést vagy szolgáltatásnyújtást teljesítettünk – az adott naptári évet megelőző naptári évben a távolról is nyújtható szolgáltatásaink és/vagy Közösségen belüli távértékesítéseink ellenértéke együttesen a 10.000 eurónak megfelelő pénzösszeget nem haladja meg, de a szolgáltatást igénybevevő nem adóalany letelepedési helye (lakóhelye vagy szokásos tartózkodási helye) vagy a termék rendeltetés helye szerinti adózást alkalmazzuk.", {37, 1310, 632, 102}, "j-pont", 0, "X"},
    {K::Label, "tvLabel52", "–", {26, 1420, 10, 16}},
    {K::CheckBox, "tvCheckBox9", "Az adott naptári évben, valamint – amennyiben ilyen termékértékesítést vagy szolgáltatásnyújtást teljesítettünk – az adott naptári évet megelőző naptári évben a távolról is nyújtható szolgáltatásaink és/vagy Közösségen belüli távértékesítéseink ellenértéke együttesen a 10.000 eurónak megfelelő pénzösszeget meghaladta.", {37, 1418, 632, 70}, "j-pont-2", 0, "X"},
    {K::BoldLabel, "tvLabel53", "f) Közösségi adószám igénylése, illetve bejelentés az Áfa tv. 20. §-a és 257/B. §-a alapján", {10, 1506, 620, 18}},
    {K::Label, "tvLabel54", "–", {26, 1530, 10, 16}},
    {K::CheckBox, "tvCheckBox22", "Kereskedelmi kapcsolatot kívánunk létesíteni az EK más tagállamában illetőséggel bíró adóalannyal.", {37, 1528, 599, 38}, "e-pont-1", 0, "1"},
    {K::Label, "tvLabel55", "(1)", {640, 1530, 30, 16}},
    {K::Label, "tvLabel56", "–", {26, 1574, 10, 16}},
    {K::CheckBox, "tvCheckBox30", "Kizárólag adólevonásra nem jogosító tevékenységet folytatunk, vagy alanyi adómentességet választottunk, illetve kizárólag mezőgazdasági tevékenységet folytató, különleges jogállású áfaalanynak vagy nem adóalany jogi személynek minősülünk és az adóévben az EK más tagállamában általunk beszerzett termék ellenértéke a 10.000 eurónak megfelelő pénzösszeget meghaladja.", {37, 1572, 599, 70}, "e-pont-8", 0, "8"},
    {K::Label, "tvLabel57", "(8)", {640, 1574, 30, 16}},
    {K::Label, "tvLabel58", "–", {26, 1650, 10, 16}},
    {K::CheckBox, "tvCheckBox26", "Kizárólag adólevonásra nem jogosító tevékenységet folytatunk, vagy alanyi adómentességet választottunk, illetve kizárólag mezőgazdasági tevékenységet folytató, különleges jogállású áfaalanynak vagy nem adóalany jogi személynek minősülünk és az adóévben az EK más tagállamában általunk beszerzett termék ellenértéke a 10.000 eurónak megfelelő pénzösszeget nem haladja meg, de a belföldi áfafizetési kötelezettséget választjuk.", {37, 1648, 599, 86}, "e-pont-9", 0, "9"},
    {K::Label, "tvLabel59", "(9)", {640, 1650, 30, 16}},
    {K::Label, "tvLabel60", "–", {26, 1742, 10, 16}},
    {K::CheckBox, "tvCheckBox29", "Kizárólag adólevonásra nem jogosító tevékenységet folytatunk, vagy alanyi adómentességet választottunk, illetve kizárólag mezőgazdasági tevékenységet folytató, különleges jogállású áfaalanynak minősülünk, közösségi adószámmal nem rendelkezünk és az EK más tagállamában illetősséggel bíró adóalanynak szolgáltatást nyújtunk, illetve tőle szolgáltatást igénybe veszünk.", {37, 1740, 599, 70}, "e-pont-7", 0, "7"},
    {K::Label, "tvLabel61", "(7)", {640, 1742, 30, 16}},
    {K::BoldLabel, "tvLabel62", "g) Az MNB- vagy EKB-árfolyam alkalmazásának bejelentése az Áfa. tv. 80. §-a vagy 80/A. §-a alapján", {10, 1828, 620, 18}},
    {K::Label, "tvLabel63", "–", {26, 1852, 10, 16}},
    {K::CheckBox, "tvCheckBox34", "Termék értékesítése, szolgáltatás nyújtása, valamint termék Közösségen belüli beszerzése esetében, a külföldi pénznemben kifejezett adóalap forintra történő átszámításához az MNB által hivatalosan közzétett árfolyamot alkalmazzuk.", {37, 1850, 632, 54}, "k-pont-1", 0, "X"},
    {K::Label, "tvLabel64", "–", {26, 1912, 10, 16}},
    {K::CheckBox, "tvCheckBox35", "Termék értékesítése, szolgáltatás nyújtása, valamint termék Közösségen belüli beszerzése esetében, a külföldi pénznemben kifejezett adóalap forintra történő átszámításához az EKB által hivatalosan közzétett árfolyamot alkalmazzuk.", {37, 1910, 632, 54}, "k-pont-2", 0, "X"},
    {K::BoldLabel, "tvLabel65", "h) Pénzforgalmi elszámolás választásával kapcsolatos nyilatkozat", {10, 1982, 620, 18}},
    {K::Label, "tvLabel66", "–", {26, 2006, 10, 16}},
    {K::CheckBox, "tvCheckBox27", "Az Áfa-törvény XIII/A. fejezete szerinti pénzforgalmi elszámolást választjuk.", {37, 2004, 632, 22}, "f-pont-penzforgalom", 0, "X"},
    {K::WrapLabel, "tvLabel67", "Ezúton kijelentjük, hogy a pénzforgalmi elszámolás választásának alapjául szolgáló feltételek esetünkben fennállnak.", {37, 2032, 632, 36}},
};

// A point heading ("f) ...") longer than the page is wide wraps, and the rows below it
// move down; the others keep their single line.
void WrapPointHeadings(QWidget *Frame, TtvPanelTable Rows)
{
    // A heading is recognised by its second character: "f) Közösségi..." passes, while "1. számú
    // melléklet" has a dot there and is left alone. Testing the first character for the terminator
    // keeps an empty caption from being read past its end. The width is measured with the label's
    // current font, so this must run after BuildPanel. It only switches wrapping on; the room for
    // the extra lines comes from FitWrappedCaptions, which the constructors call next.
    for (const TtvPanelRow &row : Rows)
        if (row.Kind == K::BoldLabel && row.Caption[0] != '\0' && row.Caption[1] == ')')
            if (auto *label = Frame->findChild<QLabel *>(QString::fromLatin1(row.ObjectName), Qt::FindDirectChildrenOnly);
                label && label->fontMetrics().horizontalAdvance(label->text()) > label->contentsRect().width())
                label->setWordWrap(true);
}

// The company forms that may choose the small-business tax.
constexpr TFirmTypeID sKivaForms[] = {2, 3, 4, 7, 8, 10, 14, 16, 17, 20};

} // namespace

// Builds the page once; no model is touched here, and the pointers to the sheet and declaration
// stay empty until SetNodeHandler. The order matters: controls first, then the wrapping flags,
// then the fitting that depends on them, and last the group and thumbnail that are not part of the
// table.
TtvAdatlap8::TtvAdatlap8(QWidget *AOwner) : TtvSection(AOwner)
{
    // 2069 is the height of the layout as the table gives it, with the last row ending at 2032 +
    // 36 = 2068. It is the base to which the growth from wrapped captions is added below.
    resize(680, 2069);
    BuildPanel(this, s8);
    // The two title lines are centred over the full 680 pixel width of their rectangles. The
    // result of findChild is used without a check, so renaming these rows in s8 means changing the
    // names here as well.
    for (const char *name : {"tvLabel1", "tvLabel2"})
        findChild<QLabel *>(QString::fromLatin1(name))->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Many captions of this page run over several lines, and their rectangles in the table are
    // already taller for that. Wrapping is set on all boxes alike, before the fitting step
    // measures them.
    for (TtvCheckBox *box : findChildren<TtvCheckBox *>(Qt::FindDirectChildrenOnly))
        box->SetWordWrap(true);
    WrapPointHeadings(this, s8);
    // The return value is the number of pixels by which the content grew. If the captions needed
    // 18 more, the page would become 2069 + 18 = 2087 high; with nothing to add it keeps 2069.
    resize(680, 2069 + FitWrappedCaptions(this, s8));
    tvRadioButtonGroup1 = new TtvRadioButtonGroup(this);
    tvRadioButtonGroup1->setObjectName(QStringLiteral("tvRadioButtonGroup1"));
    // These three rows have an empty path in s8, so the table gives them no element of their own.
    // Joined in one group they exclude each other, and the group stands for them as a single input
    // with the codes "1", "2" and "3". A further choice for point b) needs a row with a new code,
    // an empty path and its name in this list.
    for (const char *name : {"tvCheckBox1", "tvCheckBox32", "tvCheckBox21"})
        findChild<TtvCheckBox *>(QString::fromLatin1(name))->SetRadioButtonGroup(tvRadioButtonGroup1);
    tvStatusThumbnail1 = new TtvStatusThumbnail(this);
    tvStatusThumbnail1->setObjectName(QStringLiteral("tvStatusThumbnail1"));
    tvStatusThumbnail1->move(22, 31);
    AllowRowBreaks(this);
}

// The static cast is sound because SetNodeHandler stores only the result of a dynamic cast to this
// very type, or null. Storing anything else in FAdatlapBejegyzés would break it. A null pointer
// stays null through the cast, so callers must test the result.
TAdatlapBejegyzés *TtvAdatlap8::AdatlapBejegyzés() const
{
    return static_cast<TAdatlapBejegyzés *>(FAdatlapBejegyzés.data());
}

// FÁFANyilatkozat is filled from the sheet's own member of that name, which is what allows a cast
// without a run-time check. AssignControls and UnassignControls both go through this accessor and
// skip their work on null.
TÁFANyilatkozat *TtvAdatlap8::ÁFANyilatkozat() const
{
    return static_cast<TÁFANyilatkozat *>(FÁFANyilatkozat.data());
}

// Finds the data sheet behind the handler and remembers it with its declaration. A null Value, or
// a component of another type, clears both pointers, so nothing of an earlier document is left for
// AssignControls to bind. The bindings themselves are not made here.
void TtvAdatlap8::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvSection::SetNodeHandler(Value);
    auto *sheet = Value ? dynamic_cast<TAdatlapBejegyzés *>(Value->GetComponent()) : nullptr;
    FAdatlapBejegyzés = sheet;
    FÁFANyilatkozat = sheet ? sheet->ÁFANyilatkozat : nullptr;
}

// Connects the controls to the declaration that SetNodeHandler found. Without a declaration just
// the base part runs and the page stays unbound, which UnassignControls allows for with the same
// test.
void TtvAdatlap8::AssignControls()
{
    TtvSection::AssignControls();
    TÁFANyilatkozat *declaration = ÁFANyilatkozat();
    if (!declaration)
        return;
    // The declaration is the root of the paths, so "g-pont-1" in the table means its direct
    // element of that name. Passing the sheet instead would make the paths miss.
    AssignPanel(this, s8, declaration);
    // Point b) is bound by hand, since its three boxes carry no path. The group is the control of
    // a_pont and represents whichever box is ticked.
    declaration->a_pont->SetXMLInputControl(tvRadioButtonGroup1);
    // Registers the thumbnail with the declaration for changes of its state. The registration has
    // to be taken back in UnassignControls, because the declaration and this page can have
    // different lifetimes.
    declaration->StateChangeNotification(tvStatusThumbnail1);
    SetSectionNodeHandler(declaration);
}

// Reverses AssignControls while the declaration still exists. If the model has gone first, the
// accessor gives null and just the base part is left to do, so the page can be released before or
// after its document.
void TtvAdatlap8::UnassignControls()
{
    if (TÁFANyilatkozat *declaration = ÁFANyilatkozat()) {
        UnassignPanel(this, s8, declaration);
        // Clears the element's control only when it is still this page's group. If another view
        // has taken over a_pont in the meantime, its binding is left in place. The cast brings the
        // group pointer to the interface type, so that like is compared with like.
        if (declaration->a_pont->XMLInputControl() == static_cast<ItvXMLInputControl *>(tvRadioButtonGroup1))
            declaration->a_pont->SetXMLInputControl(nullptr);
        declaration->RemoveStateChangeNotification(tvStatusThumbnail1);
    }
    TtvSection::UnassignControls();
}

// Same sequence as the large page: build, allow wrapping, fit, resize. The box is kept in a member
// because MakeNonFillable and UnassignControls change its handlers later, and its caption, a full
// legal reference, needs wrapping.
TtvAdatlap8C::TtvAdatlap8C(QWidget *AOwner) : TtvSection(AOwner)
{
    resize(680, 70);
    BuildPanel(this, s8C);
    tvCheckBox1 = findChild<TtvCheckBox *>(QStringLiteral("tvCheckBox1"));
    tvCheckBox1->SetWordWrap(true);
    WrapPointHeadings(this, s8C);
    resize(680, 70 + FitWrappedCaptions(this, s8C));
}

// Reads the company form from the document that owns the node, once for each binding.
// AssignControls works from this stored value, so a change of the form in the document is noticed
// here only when a handler is set again.
void TtvAdatlap8C::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvSection::SetNodeHandler(Value);
    // Resets the form before the test for null, so that unbinding does not leave the previous
    // document's form behind. Zero is not in sKivaForms, which means an unknown form counts as one
    // that may not choose this tax.
    FFirmTypeID = 0;
    if (Value) {
        TDocumentInformation info;
        GetDocumentInformation(Value->XMLNode().OwnerDocument(), info);
        FFirmTypeID = info.FirmTypeID;
    }
}

// Binds the box for all company forms, and then blocks ticking if the form is not listed. With
// form 4 the search succeeds and the box works normally; with 5, or with 0 for no document, it
// reaches the end of the array and MakeNonFillable is called. The list is searched from front to
// back, so its order has no meaning.
void TtvAdatlap8C::AssignControls()
{
    TtvSection::AssignControls();
    AssignPanel(this, s8C, NodeHandler());
    if (std::find(std::begin(sKivaForms), std::end(sKivaForms), FFirmTypeID) == std::end(sKivaForms))
        MakeNonFillable();
}

// Installs two handlers on the box: a click brings up the message, and the attempt to tick is
// refused through the AllowChange reference. The lambdas capture nothing, so they do not depend on
// the life of this page. The effect lasts until UnassignControls removes them.
void TtvAdatlap8C::MakeNonFillable()
{
    tvCheckBox1->SetOnClick([](QObject *) { ShowNotFillableForForm(); });
    // The box cannot be ticked; a tick the file holds can still be taken away.
    tvCheckBox1->SetOnCheckedTrue([](QObject *, bool &AllowChange) { AllowChange = false; });
}

void TtvAdatlap8C::UnassignControls()
{
    UnassignPanel(this, s8C, NodeHandler());
    // The handlers belong to the document just released, not to the page. Were they kept, a page
    // reused for a company form that may choose this tax would go on refusing the tick, since
    // AssignControls installs handlers but does not clear them.
    tvCheckBox1->SetOnClick(nullptr);
    tvCheckBox1->SetOnCheckedTrue(nullptr);
    tvCheckBox1->SetOnCheckedFalse(nullptr);
    TtvSection::UnassignControls();
}

// Both box captions are meant for single lines and get no wrapping here; only the heading may
// wrap. The height starts at 86 and grows by whatever the fitting reports. The boxes are not kept
// in members, because after this they are reached through the table alone.
TtvAdatlap8T::TtvAdatlap8T(QWidget *AOwner) : TtvSection(AOwner)
{
    resize(680, 86);
    BuildPanel(this, s8T);
    WrapPointHeadings(this, s8T);
    resize(680, 86 + FitWrappedCaptions(this, s8T));
}

// The table holds all the bindings of this page, and NodeHandler() is already the root its paths
// expect, so there is no SetNodeHandler override and nothing to remember.
void TtvAdatlap8T::AssignControls()
{
    TtvSection::AssignControls();
    AssignPanel(this, s8T, NodeHandler());
}

// Unbinds with the same table and root as AssignControls used, before the base does its part. A
// row added to s8T is covered on both sides without further code.
void TtvAdatlap8T::UnassignControls()
{
    UnassignPanel(this, s8T, NodeHandler());
    TtvSection::UnassignControls();
}

} // namespace tv::request
