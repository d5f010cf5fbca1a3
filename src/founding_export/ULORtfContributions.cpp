/*
 * Writes the contribution blocks of the members as RTF lines, driven by tables instead of one
 * routine per company form. A form's writer chooses a name line and a row table, gathers the
 * member's model elements into a TContribution, and passes them to WriteBlock, which sends the
 * rows through WriteRow. Tables for related forms are derived from a base table by row position,
 * so inserting or moving a base row means checking the derived ones too. The model is only read,
 * and the gathered pointers are borrowed from it for the duration of a call.
 */
#include "founding_export/ULORtfContributions.h"

#include "founding/Utv4LOXMLCommon.h"
#include "founding/Utv4LOXMLHozzajarulas.h"
#include "founding/Utv4LOXMLHozzajarulasInternal.h"
#include "founding/Utv4LOXMLTagsagInternal.h"
#include "founding_export/ULORtfClauses.h"
#include "founding_export/ULORtfForms.h"
#include "rtf/ULORtfConventions.h"
#include "rtf/Utv4LORTFCommon.h"
#include "rtf/Utv4LORTFEscape.h"

#include <QList>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace tv::founding_export {

using namespace founding;
using rtf::TLoRtfLines;

namespace {

// How a row of a contribution block is written.
enum class TForm {
    Value,       // opening + label + the value on its own line
    Heading,     // opening + text
    Choice,      // one alternative, marked when its test holds
    DateChoice,  // the alternative with a date (or dots) before "-ig."
    OpenOnly,    // a paragraph opening alone
    NonCashList, // the non-cash items as the capital chapters list them
    Clause,      // opening + the fixed clause of the key in Text
    Skip,        // a row the writer leaves out
};

// What a row reads or tests.
enum class TValue {
    None,
    Amount,           // the contribution's amount
    Cash,             // the cash part
    CashBefore,       // the cash to be paid before registration
    CashDate,         // the date of the cash part
    Account,          // paid into the company's account
    Till,             // paid into the company's till
    ItemName,         // a non-cash item's name
    ItemValue,        // its value
    ItemDate,         // the date it is made available
    ItemAtFounding,   // made available at founding: filled
    ItemAtFoundingOn, // made available at founding: true
    ItemUntil,        // made available after registration, by a date
    SharesCash,       // the shares for the cash part
    SharesNonCash,    // the shares for the non-cash part
    SharesTotal,      // all the member's shares
};

// One row: its form, its opening ("%s" is the block number, or the item number in the
// rows of an item), its label or text, its value or test, whether it repeats per
// non-cash item, and the dots of a date choice without a date.
struct TRow
{
    TForm Form;
    QString Opening;
    QString Text = {};
    TValue Value = TValue::None;
    // Rows with this flag must stand next to each other: WriteBlock takes one unbroken run of them
    // and repeats the run as a group for an item. A plain row in between would split the run, and
    // the items would be walked twice.
    bool PerItem = false;
    QString Dots = {};
    // Worked out once per table (Prepared): the text escaped, and whether the opening
    // has a number to fill in.
    QString Escaped = {};
    // False until Prepared has run; an unprepared table would print its "%s" unfilled and its
    // labels empty.
    bool HasNumber = false;
};

using TRows = QList<TRow>;

// The table with its constant texts escaped once: the blocks repeat for every member.
TRows Prepared(TRows Rows)
{
    // Must be the last step in building a table. Escaped and HasNumber are derived from Text and
    // Opening, so an override applied afterwards would leave the old label and the old number test
    // in place.
    for (TRow &row : Rows) {
        row.Escaped = rtf::EscapeRtf(row.Text);
        row.HasNumber = row.Opening.contains(u"%s"_s);
    }
    return Rows;
}

// A change of a base table: the row (1 is the name line, as in the tables) and what
// replaces its opening, text, dots or form; an empty text leaves the field as it was.
struct TOverride
{
    // Valid from 2 up to the row count plus 1; 1 would mean the name line, which is not in the
    // table.
    int Line;
    QString Opening;
    QString Text = {};
    QString Dots = {};
    // Optional because a form has no empty value that could stand for "leave as it was".
    std::optional<TForm> Form = std::nullopt;
};

// Works on its own copy, so the base table stays as it was. Changes are applied in order, and a
// later one for the same row wins. The row's Value cannot be changed here, so a replaced text
// still reads or tests the same element.
TRows Overridden(TRows Rows, std::initializer_list<TOverride> Changes)
{
    for (const TOverride &c : Changes) {
        // The name line counts as 1 and list indexes start at 0, hence the 2: in the Kft table row
        // 7 becomes index 5, the choice tested with Account. There is no range check beyond what
        // QList does itself.
        TRow &row = Rows[c.Line - 2];
        if (!c.Opening.isEmpty())
            row.Opening = c.Opening;
        if (!c.Text.isEmpty())
            row.Text = c.Text;
        if (!c.Dots.isEmpty())
            row.Dots = c.Dots;
        if (c.Form)
            row.Form = *c.Form;
    }
    return Rows;
}

// The name line: its pattern ("%s" for the number where it has one, then "%s" for the
// name piece), its text, and what stands for a missing name.
struct TNameLine
{
    // One or two "%s"; WriteNameLine counts them to decide whether the block number is filled in.
    QString Pattern;
    QString Text = {};
    // Goes in unescaped and directly after the pattern's control word, so a leading space here is
    // taken by RTF as the end of that word and is not printed.
    QString NoName;
    // Bt, Kkt and the bailiffs use the dots when no name element is filled; the others
    // when the name's text is empty.
    bool DotsByText;
};

// --- the tables

const QString NonCashHeading = u"Nem pénzbeli vagyoni hozzájárulás bemutatása"_s;
const QString NonCashItem = u"Nem pénzbeli vagyoni hozzájárulás:"_s;

// The base for the offices and the single-member tables, which address these rows by position.
// Openings made by Letter, Number or Dash are given no indents, while Lettered, Numbered and
// Dashed are; a row of the first kind therefore belongs behind the row that sets its layout.
TRows KftRows()
{
    using namespace form;
    return {
        {TForm::Value, Numbered(-520, 880, u"%s.1"), u"A tag törzsbetétjének mértéke"_s, TValue::Amount},
        {TForm::Heading, Number(u"%s.2"), u"A tag törzsbetétjének összetétele"_s},
        {TForm::Value, Lettered(-360, 1240, u"a"), u"Pénzbeli vagyoni betét összege"_s, TValue::Cash},
        {TForm::Value, Lettered(-480, 1720, u"aa"),
         u"A cégbejegyzésig szolgáltatandó pénzbeli vagyoni betét összege"_s, TValue::CashBefore},
        {TForm::Heading, Letter(u"ab"), u"A tag cégbejegyzésig szolgáltatandó pénzbeli vagyoni betétet befizeti"_s},
        {TForm::Choice, Dashed(-220, 1940), u"a társaság pénzforgalmi számlájára"_s, TValue::Account},
        {TForm::Choice, Dash(), u"a társaság házipénztárába."_s, TValue::Till},
        {TForm::Value, Lettered(-480, 1720, u"ac"),
         u"A fennmaradó összegnek a tag által a társaság pénzfogalmi számlájára történő befizetésének határideje."_s,
         TValue::CashDate},
        {TForm::Heading, Lettered(-360, 1240, u"b"), NonCashHeading},
        {TForm::Heading, Numbered(-360, 1600, u"%s"), NonCashItem, TValue::None, true},
        {TForm::Value, Lettered(-480, 2080, u"ba"), u"megnevezése"_s, TValue::ItemName, true},
        {TForm::Value, Letter(u"bb"), u"értéke"_s, TValue::ItemValue, true},
        {TForm::Heading, Letter(u"bc"), u"A tag a nem pénzbeli vagyoni hozzájárulást"_s, TValue::None, true},
        {TForm::Choice, Dashed(-220, 2300), u"alapításkor bocsátja a társaság rendelkezésére."_s,
         TValue::ItemAtFounding, true},
        {TForm::DateChoice, Dash(), u"cégbejegyzést követően bocsátja a társaság rendelkezésére "_s,
         TValue::ItemUntil, true, u"..........."_s},
    };
}

// Differs from the Kft table in substance, not just wording: there is no amount due before
// registration, the cash date stands at "aa", and an item has a plain date instead of two
// alternatives. The opening-only row sets the indents for the item's "ba" to "bc" rows, which
// bring none themselves.
TRows BtRows()
{
    using namespace form;
    return {
        {TForm::Value, Numbered(-520, 880, u"%s.1"), u"A tag vagyoni hozzájárulásának mértéke"_s, TValue::Amount},
        {TForm::Heading, Number(u"%s.2"), u"A tag vagyoni hozzájárulásának összetétele"_s},
        {TForm::Value, Lettered(-360, 1240, u"a"), u"Pénzbeli vagyoni hozzájárulás összege"_s, TValue::Cash},
        {TForm::Value, Lettered(-480, 1720, u"aa"),
         u"A pénzbeli vagyoni hozzájárulás rendelkezésre bocsátásának ideje"_s, TValue::CashDate},
        {TForm::Heading, Letter(u"ab"), u"A pénzbeli vagyoni hozzájárulás rendelkezésre bocsátásának módja"_s},
        {TForm::Choice, Dashed(-220, 1940), u"befizetés a társaság pénzforgalmi számlájára"_s, TValue::Account},
        {TForm::Choice, Dash(), u"befizetés a társaság házipénztárába."_s, TValue::Till},
        {TForm::Heading, Lettered(-360, 1240, u"b"), NonCashHeading},
        {TForm::Heading, Numbered(-360, 1600, u"%s"), NonCashItem, TValue::None, true},
        {TForm::OpenOnly, Indents(-480, 2080), QString(), TValue::None, true},
        {TForm::Value, Letter(u"ba"), u"megnevezése"_s, TValue::ItemName, true},
        {TForm::Value, Letter(u"bb"), u"értéke"_s, TValue::ItemValue, true},
        {TForm::Value, Letter(u"bc"), u"rendelkezésre bocsátásának ideje"_s, TValue::ItemDate, true},
    };
}

// Has no choice between account and till, which is why the matching Of leaves Place null. The
// share rows follow the item rows and take the member's number again: for member 2 the points run
// 2.1, 2.2, the items 1, 2 and so on, then 2.3. An item counts as made available by the filing
// when its element is true, not merely filled.
TRows ZrtRows()
{
    using namespace form;
    return {
        {TForm::Value, Numbered(-520, 880, u"%s.1"), u"A részvényes vagyoni hozzájárulásának mértéke"_s,
         TValue::Amount},
        {TForm::Heading, Number(u"%s.2"), u"A részvényes vagyoni hozzájárulásának összetétele"_s},
        {TForm::Value, Lettered(-360, 1240, u"a"), u"Pénzbeli vagyoni hozzájárulás összege"_s, TValue::Cash},
        {TForm::Value, Lettered(-480, 1720, u"aa"),
         u"A nyilvántartásba-vételi kérelem benyújtásáig a társaság pénzforgalmi számlájára befizetendő pénzbeli "
         u"vagyoni hozzájárulás összege"_s,
         TValue::CashBefore},
        {TForm::Value, Letter(u"ab"),
         u"A fennmaradó összegnek a részvényes által a társaság pénzfogalmi számlájára történő befizetésének "
         u"határideje."_s,
         TValue::CashDate},
        {TForm::Heading, Lettered(-360, 1240, u"b"), NonCashHeading},
        {TForm::Heading, Numbered(-360, 1600, u"%s"), NonCashItem, TValue::None, true},
        {TForm::Value, Lettered(-480, 2080, u"ba"), u"megnevezése"_s, TValue::ItemName, true},
        {TForm::Value, Letter(u"bb"), u"értéke"_s, TValue::ItemValue, true},
        {TForm::Heading, Letter(u"bc"), u"A részvényes a nem pénzbeli vagyoni hozzájárulást"_s, TValue::None, true},
        {TForm::Choice, Dashed(-220, 2300),
         u"a nyilvántartásba-vételi kérelem benyújtásáig bocsátja a társaság rendelkezésére."_s,
         TValue::ItemAtFoundingOn, true},
        {TForm::DateChoice, Dash(), u"cégbejegyzést követően bocsátja a társaság rendelkezésére "_s,
         TValue::ItemUntil, true, u"..."_s},
        {TForm::Heading, Numbered(-520, 880, u"%s.3"), u"Részvényest megillető részvények darabszáma"_s},
        {TForm::Value, Lettered(-360, 1240, u"a"), u"a pénzbeli vagyoni hozzájárulás után"_s, TValue::SharesCash},
        {TForm::Value, Letter(u"b"), u"a nem pénzbeli vagyoni hozzájárulás után"_s, TValue::SharesNonCash},
        {TForm::Value, Letter(u"c"), u"összesen"_s, TValue::SharesTotal},
    };
}

TRows KktRows()
{
    // Rows 7 and 8 are the Account and Till choices of the Bt table; just their wording changes,
    // the tests stay.
    return Overridden(BtRows(), {{7, {}, u"a társaság pénzforgalmi számlájára"_s, {}},
                                 {8, {}, u"a társaság házipénztárába."_s, {}}});
}

TRows OfficeRows()
{
    // Swaps the company for the office in the texts that name it. Row 7 is the account choice, 8
    // the till, 9 the deadline for the rest of the cash, 15 and 16 the two availability
    // alternatives of an item.
    return Overridden(
        KftRows(),
        {{7, {}, u"a végrehajtói iroda pénzforgalmi számlájára"_s, {}},
         {8, {}, u"a végrehajtói iroda házipénztárába."_s, {}},
         {9, {},
          u"A fennmaradó összegnek a tag által a végrehajtói iroda pénzfogalmi számlájára történő befizetésének "
          u"határideje."_s,
          {}},
         {15, {}, u"alapításkor"_s, {}},
         {16, {}, u"cégbejegyzést követően bocsátja a végrehajtói iroda rendelkezésére "_s, {}}});
}

// The single member's block: other indents, and the non-cash items without availability.
TRows SoleKftRows()
{
    using namespace form;
    // Rows 6 and 8 need no change, since their openings carry no indents and follow the rows
    // before them. Rows 12 to 16 are set to Skip instead of being removed, so that positions stay
    // the same as in the Kft table and a further override, as in SoleOfficeRows, can use the same
    // numbers.
    return Overridden(KftRows(), {{2, rtf::lo::P(1), {}, {}},
                                  {3, rtf::lo::C(2), {}, {}},
                                  {4, Lettered(-360, 720, u"a"), {}, {}},
                                  {5, Lettered(-480, 1200, u"aa"), {}, {}},
                                  {7, Dashed(-220, 1420), {}, {}},
                                  {9, Lettered(-480, 1200, u"ac"), {}, {}},
                                  {10, Lettered(-360, 720, u"b"), {}, {}},
                                  {11, {}, {}, {}, TForm::NonCashList},
                                  {12, {}, {}, {}, TForm::Skip},
                                  {13, {}, {}, {}, TForm::Skip},
                                  {14, {}, {}, {}, TForm::Skip},
                                  {15, {}, {}, {}, TForm::Skip},
                                  {16, {}, {}, {}, TForm::Skip}});
}

TRows SoleOfficeRows()
{
    // Builds on the sole table, so its narrower indents are kept; empty openings in these changes
    // leave them alone.
    TRows rows = Overridden(
        SoleKftRows(),
        {{7, {}, u"a végrehajtói iroda pénzforgalmi számlájára."_s, {}},
         {8, {}, u"a végrehajtói iroda házipénztárába."_s, {}},
         {9, {},
          u"A fennmaradó összegnek a tag által a végrehajtói iroda pénzfogalmi számlájára történő befizetésének "
          u"határideje."_s,
          {}}});
    // Point 3 stands whatever the model holds.
    rows.append({TForm::Clause, rtf::lo::P(3), u"evhi-noncash-before-registration"_s});
    // The appended row is no per-item row, so it falls outside the item run and is written once
    // per block.
    return rows;
}

// Shared by Bt and Kkt. The space before the text comes from the end of the pattern, so the text
// itself starts without one.
const TNameLine &PartnershipName()
{
    static const TNameLine Line = {form::Indents(-360, 360) + u" %s.\\tab%s "_s,
                                   u"tag vagyoni hozzájárulása, hozzájárulásának mértéke, összetétele:"_s,
                                   u".........."_s, false};
    return Line;
}

const TNameLine &KftName()
{
    static const TNameLine Line = {form::Indents(-360, 360) + u" %s.\\tab%s "_s,
                                   u"tag törzsbetétje, törzsbetétjének mértéke, összetétele:"_s, u" .........."_s,
                                   true};
    return Line;
}

// Same wording as the Kft line; what differs is the test for a missing name, which looks at the
// element and not at its text.
const TNameLine &OfficeName()
{
    static const TNameLine Line = {KftName().Pattern, KftName().Text, KftName().NoName, false};
    return Line;
}

// One "%s" alone, so the name line shows no number. The \pard resets the paragraph settings left
// by earlier lines.
const TNameLine &SoleKftName()
{
    static const TNameLine Line = {u"\\pard\\widctlpar\\sl405\\slmult0\\qj%s"_s,
                                   u" tag törzsbetétje, törzsbetétjének mértéke, összetétele"_s, u" ..."_s, true};
    return Line;
}

const TNameLine &SoleOfficeName()
{
    static const TNameLine Line = {u"\\pard\\widctlpar\\sl405\\slmult0\\qj%s "_s,
                                   u"tag törzsbetétje, törzsbetétjének mértéke, összetétele:"_s, u" ..."_s, false};
    return Line;
}

// Here the text carries the leading space and the pattern ends at "%s". Keep it on one side only:
// with both there would be a double space, with neither the name piece and the text would run
// together.
const TNameLine &ZrtName()
{
    static const TNameLine Line = {form::Indents(-360, 360) + u" %s.\\tab%s"_s,
                                   u" részvényes vagyoni hozzájárulásának mértéke, összetétele"_s, u" ..."_s, true};
    return Line;
}

// --- the model, read as one set of elements whatever the member's classes

struct TContribution
{
    // Null also when an element exists but is not filled, because NameOf filters those out.
    TtvNodeHandler *Name = nullptr; // the filled name element, if any
    TMoneyType *Amount = nullptr;
    TMoneyType *Cash = nullptr;
    // Null for Bt and Kkt, whose cash part is read without such an amount.
    TMoneyType *CashBefore = nullptr;
    // Holds the date the cash is made available for Bt and Kkt, and the deadline for the remaining
    // cash for the other forms.
    TtvNodeHandler *CashDate = nullptr;
    // Null for Zrt, and for the others when there is no cash part; both choices then stay
    // unmarked.
    TBefizetésHelye *Place = nullptr;
    TNamedSequence *NonCash = nullptr;
    // Set for Zrt alone.
    TRészvények *Shares = nullptr;
};

// A natural person's name takes precedence. If it is missing or unfilled, the search goes on to
// the company name, so a half-empty person element does not hide a filled company.
TtvNodeHandler *NameOf(TSzemély *Person)
{
    if (!Person)
        return nullptr;
    if (Person->TermészetesSzemély && rtf::LoFilled(Person->TermészetesSzemély->Név))
        return Person->TermészetesSzemély->Név;
    if (Person->Cégmutató && rtf::LoFilled(Person->Cégmutató->Elnevezés))
        return Person->Cégmutató->Elnevezés;
    return nullptr;
}

// These members have no company branch: the result is a natural person's filled name or null.
TtvNodeHandler *NameOf(TVHISzemélyAdatok *Person)
{
    TTermészetesSzemély *p = Person ? Person->TermészetesSzemély : nullptr;
    return p && rtf::LoFilled(p->Név) ? p->Név : nullptr;
}

// For Bt and Kkt. A null contribution gives an empty result rather than an early stop, so the
// block is still written with its labels. The total and the non-cash list are kept even when the
// cash part is missing.
TContribution Of(TVagyoniHozzájárulás *C)
{
    TContribution d;
    if (!C)
        return d;
    d.Amount = C->Összege;
    d.NonCash = C->NemPénzbeliVagyoniHozzájárulás;
    if (auto *cash = C->PénzbeliVagyoniBetét) {
        d.Cash = cash->Összeg;
        d.CashDate = cash->RendelkezésreBocsátás;
        d.Place = cash->BefizetésHelye;
    }
    return d;
}

// Serves the Kft and office classes, with one or several members. They need no common base here:
// any class with these member names fits, and a differing name fails at compile time.
template<class TBetét>
TContribution OfShareCapital(TBetét *C)
{
    TContribution d;
    if (!C)
        return d;
    d.Amount = C->Összeg;
    d.NonCash = C->NemPénzbeliVagyoniHozzájárulás;
    if (auto *cash = C->PénzbeliVagyoniBetét) {
        d.Cash = cash->Összeg;
        d.CashBefore = cash->BejegyzésigSzolgáltatandóÖsszeg;
        d.CashDate = cash->FennmaradóÖsszegBefizetésiHatáridő;
        d.Place = cash->BefizetésHelye;
    }
    return d;
}

// Chosen over the other Of by the pointer type of the member's TörzsBetét.
TContribution Of(TZrtVagyoniHozzájárulás *C)
{
    TContribution d;
    if (!C)
        return d;
    d.Amount = C->Összeg;
    d.NonCash = C->NemPénzbeliVagyoniHozzájárulás;
    d.Shares = C->Részvények;
    if (auto *cash = C->PénzbeliVagyoniBetét) {
        d.Cash = cash->Összeg;
        d.CashBefore = cash->BejegyzésigSzolgáltatandóÖsszeg;
        d.CashDate = cash->FennmaradóÖsszegBefizetésiHatáridő;
    }
    return d;
}

// A non-cash item of any of the three classes.
struct TNonCash
{
    TtvNodeHandler *Name = nullptr;
    TMoneyType *Value = nullptr;
    TtvNodeHandler *Date = nullptr;
    TTrueBoolean *AtFounding = nullptr;
    // Filled means the item comes after registration; it both marks the alternative and supplies
    // the date.
    TtvNodeHandler *Until = nullptr;
};

// The casts are tried independently, not as alternatives, so an item that passes more than one
// collects fields from each. An item that is null or of another class passes none and yields empty
// fields, yet it still takes a number in the list.
TNonCash NonCashOf(TLOParentedNodeHandler *Item)
{
    TNonCash d;
    if (auto *item = dynamic_cast<Hozzajarulas::TNemPénzbeliVagyoniHozzájárulás *>(Item)) {
        d.Name = item->Megnevezés;
        d.Value = item->Érték;
    }
    if (auto *item = dynamic_cast<TTagNemPénzbeliVagyoniHozzájárulás *>(Item))
        d.Date = item->RendelkezésreBocsátás;
    if (auto *item = dynamic_cast<TNemPénzbeliVagyoniHozzájárulásRendelkezésreBocsátással *>(Item)) {
        if (auto *when = item->RendelkezésreBocsátás) {
            d.AtFounding = when->Alapításkor;
            d.Until = when->Dátumig;
        }
    }
    return d;
}

// Missing parts go to the rtf helpers as null pointers; only Shares needs a test here, because its
// members are read. The tests of choice rows end in the default branch. So would a newly added
// value without a case, silently giving an empty result.
rtf::TLoValue ValueOf(TValue Value, const TContribution &C, const TNonCash &Item)
{
    switch (Value) {
    case TValue::Amount:
        return rtf::LoMoneyValue(C.Amount);
    case TValue::Cash:
        return rtf::LoMoneyValue(C.Cash);
    case TValue::CashBefore:
        return rtf::LoMoneyValue(C.CashBefore);
    case TValue::CashDate:
        return rtf::LoDateValue(C.CashDate);
    case TValue::ItemName:
        return rtf::LoTextValue(Item.Name);
    case TValue::ItemValue:
        return rtf::LoMoneyValue(Item.Value);
    case TValue::ItemDate:
        return rtf::LoDateValue(Item.Date);
    case TValue::ItemUntil:
        return rtf::LoDateValue(Item.Until);
    case TValue::SharesCash:
        return rtf::LoNumberValue(C.Shares ? C.Shares->PénzbeliVagyoniHozzájárulásUtán : nullptr);
    case TValue::SharesNonCash:
        return rtf::LoNumberValue(C.Shares ? C.Shares->NemPénzbeliVagyoniHozzájárulásUtán : nullptr);
    case TValue::SharesTotal:
        return rtf::LoNumberValue(C.Shares ? C.Shares->Összesen : nullptr);
    default:
        return {};
    }
}

// The counterpart of ValueOf for choice rows. Account and Till are asked separately of the same
// place element, so with no place neither is marked. An element that is filled but false satisfies
// ItemAtFounding and fails ItemAtFoundingOn.
bool Holds(TValue Test, const TContribution &C, const TNonCash &Item)
{
    switch (Test) {
    case TValue::Account:
        return C.Place && C.Place->IsPénzforgalmiSzámla();
    case TValue::Till:
        return C.Place && C.Place->IsHáziPénztár();
    case TValue::ItemAtFounding:
        return rtf::LoFilled(Item.AtFounding);
    case TValue::ItemAtFoundingOn:
        return Item.AtFounding && Item.AtFounding->IsTrue();
    default:
        return false;
    }
}

// Number is the member's number for plain rows and the item's number for per-item rows; the caller
// decides. For plain rows Item is empty.
void WriteRow(const TRow &Row, const QString &Number, const TContribution &C, const TNonCash &Item,
              TLoRtfLines &Lines)
{
    // With number 2 the Kft opening for "%s.1" gives 2.1; openings without a placeholder are used
    // as they are.
    const QString opening = Row.HasNumber ? rtf::FillLoTemplate(Row.Opening, {Number}) : Row.Opening;
    switch (Row.Form) {
    case TForm::Value:
        Lines.Add(opening + Row.Escaped + rtf::LoValuePart(ValueOf(Row.Value, C, Item)) + u"\\par"_s);
        break;
    case TForm::Heading:
        Lines.Add(opening + Row.Escaped + u"\\par"_s);
        break;
    case TForm::Choice:
        // Gets the raw Text, not Escaped, as does the clause row below, where Text is a key to
        // look up and not wording.
        Lines.Add(rtf::LoChoiceLine(opening, Row.Text, Holds(Row.Value, C, Item)));
        break;
    case TForm::DateChoice: {
        // The one date decides three things: the mark at the start, the matching end, and date or
        // dots in between. Without a date a Zrt row ends in "...-ig." and stays unmarked, so start
        // and end must be given the same flag.
        const rtf::TLoValue date = ValueOf(Row.Value, C, Item);
        Lines.Add(opening + rtf::LoChoiceStart(date.Filled) + u' ' + rtf::EscapeRtf(Row.Text) +
                  rtf::EscapeRtf(date.Filled ? date.Text : Row.Dots) + rtf::EscapeRtf(u"-ig.") +
                  rtf::LoChoiceEnd(date.Filled) + u"\\par"_s);
        break;
    }
    case TForm::OpenOnly:
        Lines.Add(opening);
        break;
    case TForm::NonCashList:
        WriteLoNonCashContributions(C.NonCash, Lines);
        break;
    case TForm::Clause:
        Lines.Add(rtf::LoTextLine(opening, LoClause(Row.Text)));
        break;
    case TForm::Skip:
        break;
    }
}

// The name piece is either the row's dots or the marked name with a space after it; the fixed text
// is escaped here, as name lines do not pass through Prepared.
void WriteNameLine(const TNameLine &Line, int N, TtvNodeHandler *Name, TLoRtfLines &Lines)
{
    const QString text = rtf::LoNodeText(Name);
    // The two tests part ways for a name element that counts as filled but has empty text: by text
    // it gets dots, by element it gets an empty mark.
    const bool dots = Line.DotsByText ? text.isEmpty() : !Name;
    const QString piece = dots ? Line.NoName : rtf::LoValueMark(text) + u' ';
    // Two placeholders take number and name, in that order; the sole patterns have one, and N is
    // then left out.
    const bool numbered = Line.Pattern.count(u"%s"_s) == 2;
    const QString head = numbered ? rtf::FillLoTemplate(Line.Pattern, {QString::number(N), piece})
                                  : rtf::FillLoTemplate(Line.Pattern, {piece});
    Lines.Add(head + rtf::EscapeRtf(Line.Text) + u"\\par"_s);
}

// The member's block: the name line, the rows before the items, the item rows once per
// item of a filled non-cash list (numbered from 1 within the member), the rows after.
void WriteBlock(const TNameLine &NameLine, const TRows &Rows, int N, TtvNodeHandler *Name, const TContribution &C,
                TLoRtfLines &Lines)
{
    WriteNameLine(NameLine, N, Name, Lines);
    const QString number = QString::number(N);
    qsizetype i = 0;
    // For a Kft member with two items this gives the name line, nine plain rows and twice six item
    // rows, 22 lines; without items the last twelve drop out and the heading of point "b" remains.
    while (i < Rows.size()) {
        if (!Rows[i].PerItem) {
            WriteRow(Rows[i], number, C, {}, Lines);
            ++i;
            continue;
        }
        // Finds the end of the run first, because the whole run is written for one item before the
        // next item starts.
        qsizetype end = i;
        while (end < Rows.size() && Rows[end].PerItem)
            ++end;
        // A list that is missing or not marked as changed writes nothing, but the run must still
        // be skipped below, or the loop would not move on.
        if (C.NonCash && C.NonCash->Changed()) {
            int j = 0;
            for (TLOParentedNodeHandler *item : *C.NonCash) {
                const TNonCash nonCash = NonCashOf(item);
                // The item's own number replaces the member's in this run: the first item of
                // member 3 is 1, not 3.1.
                const QString itemNumber = QString::number(++j);
                for (qsizetype r = i; r < end; ++r)
                    WriteRow(Rows[r], itemNumber, C, nonCash, Lines);
            }
        }
        i = end;
    }
}

// TItem is named by the caller, the two readers are deduced. N is a reference that goes up before
// use, so a caller starting from 0 gets blocks from 1 and finds the last number in it afterwards.
template<class TItem, class FName, class FContribution>
void WriteBlocks(TNamedSequence *Items, int &N, const TNameLine &NameLine, const TRows &Rows, FName Name,
                 FContribution Contribution, TLoRtfLines &Lines)
{
    if (!Items || !Items->Changed())
        return;
    for (TLOParentedNodeHandler *handler : *Items) {
        // An entry of another class still gets a numbered block, with dots for the name and no
        // values, so the numbers keep matching the positions in the list.
        auto *item = dynamic_cast<TItem *>(handler);
        WriteBlock(NameLine, Rows, ++N, item ? Name(item) : nullptr,
                   item ? Contribution(item) : TContribution(), Lines);
    }
}

// These overloads read the member without a null check, so callers test the pointer first; the
// person element inside may be null, which NameOf handles.
TtvNodeHandler *MemberName(TBTTag *T) { return NameOf(T->SzemélyAdatok); }
TtvNodeHandler *MemberName(TKKTTag *T) { return NameOf(T->SzemélyAdatok); }
TtvNodeHandler *MemberName(TKFTTag *T) { return NameOf(T->SzemélyAdatok); }
TtvNodeHandler *MemberName(TZRTTag *T) { return NameOf(T->SzemélyAdatok); }
TtvNodeHandler *MemberName(TVHITag *T) { return NameOf(T->SzemélyAdatok); }

} // namespace

// Writes a single member's block under a number chosen by the caller, so a caller outside the full
// list must keep its own count. A null Tag gives the block with dots and no values.
void WriteBtLoMemberContribution(TBTTag *Tag, int N, TLoRtfLines &Lines)
{
    // Built on the first call and reused from then on; the table holds constant texts and nothing
    // of the member, which is what allows sharing it.
    static const TRows Rows = Prepared(BtRows());
    WriteBlock(PartnershipName(), Rows, N, Tag ? MemberName(Tag) : nullptr, Of(Tag ? Tag->TörzsBetét : nullptr),
               Lines);
}

void WriteKktLoMemberContribution(TKKTTag *Tag, int N, TLoRtfLines &Lines)
{
    static const TRows Rows = Prepared(KktRows());
    WriteBlock(PartnershipName(), Rows, N, Tag ? MemberName(Tag) : nullptr, Of(Tag ? Tag->TörzsBetét : nullptr),
               Lines);
}

void WriteBtLoContributions(TBTTagok *Beltagok, TBTTagok *Kültagok, TLoRtfLines &Lines)
{
    // One counter for both lists: with two Beltagok and one Kültag the blocks are 1, 2 and 3. A
    // missing or unfilled list is passed over without using up a number.
    int n = 0;
    for (TBTTagok *list : {Beltagok, Kültagok}) {
        TNamedSequence *items = list ? list->Tag : nullptr;
        if (!items || !items->Changed())
            continue;
        for (TLOParentedNodeHandler *item : *items)
            WriteBtLoMemberContribution(dynamic_cast<TBTTag *>(item), ++n, Lines);
    }
}

void WriteKktLoContributions(TKKTTagok *Tagok, TLoRtfLines &Lines)
{
    TNamedSequence *items = Tagok ? Tagok->Tag : nullptr;
    if (!items || !items->Changed())
        return;
    int n = 0;
    // The number is raised even when the cast fails, as in WriteBlocks.
    for (TLOParentedNodeHandler *item : *items)
        WriteKktLoMemberContribution(dynamic_cast<TKKTTag *>(item), ++n, Lines);
}

void WriteKftLoContributions(TKFTTagok *Tagok, TLoRtfLines &Lines)
{
    static const TRows Rows = Prepared(KftRows());
    int n = 0;
    // The lambdas are needed because MemberName is overloaded and its bare name could not be
    // deduced as a template argument.
    WriteBlocks<TKFTTag>(
        Tagok ? Tagok->Tag : nullptr, n, KftName(), Rows, [](TKFTTag *T) { return MemberName(T); },
        [](TKFTTag *T) { return OfShareCapital(T->TörzsBetét); }, Lines);
}

void WriteVhiLoContributions(TVHITagok *Tagok, TLoRtfLines &Lines)
{
    static const TRows Rows = Prepared(OfficeRows());
    int n = 0;
    // Uses the same reader as Kft; the forms differ in table and name line.
    WriteBlocks<TVHITag>(
        Tagok ? Tagok->Tag : nullptr, n, OfficeName(), Rows, [](TVHITag *T) { return MemberName(T); },
        [](TVHITag *T) { return OfShareCapital(T->TörzsBetét); }, Lines);
}

void WriteZrtLoContributions(TZRTTagok *Részvényesek, TLoRtfLines &Lines)
{
    static const TRows Rows = Prepared(ZrtRows());
    int n = 0;
    WriteBlocks<TZRTTag>(
        Részvényesek ? Részvényesek->Részvényes : nullptr, n, ZrtName(), Rows,
        [](TZRTTag *T) { return MemberName(T); }, [](TZRTTag *T) { return Of(T->TörzsBetét); }, Lines);
}

// No list to walk, so WriteBlock is called directly and a null founder still yields a full block
// of labels.
void WriteEKftLoContributions(TEKFTTag *Alapító, TLoRtfLines &Lines)
{
    static const TRows Rows = Prepared(SoleKftRows());
    WriteBlock(SoleKftName(), Rows, 1, Alapító ? NameOf(Alapító->SzemélyAdatok) : nullptr,
               OfShareCapital(Alapító ? Alapító->TörzsBetét : nullptr), Lines);
}

// As for the single-member Kft, with the office wording and the closing clause from its own table.
void WriteEVhiLoContributions(TEVHITag *Alapító, TLoRtfLines &Lines)
{
    static const TRows Rows = Prepared(SoleOfficeRows());
    WriteBlock(SoleOfficeName(), Rows, 1, Alapító ? NameOf(Alapító->SzemélyAdatok) : nullptr,
               OfShareCapital(Alapító ? Alapító->TörzsBetét : nullptr), Lines);
}

// A shorter list than the per-item rows of the tables: three lines per item, for number, name and
// value, with nothing on availability. The numbers start from 1 on each call, whatever block the
// list is written into.
void WriteLoNonCashContributions(TNamedSequence *NemPénzbeliVagyoniHozzájárulás, TLoRtfLines &Lines)
{
    TNamedSequence *items = NemPénzbeliVagyoniHozzájárulás;
    if (!items || !items->Changed())
        return;
    int j = 0;
    for (TLOParentedNodeHandler *item : *items) {
        const TNonCash d = NonCashOf(item);
        Lines.Add(rtf::LoTextLine(form::Numbered(-360, 1080, QString::number(++j)), NonCashItem));
        Lines.Add(rtf::LoValueLine(form::Lettered(-480, 1560, u"ba"), u"megnevezése"_s, rtf::LoTextValue(d.Name)));
        Lines.Add(rtf::LoValueLine(form::Letter(u"bb"), u"értéke"_s, rtf::LoMoneyValue(d.Value)));
    }
}

} // namespace tv::founding_export
