/*
 * Lets the user pick a person from up to three lists and shows the choice in a disabled panel. The
 * constructors build the controls and attach the list handlers; the first show centres the dialog
 * and fills the lists through FormShow, so SetXML has to be called before it. A change of a list's
 * text goes through that list's virtual slot to tvEditWithListChange, which looks up the line's
 * element, has FillFromList copy it to the panel and empties the other lists. The dual picker adds
 * its list by overriding the same virtual steps.
 */
#include "request/view/Utv4PersonPicker.h"

#include "core/clients/ClientBase.h"
#include "core/editor/UMainWindowRef.h"
#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4DateSimple.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4EditWithList.h"
#include "core/editor/Utv4ExceptionBoundary.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4ZipNoHandler.h"
#include "core/model/UDocUtils.h"
#include "request/view/Utv4TermSzemely.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

using namespace Qt::Literals::StringLiterals;

namespace tv::request {

namespace {

// Lists are 605 wide with a margin of 8 on both sides: 8 + 605 + 8 = 621.
constexpr int cPickerWidth = 621;
// What the dual list's row takes up: the client-base label moves from 56 to 95, its list from 74
// to 113.
constexpr int cDualExtra = 39;

TtvLabel *MakeLabel(QWidget *Parent, const char *Name, const QString &Text, const QRect &Geometry)
{
    auto *l = new TtvLabel(Parent);
    l->setObjectName(QString::fromLatin1(Name));
    l->setText(Text);
    l->setGeometry(Geometry);
    return l;
}

// Read-only, so the text comes from a chosen line or from code, not from typing.
TtvEditWithList *MakeList(QWidget *Parent, const char *Name, const QRect &Geometry)
{
    auto *e = new TtvEditWithList(Parent);
    e->setObjectName(QString::fromLatin1(Name));
    e->SetReadOnly(true);
    e->setGeometry(Geometry);
    return e;
}

} // namespace

void CentreOnMainWindow(QDialog *Dialog)
{
    QRect area;
    if (QWidget *main = MainWindow())
        area = main->frameGeometry();
    else if (Dialog->parentWidget())
        area = Dialog->parentWidget()->window()->frameGeometry();
    else if (QScreen *screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    // Without a window or screen the area stays invalid and the dialog is not moved. For an area
    // of 1000 x 800 at 0, 0 and a dialog of 621 x 493 the centres are 499, 399 and 310, 246, which
    // puts it at 189, 153.
    if (area.isValid())
        Dialog->move(area.center() - Dialog->rect().center());
}

// Hands over Lines as they stand, so the caller clears and refills them first. An empty list is
// published too, with its button shown.
void TtvPickList::Publish()
{
    Edit->SetLines(Lines.Texts());
    Edit->SetButtonVisible(true);
}

// ---------------------------------------------------------------------------------------
// TtvPickerForm

TtvPickerForm::TtvPickerForm(QWidget *Parent, const QString &Caption, int ClientHeight)
    : QDialog(Parent, Qt::Tool)
{
    setWindowTitle(Caption);
    setFixedSize(cPickerWidth, ClientHeight);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    QFont f = font();
    f.setPixelSize(11);
    setFont(f);
    lblEL1Description = MakeLabel(this, "lblEL1Description", u"Kérelem személyek:"_s, QRect(8, 8, 300, 16));
    tvEditWithList1 = MakeList(this, "tvEditWithList1", QRect(8, 26, 605, 22));
    lblDBPersons = MakeLabel(this, "lblDBPersons", u"Adatbázis személyek:"_s, QRect(8, 56, 300, 16));
    tvEDBPersons = MakeList(this, "tvEDBPersons", QRect(8, 74, 605, 22));
    // FList2.Edit stays null unless AddDualList runs; ListOf and ListsEmptiedBy skip a list
    // without an edit.
    FList1.Edit = tvEditWithList1;
    FDBList.Edit = tvEDBPersons;
    Button1 = new QPushButton(u"OK"_s, this);
    Button1->setObjectName(u"Button1"_s);
    Button1->setDefault(true);
    // There is nothing to accept until tvEditWithListChange has found an element for a chosen
    // line.
    Button1->setEnabled(false);
    Button2 = new QPushButton(u"Mégse"_s, this);
    Button2->setObjectName(u"Button2"_s);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

void TtvPickerForm::PlacePanel(QWidget *Panel, int Top)
{
    Panel->move(8, Top);
    Panel->setEnabled(false);
    // At a width of 621 Button1 spans 447 to 522 and Button2 538 to 613, leaving the same margin
    // of 8 as the lists.
    Button1->setGeometry(width() - 2 * 83 - 8, height() - 31, 75, 25);
    Button2->setGeometry(width() - 83, height() - 31, 75, 25);
    // The panel's empty foot lies under the buttons.
    Button1->raise();
    Button2->raise();
}

// Call it after PlacePanel, so that the panel and the buttons are moved along with the client-base
// list. The shift has to come before the new label and list are made, because they lie at 56 and
// below and would be moved too.
void TtvPickerForm::AddDualList(int ExtraHeight)
{
    setFixedSize(width(), height() + ExtraHeight);
    for (QWidget *w : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w->y() >= 56)
            w->move(w->x(), w->y() + ExtraHeight);
    FLabel2 = MakeLabel(this, "Label2", u"Szerződésminta személyek:"_s, QRect(8, 56, 140, 32));
    FLabel2->setWordWrap(true);
    FList2.Edit = MakeList(this, "tvEditWithList2", QRect(150, 60, 463, 22));
    setTabOrder(tvEditWithList1, FList2.Edit);
    setTabOrder(FList2.Edit, tvEDBPersons);
}

void TtvPickerForm::showEvent(QShowEvent *Event)
{
    // The flag covers filling as well as centring: a dialog shown again keeps its place and its
    // lists. It is set before FormShow, so a failed fill is reported once and not repeated.
    if (!FCentred) {
        FCentred = true;
        CentreOnMainWindow(this);
        try {
            FormShow();
        } catch (...) {
            // An exception must not travel on through Qt's event dispatch, so it ends here and the
            // dialog still opens.
            ReportCurrentException();
        }
    }
    QDialog::showEvent(Event);
}

TtvPickList *TtvPickerForm::ListOf(QObject *Sender)
{
    for (TtvPickList *l : {&FList1, &FDBList, &FList2})
        if (l->Edit && l->Edit == Sender)
            return l;
    return nullptr;
}

QList<TtvPickList *> TtvPickerForm::ListsEmptiedBy(TtvPickList &List)
{
    QList<TtvPickList *> others;
    for (TtvPickList *l : {&FList1, &FList2, &FDBList})
        if (l != &List && l->Edit)
            others << l;
    return others;
}

// The connection is kept in List.Handler so that EmptyList can cut it. Attach only to a list whose
// earlier connection has been cut: overwriting the handle does not disconnect it, and one change
// would then run two handlers.
void TtvPickerForm::Attach(TtvPickList &List, std::function<void(QObject *)> Handler)
{
    TtvEditWithList *edit = List.Edit;
    List.Handler = GuardedConnect(edit, &QLineEdit::textChanged, this,
                                  [edit, Handler = std::move(Handler)] { Handler(edit); });
}

void TtvPickerForm::EmptyList(TtvPickList &List)
{
    // Cut first, so that clearing the text is not taken for a change made by the user; this also
    // keeps two lists from emptying each other in turn.
    disconnect(List.Handler);
    List.Edit->SetText(QString());
    AttachHandler(List);
}

void TtvPickerForm::tvEditWithListChange(QObject *Sender)
{
    TtvPickList *list = ListOf(Sender);
    if (!list)
        return;
    // Text that belongs to no line is ignored: the panel, the OK button and the other lists stay
    // as they were.
    const IXMLNode element = list->Lines.ElementOf(list->Edit->text());
    if (element.IsNull())
        return;
    Button1->setEnabled(true);
    // A long line is read from its start.
    list->Edit->setCursorPosition(0);
    FillFromList(*list, element);
    for (TtvPickList *other : ListsEmptiedBy(*list))
        EmptyList(*other);
}

// ---------------------------------------------------------------------------------------
// TtvPersonPickerBase

TtvPersonPickerBase::TtvPersonPickerBase(QWidget *Parent)
    : TtvPickerForm(Parent, u"Természetes személy kiválasztása"_s, 493)
{
    setObjectName(u"tvPersonPicker"_s);
    tvTermSzemelyXSzuletesiIdoAdo1 = new TtvTermSzemelyXSzuletesiIdoAdo(this);
    tvTermSzemelyXSzuletesiIdoAdo1->setObjectName(u"tvTermSzemelyXSzuletesiIdoAdo1"_s);
    // The agent box has no meaning here: only the person is picked.
    tvTermSzemelyXSzuletesiIdoAdo1->tvCheckBox1->hide();
    tvTermSzemelyXSzuletesiIdoAdo1->Tools->Button1->hide();
    PlacePanel(tvTermSzemelyXSzuletesiIdoAdo1, 104);
    tvTermSzemelyXSzuletesiIdoAdo1->tvAddress1->SetHungarian();
    tvTermSzemelyXSzuletesiIdoAdo1->tvAddress2->SetForeign();
    // During construction this call reaches the version of this class, not a derived one. The
    // attached lambdas call the virtual change slots only later, so overrides of those slots still
    // take effect.
    AttachHandler(FList1);
    AttachHandler(FDBList);
}

// A list other than these two is left without a handler; a derived picker that adds one must
// attach it in its own override.
void TtvPersonPickerBase::AttachHandler(TtvPickList &List)
{
    if (&List == &FList1)
        Attach(List, [this](QObject *s) { tvEditWithList1Change(s); });
    else if (&List == &FDBList)
        Attach(List, [this](QObject *s) { tvEDBPersonsChange(s); });
}

void TtvPersonPickerBase::tvEDBPersonsChange(QObject *Sender)
{
    tvEditWithListChange(Sender);
}

void TtvPersonPickerBase::tvEditWithList1Change(QObject *Sender)
{
    tvEditWithListChange(Sender);
}

void TtvPersonPickerBase::FormShow()
{
    FillRequestPersonList();
    FillDatabasePersonList();
}

void TtvPersonPickerBase::FillRequestPersonList()
{
    FList1.Lines.Clear();
    // Without a request document the list is published empty.
    if (!XML().IsNull())
        AddPersonLines(XML().DocumentElement(), FList1.Lines);
    FList1.Publish();
}

void TtvPersonPickerBase::FillDatabasePersonList()
{
    FDBList.Lines.Clear();
    AddPersonLines(ClientBaseDocument().DocumentElement(), FDBList.Lines);
    FDBList.Publish();
}

void TtvPersonPickerBase::FillFromList(TtvPickList &List, const IXMLNode &Element)
{
    Q_UNUSED(List);
    FillFieldsFromXMLNode(Element);
}

void TtvPersonPickerBase::FillFieldsFromXMLNode(const IXMLNode &Node)
{
    tvTermSzemelyXSzuletesiIdoAdo1->FillFromPerson(Node, false);
}

// Differs from FillFieldsFromXMLNode only in the flag passed on; the dual picker uses it for lines
// that do not come from a founding document.
void TtvPersonPickerBase::FillFieldsFromXMLNode2(const IXMLNode &Node)
{
    tvTermSzemelyXSzuletesiIdoAdo1->FillFromPerson(Node, true);
}

void TtvPersonPickerBase::FillFieldsFromFoundingPerson(const IXMLNode &Node)
{
    TtvTermSzemelyXSzuletesiIdoAdo *p = tvTermSzemelyXSzuletesiIdoAdo1;
    const IXMLNode name = FindChildElement(Node, u"Név"_s);
    p->tvEdit1->SetText(name.IsNull() ? QString() : name.Text());
    // The fields are emptied because this source does not supply them; otherwise values of an
    // earlier choice would remain beside the new name.
    p->tvDateSimple1->SetXMLValue(QString());
    p->tvEdit5->SetText(QString());
    for (TtvEdit *e : {p->tvEdit2, p->tvEdit3, p->tvEdit4, static_cast<TtvEdit *>(p->tvEditWithList1)})
        e->SetText(QString());
    p->tvAddress1->Clear();
    p->tvAddress2->Clear();
    // At most one address is filled: a foreign one goes to tvAddress2, others to tvAddress1. If no
    // TagoltCím is found, both stay empty.
    const IXMLNode address = FindChildElement(FindChildElement(Node, u"Lakcím"_s), u"TagoltCím"_s);
    if (!address.IsNull())
        (IsForeignAddressNode(address) ? p->tvAddress2 : p->tvAddress1)->FillFromXMLNode(address);
}

bool TtvPersonPickerBase::HasLocalAddress() const
{
    const TtvAddress *a = tvTermSzemelyXSzuletesiIdoAdo1->tvAddress1;
    // Text made up of spaces counts as blank. The foreign address in tvAddress2 is not looked at.
    if (!a->tvZipNoHandler1->GetXMLValue().trimmed().isEmpty())
        return true;
    for (const TtvEdit *e : {static_cast<TtvEdit *>(a->tvEditWithList1), static_cast<TtvEdit *>(a->tvEditWithList2),
                             a->tvEdit1, a->tvEdit2, a->tvEdit3, a->tvEdit4, a->tvEdit5, a->tvEdit6, a->tvEdit7,
                             a->tvEdit8, a->tvEdit9})
        if (!e->text().trimmed().isEmpty())
            return true;
    return false;
}

TtvPersonPicker::TtvPersonPicker(QWidget *Parent) : TtvPersonPickerBase(Parent) {}

// ---------------------------------------------------------------------------------------
// TtvPersonDualPicker

TtvPersonDualPicker::TtvPersonDualPicker(QWidget *Parent) : TtvPersonPicker(Parent)
{
    // The base constructor has already placed everything, so the height grows from 493 to 532 and
    // the buttons move from 462 to 501. FList2.Edit must exist before AttachHandler below connects
    // to it.
    AddDualList(cDualExtra);
    Label2 = FLabel2;
    tvEditWithList2 = FList2.Edit;
    AttachHandler(FList2);
}

void TtvPersonDualPicker::AttachHandler(TtvPickList &List)
{
    if (&List == &FList2)
        Attach(List, [this](QObject *s) { tvEditWithList2Change(s); });
    else
        TtvPersonPicker::AttachHandler(List);
}

void TtvPersonDualPicker::tvEDBPersonsChange(QObject *Sender)
{
    TtvPersonPicker::tvEDBPersonsChange(Sender);
}

void TtvPersonDualPicker::tvEditWithList1Change(QObject *Sender)
{
    TtvPersonPicker::tvEditWithList1Change(Sender);
}

void TtvPersonDualPicker::tvEditWithList2Change(QObject *Sender)
{
    tvEditWithListChange(Sender);
}

void TtvPersonDualPicker::FillRequestPersonList()
{
    TtvPersonPicker::FillRequestPersonList();
    FList2.Lines.Clear();
    const IXMLDocument second = PersonPickerSecondDocument();
    // The kind of the second document decides how its persons are collected; with any other kind
    // the list is published empty.
    if (IsModelContractDocument(second))
        AddPersonLines(second.DocumentElement(), FList2.Lines);
    else if (IsFoundingDocument(second))
        AddFoundingPersonLines(second.DocumentElement(), FList2.Lines);
    FList2.Publish();
}

void TtvPersonDualPicker::FillFromList(TtvPickList &List, const IXMLNode &Element)
{
    if (&List != &FList2)
        TtvPersonPicker::FillFromList(List, Element);
    else if (IsFoundingDocument(PersonPickerSecondDocument()))
        FillFieldsFromFoundingPerson(Element);
    else
        FillFieldsFromXMLNode2(Element);
}

} // namespace tv::request
