/*
 * Builds the five forms of the duration chapter from shared row fragments: a choice between an
 * indefinite and a fixed term, with an end date. Small functions and two macros produce the rows,
 * so the forms differ just in texts, positions and in which links between choice and date they
 * include. The common base class binds the rows to the first entry of the section, optionally lets
 * a click into the date choose the fixed term, and closes up the clause-2 line where a form has
 * one. The concrete classes do no more than pick a table, a size and the click behaviour.
 */
#include "contract/view/Utv4SZM_mukodes_idotartama.h"

#include "contract/view/UCheckText.h"
#include "core/editor/Utv4Edit.h"
#include "core/model/Utv4Rovat.h"

#include <QEvent>
#include <QLabel>

namespace tv::contract::view {

namespace {

using K = TtvPanelControl;

// The group name returns as a literal in Choice, so both have to change together.
constexpr TtvPanelRow Group()
{
    return SZMGroup("tvCheckTextGroup1", "Érték");
}

// Takes the value last, unlike SZMChoice. Captions vary by form, "határozatlan." or "határozatlan
// időre", but the value stays "határozatlan" in all of them, so the stored word does not depend on
// the company form.
constexpr TtvPanelRow Choice(const char *Name, const char *Caption, QRect Geometry, const char *Value)
{
    return SZMChoice(Name, "tvCheckTextGroup1", Caption, Value, Geometry, 0);
}

// The path is relative to the same entry as the group's "Érték". Just the place differs between
// forms; the name tvEdit1 is also what the alternatives, the click filter and the layout code look
// for.
constexpr TtvPanelRow Date(QRect Geometry)
{
    return {.Kind = K::Edit, .ObjectName = "tvEdit1", .Geometry = Geometry, .Path = "BefejezésIdeje"};
}

// Choosing a) empties the date; a date typed chooses b) (blanks do not); b) shows the
// underline; its mark makes the date and the label bold.
constexpr TtvPanelRow Indefinite()
{
    return {.Kind = K::Alternative, .ObjectName = "altA", .Geometry = QRect(), .Group = "tvCheckBox1", .Factory = &MakeAlternativeRow,
            .Clears = "tvEdit1"};
}

// Typed makes the date a target, so that entering one chooses b); without it the date is left out
// of that link. Underline may be true only for tables that contain tvShape1, which the Kft rows do
// not, hence (true, false) there and (true, true) or (false, true) for the short forms.
constexpr TtvPanelRow Fixed(bool Typed, bool Underline)
{
    return {.Kind = K::Alternative, .ObjectName = "altB", .Geometry = QRect(), .Group = "tvCheckBox2", .Factory = &MakeAlternativeRow,
            .Flags = rfTrimValue, .Target = Typed ? "tvEdit1" : nullptr, .Shows = Underline ? "tvShape1" : nullptr,
            .Bolds = "tvEdit1, tvLabel1"};
}

// The Bt, Kkt, Ec and Zrt form.
#define TV_SHORT_ROWS(Subject)                                                                               \
    SZMLabel("tvLabel2", Subject, QRect(0, 0, 400, 18)), Group(),                                                 \
        Choice("tvCheckBox1", "határozatlan.", QRect(20, 18, 300, 18), "határozatlan"),                      \
        Choice("tvCheckBox2", "határozott,", QRect(20, 35, 110, 18), "határozott"),                          \
        Date(QRect(132, 33, 150, 20)), SZMLabel("tvLabel1", " -ig.", QRect(284, 35, 30, 18)),                     \
        {.Kind = K::HiddenUnderline, .ObjectName = "tvShape1", .Geometry = QRect(288, 51, 24, 1)}

const TtvPanelRow sShort[] = {TV_SHORT_ROWS("A társaság időtartama:"), Indefinite(), Fixed(true, true)};
// Has no Indefinite row and passes false for Typed, so in this form and the Zrt one the table
// links neither choosing a) to emptying the date nor typing a date to choosing b).
const TtvPanelRow sEc[] = {TV_SHORT_ROWS("Az egyéni cég időtartama:"), Fixed(false, true)};
const TtvPanelRow sZrt[] = {TV_SHORT_ROWS("A társaság időtartama:"), Fixed(false, true)};

#undef TV_SHORT_ROWS

// Expands to a bare list of rows and so belongs inside an array initializer. The horizontal
// positions of tvInfo2, tvEdit1 and tvLabel5 are provisional: the base constructor moves them to
// follow the caption of tvLabel4 and keeps just their heights on the line.
#define TV_KFT_ROWS(Clause2, Hint2)                                                                          \
    SZMLabel("tvLabel1", "1. A társaság: ", QRect(0, 0, 110, 18)),                                                \
        {.Kind = K::Info, .ObjectName = "tvInfo1", .Caption = "Valamelyik pont kötelezően választandó. ",     \
         .Geometry = QRect(112, 0, 0, 0)},                                                                   \
        Group(), Choice("tvCheckBox1", "határozatlan időre", QRect(20, 22, 300, 20), "határozatlan"),        \
        Choice("tvCheckBox2", "határozott időre", QRect(20, 44, 300, 20), "határozott"),                     \
        SZMLabel("tvLabel3", "jön létre.", QRect(20, 66, 200, 18)), SZMLabel("tvLabel4", Clause2, QRect(0, 96, 0, 0)), \
        {.Kind = K::Info, .ObjectName = "tvInfo2", .Caption = Hint2, .Geometry = QRect(0, 95, 0, 0)},        \
        Date(QRect(240, 94, 120, 22)),                                                                       \
        SZMLabel("tvLabel5", "-ig tartó határozott időre hozzák létre ", QRect(362, 96, 0, 0)), Indefinite(),     \
        Fixed(true, false)

const TtvPanelRow sKft[] = {
    TV_KFT_ROWS("2. A tagok a társaságot",
                "A IV. pont 1. alpont b) pontja jelölése esetén a kitöltés \n"
                "kötelező dátum vagy a határidő egyértelmű megadásával. ")};
const TtvPanelRow sEgyszKft[] = {
    TV_KFT_ROWS("2. Az alapító a társaságot ",
                "A IV. pont 1. alpont b) pontja jelölése esetén a kitöltés \n"
                "kötelező, dátum vagy a határidő más egyértelmű megadásával. ")};

#undef TV_KFT_ROWS

} // namespace

// Rows must have static lifetime or at least outlive this call; the tables above are namespace
// constants. The section type accepted is TRovat, while the controls bind one level deeper, see
// BindingRoot.
TtvSZMMukodesIdotartamaBase::TtvSZMMukodesIdotartamaBase(QWidget *AOwner, TtvPanelTable Rows, QSize Size,
                                                         bool ClickChooses)
    : TtvSZMTablePanel(AOwner, Rows, Size, &IsSZMElement<TRovat>), FClickChooses(ClickChooses)
{
    if (FClickChooses)
        if (auto *date = Control<TtvEdit>("tvEdit1"))
            date->installEventFilter(this);
    // The clause-2 line of the Kft forms runs on from its caption's end.
    if (auto *caption = Control<QLabel>("tvLabel4")) {
        // The caption must take its real text width before its end is used as the start of the
        // rest. The short forms have no tvLabel4 and skip this whole block.
        caption->adjustSize();
        // With a caption at 0 that measures 150, the info goes to 152; if that is 16 wide, the
        // date goes to 152 + 16 + 4 = 172 and, being 120 wide, puts the tail at 294.
        int x = caption->x() + caption->width() + 2;
        if (auto *info = Control<QWidget>("tvInfo2")) {
            info->move(x, info->y());
            x += info->width() + 4;
        }
        auto *date = Control<TtvEdit>("tvEdit1");
        auto *tail = Control<QLabel>("tvLabel5");
        if (date && tail) {
            date->move(x, date->y());
            tail->move(date->x() + date->width() + 2, tail->y());
        }
    }
}

// Gives the first entry of the section as the root for the row paths. value(0) yields null on an
// empty list instead of failing, and an element of another type gives null as well.
TtvNodeHandler *TtvSZMMukodesIdotartamaBase::BindingRoot() const
{
    auto *section = dynamic_cast<TRovat *>(Element());
    return section ? section->Alrovatok().value(0) : nullptr;
}

// Reacts to the press alone, and only while the panel has an element, so a click on an unbound
// form changes nothing. A choice already made is not set again.
bool TtvSZMMukodesIdotartamaBase::eventFilter(QObject *Watched, QEvent *Event)
{
    // A click into the date chooses the fixed term.
    if (Event->type() == QEvent::MouseButtonPress && Element())
        if (auto *fixed = Control<TtvCheckText>("tvCheckBox2"))
            if (!fixed->Checked())
                fixed->SetChecked(true);
    // The press is not swallowed here but handed on to the base, so choosing the term does not by
    // itself keep the click from the edit.
    return TtvSZMTablePanel::eventFilter(Watched, Event);
}

TtvSZM_mukodes_idotartama::TtvSZM_mukodes_idotartama(QWidget *AOwner)
    : TtvSZMMukodesIdotartamaBase(AOwner, sShort, QSize(650, 66), true)
{
}

TtvSZM_mukodes_idotartama_ec::TtvSZM_mukodes_idotartama_ec(QWidget *AOwner)
    : TtvSZMMukodesIdotartamaBase(AOwner, sEc, QSize(650, 66), false)
{
}

// The height of 53 ends exactly with the last line, as the date runs from 33 to 53; the other two
// short forms leave 13 pixels below it.
TtvSZM_mukodes_idotartama_zrt::TtvSZM_mukodes_idotartama_zrt(QWidget *AOwner)
    : TtvSZMMukodesIdotartamaBase(AOwner, sZrt, QSize(650, 53), false)
{
}

TtvSZM_mukodes_idotartama_kft::TtvSZM_mukodes_idotartama_kft(QWidget *AOwner)
    : TtvSZMMukodesIdotartamaBase(AOwner, sKft, QSize(666, 124), false)
{
}

TtvSZM_mukodes_idotartama_egysz_kft::TtvSZM_mukodes_idotartama_egysz_kft(QWidget *AOwner)
    : TtvSZMMukodesIdotartamaBase(AOwner, sEgyszKft, QSize(666, 124), false)
{
}

// Lists every concrete panel but not the base; a new form has to be entered here to appear in the
// list.
const std::vector<TtvStripeClass> &SZMDurationClasses()
{
    static const std::vector<TtvStripeClass> classes{
        TtvSZM_mukodes_idotartama::StaticStripeClass(),     TtvSZM_mukodes_idotartama_ec::StaticStripeClass(),
        TtvSZM_mukodes_idotartama_zrt::StaticStripeClass(), TtvSZM_mukodes_idotartama_kft::StaticStripeClass(),
        TtvSZM_mukodes_idotartama_egysz_kft::StaticStripeClass(),
    };
    return classes;
}

} // namespace tv::contract::view
