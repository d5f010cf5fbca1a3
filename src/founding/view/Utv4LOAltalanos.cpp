/*
 * Builds the founding documents' general data panels from row tables and binds their controls to
 * the XML nodes. The constructors build the controls and look them up by name, SetNodeHandler
 * stores the typed node, AssignControls binds the controls and UnassignControls releases them.
 * Rows with a Path are bound through the table, while the addresses and the repeating site and
 * branch rows are bound by hand. The base panel keeps the central administration's tick and
 * address exclusive and frames the pair in red while both are empty. The derived panel opens two
 * gaps in the finished layout for the short names.
 */
#include "founding/view/Utv4LOAltalanos.h"

#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4Info.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4PanelBuilder.h"
#include "core/editor/Utv4Shape.h"
#include "founding/view/Utv4LOAddressEdit.h"
#include "founding/view/Utv4LOAddressInput.h"

#include <QPen>

namespace tv::founding::view {

using namespace Qt::StringLiterals;

namespace {

using K = TtvPanelControl;

// Line pitch and columns shared by the tables below. Inputs run from 236 to at most 236 + 384 =
// 620, so the hints at 630, or at 624 in the repeating rows, stay clear of them.
constexpr int cLine = 34;
constexpr int cInputLeft = 236;
constexpr int cInputWidth = 384;
constexpr int cInfoLeft = 630;
constexpr int cFitSlack = 8;

template<class T>
T *Named(QWidget *Frame, const char *Name)
{
    // Stripes nest and names repeat between them (both row types have a tvLOAddressInput), so the
    // search stops at the frame's own children. A name that matches no control of type T gives
    // null, so the names must agree with the tables.
    return Frame->findChild<T *>(QString::fromLatin1(Name), Qt::FindDirectChildrenOnly);
}

// A name line: caption, memo bound to the element, hint.
#define TV_NAME_LINE(Y_, LabelName_, Caption_, MemoName_, Path_, InfoName_, Hint_)                         \
    {.Kind = K::Label, .ObjectName = LabelName_, .Caption = Caption_, .Geometry = {8, (Y_) + 5, 0, 0}},    \
        {.Kind = K::Memo, .ObjectName = MemoName_, .Caption = Caption_,                                   \
         .Geometry = {cInputLeft, Y_, cInputWidth, 27}, .Path = Path_},                                   \
        {.Kind = K::Info, .ObjectName = InfoName_, .Caption = Hint_, .Geometry = {cInfoLeft, (Y_) + 6, 0, 0}}

// The lines: the name at cTop, the foreign name, the seat, then the two lines of the
// central administration from cCentral, then the two containers.
constexpr int cTop = 6;
constexpr int cCentral = cTop + 3 * cLine;
// The central administration starts at 6 + 3 * 34 = 108, and the first container at 108 + 2 * 34 +
// 4 = 180.
constexpr int cSites = cCentral + 2 * cLine + 4;
constexpr int cBranchHeight = 2 * cLine;

// Building, assigning and unassigning all use this one table. The stripe rows carry no Path, so
// the panel binds them itself; the shape starts hidden and UpdateErrorFrame decides when it shows.
const TtvPanelRow sVHIAltalanosAdatok[] = {
    TV_NAME_LINE(cTop, "tvlblName", "Cégnév: ", "tvmemName", "Cégnév", "tvinfoName", "Kitöltése kötelező"),
    TV_NAME_LINE(cTop + cLine, "tvlblForeignName", "Idegen nyelvű cégnév: ", "tvmemForeignName", "CégIdegenNeve",
                 "tvinfoForeignName", "Szükség esetén kitöltendő"),
    {.Kind = K::Label, .ObjectName = "tvlblSzekhely", .Caption = "Székhely: ", .Geometry = {8, cTop + 2 * cLine + 5, 0, 0}},
    {.Kind = K::Stripe, .ObjectName = "tvloaiSzekhely", .Geometry = {cInputLeft, cTop + 2 * cLine, cInputWidth, 27},
     .StripeClass = TtvLOAddressInput::StaticStripeClass()},
    {.Kind = K::Info, .ObjectName = "tvInfoSzekhely", .Caption = "Kitöltése kötelező",
     .Geometry = {cInfoLeft, cTop + 2 * cLine + 6, 0, 0}},
    {.Kind = K::Shape, .ObjectName = "shpKozpontiUgyintezesHiba",
     .Geometry = {cInputLeft - 4, cCentral - 4, cInputWidth + 8, 2 * cLine}, .Hidden = true},
    {.Kind = K::Label, .ObjectName = "tvlblAKozpontiUgyintezes", .Caption = "A központi ügyintézés ",
     .Geometry = {8, cCentral + 3, 0, 0}},
    {.Kind = K::Info, .ObjectName = "tvInfoKozpontiUgyintezes", .Caption = "Valamelyik pont kötelezően választandó.",
     .Geometry = {cInfoLeft, cCentral + 4, 0, 0}},
    {.Kind = K::CheckBox, .ObjectName = "tvcbHelyeMegegyezikASzekhellyel", .Caption = "helye megegyezik a székhellyel ",
     .Geometry = {cInputLeft, cCentral, 300, 22}, .Path = "KözpontiÜgyintézésHelye/MegegyezikASzekhellyel",
     .TxtChecked = "true", .TxtUnchecked = ""},
    {.Kind = K::Label, .ObjectName = "tvlblAKozpontiUgyintezesCime", .Caption = "címe: ",
     .Geometry = {cInputLeft, cCentral + cLine + 5, 0, 0}},
    {.Kind = K::Stripe, .ObjectName = "tvloaiAKozpontiUgyintezesCime",
     .Geometry = {cInputLeft + 50, cCentral + cLine, cInputWidth - 50, 27},
     .StripeClass = TtvLOAddressInput::StaticStripeClass()},
    {.Kind = K::Stripe, .ObjectName = "tvLORSCTelephely", .Geometry = {0, cSites, 666, 34},
     .StripeClass = TtvLORepeatStripeContainer::StaticStripeClass()},
    {.Kind = K::Stripe, .ObjectName = "tvLORSCFioktelep", .Geometry = {0, cSites + 34, 666, cBranchHeight},
     .StripeClass = TtvLORepeatStripeContainer::StaticStripeClass()},
};
// 180 + 34 + 68 + 6 = 288: room for one site row, one branch row and a margin.
constexpr int cVHIHeight = cSites + 34 + cBranchHeight + 6;

// Both short-name tables give the place a line has once InsertLine has made room: 6 + 34 = 40 here
// and 6 + 3 * 34 = 108 for the foreign short name. Built before its gap is open, a line would lie
// over the one standing there.
const TtvPanelRow sShortName[] = {
    TV_NAME_LINE(cTop + cLine, "tvlblShortName", "Rövidített cégnév: ", "tvmemShortName", "CégRövidNeve",
                 "tvinfoShortName", "Szükség esetén kitöltendő"),
};
const TtvPanelRow sForeignShortName[] = {
    TV_NAME_LINE(cTop + 3 * cLine, "tvlblForeignShortName", "Idegen nyelvű rövidített cégnév: ",
                 "tvmemForeignShortName", "CégIdegenRövidNeve", "tvinfoForeignShortName", "Szükség esetén kitöltendő"),
};

#undef TV_NAME_LINE

const TtvPanelRow sTelephely[] = {
    {.Kind = K::Label, .ObjectName = "tvlblTelephely", .Caption = "Telephely: ", .Geometry = {8, 8, 0, 0}},
    {.Kind = K::Stripe, .ObjectName = "tvLOAddressInput", .Geometry = {cInputLeft, 3, cInputWidth, 27},
     .StripeClass = TtvLOAddressInput::StaticStripeClass()},
    {.Kind = K::Info, .ObjectName = "tvinfoTelephely", .Caption = "Szükség esetén kitöltendő",
     .Geometry = {cInfoLeft - 6, 9, 0, 0}},
};

// Two lines of 34 make up the 68 pixels of cBranchHeight. Only the name has a Path, and it is
// relative to the branch element.
const TtvPanelRow sFioktelep[] = {
    {.Kind = K::Label, .ObjectName = "tvlblFioktelepNeve", .Caption = "Fióktelep neve: ", .Geometry = {8, 8, 0, 0}},
    {.Kind = K::Memo, .ObjectName = "tvmemFioktelepNeve", .Caption = "Fióktelep neve",
     .Geometry = {cInputLeft, 3, cInputWidth, 27}, .Path = "Név"},
    {.Kind = K::Label, .ObjectName = "tvlblFioktelepCime", .Caption = "Fióktelep címe: ",
     .Geometry = {8, cLine + 8, 0, 0}},
    {.Kind = K::Stripe, .ObjectName = "tvLOAddressInput", .Geometry = {cInputLeft, cLine + 3, cInputWidth, 27},
     .StripeClass = TtvLOAddressInput::StaticStripeClass()},
    {.Kind = K::Info, .ObjectName = "tvinfoFioktelep", .Caption = "Szükség esetén kitöltendő",
     .Geometry = {cInfoLeft - 6, 9, 0, 0}},
};

// The memo grows with its text, so it never scrolls.
void FitToText(TtvMemo *Memo)
{
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo->SetAutoHeight(true);
}

// The inner structured address of an address element.
ItvXMLHandlerComponent *StructuredAddress(TTagoltCím *Address)
{
    return Address ? Address->TagoltCím : nullptr;
}

void BindAddress(TtvLOAddressInput *Input, TTagoltCím *Address)
{
    Input->SetNodeHandler(StructuredAddress(Address));
    Input->AssignControls();
}

void UnbindAddress(TtvLOAddressInput *Input)
{
    if (Input->NodeHandler())
        Input->UnassignControls();
}

} // namespace

// ---------------------------------------------------------------------------------------
// TtvLORSAltalanosTelephely

TtvLORSAltalanosTelephely::TtvLORSAltalanosTelephely(QWidget *AOwner) : TtvLORepeatStripe(AOwner)
{
    setObjectName(u"tvLORSAltalanosTelephely"_s);
    resize(666, 34);
    BuildPanel(this, sTelephely);
    tvlblTelephely = Named<TtvLabel>(this, "tvlblTelephely");
    tvLOAddressInput = Named<TtvLOAddressInput>(this, "tvLOAddressInput");
    tvinfoTelephely = Named<TtvInfo>(this, "tvinfoTelephely");
}

void TtvLORSAltalanosTelephely::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLORepeatStripe::SetNodeHandler(Value);
    // Another kind of node gives null here, and AssignControls then leaves the row unbound.
    FTagoltCím = dynamic_cast<TTagoltCím *>(Value ? Value->GetComponent() : nullptr);
}

void TtvLORSAltalanosTelephely::AssignControls()
{
    if (FTagoltCím)
        BindAddress(tvLOAddressInput, FTagoltCím);
}

void TtvLORSAltalanosTelephely::UnassignControls()
{
    UnbindAddress(tvLOAddressInput);
    FTagoltCím = nullptr;
    TtvLORepeatStripe::UnassignControls();
}

// ---------------------------------------------------------------------------------------
// TtvLORSAltalanosFioktelep

TtvLORSAltalanosFioktelep::TtvLORSAltalanosFioktelep(QWidget *AOwner) : TtvLORepeatStripe(AOwner)
{
    setObjectName(u"tvLORSAltalanosFioktelep"_s);
    resize(666, cBranchHeight);
    BuildPanel(this, sFioktelep);
    tvlblFioktelepNeve = Named<TtvLabel>(this, "tvlblFioktelepNeve");
    tvmemFioktelepNeve = Named<TtvMemo>(this, "tvmemFioktelepNeve");
    tvlblFioktelepCime = Named<TtvLabel>(this, "tvlblFioktelepCime");
    tvLOAddressInput = Named<TtvLOAddressInput>(this, "tvLOAddressInput");
    tvinfoFioktelep = Named<TtvInfo>(this, "tvinfoFioktelep");
    FitToText(tvmemFioktelepNeve);
}

void TtvLORSAltalanosFioktelep::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLORepeatStripe::SetNodeHandler(Value);
    FFióktelep = dynamic_cast<TFióktelep *>(Value ? Value->GetComponent() : nullptr);
}

void TtvLORSAltalanosFioktelep::AssignControls()
{
    if (!FFióktelep)
        return;
    AssignPanel(this, sFioktelep, FFióktelep.data());
    // The row shows its state at once.
    FFióktelep->Név->ChildNodeChanged();
    BindAddress(tvLOAddressInput, FFióktelep->Cím);
}

void TtvLORSAltalanosFioktelep::UnassignControls()
{
    UnbindAddress(tvLOAddressInput);
    // UnassignPanel takes the node as well as the table, so the pointer may be cleared only
    // afterwards.
    if (FFióktelep)
        UnassignPanel(this, sFioktelep, FFióktelep.data());
    FFióktelep = nullptr;
    TtvLORepeatStripe::UnassignControls();
}

// ---------------------------------------------------------------------------------------
// TtvLOAltalanosVHIAltalanosAdatok

TtvLOAltalanosVHIAltalanosAdatok::TtvLOAltalanosVHIAltalanosAdatok(QWidget *AOwner) : TtvStripe(AOwner)
{
    setObjectName(u"tvLOAltalanosVHIAltalanosAdatok"_s);
    resize(666, cVHIHeight);
    BuildPanel(this, sVHIAltalanosAdatok);
    tvlblName = Named<TtvLabel>(this, "tvlblName");
    tvmemName = Named<TtvMemo>(this, "tvmemName");
    tvinfoName = Named<TtvInfo>(this, "tvinfoName");
    tvlblForeignName = Named<TtvLabel>(this, "tvlblForeignName");
    tvmemForeignName = Named<TtvMemo>(this, "tvmemForeignName");
    tvinfoForeignName = Named<TtvInfo>(this, "tvinfoForeignName");
    tvlblSzekhely = Named<TtvLabel>(this, "tvlblSzekhely");
    tvloaiSzekhely = Named<TtvLOAddressInput>(this, "tvloaiSzekhely");
    tvInfoSzekhely = Named<TtvInfo>(this, "tvInfoSzekhely");
    tvlblAKozpontiUgyintezes = Named<TtvLabel>(this, "tvlblAKozpontiUgyintezes");
    tvInfoKozpontiUgyintezes = Named<TtvInfo>(this, "tvInfoKozpontiUgyintezes");
    tvcbHelyeMegegyezikASzekhellyel = Named<TtvCheckBox>(this, "tvcbHelyeMegegyezikASzekhellyel");
    tvlblAKozpontiUgyintezesCime = Named<TtvLabel>(this, "tvlblAKozpontiUgyintezesCime");
    tvloaiAKozpontiUgyintezesCime = Named<TtvLOAddressInput>(this, "tvloaiAKozpontiUgyintezesCime");
    shpKozpontiUgyintezesHiba = Named<tvShape>(this, "shpKozpontiUgyintezesHiba");
    shpKozpontiUgyintezesHiba->SetPen(QPen(Qt::red, 2));
    // The frame marks on screen that a choice is still open; it stays off the printed paper.
    shpKozpontiUgyintezesHiba->SetPrintable(false);
    for (TtvMemo *memo : {tvmemName, tvmemForeignName})
        FitToText(memo);

    tvLORSCTelephely = Named<TtvLORepeatStripeContainer>(this, "tvLORSCTelephely");
    tvLORSCFioktelep = Named<TtvLORepeatStripeContainer>(this, "tvLORSCFioktelep");
    // The rows are created as children of their containers and handed over through SetFirstChild,
    // so they are not in the panel's table and Named would not find them from here.
    tvLORSTelephely = new TtvLORSAltalanosTelephely(tvLORSCTelephely);
    tvLORSTelephely->setObjectName(u"tvLORSTelephely"_s);
    tvLORSFioktelep = new TtvLORSAltalanosFioktelep(tvLORSCFioktelep);
    tvLORSFioktelep->setObjectName(u"tvLORSFioktelep"_s);
    tvLORSCTelephely->SetRSWarningNaming(u"A telephely"_s);
    tvLORSCTelephely->SetFirstChild(tvLORSTelephely);
    tvLORSCFioktelep->SetRSWarningNaming(u"A fióktelep"_s);
    tvLORSCFioktelep->SetFirstChild(tvLORSFioktelep);

    // The seat or an address, never both.
    tvcbHelyeMegegyezikASzekhellyel->SetOnCheckedTrue([this](QObject *, bool &) {
        // Ticking the box empties the address. The line is then empty too, so OnMemoFilled stays
        // silent and does not take the new tick away again.
        if (FControlsAssigned)
            tvloaiAKozpontiUgyintezesCime->Clear();
    });
    tvloaiAKozpontiUgyintezesCime->SetOnMemoFilled([this](QObject *) {
        // The counterpart: text on the address line clears the tick in the document. BindAddress
        // gets here as well, since setting a node refreshes the line, so without FControlsAssigned
        // merely opening a document with a stored address would already write to it.
        if (FControlsAssigned && FVHIÁltalánosAdatok)
            FVHIÁltalánosAdatok->KözpontiÜgyintézésHelye->MegegyezikASzekhellyel->Clear();
    });
}

void TtvLOAltalanosVHIAltalanosAdatok::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvStripe::SetNodeHandler(Value);
    FVHIÁltalánosAdatok = dynamic_cast<TVHIÁltalánosAdatok *>(Value ? Value->GetComponent() : nullptr);
    if (TVHIÁltalánosAdatok *general = FVHIÁltalánosAdatok) {
        tvLORSCTelephely->SetNamedSequence(general->CégTelephelyek->Telephely);
        tvLORSCTelephely->SetNodeHandler(general->CégTelephelyek);
        tvLORSCFioktelep->SetNamedSequence(general->CégFióktelepek->Fióktelep);
        tvLORSCFioktelep->SetNodeHandler(general->CégFióktelepek);
    }
}

void TtvLOAltalanosVHIAltalanosAdatok::AssignControls()
{
    TVHIÁltalánosAdatok *general = FVHIÁltalánosAdatok;
    if (!general)
        return;
    AssignPanel(this, sVHIAltalanosAdatok, general);
    BindAddress(tvloaiSzekhely, general->Székhely);
    BindAddress(tvloaiAKozpontiUgyintezesCime, general->KözpontiÜgyintézésHelye->Cím);
    tvLORSCTelephely->AssignControls();
    tvLORSCFioktelep->AssignControls();
    // The callback holds a pointer to this panel, so UnassignControls has to take it back before
    // the panel lets go of the node.
    general->SetOnQueryState([this](ItvXMLHandlerComponent *) { UpdateErrorFrame(); });
    UpdateErrorFrame();
    // Raised last: up to here the controls are only being filled from the document, and the tick
    // and address callbacks must not react.
    FControlsAssigned = true;
}

void TtvLOAltalanosVHIAltalanosAdatok::UnassignControls()
{
    // Lowered first, so that changes in the controls during unbinding cannot clear the tick or the
    // address in the document.
    FControlsAssigned = false;
    if (TVHIÁltalánosAdatok *general = FVHIÁltalánosAdatok) {
        general->SetOnQueryState(nullptr);
        tvLORSCFioktelep->UnassignControls();
        tvLORSCTelephely->UnassignControls();
        UnbindAddress(tvloaiAKozpontiUgyintezesCime);
        UnbindAddress(tvloaiSzekhely);
        UnassignPanel(this, sVHIAltalanosAdatok, general);
    }
    FVHIÁltalánosAdatok = nullptr;
    // With the pointer already null, this hides the frame.
    UpdateErrorFrame();
    TtvStripe::UnassignControls();
}

void TtvLOAltalanosVHIAltalanosAdatok::UpdateErrorFrame()
{
    // Neither the seat ticked nor an address given.
    TVHIÁltalánosAdatok *general = FVHIÁltalánosAdatok;
    // An unbound panel shows no frame; the test of general also keeps the node from being read
    // when there is none.
    shpKozpontiUgyintezesHiba->setVisible(general && !general->KözpontiÜgyintézésHelye->HasData());
}

void TtvLOAltalanosVHIAltalanosAdatok::InsertLine(int Y, int Height)
{
    // The controls are shifted and the panel grows by the same amount: the two calls in the
    // derived constructor take it from 288 to 356 pixels.
    MoveControlsVerticallyFromPos(Y, Height);
    resize(width(), height() + Height);
}

// ---------------------------------------------------------------------------------------
// TtvLOAltalanosAltalanosAdatok

TtvLOAltalanosAltalanosAdatok::TtvLOAltalanosAltalanosAdatok(QWidget *AOwner) : TtvLOAltalanosVHIAltalanosAdatok(AOwner)
{
    setObjectName(u"tvLOAltalanosAltalanosAdatok"_s);
    // Below the name, resp. the foreign name; the memos may have fitted their height to
    // the font by a few pixels since they were placed.
    InsertLine(cTop + cLine - cFitSlack, cLine);
    // The cut above was made at 6 + 34 - 8 = 32, between the name line at 6 and the foreign name
    // at 40. The foreign name has moved to 74 and the short name takes its old place.
    BuildPanel(this, sShortName);
    // The foreign name now stands at 74 and the seat at 108. The cut at 6 + 102 - 8 = 100 falls
    // between them, so the seat and what follows it move down again, the seat to 142. These
    // numbers hold only after the first gap has been opened.
    InsertLine(cTop + 3 * cLine - cFitSlack, cLine);
    BuildPanel(this, sForeignShortName);
    tvlblShortName = Named<TtvLabel>(this, "tvlblShortName");
    tvmemShortName = Named<TtvMemo>(this, "tvmemShortName");
    tvinfoShortName = Named<TtvInfo>(this, "tvinfoShortName");
    tvlblForeignShortName = Named<TtvLabel>(this, "tvlblForeignShortName");
    tvmemForeignShortName = Named<TtvMemo>(this, "tvmemForeignShortName");
    tvinfoForeignShortName = Named<TtvInfo>(this, "tvinfoForeignShortName");
    for (TtvMemo *memo : {tvmemShortName, tvmemForeignShortName})
        FitToText(memo);
    // Each short name follows the name it shortens.
    QWidget::setTabOrder(tvmemName, tvmemShortName);
    // Qt's default tab order follows creation, which would put these late controls at the end.
    // Each call links one pair, so the calls must run in this order to give name, short name,
    // foreign name, foreign short name, seat.
    QWidget::setTabOrder(tvmemShortName, tvmemForeignName);
    QWidget::setTabOrder(tvmemForeignName, tvmemForeignShortName);
    QWidget::setTabOrder(tvmemForeignShortName, tvloaiSzekhely);
}

void TtvLOAltalanosAltalanosAdatok::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLOAltalanosVHIAltalanosAdatok::SetNodeHandler(Value);
    // The base class casts the same node to its own type separately, so the shared lines do not
    // depend on this cast succeeding.
    FÁltalánosAdatok = dynamic_cast<TÁltalánosAdatok *>(Value ? Value->GetComponent() : nullptr);
}

void TtvLOAltalanosAltalanosAdatok::AssignControls()
{
    TtvLOAltalanosVHIAltalanosAdatok::AssignControls();
    if (TÁltalánosAdatok *general = FÁltalánosAdatok) {
        // FControlsAssigned is already true here; only the tick and address callbacks consult it,
        // so binding the short names this late does not disturb them.
        AssignPanel(this, sShortName, general);
        AssignPanel(this, sForeignShortName, general);
    }
}

void TtvLOAltalanosAltalanosAdatok::UnassignControls()
{
    if (TÁltalánosAdatok *general = FÁltalánosAdatok) {
        // The added lines are released before the base lines, the reverse of AssignControls, and
        // while the node is still known.
        UnassignPanel(this, sForeignShortName, general);
        UnassignPanel(this, sShortName, general);
    }
    FÁltalánosAdatok = nullptr;
    TtvLOAltalanosVHIAltalanosAdatok::UnassignControls();
}

} // namespace tv::founding::view
