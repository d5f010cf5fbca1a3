/*
 * Builds and binds the panels on which a company's capital is entered: money amounts, cash and
 * non-cash contributions, their valuation and the shares. Constant row tables give the names,
 * places and paths of the controls; a constructor hands such a table to its base class and then
 * fetches the controls by name. Data arrives in two steps: SetNodeHandler casts the incoming
 * component to the panel's element type, then AssignControls binds the rows to it, or returns at
 * once when the cast gave null. UnassignControls releases the rows while the element pointer is
 * still set and clears it afterwards. The valuation panel differs: its base class runs a choice
 * between two kinds of person and asks the overrides here which branch and element apply.
 */
#include "founding/view/Utv4LOToke.h"

#include "core/editor/Utv4Info.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4NumEdit.h"
#include "core/editor/Utv4RadioButton.h"
#include "core/editor/Utv4Shape.h"
#include "core/model/UsrMessages.h"
#include "founding/Utv4LONamedSequence.h"
#include "founding/view/Utv4LOHozzajarulas.h"
#include "founding/view/Utv4LOSzakerto.h"
#include "founding/view/Utv4LO_CommonMoneyType.h"
#include "founding/view/Utv4LO_CommonNumber.h"

#include <cstring>

namespace tv::founding::view {

using namespace Qt::StringLiterals;

namespace {

using K = TtvPanelControl;

// The columns of the 666 wide paper: captions, inputs, hints; a line of 32.
constexpr int cIn = 236;
// The input column ends at 236 + 400 = 636, which leaves 6 units before the hints at cInfo. A
// change of cIn or cInW has to keep that gap and stay clear of the captions, which end at 6 + 226
// = 232.
constexpr int cInW = 400;
constexpr int cInfo = 642;
// Caption boxes start 1 below the top of their line and are cLine - 2 = 34 high, so two lines
// stacked 36 apart keep a gap of 2 between their captions. The 27 high input stripe at offset 4
// ends at 31, inside the same line.
constexpr int cLine = 36;

// A macro rather than a constant, because adjacent string literals are joined at compile time and
// a const char pointer could not be joined to the text in front of it. Both hints below share this
// wording through it.
#define TV_AMOUNT_HINT "Az összeget számmal és betűvel, a \npénznemet rövidítéssel kiírva kell megadni. "
constexpr const char *cAmountHint = TV_AMOUNT_HINT;
// The literal before the macro ends in a line break, so the remark that the field is required
// stands on a line of its own above the shared text.
constexpr const char *cRequiredAmountHint = "Kitöltése kötelező.\n" TV_AMOUNT_HINT;
#undef TV_AMOUNT_HINT
constexpr const char *cNonCashHint = "Nem pénzbeli vagyoni hozzájárulás esetén kötelezően kitöltendő. \n"
                                     "Több nem pénzbeli vagyoni hozzájárulás esetén bővíthető. ";
constexpr const char *cCountHint = "A darabszám számmal és betűvel megadva";

// A line of an amount: a caption that may wrap to two lines, the money panel, the hint.
#define TV_MONEY_LINE(Y_, Label_, Caption_, Money_, Path_, Info_, Hint_)                                               \
    {.Kind = K::WrapLabel, .ObjectName = Label_, .Caption = Caption_, .Geometry = {6, (Y_) + 1, 226, cLine - 2}},     \
        {.Kind = K::Stripe, .ObjectName = Money_, .Geometry = {cIn, (Y_) + 4, cInW, 27}, .Path = Path_,              \
         .StripeClass = TtvLOCommonMoneyType::StaticStripeClass()},                                                    \
        {.Kind = K::Info, .ObjectName = Info_, .Caption = Hint_, .Geometry = {cInfo, (Y_) + 10, 0, 0}}

// The offsets are those of TV_MONEY_LINE, so number and money lines can be mixed in one table at
// the same pitch, as the share table does. The hint is fixed to cCountHint, which is why this
// macro has no parameter for it.
#define TV_NUMBER_LINE(Y_, Label_, Caption_, Number_, Path_, Info_)                                                    \
    {.Kind = K::WrapLabel, .ObjectName = Label_, .Caption = Caption_, .Geometry = {6, (Y_) + 1, 226, cLine - 2}},     \
        {.Kind = K::Stripe, .ObjectName = Number_, .Geometry = {cIn, (Y_) + 4, cInW, 27}, .Path = Path_,             \
         .StripeClass = TtvLOCommonNumber::StaticStripeClass()},                                                       \
        {.Kind = K::Info, .ObjectName = Info_, .Caption = cCountHint, .Geometry = {cInfo, (Y_) + 10, 0, 0}}

// The amount and the percentage of a non-cash part.
#define TV_NON_CASH_PART_ROWS                                                                                          \
    TV_MONEY_LINE(0, "tvlblOsszege", "A nem pénzbeli vagyoni hozzájárulás összege ", "tvLOMoneyTypeOsszege",          \
                  "Összege", "tvInfoOsszege", cAmountHint),                                                            \
        {.Kind = K::WrapLabel, .ObjectName = "tvlblAranya", .Caption = "A nem pénzbeli vagyoni hozzájárulás aránya ",  \
         .Geometry = {6, cLine + 1, 226, cLine - 2}},                                                                         \
        {.Kind = K::NumEdit, .ObjectName = "tvneAranya", .Caption = "Százalékos adattal megadva",                     \
         .Geometry = {cIn, cLine + 6, 60, 23}, .Path = "Aránya", .MaxLength = 5, .Flags = rfDecimal},                 \
        {.Kind = K::Label, .ObjectName = "tvlblSzazalek", .Caption = "% ", .Geometry = {cIn + 64, cLine + 10, 0, 0}},   \
        {.Kind = K::Info, .ObjectName = "tvInfoAranya",                                                                \
         .Caption = "Nem pénzbeli vagyoni hozzájárulás  esetén \nkötelezően kitöltendő, százalékos adattal megadva. ",  \
         .Geometry = {cInfo, cLine + 10, 0, 0}}

// Two lines and a margin of 2, so 2 * 36 + 2 = 74. The tables that embed this part and the
// constructors that size it all use this constant; a third line in the shared rows would need it
// raised, or the panels below would overlap.
constexpr int cNonCashPartHeight = 2 * cLine + 2;
// The valuation's own line, before a sub-panel is added.
constexpr int cValuationHeight = 34;

// The shared rows alone, 74 high. The panel built from it is in turn a stripe inside sTorzstoke.
const TtvPanelRow sNemPenzbeli[] = {TV_NON_CASH_PART_ROWS};

// The shared rows with the valuation stripe placed directly under them at 74. With the valuation's
// 34 the panel is 108 high, the sum that its constructor and sAlaptoke both write out as
// cNonCashPartHeight + cValuationHeight.
const TtvPanelRow sZrtNemPenzbeli[] = {
    TV_NON_CASH_PART_ROWS,
    {.Kind = K::Stripe, .ObjectName = "tvLOTokeNemPenzbeliVagyoniHozzajarulasE",
     .Geometry = {0, cNonCashPartHeight, 666, cValuationHeight}, .Path = "Értékelése",
     .StripeClass = TtvLOTokeNemPenzbeliVagyoniHozzajarulasE::StaticStripeClass()},
};

#undef TV_NON_CASH_PART_ROWS

// Two money lines at 0 and 36, then the non-cash part as a nested stripe at 2 * 36 + 2 = 74. It
// ends at 74 + 74 = 148, so HeightOf gives this table 150. The nested stripe's own rows have paths
// relative to the element found under its Path.
const TtvPanelRow sTorzstoke[] = {
    TV_MONEY_LINE(0, "tvlblTorzstoke", "A törzstőke összege ", "tvLOMoneyTypeTorzstoke", "Összeg", "tvInfoTorzstoke",
                  cAmountHint),
    TV_MONEY_LINE(cLine, "tvlblPenzbeliVagyoniBetet", "A pénzbeli vagyoni betét összege ",
                  "tvLOMoneyTypePenzbeliVagyoniBetet", "PénzbeliVagyoniBetétÖsszege", "tvInfoPenzbeliVagyoniBetet",
                  cAmountHint),
    {.Kind = K::Stripe, .ObjectName = "tvLOTokeNemPenzbeliVagyoniHozzajarulas",
     .Geometry = {0, 2 * cLine + 2, 666, cNonCashPartHeight}, .Path = "NemPénzbeliVagyoniHozzájárulás",
     .StripeClass = TtvLOTokeNemPenzbeliVagyoniHozzajarulas::StaticStripeClass()},
};

// The lines stand 38 apart here instead of 36, at 0, 38 and 76. The last caption box runs from 77
// to 111, so HeightOf gives 113. The non-cash contribution is a plain amount in this table,
// although its Path has the same name as the one that leads to a whole sub-panel in sTorzstoke and
// sAlaptoke.
const TtvPanelRow sVagyon[] = {
    TV_MONEY_LINE(0, "tvlblVagyonMerteke", "A társaság működéséhez szükséges vagyon mértéke ", "tvLOCMTVagyonMerteke",
                  "Összeg", "tvInfoVagyonMerteke", cRequiredAmountHint),
    TV_MONEY_LINE(cLine + 2, "tvlblPenzbeliVagyoniHozzajarulas", "Pénzbeli vagyoni hozzájárulás összege ",
                  "tvLOCMTPenzbeliVagyoniHozzajarulas", "PénzbeliVagyoniBetétÖsszege",
                  "tvInfoPenzbeliVagyoniHozzajarulas", cAmountHint),
    TV_MONEY_LINE(2 * cLine + 4, "tvlblNemPenzbeliVagyoniHozzajarulas", "Nem pénzbeli vagyoni hozzájárulás összege ",
                  "tvLOCMTNemPenzbeliVagyoniHozzajarulas", "NemPénzbeliVagyoniHozzájárulás",
                  "tvInfoNemPenzbeliVagyoniHozzajarulas", cAmountHint),
};

// Laid out like sTorzstoke, but the nested stripe is the variant with a valuation: it starts at
// 74, is 74 + 34 = 108 high and ends at 182, so HeightOf gives 184.
const TtvPanelRow sAlaptoke[] = {
    TV_MONEY_LINE(0, "tvlblAlaptoke", "Az alaptőke összege ", "tvLOMoneyTypeAlaptoke", "Összeg", "tvInfoAlaptoke",
                  cAmountHint),
    TV_MONEY_LINE(cLine, "tvlblPenzbeliVagyoniBetet", "A pénzbeli vagyoni betét összege ",
                  "tvLOMoneyTypePenzbeliVagyoniBetet", "PénzbeliVagyoniBetétÖsszege", "tvInfoPenzbeliVagyoniBetet",
                  cAmountHint),
    {.Kind = K::Stripe, .ObjectName = "tvLOTokeZrtNemPenzbeliVagyoniHozzajarulas",
     .Geometry = {0, 2 * cLine + 2, 666, cNonCashPartHeight + cValuationHeight}, .Path = "NemPénzbeliVagyoniHozzájárulás",
     .StripeClass = TtvLOTokeZrtNemPenzbeliVagyoniHozzajarulas::StaticStripeClass()},
};

// The non-cash container: its caption and hint, then the container of one row.
#define TV_NON_CASH_CONTAINER(Y_, Caption_, RowHeight_)                                                                \
    {.Kind = K::WrapLabel, .ObjectName = "tvlblNemPenzbeli", .Caption = Caption_, .Geometry = {6, (Y_) + 4, 400, 18}}, \
        {.Kind = K::Info, .ObjectName = "tvInfoNemPenzbeli", .Caption = cNonCashHint, .Geometry = {cInfo, (Y_) + 4, 0, 0}}, \
        {.Kind = K::Stripe, .ObjectName = "tvLORSCHozzajarulasNemPenzbeliVagyoniHozzajarulas",                         \
         .Geometry = {0, (Y_) + 24, 666, RowHeight_}, .StripeClass = TtvLORepeatStripeContainer::StaticStripeClass()}

// The height of a non-cash row (TtvLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas), as
// designed; the container takes the row's own height when it differs.
constexpr int cItemHeight = 72;
// The cash part's panel, TtvLOHozzajarulasPenzbeliVagyoniBetet, as designed.
constexpr int cCashHeight = 130;

// From top to bottom: the amount at 0, the cash part from 36 to 166, the container's caption at
// 170, the container from 190 to 262 and the valuation from 262 to 296, so HeightOf gives 298. The
// 24 in the valuation's offset is the caption space inside TV_NON_CASH_CONTAINER and must change
// together with it. The container row has no Path, so the panel's methods bind the container by
// hand.
const TtvPanelRow sEZRTAlaptoke[] = {
    TV_MONEY_LINE(0, "tvlblOsszeg", "Az alaptőke összege ", "tvLOMoneyTypeOsszeg", "Összeg", "tvInfoOsszeg",
                  cAmountHint),
    {.Kind = K::Stripe, .ObjectName = "tvLOPenzbeliVagyoniHozzajarulas", .Geometry = {0, cLine, 666, cCashHeight},
     .Path = "PénzbeliVagyoniHozzájárulás", .StripeClass = TtvLOHozzajarulasPenzbeliVagyoniBetet::StaticStripeClass()},
    TV_NON_CASH_CONTAINER(cLine + cCashHeight, "Nem pénzbeli vagyoni hozzájárulás ", cItemHeight),
    {.Kind = K::Stripe, .ObjectName = "tvLOTokeNemPenzbeliVagyoniHozzajarulasE",
     .Geometry = {0, cLine + cCashHeight + 24 + cItemHeight, 666, cValuationHeight}, .Path = "Értékelés",
     .StripeClass = TtvLOTokeNemPenzbeliVagyoniHozzajarulasE::StaticStripeClass()},
};

// The container macro starts at 72, which puts the container itself at 96 and its end at 168;
// HeightOf gives 170. Since the container is the last row, this panel can bind the whole table
// first and the items after it.
const TtvPanelRow sECToke[] = {
    TV_MONEY_LINE(0, "tvlblOsszeg", "A tőke összege ", "tvLOMoneyTypeOsszeg", "Összeg", "tvInfoOsszeg", cAmountHint),
    TV_MONEY_LINE(cLine, "tvlblPenzbeliVagyoniBetet", "A pénzbeli vagyoni betét összege ",
                  "tvLOMoneyTypePenzbeliVagyoniBetet", "PénzbeliVagyoniBetétÖsszege", "tvInfoPenzbeliVagyoniBetet",
                  cAmountHint),
    TV_NON_CASH_CONTAINER(2 * cLine, "A nem pénzbeli vagyoni hozzájárulás összege ", cItemHeight),
};

#undef TV_NON_CASH_CONTAINER

// The two buttons name their group through Group, and the group row holds the Path, so both
// buttons serve one value; TxtChecked is the text that stands for each of them. The shape behind
// them spans 232 to 636 and 110 to 137, enough to enclose both buttons, which lie between 113 and
// 134. UpdateEloallitasaHiba shows and hides that shape.
const TtvPanelRow sReszveny[] = {
    TV_NUMBER_LINE(0, "tvlblDarabszam", "A részvények száma: ", "tvLOCNumDarabszam", "Darabszám", "tvInfoDarabszam"),
    TV_MONEY_LINE(cLine, "tvlblNevertek", "A részvények névértéke ", "tvLOCMTNevertek", "Névérték", "tvInfoNevertek",
                  cRequiredAmountHint),
    TV_MONEY_LINE(2 * cLine, "tvlblKibocsatasiErtek", "A részvények kibocsátási értéke ", "tvLOCMTKibocsatasiErtek",
                  "KibocsátásiÉrték", "tvInfoKibocsatasiErtek", cRequiredAmountHint),
    {.Kind = K::Shape, .ObjectName = "shpEloallitasaHiba", .Geometry = {cIn - 4, 3 * cLine + 2, cInW + 4, 27}},
    {.Kind = K::Label, .ObjectName = "tvlblEloallitasa", .Caption = "A részvények előállítása ",
     .Geometry = {6, 3 * cLine + 9, 0, 0}},
    {.Kind = K::RadioGroup, .ObjectName = "tvrgEloallitasa", .Geometry = {}, .Path = "Előállítása"},
    {.Kind = K::RadioButton, .ObjectName = "tvrbNyomdaiUton", .Caption = "nyomdai úton történik",
     .Geometry = {cIn, 3 * cLine + 5, 186, 21}, .TxtChecked = "Nyomdai", .Group = "tvrgEloallitasa"},
    {.Kind = K::RadioButton, .ObjectName = "tvrbDematerializaltModon", .Caption = "dematerializált módon történik",
     .Geometry = {cIn + 190, 3 * cLine + 5, 208, 21}, .TxtChecked = "Dematerializált", .Group = "tvrgEloallitasa"},
    {.Kind = K::Info, .ObjectName = "tvInfoEloallitasa", .Caption = "Valamelyik pont jelölendő",
     .Geometry = {cInfo, 3 * cLine + 9, 0, 0}},
};
// Four lines and a margin, 4 * 36 + 2 = 146. It is a constant and not a call of HeightOf because
// sEZRTReszveny uses it as the origin of its own rows.
constexpr int cReszvenyHeight = 4 * cLine + 2;

// These rows continue the share panel downwards, so their offsets start from its height of 146:
// the heading at 150 and the two counts at 170 and 206. The panel that uses them first lets its
// base class build sReszveny.
const TtvPanelRow sEZRTReszveny[] = {
    {.Kind = K::BoldLabel, .ObjectName = "tvlblMegoszlas", .Caption = "A részvényest megillető részvények megoszlása ",
     .Geometry = {6, cReszvenyHeight + 4, 0, 0}},
    TV_NUMBER_LINE(cReszvenyHeight + 24, "tvlblPenzbeliVagyoniHjUtan", "A pénzbeli vagyoni hozzájárulás után ",
                   "tvLOCNumPenzbeliVagyoniHjUtan", "PénzbeliVagyoniHozzájárulásUtán", "tvInfoPenzbeliVagyoniHjUtan"),
    TV_NUMBER_LINE(cReszvenyHeight + 24 + cLine, "tvlblNemPenzbeliVagyoniHjUtan",
                   "A nem pénzbeli vagyoni hozzájárulás után ", "tvLOCNumNemPenzbeliVagyoniHjUtan",
                   "NemPénzbeliVagyoniHozzájárulásUtán", "tvInfoNemPenzbeliVagyoniHjUtan"),
};
// The share panel's 146, 24 for the heading, two lines and a margin: 146 + 24 + 72 + 2 = 244.
constexpr int cEZRTReszvenyHeight = cReszvenyHeight + 24 + 2 * cLine + 2;

#undef TV_MONEY_LINE
#undef TV_NUMBER_LINE

// Where a table ends.
int HeightOf(TtvPanelTable Rows)
{
    // Starting at 0 keeps the result at 2 for an empty table. Rows of zero height, such as hints
    // and plain labels, count only with their top edge, because their text size is not known from
    // the table; a taller row on the same line has to cover them.
    int bottom = 0;
    // QRect::bottom() is top + height - 1, so the 1 added here gives the first free coordinate: a
    // row at 74 with height 74 has bottom 147 and counts as 148.
    for (const TtvPanelRow &row : Rows)
        bottom = qMax(bottom, row.Geometry.bottom() + 1);
    // The margin of 2 matches the one in the height constants above.
    return bottom + 2;
}

// The rows before, resp. from, the row named Name.
TtvPanelTable RowsBefore(TtvPanelTable Rows, const char *Name)
{
    // Names are compared by content, as equal literals need not share an address. If no row has
    // the name, i runs to the end and the whole table is returned, which makes RowsFrom return an
    // empty one.
    size_t i = 0;
    while (i < Rows.size() && std::strcmp(Rows[i].ObjectName, Name) != 0)
        ++i;
    return Rows.first(i);
}

TtvPanelTable RowsFrom(TtvPanelTable Rows, const char *Name)
{
    // Derived from RowsBefore so that the two parts always meet: together they cover each row
    // once, and the named row is the first of this part.
    return Rows.subspan(RowsBefore(Rows, Name).size());
}

// The container of non-cash items of a capital panel: its first row, made apart and
// settled at its own height, and the name its delete question shows.
TtvLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas *SetUpNonCashContainer(TtvLORepeatStripeContainer *Container)
{
    // The row is created without a parent and reaches the container through SetFirstChild below.
    // The cast is unchecked; it holds because the stripe class asked to create the row is the one
    // belonging to that same type.
    auto *row = static_cast<TtvLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas *>(
        TtvLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas::StaticStripeClass()->Create(nullptr));
    row->setObjectName(u"tvLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas"_s);
    Container->SetRSWarningNaming(u"A nem pénzbeli vagyoni hozzájárulás"_s);
    Container->SetFirstChild(row);
    // The table gives the container a designed height of 72. A row that comes out at 80 yields a
    // delta of 8, a smaller one a negative delta, and an equal one skips the call.
    if (const int delta = row->height() - Container->height())
        Container->IncreaseHeightBy(delta);
    return row;
}

void SetUpPercentage(TtvNumEdit *Edit)
{
    // Two decimals fit the row's MaxLength of 5 with a value such as 12.34, which fills the field.
    Edit->SetMaxFracDigits(2);
    Edit->setAlignment(Qt::AlignCenter);
}

} // namespace

// ---------------------------------------------------------------------------------------
// TtvLOTokeNemPenzbeliVagyoniHozzajarulasE

namespace {

// Each branch ties a button to the class of the sub-panel it opens and to the confirmation used
// for deletion. TermeszetesSzemelyStripe and CegmutatoStripe cast to exactly these classes without
// a check, so a class changed here must be changed there too. The button rectangles are relative
// to the 374 wide choice line: 4 to 170 and 172 to 372.
TtvLOChoiceLayout ErtekelesLayout()
{
    return {"pnlSzemelyTipus",
            QRect(cIn, 9, 374, 25),
            "shpSzemelyTipusHiba",
            "tvrgSzemelyTipus",
            {{{"tvrbTermeszetesSzemely", "Természetes személy", "1", QRect(4, 3, 166, 19),
               TtvLOKonyvvizsgaloSzakertoTermeszetesSzemely::StaticStripeClass(), &ConfirmDeleteNaturalPerson},
              {"tvrbCeg", "Nem természetes személy", "2", QRect(172, 3, 200, 19),
               TtvLOKonyvvizsgaloSzakertoCegmutato::StaticStripeClass(), &ConfirmDeleteLegalPerson}}}};
}

// Only the caption and the hint are described here. The choice line with its frame, group and
// buttons comes from ErtekelesLayout through the base class, and since no row has a Path, this
// table holds nothing to bind.
const TtvPanelRow sErtekeles[] = {
    {.Kind = K::WrapLabel, .ObjectName = "tvlblErtekeles", .Caption = "A nem pénzbeli vagyoni hozzájárulás értékelése ",
     .Geometry = {6, 1, 226, 33}},
    {.Kind = K::Info, .ObjectName = "tvInfoErtekeles", .Caption = "Szükség esetén kitöltendő",
     .Geometry = {cInfo, 14, 0, 0}},
};

} // namespace

// The base constructor takes the layout and this body adds the caption and hint with BuildPanel,
// so the members are filled from two sources: findChild for the table's controls and the base
// class's accessors for those of the choice.
TtvLOTokeNemPenzbeliVagyoniHozzajarulasE::TtvLOTokeNemPenzbeliVagyoniHozzajarulasE(QWidget *AOwner)
    : TtvLOChoiceStripe(AOwner, ErtekelesLayout(), 666)
{
    setObjectName(u"tvLOTokeNemPenzbeliVagyoniHozzajarulasE"_s);
    resize(666, cValuationHeight);
    BuildPanel(this, sErtekeles);
    // The search is limited to direct children so that a control of the same name inside a nested
    // panel cannot be picked up instead.
    tvlblErtekeles = findChild<TtvLabel *>(u"tvlblErtekeles"_s, Qt::FindDirectChildrenOnly);
    tvInfoErtekeles = findChild<TtvInfo *>(u"tvInfoErtekeles"_s, Qt::FindDirectChildrenOnly);
    pnlSzemelyTipus = ChoiceLine();
    shpSzemelyTipusHiba = ChoiceFrame();
    tvrgSzemelyTipus = ChoiceGroup();
    tvrbTermeszetesSzemely = BranchButton(bTermeszetesSzemely);
    tvrbCeg = BranchButton(bCeg);
}

void TtvLOTokeNemPenzbeliVagyoniHozzajarulasE::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    // The value itself is cast here, not its GetComponent() as in the other panels. The pointer is
    // set before the base class is called, because the overrides below answer from it and the base
    // class may need them while it takes the new element. A null or a component of another type
    // leaves it null.
    FNemPénzbeliVagyoniHozzájárulásÉrtékelése = dynamic_cast<TNemPénzbeliVagyoniHozzájárulásÉrtékelése *>(Value);
    TtvLOChoiceStripe::SetNodeHandler(Value);
}

void TtvLOTokeNemPenzbeliVagyoniHozzajarulasE::UnassignControls()
{
    // The base class goes first here, while BranchElement and ChosenBranch can still reach the
    // element; clearing the pointer earlier would make them answer with null and NoBranch.
    TtvLOChoiceStripe::UnassignControls();
    FNemPénzbeliVagyoniHozzájárulásÉrtékelése = nullptr;
}

TtvLOKonyvvizsgaloSzakertoTermeszetesSzemely *TtvLOTokeNemPenzbeliVagyoniHozzajarulasE::TermeszetesSzemelyStripe() const
{
    // The unchecked cast relies on ErtekelesLayout, which names this class for the branch. A null
    // from BranchStripe stays null through the cast.
    return static_cast<TtvLOKonyvvizsgaloSzakertoTermeszetesSzemely *>(BranchStripe(bTermeszetesSzemely));
}

TtvLOKonyvvizsgaloSzakertoCegmutato *TtvLOTokeNemPenzbeliVagyoniHozzajarulasE::CegmutatoStripe() const
{
    return static_cast<TtvLOKonyvvizsgaloSzakertoCegmutato *>(BranchStripe(bCeg));
}

bool TtvLOTokeNemPenzbeliVagyoniHozzajarulasE::AcceptsElement(TtvNodeHandler *Handler) const
{
    // A dynamic_cast of null gives null, so a missing handler is refused in the same way as one of
    // another type.
    return dynamic_cast<TNemPénzbeliVagyoniHozzájárulásÉrtékelése *>(Handler) != nullptr;
}

TLOParentedNodeHandler *TtvLOTokeNemPenzbeliVagyoniHozzajarulasE::BranchElement(int Branch) const
{
    TNemPénzbeliVagyoniHozzájárulásÉrtékelése *e = FNemPénzbeliVagyoniHozzájárulásÉrtékelése;
    if (!e)
        return nullptr;
    // Both sides are cast to the common base because the conditional operator needs one type for
    // its two pointers. A value other than bTermeszetesSzemely yields the company element, so the
    // caller has to pass a real branch.
    return Branch == bTermeszetesSzemely ? static_cast<TLOParentedNodeHandler *>(e->TermészetesSzemély)
                                         : static_cast<TLOParentedNodeHandler *>(e->Cégmutató);
}

int TtvLOTokeNemPenzbeliVagyoniHozzajarulasE::ChosenBranch() const
{
    TNemPénzbeliVagyoniHozzájárulásÉrtékelése *e = FNemPénzbeliVagyoniHozzájárulásÉrtékelése;
    if (!e)
        return NoBranch;
    // Translates the element's own person type into a branch of the layout. Values without a
    // branch, sztNone among them, become NoBranch, as does a panel without an element.
    switch (e->SzemélyTípus()) {
    case sztTermészetesSzemély:
        return bTermeszetesSzemely;
    case sztCégmutató:
        return bCeg;
    default:
        return NoBranch;
    }
}

void TtvLOTokeNemPenzbeliVagyoniHozzajarulasE::SetChosenBranch(int Branch)
{
    // The inverse of ChosenBranch: bTermeszetesSzemely and bCeg become their person types and
    // other values become sztNone. The two mappings must be kept in step, or a choice would read
    // back as a different one. Without an element the choice is dropped.
    if (TNemPénzbeliVagyoniHozzájárulásÉrtékelése *e = FNemPénzbeliVagyoniHozzájárulásÉrtékelése)
        e->SetSzemélyTípus(Branch == bTermeszetesSzemely ? sztTermészetesSzemély
                           : Branch == bCeg              ? sztCégmutató
                                                         : sztNone);
}

// ---------------------------------------------------------------------------------------
// TtvLOTokeNemPenzbeliVagyoniHozzajarulas

TtvLOTokeNemPenzbeliVagyoniHozzajarulas::TtvLOTokeNemPenzbeliVagyoniHozzajarulas(QWidget *AOwner)
    : TtvLOCommonStripe(AOwner, sNemPenzbeli, QSize(666, cNonCashPartHeight))
{
    // The base constructor has already received the table, so the controls can be fetched by name
    // from here on. The strings must match the ObjectName entries of the table, as the compiler
    // does not connect the two.
    setObjectName(u"tvLOTokeNemPenzbeliVagyoniHozzajarulas"_s);
    tvlblOsszege = Control<TtvLabel>("tvlblOsszege");
    tvLOMoneyTypeOsszege = Control<TtvLOCommonMoneyType>("tvLOMoneyTypeOsszege");
    tvlblAranya = Control<TtvLabel>("tvlblAranya");
    tvneAranya = Control<TtvNumEdit>("tvneAranya");
    SetUpPercentage(tvneAranya);
}

void TtvLOTokeNemPenzbeliVagyoniHozzajarulas::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLOCommonStripe::SetNodeHandler(Value);
    // Value is tested before GetComponent() is called on it. A null Value and a component of
    // another type both end as a null element, and AssignControls then leaves the rows unbound.
    FNemPénzbeliVagyoniHozzájárulás =
        dynamic_cast<Toke::TNemPénzbeliVagyoniHozzájárulás *>(Value ? Value->GetComponent() : nullptr);
}

void TtvLOTokeNemPenzbeliVagyoniHozzajarulas::AssignControls()
{
    if (!FNemPénzbeliVagyoniHozzájárulás)
        return;
    // Binding goes through the rows' paths, here Összege and Aránya, taken from this element. The
    // flag is set only after that, so it does not report an assigned panel while rows are still
    // being bound.
    AssignRows(FNemPénzbeliVagyoniHozzájárulás);
    FControlsAssigned = true;
}

void TtvLOTokeNemPenzbeliVagyoniHozzajarulas::UnassignControls()
{
    // The steps of AssignControls in reverse: the flag drops first, then the rows let go of the
    // element.
    FControlsAssigned = false;
    if (FNemPénzbeliVagyoniHozzájárulás)
        UnassignRows(FNemPénzbeliVagyoniHozzájárulás);
    // UnassignRows needs the element, so the pointer is cleared after it. A second call finds null
    // and skips the rows.
    FNemPénzbeliVagyoniHozzájárulás = nullptr;
    TtvLOCommonStripe::UnassignControls();
}

// ---------------------------------------------------------------------------------------
// TtvLOTokeZrtNemPenzbeliVagyoniHozzajarulas

TtvLOTokeZrtNemPenzbeliVagyoniHozzajarulas::TtvLOTokeZrtNemPenzbeliVagyoniHozzajarulas(QWidget *AOwner)
    : TtvLOCommonStripe(AOwner, sZrtNemPenzbeli, QSize(666, cNonCashPartHeight + cValuationHeight))
{
    // The names repeat those of the previous panel because both tables expand the same shared
    // rows; the valuation stripe is the one extra control.
    setObjectName(u"tvLOTokeZrtNemPenzbeliVagyoniHozzajarulas"_s);
    tvlblOsszege = Control<TtvLabel>("tvlblOsszege");
    tvLOMoneyTypeOsszege = Control<TtvLOCommonMoneyType>("tvLOMoneyTypeOsszege");
    tvlblAranya = Control<TtvLabel>("tvlblAranya");
    tvneAranya = Control<TtvNumEdit>("tvneAranya");
    tvLOTokeNemPenzbeliVagyoniHozzajarulasE =
        Control<TtvLOTokeNemPenzbeliVagyoniHozzajarulasE>("tvLOTokeNemPenzbeliVagyoniHozzajarulasE");
    SetUpPercentage(tvneAranya);
}

void TtvLOTokeZrtNemPenzbeliVagyoniHozzajarulas::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLOCommonStripe::SetNodeHandler(Value);
    FNemPénzbeliVagyoniHozzájárulás =
        dynamic_cast<TZrtNemPénzbeliVagyoniHozzájárulás *>(Value ? Value->GetComponent() : nullptr);
    // The valuation panel is handed the Értékelése element directly, since its SetNodeHandler
    // casts the value it receives. This happens before AssignControls, so the nested panel knows
    // its element by the time the rows are bound.
    if (FNemPénzbeliVagyoniHozzájárulás)
        tvLOTokeNemPenzbeliVagyoniHozzajarulasE->SetNodeHandler(FNemPénzbeliVagyoniHozzájárulás->Értékelése);
}

void TtvLOTokeZrtNemPenzbeliVagyoniHozzajarulas::AssignControls()
{
    if (!FNemPénzbeliVagyoniHozzájárulás)
        return;
    AssignRows(FNemPénzbeliVagyoniHozzájárulás);
    FControlsAssigned = true;
}

void TtvLOTokeZrtNemPenzbeliVagyoniHozzajarulas::UnassignControls()
{
    // The valuation stripe is a row of the table with a Path, so it is released through
    // UnassignRows together with the amount and the percentage and needs no call of its own.
    FControlsAssigned = false;
    if (FNemPénzbeliVagyoniHozzájárulás)
        UnassignRows(FNemPénzbeliVagyoniHozzájárulás);
    FNemPénzbeliVagyoniHozzájárulás = nullptr;
    TtvLOCommonStripe::UnassignControls();
}

// ---------------------------------------------------------------------------------------
// TtvLOTokeTorzstoke

TtvLOTokeTorzstoke::TtvLOTokeTorzstoke(QWidget *AOwner) : TtvLOCommonStripe(AOwner, sTorzstoke, QSize(666, HeightOf(sTorzstoke)))
{
    // Only the three stripes are kept as members. The captions and hints of this table are built
    // as well but are not needed by the code after construction.
    setObjectName(u"tvLOTokeTorzstoke"_s);
    tvLOMoneyTypeTorzstoke = Control<TtvLOCommonMoneyType>("tvLOMoneyTypeTorzstoke");
    tvLOMoneyTypePenzbeliVagyoniBetet = Control<TtvLOCommonMoneyType>("tvLOMoneyTypePenzbeliVagyoniBetet");
    tvLOTokeNemPenzbeliVagyoniHozzajarulas =
        Control<TtvLOTokeNemPenzbeliVagyoniHozzajarulas>("tvLOTokeNemPenzbeliVagyoniHozzajarulas");
}

void TtvLOTokeTorzstoke::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLOCommonStripe::SetNodeHandler(Value);
    FTörzstőke = dynamic_cast<TTörzsTőke *>(Value ? Value->GetComponent() : nullptr);
    // The money panels get their elements when the panel binds.
    if (FTörzstőke)
        tvLOTokeNemPenzbeliVagyoniHozzajarulas->SetNodeHandler(FTörzstőke->NemPénzbeliVagyoniHozzájárulás);
}

void TtvLOTokeTorzstoke::AssignControls()
{
    if (!FTörzstőke)
        return;
    AssignRows(FTörzstőke);
    FControlsAssigned = true;
}

void TtvLOTokeTorzstoke::UnassignControls()
{
    FControlsAssigned = false;
    // The nested non-cash panel is a row of the table too, so this call covers it along with the
    // two amounts.
    if (FTörzstőke)
        UnassignRows(FTörzstőke);
    FTörzstőke = nullptr;
    TtvLOCommonStripe::UnassignControls();
}

// ---------------------------------------------------------------------------------------
// TtvLOTokeVagyon

TtvLOTokeVagyon::TtvLOTokeVagyon(QWidget *AOwner) : TtvLOCommonStripe(AOwner, sVagyon, QSize(666, HeightOf(sVagyon)))
{
    setObjectName(u"tvLOTokeVagyon"_s);
    tvLOCMTVagyonMerteke = Control<TtvLOCommonMoneyType>("tvLOCMTVagyonMerteke");
    tvLOCMTPenzbeliVagyoniHozzajarulas = Control<TtvLOCommonMoneyType>("tvLOCMTPenzbeliVagyoniHozzajarulas");
    tvLOCMTNemPenzbeliVagyoniHozzajarulas = Control<TtvLOCommonMoneyType>("tvLOCMTNemPenzbeliVagyoniHozzajarulas");
}

void TtvLOTokeVagyon::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLOCommonStripe::SetNodeHandler(Value);
    // Nothing is passed on to children here: the three inputs of this table are money panels, and
    // no nested part has its own element to prepare.
    FVagyon = dynamic_cast<TVagyon *>(Value ? Value->GetComponent() : nullptr);
}

void TtvLOTokeVagyon::AssignControls()
{
    if (!FVagyon)
        return;
    AssignRows(FVagyon);
    FControlsAssigned = true;
}

void TtvLOTokeVagyon::UnassignControls()
{
    FControlsAssigned = false;
    if (FVagyon)
        UnassignRows(FVagyon);
    FVagyon = nullptr;
    TtvLOCommonStripe::UnassignControls();
}

// ---------------------------------------------------------------------------------------
// TtvLOTokeAlaptoke

TtvLOTokeAlaptoke::TtvLOTokeAlaptoke(QWidget *AOwner) : TtvLOCommonStripe(AOwner, sAlaptoke, QSize(666, HeightOf(sAlaptoke)))
{
    setObjectName(u"tvLOTokeAlaptoke"_s);
    tvLOMoneyTypeAlaptoke = Control<TtvLOCommonMoneyType>("tvLOMoneyTypeAlaptoke");
    tvLOMoneyTypePenzbeliVagyoniBetet = Control<TtvLOCommonMoneyType>("tvLOMoneyTypePenzbeliVagyoniBetet");
    // The class named here must be the one whose stripe class stands in sAlaptoke, the variant
    // with the valuation, not the simpler one used by sTorzstoke.
    tvLOTokeZrtNemPenzbeliVagyoniHozzajarulas =
        Control<TtvLOTokeZrtNemPenzbeliVagyoniHozzajarulas>("tvLOTokeZrtNemPenzbeliVagyoniHozzajarulas");
}

void TtvLOTokeAlaptoke::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLOCommonStripe::SetNodeHandler(Value);
    FAlaptőke = dynamic_cast<TAlapTőke *>(Value ? Value->GetComponent() : nullptr);
    // The money panels get their elements when the panel binds.
    if (FAlaptőke)
        tvLOTokeZrtNemPenzbeliVagyoniHozzajarulas->SetNodeHandler(FAlaptőke->NemPénzbeliVagyoniHozzájárulás);
}

void TtvLOTokeAlaptoke::AssignControls()
{
    if (!FAlaptőke)
        return;
    AssignRows(FAlaptőke);
    FControlsAssigned = true;
}

void TtvLOTokeAlaptoke::UnassignControls()
{
    FControlsAssigned = false;
    // The valuation two levels down is reached from here as well: this call releases the nested
    // non-cash panel, whose own table contains the valuation stripe.
    if (FAlaptőke)
        UnassignRows(FAlaptőke);
    FAlaptőke = nullptr;
    TtvLOCommonStripe::UnassignControls();
}

// ---------------------------------------------------------------------------------------
// TtvLOTokeEZRTAlaptoke

TtvLOTokeEZRTAlaptoke::TtvLOTokeEZRTAlaptoke(QWidget *AOwner)
    : TtvLOCommonStripe(AOwner, sEZRTAlaptoke, QSize(666, HeightOf(sEZRTAlaptoke)))
{
    setObjectName(u"tvLOTokeEZRTAlaptoke"_s);
    tvLOMoneyTypeOsszeg = Control<TtvLOCommonMoneyType>("tvLOMoneyTypeOsszeg");
    tvLOPenzbeliVagyoniHozzajarulas = Control<TtvLOHozzajarulasPenzbeliVagyoniBetet>("tvLOPenzbeliVagyoniHozzajarulas");
    tvlblNemPenzbeli = Control<TtvLabel>("tvlblNemPenzbeli");
    tvLORSCHozzajarulasNemPenzbeliVagyoniHozzajarulas =
        Control<TtvLORepeatStripeContainer>("tvLORSCHozzajarulasNemPenzbeliVagyoniHozzajarulas");
    tvLOTokeNemPenzbeliVagyoniHozzajarulasE =
        Control<TtvLOTokeNemPenzbeliVagyoniHozzajarulasE>("tvLOTokeNemPenzbeliVagyoniHozzajarulasE");
    // Comes after the lookups because the helper needs the container. The panel starts at the
    // height computed from the table, 298, and the helper then corrects the container if the real
    // row is not 72 high.
    tvLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas =
        SetUpNonCashContainer(tvLORSCHozzajarulasNemPenzbeliVagyoniHozzajarulas);
}

void TtvLOTokeEZRTAlaptoke::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLOCommonStripe::SetNodeHandler(Value);
    FEZRTAlaptőke = dynamic_cast<TEZRTAlapTőke *>(Value ? Value->GetComponent() : nullptr);
    if (TEZRTAlapTőke *e = FEZRTAlaptőke) {
        tvLOMoneyTypeOsszeg->SetNodeHandler(e->Összeg);
        tvLOPenzbeliVagyoniHozzajarulas->SetNodeHandler(e->PénzbeliVagyoniHozzájárulás);
        // The container gets the sequence of its items first and the element that holds the
        // sequence second, so the items are known when the element arrives. The ECToke panel keeps
        // the same order.
        tvLORSCHozzajarulasNemPenzbeliVagyoniHozzajarulas->SetNamedSequence(e->NemPénzbeliVagyoniHozzájárulás);
        tvLORSCHozzajarulasNemPenzbeliVagyoniHozzajarulas->SetNodeHandler(e);
        tvLOTokeNemPenzbeliVagyoniHozzajarulasE->SetNodeHandler(e->Értékelés);
    }
}

void TtvLOTokeEZRTAlaptoke::AssignControls()
{
    TEZRTAlapTőke *e = FEZRTAlaptőke;
    if (!e)
        return;
    // The amount and the cash part, the non-cash items, the valuation.
    const char *container = "tvLORSCHozzajarulasNemPenzbeliVagyoniHozzajarulas";
    // The table is cut at the container so that the items are bound between the rows above and
    // below it. AssignRows would take the whole table in one go and bind the valuation before the
    // items.
    AssignPanel(this, RowsBefore(FRows, container), e);
    tvLORSCHozzajarulasNemPenzbeliVagyoniHozzajarulas->AssignControls();
    // This part begins with the container's own row, which has no Path; the row with something to
    // bind is the valuation after it.
    AssignPanel(this, RowsFrom(FRows, container), e);
    FControlsAssigned = true;
}

void TtvLOTokeEZRTAlaptoke::UnassignControls()
{
    FControlsAssigned = false;
    if (TEZRTAlapTőke *e = FEZRTAlaptőke) {
        const char *container = "tvLORSCHozzajarulasNemPenzbeliVagyoniHozzajarulas";
        // Mirrors AssignControls from the bottom up: the valuation, the items, then the cash part
        // and the amount. The same name must cut the table in both methods, so that what was bound
        // is also what is released.
        UnassignPanel(this, RowsFrom(FRows, container), e);
        tvLORSCHozzajarulasNemPenzbeliVagyoniHozzajarulas->UnassignControls();
        UnassignPanel(this, RowsBefore(FRows, container), e);
    }
    FEZRTAlaptőke = nullptr;
    TtvLOCommonStripe::UnassignControls();
}

// ---------------------------------------------------------------------------------------
// TtvLOTokeECToke

TtvLOTokeECToke::TtvLOTokeECToke(QWidget *AOwner) : TtvLOCommonStripe(AOwner, sECToke, QSize(666, HeightOf(sECToke)))
{
    setObjectName(u"tvLOTokeECToke"_s);
    tvLOMoneyTypeOsszeg = Control<TtvLOCommonMoneyType>("tvLOMoneyTypeOsszeg");
    tvLOMoneyTypePenzbeliVagyoniBetet = Control<TtvLOCommonMoneyType>("tvLOMoneyTypePenzbeliVagyoniBetet");
    tvlblNemPenzbeli = Control<TtvLabel>("tvlblNemPenzbeli");
    tvLORSCHozzajarulasNemPenzbeliVagyoniHozzajarulas =
        Control<TtvLORepeatStripeContainer>("tvLORSCHozzajarulasNemPenzbeliVagyoniHozzajarulas");
    // Replaces the designed height of 72 with the row's own, as in the EZRT panel; here no further
    // table row lies below the container.
    tvLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas =
        SetUpNonCashContainer(tvLORSCHozzajarulasNemPenzbeliVagyoniHozzajarulas);
}

void TtvLOTokeECToke::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLOCommonStripe::SetNodeHandler(Value);
    FECTőke = dynamic_cast<TECTőke *>(Value ? Value->GetComponent() : nullptr);
    if (TECTőke *e = FECTőke) {
        tvLOMoneyTypeOsszeg->SetNodeHandler(e->Összeg);
        tvLOMoneyTypePenzbeliVagyoniBetet->SetNodeHandler(e->PénzbeliVagyoniBetétÖsszege);
        // Both amounts are given their elements above before the container is prepared; the
        // container again receives its sequence ahead of the owning element.
        tvLORSCHozzajarulasNemPenzbeliVagyoniHozzajarulas->SetNamedSequence(e->NemPénzbeliVagyoniHozzájárulás);
        tvLORSCHozzajarulasNemPenzbeliVagyoniHozzajarulas->SetNodeHandler(e);
    }
}

void TtvLOTokeECToke::AssignControls()
{
    TECTőke *e = FECTőke;
    if (!e)
        return;
    // The two amounts, then the non-cash items.
    AssignRows(e);
    // The container has no Path in the table, so binding the rows does not bring in its items and
    // this separate call is needed.
    tvLORSCHozzajarulasNemPenzbeliVagyoniHozzajarulas->AssignControls();
    FControlsAssigned = true;
}

void TtvLOTokeECToke::UnassignControls()
{
    FControlsAssigned = false;
    // The items go first, the reverse of the binding order. The call stands outside the element
    // check, so it also runs when no element was ever set.
    tvLORSCHozzajarulasNemPenzbeliVagyoniHozzajarulas->UnassignControls();
    if (FECTőke)
        UnassignRows(FECTőke);
    FECTőke = nullptr;
    TtvLOCommonStripe::UnassignControls();
}

// ---------------------------------------------------------------------------------------
// TtvLOTokeReszveny

TtvLOTokeReszveny::TtvLOTokeReszveny(QWidget *AOwner) : TtvLOCommonStripe(AOwner, sReszveny, QSize(666, cReszvenyHeight))
{
    setObjectName(u"tvLOTokeReszveny"_s);
    tvLOCNumDarabszam = Control<TtvLOCommonNumber>("tvLOCNumDarabszam");
    tvLOCMTNevertek = Control<TtvLOCommonMoneyType>("tvLOCMTNevertek");
    tvLOCMTKibocsatasiErtek = Control<TtvLOCommonMoneyType>("tvLOCMTKibocsatasiErtek");
    tvlblEloallitasa = Control<TtvLabel>("tvlblEloallitasa");
    tvrgEloallitasa = findChild<TtvRadioButtonGroup *>(u"tvrgEloallitasa"_s, Qt::FindDirectChildrenOnly);
    tvrbNyomdaiUton = Control<TtvRadioButton>("tvrbNyomdaiUton");
    tvrbDematerializaltModon = Control<TtvRadioButton>("tvrbDematerializaltModon");
    tvInfoEloallitasa = Control<TtvInfo>("tvInfoEloallitasa");
    shpEloallitasaHiba = Control<QWidget>("shpEloallitasaHiba");
    // Both captions must stay on one line, as the buttons are 21 high and sit inside the 27 high
    // frame.
    for (TtvRadioButton *button : {tvrbNyomdaiUton, tvrbDematerializaltModon})
        KeepOnOneLine(button);
}

TtvLOTokeReszveny::~TtvLOTokeReszveny()
{
    // The callback set in AssignControls captures this, so an element that outlives the panel
    // would otherwise call into a destroyed object. FHooked limits the reset to an element on
    // which this panel has really set its callback, not one merely stored by SetNodeHandler.
    if (FHooked && FRészvény)
        FRészvény->SetOnQueryState(nullptr);
}

void TtvLOTokeReszveny::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLOCommonStripe::SetNodeHandler(Value);
    FRészvény = dynamic_cast<TRészvény *>(Value ? Value->GetComponent() : nullptr);
}

void TtvLOTokeReszveny::AssignControls()
{
    if (!FRészvény)
        return;
    AssignRows(FRészvény);
    // The element reports each state query to this panel, which then rechecks the frame. The
    // component passed in is ignored, since UpdateEloallitasaHiba reads the state from FRészvény.
    // The rows are already bound at this point.
    FRészvény->SetOnQueryState([this](ItvXMLHandlerComponent *) { UpdateEloallitasaHiba(); });
    FHooked = true;
    FControlsAssigned = true;
    // Called once by hand because the state may already be an error before the first callback
    // comes. FHooked must be true by now, or the frame would stay hidden.
    UpdateEloallitasaHiba();
}

void TtvLOTokeReszveny::UnassignControls()
{
    FControlsAssigned = false;
    FHooked = false;
    if (FRészvény) {
        // The callback is removed before the rows are released, so that releasing them cannot
        // trigger an update from a half unbound panel.
        FRészvény->SetOnQueryState(nullptr);
        UnassignRows(FRészvény);
    }
    FRészvény = nullptr;
    // With FHooked false and no element the condition fails, so this call hides a frame left over
    // from the previous element.
    UpdateEloallitasaHiba();
    TtvLOCommonStripe::UnassignControls();
}

void TtvLOTokeReszveny::UpdateEloallitasaHiba()
{
    // Neither way chosen while required, or a text outside the two.
    TRészvény *shares = FRészvény.data();
    // The order of the tests matters: shares is checked for null before it is used. With an
    // element hooked and its status display enabled, a state of tvsError shows the frame; the same
    // state with the display disabled leaves it hidden.
    shpEloallitasaHiba->setVisible(FHooked && shares && shares->StatusDisplayEnabled()
                                   && shares->Előállítása->State() == tvsError);
}

// ---------------------------------------------------------------------------------------
// TtvLOTokeEZRTReszveny

TtvLOTokeEZRTReszveny::TtvLOTokeEZRTReszveny(QWidget *AOwner) : TtvLOTokeReszveny(AOwner)
{
    // Overrides the name given by the base constructor, which has already built the four share
    // lines and left the panel 146 high.
    setObjectName(u"tvLOTokeEZRTReszveny"_s);
    // Grows the panel to 244 to make room for the rows that BuildPanel adds under the existing
    // ones. The base class was constructed with sReszveny only, so the added table has to be bound
    // and released separately in the methods below.
    resize(width(), cEZRTReszvenyHeight);
    BuildPanel(this, sEZRTReszveny);
    tvlblMegoszlas = Control<TtvLabel>("tvlblMegoszlas");
    tvLOCNumPenzbeliVagyoniHjUtan = Control<TtvLOCommonNumber>("tvLOCNumPenzbeliVagyoniHjUtan");
    tvLOCNumNemPenzbeliVagyoniHjUtan = Control<TtvLOCommonNumber>("tvLOCNumNemPenzbeliVagyoniHjUtan");
}

void TtvLOTokeEZRTReszveny::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLOTokeReszveny::SetNodeHandler(Value);
    // The same component is now held twice, as TRészvény by the base class and as TEZRTRészvény
    // here, each from its own cast, so both pointers have to be cleared when the panel is
    // released.
    FEZRTRészvény = dynamic_cast<TEZRTRészvény *>(Value ? Value->GetComponent() : nullptr);
}

void TtvLOTokeEZRTReszveny::AssignControls()
{
    TEZRTRészvény *e = FEZRTRészvény;
    // A component that is not a TEZRTRészvény leaves the whole panel unassigned: the return comes
    // before the base call, so the inherited share rows are not bound either.
    if (!e)
        return;
    TtvLOTokeReszveny::AssignControls();
    AssignPanel(this, sEZRTReszveny, e);
}

void TtvLOTokeEZRTReszveny::UnassignControls()
{
    // The added rows are released first, while their element is still known; the base class then
    // removes the callback, releases its own rows and clears its pointer.
    if (TEZRTRészvény *e = FEZRTRészvény)
        UnassignPanel(this, sEZRTReszveny, e);
    FEZRTRészvény = nullptr;
    TtvLOTokeReszveny::UnassignControls();
}

} // namespace tv::founding::view
