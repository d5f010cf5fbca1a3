/*
 * Implements the rows for a person's name and address, and a variant with the mother's name
 * between them. Binding goes through NameHandler and AddressHandler, which find the right parts in
 * whichever element type the stripe was given; the handlers bound are remembered so that exactly
 * those are released later. The button runs the person picker, and an accepted person is written
 * back through TakeOverPerson, which the variant extends. Addresses take a separate path: they are
 * saved straight into the XML, after which handlers and display are brought up to date.
 */
#include "contract/view/Utv4SZM_nev_cim.h"

#include "contract/view/USZMFont.h"
#include "contract/view/Utv4SZMPersonPicker.h"
#include "contract/view/Utv4SZM_Address.h"

#include "contract/Utv4SZM_XMLComplexTypes.h"
#include "core/editor/UDialogService.h"
#include "core/editor/UMainWindowRef.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4Label.h"
#include "request/view/Utv4Address.h"
#include "request/view/Utv4TermSzemely.h"

#include <QFontMetrics>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace tv::contract::view {

namespace {

constexpr int cStripeWidth = 616;
constexpr int cInputLeft = 54;
// Inputs are 26 high and start 2 below the row's top, which leaves 2 free before the next row.
constexpr int cRowHeight = 30;

TtvLabel *MakeLabel(QWidget *Parent, const char *Name, const QString &Caption, const QRect &Geometry)
{
    auto *label = new TtvLabel(Parent);
    label->setObjectName(QString::fromLatin1(Name));
    label->setText(Caption);
    label->setGeometry(Geometry);
    return label;
}

TtvEdit *MakeEdit(QWidget *Parent, const char *Name, const QRect &Geometry)
{
    auto *edit = new TtvEdit(Parent);
    edit->setObjectName(QString::fromLatin1(Name));
    edit->setGeometry(Geometry);
    return edit;
}

// A null handler means the element has no such part; the edit then simply stays unbound.
void Bind(TtvNodeHandler *Handler, ItvXMLInputControl *Control)
{
    if (Handler)
        Handler->SetXMLInputControl(Control);
}

// Releases the handler only if it still points to this control. Should another control have taken
// it over meanwhile, clearing it would cut that newer binding.
void Unbind(TtvNodeHandler *Handler, ItvXMLInputControl *Control)
{
    if (Handler && Handler->XMLInputControl() == Control)
        Handler->SetXMLInputControl(nullptr);
}

} // namespace

// Does nothing unless there is a source address and the field is bound to an element with an
// existing XML node, so callers may pass null for either.
void SaveAddressIntoField(request::TtvAddress *Address, TtvSZM_Address_field *Field)
{
    TSZM_TagoltCím *cím = Field ? Field->TagoltCím() : nullptr;
    if (!Address || !cím || cím->XMLNode().IsNull())
        return;
    Address->SaveTo(cím->XMLNode());
    // The parts were written beside their handlers: their states are stale.
    for (TtvNodeHandler *part : {static_cast<TtvNodeHandler *>(cím->Ország), static_cast<TtvNodeHandler *>(cím->Irsz),
                                 static_cast<TtvNodeHandler *>(cím->Hely), static_cast<TtvNodeHandler *>(cím->Kerület),
                                 static_cast<TtvNodeHandler *>(cím->Terület), static_cast<TtvNodeHandler *>(cím->Jelleg),
                                 static_cast<TtvNodeHandler *>(cím->Hsz), static_cast<TtvNodeHandler *>(cím->Épület),
                                 static_cast<TtvNodeHandler *>(cím->Lépcsőház), static_cast<TtvNodeHandler *>(cím->Szint),
                                 static_cast<TtvNodeHandler *>(cím->Ajtó)})
        if (part)
            part->ChildNodeChanged();
    // The display is refreshed last, once the part handlers have been told of the change; done
    // earlier, it could show the old parts.
    Field->UpdateMemo();
    Field->UpdateSZM_Address();
}

// ---------------------------------------------------------------------------------------
// TtvSZM_nev_cim

TtvSZM_nev_cim::TtvSZM_nev_cim(QWidget *AOwner) : TtvStripe(AOwner)
{
    setObjectName(u"tvSZM_nev_cim"_s);
    QFont f(u"Times New Roman"_s);
    f.setPixelSize(16);
    setFont(f);
    // The caption prints where the button stands on the screen.
    tvLabel1 = MakeLabel(this, "tvLabel1", u"Név:"_s, QRect(0, 6, 50, 20));
    Button1 = new QPushButton(u"Név:"_s, this);
    Button1->setObjectName(u"Button1"_s);
    Button1->setGeometry(0, 2, 50, 26);
    tvEdit1 = MakeEdit(this, "tvEdit1", QRect(cInputLeft, 2, cStripeWidth - cInputLeft, 26));
    tvLabel2 = MakeLabel(this, "tvLabel2", u"Lakcím:"_s, QRect(0, 0, cInputLeft - 2, 20));
    tvSZM_Address_field1 = new TtvSZM_Address_field(this);
    tvSZM_Address_field1->setObjectName(u"tvSZM_Address_field1"_s);
    // Places the address at 32, below the name input that ends at 28. The font is applied
    // afterwards, when the child controls exist.
    PlaceAddressRow(cRowHeight + 2);
    ApplySZMFont(this);
    connect(Button1, &QPushButton::clicked, this, [this] { LaunchPersonPicker(); });
}

TtvSZM_nev_cim::~TtvSZM_nev_cim() = default;

// Sets the top of the address row and derives the stripe's height from it: with a field 27 high
// and Top 32 the stripe is 62 high. A subclass that inserts rows calls it again with a larger Top.
void TtvSZM_nev_cim::PlaceAddressRow(int Top)
{
    tvLabel2->move(0, Top + 4);
    tvSZM_Address_field1->setGeometry(cInputLeft, Top, cStripeWidth - cInputLeft, tvSZM_Address_field1->height());
    resize(cStripeWidth, Top + tvSZM_Address_field1->height() + 3);
}

// Both inputs start at the same x, behind the wider caption. Captions of 80 and 60 give left = 84,
// so on a stripe 616 wide the inputs are 532 wide and the address label 82.
void TtvSZM_nev_cim::SetCaptions(const QString &Name, const QString &Button, const QString &Address)
{
    const QFontMetrics metrics(tvLabel1->font());
    const int nameWidth = metrics.horizontalAdvance(Name);
    const int left = std::max(nameWidth, metrics.horizontalAdvance(Address)) + 4;
    tvLabel1->setText(Name);
    tvLabel1->resize(nameWidth, tvLabel1->height());
    Button1->setText(Button);
    Button1->resize(std::max(Button1->sizeHint().width(), nameWidth - 3), Button1->height());
    tvEdit1->setGeometry(left, tvEdit1->y(), width() - left, tvEdit1->height());
    tvLabel2->setText(Address);
    tvLabel2->resize(left - 2, tvLabel2->height());
    tvSZM_Address_field1->setGeometry(left, tvSZM_Address_field1->y(), width() - left,
                                      tvSZM_Address_field1->height());
}

// Stretches the inputs to the right edge when the width changes. Only direct children are
// searched, so edits inside the address field are left to that field, while an edit added by a
// subclass is included without being named. The lower bound of 0 covers a stripe narrower than the
// input's start.
void TtvSZM_nev_cim::resizeEvent(QResizeEvent *Event)
{
    TtvStripe::resizeEvent(Event);
    for (QWidget *input : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (qobject_cast<TtvEdit *>(input) || input == tvSZM_Address_field1)
            input->resize(std::max(0, width() - input->x()), input->height());
}

// Tries the three element types in turn. With no element, or one of another type, the casts all
// fail and the result is null, which Bind accepts. AddressHandler follows the same pattern.
TtvNodeHandler *TtvSZM_nev_cim::NameHandler() const
{
    TtvNodeHandler *h = NodeHandler();
    if (auto *p = dynamic_cast<TSzemélymutató *>(h))
        return p->Név;
    if (auto *r = dynamic_cast<TKépviselőAdatai *>(h))
        return r->Név;
    if (auto *n = dynamic_cast<TNévTagoltCím *>(h))
        return n->Név;
    return nullptr;
}

TtvNodeHandler *TtvSZM_nev_cim::AddressHandler() const
{
    TtvNodeHandler *h = NodeHandler();
    // The home of a person may be absent, so it is tested before its address is taken.
    if (auto *p = dynamic_cast<TSzemélymutató *>(h))
        return p->Lakóhely ? p->Lakóhely->TagoltCím : nullptr;
    if (auto *r = dynamic_cast<TKépviselőAdatai *>(h))
        return r->TagoltCím;
    if (auto *n = dynamic_cast<TNévTagoltCím *>(h))
        return n->TagoltCím;
    return nullptr;
}

void TtvSZM_nev_cim::AssignControls()
{
    TtvStripe::AssignControls();
    // Kept because UnassignControls must release this very handler, even if NameHandler would give
    // another by then.
    FBoundName = NameHandler();
    Bind(FBoundName, tvEdit1);
    tvSZM_Address_field1->SetNodeHandler(AddressHandler());
    tvSZM_Address_field1->AssignControls();
}

// Undoes AssignControls in reverse: address field first, then the name, then the base. The address
// field is skipped when it was given no handler.
void TtvSZM_nev_cim::UnassignControls()
{
    if (tvSZM_Address_field1->NodeHandler())
        tvSZM_Address_field1->UnassignControls();
    Unbind(FBoundName, tvEdit1);
    FBoundName = nullptr;
    TtvStripe::UnassignControls();
}

// The picker gets the document of the address node if there is one, and must get it before it is
// run. Nothing is written unless the dialog is accepted, and the picker is still alive while
// TakeOverPerson reads its controls.
void TtvSZM_nev_cim::LaunchPersonPicker()
{
    TSZM_TagoltCím *cím = tvSZM_Address_field1->TagoltCím();
    QWidget *parent = MainWindow() ? MainWindow() : window();
    TtvSZMPersonPicker picker(parent);
    if (cím && !cím->XMLNode().IsNull())
        picker.SetXML(cím->XMLNode().OwnerDocument());
    picker.SetAcceptedAddressTypes(request::atBoth);
    if (DialogService().Exec(picker) == QDialog::Accepted)
        TakeOverPerson(picker);
}

// The name goes in through the edit, the address through the XML. If the element has no address
// node, the name is still taken over and SaveAddressIntoField returns without effect.
void TtvSZM_nev_cim::TakeOverPerson(request::TtvPersonPickerBase &Picker)
{
    request::TtvTermSzemelyXSzuletesiIdoAdo *person = Picker.tvTermSzemelyXSzuletesiIdoAdo1;
    tvEdit1->SetText(person->tvEdit1->text());
    // The upper address is the person's first one once the picker has exchanged a
    // foreign residence to the top; an empty upper one leaves the lower.
    request::TtvAddress *address = Picker.HasLocalAddress() ? person->tvAddress1 : person->tvAddress2;
    SaveAddressIntoField(address, tvSZM_Address_field1);
}

// ---------------------------------------------------------------------------------------
// TtvSZM_nev_an_cim

TtvSZM_nev_an_cim::TtvSZM_nev_an_cim(QWidget *AOwner) : TtvSZM_nev_cim(AOwner)
{
    setObjectName(u"tvSZM_nev_an_cim"_s);
    tvLabel3 = MakeLabel(this, "tvLabel3", u"Anyja születési neve:"_s, QRect(0, cRowHeight + 6, 150, 20));
    // The mother's name takes the place at 32 where the base constructor put the address; the
    // address row moves down to 2 * 30 + 2 = 62 at the end.
    tvEdit2 = MakeEdit(this, "tvEdit2", QRect(154, cRowHeight + 2, cStripeWidth - 154, 26));
    // The base applied the font before these two controls existed, so it is applied again.
    ApplySZMFont(this);
    // Without this the new edit, created last, would come after the address in the tab order
    // although it stands above it.
    setTabOrder(tvEdit1, tvEdit2);
    setTabOrder(tvEdit2, tvSZM_Address_field1);
    PlaceAddressRow(2 * cRowHeight + 2);
}

void TtvSZM_nev_an_cim::AssignControls()
{
    TtvSZM_nev_cim::AssignControls();
    // Of the element types the base handles, the mother's name is taken from TSzemélymutató alone;
    // for the others tvEdit2 stays unbound.
    auto *person = dynamic_cast<TSzemélymutató *>(NodeHandler());
    FBoundMother = person ? person->AnyjaNeve : nullptr;
    Bind(FBoundMother, tvEdit2);
}

void TtvSZM_nev_an_cim::UnassignControls()
{
    Unbind(FBoundMother, tvEdit2);
    FBoundMother = nullptr;
    TtvSZM_nev_cim::UnassignControls();
}

void TtvSZM_nev_an_cim::TakeOverPerson(request::TtvPersonPickerBase &Picker)
{
    TtvSZM_nev_cim::TakeOverPerson(Picker);
    // The same name tvEdit2 means the edit of this stripe on the left and that of the picker's
    // person stripe on the right. An empty text is copied too and replaces what stood here.
    tvEdit2->SetText(Picker.tvTermSzemelyXSzuletesiIdoAdo1->tvEdit2->text());
}

} // namespace tv::contract::view
