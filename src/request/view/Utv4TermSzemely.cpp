/*
 * Builds and binds the form stripes that hold a natural person's data: name, mother's name,
 * addresses, identifiers and, in some, birth data and the delivery agent's box. Constructors lay
 * out rows from tables, and heirs add rows below or open a gap for them. Setting a node handler
 * binds the base's controls first and then the heir's; unassigning goes the other way, hiding
 * dependent sheets while the model pointers still hold. The tools button leads to a modal picker,
 * whose own person stripe is the source from which the chosen data is copied into the visible
 * controls. One family binds straight to the person element, the other to a parent of it, which is
 * why its paths begin with "Személymutató/".
 */
#include "request/view/Utv4TermSzemely.h"

#include "core/clients/ClientBase.h"
#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4DateSimple.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4EditWithList.h"
#include "core/editor/Utv4Label.h"
#include "core/model/UDocUtils.h"
#include "request/Utv4AlrovatokTag.h"
#include "request/Utv4PersonTypes.h"
#include "request/view/Utv4PersonPicker.h"
#include "core/editor/Utv4PickLines.h"
#include "request/view/Utv4TermSzemelyAdo.h"

#include <QPushButton>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace tv::request {

namespace {

using K = TtvPanelControl;

// The distance by which the rows move up when a stripe drops its title: the name field goes from y
// 28 to y 2. It is tied to the positions in sTermSzemely.
constexpr int cTitleHeight = 26;

// --- layouts, by class level

const TtvPanelRow sTermSzemely[] = {
    {K::BoldLabel, "tvLabel3", "Természetes személy adatai:", QRect(0, 2, 400, 18)},
    {K::Label, "lblName", "Név:", QRect(0, 31, 120, 18)},
    {K::Edit, "tvEdit1", "Név", QRect(125, 28, 410, 22), "Név", 200},
    {K::Label, "lblMother", "Anyja neve:", QRect(0, 59, 120, 18)},
    {K::Edit, "tvEdit2", "Anyja neve", QRect(125, 56, 460, 22), "AnyjaNeve", 200},
};

// These rows continue below the base stripe, which is 183 pixels high, so the first edit starts
// exactly at y 183. The paths have no prefix because the bound handler is the person element
// itself.
const TtvPanelRow sAdo[] = {
    {K::Label, "lblTaxId", "Adóazonosító jele:", QRect(0, 186, 140, 18)},
    {K::Edit, "tvEdit3", "Adóazonosító jel", QRect(145, 183, 100, 22), "AdóazonosítóJel"},
    {K::Label, "lblForeignId", "Külföldi közteherviselési azonosító:", QRect(0, 216, 255, 18)},
    {K::Edit, "tvEdit4", "Külföldi közteherviselési azonosító", QRect(258, 213, 170, 22), "KülföldiAdóazonosítóJel", 40},
    {K::Label, "lblCountry", "Ország:", QRect(434, 216, 60, 18)},
    {K::EditWithList, "tvEditWithList1", "Országkód", QRect(495, 213, 50, 22), "Ország", 2},
};

// The box starts at y 245, just under the 243 pixels of the stripe it extends. A ticked box is
// stored as the text "true".
const TtvPanelRow sNincsAdoazonosito[] = {
    {K::CheckBox, "tvCheckBox1", "Közteherviselési azonosítóval nem rendelkezik:", QRect(0, 245, 420, 22),
     "NincsAdóazonosítóJel", 0, "true"},
};

// Here tvCheckBox1 is the agent box and tvCheckBox2 the no-identifier box, whereas in
// sNincsAdoazonosito tvCheckBox1 is the no-identifier box. The agent box has no path: it is not
// bound as a row but handed to the agent sheets.
const TtvPanelRow sSzulidoNincsKulfoldi[] = {
    {K::Label, "lblBirthDate", "Születési ideje:", QRect(0, 246, 120, 18)},
    {K::DateSimple, "tvDateSimple1", "Születési idő", QRect(125, 243, 0, 0), "SzületésiIdő"},
    {K::CheckBox, "tvCheckBox2", "A tag külföldi közteherviselési azonosítóval nem rendelkezik:", QRect(0, 273, 480, 22),
     "NincsAdóazonosítóJel", 0, "true"},
    {K::CheckBox, "tvCheckBox1", "Kézbesítési megbízott adatai:", QRect(0, 303, 300, 22)},
};

// The row fits the gap at y 58 that the constructor of its class opens by moving the base's
// controls; the numbers belong together and must change together.
const TtvPanelRow sCsakMagyar[] = {
    {K::Label, "lblTaxId", "Adóazonosító jele:", QRect(0, 61, 140, 18)},
    {K::Edit, "tvEdit3", "Adóazonosító jel", QRect(145, 58, 100, 22), "AdóazonosítóJel"},
};

// The handler bound to this layout is the parent of the person element, hence the prefix in the
// paths. The space from y 82 to y 262 is left for two address stripes of 90 pixels each. The agent
// box has no path, since it controls the sheets instead of an element.
const TtvPanelRow sTermSzemelyX[] = {
    {K::BoldLabel, "tvLabel3", "Természetes személy adatai:", QRect(0, 2, 400, 18)},
    {K::Label, "lblName", "Név:", QRect(0, 31, 120, 18)},
    {K::Edit, "tvEdit1", "Név", QRect(125, 28, 410, 22), "Személymutató/Név", 200},
    {K::Label, "lblMother", "Anyja neve:", QRect(0, 59, 120, 18)},
    {K::Edit, "tvEdit2", "Anyja neve", QRect(125, 56, 460, 22), "Személymutató/AnyjaNeve", 200},
    {K::CheckBox, "tvCheckBox1", "Kézbesítési megbízott adatai:", QRect(0, 262, 300, 20)},
};

// Rows inserted at y 82 (the addresses and the agent box move down by their height).
const TtvPanelRow sXAdo[] = {
    {K::Label, "lblTaxId", "Adóazonosító jele:", QRect(0, 87, 140, 18)},
    {K::Edit, "tvEdit3", "Adóazonosító jel", QRect(145, 84, 100, 22), "Személymutató/AdóazonosítóJel"},
    {K::Label, "lblForeignId", "Külföldi közteherviselési azonosító:", QRect(0, 117, 255, 18)},
    {K::Edit, "tvEdit4", "Külföldi közteherviselési azonosító", QRect(258, 114, 170, 22),
     "Személymutató/KülföldiAdóazonosítóJel", 40},
    {K::Label, "lblCountry", "Ország:", QRect(434, 117, 60, 18)},
    {K::EditWithList, "tvEditWithList1", "Országkód", QRect(495, 114, 50, 22), "Személymutató/Ország", 2},
};

// Needs a gap of 90 pixels at y 82: the identifier rows of sXAdo appear again 30 pixels lower,
// under a new line with the birth data. The birth place edit has no path, so binding the table
// does not connect it to the document.
const TtvPanelRow sXSzuletesiIdoAdo[] = {
    {K::Label, "lblBirthDate", "Születési ideje:", QRect(0, 87, 120, 18)},
    {K::DateSimple, "tvDateSimple1", "Születési idő", QRect(125, 84, 0, 0), "Személymutató/SzületésiIdő"},
    {K::Label, "tvLabel7", "Születési hely:", QRect(370, 87, 110, 18)},
    {K::Edit, "tvEdit5", "Születési hely", QRect(482, 84, 103, 22)},
    {K::Label, "lblTaxId", "Adóazonosító jele:", QRect(0, 117, 140, 18)},
    {K::Edit, "tvEdit3", "Adóazonosító jel", QRect(145, 114, 100, 22), "Személymutató/AdóazonosítóJel"},
    {K::Label, "lblForeignId", "Külföldi közteherviselési azonosító:", QRect(0, 147, 255, 18)},
    {K::Edit, "tvEdit4", "Külföldi közteherviselési azonosító", QRect(258, 144, 170, 22),
     "Személymutató/KülföldiAdóazonosítóJel", 40},
    {K::Label, "lblCountry", "Ország:", QRect(434, 147, 60, 18)},
    {K::EditWithList, "tvEditWithList1", "Országkód", QRect(495, 144, 50, 22), "Személymutató/Ország", 2},
};

// One complete layout without a title, so the first row starts at y 2. The space between the
// no-identifier box, ending at y 136, and the agent box at y 250 takes the address stripe placed
// at y 142.
const TtvPanelRow sTermSzemelyMegbizott[] = {
    {K::Label, "lblName", "Név:", QRect(0, 5, 120, 18)},
    {K::Edit, "tvEdit1", "Név", QRect(125, 2, 410, 22), "Személymutató/Név", 200},
    {K::Label, "lblMother", "Anyja neve:", QRect(0, 33, 120, 18)},
    {K::Edit, "tvEdit2", "Anyja neve", QRect(125, 30, 460, 22), "Személymutató/AnyjaNeve", 200},
    {K::Label, "lblTaxId", "Adóazonosító jele:", QRect(0, 61, 140, 18)},
    {K::Edit, "tvEdit3", "Adóazonosító jel", QRect(145, 58, 100, 22), "Személymutató/AdóazonosítóJel"},
    {K::Label, "lblForeignId", "Külföldi közteherviselési azonosító:", QRect(0, 89, 255, 18)},
    {K::Edit, "tvEdit4", "Külföldi közteherviselési azonosító", QRect(258, 86, 170, 22),
     "Személymutató/KülföldiAdóazonosítóJel", 40},
    {K::Label, "lblCountry", "Ország:", QRect(434, 89, 60, 18)},
    {K::EditWithList, "tvEditWithList1", "Országkód", QRect(495, 86, 50, 22), "Személymutató/Ország", 2},
    {K::CheckBox, "tvCheckBox2", "Közteherviselési azonosítóval nem rendelkezik:", QRect(0, 114, 420, 22),
     "Személymutató/NincsAdóazonosítóJel", 0, "true"},
    {K::CheckBox, "tvCheckBox1", "Kézbesítési megbízott adatai:", QRect(0, 250, 300, 20)},
};

// Creates an address stripe at the left edge, owned by Parent. With an empty Title the stripe
// keeps the title it was built with, which the second address of TtvTermSzemelyX relies on.
TtvAddress *MakeAddress(QWidget *Parent, const char *Name, const QString &Title, int Y)
{
    auto *a = new TtvAddress(Parent);
    a->setObjectName(QString::fromLatin1(Name));
    a->move(0, Y);
    if (!Title.isEmpty())
        a->SetTitle(Title);
    return a;
}

// The boxes of the layouts carry their caption on the left, as the form does.
void CaptionLeft(QWidget *Frame)
{
    for (TtvCheckBox *box : Frame->findChildren<TtvCheckBox *>(Qt::FindDirectChildrenOnly))
        box->SetAlignment(taLeftJustify);
}

void ItalicTitle(TtvLabel *Title)
{
    QFont f = Title->font();
    f.setItalic(true);
    Title->setFont(f);
}

// Country may be null, for the stripe that has a Hungarian tax number but no country field; then
// only the tax number edit is prepared. The country edit is narrow, 50 pixels, so its list is
// given a width of its own to show the entries.
void SetUpIdentifierEdits(TtvEdit *TaxId, TtvEditWithList *Country)
{
    TaxId->setAlignment(Qt::AlignCenter);
    InstallTaxNumberFilter(TaxId, cPersonTaxIdLength);
    if (Country) {
        Country->setAlignment(Qt::AlignCenter);
        Country->SetDropDownWidth(400);
        FillAddressCountryList(Country);
        MakeUpperCase(Country);
    }
}

QString Town(const TtvAddress *Address)
{
    return Address->tvEditWithList2->text();
}

// Looks at the widget's own hidden flag, not at isVisible(). The data is copied after the picker
// dialog has closed, when isVisible() would be false for all its controls, even those the user has
// just filled in.
bool Shown(const QWidget *W)
{
    return W->isEnabled() && !W->isHidden();
}

// The person stripe inside the picker, from which all the copying in this code reads. It lives as
// long as the picker, so the pointer is good only within the copy callback.
TtvTermSzemelyXSzuletesiIdoAdo *Picked(TtvPersonPickerBase &Picker)
{
    return Picker.tvTermSzemelyXSzuletesiIdoAdo1;
}

// The tools button at the top right, wired to the stripe's pick, save and check.
template<typename Stripe>
void SetUpTools(Stripe *S)
{
    // The button is 43 wide, so from x 542 it ends at 585, level with the mother's name edit (125
    // + 460). The name edit ends at 535, so it does not run under the button even in stripes
    // without a title, where both sit at the top. The lambdas run on later clicks, not during
    // construction.
    S->Tools = new TtvStripeTools(S, QPoint(542, 0));
    S->Button1 = S->Tools->Button1;
    S->PopupMenu1 = S->Tools->PopupMenu1;
    S->Tools->OnPick = [S] { S->LaunchPersonPicker(); };
    S->Tools->OnSave = [S] { S->Szemlymentseadatbzisba1Click(); };
    S->Tools->CanSave = [S] { return S->PersonDataComplete(); };
}

// The sheets of a natural person's delivery agent and minor's representatives, behind
// the agent box. Person is a member of Stripe, which owns the sheets.
TtvAgentSheets *MakePersonSheets(TtvStripe *Stripe, TtvCheckBox *AgentBox, const THandlerPointer<TTermészetesSzemély> &Person)
{
    // Person is captured by reference on purpose. The sheets are made in the constructor, before
    // anything is bound; a copy taken then would stay empty, while the reference shows whichever
    // person is bound when the lambda runs, and gives null when there is none.
    auto *sheets = new TtvAgentSheets(Stripe, AgentBox, true);
    sheets->Agent = [&Person]() -> TtvNodeHandler * { return Person ? Person->KézbesítésiMegbízott : nullptr; };
    sheets->Minors = [&Person]() -> TtvNodeHandler * { return Person ? Person->KiskorúKépviselője : nullptr; };
    return sheets;
}

} // namespace

// ---------------------------------------------------------------------------------------
// Picker runs

void RunPersonPicker(TtvStripe *Stripe, TAddressTypeSet Types, const std::function<void(TtvPersonPickerBase &)> &Copy)
{
    // Runs the picker to its end before returning. Copy is called only after OK, so cancelling
    // leaves the stripe as it was. The picker is destroyed on return, and Copy must therefore take
    // values out of it, not keep pointers into it.
    QWidget *parent = PickerParent(Stripe);
    std::unique_ptr<TtvPersonPickerBase> picker;
    // The kind of picker follows the state at the moment of the call: the dual one when a second
    // document is set, otherwise the plain one. The rest of the function sees only their common
    // base.
    if (!PersonPickerSecondDocument().IsNull())
        picker = std::make_unique<TtvPersonDualPicker>(parent);
    else
        picker = std::make_unique<TtvPersonPicker>(parent);
    picker->SetAcceptedAddressTypes(Types);
    if (ExecPicker(Stripe, *picker))
        Copy(*picker);
}

// Chooses which picked address goes into a stripe's main address. A target for Hungarian addresses
// always gets the picker's first one. A target that accepts both gets the first if the picker has
// a local address, otherwise the second, so a person with only a foreign address still fills it.
void CopyUpperAddress(TtvAddress *Target, TtvPersonPickerBase &Picker, bool Foreign)
{
    TtvTermSzemelyXSzuletesiIdoAdo *p = Picked(Picker);
    if (!Foreign)
        Target->CopyFrom(p->tvAddress1);
    else if (Picker.HasLocalAddress()) {
        // The list edit is emptied first, so its previous text is no longer there when the copy
        // starts. The other two branches leave this to CopyFrom.
        Target->tvEditWithList1->SetText(QString());
        Target->CopyFrom(p->tvAddress1);
    } else
        Target->CopyFrom(p->tvAddress2);
}

// ---------------------------------------------------------------------------------------
// TtvTermSzemely

TtvTermSzemely::TtvTermSzemely(QWidget *AOwner) : TtvStripe(AOwner)
{
    // Lays out the 183 pixel base that the heirs extend: title, two edits and the address from y
    // 86. Heirs that append rows start at y 183, so a change of this height shifts what their
    // tables assume.
    setObjectName(u"tvTermSzemely"_s);
    resize(cPersonStripeWidth, 183);
    BuildPanel(this, sTermSzemely);
    tvLabel3 = Control<TtvLabel>(this, "tvLabel3");
    ItalicTitle(tvLabel3);
    tvEdit1 = Control<TtvEdit>(this, "tvEdit1");
    tvEdit2 = Control<TtvEdit>(this, "tvEdit2");
    tvAddress1 = MakeAddress(this, "tvAddress1", u"Lakóhely:"_s, 86);
    SetUpTools(this);
}

TSzemélymutató *TtvTermSzemely::Személymutató() const
{
    return FSzemélymutató.data();
}

// Keeps the typed pointer, which is null if Value is of another type, and binds through Value
// itself. With a null Value this level makes no binding. The main address takes Hungarian
// addresses only; an heir that allows foreign ones has to bind it again.
void TtvTermSzemely::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvStripe::SetNodeHandler(Value);
    FSzemélymutató = dynamic_cast<TSzemélymutató *>(Value);
    if (!Value)
        return;
    FBindings.BindRows(this, sTermSzemely, Value);
    FBindings.BindAddress(tvAddress1, atHungarian, Value, u"Lakóhely"_s);
}

// Goes backwards through SetNodeHandler: first the bindings, then the typed pointer, then the
// base. The controls are thus let go before the base gives up the handler.
void TtvTermSzemely::UnassignControls()
{
    FBindings.Unbind();
    FSzemélymutató = nullptr;
    TtvStripe::UnassignControls();
}

// Judges the text in the controls, not the model. The last argument, the town of a second address,
// is empty because this stripe has one address. The result decides whether the menu's save item is
// enabled.
bool TtvTermSzemely::PersonDataComplete() const
{
    return IsPersonDataComplete(tvEdit1->text(), tvEdit2->text(), Town(tvAddress1), QString());
}

void TtvTermSzemely::Szemlymentseadatbzisba1Click()
{
    SaveToClientBase(NodeHandler());
}

// The lambda may capture this, since the picker is modal and the lambda is finished before the
// call returns. Address types come from PickerAddressTypes(), while the stripes of the other
// family accept both kinds.
void TtvTermSzemely::LaunchPersonPicker()
{
    RunPersonPicker(this, PickerAddressTypes(), [this](TtvPersonPickerBase &Picker) { CopyPicked(Picker); });
}

// Copies the fields this level knows; heirs with more fields call it and then add theirs. The
// address is taken directly from the picker's first one, matching the Hungarian-only binding of
// this stripe.
void TtvTermSzemely::CopyPicked(TtvPersonPickerBase &Picker)
{
    TtvTermSzemelyXSzuletesiIdoAdo *p = Picked(Picker);
    tvEdit1->SetText(p->tvEdit1->text());
    tvEdit2->SetText(p->tvEdit2->text());
    tvAddress1->CopyFrom(p->tvAddress1);
}

// ---------------------------------------------------------------------------------------
// TtvTermSzemelyAdo and heirs

TtvTermSzemelyAdo::TtvTermSzemelyAdo(QWidget *AOwner) : TtvRowsLevel(AOwner, sAdo)
{
    // Adds 60 pixels for two rows, 183 + 60 = 243. The table is passed to TtvRowsLevel, which
    // binds it after the base's rows and unbinds it before them, so no SetNodeHandler is needed
    // here. The rows must exist by the time a handler is set, hence they are built in the
    // constructor.
    setObjectName(u"tvTermSzemelyAdo"_s);
    resize(cPersonStripeWidth, 243);
    BuildPanel(this, sAdo);
    tvEdit3 = Control<TtvEdit>(this, "tvEdit3");
    tvEdit4 = Control<TtvEdit>(this, "tvEdit4");
    tvEditWithList1 = Control<TtvEditWithList>(this, "tvEditWithList1");
    SetUpIdentifierEdits(tvEdit3, tvEditWithList1);
}

void TtvTermSzemelyAdo::CopyPicked(TtvPersonPickerBase &Picker)
{
    TtvTermSzemely::CopyPicked(Picker);
    TtvTermSzemelyXSzuletesiIdoAdo *p = Picked(Picker);
    tvEdit3->SetText(p->tvEdit3->text());
    tvEdit4->SetText(p->tvEdit4->text());
    tvEditWithList1->SetText(p->tvEditWithList1->text());
}

TtvTermSzemelyAdoNincsAdoazonosito::TtvTermSzemelyAdoNincsAdoazonosito(QWidget *AOwner) : TtvRowsLevel(AOwner, sNincsAdoazonosito)
{
    setObjectName(u"tvTermSzemelyAdoNincsAdoazonosito"_s);
    resize(cPersonStripeWidth, 275);
    BuildPanel(this, sNincsAdoazonosito);
    tvCheckBox1 = Control<TtvCheckBox>(this, "tvCheckBox1");
    CaptionLeft(this);
}

// Derives directly from TtvTermSzemelyAdo and binds its rows by hand, because it has to do more
// than add rows: it rebinds the address, remembers the parent element and runs the agent sheets.
TtvTermSzemelyAdoSzulidoNincsKulfoldiAzonosito::TtvTermSzemelyAdoSzulidoNincsKulfoldiAzonosito(QWidget *AOwner)
    : TtvTermSzemelyAdo(AOwner)
{
    setObjectName(u"tvTermSzemelyAdoSzulidoNincsKulfoldiAzonosito"_s);
    resize(cPersonStripeWidth, 333);
    BuildPanel(this, sSzulidoNincsKulfoldi);
    tvDateSimple1 = Control<TtvDateSimple>(this, "tvDateSimple1");
    tvCheckBox2 = Control<TtvCheckBox>(this, "tvCheckBox2");
    tvCheckBox1 = Control<TtvCheckBox>(this, "tvCheckBox1");
    CaptionLeft(this);
    FSheets = new TtvAgentSheets(this, tvCheckBox1, false);
    // The agent does not hang on the person element that this stripe is bound to but on its
    // parent, so it is looked up through Alrovat_11_01() at each call. No source for minors is
    // set, unlike in MakePersonSheets.
    FSheets->Agent = [this]() -> TtvNodeHandler * {
        auto *sub = Alrovat_11_01();
        return sub ? sub->KézbesítésiMegbízott : nullptr;
    };
}

// The cast is checked at run time, since SetNodeHandler stores whatever parent the bound node has.
// Under a parent of another type the result is null, and the sheets then get no agent.
TAlrovat_11_01 *TtvTermSzemelyAdoSzulidoNincsKulfoldiAzonosito::Alrovat_11_01() const
{
    return dynamic_cast<TAlrovat_11_01 *>(FAlrovat_11_01.data());
}

void TtvTermSzemelyAdoSzulidoNincsKulfoldiAzonosito::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvTermSzemelyAdo::SetNodeHandler(Value);
    if (!Value)
        return;
    // The base has just bound this address for Hungarian addresses. That binding is released so
    // that the same "Lakóhely" element can be bound again with both kinds allowed.
    tvAddress1->UnassignControls();
    FBindings.BindAddress(tvAddress1, atBoth, Value, u"Lakóhely"_s);
    FBindings.BindRows(this, sSzulidoNincsKulfoldi, Value);
    FAlrovat_11_01 = Value->ParentNode();
    // Comes last because the sheets ask for the agent through FAlrovat_11_01, which is set one
    // line above. Called earlier, they would find no agent for the new document.
    FSheets->ShowIfNeeded();
}

// The sheets are hidden first, while the parent pointer still leads to the agent. Clearing the
// pointer before that would leave them without their source during the call.
void TtvTermSzemelyAdoSzulidoNincsKulfoldiAzonosito::UnassignControls()
{
    FSheets->HideOnUnbinding();
    FBindings.Unbind();
    FAlrovat_11_01 = nullptr;
    TtvTermSzemelyAdo::UnassignControls();
}

// Does not call the inherited version, because that always copies the picker's first address. This
// address accepts both kinds, so CopyUpperAddress has to choose. The date goes over as its XML
// value, which avoids any display format.
void TtvTermSzemelyAdoSzulidoNincsKulfoldiAzonosito::CopyPicked(TtvPersonPickerBase &Picker)
{
    TtvTermSzemelyXSzuletesiIdoAdo *p = Picked(Picker);
    tvEdit1->SetText(p->tvEdit1->text());
    tvEdit2->SetText(p->tvEdit2->text());
    tvDateSimple1->SetXMLValue(p->tvDateSimple1->GetXMLValue());
    tvEdit3->SetText(p->tvEdit3->text());
    tvEdit4->SetText(p->tvEdit4->text());
    CopyUpperAddress(tvAddress1, Picker, true);
}

TtvTermSzemelyAdoCsakMagyarAzonosito::TtvTermSzemelyAdoCsakMagyarAzonosito(QWidget *AOwner) : TtvRowsLevel(AOwner, sCsakMagyar)
{
    setObjectName(u"tvTermSzemelyAdoCsakMagyarAzonosito"_s);
    tvLabel3->hide();
    tvLabel3->setText(QString());
    // After this step the edits stand at y 2 and 30 and the address at y 60. The next move starts
    // at y 58, so it catches just the address and takes it to y 90, leaving the gap for the tax
    // number row. The height follows: 183 - 26 + 30 = 187. The new row must be built after both
    // moves, or it would move too.
    MoveControlsVerticallyFromPos(28, -cTitleHeight);
    Button1->move(Button1->x(), 0);
    MoveControlsVerticallyFromPos(58, 30);
    resize(cPersonStripeWidth, 187);
    BuildPanel(this, sCsakMagyar);
    tvEdit3 = Control<TtvEdit>(this, "tvEdit3");
    SetUpIdentifierEdits(tvEdit3, nullptr);
}

// ---------------------------------------------------------------------------------------
// TtvTermSzemelyX and heirs

TtvTermSzemelyX::TtvTermSzemelyX(QWidget *AOwner) : TtvStripe(AOwner)
{
    // Lays out the base of the second family: the addresses at y 82 and 172, each 90 high, and the
    // agent box at y 262. Heirs open their gap at y 82, between the mother's name and the first
    // address.
    setObjectName(u"tvTermSzemelyX"_s);
    resize(cPersonStripeWidth, 283);
    BuildPanel(this, sTermSzemelyX);
    tvLabel3 = Control<TtvLabel>(this, "tvLabel3");
    ItalicTitle(tvLabel3);
    tvEdit1 = Control<TtvEdit>(this, "tvEdit1");
    tvEdit2 = Control<TtvEdit>(this, "tvEdit2");
    tvAddress1 = MakeAddress(this, "tvAddress1", u"Lakóhely:"_s, 82);
    tvAddress2 = MakeAddress(this, "tvAddress2", QString(), 172);
    tvCheckBox1 = Control<TtvCheckBox>(this, "tvCheckBox1");
    CaptionLeft(this);
    SetUpTools(this);
    FSheets = MakePersonSheets(this, tvCheckBox1, FTermészetesSzemély);
    // The agent box stays last in the tab order, after the addresses.
    setTabOrder(tvAddress2, tvCheckBox1);
}

// Makes room at Pos by moving the controls from there downwards and growing the stripe equally.
// Call it before building the new rows. InsertRows(82, 60) takes the addresses from 82 and 172 to
// 142 and 232, the agent box from 262 to 322, and the height from 283 to 343.
void TtvTermSzemelyX::InsertRows(int Pos, int Delta)
{
    MoveControlsVerticallyFromPos(Pos, Delta);
    resize(width(), height() + Delta);
}

TTermészetesSzemély *TtvTermSzemelyX::TermészetesSzemély() const
{
    return FTermészetesSzemély.data();
}

// FDeleteLowerAddress and FUpperAddressForeign are read here, so they must be set before the
// handler; a later change has no effect on bindings already made. The lower address is shown or
// hidden, on screen and in print, even for a null Value. When dropped, it is also left unbound.
void TtvTermSzemelyX::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvStripe::SetNodeHandler(Value);
    FTermészetesSzemély = dynamic_cast<TTermészetesSzemély *>(Value);
    tvAddress2->setVisible(!FDeleteLowerAddress);
    tvAddress2->SetPrintable(!FDeleteLowerAddress);
    if (!Value)
        return;
    FBindings.BindRows(this, sTermSzemelyX, Value);
    FBindings.BindAddress(tvAddress1, FUpperAddressForeign ? atBoth : atHungarian, Value, u"Személymutató/Lakóhely"_s);
    if (!FDeleteLowerAddress)
        FBindings.BindAddress(tvAddress2, atForeign, Value, u"Személymutató/KülföldiLakóhely"_s);
    FSheets->ShowIfNeeded();
}

// Same order as in the other stripes with sheets: hide them while the person pointer still leads
// to the agent and the minors' representative, then unbind, then clear the pointer that the
// sheets' lambdas read by reference.
void TtvTermSzemelyX::UnassignControls()
{
    FSheets->HideOnUnbinding();
    FBindings.Unbind();
    FTermészetesSzemély = nullptr;
    TtvStripe::UnassignControls();
}

// The second town counts only if the lower address is in use. A hidden one may still hold text, so
// an empty string is passed in its place.
bool TtvTermSzemelyX::PersonDataComplete() const
{
    return IsPersonDataComplete(tvEdit1->text(), tvEdit2->text(), Town(tvAddress1),
                                tvAddress2->isHidden() ? QString() : Town(tvAddress2));
}

// The client base takes the person element, which here is a member of the bound handler, not the
// handler itself. The test is needed because that member is reached through a pointer that is null
// while nothing is bound.
void TtvTermSzemelyX::Szemlymentseadatbzisba1Click()
{
    if (FTermészetesSzemély)
        SaveToClientBase(FTermészetesSzemély->Személymutató);
}

void TtvTermSzemelyX::LaunchPersonPicker()
{
    RunPersonPicker(this, atBoth, [this](TtvPersonPickerBase &Picker) { CopyPicked(Picker); });
}

// The two flags steer the copying just as they steer the binding: the upper address may receive a
// foreign one only if it was bound for both kinds, and a dropped lower address is not written to.
void TtvTermSzemelyX::CopyPicked(TtvPersonPickerBase &Picker)
{
    TtvTermSzemelyXSzuletesiIdoAdo *p = Picked(Picker);
    tvEdit1->SetText(p->tvEdit1->text());
    tvEdit2->SetText(p->tvEdit2->text());
    CopyUpperAddress(tvAddress1, Picker, FUpperAddressForeign);
    if (!FDeleteLowerAddress)
        tvAddress2->CopyFrom(p->tvAddress2);
}

TtvTermSzemelyXAdo::TtvTermSzemelyXAdo(QWidget *AOwner) : TtvRowsLevel(AOwner, sXAdo)
{
    setObjectName(u"tvTermSzemelyXAdo"_s);
    // The gap runs from y 82 to y 142, and the rows of sXAdo lie within it, from 84 to 136. It has
    // to be opened before they are built, or the new rows would be pushed down as well.
    InsertRows(82, 60);
    BuildPanel(this, sXAdo);
    tvEdit3 = Control<TtvEdit>(this, "tvEdit3");
    tvEdit4 = Control<TtvEdit>(this, "tvEdit4");
    tvEditWithList1 = Control<TtvEditWithList>(this, "tvEditWithList1");
    SetUpIdentifierEdits(tvEdit3, tvEditWithList1);
    // Qt orders tabbing by creation, and these edits were created after the addresses. Without
    // this chain the Tab key would visit them last, although they stand above the addresses.
    setTabOrder(tvEdit2, tvEdit3);
    setTabOrder(tvEdit3, tvEdit4);
    setTabOrder(tvEdit4, tvEditWithList1);
    setTabOrder(tvEditWithList1, tvAddress1);
}

void TtvTermSzemelyXAdo::CopyPicked(TtvPersonPickerBase &Picker)
{
    TtvTermSzemelyX::CopyPicked(Picker);
    TtvTermSzemelyXSzuletesiIdoAdo *p = Picked(Picker);
    tvEdit3->SetText(p->tvEdit3->text());
    tvEdit4->SetText(p->tvEdit4->text());
    tvEditWithList1->SetText(p->tvEditWithList1->text());
}

namespace {
// The rectangle's y of 0 is not the final place. Two classes with different heights share the row,
// so AddNoForeignIdBox moves the box once it knows where the agent box is.
const TtvPanelRow sXNincsKulfoldi[] = {
    {K::CheckBox, "tvCheckBox2", "A tag külföldi közteherviselési azonosítóval nem rendelkezik:", QRect(0, 0, 480, 22),
     "Személymutató/NincsAdóazonosítóJel", 0, "true"},
};

// The no-identifier box goes where the agent box was, which moves below it.
TtvCheckBox *AddNoForeignIdBox(TtvStripe *Stripe, TtvCheckBox *AgentBox)
{
    // The old position is read before the agent box moves. In the stripe with identifiers it is
    // 322, so the new box lands at 322 and the agent box at 352; in the one with birth data the
    // pair is 352 and 382. The stripe grows by the same 30 pixels.
    const int y = AgentBox->y();
    AgentBox->move(AgentBox->x(), y + 30);
    Stripe->resize(Stripe->width(), Stripe->height() + 30);
    BuildPanel(Stripe, sXNincsKulfoldi);
    auto *box = Control<TtvCheckBox>(Stripe, "tvCheckBox2");
    box->move(0, y);
    box->SetAlignment(taLeftJustify);
    QWidget::setTabOrder(box, AgentBox);
    return box;
}
} // namespace

TtvTermSzemelyXAdoNincsKulfoldiAzonosito::TtvTermSzemelyXAdoNincsKulfoldiAzonosito(QWidget *AOwner)
    : TtvRowsLevel(AOwner, sXNincsKulfoldi)
{
    setObjectName(u"tvTermSzemelyXAdoNincsKulfoldiAzonosito"_s);
    // Changes the inherited layout in place, and the height goes from 343 to 373. The row's
    // binding comes from TtvRowsLevel, as a level of its own above the identifier rows.
    tvCheckBox2 = AddNoForeignIdBox(this, tvCheckBox1);
}

TtvTermSzemelyXSzuletesiIdoAdo::TtvTermSzemelyXSzuletesiIdoAdo(QWidget *AOwner) : TtvRowsLevel(AOwner, sXSzuletesiIdoAdo)
{
    setObjectName(u"tvTermSzemelyXSzuletesiIdoAdo"_s);
    // Three rows of 30 pixels: birth data, tax number, foreign identifier. The first address goes
    // from y 82 to 172, the agent box from 262 to 352, and the stripe from 283 to 373.
    InsertRows(82, 90);
    BuildPanel(this, sXSzuletesiIdoAdo);
    tvDateSimple1 = Control<TtvDateSimple>(this, "tvDateSimple1");
    tvLabel7 = Control<TtvLabel>(this, "tvLabel7");
    tvEdit5 = Control<TtvEdit>(this, "tvEdit5");
    tvEdit3 = Control<TtvEdit>(this, "tvEdit3");
    tvEdit4 = Control<TtvEdit>(this, "tvEdit4");
    tvEditWithList1 = Control<TtvEditWithList>(this, "tvEditWithList1");
    SetUpIdentifierEdits(tvEdit3, tvEditWithList1);
    // The birth place is shown only where a picker or dialog asks for it.
    for (QWidget *w : std::initializer_list<QWidget *>{tvLabel7, tvEdit5}) {
        // Hidden and disabled together, which is the pair that Shown() tests. Code that wants the
        // birth place must turn both back on, for the label and the edit, or CopyPicked will pass
        // the field over.
        w->hide();
        w->setEnabled(false);
    }
    // The birth place edit is in the chain even though it starts hidden, so it is in its right
    // place in the tab order when it is turned on. Qt skips hidden and disabled controls when
    // tabbing.
    const QList<QWidget *> order{tvEdit2, tvDateSimple1, tvEdit5, tvEdit3, tvEdit4, tvEditWithList1, tvAddress1};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

QWidget *TtvTermSzemelyXSzuletesiIdoAdo::FirstInput()
{
    return tvEdit1;
}

// Replaces the whole content of the stripe with the data of one person element. A child that is
// missing yields empty text, so a field of the person shown before is emptied, not kept.
void TtvTermSzemelyXSzuletesiIdoAdo::FillFromPerson(const IXMLNode &Person, bool SwapForeign)
{
    tvEdit1->SetText(NamedText(Person, u"Név"_s));
    tvDateSimple1->SetXMLValue(NamedText(Person, u"SzületésiIdő"_s));
    tvEdit5->SetXMLValue(NamedText(Person, u"SzületésiHely"_s));
    tvEdit2->SetText(NamedText(Person, u"AnyjaNeve"_s));
    tvEdit3->SetText(NamedText(Person, u"AdóazonosítóJel"_s));
    tvEdit4->SetText(NamedText(Person, u"KülföldiAdóazonosítóJel"_s));
    tvEditWithList1->SetText(NamedText(Person, u"Ország"_s));
    IXMLNode upper = FindChildElement(FindChildElement(Person, u"Lakóhely"_s), u"TagoltCím"_s);
    IXMLNode lower = FindChildElement(FindChildElement(Person, u"KülföldiLakóhely"_s), u"TagoltCím"_s);
    // Exchanges the two nodes when the main address is in fact a foreign one. If there is no
    // second address, upper becomes null and lower holds the foreign one, so the first stripe
    // stays empty and the second is filled.
    if (SwapForeign && !upper.IsNull() && IsForeignAddressNode(upper))
        std::swap(upper, lower);
    // Both are cleared up front because they are filled only if their node exists. Without this, a
    // person with one address would keep the other address of the previous person.
    tvAddress1->Clear();
    tvAddress2->Clear();
    if (!upper.IsNull())
        tvAddress1->FillFromXMLNode(upper);
    if (!lower.IsNull())
        tvAddress2->FillFromXMLNode(lower);
}

// Reads without the exchange, so that an entry comes back with each address in the place where
// WriteEntry stored it.
void TtvTermSzemelyXSzuletesiIdoAdo::ReadEntry(const IXMLNode &Entry)
{
    FillFromPerson(Entry, false);
}

// The counterpart of FillFromPerson, with the same element names; a field added to one must be
// added to the other or it is lost on the way. Existing elements are updated in place. Empty
// fields are written too, which clears an old value in the entry.
void TtvTermSzemelyXSzuletesiIdoAdo::WriteEntry(const IXMLNode &Entry)
{
    GetOrAddChild(Entry, u"Név"_s).SetText(tvEdit1->text());
    GetOrAddChild(Entry, u"SzületésiIdő"_s).SetText(tvDateSimple1->GetXMLValue());
    GetOrAddChild(Entry, u"SzületésiHely"_s).SetText(tvEdit5->GetXMLValue());
    GetOrAddChild(Entry, u"AnyjaNeve"_s).SetText(tvEdit2->text());
    GetOrAddChild(Entry, u"AdóazonosítóJel"_s).SetText(tvEdit3->text());
    GetOrAddChild(Entry, u"KülföldiAdóazonosítóJel"_s).SetText(tvEdit4->text());
    GetOrAddChild(Entry, u"Ország"_s).SetText(tvEditWithList1->text());
    tvAddress1->SaveTo(GetOrAddChild(GetOrAddChild(Entry, u"Lakóhely"_s), u"TagoltCím"_s));
    tvAddress2->SaveTo(GetOrAddChild(GetOrAddChild(Entry, u"KülföldiLakóhely"_s), u"TagoltCím"_s));
}

void TtvTermSzemelyXSzuletesiIdoAdo::CopyPicked(TtvPersonPickerBase &Picker)
{
    TtvTermSzemelyX::CopyPicked(Picker);
    TtvTermSzemelyXSzuletesiIdoAdo *p = Picked(Picker);
    tvDateSimple1->SetXMLValue(p->tvDateSimple1->GetXMLValue());
    tvEdit3->SetText(p->tvEdit3->text());
    tvEdit4->SetText(p->tvEdit4->text());
    tvEditWithList1->SetText(p->tvEditWithList1->text());
    // The birth place is copied only if both stripes show it. Otherwise a value the user cannot
    // see would be taken from the picker or put into this stripe.
    if (Shown(tvEdit5) && Shown(p->tvEdit5))
        tvEdit5->SetText(p->tvEdit5->text());
}

TtvTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito::TtvTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito(
    QWidget *AOwner)
    : TtvRowsLevel(AOwner, sXNincsKulfoldi)
{
    setObjectName(u"tvTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito"_s);
    // The inherited stripe is 373 pixels high with the agent box at y 352; afterwards it is 403
    // high, with the new box at 352 and the agent box at 382.
    tvCheckBox2 = AddNoForeignIdBox(this, tvCheckBox1);
}

// ---------------------------------------------------------------------------------------
// TtvTermSzemelyMegbizott

TtvTermSzemelyMegbizott::TtvTermSzemelyMegbizott(QWidget *AOwner) : TtvStripe(AOwner)
{
    // Stands on its own instead of extending TtvTermSzemelyX, since it has one address and no
    // title. The agent box comes from the table and so is created before the address; the explicit
    // tab order puts it after.
    setObjectName(u"tvTermSzemelyMegbizott"_s);
    resize(cPersonStripeWidth, 273);
    BuildPanel(this, sTermSzemelyMegbizott);
    tvEdit1 = Control<TtvEdit>(this, "tvEdit1");
    tvEdit2 = Control<TtvEdit>(this, "tvEdit2");
    tvEdit3 = Control<TtvEdit>(this, "tvEdit3");
    tvEdit4 = Control<TtvEdit>(this, "tvEdit4");
    tvEditWithList1 = Control<TtvEditWithList>(this, "tvEditWithList1");
    tvCheckBox2 = Control<TtvCheckBox>(this, "tvCheckBox2");
    tvAddress1 = MakeAddress(this, "tvAddress1", u"Lakóhely:"_s, 142);
    tvCheckBox1 = Control<TtvCheckBox>(this, "tvCheckBox1");
    CaptionLeft(this);
    SetUpIdentifierEdits(tvEdit3, tvEditWithList1);
    setTabOrder(tvAddress1, tvCheckBox1);
    SetUpTools(this);
    FSheets = MakePersonSheets(this, tvCheckBox1, FTermészetesSzemély);
}

TTermészetesSzemély *TtvTermSzemelyMegbizott::TermészetesSzemély() const
{
    return FTermészetesSzemély.data();
}

// FAddressForeign is read at this moment and must be set beforehand. The sheets come last, because
// their lambdas read the person pointer assigned at the top.
void TtvTermSzemelyMegbizott::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvStripe::SetNodeHandler(Value);
    FTermészetesSzemély = dynamic_cast<TTermészetesSzemély *>(Value);
    if (!Value)
        return;
    FBindings.BindRows(this, sTermSzemelyMegbizott, Value);
    FBindings.BindAddress(tvAddress1, FAddressForeign ? atBoth : atHungarian, Value, u"Személymutató/Lakóhely"_s);
    FSheets->ShowIfNeeded();
}

// The sheets go first, while the person is still known, and the base last. The bindings are
// released in between, before the typed pointer is cleared.
void TtvTermSzemelyMegbizott::UnassignControls()
{
    FSheets->HideOnUnbinding();
    FBindings.Unbind();
    FTermészetesSzemély = nullptr;
    TtvStripe::UnassignControls();
}

bool TtvTermSzemelyMegbizott::PersonDataComplete() const
{
    return IsPersonDataComplete(tvEdit1->text(), tvEdit2->text(), Town(tvAddress1), QString());
}

void TtvTermSzemelyMegbizott::Szemlymentseadatbzisba1Click()
{
    if (FTermészetesSzemély)
        SaveToClientBase(FTermészetesSzemély->Személymutató);
}

// The copying is written out here in the callback. CopyUpperAddress gets the same flag that chose
// the accepted types at binding, so an address limited to Hungarian ones receives the picker's
// first address.
void TtvTermSzemelyMegbizott::LaunchPersonPicker()
{
    RunPersonPicker(this, atBoth, [this](TtvPersonPickerBase &Picker) {
        TtvTermSzemelyXSzuletesiIdoAdo *p = Picked(Picker);
        tvEdit1->SetText(p->tvEdit1->text());
        tvEdit2->SetText(p->tvEdit2->text());
        CopyUpperAddress(tvAddress1, Picker, FAddressForeign);
    });
}

} // namespace tv::request
