/*
 * Builds and binds the form panels for a founder's contribution: its amount, its cash part, the
 * repeatable non-cash items and, in one variant, the share counts. The layout lies in constant row
 * tables; a constructor makes the controls from a table, and AssignControls goes through the same
 * table to bind them to the XML element. Four contribution panels share a base that asks PartsOf
 * for the element's parts and hands them to the nested panels. The order is SetNodeHandler,
 * AssignControls, UnassignControls; the last drops the element, so binding again starts with
 * SetNodeHandler. Rules spanning two fields hang on the element's OnQueryState hook, which shows
 * or hides a frame.
 */
#include "founding/view/Utv4LOHozzajarulas.h"

#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4DateSimple.h"
#include "core/editor/Utv4Info.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4PanelBuilder.h"
#include "core/editor/Utv4RadioButton.h"
#include "founding/view/Utv4LO_CommonMoneyType.h"
#include "founding/view/Utv4LO_CommonNumber.h"
#include "founding/Utv4LONamedSequence.h"

#include <QResizeEvent>

namespace tv::founding::view {

using namespace Qt::StringLiterals;

namespace {

using K = TtvPanelControl;

// Finds a control of a repeat row by its object name and type. The result is null when the name is
// absent or belongs to another type, so the names in the tables and in the lookups must change
// together.
template<class T>
T *Named(QWidget *Frame, const char *Name)
{
    // The search stops at direct children: a nested stripe has controls of its own, and a deep
    // search could return one of those under the same name.
    return Frame->findChild<T *>(QString::fromLatin1(Name), Qt::FindDirectChildrenOnly);
}

// The columns of the 666 wide paper: captions (two lines of them in a line of cLine),
// inputs, hints.
constexpr int cIn = 236;
// An input runs from 236 to 236 + 400 = 636, which leaves six pixels before the hint at 642.
constexpr int cInW = 400;
// Hints sit 10 below the top of their line and inputs 4 below it, a pattern the tables repeat for
// each line.
constexpr int cInfo = 642;
// The step from one line to the next. A caption starts one pixel into its line and is 34 high, so
// two neighbouring captions do not touch.
constexpr int cLine = 36;
constexpr const char *cDeadlineHint = "A határidő naptári nap szerint meghatározandó úgy, \n"
                                      "hogy az ne legyen későbbi, mint a törzstőke \n"
                                      "befizetése kapcsán meghatározott határidő. ";

// A caption of up to two lines at the left of a line starting at Y_.
#define TV_CAPTION(Name_, Caption_, Y_)                                                                               \
    {.Kind = K::WrapLabel, .ObjectName = Name_, .Caption = Caption_, .Geometry = {6, (Y_) + 1, 226, cLine - 2}}

// The cash part: its amount, the amount due by registration (three lines of caption),
// the deadline.
constexpr int cDueTop = cLine;
// The line of the amount due takes 58 instead of 36, because its caption is 56 high: it starts at
// 37 and its last pixel is 92, just above the deadline line at 36 + 58 = 94.
constexpr int cDeadlineTop = cDueTop + 58;
// The cash rows end here, at 94 + 36 = 130. The place of payment starts at this height when a
// table has it, and otherwise it is the height of the whole panel.
constexpr int cPlaceTop = cDeadlineTop + cLine;

// Shared by two tables, so that FindControls meets the same names in both. The list ends without a
// comma; a table that goes on after it puts the comma itself. The paths are relative to the cash
// element that AssignRows gets.
#define TV_CASH_ROWS                                                                                                   \
    TV_CAPTION("tvlblPenzbeliVagyoniBetet", "A pénzbeli vagyoni betét összege ", 0),                                   \
        {.Kind = K::Stripe, .ObjectName = "tvLOMoneyTypePenzbeliVagyoniBetet", .Geometry = {cIn, 4, cInW, 27},         \
         .Path = "Összeg", .StripeClass = TtvLOCommonMoneyType::StaticStripeClass()},                                  \
        {.Kind = K::WrapLabel, .ObjectName = "tvlblBejegyzesigSzolgaltatando",                                        \
         .Caption = "A cégbejegyzésig szolgáltatandó pénzbeli vagyoni betét összege ",                                \
         .Geometry = {6, cDueTop + 1, 226, 56}},                                                                       \
        {.Kind = K::Stripe, .ObjectName = "tvLOMoneyTypeBejegyzesigSzolgaltatando",                                   \
         .Geometry = {cIn, cDueTop + 4, cInW, 27}, .Path = "BejegyzésigSzolgáltatandóÖsszeg",                          \
         .StripeClass = TtvLOCommonMoneyType::StaticStripeClass()},                                                    \
        TV_CAPTION("tvlblBefizetesHatarideje", "A befizetés határideje ", cDeadlineTop),                               \
        {.Kind = K::DateSimple, .ObjectName = "tvdatesBefizetesHatarideje", .Caption = "A befizetés határideje",       \
         .Geometry = {cIn, cDeadlineTop + 4, 0, 0}, .Path = "FennmaradóÖsszegBefizetésiHatáridő"},                     \
        {.Kind = K::Info, .ObjectName = "tvInfoBefizetesHatarideje", .Caption = cDeadlineHint,                          \
         .Geometry = {cInfo, cDeadlineTop + 10, 0, 0}}

// The place of payment in a line starting at Y_.
#define TV_PLACE_ROWS(Y_)                                                                                              \
    {.Kind = K::Shape, .ObjectName = "shpBefizetesHelyeHiba", .Geometry = {cIn - 4, (Y_) + 3, 300, 29}},               \
        TV_CAPTION("tvlblBefizetesHelye", "A befizetés helye ", Y_),                                                   \
        {.Kind = K::RadioGroup, .ObjectName = "tvrgBefizetesHelye", .Geometry = {}, .Path = "BefizetésHelye"},        \
        {.Kind = K::RadioButton, .ObjectName = "tvrbPenzforgalmiSzamla", .Caption = "Pénzforgalmi számla ",           \
         .Geometry = {cIn, (Y_) + 7, 170, 21}, .TxtChecked = "PénzforgalmiSzámla", .Group = "tvrgBefizetesHelye"},     \
        {.Kind = K::RadioButton, .ObjectName = "tvrbHaziPenztar", .Caption = "Házipénztár ",                          \
         .Geometry = {cIn + 174, (Y_) + 7, 118, 21}, .TxtChecked = "HáziPénztár", .Group = "tvrgBefizetesHelye"},      \
        {.Kind = K::Info, .ObjectName = "tvInfoBefizetesHelye", .Caption = "Valamelyik kötelezően jelölendő",         \
         .Geometry = {cInfo, (Y_) + 10, 0, 0}}

// Three lines: the amount at 0, the amount due at 36 and the deadline at 94, 130 high in all.
const TtvPanelRow sPenzbeliVagyoniBetet[] = {TV_CASH_ROWS};

// The place's value is bound through the group row, which has the path; the two buttons name that
// group and carry the text that stands for each choice. The buttons span 236 to 236 + 174 + 118 =
// 528, and the error frame runs from 232 to 532, four pixels wider on both sides.
const TtvPanelRow sPenzbeliVagyoniBetetBefizetesHelyevel[] = {TV_CASH_ROWS, TV_PLACE_ROWS(cPlaceTop)};

#undef TV_CASH_ROWS

// Three lines of 36: amount, place of payment, date of handing over. The same place rows are used
// here at 36, while the table with the deadline has them at 130.
const TtvPanelRow sPenzbeliVagyoniBetetRendelkezesreBocsatassal[] = {
    TV_CAPTION("tvlblOsszeg", "A pénzbeli vagyoni hozzájárulás összege ", 0),
    {.Kind = K::Stripe, .ObjectName = "tvLOMoneyTypeOsszeg", .Geometry = {cIn, 4, cInW, 27}, .Path = "Összeg",
     .StripeClass = TtvLOCommonMoneyType::StaticStripeClass()},
    TV_PLACE_ROWS(cLine),
    TV_CAPTION("tvlblRendelkezesreBocsatas", "A rendelkezésre bocsátás ideje ", 2 * cLine),
    {.Kind = K::DateSimple, .ObjectName = "tvdsRendelkezesreBocsatas", .Caption = "A rendelkezésre bocsátás ideje",
     .Geometry = {cIn, 2 * cLine + 4, 0, 0}, .Path = "RendelkezésreBocsátás"},
    {.Kind = K::Info, .ObjectName = "tvInfoRendelkezesreBocsatas", .Caption = "Naptári nap szerint meghatározandó",
     .Geometry = {cInfo, 2 * cLine + 10, 0, 0}},
};

#undef TV_PLACE_ROWS

// 130, the cash part without a place of payment. These heights go both to the panels' constructors
// and to the contribution tables that hold the panels, so a new line in a cash table needs its
// height changed here too.
constexpr int cCashHeight = cPlaceTop;
// 130 + 36 = 166.
constexpr int cCashWithPlaceHeight = cPlaceTop + cLine;
// 3 * 36 = 108.
constexpr int cCashHandedOverHeight = 3 * cLine;

// The rows of the non-cash items leave the right edge to their buttons.
constexpr int cRowInW = 376;
// The input of a row ends at 236 + 376 = 612, so the hint keeps the same gap of six pixels as on
// the other panels, and stands 24 further left.
constexpr int cRowInfo = 618;
// Two lines, name and amount: 72. It is also the top of the rows an heir adds, since these go onto
// the same widget below the base's.
constexpr int cItemHeight = 2 * cLine;
// One more line for the date: 72 + 36 = 108.
constexpr int cTagItemHeight = cItemHeight + cLine;
// Two more lines, the check box and the date: 72 + 72 = 144.
constexpr int cChoiceItemHeight = cItemHeight + 2 * cLine;

// The order matters beyond the layout: AssignControls binds the first three rows (caption, memo
// and hint of the name) apart from the other two. A row added to the name line must be counted
// there as well.
const TtvPanelRow sNemPenzbeli[] = {
    TV_CAPTION("tvlblTorzsbetetNemPenzbeliMegnevezes", "Megnevezés: ", 0),
    {.Kind = K::Memo, .ObjectName = "tvmemTorzsbetetNemPenzbeliMegnevezes", .Caption = "Megnevezés",
     .Geometry = {cIn, 4, cRowInW, 27}, .Path = "Megnevezés"},
    {.Kind = K::Info, .ObjectName = "tvInfoTorzsbetetNemPenzbeliMegnevezes", .Caption = "Szükség esetén kitöltendő",
     .Geometry = {cRowInfo, 10, 0, 0}},
    TV_CAPTION("tvlblTorzsbetetNemPenzbeliOsszeg", "A hozzájárulás összege ", cLine),
    {.Kind = K::Stripe, .ObjectName = "tvLOMoneyTorzsbetetNemPenzbeliOsszeg", .Geometry = {cIn, cLine + 4, cRowInW, 27},
     .Path = "Érték", .StripeClass = TtvLOCommonMoneyType::StaticStripeClass()},
};

// Only the added line: the name and the amount come from the base's table. The positions start at
// cItemHeight because AddRows builds these controls on the same row widget.
const TtvPanelRow sTagNemPenzbeli[] = {
    TV_CAPTION("tvlblRendelkezesreBocsatas", "A rendelkezésre bocsátás ideje ", cItemHeight),
    {.Kind = K::DateSimple, .ObjectName = "tvdsRendelkezesreBocsatas", .Caption = "A rendelkezésre bocsátás ideje",
     .Geometry = {cIn, cItemHeight + 4, 0, 0}, .Path = "RendelkezésreBocsátás"},
    {.Kind = K::Info, .ObjectName = "tvInfoRendelkezesreBocsatas", .Caption = "Naptári nap szerint meghatározandó",
     .Geometry = {cRowInfo, cItemHeight + 10, 0, 0}},
};

// The frame covers both added lines: it starts at 72 + 2 = 74 and is 2 * 36 - 4 = 68 high, inside
// the 144 of the row. The two inputs have paths of two steps, as the date and the mark are
// children of one RendelkezésreBocsátás element; the rule between them is checked in
// SetRendelkezesreBocsatasHiba.
const TtvPanelRow sNemPenzbeliRendelkezesreBocsatassal[] = {
    {.Kind = K::Shape, .ObjectName = "shpRendelkezesreBocsatasHiba",
     .Geometry = {cIn - 4, cItemHeight + 2, cRowInW + 4, 2 * cLine - 4}},
    TV_CAPTION("tvlblRendelkezesreBocsatas", "Rendelkezésre bocsátás időpontja: ", cItemHeight),
    {.Kind = K::CheckBox, .ObjectName = "tvcbAlapitaskor", .Caption = "alapításkor",
     .Geometry = {cIn, cItemHeight + 6, 140, 22}, .Path = "RendelkezésreBocsátás/Alapításkor", .TxtChecked = "true",
     .TxtUnchecked = ""},
    {.Kind = K::Label, .ObjectName = "tvlblCegbejegyzestKovetoen", .Caption = "cégbejegyzést követően, ",
     .Geometry = {cIn + 2, cItemHeight + cLine + 8, 0, 0}},
    {.Kind = K::DateSimple, .ObjectName = "tvdsDatumig", .Caption = "Dátumig",
     .Geometry = {cIn + 190, cItemHeight + cLine + 4, 0, 0}, .Path = "RendelkezésreBocsátás/Dátumig"},
    {.Kind = K::Label, .ObjectName = "tvlblIg", .Caption = "-ig ", .Geometry = {cIn + 318, cItemHeight + cLine + 8, 0, 0}},
    {.Kind = K::Info, .ObjectName = "tvInfoRendelkezesreBocsatas",
     .Caption = "Vagy az 'alapításkor' jelölendő, vagy a rendelkezésre \nbocsájtás határideje kitöltendő. ",
     .Geometry = {cRowInfo, cItemHeight + 10, 0, 0}},
};

constexpr const char *cCountHint = "A darabszám számmal és betűvel megadva";

// A title line and three counts, whose captions start at 26, 62 and 98. Inputs lie 4 and hints 10
// below the caption line, as elsewhere: 30 and 36 for the first count.
const TtvPanelRow sReszvenyek[] = {
    {.Kind = K::BoldLabel, .ObjectName = "tvlblReszvenyek", .Caption = "A részvényest megillető részvények darabszáma ",
     .Geometry = {6, 6, 0, 0}},
    TV_CAPTION("tvlblPenzbeliVagyoniHjUtan", "A pénzbeli vagyoni hozzájárulás után ", 26),
    {.Kind = K::Stripe, .ObjectName = "tvLOCNumPenzbeliVagyoniHjUtan", .Geometry = {cIn, 30, cInW, 27},
     .Path = "PénzbeliVagyoniHozzájárulásUtán", .StripeClass = TtvLOCommonNumber::StaticStripeClass()},
    {.Kind = K::Info, .ObjectName = "tvInfoPenzbeliVagyoniHjUtan", .Caption = cCountHint, .Geometry = {cInfo, 36, 0, 0}},
    TV_CAPTION("tvlblNemPenzbeliVagyoniHjUtan", "A nem pénzbeli vagyoni hozzájárulás után ", 26 + cLine),
    {.Kind = K::Stripe, .ObjectName = "tvLOCNumNemPenzbeliVagyoniHjUtan", .Geometry = {cIn, 30 + cLine, cInW, 27},
     .Path = "NemPénzbeliVagyoniHozzájárulásUtán", .StripeClass = TtvLOCommonNumber::StaticStripeClass()},
    {.Kind = K::Info, .ObjectName = "tvInfoNemPenzbeliVagyoniHjUtan", .Caption = cCountHint,
     .Geometry = {cInfo, 36 + cLine, 0, 0}},
    TV_CAPTION("tvlblOsszesen", "Összesen ", 26 + 2 * cLine),
    {.Kind = K::Stripe, .ObjectName = "tvLOCNumOsszesen", .Geometry = {cIn, 30 + 2 * cLine, cInW, 27}, .Path = "Összesen",
     .StripeClass = TtvLOCommonNumber::StaticStripeClass()},
    {.Kind = K::Info, .ObjectName = "tvInfoOsszesen", .Caption = cCountHint, .Geometry = {cInfo, 36 + 2 * cLine, 0, 0}},
};
// The title's 26, three lines of 36 and a margin of 2: 136.
constexpr int cReszvenyekHeight = 26 + 3 * cLine + 2;

constexpr const char *cAmountHint = "Az összeget számmal és betűvel, a \npénznemet rövidítéssel kiírva kell megadni. ";
constexpr const char *cNonCashHint = "Nem pénzbeli vagyoni hozzájárulás esetén kötelezően kitöltendő. \n"
                                     "Több nem pénzbeli vagyoni hozzájárulás esetén bővíthető. ";

// A contribution panel: its amount line, the cash part of CashHeight, the non-cash
// container of one RowHeight row, and then what a heir adds.
#define TV_CONTRIBUTION_ROWS(Money_, Caption_, Cash_, CashClass_, CashHeight_, Container_, RowHeight_)                \
    TV_CAPTION("tvlblOsszeg", Caption_, 0),                                                                            \
        {.Kind = K::Stripe, .ObjectName = Money_, .Geometry = {cIn, 4, cInW, 27},                                      \
         .StripeClass = TtvLOCommonMoneyType::StaticStripeClass()},                                                    \
        {.Kind = K::Info, .ObjectName = "tvInfoOsszeg", .Caption = cAmountHint, .Geometry = {cInfo, 10, 0, 0}},        \
        {.Kind = K::Stripe, .ObjectName = Cash_, .Geometry = {0, cLine, 666, CashHeight_}, .StripeClass = CashClass_}, \
        {.Kind = K::Label, .ObjectName = "tvlblNemPenzbeli", .Caption = "Nem pénzbeli vagyoni hozzájárulás ",         \
         .Geometry = {6, cLine + (CashHeight_) + 4, 0, 0}},                                                            \
        {.Kind = K::Info, .ObjectName = "tvInfoNemPenzbeli", .Caption = cNonCashHint,                                  \
         .Geometry = {cInfo, cLine + (CashHeight_) + 4, 0, 0}},                                                        \
        {.Kind = K::Stripe, .ObjectName = Container_, .Geometry = {0, cLine + (CashHeight_) + 24, 666, RowHeight_},   \
         .StripeClass = TtvLORepeatStripeContainer::StaticStripeClass()}

// The height of the rows made by TV_CONTRIBUTION_ROWS: the amount line, the cash part, 24 for the
// title of the non-cash items, and one item. It must follow the macro's own positions, because the
// share counts are placed right at this height. With a cash part of 130 and an item of 144 it
// gives 36 + 130 + 24 + 144 = 334.
constexpr int ContributionHeight(int CashHeight, int RowHeight)
{
    return cLine + CashHeight + 24 + RowHeight;
}

// The nested stripes have no path here: TtvLOHozzajarulasBase hands them their elements. The
// container must be the last row, since the base takes the panel's height from the bottom of the
// last one: it starts at 36 + 166 + 24 = 226 and is 144 high, so the panel is 370.
const TtvPanelRow sTorzsBetet[] = {TV_CONTRIBUTION_ROWS(
    "tvLOCommonMoneyTypeTorzsbetet", "A tag törzsbetétjének mértéke ",
    "tvLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel",
    TtvLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel::StaticStripeClass(), cCashWithPlaceHeight,
    "tvLORSCTorzsbetetNemPenzbeli", cChoiceItemHeight)};

// The same controls as in sTorzsBetet with another caption, and with the plain two-line item: 226
// + 72 = 298 high.
const TtvPanelRow sETorzsBetet[] = {TV_CONTRIBUTION_ROWS(
    "tvLOCommonMoneyTypeTorzsbetet", "A törzsbetét összege ", "tvLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel",
    TtvLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel::StaticStripeClass(), cCashWithPlaceHeight,
    "tvLORSCTorzsbetetNemPenzbeli", cItemHeight)};

// The cash part and the items both carry a date of handing over here, 108 high each: 36 + 108 + 24
// + 108 = 276.
const TtvPanelRow sVagyoniHozzajarulas[] = {TV_CONTRIBUTION_ROWS(
    "tvLOCommonMoneyTypeOsszege", "A vagyoni hozzájárulás összege ",
    "tvLOHozzajarulasPenzbeliVagyoniBetetRendelkezesreBocsatassal",
    TtvLOHozzajarulasPenzbeliVagyoniBetetRendelkezesreBocsatassal::StaticStripeClass(), cCashHandedOverHeight,
    "tvLORSCNemPenzbeli", cTagItemHeight)};

// The share counts follow the container and so give the panel's height: they start at 334 and are
// 136 high, 470 in all. A row put after them would have to reach the bottom of the panel.
const TtvPanelRow sZrtVagyoniHozzajarulas[] = {
    TV_CONTRIBUTION_ROWS("tvLOCommonMoneyTypeOsszeg", "A vagyoni hozzájárulás összege ",
                         "tvLOHozzajarulasPenzbeliVagyoniBetet",
                         TtvLOHozzajarulasPenzbeliVagyoniBetet::StaticStripeClass(), cCashHeight, "tvLORSCNemPenzbeli",
                         cChoiceItemHeight),
    {.Kind = K::Stripe, .ObjectName = "tvLOHozzajarulasZrtVagyoniHozzajarulasReszvenyek",
     .Geometry = {0, ContributionHeight(cCashHeight, cChoiceItemHeight), 666, cReszvenyekHeight},
     .StripeClass = TtvLOHozzajarulasZrtVagyoniHozzajarulasReszvenyek::StaticStripeClass()},
};

#undef TV_CONTRIBUTION_ROWS
#undef TV_CAPTION

// The place of payment is missing from a cash part that must be given or holds data, and
// that shows its status.
bool PlaceMissing(TLOParentedNodeHandler *Cash, TLOParentedNodeHandler *Place)
{
    // A null element gives false. An optional cash part with nothing in it stays without a frame;
    // once an amount is entered and no place is chosen, HasData is true for the cash and false for
    // the place, and the frame is due.
    return Cash && Place && Cash->StatusDisplayEnabled() && (Cash->Mandatory() || Cash->HasData())
        && !Place->HasData();
}

} // namespace

// Prepares a panel drawn 666 wide for other widths. Hints keep their size and move with the right
// edge; stripes and memos whose right side lies within Slack of the edge grow with it. Other
// controls are left as they were built. It goes by the present geometry, so it must run while the
// frame still has the width its table was drawn for.
void AnchorToRightEdge(QWidget *Frame, int Slack)
{
    // The list holds plain objects as well as widgets, hence the cast; a child that is a window of
    // its own has no place in the panel's layout.
    for (QObject *o : Frame->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || w->isWindow())
            continue;
        // Hints are picked by type first, wherever they stand. For the rest the position decides:
        // an input at 236 and 400 wide has its right side at 635, so on a 666 wide frame it is
        // stretched when Slack is at least 31.
        if (qobject_cast<TtvInfo *>(w))
            SetAnchors(w, akTop | akRight);
        else if ((qobject_cast<TtvStripe *>(w) || qobject_cast<TtvMemo *>(w))
                 && w->geometry().right() >= Frame->width() - Slack)
            SetAnchors(w, akLeft | akTop | akRight);
    }
}

// The two buttons of the place stand side by side in fixed widths of 170 and 118, in a line with
// room for one row of text. Wrapping is therefore off and the font size is set in pixels, the unit
// of the table's geometry.
void KeepOnOneLine(TtvRadioButton *Button)
{
    Button->SetWordWrap(false);
    QFont font = Button->font();
    font.setPixelSize(13);
    Button->setFont(font);
}

// Gives the rows the container's width and leaves their heights alone. Resizing a row runs its
// resizeEvent, which moves the row's right anchored controls; rows that already have the width are
// passed over.
void FitRowsToWidth(TtvRepeatContainerBase *Container)
{
    for (TtvRepeatRowBase *row : Container->RepeatStripes())
        if (row->width() != Container->width())
            row->resize(Container->width(), row->height());
}

// Passes its own table to the other constructor, which does the work for the heir as well.
TtvLOHozzajarulasPenzbeliVagyoniBetet::TtvLOHozzajarulasPenzbeliVagyoniBetet(QWidget *AOwner)
    : TtvLOHozzajarulasPenzbeliVagyoniBetet(AOwner, sPenzbeliVagyoniBetet, QSize(666, cCashHeight))
{
}

// Lets an heir bring a longer table and its height. Rows must contain the cash rows, because
// FindControls looks them up by name before the heir's constructor body runs.
TtvLOHozzajarulasPenzbeliVagyoniBetet::TtvLOHozzajarulasPenzbeliVagyoniBetet(QWidget *AOwner, TtvPanelTable Rows,
                                                                             const QSize &Size)
    : TtvLOCommonStripe(AOwner, Rows, Size)
{
    setObjectName(u"tvLOHozzajarulasPenzbeliVagyoniBetet"_s);
    FindControls();
    AnchorToRightEdge(this);
}

// Fetches just the controls both cash tables share; the heir fetches those of the place itself.
void TtvLOHozzajarulasPenzbeliVagyoniBetet::FindControls()
{
    tvlblPenzbeliVagyoniBetet = Control<TtvLabel>("tvlblPenzbeliVagyoniBetet");
    tvLOMoneyTypePenzbeliVagyoniBetet = Control<TtvLOCommonMoneyType>("tvLOMoneyTypePenzbeliVagyoniBetet");
    tvlblBejegyzesigSzolgaltatando = Control<TtvLabel>("tvlblBejegyzesigSzolgaltatando");
    tvLOMoneyTypeBejegyzesigSzolgaltatando = Control<TtvLOCommonMoneyType>("tvLOMoneyTypeBejegyzesigSzolgaltatando");
    tvlblBefizetesHatarideje = Control<TtvLabel>("tvlblBefizetesHatarideje");
    tvdatesBefizetesHatarideje = Control<TtvDateSimple>("tvdatesBefizetesHatarideje");
    tvInfoBefizetesHatarideje = Control<TtvInfo>("tvInfoBefizetesHatarideje");
}

// Remembers the element without binding a control to it; that is left to AssignControls.
void TtvLOHozzajarulasPenzbeliVagyoniBetet::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLOCommonStripe::SetNodeHandler(Value);
    // A null Value, or an element of another type, leaves null here, and AssignControls then
    // returns without doing anything.
    FPénzbeliVagyoniBetét = dynamic_cast<TPénzbeliVagyoniBetét *>(Value ? Value->GetComponent() : nullptr);
}

void TtvLOHozzajarulasPenzbeliVagyoniBetet::AssignControls()
{
    if (!FPénzbeliVagyoniBetét)
        return;
    AssignRows(FPénzbeliVagyoniBetét);
    FControlsAssigned = true;
}

// The pointer is cleared after UnassignRows, which still needs the element. The base's own
// clean-up comes last.
void TtvLOHozzajarulasPenzbeliVagyoniBetet::UnassignControls()
{
    FControlsAssigned = false;
    if (FPénzbeliVagyoniBetét)
        UnassignRows(FPénzbeliVagyoniBetét);
    FPénzbeliVagyoniBetét = nullptr;
    TtvLOCommonStripe::UnassignControls();
}

TtvLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel::TtvLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel(
    QWidget *AOwner)
    : TtvLOHozzajarulasPenzbeliVagyoniBetet(AOwner, sPenzbeliVagyoniBetetBefizetesHelyevel, QSize(666, cCashWithPlaceHeight))
{
    // Replaces the name the base constructor has just set, so the panel is known by the name of
    // its real class.
    setObjectName(u"tvLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel"_s);
    tvlblBefizetesHelye = Control<TtvLabel>("tvlblBefizetesHelye");
    tvrbPenzforgalmiSzamla = Control<TtvRadioButton>("tvrbPenzforgalmiSzamla");
    tvrbHaziPenztar = Control<TtvRadioButton>("tvrbHaziPenztar");
    tvInfoBefizetesHelye = Control<TtvInfo>("tvInfoBefizetesHelye");
    shpBefizetesHelyeHiba = Control<QWidget>("shpBefizetesHelyeHiba");
    // Hidden until UpdateBefizetesHelyeHiba finds a reason to show it; without an element there is
    // nothing to report.
    shpBefizetesHelyeHiba->setVisible(false);
    KeepOnOneLine(tvrbPenzforgalmiSzamla);
    KeepOnOneLine(tvrbHaziPenztar);
    AnchorToRightEdge(this);
}

// The hook holds a bare pointer to this panel. If the panel goes while it is still bound, the
// element must lose the hook, or its next status query would call into a destroyed object.
TtvLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel::~TtvLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel()
{
    if (FHooked && FPénzbeliVagyoniBetétBefizetésHelyével)
        FPénzbeliVagyoniBetétBefizetésHelyével->SetOnQueryState(nullptr);
}

// Keeps the same element under two types, the base's pointer and its own. If the element is a cash
// part without a place, its own pointer is null and AssignControls binds nothing, not even the
// base's rows.
void TtvLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLOHozzajarulasPenzbeliVagyoniBetet::SetNodeHandler(Value);
    FPénzbeliVagyoniBetétBefizetésHelyével =
        dynamic_cast<TPénzbeliVagyoniBetétBefizetésHelyével *>(Value ? Value->GetComponent() : nullptr);
}

// The rows are bound first, then the hook is set, and the frame is brought up to date once by
// hand: the state the element already has would otherwise show no sooner than its next query.
void TtvLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel::AssignControls()
{
    if (!FPénzbeliVagyoniBetétBefizetésHelyével)
        return;
    TtvLOHozzajarulasPenzbeliVagyoniBetet::AssignControls();
    FPénzbeliVagyoniBetétBefizetésHelyével->SetOnQueryState(
        [this](ItvXMLHandlerComponent *) { UpdateBefizetesHelyeHiba(); });
    FHooked = true;
    UpdateBefizetesHelyeHiba();
}

// FHooked is dropped first, so the update hides the frame whatever the element holds. The hook
// goes before the rows are unbound, so that changes during the unbinding do not come back to this
// panel. The base is called last, as it still has its own pointer to unbind with.
void TtvLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel::UnassignControls()
{
    FHooked = false;
    if (FPénzbeliVagyoniBetétBefizetésHelyével)
        FPénzbeliVagyoniBetétBefizetésHelyével->SetOnQueryState(nullptr);
    UpdateBefizetesHelyeHiba();
    FPénzbeliVagyoniBetétBefizetésHelyével = nullptr;
    TtvLOHozzajarulasPenzbeliVagyoniBetet::UnassignControls();
}

// The frame needs a live binding and a missing place. The FHooked test comes first and alone is
// enough to hide it, which UnassignControls relies on.
void TtvLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel::UpdateBefizetesHelyeHiba()
{
    TPénzbeliVagyoniBetétBefizetésHelyével *cash = FPénzbeliVagyoniBetétBefizetésHelyével.data();
    shpBefizetesHelyeHiba->setVisible(FHooked && cash && PlaceMissing(cash, cash->BefizetésHelye));
}

// Not an heir of the other cash panels, as it has neither the amount due nor the deadline. It
// therefore repeats the hook and the frame of the place of payment with its own element type.
TtvLOHozzajarulasPenzbeliVagyoniBetetRendelkezesreBocsatassal::
    TtvLOHozzajarulasPenzbeliVagyoniBetetRendelkezesreBocsatassal(QWidget *AOwner)
    : TtvLOCommonStripe(AOwner, sPenzbeliVagyoniBetetRendelkezesreBocsatassal, QSize(666, cCashHandedOverHeight))
{
    setObjectName(u"tvLOHozzajarulasPenzbeliVagyoniBetetRendelkezesreBocsatassal"_s);
    tvlblOsszeg = Control<TtvLabel>("tvlblOsszeg");
    tvLOMoneyTypeOsszeg = Control<TtvLOCommonMoneyType>("tvLOMoneyTypeOsszeg");
    tvlblBefizetesHelye = Control<TtvLabel>("tvlblBefizetesHelye");
    tvrbPenzforgalmiSzamla = Control<TtvRadioButton>("tvrbPenzforgalmiSzamla");
    tvrbHaziPenztar = Control<TtvRadioButton>("tvrbHaziPenztar");
    tvInfoBefizetesHelye = Control<TtvInfo>("tvInfoBefizetesHelye");
    shpBefizetesHelyeHiba = Control<QWidget>("shpBefizetesHelyeHiba");
    tvlblRendelkezesreBocsatas = Control<TtvLabel>("tvlblRendelkezesreBocsatas");
    tvdsRendelkezesreBocsatas = Control<TtvDateSimple>("tvdsRendelkezesreBocsatas");
    tvInfoRendelkezesreBocsatas = Control<TtvInfo>("tvInfoRendelkezesreBocsatas");
    shpBefizetesHelyeHiba->setVisible(false);
    KeepOnOneLine(tvrbPenzforgalmiSzamla);
    KeepOnOneLine(tvrbHaziPenztar);
    AnchorToRightEdge(this);
}

// Takes the hook off for the same reason as the panel above: the element may outlive this widget.
TtvLOHozzajarulasPenzbeliVagyoniBetetRendelkezesreBocsatassal::
    ~TtvLOHozzajarulasPenzbeliVagyoniBetetRendelkezesreBocsatassal()
{
    if (FHooked && FPénzbeliVagyoniBetétRendelkezésreBocsátással)
        FPénzbeliVagyoniBetétRendelkezésreBocsátással->SetOnQueryState(nullptr);
}

void TtvLOHozzajarulasPenzbeliVagyoniBetetRendelkezesreBocsatassal::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLOCommonStripe::SetNodeHandler(Value);
    FPénzbeliVagyoniBetétRendelkezésreBocsátással =
        dynamic_cast<TPénzbeliVagyoniBetétRendelkezésreBocsátással *>(Value ? Value->GetComponent() : nullptr);
}

// Binds the table, then sets the hook, and evaluates the frame at the end, when FHooked already
// allows it to show.
void TtvLOHozzajarulasPenzbeliVagyoniBetetRendelkezesreBocsatassal::AssignControls()
{
    if (!FPénzbeliVagyoniBetétRendelkezésreBocsátással)
        return;
    AssignRows(FPénzbeliVagyoniBetétRendelkezésreBocsátással);
    FPénzbeliVagyoniBetétRendelkezésreBocsátással->SetOnQueryState(
        [this](ItvXMLHandlerComponent *) { UpdateBefizetesHelyeHiba(); });
    FHooked = true;
    FControlsAssigned = true;
    UpdateBefizetesHelyeHiba();
}

// Both flags fall first, then the hook, then the rows. By the time the frame is updated the
// pointer is null too, so it is hidden.
void TtvLOHozzajarulasPenzbeliVagyoniBetetRendelkezesreBocsatassal::UnassignControls()
{
    FControlsAssigned = false;
    FHooked = false;
    if (FPénzbeliVagyoniBetétRendelkezésreBocsátással) {
        FPénzbeliVagyoniBetétRendelkezésreBocsátással->SetOnQueryState(nullptr);
        UnassignRows(FPénzbeliVagyoniBetétRendelkezésreBocsátással);
    }
    FPénzbeliVagyoniBetétRendelkezésreBocsátással = nullptr;
    UpdateBefizetesHelyeHiba();
    TtvLOCommonStripe::UnassignControls();
}

void TtvLOHozzajarulasPenzbeliVagyoniBetetRendelkezesreBocsatassal::UpdateBefizetesHelyeHiba()
{
    TPénzbeliVagyoniBetétRendelkezésreBocsátással *cash = FPénzbeliVagyoniBetétRendelkezésreBocsátással.data();
    shpBefizetesHelyeHiba->setVisible(FHooked && cash && PlaceMissing(cash, cash->BefizetésHelye));
}

// ---------------------------------------------------------------------------------------
// TtvLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas

TtvLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas::TtvLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas(QWidget *AOwner)
    : TtvLORepeatStripe(AOwner)
{
    setObjectName(u"tvLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas"_s);
    // The width the table was drawn for. The heirs start from this size and grow it in AddRows.
    resize(666, cItemHeight);
    BuildPanel(this, sNemPenzbeli);
    tvlblTorzsbetetNemPenzbeliMegnevezes = Named<TtvLabel>(this, "tvlblTorzsbetetNemPenzbeliMegnevezes");
    tvmemTorzsbetetNemPenzbeliMegnevezes = Named<TtvMemo>(this, "tvmemTorzsbetetNemPenzbeliMegnevezes");
    tvInfoTorzsbetetNemPenzbeliMegnevezes = Named<TtvInfo>(this, "tvInfoTorzsbetetNemPenzbeliMegnevezes");
    tvlblTorzsbetetNemPenzbeliOsszeg = Named<TtvLabel>(this, "tvlblTorzsbetetNemPenzbeliOsszeg");
    tvLOMoneyTorzsbetetNemPenzbeliOsszeg = Named<TtvLOCommonMoneyType>(this, "tvLOMoneyTorzsbetetNemPenzbeliOsszeg");
    tvmemTorzsbetetNemPenzbeliMegnevezes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    AnchorToRightEdge(this);
    // The starting point for resizeEvent: the controls now stand as they should at this width.
    FLaidOutWidth = width();
}

// Moves the right anchored controls by the change since the last layout: from 666 to 800 they get
// 134. The new width is then stored, otherwise the next event would add the same difference again.
void TtvLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas::resizeEvent(QResizeEvent *Event)
{
    TtvLORepeatStripe::resizeEvent(Event);
    FollowRightAnchors(this, width() - FLaidOutWidth);
    FLaidOutWidth = width();
}

// Called from an heir's constructor, after the base's rows are in place. It makes the row Extra
// higher, adds the heir's controls and turns the table's shapes into error frames. The width
// stays, so FLaidOutWidth holds for the new controls too, and the anchors are set again to take
// them in.
void TtvLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas::AddRows(TtvPanelTable Rows, int Extra)
{
    resize(width(), height() + Extra);
    BuildPanel(this, Rows);
    for (const TtvPanelRow &row : Rows)
        if (row.Kind == TtvPanelControl::Shape)
            if (QWidget *shape = Named<QWidget>(this, row.ObjectName))
                MakeErrorFrame(shape);
    AnchorToRightEdge(this);
}

void TtvLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLORepeatStripe::SetNodeHandler(Value);
    FNemPénzbeliVagyoniHozzájárulás =
        dynamic_cast<Hozzajarulas::TNemPénzbeliVagyoniHozzájárulás *>(Value ? Value->GetComponent() : nullptr);
}

void TtvLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas::AssignControls()
{
    Hozzajarulas::TNemPénzbeliVagyoniHozzájárulás *item = FNemPénzbeliVagyoniHozzájárulás;
    if (!item)
        return;
    // The name line, the first three rows of the table; its state is refreshed before the amount
    // is bound.
    AssignPanel(this, std::span(sNemPenzbeli).first(3), item);
    // The row shows its state at once.
    item->Megnevezés->ChildNodeChanged();
    // The remaining two rows, the caption and the input of the amount. Together the two calls
    // cover the table once, and UnassignControls undoes them in one go.
    AssignPanel(this, std::span(sNemPenzbeli).subspan(3), item);
}

void TtvLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas::UnassignControls()
{
    if (FNemPénzbeliVagyoniHozzájárulás)
        UnassignPanel(this, sNemPenzbeli, FNemPénzbeliVagyoniHozzájárulás.data());
    FNemPénzbeliVagyoniHozzájárulás = nullptr;
    TtvLORepeatStripe::UnassignControls();
}

// ---------------------------------------------------------------------------------------
// TtvLORSHozzajarulasTagNemPenzbeliVagyoniHozzajarulas

TtvLORSHozzajarulasTagNemPenzbeliVagyoniHozzajarulas::TtvLORSHozzajarulasTagNemPenzbeliVagyoniHozzajarulas(
    QWidget *AOwner)
    : TtvLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas(AOwner)
{
    setObjectName(u"tvLORSHozzajarulasTagNemPenzbeliVagyoniHozzajarulas"_s);
    // 108 - 72 = 36, one line more.
    AddRows(sTagNemPenzbeli, cTagItemHeight - cItemHeight);
    tvlblRendelkezesreBocsatas = Named<TtvLabel>(this, "tvlblRendelkezesreBocsatas");
    tvdsRendelkezesreBocsatas = Named<TtvDateSimple>(this, "tvdsRendelkezesreBocsatas");
    tvInfoRendelkezesreBocsatas = Named<TtvInfo>(this, "tvInfoRendelkezesreBocsatas");
}

// The base keeps the element under its general type and this class under its own, so that each
// binds its own table.
void TtvLORSHozzajarulasTagNemPenzbeliVagyoniHozzajarulas::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas::SetNodeHandler(Value);
    FTagNemPénzbeliVagyoniHozzájárulás =
        dynamic_cast<TTagNemPénzbeliVagyoniHozzájárulás *>(Value ? Value->GetComponent() : nullptr);
}

void TtvLORSHozzajarulasTagNemPenzbeliVagyoniHozzajarulas::AssignControls()
{
    TTagNemPénzbeliVagyoniHozzájárulás *item = FTagNemPénzbeliVagyoniHozzájárulás;
    if (!item)
        return;
    TtvLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas::AssignControls();
    AssignPanel(this, sTagNemPenzbeli, item);
    item->RendelkezésreBocsátás->ChildNodeChanged();
}

// Undoes AssignControls in reverse: the added line first, then the base's rows through the base's
// own pointer, which is still set.
void TtvLORSHozzajarulasTagNemPenzbeliVagyoniHozzajarulas::UnassignControls()
{
    if (FTagNemPénzbeliVagyoniHozzájárulás)
        UnassignPanel(this, sTagNemPenzbeli, FTagNemPénzbeliVagyoniHozzájárulás.data());
    FTagNemPénzbeliVagyoniHozzájárulás = nullptr;
    TtvLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas::UnassignControls();
}

// ---------------------------------------------------------------------------------------
// TtvLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal

TtvLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal::
    TtvLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal(QWidget *AOwner)
    : TtvLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas(AOwner)
{
    setObjectName(u"tvLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal"_s);
    // 144 - 72 = 72, two lines more. The table has a shape, which AddRows makes into the error
    // frame looked up below.
    AddRows(sNemPenzbeliRendelkezesreBocsatassal, cChoiceItemHeight - cItemHeight);
    tvlblRendelkezesreBocsatas = Named<TtvLabel>(this, "tvlblRendelkezesreBocsatas");
    tvcbAlapitaskor = Named<TtvCheckBox>(this, "tvcbAlapitaskor");
    tvlblCegbejegyzestKovetoen = Named<TtvLabel>(this, "tvlblCegbejegyzestKovetoen");
    tvdsDatumig = Named<TtvDateSimple>(this, "tvdsDatumig");
    tvlblIg = Named<TtvLabel>(this, "tvlblIg");
    tvInfoRendelkezesreBocsatas = Named<TtvInfo>(this, "tvInfoRendelkezesreBocsatas");
    shpRendelkezesreBocsatasHiba = Named<QWidget>(this, "shpRendelkezesreBocsatasHiba");

    // At foundation or by a date: entering one empties the other. Emptying shows the empty
    // value on the other control, which is no change by the user.
    tvcbAlapitaskor->SetOnCheckedTrue([this](QObject *, bool &) {
        // FControlsAssigned is false while AssignPanel loads the controls. Without that test,
        // loading a stored value could count as an entry and empty the other one.
        if (FControlsAssigned && FNemPénzbeliVagyoniHozzájárulás)
            FNemPénzbeliVagyoniHozzájárulás->RendelkezésreBocsátás->Dátumig->Clear();
    });
    // The other direction: a date entered takes the mark off. The handlers are set once, here in
    // the constructor, and look up the bound element at each call, so the row can be bound to
    // another element later.
    tvdsDatumig->SetOnChange([this](QObject *) {
        if (FControlsAssigned && FNemPénzbeliVagyoniHozzájárulás)
            FNemPénzbeliVagyoniHozzájárulás->RendelkezésreBocsátás->Alapításkor->Clear();
    });
}

// FControlsAssigned becomes true right after the hook is set and false before it is removed, so
// here it tells whether a hook may still point at this row.
TtvLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal::
    ~TtvLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal()
{
    if (FControlsAssigned && FNemPénzbeliVagyoniHozzájárulás)
        FNemPénzbeliVagyoniHozzájárulás->SetOnQueryState(nullptr);
}

void TtvLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas::SetNodeHandler(Value);
    // This field has the same name as the base's but another type, and hides it. The two are set
    // and cleared separately: the base's methods work on the base's field.
    FNemPénzbeliVagyoniHozzájárulás =
        dynamic_cast<TNemPénzbeliVagyoniHozzájárulásRendelkezésreBocsátással *>(Value ? Value->GetComponent() : nullptr);
}

// The base binds the name and the amount, then the added lines are bound and both show their
// state. The flag is raised after that, so the handlers that empty the other input stay quiet
// during loading; the frame is evaluated last because it needs the flag.
void TtvLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal::AssignControls()
{
    TNemPénzbeliVagyoniHozzájárulásRendelkezésreBocsátással *item = FNemPénzbeliVagyoniHozzájárulás;
    if (!item)
        return;
    TtvLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas::AssignControls();
    AssignPanel(this, sNemPenzbeliRendelkezesreBocsatassal, item);
    item->RendelkezésreBocsátás->Alapításkor->ChildNodeChanged();
    item->RendelkezésreBocsátás->Dátumig->ChildNodeChanged();
    item->SetOnQueryState([this](ItvXMLHandlerComponent *) { SetRendelkezesreBocsatasHiba(); });
    FControlsAssigned = true;
    SetRendelkezesreBocsatasHiba();
}

// With the flag down the two handlers do nothing while the panel is unbound, so clearing a control
// cannot empty the element's data. The frame update then hides the frame, and the base unbinds its
// own rows last.
void TtvLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal::UnassignControls()
{
    FControlsAssigned = false;
    if (TNemPénzbeliVagyoniHozzájárulásRendelkezésreBocsátással *item = FNemPénzbeliVagyoniHozzájárulás) {
        item->SetOnQueryState(nullptr);
        UnassignPanel(this, sNemPenzbeliRendelkezesreBocsatassal, item);
    }
    SetRendelkezesreBocsatasHiba();
    FNemPénzbeliVagyoniHozzájárulás = nullptr;
    TtvLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas::UnassignControls();
}

void TtvLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal::SetRendelkezesreBocsatasHiba()
{
    // Both or neither of the two, on an item that shows its status.
    TNemPénzbeliVagyoniHozzájárulásRendelkezésreBocsátással *item = FNemPénzbeliVagyoniHozzájárulás;
    // Hidden unless proved otherwise, which covers a row without an element too.
    bool show = false;
    if (FControlsAssigned && item && item->StatusDisplayEnabled()) {
        TRendelkezésreBocsátás *when = item->RendelkezésreBocsátás;
        // With just the date filled the comparison is false == true, so no frame; with both empty
        // it is false == false, and the frame shows.
        show = when->Alapításkor->HasData() == when->Dátumig->HasData();
    }
    shpRendelkezesreBocsatasHiba->setVisible(show);
}

// ---------------------------------------------------------------------------------------
// TtvLOHozzajarulasZrtVagyoniHozzajarulasReszvenyek

TtvLOHozzajarulasZrtVagyoniHozzajarulasReszvenyek::TtvLOHozzajarulasZrtVagyoniHozzajarulasReszvenyek(QWidget *AOwner)
    : TtvLOCommonStripe(AOwner, sReszvenyek, QSize(666, cReszvenyekHeight))
{
    // The three counts are stripes of their own, bound through the paths in the table. The total
    // is one of them, with its own element; this class does no adding.
    setObjectName(u"tvLOHozzajarulasZrtVagyoniHozzajarulasReszvenyek"_s);
    tvlblReszvenyek = Control<TtvLabel>("tvlblReszvenyek");
    tvlblPenzbeliVagyoniHjUtan = Control<TtvLabel>("tvlblPenzbeliVagyoniHjUtan");
    tvLOCNumPenzbeliVagyoniHjUtan = Control<TtvLOCommonNumber>("tvLOCNumPenzbeliVagyoniHjUtan");
    tvlblNemPenzbeliVagyoniHjUtan = Control<TtvLabel>("tvlblNemPenzbeliVagyoniHjUtan");
    tvLOCNumNemPenzbeliVagyoniHjUtan = Control<TtvLOCommonNumber>("tvLOCNumNemPenzbeliVagyoniHjUtan");
    tvlblOsszesen = Control<TtvLabel>("tvlblOsszesen");
    tvLOCNumOsszesen = Control<TtvLOCommonNumber>("tvLOCNumOsszesen");
    AnchorToRightEdge(this);
}

void TtvLOHozzajarulasZrtVagyoniHozzajarulasReszvenyek::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLOCommonStripe::SetNodeHandler(Value);
    FRészvények = dynamic_cast<TRészvények *>(Value ? Value->GetComponent() : nullptr);
}

void TtvLOHozzajarulasZrtVagyoniHozzajarulasReszvenyek::AssignControls()
{
    if (!FRészvények)
        return;
    AssignRows(FRészvények);
    FControlsAssigned = true;
}

// Unbinds the counts while the element is still known, then forgets it.
void TtvLOHozzajarulasZrtVagyoniHozzajarulasReszvenyek::UnassignControls()
{
    FControlsAssigned = false;
    if (FRészvények)
        UnassignRows(FRészvények);
    FRészvények = nullptr;
    TtvLOCommonStripe::UnassignControls();
}

// ---------------------------------------------------------------------------------------
// TtvLOHozzajarulasBase

TtvLOHozzajarulasBase::TtvLOHozzajarulasBase(QWidget *AOwner, TtvPanelTable Rows, const TNames &Names)
    : TtvLOCommonStripe(AOwner, Rows, QSize(666, Rows.back().Geometry.bottom() + 1))
{
    // These four names are the same in the four contribution tables. The money, cash and container
    // names differ from panel to panel, so the heir passes them in Names, and they must match its
    // table.
    tvlblOsszeg = Control<TtvLabel>("tvlblOsszeg");
    tvInfoOsszeg = Control<TtvInfo>("tvInfoOsszeg");
    tvlblNemPenzbeli = Control<TtvLabel>("tvlblNemPenzbeli");
    tvInfoNemPenzbeli = Control<TtvInfo>("tvInfoNemPenzbeli");
    FMoney = Control<TtvLOCommonMoneyType>(Names.Money);
    FCash = Control<TtvStripe>(Names.Cash);
    FContainer = Control<TtvLORepeatStripeContainer>(Names.Container);
    // Set for the panel with share counts alone; elsewhere FShares stays unset, which is why its
    // uses are guarded.
    if (Names.Shares)
        FShares = Control<TtvLOHozzajarulasZrtVagyoniHozzajarulasReszvenyek>(
            "tvLOHozzajarulasZrtVagyoniHozzajarulasReszvenyek");
    // The row is made apart and settled at its own height first; the container then takes
    // that height, moving what lies below it.
    FFirstRow = static_cast<TtvLORepeatStripe *>(Names.RowClass->Create(nullptr));
    FFirstRow->setObjectName(QString::fromLatin1(Names.Row));
    FContainer->SetRSWarningNaming(u"A nem pénzbeli vagyoni hozzájárulás"_s);
    FContainer->SetFirstChild(FFirstRow);
    // The table already gives the container the height of one item, for instance 144 for both in
    // sTorzsBetet, and then there is nothing to correct. A row that settled at another height
    // passes on the difference, negative if it is lower.
    if (const int delta = FFirstRow->height() - FContainer->height())
        FContainer->IncreaseHeightBy(delta);
    AnchorToRightEdge(this);
}

// The base goes first, so that the container has its new width when its rows are fitted to it.
void TtvLOHozzajarulasBase::resizeEvent(QResizeEvent *Event)
{
    TtvLOCommonStripe::resizeEvent(Event);
    FitRowsToWidth(FContainer);
}

// Splits the element through the heir's PartsOf and hands each nested panel its part. For null or
// an element of another type PartsOf gives empty parts; FContribution is then null and
// AssignControls does nothing.
void TtvLOHozzajarulasBase::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLOCommonStripe::SetNodeHandler(Value);
    const TParts parts = PartsOf(Value);
    FContribution = parts.Element;
    if (!parts.Element)
        return;
    FMoney->SetNodeHandler(parts.Amount);
    FCash->SetNodeHandler(parts.Cash);
    // The container needs two things: the sequence that holds the non-cash items, and the
    // contribution element itself.
    FContainer->SetNamedSequence(parts.NonCash);
    FContainer->SetNodeHandler(parts.Element);
    if (FShares)
        FShares->SetNodeHandler(parts.Shares);
}

// Binds the nested panels, which by now have their elements from SetNodeHandler. They are bound
// from top to bottom of the panel.
void TtvLOHozzajarulasBase::AssignControls()
{
    if (!FContribution)
        return;
    // The amount, the cash part, the non-cash items, the shares.
    FMoney->AssignControls();
    FCash->AssignControls();
    FContainer->AssignControls();
    if (FShares)
        FShares->AssignControls();
    FControlsAssigned = true;
}

// The reverse order of AssignControls. The nested panels are called without testing FContribution;
// the cash and share panels test their own element and accept being unbound.
void TtvLOHozzajarulasBase::UnassignControls()
{
    FControlsAssigned = false;
    if (FShares)
        FShares->UnassignControls();
    FContainer->UnassignControls();
    FCash->UnassignControls();
    FMoney->UnassignControls();
    FContribution = nullptr;
    TtvLOCommonStripe::UnassignControls();
}

// ---------------------------------------------------------------------------------------
// The four contribution panels

TtvLOHozzajarulasTorzsBetet::TtvLOHozzajarulasTorzsBetet(QWidget *AOwner)
    : TtvLOHozzajarulasBase(AOwner, sTorzsBetet,
                            {"tvLOCommonMoneyTypeTorzsbetet", "tvLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel",
                             "tvLORSCTorzsbetetNemPenzbeli", "tvLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal",
                             TtvLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal::StaticStripeClass(), false})
{
    // The fields below are typed names for what the base already found. The casts hold because
    // sTorzsBetet builds the cash part from this class and the names above pass this class for the
    // row; changing one of them means changing the cast.
    setObjectName(u"tvLOHozzajarulasTorzsBetet"_s);
    tvLOCommonMoneyTypeTorzsbetet = FMoney;
    tvLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel =
        static_cast<TtvLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel *>(FCash);
    tvLORSCTorzsbetetNemPenzbeli = FContainer;
    tvLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal =
        static_cast<TtvLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal *>(FFirstRow);
}

// Maps the element to the base's parts: element, amount, cash, non-cash items, shares. The last is
// null, as this panel has no share counts. Another type of element gives parts that are all null.
TtvLOHozzajarulasBase::TParts TtvLOHozzajarulasTorzsBetet::PartsOf(ItvXMLHandlerComponent *Value) const
{
    auto *e = dynamic_cast<TTörzsBetét *>(Value ? Value->GetComponent() : nullptr);
    if (!e)
        return {};
    return {e, e->Összeg, e->PénzbeliVagyoniBetét, e->NemPénzbeliVagyoniHozzájárulás, nullptr};
}

TtvLOHozzajarulasETorzsBetet::TtvLOHozzajarulasETorzsBetet(QWidget *AOwner)
    : TtvLOHozzajarulasBase(AOwner, sETorzsBetet,
                            {"tvLOCommonMoneyTypeTorzsbetet", "tvLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel",
                             "tvLORSCTorzsbetetNemPenzbeli", "tvLORSLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas",
                             TtvLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas::StaticStripeClass(), false})
{
    // Differs from the panel above in its item, the plain one without a time of handing over, and
    // in its element type.
    setObjectName(u"tvLOHozzajarulasETorzsBetet"_s);
    tvLOCommonMoneyTypeTorzsbetet = FMoney;
    tvLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel =
        static_cast<TtvLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel *>(FCash);
    tvLORSCTorzsbetetNemPenzbeli = FContainer;
    tvLORSLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas =
        static_cast<TtvLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas *>(FFirstRow);
}

// The same split as above for TETörzsBetét, a type of its own, which is why it has its own cast.
TtvLOHozzajarulasBase::TParts TtvLOHozzajarulasETorzsBetet::PartsOf(ItvXMLHandlerComponent *Value) const
{
    auto *e = dynamic_cast<TETörzsBetét *>(Value ? Value->GetComponent() : nullptr);
    if (!e)
        return {};
    return {e, e->Összeg, e->PénzbeliVagyoniBetét, e->NemPénzbeliVagyoniHozzájárulás, nullptr};
}

TtvLOHozzajarulasVagyoniHozzajarulas::TtvLOHozzajarulasVagyoniHozzajarulas(QWidget *AOwner)
    : TtvLOHozzajarulasBase(AOwner, sVagyoniHozzajarulas,
                            {"tvLOCommonMoneyTypeOsszege", "tvLOHozzajarulasPenzbeliVagyoniBetetRendelkezesreBocsatassal",
                             "tvLORSCNemPenzbeli", "tvLORSHozzajarulasTagNemPenzbeliVagyoniHozzajarulas",
                             TtvLORSHozzajarulasTagNemPenzbeliVagyoniHozzajarulas::StaticStripeClass(), false})
{
    // Both the cash part and the items are the kinds with a date of handing over, so the casts
    // name those classes.
    setObjectName(u"tvLOHozzajarulasVagyoniHozzajarulas"_s);
    tvLOCommonMoneyTypeOsszege = FMoney;
    tvLOHozzajarulasPenzbeliVagyoniBetetRendelkezesreBocsatassal =
        static_cast<TtvLOHozzajarulasPenzbeliVagyoniBetetRendelkezesreBocsatassal *>(FCash);
    tvLORSCNemPenzbeli = FContainer;
    tvLORSHozzajarulasTagNemPenzbeliVagyoniHozzajarulas =
        static_cast<TtvLORSHozzajarulasTagNemPenzbeliVagyoniHozzajarulas *>(FFirstRow);
}

TtvLOHozzajarulasBase::TParts TtvLOHozzajarulasVagyoniHozzajarulas::PartsOf(ItvXMLHandlerComponent *Value) const
{
    auto *e = dynamic_cast<TVagyoniHozzájárulás *>(Value ? Value->GetComponent() : nullptr);
    if (!e)
        return {};
    // The amount's member is Összege here, while the other three elements call it Összeg.
    return {e, e->Összege, e->PénzbeliVagyoniBetét, e->NemPénzbeliVagyoniHozzájárulás, nullptr};
}

TtvLOHozzajarulasZrtVagyoniHozzajarulas::TtvLOHozzajarulasZrtVagyoniHozzajarulas(QWidget *AOwner)
    : TtvLOHozzajarulasBase(AOwner, sZrtVagyoniHozzajarulas,
                            {"tvLOCommonMoneyTypeOsszeg", "tvLOHozzajarulasPenzbeliVagyoniBetet", "tvLORSCNemPenzbeli",
                             "tvLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal",
                             TtvLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal::StaticStripeClass(), true})
{
    // The cash part is the plain one, without a place of payment, and so has no error frame; the
    // items are the kind with the choice between foundation and a date.
    setObjectName(u"tvLOHozzajarulasZrtVagyoniHozzajarulas"_s);
    tvLOCommonMoneyTypeOsszeg = FMoney;
    tvLOHozzajarulasPenzbeliVagyoniBetet = static_cast<TtvLOHozzajarulasPenzbeliVagyoniBetet *>(FCash);
    tvLORSCNemPenzbeli = FContainer;
    tvLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal =
        static_cast<TtvLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal *>(FFirstRow);
    // Filled in because the names above end in true, which makes the base look up the share
    // counts.
    tvLOHozzajarulasZrtVagyoniHozzajarulasReszvenyek = FShares;
}

TtvLOHozzajarulasBase::TParts TtvLOHozzajarulasZrtVagyoniHozzajarulas::PartsOf(ItvXMLHandlerComponent *Value) const
{
    auto *e = dynamic_cast<TZrtVagyoniHozzájárulás *>(Value ? Value->GetComponent() : nullptr);
    if (!e)
        return {};
    // The one panel that passes a fifth part; the base hands it to FShares.
    return {e, e->Összeg, e->PénzbeliVagyoniBetét, e->NemPénzbeliVagyoniHozzájárulás, e->Részvények};
}

} // namespace tv::founding::view
