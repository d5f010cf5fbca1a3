/*
 * Builds the form stripes that hold the data of a firm or other organisation, binds them to an XML
 * node and exchanges that data with the firm picker and the client base. Each stripe creates its
 * controls from a row table plus a separate seat address, and the same table is used again to bind
 * them when a handler arrives in SetNodeHandler. UnassignControls undoes the binding. The richer
 * stripes extend simpler ones by pushing the lower controls down and building more rows into the
 * gap, so the pixel positions of a level depend on those of the level before. Where a delivery
 * agent can be given, the agent's sheet reads the same handler pointer that SetNodeHandler sets
 * and UnassignControls clears.
 */
#include "request/view/Utv4NemTermSzemely.h"

#include "core/clients/ClientBase.h"
#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4EditWithList.h"
#include "core/editor/Utv4FirmRegNo.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "core/model/UDocUtils.h"
#include "request/Utv4PersonTypes.h"
#include "request/view/Utv4FirmPicker.h"
#include "core/editor/Utv4PickLines.h"
#include "request/view/Utv4TermSzemelyAdo.h"

#include <algorithm>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace tv {

// Gives the "Cégmutató" element that stands for a firm id. An id that already sits in one yields
// that live parent, not a copy; otherwise a new element is built around a deep clone, so the id
// stays where it is in its own document. The new element is not inserted into the tree.
IXMLNode FirmClientBaseEntry(const IXMLNode &FirmId)
{
    const IXMLNode parent = FirmId.ParentNode();
    if (!parent.IsNull() && parent.NodeType() == ntElement && parent.LocalName() == u"Cégmutató"_s)
        return parent;
    // Created by the id's own document and in its namespace, so that the wrapper and the cloned
    // child belong together.
    const IXMLNode entry = FirmId.OwnerDocument().CreateElement(u"Cégmutató"_s, FirmId.NamespaceURI());
    entry.ChildNodes().Add(FirmId.CloneNode(true));
    return entry;
}

void SaveFirmIdToClientBase(const IXMLNode &FirmId)
{
    SaveEntryToClientBase(FirmClientBaseEntry(FirmId));
}

} // namespace tv

namespace tv::request {

namespace {

using K = TtvPanelControl;

// Shared by the stripes below, whatever their height; the tools button at x 542 and the widened
// box of SetNoTaxIdCaption rely on it.
constexpr int cFirmStripeWidth = 605;

// The paths have no "CégAzonosító/" prefix, unlike the later tables, because this stripe is bound
// to the firm id itself and not to the "Cégmutató" around it. The seat is missing here since
// MakeSeat creates it and BindAddress binds it.
const TtvPanelRow sNemTermSzemely[] = {
    {K::Label, "tvLabel1", "Cégjegyzékszám:", QRect(0, 5, 215, 18)},
    {K::FirmRegNo, "tvFirmRegNo1", "Cégjegyzékszám", QRect(220, 2, 0, 0), "Cégjegyzékszám"},
    {K::Label, "tvLabel9", "EUID:", QRect(0, 35, 215, 18)},
    {K::Edit, "tvEdit5", "EUID", QRect(220, 32, 250, 22), "EUID", 40},
    {K::CheckBox, "tvCheckBox3", "A szervezet EUID-val nem rendelkezik:", QRect(0, 60, 420, 22), "NincsEUID", 0, "true"},
    {K::Label, "tvLabel5", "Elnevezése:", QRect(0, 90, 120, 18)},
    {K::Memo, "tvMemo1", "Elnevezés", QRect(125, 88, 460, 36), "Név"},
};

// These rows fill y 88 to 126, the 38 pixels that the constructor opens by lowering the name and
// the seat.
const TtvPanelRow sKezbesitesiMegbizott[] = {
    {K::Label, "tvLabel2",
     "Cégnek nem minősülő egyéb szervezet esetén a nyilvántartási szám vagy nyilvántartási szám/kamarai azonosító szám:",
     QRect(0, 88, 420, 38), "", 0, nullptr, nullptr, true, dtNone, 10},
    {K::Edit, "tvEdit1", "Nyilvántartási szám", QRect(425, 96, 160, 22), "NyilvántartásiSzám", 50},
};

// The name is in tvMemo2 here, while tvMemo1 holds the foreign registration authority; code that
// copies between stripes must keep the two apart. The jump from y 238 to 384 leaves room for the
// seat placed at 242.
const TtvPanelRow sNemTermSzemelyX[] = {
    {K::Label, "tvLabel1", "Cég esetén cégjegyzékszám:", QRect(0, 5, 215, 18)},
    {K::FirmRegNo, "tvFirmRegNo1", "Cégjegyzékszám", QRect(220, 2, 0, 0), "CégAzonosító/Cégjegyzékszám"},
    {K::Label, "tvLabel2", "Cégnek nem minősülő egyéb szervezet esetén a nyilvántartási szám:", QRect(0, 30, 330, 38)},
    {K::Edit, "tvEdit1", "Nyilvántartási szám", QRect(335, 38, 250, 22), "CégAzonosító/NyilvántartásiSzám", 50},
    {K::Label, "tvLabel9", "EUID:", QRect(0, 75, 120, 18)},
    {K::Edit, "tvEdit5", "EUID", QRect(125, 72, 250, 22), "CégAzonosító/EUID", 40},
    {K::CheckBox, "tvCheckBox3", "A szervezet EUID-val nem rendelkezik:", QRect(0, 98, 420, 22),
     "CégAzonosító/NincsEUID", 0, "true"},
    {K::Label, "tvLabel3", "Külföldi cég, szervezet esetén a nyilvántartási szám :", QRect(0, 124, 330, 38)},
    {K::Edit, "tvEdit2", "Külföldi nyilvántartási szám", QRect(335, 132, 250, 22),
     "CégAzonosító/KülföldiNyilvántartásiSzám", 50},
    {K::Label, "tvLabel4", "Külföldi cég, szervezet esetén a nyilvántartási hatóság:", QRect(0, 164, 330, 38)},
    {K::Memo, "tvMemo1", "Nyilvántartó hatóság", QRect(335, 164, 250, 38), "CégAzonosító/KülföldiNyilvántartóHatóságNeve"},
    {K::Label, "tvLabel5", "Elnevezése:", QRect(0, 211, 120, 18)},
    {K::Memo, "tvMemo2", "Elnevezés", QRect(125, 208, 460, 30), "CégAzonosító/Név"},
    {K::CheckBox, "tvCheckBox1", "Kézbesítési megbízott adatai:", QRect(0, 384, 300, 20)},
};

// Inserted at y 336, below the seat.
const TtvPanelRow sXAdo[] = {
    {K::Label, "tvLabel6", "Adószáma:", QRect(0, 339, 120, 18)},
    {K::Edit, "tvEdit3", "Adószám", QRect(125, 336, 120, 22), "CégAzonosító/Adószám"},
    {K::Label, "tvLabel7", "Külföldi közteherviselési azonosító:", QRect(0, 369, 255, 18)},
    {K::Edit, "tvEdit4", "Külföldi közteherviselési azonosító", QRect(258, 366, 170, 22),
     "CégAzonosító/KülföldiAdószám", 40},
    {K::Label, "tvLabel8", "Ország:", QRect(434, 369, 60, 18)},
    {K::EditWithList, "tvEditWithList1", "Országkód", QRect(495, 366, 50, 22), "CégAzonosító/Ország", 2},
};

// Takes the row at y 444, where the agent box stands after the tax rows have been inserted.
const TtvPanelRow sXAdoNincsKulfoldi[] = {
    {K::CheckBox, "tvCheckBox2", "A tag külföldi közteherviselési azonosítóval nem rendelkezik:", QRect(0, 444, 480, 22),
     "CégAzonosító/NincsAdószám", 0, "true"},
};

// Keeps the control names of the larger table, so the name is tvMemo2 although there is no
// tvMemo1.
const TtvPanelRow sNemTermSzemelyMegbizott[] = {
    {K::Label, "tvLabel1", "Cégjegyzékszám:", QRect(0, 5, 200, 18)},
    {K::FirmRegNo, "tvFirmRegNo1", "Cégjegyzékszám", QRect(205, 2, 0, 0), "CégAzonosító/Cégjegyzékszám"},
    {K::Label, "tvLabel9", "EUID:", QRect(0, 35, 200, 18)},
    {K::Edit, "tvEdit5", "EUID", QRect(205, 32, 250, 22), "CégAzonosító/EUID", 40},
    {K::CheckBox, "tvCheckBox3", "A szervezet EUID-val nem rendelkezik:", QRect(0, 60, 420, 22),
     "CégAzonosító/NincsEUID", 0, "true"},
    {K::Label, "tvLabel5", "Elnevezése:", QRect(0, 90, 120, 18)},
    {K::Memo, "tvMemo2", "Elnevezés", QRect(125, 88, 460, 40), "CégAzonosító/Név"},
    {K::CheckBox, "tvCheckBox1", "Kézbesítési megbízott adatai:", QRect(0, 234, 300, 20)},
};

// The name is tvMemo1 in this table, not tvMemo2 as in the other two that are bound to a
// "Cégmutató".
const TtvPanelRow sKulfoldiVallalkozasMegbizott[] = {
    {K::Label, "tvLabel6", "Elnevezése:", QRect(0, 4, 120, 18)},
    {K::Memo, "tvMemo1", "Elnevezés", QRect(125, 2, 460, 40), "CégAzonosító/Név"},
    {K::CheckBox, "tvCheckBox1", "Kézbesítési megbízott adatai:", QRect(0, 150, 300, 20)},
};

// Only the position is set, the size being the address control's own. The fixed object name means
// a stripe can hold one such seat if lookups by name are to stay unambiguous.
TtvAddress *MakeSeat(QWidget *Parent, int Y)
{
    auto *a = new TtvAddress(Parent);
    a->setObjectName(u"tvAddress1"_s);
    a->move(0, Y);
    a->SetTitle(u"Székhelye:"_s);
    return a;
}

// Only direct children are touched, so check boxes inside the seat keep their own alignment. It
// sees just the controls that exist when it runs: a derived constructor that adds a box or a long
// label later has to set these properties itself.
void SetUpBoxes(QWidget *Frame)
{
    for (TtvCheckBox *box : Frame->findChildren<TtvCheckBox *>(Qt::FindDirectChildrenOnly))
        box->SetAlignment(taLeftJustify);
    // Not every stripe has these labels, and a missing one is simply skipped.
    for (const char *name : {"tvLabel2", "tvLabel3", "tvLabel4"})
        if (auto *l = Frame->findChild<TtvLabel *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly))
            l->setWordWrap(true);
}

// Puts the pick and save tools at the stripe's upper right. The callers' callbacks capture the
// stripe itself, so the tools must not outlive it.
TtvStripeTools *MakeTools(TtvStripe *Stripe, std::function<void()> Pick, std::function<void()> Save,
                          std::function<bool()> CanSave)
{
    auto *tools = new TtvStripeTools(Stripe, QPoint(542, 0));
    tools->OnPick = std::move(Pick);
    tools->OnSave = std::move(Save);
    tools->CanSave = std::move(CanSave);
    return tools;
}

// The registration number goes in as the third argument and the last two stay empty, whereas
// TtvNemTermSzemelyXAdo::IsEntryComplete fills those three with the tax number, the foreign tax
// identifier and the country.
bool FirmComplete(const TtvMemo *Name, const TtvAddress *Seat, TtvFirmRegNo *RegNo)
{
    return IsFirmDataComplete(Name->toPlainText(), Seat->tvEditWithList2->text(), RegNo->GetXMLValue(), QString(),
                              QString());
}

// Goes through the XML form of the value, so one function serves edits, memos, check boxes and the
// registration number. There is no test for an empty source: its value is handed over too, in
// place of what the target held.
void CopyValue(ItvXMLInputControl *Target, ItvXMLInputControl *Source)
{
    Target->SetXMLValue(Source->GetXMLValue());
}

// The picker shows its firm in a TtvNemTermSzemelyXAdo, so the CopyPicked methods read from that
// stripe's controls and must use its control names. The pointer is good only while the picker
// lives.
TtvNemTermSzemelyXAdo *Picked(TtvFirmPickerBase &Picker)
{
    return Picker.tvNemTermSzemelyXAdo1;
}

// The stripes of a "Cégmutató" (kept by the stripe before this): their rows, the seat
// below its "CégAzonosító", then the agent's sheet where one is due.
void BindFirm(TtvBindingList &Bindings, TtvStripe *Stripe, TtvPanelTable Rows, TtvAddress *Seat, TtvAgentSheets *Sheets,
              ItvXMLHandlerComponent *Value)
{
    Bindings.BindRows(Stripe, Rows, Value);
    Bindings.BindAddress(Seat, atBoth, Value, u"CégAzonosító"_s);
    Sheets->ShowIfNeeded();
}

// Runs in the reverse order of BindFirm: the agent's sheet goes first, while the firm's bindings
// still stand.
void UnbindFirm(TtvBindingList &Bindings, TtvAgentSheets *Sheets)
{
    Sheets->HideOnUnbinding();
    Bindings.Unbind();
}

// The delivery agent's sheet behind the agent box. Firm is a member of Stripe, which
// owns the sheet.
TtvAgentSheets *MakeFirmSheets(TtvStripe *Stripe, TtvCheckBox *AgentBox, const THandlerPointer<TCégmutató> &Firm)
{
    auto *sheets = new TtvAgentSheets(Stripe, AgentBox, false);
    // The reference is read at each call, so one sheets object follows the stripe from handler to
    // handler and gets null while none is bound. Capturing a copy would freeze the value the
    // pointer had in the constructor.
    sheets->Agent = [&Firm]() -> TtvNodeHandler * { return Firm ? Firm->KézbesítésiMegbízott : nullptr; };
    return sheets;
}

// A caption too long for its place wraps; the controls below it move down by the lines it
// adds, and the stripe (and the frames around it) grow by as much.
void FitCaption(TtvStripe *Stripe, TtvLabel *Label, const QString &Text)
{
    // For example, a label at y 5 and 18 high whose text needs 36 gives a growth of 18: controls
    // from y 23 down move by 18, the label becomes 36 high and the stripe 18 higher. The number
    // field beside it, at y 2, stays. A shorter caption set later does not take the growth back.
    Label->setText(Text);
    if (Label->fontMetrics().horizontalAdvance(Text) <= Label->contentsRect().width())
        return;
    // Wrapping has to be on before heightForWidth is asked, so that it counts the wrapped lines.
    Label->setWordWrap(true);
    const int growth = Label->heightForWidth(Label->width()) - Label->height();
    if (growth <= 0)
        return;
    Stripe->MoveControlsVerticallyFromPos(Label->y() + Label->height(), growth);
    Label->resize(Label->width(), Label->height() + growth);
    Stripe->IncreaseHeightBy(growth);
}

// A box whose wrapped caption takes more lines than its height grows to them: upwards into
// the free room above it as far as that goes (the stripe keeps its height), the rest
// downwards, the controls below it and the stripe growing by as much.
void FitBoxCaption(TtvStripe *Stripe, TtvCheckBox *Box)
{
    // Take tvCheckBox2 at y 444, 22 high, with the fields above it ending at 388: the free room is
    // 444 - 388 - 6 = 50. A growth of 18 goes wholly upwards, giving y 426 and height 40. A growth
    // of 60 goes 50 up and 10 down, giving y 394 and height 82, and the agent box moves from 474
    // to 484.
    constexpr int cRowGap = 6;
    const int growth = Box->CaptionOverflow();
    if (growth <= 0)
        return;
    int above = 0;
    // Finds the lowest bottom edge above the box. isHidden is used and not isVisible, because the
    // controls of a stripe that is not yet on screen are not visible either, but they still take
    // up room.
    for (QWidget *w : Stripe->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w != Box && !w->isHidden() && w->y() + w->height() <= Box->y())
            above = std::max(above, w->y() + w->height());
    // The clamp gives 0 when the gap above is already smaller than cRowGap, so the box is never
    // pushed downwards by a negative value.
    const int up = std::clamp(Box->y() - above - cRowGap, 0, growth);
    const int down = growth - up;
    // Must come before setGeometry, since the limit is the old bottom of the box; the new one
    // could lie below controls that have to move.
    if (down > 0)
        Stripe->MoveControlsVerticallyFromPos(Box->y() + Box->height(), down);
    Box->setGeometry(Box->x(), Box->y() - up, Box->width(), Box->height() + growth);
    if (down > 0)
        Stripe->IncreaseHeightBy(down);
}

// Lets a restriction to exactly one kind of address through; any other value, an empty set
// included, becomes both kinds.
TAddressTypeSet Accepted(TAddressTypeSet Types)
{
    return Types == atHungarian || Types == atForeign ? Types : atBoth;
}

} // namespace

// Lets the user choose a firm and hands the picker to Copy, only if ExecPicker returns true. The
// picker is destroyed on return, so Copy has to take the values at once and keep no pointer into
// it.
void RunFirmPicker(TtvStripe *Stripe, const std::function<void(TtvFirmPickerBase &)> &Copy)
{
    QWidget *parent = PickerParent(Stripe);
    // A second firm document calls for the dual picker; with none, the plain one is enough. The
    // unique_ptr frees the picker here instead of leaving it to its parent, which would keep it as
    // long as the parent lives.
    std::unique_ptr<TtvFirmPickerBase> picker;
    if (!FirmPickerSecondDocument().IsNull())
        picker = std::make_unique<TtvFirmDualPicker>(parent);
    else
        picker = std::make_unique<TtvFirmPicker>(parent);
    if (ExecPicker(Stripe, *picker))
        Copy(*picker);
}

// ---------------------------------------------------------------------------------------
// TtvNemTermSzemely, TtvNemTermSzemelyKezbesitesiMegbizott

TtvNemTermSzemely::TtvNemTermSzemely(QWidget *AOwner) : TtvStripe(AOwner)
{
    // BuildPanel must run before the lookups, which find the controls by the object names in the
    // table. The seat at 130 follows the name memo, which ends at 88 + 36 = 124.
    setObjectName(u"tvNemTermSzemely"_s);
    resize(cFirmStripeWidth, 232);
    BuildPanel(this, sNemTermSzemely);
    tvLabel1 = Control<TtvLabel>(this, "tvLabel1");
    tvFirmRegNo1 = Control<TtvFirmRegNo>(this, "tvFirmRegNo1");
    tvLabel9 = Control<TtvLabel>(this, "tvLabel9");
    tvEdit5 = Control<TtvEdit>(this, "tvEdit5");
    MakeUpperCase(tvEdit5);
    tvCheckBox3 = Control<TtvCheckBox>(this, "tvCheckBox3");
    tvLabel5 = Control<TtvLabel>(this, "tvLabel5");
    tvMemo1 = Control<TtvMemo>(this, "tvMemo1");
    tvAddress1 = MakeSeat(this, 130);
    SetUpBoxes(this);
    Tools = MakeTools(
        this, [this] { LaunchFirmPicker(); }, [this] { Szemlymentseadatbzisba1Click(); },
        [this] { return FirmDataComplete(); });
    Button1 = Tools->Button1;
    PopupMenu1 = Tools->PopupMenu1;
}

// Null while the stripe is unbound, and also when its handler is of another type.
TCégazonosító *TtvNemTermSzemely::Cégazonosító() const
{
    return FCégazonosító.data();
}

void TtvNemTermSzemely::SetRegNoCaption(const QString &Text)
{
    FitCaption(this, tvLabel1, Text);
}

// A null Value only clears the typed pointer and binds nothing. The bindings use Value itself, so
// they do not depend on the cast.
void TtvNemTermSzemely::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvStripe::SetNodeHandler(Value);
    FCégazonosító = dynamic_cast<TCégazonosító *>(Value);
    if (!Value)
        return;
    FBindings.BindRows(this, sNemTermSzemely, Value);
    // The empty path looks for the seat in the bound node directly, where BindFirm has to step
    // into "CégAzonosító" first.
    FBindings.BindAddress(tvAddress1, Accepted(FAddressType), Value, QString());
}

void TtvNemTermSzemely::UnassignControls()
{
    FBindings.Unbind();
    FCégazonosító = nullptr;
    TtvStripe::UnassignControls();
}

bool TtvNemTermSzemely::FirmDataComplete() const
{
    return FirmComplete(tvMemo1, tvAddress1, tvFirmRegNo1);
}

// Does nothing while there is no handler or its node is null. The handler's node is only the firm
// id, so it goes through SaveFirmIdToClientBase, which supplies the "Cégmutató" around it.
void TtvNemTermSzemely::Szemlymentseadatbzisba1Click()
{
    if (NodeHandler() && !NodeHandler()->XMLNode().IsNull())
        SaveFirmIdToClientBase(NodeHandler()->XMLNode());
}

void TtvNemTermSzemely::LaunchFirmPicker()
{
    RunFirmPicker(this, [this](TtvFirmPickerBase &Picker) { CopyPicked(Picker); });
}

// Takes over only what this stripe has a field for; the picker's other registration numbers and
// tax data are left out.
void TtvNemTermSzemely::CopyPicked(TtvFirmPickerBase &Picker)
{
    TtvNemTermSzemelyXAdo *p = Picked(Picker);
    CopyValue(tvFirmRegNo1, p->tvFirmRegNo1);
    CopyValue(tvEdit5, p->tvEdit5);
    CopyValue(tvCheckBox3, p->tvCheckBox3);
    // The names differ on purpose: the firm's name is tvMemo1 here but tvMemo2 in the picker,
    // whose tvMemo1 is the foreign authority.
    CopyValue(tvMemo1, p->tvMemo2);
    tvAddress1->CopyFrom(p->tvAddress1);
}

TtvNemTermSzemelyKezbesitesiMegbizott::TtvNemTermSzemelyKezbesitesiMegbizott(QWidget *AOwner)
    : TtvRowsLevel(AOwner, sKezbesitesiMegbizott)
{
    // The rows from y 88 are lowered before the new ones are built, or the new ones would move as
    // well. The name label goes from 90 to 128 and the seat from 130 to 168, and the registration
    // number takes the gap.
    setObjectName(u"tvNemTermSzemelyKezbesitesiMegbizott"_s);
    MoveControlsVerticallyFromPos(88, 38);
    resize(cFirmStripeWidth, 263);
    BuildPanel(this, sKezbesitesiMegbizott);
    tvLabel2 = Control<TtvLabel>(this, "tvLabel2");
    // The base constructor has already run SetUpBoxes, when this label did not exist yet.
    tvLabel2->setWordWrap(true);
    tvEdit1 = Control<TtvEdit>(this, "tvEdit1");
    tvLabel5->setText(u"Elnevezése/Név:"_s);
    // Qt's focus order follows creation, so without these two calls the added field would come
    // last instead of before the name.
    setTabOrder(tvCheckBox3, tvEdit1);
    setTabOrder(tvEdit1, tvMemo1);
}

// Adds the one field this level has beyond its base; tvEdit1 has the same meaning in the picker's
// stripe.
void TtvNemTermSzemelyKezbesitesiMegbizott::CopyPicked(TtvFirmPickerBase &Picker)
{
    TtvNemTermSzemely::CopyPicked(Picker);
    CopyValue(tvEdit1, Picked(Picker)->tvEdit1);
}

// ---------------------------------------------------------------------------------------
// TtvNemTermSzemelyX and heirs

TtvNemTermSzemelyX::TtvNemTermSzemelyX(QWidget *AOwner) : TtvStripe(AOwner)
{
    setObjectName(u"tvNemTermSzemelyX"_s);
    resize(cFirmStripeWidth, 408);
    BuildPanel(this, sNemTermSzemelyX);
    tvLabel1 = Control<TtvLabel>(this, "tvLabel1");
    tvFirmRegNo1 = Control<TtvFirmRegNo>(this, "tvFirmRegNo1");
    tvLabel2 = Control<TtvLabel>(this, "tvLabel2");
    tvEdit1 = Control<TtvEdit>(this, "tvEdit1");
    tvLabel9 = Control<TtvLabel>(this, "tvLabel9");
    tvEdit5 = Control<TtvEdit>(this, "tvEdit5");
    MakeUpperCase(tvEdit5);
    tvCheckBox3 = Control<TtvCheckBox>(this, "tvCheckBox3");
    tvLabel3 = Control<TtvLabel>(this, "tvLabel3");
    tvEdit2 = Control<TtvEdit>(this, "tvEdit2");
    tvLabel4 = Control<TtvLabel>(this, "tvLabel4");
    tvMemo1 = Control<TtvMemo>(this, "tvMemo1");
    tvLabel5 = Control<TtvLabel>(this, "tvLabel5");
    tvMemo2 = Control<TtvMemo>(this, "tvMemo2");
    tvAddress1 = MakeSeat(this, 242);
    tvCheckBox1 = Control<TtvCheckBox>(this, "tvCheckBox1");
    SetUpBoxes(this);
    // The seat is created after the table's controls, the agent box among them, so the box has to
    // be put behind it in the focus order.
    setTabOrder(tvAddress1, tvCheckBox1);
    Tools = MakeTools(
        this, [this] { LaunchFirmPicker(); }, [this] { Szemlymentseadatbzisba1Click(); },
        [this] { return FirmDataComplete(); });
    Button1 = Tools->Button1;
    PopupMenu1 = Tools->PopupMenu1;
    // Needs tvCheckBox1, so it comes after the lookups. FCégmutató is passed by reference and is
    // still unset here; SetNodeHandler fills it later.
    FSheets = MakeFirmSheets(this, tvCheckBox1, FCégmutató);
}

TCégmutató *TtvNemTermSzemelyX::Cégmutató() const
{
    return FCégmutató.data();
}

void TtvNemTermSzemelyX::SetRegNoCaption(const QString &Text)
{
    FitCaption(this, tvLabel1, Text);
}

// FCégmutató has to be set before BindFirm, because showing the agent's sheet asks for the agent
// through that pointer.
void TtvNemTermSzemelyX::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvStripe::SetNodeHandler(Value);
    FCégmutató = dynamic_cast<TCégmutató *>(Value);
    if (Value)
        BindFirm(FBindings, this, sNemTermSzemelyX, tvAddress1, FSheets, Value);
}

// The sheet and the bindings are released only while a firm is held, and the pointer is cleared
// afterwards: the sheet still reaches the agent through it while it is being hidden.
void TtvNemTermSzemelyX::UnassignControls()
{
    if (FCégmutató)
        UnbindFirm(FBindings, FSheets);
    FCégmutató = nullptr;
    TtvStripe::UnassignControls();
}

bool TtvNemTermSzemelyX::FirmDataComplete() const
{
    return FirmComplete(tvMemo2, tvAddress1, tvFirmRegNo1);
}

// The handler is already a whole "Cégmutató", so no wrapper is needed as in TtvNemTermSzemely.
void TtvNemTermSzemelyX::Szemlymentseadatbzisba1Click()
{
    SaveToClientBase(FCégmutató);
}

void TtvNemTermSzemelyX::LaunchFirmPicker()
{
    RunFirmPicker(this, [this](TtvFirmPickerBase &Picker) { CopyPicked(Picker); });
}

// The picker's stripe extends this one, so the control names match one to one, the two memos
// included.
void TtvNemTermSzemelyX::CopyPicked(TtvFirmPickerBase &Picker)
{
    TtvNemTermSzemelyXAdo *p = Picked(Picker);
    CopyValue(tvFirmRegNo1, p->tvFirmRegNo1);
    CopyValue(tvEdit1, p->tvEdit1);
    CopyValue(tvEdit5, p->tvEdit5);
    CopyValue(tvCheckBox3, p->tvCheckBox3);
    CopyValue(tvEdit2, p->tvEdit2);
    CopyValue(tvMemo1, p->tvMemo1);
    CopyValue(tvMemo2, p->tvMemo2);
    tvAddress1->CopyFrom(p->tvAddress1);
}

TtvNemTermSzemelyXAdo::TtvNemTermSzemelyXAdo(QWidget *AOwner) : TtvRowsLevel(AOwner, sXAdo)
{
    // Of the base's controls only the agent box lies below y 336: it goes from 384 to 444, and the
    // height from 408 to 468. The new rows take 336 to 388 of the 60 pixels gained.
    setObjectName(u"tvNemTermSzemelyXAdo"_s);
    MoveControlsVerticallyFromPos(336, 60);
    resize(cFirmStripeWidth, 468);
    BuildPanel(this, sXAdo);
    tvLabel6 = Control<TtvLabel>(this, "tvLabel6");
    tvEdit3 = Control<TtvEdit>(this, "tvEdit3");
    tvEdit3->setAlignment(Qt::AlignCenter);
    InstallTaxNumberFilter(tvEdit3, cFirmTaxNumberLength);
    tvLabel7 = Control<TtvLabel>(this, "tvLabel7");
    tvEdit4 = Control<TtvEdit>(this, "tvEdit4");
    tvLabel8 = Control<TtvLabel>(this, "tvLabel8");
    tvEditWithList1 = Control<TtvEditWithList>(this, "tvEditWithList1");
    tvEditWithList1->setAlignment(Qt::AlignCenter);
    // The field is only 50 wide, enough for a two-letter code, so the list needs a width of its
    // own.
    tvEditWithList1->SetDropDownWidth(400);
    FillAddressCountryList(tvEditWithList1);
    MakeUpperCase(tvEditWithList1);
    // Puts the added fields between the seat and the agent box. The pairs are set from front to
    // back, so that each call extends the chain built so far.
    const QList<QWidget *> order{tvAddress1, tvEdit3, tvEdit4, tvEditWithList1, tvCheckBox1};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// Loads an entry into the controls directly, without binding them; WriteEntry is the counterpart
// and has to cover the same elements.
void TtvNemTermSzemelyXAdo::ReadEntry(const IXMLNode &Entry)
{
    const IXMLNode id = FindChildElement(Entry, u"CégAzonosító"_s);
    tvFirmRegNo1->SetXMLValue(NamedText(id, u"Cégjegyzékszám"_s));
    tvEdit1->SetText(NamedText(id, u"NyilvántartásiSzám"_s));
    tvEdit2->SetText(NamedText(id, u"KülföldiNyilvántartásiSzám"_s));
    tvMemo1->SetXMLValue(NamedText(id, u"KülföldiNyilvántartóHatóságNeve"_s));
    tvEdit5->SetText(NamedText(id, u"EUID"_s));
    tvCheckBox3->SetXMLValue(NamedText(id, u"NincsEUID"_s));
    tvMemo2->SetXMLValue(NamedText(id, u"Név"_s));
    // Without this, an entry that has no "TagoltCím" would go on showing the seat of the entry
    // read before.
    tvAddress1->Clear();
    if (const IXMLNode seat = FindChildElement(id, u"TagoltCím"_s); !seat.IsNull())
        tvAddress1->FillFromXMLNode(seat);
    tvEdit3->SetText(NamedText(id, u"Adószám"_s));
    tvEdit4->SetText(NamedText(id, u"KülföldiAdószám"_s));
    tvEditWithList1->SetText(NamedText(id, u"Ország"_s));
}

// Writes each field even when it is empty, so that clearing a control also clears the text in the
// entry. Missing elements are created on the way.
void TtvNemTermSzemelyXAdo::WriteEntry(const IXMLNode &Entry)
{
    const IXMLNode id = GetOrAddChild(Entry, u"CégAzonosító"_s);
    GetOrAddChild(id, u"Cégjegyzékszám"_s).SetText(tvFirmRegNo1->GetXMLValue());
    GetOrAddChild(id, u"NyilvántartásiSzám"_s).SetText(tvEdit1->text());
    GetOrAddChild(id, u"KülföldiNyilvántartásiSzám"_s).SetText(tvEdit2->text());
    GetOrAddChild(id, u"KülföldiNyilvántartóHatóságNeve"_s).SetText(tvMemo1->toPlainText());
    GetOrAddChild(id, u"EUID"_s).SetText(tvEdit5->text());
    GetOrAddChild(id, u"NincsEUID"_s).SetText(tvCheckBox3->GetXMLValue());
    GetOrAddChild(id, u"Név"_s).SetText(tvMemo2->toPlainText());
    tvAddress1->SaveTo(GetOrAddChild(id, u"TagoltCím"_s));
    GetOrAddChild(id, u"Adószám"_s).SetText(tvEdit3->text());
    GetOrAddChild(id, u"KülföldiAdószám"_s).SetText(tvEdit4->text());
    GetOrAddChild(id, u"Ország"_s).SetText(tvEditWithList1->text());
}

// Judges by the values now in the controls, not by the entry's XML, so unsaved edits count.
bool TtvNemTermSzemelyXAdo::IsEntryComplete()
{
    return IsFirmDataComplete(tvMemo2->toPlainText(), tvAddress1->tvEditWithList2->text(), tvEdit3->text(),
                              tvEdit4->text(), tvEditWithList1->text());
}

QWidget *TtvNemTermSzemelyXAdo::FirstInput()
{
    return tvFirmRegNo1;
}

// The base copies the identifiers, the name and the seat; only the three fields of this level are
// left to add.
void TtvNemTermSzemelyXAdo::CopyPicked(TtvFirmPickerBase &Picker)
{
    TtvNemTermSzemelyX::CopyPicked(Picker);
    TtvNemTermSzemelyXAdo *p = Picked(Picker);
    CopyValue(tvEdit3, p->tvEdit3);
    CopyValue(tvEdit4, p->tvEdit4);
    CopyValue(tvEditWithList1, p->tvEditWithList1);
}

TtvNemTermSzemelyXAdoNincsKulfoldiAzonosito::TtvNemTermSzemelyXAdoNincsKulfoldiAzonosito(QWidget *AOwner)
    : TtvRowsLevel(AOwner, sXAdoNincsKulfoldi)
{
    // The same step again, one row of 30: the agent box goes from 444 to 474, the new box takes
    // its place, and the height grows from 468 to 498.
    setObjectName(u"tvNemTermSzemelyXAdoNincsKulfoldiAzonosito"_s);
    MoveControlsVerticallyFromPos(444, 30);
    resize(cFirmStripeWidth, 498);
    BuildPanel(this, sXAdoNincsKulfoldi);
    tvCheckBox2 = Control<TtvCheckBox>(this, "tvCheckBox2");
    // Set here because SetUpBoxes ran in a base constructor, before this box was built.
    tvCheckBox2->SetAlignment(taLeftJustify);
    setTabOrder(tvEditWithList1, tvCheckBox2);
    setTabOrder(tvCheckBox2, tvCheckBox1);
}

// The box is first widened to the stripe's right edge, from 480 to 605 at the usual width, because
// the number of wrapped lines that FitBoxCaption measures depends on it.
void TtvNemTermSzemelyXAdoNincsKulfoldiAzonosito::SetNoTaxIdCaption(const QString &Text)
{
    tvCheckBox2->SetCaption(Text);
    tvCheckBox2->resize(width() - tvCheckBox2->x(), tvCheckBox2->height());
    FitBoxCaption(this, tvCheckBox2);
}

// ---------------------------------------------------------------------------------------
// TtvNemTermSzemelyMegbizott, TtvKulfoldiVallalkozasMegbizott

TtvNemTermSzemelyMegbizott::TtvNemTermSzemelyMegbizott(QWidget *AOwner) : TtvStripe(AOwner)
{
    // The name memo ends at 88 + 40 = 128, the seat starts at 134 and the agent box at 234. A
    // change to one of these rows has to be carried through to the others and to the height.
    setObjectName(u"tvNemTermSzemelyMegbizott"_s);
    resize(cFirmStripeWidth, 258);
    BuildPanel(this, sNemTermSzemelyMegbizott);
    tvLabel1 = Control<TtvLabel>(this, "tvLabel1");
    tvFirmRegNo1 = Control<TtvFirmRegNo>(this, "tvFirmRegNo1");
    tvLabel9 = Control<TtvLabel>(this, "tvLabel9");
    tvEdit5 = Control<TtvEdit>(this, "tvEdit5");
    MakeUpperCase(tvEdit5);
    tvCheckBox3 = Control<TtvCheckBox>(this, "tvCheckBox3");
    tvLabel5 = Control<TtvLabel>(this, "tvLabel5");
    tvMemo2 = Control<TtvMemo>(this, "tvMemo2");
    tvAddress1 = MakeSeat(this, 134);
    tvCheckBox1 = Control<TtvCheckBox>(this, "tvCheckBox1");
    SetUpBoxes(this);
    setTabOrder(tvAddress1, tvCheckBox1);
    Tools = MakeTools(
        this, [this] { LaunchFirmPicker(); }, [this] { Szemlymentseadatbzisba1Click(); },
        [this] { return FirmDataComplete(); });
    Button1 = Tools->Button1;
    PopupMenu1 = Tools->PopupMenu1;
    FSheets = MakeFirmSheets(this, tvCheckBox1, FCégmutató);
}

TCégmutató *TtvNemTermSzemelyMegbizott::Cégmutató() const
{
    return FCégmutató.data();
}

void TtvNemTermSzemelyMegbizott::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvStripe::SetNodeHandler(Value);
    FCégmutató = dynamic_cast<TCégmutató *>(Value);
    if (Value)
        BindFirm(FBindings, this, sNemTermSzemelyMegbizott, tvAddress1, FSheets, Value);
}

// Same order as in TtvNemTermSzemelyX: release first, then clear the pointer the agent's sheet
// reads.
void TtvNemTermSzemelyMegbizott::UnassignControls()
{
    if (FCégmutató)
        UnbindFirm(FBindings, FSheets);
    FCégmutató = nullptr;
    TtvStripe::UnassignControls();
}

bool TtvNemTermSzemelyMegbizott::FirmDataComplete() const
{
    return FirmComplete(tvMemo2, tvAddress1, tvFirmRegNo1);
}

void TtvNemTermSzemelyMegbizott::Szemlymentseadatbzisba1Click()
{
    SaveToClientBase(FCégmutató);
}

// Copies just the five values this stripe can show; both sides call the name tvMemo2 here.
void TtvNemTermSzemelyMegbizott::LaunchFirmPicker()
{
    RunFirmPicker(this, [this](TtvFirmPickerBase &Picker) {
        TtvNemTermSzemelyXAdo *p = Picked(Picker);
        CopyValue(tvFirmRegNo1, p->tvFirmRegNo1);
        CopyValue(tvEdit5, p->tvEdit5);
        CopyValue(tvCheckBox3, p->tvCheckBox3);
        CopyValue(tvMemo2, p->tvMemo2);
        tvAddress1->CopyFrom(p->tvAddress1);
    });
}

TtvKulfoldiVallalkozasMegbizott::TtvKulfoldiVallalkozasMegbizott(QWidget *AOwner) : TtvStripe(AOwner)
{
    // There are no pick and save tools on this stripe, only the name, the seat and the agent box.
    // SetUpBoxes finds none of its three labels here and only aligns the box.
    setObjectName(u"tvKulfoldiVallalkozasMegbizott"_s);
    resize(cFirmStripeWidth, 183);
    BuildPanel(this, sKulfoldiVallalkozasMegbizott);
    tvLabel6 = Control<TtvLabel>(this, "tvLabel6");
    tvMemo1 = Control<TtvMemo>(this, "tvMemo1");
    tvAddress1 = MakeSeat(this, 48);
    tvCheckBox1 = Control<TtvCheckBox>(this, "tvCheckBox1");
    SetUpBoxes(this);
    setTabOrder(tvAddress1, tvCheckBox1);
    FSheets = MakeFirmSheets(this, tvCheckBox1, FCégmutató);
}

TCégmutató *TtvKulfoldiVallalkozasMegbizott::Cégmutató() const
{
    return FCégmutató.data();
}

// Works like the other "Cégmutató" stripes, but with a table that binds nothing except the name;
// the seat is bound beside it.
void TtvKulfoldiVallalkozasMegbizott::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvStripe::SetNodeHandler(Value);
    FCégmutató = dynamic_cast<TCégmutató *>(Value);
    if (Value)
        BindFirm(FBindings, this, sKulfoldiVallalkozasMegbizott, tvAddress1, FSheets, Value);
}

void TtvKulfoldiVallalkozasMegbizott::UnassignControls()
{
    if (FCégmutató)
        UnbindFirm(FBindings, FSheets);
    FCégmutató = nullptr;
    TtvStripe::UnassignControls();
}

} // namespace tv::request
