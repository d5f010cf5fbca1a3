/*
 * Lays out the auditor chapters of the company contract forms and the Kft member row from static
 * tables, where a row gives a control's kind, object name, rectangle and the path of the data it
 * edits. Shared row macros build the non-Kft auditor tables, which differ in left indent and
 * clause numbers and in whether they end with the standing auditor choice. A panel constructor
 * hands its table and size to the base class, and the Kft one then recaptions its nested stripes
 * and shifts what lies below them. The stripe of the responsible person extends the name and
 * address stripe with a chamber number, so its captions, stacking and binding each handle one more
 * field. Rectangles, panel sizes and object names depend on one another across tables and
 * constructors and have to be changed together.
 */
#include "contract/view/Utv4SZM_konyvvizsgalo.h"

#include "contract/Utv4SZM_XMLComplexTypes.h"
#include "contract/view/UCheckText.h"
#include "contract/view/USZMFont.h"
#include "contract/view/Utv4SZM_Address.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4Info.h"
#include "core/editor/Utv4Label.h"

#include <QPushButton>

namespace tv::contract::view {

using namespace Qt::StringLiterals;

namespace {

using K = TtvPanelControl;

// Builds a row that embeds another stripe class. Path selects the element that the nested stripe
// works on, so the paths inside that stripe start from there; row fields not named here keep their
// defaults.
TtvPanelRow Stripe(const char *Name, QRect Geometry, const char *Path, TtvStripeClass Class)
{
    return {.Kind = K::Stripe, .ObjectName = Name, .Geometry = Geometry, .Path = Path, .StripeClass = Class};
}

constexpr char cFirm[] = "Cégmutató/CégAzonosító/";

// The person, the firm and the responsible person of every non-Kft auditor, from Top,
// indented by Left.
#define TV_AUDITOR_ROWS(Left)                                                                                \
    Stripe("tvSZM_nev_cim1", QRect(Left, 20, 596, 62), "Személymutató", TtvSZM_nev_cim::StaticStripeClass()), \
        SZMLabel("tvLabel2", "Kamarai nyilvántartási száma:", QRect(Left, 88, 0, 18)),                            \
        SZMEdit("tvEdit1", QRect(Left + 220, 86, 200, 22), "KamaraiNyilvántartásiSzám"),                        \
        SZMLabel("tvLabel3", "Cégnév:", QRect(Left, 118, 0, 18)),                                                 \
        {.Kind = K::Memo, .ObjectName = "tvMemo1", .Geometry = QRect(Left + 76, 114, 520, 26), .Path = "Cégmutató/CégAzonosító/Név"}, \
        SZMLabel("tvLabel4", "Cégjegyzékszám:", QRect(Left, 148, 0, 18)),                                         \
        SZMEdit("tvEdit7", QRect(Left + 126, 146, 200, 22), "Cégmutató/CégAzonosító/Cégjegyzékszám"),           \
        SZMLabel("tvLabel5", "Székhely:", QRect(Left, 176, 0, 18)),                                               \
        Stripe("tvSZM_Address_field1", QRect(Left + 76, 172, 520, 27), "Cégmutató/CégAzonosító/TagoltCím",   \
               TtvSZM_Address_field::StaticStripeClass()),                                                   \
        Stripe("tvSZM_nev_kamara_cim1", QRect(Left, 206, 596, 150), "SzemélyiFelelős",                       \
               TtvSZM_nev_kamara_cim::StaticStripeClass())

// Top is the y of the first caption. The inputs start 2 pixels higher because they are 22 high
// against the caption's 18, which centres the two on each other. With Top 452 the inputs stand at
// 450 and 476 and the block ends at 498.
#define TV_AUDITOR_TERM_ROWS(Left, Top)                                                                      \
    SZMLabel("tvLabel8", "A megbízatás kezdő időpontja:", QRect(Left, Top, 0, 18)),                               \
        SZMEdit("tvEdit3", QRect(Left + 220, Top - 2, 150, 22), "MegbízásKezdete"),                             \
        SZMLabel("tvLabel9", "A megbízatás lejárta:", QRect(Left, Top + 26, 0, 18)),                              \
        SZMEdit("tvEdit6", QRect(Left + 220, Top + 24, 150, 22), "MegbízásVége")

// Reuses the stripe class of the auditor's own name and address under a second object name and the
// deputy's path. With Top 362, just below the responsible person's stripe that ends at 356, the
// nested stripe covers 382 to 444 and leaves room for the term rows at 452.
#define TV_DEPUTY_ROWS(Left, Top)                                                                            \
    SZMLabel("tvLabel7", "Helyettes könyvvizsgáló neve:", QRect(Left, Top, 0, 18)),                               \
        Stripe("tvSZM_nev_cim2", QRect(Left, Top + 20, 596, 62), "Helyettes/Személymutató",                  \
               TtvSZM_nev_cim::StaticStripeClass())

// Has no clause number, so its rows start at the left edge with an indent of 0. The tops 362 and
// 452 continue from the fixed heights inside the auditor rows; making a row there taller means
// raising both, and the panel height as well.
const TtvPanelRow sBase[] = {
    SZMLabel("tvLabel1", "A társaság könyvvizsgálója:", QRect(0, 0, 0, 18)),
    TV_AUDITOR_ROWS(0),
    TV_DEPUTY_ROWS(0, 362),
    TV_AUDITOR_TERM_ROWS(0, 452),
};

// The clause number takes a column 40 wide and the rest is indented by 44, so the 596 wide stripes
// end at 640, inside the panel width of 666.
const TtvPanelRow sKkt[] = {
    SZMLabel("tvlblClause1", "14.1.", QRect(0, 0, 40, 18)),
    SZMLabel("tvLabel1", "A társaság könyvvizsgálója:", QRect(44, 0, 0, 18)),
    TV_AUDITOR_ROWS(44),
    TV_DEPUTY_ROWS(44, 362),
    TV_AUDITOR_TERM_ROWS(44, 452),
};

// The data path belongs to the group row, which has an empty rectangle; the two boxes carry just
// their text and the group's object name. Renaming the group therefore means changing both Group
// values too. With Top 506 the boxes stand at 526 and 546 and the block ends at 564.
#define TV_STANDING_ROWS(Clause, Top)                                                                        \
    SZMLabel("tvlblClause2", Clause, QRect(0, Top, 40, 18)),                                                      \
        SZMLabel("tvLabel10", "A társaságnál állandó könyvvizsgáló", QRect(44, Top, 0, 18)),                      \
        {.Kind = K::CheckTextGroup, .ObjectName = "tvCheckTextGroup1", .Geometry = QRect(),                  \
         .Path = "ÁllandóKönyvvizsgáló", .TxtUnchecked = "", .Factory = &MakeCheckTextGroupRow},             \
        {.Kind = K::CheckText, .ObjectName = "tvCheckBox1", .Caption = "működik.", .Geometry = QRect(64, Top + 20, 586, 18), \
         .TxtChecked = "működik.", .Group = "tvCheckTextGroup1", .Factory = &MakeCheckTextRow},              \
        {.Kind = K::CheckText, .ObjectName = "tvCheckBox2", .Caption = "nem működik.",                       \
         .Geometry = QRect(64, Top + 40, 586, 18), .TxtChecked = "nem működik.", .Group = "tvCheckTextGroup1", \
         .Factory = &MakeCheckTextRow}

// Follows the Kkt layout and adds a second clause at 506, below the term rows that end at 498.
// This is why its panel is 66 pixels taller.
const TtvPanelRow sZrt[] = {
    SZMLabel("tvlblClause1", "15.1.", QRect(0, 0, 40, 18)),
    SZMLabel("tvLabel1", "A társaság könyvvizsgálója:", QRect(44, 0, 0, 18)),
    TV_AUDITOR_ROWS(44),
    TV_DEPUTY_ROWS(44, 362),
    TV_AUDITOR_TERM_ROWS(44, 452),
    TV_STANDING_ROWS("15.2.", 506),
};

// Same positions as the table above with clause numbers 13.1 and 13.2, so a change of layout there
// has to be matched here and in the height of this panel.
const TtvPanelRow sEgyszZrt[] = {
    SZMLabel("tvlblClause1", "13.1.", QRect(0, 0, 40, 18)),
    SZMLabel("tvLabel1", "A társaság könyvvizsgálója:", QRect(44, 0, 0, 18)),
    TV_AUDITOR_ROWS(44),
    TV_DEPUTY_ROWS(44, 362),
    TV_AUDITOR_TERM_ROWS(44, 452),
    TV_STANDING_ROWS("13.2.", 506),
};

#undef TV_AUDITOR_ROWS
#undef TV_AUDITOR_TERM_ROWS
#undef TV_DEPUTY_ROWS
#undef TV_STANDING_ROWS

// Written out row by row, since the lettered points a) to d) give it other captions and indents
// than the macros produce. The two person stripes get their lettered captions in the panel's
// constructor, which finds them by the object names given here; after a rename the lookup would
// yield null and the captions would stay at their defaults. The rows below the responsible person
// assume a stripe of 150 height, and the constructor corrects them when it grows.
const TtvPanelRow sKft[] = {
    SZMLabel("tvLabel1", "A társaság könyvvizsgálója: ", QRect(0, 0, 0, 18)),
    SZMInfo("tvInfo1", "Kitöltése csak akkor kötelező, ha a társaságnál \nkönyvvizsgáló megbízására kerül sor. ",
         QRect(210, 0, 0, 16)),
    SZMLabel("tvLabel2", "a) Természetes személy könyvvizsgáló adatai: ", QRect(16, 22, 0, 18)),
    SZMInfo("tvInfo2", "Természetes személy könyvvizsgáló esetén kell kitölteni. ", QRect(340, 22, 0, 16)),
    Stripe("tvSZM_nev_cim1", QRect(32, 42, 616, 62), "Személymutató", TtvSZM_nev_cim::StaticStripeClass()),
    SZMLabel("tvLabel3", "ac) Kamarai nyilvántartási száma ", QRect(32, 110, 0, 18)),
    SZMEdit("tvEdit1", QRect(280, 108, 200, 22), "KamaraiNyilvántartásiSzám"),
    SZMLabel("tvLabel4", "b) Könyvvizsgáló szervezet adatai: ", QRect(16, 140, 0, 18)),
    SZMInfo("tvInfo3", "Könyvvizsgáló szervezet esetén kell kitölteni. ", QRect(270, 140, 0, 16)),
    SZMLabel("tvLabel5", "ba) Elnevezése ", QRect(32, 164, 0, 18)),
    {.Kind = K::Memo, .ObjectName = "tvMemo1", .Geometry = QRect(160, 160, 488, 26), .Path = "Cégmutató/CégAzonosító/Név"},
    SZMLabel("tvLabel6", "bb) Cég esetén cégjegyzékszám ", QRect(32, 194, 0, 18)),
    SZMEdit("tvEdit7", QRect(280, 192, 200, 22), "Cégmutató/CégAzonosító/Cégjegyzékszám"),
    SZMLabel("tvLabel7", "bc) Székhely ", QRect(32, 222, 0, 18)),
    Stripe("tvSZM_Address_field1", QRect(160, 218, 488, 27), "Cégmutató/CégAzonosító/TagoltCím",
           TtvSZM_Address_field::StaticStripeClass()),
    Stripe("tvSZM_nev_kamara_cim1", QRect(32, 252, 616, 150), "SzemélyiFelelős",
           TtvSZM_nev_kamara_cim::StaticStripeClass()),
    SZMLabel("tvLabel8", "c) A megbízatás kezdő időpontja ", QRect(16, 410, 0, 18)),
    SZMEdit("tvEdit3", QRect(280, 408, 150, 22), "MegbízásKezdete"),
    SZMLabel("tvLabel9", "d) A megbízatás megszűnésének időpontja ", QRect(16, 436, 0, 18)),
    SZMEdit("tvEdit6", QRect(330, 434, 150, 22), "MegbízásVége"),
};

// The label and the button for "ba) Elnevezés" overlap on purpose: the button is marked as not
// printable, so on paper the label stands in its place. The constructor of the row refers to
// tvEdit1, tvEdit2, tvLabel1 and tvInfo1 by name, so these names must stay in step with it. The
// last stripe ends at 280, which the row height of 281 just encloses.
const TtvPanelRow sTagKft[] = {
    {.Kind = K::Numbering, .ObjectName = "tvLabel1", .Caption = "sorszám.  A tag adatai ", .Geometry = QRect(0, 2, 0, 18)},
    SZMInfo("tvInfo1", "A társaságnak legalább két taggal kell rendelkeznie.\nA tag személyétől függően az a) vagy a b) "
                    "pontot kell kitölteni. ",
         QRect(130, 2, 0, 16)),
    SZMLabel("tvLabel2", "a) Természetes személy adatai: ", QRect(16, 24, 0, 18)),
    Stripe("tvSZM_nev_cim1", QRect(32, 44, 616, 62), "TermészetesSzemély/Személymutató",
           TtvSZM_nev_cim::StaticStripeClass()),
    SZMLabel("tvLabel3", "b) A nem természetes személy adatai: ", QRect(16, 110, 0, 18)),
    SZMLabel("tvLabel4", "ba) Elnevezés ", QRect(32, 136, 0, 18)),
    {.Kind = K::Button, .ObjectName = "Button1", .Caption = "ba) Elnevezés", .Geometry = QRect(32, 132, 100, 26),
     .Printable = false},
    SZMEdit("tvEdit1", QRect(140, 132, 508, 24), "Cégmutató/CégAzonosító/Név"),
    SZMLabel("tvLabel5", "bb) Nyilvántartási szám (cég esetén cégjegyzékszám) ", QRect(32, 164, 0, 18)),
    SZMEdit("tvEdit2", QRect(400, 162, 248, 22), "Cégmutató/CégAzonosító/Cégjegyzékszám"),
    SZMLabel("tvLabel6", "bc) Székhely ", QRect(32, 192, 0, 18)),
    Stripe("tvSZM_Address_field1", QRect(140, 188, 508, 27), "Cégmutató/CégAzonosító/TagoltCím",
           TtvSZM_Address_field::StaticStripeClass()),
    Stripe("tvSZM_nev_cim2", QRect(32, 218, 616, 62), "Cégmutató/CégAzonosító/KépviseletreJogosultak/KépviselőAdatai",
           TtvSZM_nev_cim::StaticStripeClass()),
};

} // namespace

// --- the responsible person

TtvSZM_nev_kamara_cim::TtvSZM_nev_kamara_cim(QWidget *AOwner) : TtvSZM_nev_cim(AOwner)
{
    setObjectName(u"tvSZM_nev_kamara_cim"_s);
    // The extra label and input must exist before SetCaptions is called, because its Stack step
    // dereferences them. The font call also has to come first, since Stack sizes the labels from
    // their text and a later font change would leave those sizes stale.
    tvLabel3 = new TtvLabel(this);
    tvLabel3->setObjectName(u"tvLabel3"_s);
    tvEdit3 = new TtvEdit(this);
    tvEdit3->setObjectName(u"tvEdit3"_s);
    ApplySZMFont(this);
    SetCaptions(u"A könyvvizsgálat elvégzéséért személyében felelős természetes személy neve:"_s, u"Név:"_s,
                u"Lakcím:"_s, u"Kamarai nyilvántartási száma:"_s);
    // Continues the tab order from the address to the chamber number, matching the order in which
    // Stack places them from top to bottom.
    setTabOrder(tvSZM_Address_field1, tvEdit3);
}

// Restacks the stripe after changing the texts, because a long caption may need more lines. The
// height can differ after the call, so an owner that has placed widgets below the stripe must
// compare heights and move them, as the Kft panel does.
void TtvSZM_nev_kamara_cim::SetCaptions(const QString &Name, const QString &Button, const QString &Address,
                                        const QString &Chamber)
{
    tvLabel1->setText(Name);
    Button1->setText(Button);
    tvLabel2->setText(Address);
    tvLabel3->setText(Chamber);
    Stack();
}

// Keeps the width and works out the height from the content, with y as the running top of the next
// free line. Without wrapping, the name takes 22 + 26 + 4 = 52, the address 26 plus the height of
// its field, and the chamber number 22 + 24 + 4 = 50, so the stripe becomes 128 plus the address
// field's height. The width must be set beforehand, as it decides which captions wrap.
void TtvSZM_nev_kamara_cim::Stack()
{
    // Each caption on its own line, its input below it; the name's button stands before
    // the name.
    int y = 0;
    for (TtvLabel *label : {tvLabel1, tvLabel2, tvLabel3}) {
        // A caption longer than the line wraps onto the next.
        label->adjustSize();
        int extra = 0;
        if (label->width() > width()) {
            // The height of one line is read before wrapping, so that extra holds just the added
            // lines. A caption that grows from 18 to 36 gives an extra of 18, and y then advances
            // by 40 instead of 22.
            const int line = label->height();
            label->setWordWrap(true);
            label->resize(width(), label->heightForWidth(width()));
            extra = label->height() - line;
        }
        label->move(0, y + 2);
        y += 22 + extra;
        // The inputs are of different classes, so each branch is cast to QWidget to give the
        // conditional a common type.
        QWidget *input = label == tvLabel1 ? static_cast<QWidget *>(tvEdit1)
                         : label == tvLabel2 ? static_cast<QWidget *>(tvSZM_Address_field1)
                                             : static_cast<QWidget *>(tvEdit3);
        if (label == tvLabel1) {
            // The button is as wide as its text asks, but at least 50, and the name input takes
            // what is left after a gap of 4. In a stripe 596 wide, a button of 50 puts the input
            // at 54 with a width of 542.
            Button1->setGeometry(0, y, std::max(50, Button1->sizeHint().width()), 26);
            input->setGeometry(Button1->width() + 4, y, width() - Button1->width() - 4, 26);
        } else
            input->setGeometry(0, y, width(), label == tvLabel2 ? tvSZM_Address_field1->height() : 24);
        y += input->height() + 4;
    }
    // The name's caption prints where the button stands.
    tvLabel1->raise();
    Button1->raise();
    // The final y includes the gap of 4 after the last input, so the stripe ends slightly below
    // it.
    resize(width(), y);
}

// This stripe is bound to the responsible person element, which holds the person one level down,
// whereas the plain name and address stripe is given the person element directly. Hence the extra
// step. An unbound stripe, a node of another type or an absent person yields null.
TtvNodeHandler *TtvSZM_nev_kamara_cim::NameHandler() const
{
    auto *responsible = dynamic_cast<TSzemélyiFelelős *>(NodeHandler());
    return responsible && responsible->Személymutató ? responsible->Személymutató->Név : nullptr;
}

// Goes from the responsible person through the person and the residence to the structured address;
// a null at any link makes the result null.
TtvNodeHandler *TtvSZM_nev_kamara_cim::AddressHandler() const
{
    auto *responsible = dynamic_cast<TSzemélyiFelelős *>(NodeHandler());
    TSzemélymutató *person = responsible ? responsible->Személymutató : nullptr;
    return person && person->Lakóhely ? person->Lakóhely->TagoltCím : nullptr;
}

// Leaves the name and address to the base class and adds the chamber number. The handler is
// remembered so that unbinding later addresses the one that was bound here, without looking it up
// again through a node that may have changed.
void TtvSZM_nev_kamara_cim::AssignControls()
{
    TtvSZM_nev_cim::AssignControls();
    auto *responsible = dynamic_cast<TSzemélyiFelelős *>(NodeHandler());
    FBoundChamber = responsible ? responsible->KamaraiNyilvántartásiSzám : nullptr;
    if (TtvNodeHandler *chamber = FBoundChamber)
        chamber->SetXMLInputControl(tvEdit3);
}

void TtvSZM_nev_kamara_cim::UnassignControls()
{
    // The handler is released only if its input is still this stripe's own edit; if another
    // control has been attached in the meantime, that binding stays untouched.
    if (TtvNodeHandler *chamber = FBoundChamber; chamber && chamber->XMLInputControl() == tvEdit3)
        chamber->SetXMLInputControl(nullptr);
    FBoundChamber = nullptr;
    TtvSZM_nev_cim::UnassignControls();
}

// --- auditor panels

TtvSZM_konyvvizsgalo::TtvSZM_konyvvizsgalo(QWidget *AOwner)
    : TtvSZMTablePanel(AOwner, sBase, QSize(666, 504), &IsSZMElement<TKönyvvizsgáló>)
{
}

// The height of 504 encloses the term rows, whose last input ends at 498; the added clause column
// changes the indent but not the height.
TtvSZM_konyvvizsgalo_kkt::TtvSZM_konyvvizsgalo_kkt(QWidget *AOwner)
    : TtvSZMTablePanel(AOwner, sKkt, QSize(666, 504), &IsSZMElement<TKönyvvizsgáló>)
{
}

// The height of 570 makes room for the standing auditor clause, which ends at 564.
TtvSZM_konyvvizsgalo_zrt::TtvSZM_konyvvizsgalo_zrt(QWidget *AOwner)
    : TtvSZMTablePanel(AOwner, sZrt, QSize(666, 570), &IsSZMElement<TKönyvvizsgáló>)
{
}

TtvSZM_konyvvizsgalo_egysz_zrt::TtvSZM_konyvvizsgalo_egysz_zrt(QWidget *AOwner)
    : TtvSZMTablePanel(AOwner, sEgyszZrt, QSize(666, 570), &IsSZMElement<TKönyvvizsgáló>)
{
}

// The table's rows exist once the base constructor has run, so the nested stripes can be looked up
// by name here. The starting height of 462 fits the last input, which ends at 456, before any
// caption wraps.
TtvSZM_konyvvizsgalo_kft::TtvSZM_konyvvizsgalo_kft(QWidget *AOwner)
    : TtvSZMTablePanel(AOwner, sKft, QSize(666, 462), &IsSZMElement<TKönyvvizsgáló>)
{
    if (auto *person = Control<TtvSZM_nev_cim>("tvSZM_nev_cim1"))
        person->SetCaptions(u"aa) Név "_s, u"aa) Név"_s, u"ab) Lakcím "_s);
    if (auto *responsible = Control<TtvSZM_nev_kamara_cim>("tvSZM_nev_kamara_cim1")) {
        // Has to be read before the captions change, because SetCaptions resizes the stripe. It
        // serves both for the growth and for the old bottom edge that separates the widgets to be
        // moved from those that stay.
        const int before = responsible->height();
        responsible->SetCaptions(
            u"bd) A könyvvizsgálat elvégzéséért személyében felelős természetes személy neve "_s, u"Név"_s,
            u"be) A könyvvizsgálat elvégzéséért személyében felelős természetes személy lakcíme "_s,
            u"bf) A könyvvizsgálat elvégzéséért személyében felelős természetes személy kamarai nyilvántartási száma "_s);
        // What stands below the stripe moves down by what its wrapped captions added.
        const int grown = responsible->height() - before;
        // Direct children only: widgets inside a nested stripe have positions relative to that
        // stripe and move along with it. If the stripe at 252 was 150 high, the limit is 402, so
        // the term rows from 408 on move and the address row at 222 stays. With a growth of 36,
        // the caption at 410 goes to 446. When the stripe gets shorter or keeps its height,
        // nothing moves.
        for (QWidget *w : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (grown > 0 && w->y() >= responsible->y() + before)
                w->move(w->x(), w->y() + grown);
        // The panel grows by the same amount, so that the rows moved down still fit; in the
        // example it goes from 462 to 498.
        if (grown > 0)
            resize(width(), height() + grown);
    }
}

// --- the Kft member

TtvSZMRS_tag_kft::TtvSZMRS_tag_kft(QWidget *AOwner) : TtvSZMPersonRow(AOwner, sTagKft, QSize(666, 281), "tvEdit1", "tvEdit2")
{
    SetKftPersonCaptions(this);
    // Both names refer to rows of sTagKft: the numbered heading and the info sign that the table
    // places at a fixed x of 130.
    SetGlyphAfterHeading("tvLabel1", "tvInfo1");
}

// The list is built on the first call and the same vector is returned by reference afterwards.
// Besides the auditor panels it holds the responsible person's stripe, which the tables embed, and
// the Kft member row; a class added to this group needs its own entry.
const std::vector<TtvStripeClass> &SZMAuditorClasses()
{
    static const std::vector<TtvStripeClass> classes{
        TtvSZM_konyvvizsgalo::StaticStripeClass(),     TtvSZM_konyvvizsgalo_kkt::StaticStripeClass(),
        TtvSZM_konyvvizsgalo_zrt::StaticStripeClass(), TtvSZM_konyvvizsgalo_egysz_zrt::StaticStripeClass(),
        TtvSZM_konyvvizsgalo_kft::StaticStripeClass(), TtvSZM_nev_kamara_cim::StaticStripeClass(),
        TtvSZMRS_tag_kft::StaticStripeClass(),
    };
    return classes;
}

} // namespace tv::contract::view
