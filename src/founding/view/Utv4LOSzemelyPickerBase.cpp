/*
 * Runs the part of a person picker that does not depend on the record type: two drop-down lists,
 * the OK and cancel buttons, and the filling on first show. Derived classes collect the records,
 * and ShowPersons maps each line of text to a record's position. A text change goes through
 * ListChange, which looks up that position, calls SelectPerson and empties the other list. The
 * derived hooks are called from FormShow onwards, never during construction.
 */
#include "founding/view/Utv4LOSzemelyPickerBase.h"

#include "core/clients/ClientBase.h"
#include "core/editor/UMainWindowRef.h"
#include "core/editor/Utv4EditWithList.h"
#include "core/editor/Utv4ExceptionBoundary.h"
#include "core/editor/Utv4Label.h"
#include "founding/Utv4LOXMLSzerzodesMinta.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

using namespace Qt::Literals::StringLiterals;

namespace tv::founding {

namespace {

// Lists and buttons are laid out for this width; the height comes from the derived picker.
constexpr int cWidth = 621;

using K = TtvPanelControl;

// The second list ends at y = 74 + 22 = 96, so a derived picker's own rows must start below that.
constexpr TtvPanelRow ListRows[] = {
    {.Kind = K::Label, .ObjectName = "lblOkiratSzemelyek", .Caption = "Okirat személyek:", .Geometry = {8, 8, 300, 16}},
    {.Kind = K::EditWithList, .ObjectName = "tvewlOkiratSzemelyek", .Geometry = {8, 26, 605, 22}},
    {.Kind = K::Label, .ObjectName = "lblAdatbazisSzemelyek", .Caption = "Adatbázis személyek:",
     .Geometry = {8, 56, 300, 16}},
    {.Kind = K::EditWithList, .ObjectName = "tvewlAdatbazis", .Geometry = {8, 74, 605, 22}},
};

template<typename T>
T *Child(QWidget *Form, const char *Name)
{
    return Form->findChild<T *>(QString::fromLatin1(Name), Qt::FindDirectChildrenOnly);
}

} // namespace

// Tries the main window, then the parent's window, then the primary screen; with none of them the
// dialog is not moved. For a 1000 x 800 window at 0,0 and a 621 x 419 dialog, the centres are
// 499,399 and 310,209, so the dialog goes to 189,190.
void CentreOnMainWindow(QDialog *Dialog)
{
    QRect area;
    if (QWidget *main = MainWindow())
        area = main->frameGeometry();
    else if (Dialog->parentWidget())
        area = Dialog->parentWidget()->window()->frameGeometry();
    else if (QScreen *screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (area.isValid())
        Dialog->move(area.center() - Dialog->rect().center());
}

// Filling the lists has to wait for showEvent: a virtual call made here would not reach the
// derived class, which is not yet constructed.
TtvLOSzemelyPickerBase::TtvLOSzemelyPickerBase(QWidget *AOwner, TLétesítőOkirat *ALétesítőOkirat,
                                               const QString &Caption, TtvPanelTable Rows, int Height)
    : QDialog(AOwner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      FLétesítőOkirat(ALétesítőOkirat)
{
    setWindowTitle(Caption);
    setFixedSize(cWidth, Height);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    QFont f = font();
    f.setPixelSize(11);
    setFont(f);

    BuildPanel(this, ListRows);
    BuildPanel(this, Rows);
    lblOkiratSzemelyek = Child<TtvLabel>(this, "lblOkiratSzemelyek");
    tvewlOkiratSzemelyek = Child<TtvEditWithList>(this, "tvewlOkiratSzemelyek");
    lblAdatbazisSzemelyek = Child<TtvLabel>(this, "lblAdatbazisSzemelyek");
    tvewlAdatbazis = Child<TtvEditWithList>(this, "tvewlAdatbazis");
    for (TtvEditWithList *list : {tvewlOkiratSzemelyek, tvewlAdatbazis}) {
        list->SetReadOnly(true);
        list->setCursor(Qt::ArrowCursor);
    }
    FDocumentList.Edit = tvewlOkiratSzemelyek;
    FClientBaseList.Edit = tvewlAdatbazis;

    btnOK = new QPushButton(u"OK"_s, this);
    btnOK->setObjectName(u"btnOK"_s);
    btnOK->setDefault(true);
    // Nothing is chosen yet; ListChange enables the button at the first match, so OK cannot return
    // an empty choice.
    btnOK->setEnabled(false);
    // OK spans x 447 to 522 and cancel 538 to 613, which lines up with the right edge of the lists
    // (8 + 605).
    btnOK->setGeometry(cWidth - 2 * 83 - 8, Height - 31, 75, 25);
    btnCancel = new QPushButton(u"Mégse"_s, this);
    btnCancel->setObjectName(u"btnCancel"_s);
    btnCancel->setGeometry(cWidth - 83, Height - 31, 75, 25);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    Attach(FDocumentList);
    Attach(FClientBaseList);
}

// The static cast relies on the constructor storing a TLétesítőOkirat. Callers must be ready for
// null.
TLétesítőOkirat *TtvLOSzemelyPickerBase::LétesítőOkirat() const
{
    return static_cast<TLétesítőOkirat *>(FLétesítőOkirat.data());
}

// Qt may send several show events; the flag keeps a later one from moving the dialog or refilling
// its lists. It is set before FormShow, so a failed fill is not retried. Exceptions are reported
// here because they must not pass through Qt's event handling.
void TtvLOSzemelyPickerBase::showEvent(QShowEvent *Event)
{
    if (!FShown) {
        FShown = true;
        CentreOnMainWindow(this);
        try {
            FormShow();
        } catch (...) {
            ReportCurrentException();
        }
    }
    QDialog::showEvent(Event);
}

void TtvLOSzemelyPickerBase::FormShow()
{
    for (TtvEditWithList *list : {tvewlOkiratSzemelyek, tvewlAdatbazis})
        list->SetDropDownWidth(list->width());
    // Records must be collected before their texts are asked for, since the positions in the texts
    // lead back to the records.
    FillDocumentPersons();
    FillClientBasePersons();
    ShowPersons(FDocumentList, DocumentTexts());
    ShowPersons(FClientBaseList, ClientBaseTexts());
}

// Entries are appended one by one, so without the clearing a second fill would double them.
void TtvLOSzemelyPickerBase::FillClientBasePersons()
{
    ClearClientBasePersons();
    CollectClientBasePersons(ClientBaseDocument().DocumentElement());
}

// Walks the tree depth first, so entries are found at any depth and arrive in document order. A
// null root, as with an empty document, adds nothing.
void TtvLOSzemelyPickerBase::CollectClientBasePersons(const IXMLNode &Node)
{
    if (Node.IsNull())
        return;
    const QString entry = ClientBaseEntryName();
    for (IXMLNode child = Node.FirstChild(); !child.IsNull(); child = child.NextSibling()) {
        if (child.NodeType() != ntElement)
            continue;
        // An entry is read as a whole and never searched for entries of its own.
        if (child.LocalName() == entry)
            AddClientBaseEntry(child);
        else
            CollectClientBasePersons(child);
    }
}

// The stored number is the position in Texts, not the visible line: for A, A, B the list shows two
// lines, with A leading to 0 and B to 2.
void TtvLOSzemelyPickerBase::ShowPersons(TPickList &List, const QStringList &Texts)
{
    List.Lines.Clear();
    List.Records.clear();
    // Equal texts collapse into the first record that shows them.
    for (int i = 0; i < Texts.size(); ++i)
        if (List.Lines.Add(Texts.at(i), IXMLNode()))
            List.Records.insert(Texts.at(i), i);
    List.Edit->SetLines(List.Lines.Texts());
    List.Edit->SetButtonVisible(true);
}

// The lambda holds List by reference, so List must live as long as the connection; both lists
// passed in are members of the dialog. The handle is kept so that ListChange can disconnect it.
void TtvLOSzemelyPickerBase::Attach(TPickList &List)
{
    List.Handler = GuardedConnect(List.Edit, &QLineEdit::textChanged, this, [this, &List] { ListChange(List); });
}

void TtvLOSzemelyPickerBase::ListChange(TPickList &List)
{
    // Text that matches no record leaves the earlier choice and the OK button as they are.
    const auto found = List.Records.constFind(List.Edit->text());
    if (found == List.Records.cend())
        return;
    btnOK->setEnabled(true);
    // A long line is read from its start.
    List.Edit->setCursorPosition(0);
    // The list is recognised by its address, which tells SelectPerson which set of records the
    // position belongs to.
    SelectPerson(&List == &FDocumentList, found.value());
    // Exactly one list shows the choice; emptying the other chooses nothing.
    TPickList &other = &List == &FDocumentList ? FClientBaseList : FDocumentList;
    // Disconnected first, so that emptying the other field does not start a ListChange of its own;
    // attached again afterwards, or that list would stop responding to later picks.
    disconnect(other.Handler);
    other.Edit->SetText(QString());
    Attach(other);
}

} // namespace tv::founding
