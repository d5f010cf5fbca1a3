/*
 * Lets the user pick, add, edit or delete one entry of the client base, working directly on its
 * XML tree. The chooser line lists the entries of the dialog's kind, and choosing one reads it
 * into the embedded panel. A mode setter, called by the owner, decides what OK means; done() asks
 * FormCloseQuery, which writes the panel back to the entry and then saves, refuses or moves on to
 * the next mode. Changes touch the shared tree at once, so any end but an accepted one has to
 * reload the base.
 */
#include "request/view/Utv4ClientBaseForm.h"

#include "core/clients/ClientBase.h"
#include "core/editor/Utv4EditWithList.h"
#include "core/editor/Utv4EditorIntf.h"
#include "core/editor/Utv4ExceptionBoundary.h"
#include "core/editor/Utv4Label.h"
#include "core/model/UDocUtils.h"
#include "core/editor/Utv4CheckBox.h"
#include "core/model/UsrMessages.h"
#include "request/view/Utv4PersonPicker.h"
#include "request/view/Utv4TermSzemely.h"

#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace tv {

namespace {

constexpr int cClientWidth = 621;
const QColor cInputColor(0xEE, 0xEE, 0xEE);

} // namespace

// The panel must be non-null and its widget alive: the widget is reparented into Panel2 and from
// then on is destroyed with the dialog.
TtvClientBaseFormBase::TtvClientBaseFormBase(const TKind &Kind, ItvClientEntryPanel *Panel, QWidget *Parent)
    : QDialog(Parent, Qt::Tool), FKind(Kind), FPanel(Panel)
{
    setWindowTitle(u"Ügyféladatok"_s);
    setFixedSize(cClientWidth, Kind.ClientHeight);

    Panel1 = new QWidget(this);
    Panel1->setGeometry(0, 0, cClientWidth, 40);
    tvEditWithList1 = new TtvEditWithList(Panel1);
    tvEditWithList1->setObjectName(u"tvEditWithList1"_s);
    tvEditWithList1->SetReadOnly(true);
    tvEditWithList1->setGeometry(8, 8, 605, 24);

    Panel2 = new QWidget(this);
    // The lower panel is aligned to the bottom edge. For persons it starts at 443 - 403 = 40, just
    // where Panel1 ends; for firms 538 - 498 gives the same 40.
    Panel2->setGeometry(0, Kind.ClientHeight - Kind.Panel2Height, cClientWidth, Kind.Panel2Height);
    QWidget *entry = FPanel->EntryWidget();
    entry->setParent(Panel2);
    entry->move(8, 0);
    // The entry is for viewing until OpenPanelForInput enables it.
    entry->setEnabled(false);

    Button1 = new QPushButton(u"OK"_s, Panel2);
    Button1->setDefault(true);
    // Stays disabled until an entry is chosen or add mode has made one, so OK has a node to work
    // on.
    Button1->setEnabled(false);
    Button2 = new QPushButton(u"Mégse"_s, Panel2);
    Button1->setGeometry(cClientWidth - 2 * 83 - 8, Kind.Panel2Height - 33, 75, 25);
    Button2->setGeometry(cClientWidth - 83, Kind.Panel2Height - 33, 75, 25);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);

    FXMLRoot = ClientBaseDocument().DocumentElement();
    GuardedConnect(tvEditWithList1, &QLineEdit::textChanged, this, [this] { tvEditWithList1Change(); });
}

// Runs at each showing, so the list is rebuilt from the tree and the dialog centred anew every
// time.
void TtvClientBaseFormBase::showEvent(QShowEvent *Event)
{
    request::CentreOnMainWindow(this);
    FormShow();
    FillEditList();
    QDialog::showEvent(Event);
}

void TtvClientBaseFormBase::FillEditList()
{
    FLines.Clear();
    for (IXMLNode e = FXMLRoot.FirstChild(); !e.IsNull(); e = e.NextSibling()) {
        // Persons and firms are siblings under one root; the element name separates them.
        if (e.NodeType() != ntElement || e.LocalName() != FKind.EntryName)
            continue;
        // A malformed entry has no display text and cannot be chosen.
        if (const QString text = FKind.EntryName == u"Cégmutató"_s ? FormatCompanyNode(e) : FormatNaturalPersonNode(e);
            !text.isEmpty())
            FLines.Add(text, e);
    }
    tvEditWithList1->SetLines(FLines.Texts());
    tvEditWithList1->SetButtonVisible(true);
}

void TtvClientBaseFormBase::tvEditWithList1Change()
{
    // Text that matches no line changes nothing: the entry chosen before stays current and OK
    // keeps its state.
    const IXMLNode chosen = FLines.ElementOf(tvEditWithList1->text());
    if (chosen.IsNull())
        return;
    Button1->setEnabled(true);
    FXMLNode = chosen;
    FPanel->ReadEntry(FXMLNode);
}

void TtvClientBaseFormBase::OpenPanelForInput()
{
    QWidget *entry = FPanel->EntryWidget();
    entry->setEnabled(true);
    // Of the controls with an appearance interface only those that can take the focus are
    // coloured, which leaves out labels and the like.
    for (QWidget *w : entry->findChildren<QWidget *>())
        if (auto *input = dynamic_cast<ItvAppearance *>(w); input != nullptr && w->focusPolicy() != Qt::NoFocus)
            input->SetColor(cInputColor);
}

void TtvClientBaseFormBase::SetAddMode()
{
    Panel1->hide();
    OpenPanelForInput();
    // The empty entry joins the tree here, before the user has typed anything; the reload on
    // cancel is what removes it again.
    FXMLNode = FXMLRoot.AddChild(FKind.EntryName);
    Button1->setEnabled(true);
    FMode = bfmAdd;
    if (QWidget *first = FPanel->FirstInput(); first != nullptr && FKind.EntryName == u"Cégmutató"_s)
        first->setFocus();
    setWindowTitle(u"Ügyféladatok - új ügyfél felvétele"_s);
}

// In this mode the first OK does not close the dialog but opens the chosen entry for editing, as
// the button's caption says.
void TtvClientBaseFormBase::SetEditModeChoice()
{
    Button1->setText(u"Szerkesztés"_s);
    FMode = bfmEditChoice;
    setWindowTitle(u"Ügyféladatok - adatok szerkesztése"_s);
}

void TtvClientBaseFormBase::SetEditModeEdit()
{
    FMode = bfmEditEdit;
    // Locked so that the current node cannot change under the values being edited.
    tvEditWithList1->setEnabled(false);
    OpenPanelForInput();
    if (QWidget *first = FPanel->FirstInput(); first != nullptr && first->isEnabled() && first->isVisible())
        first->setFocus();
}

void TtvClientBaseFormBase::SetDeleteMode()
{
    FMode = bfmDelete;
    setWindowTitle(u"Ügyféladatok - törlés"_s);
}

void TtvClientBaseFormBase::WritePanel()
{
    if (!FXMLNode.IsNull())
        FPanel->WriteEntry(FXMLNode);
}

// Only an accepted result goes past the first test. Editing takes two rounds: OK in bfmEditChoice
// switches to bfmEditEdit and returns false, and the next OK checks and saves.
bool TtvClientBaseFormBase::FormCloseQuery(int Result)
{
    if (Result != QDialog::Accepted) {
        ReloadClientBase();
        return true;
    }
    // Written before the checks because IsNewClientEntry judges the node, not the controls. After
    // a refused OK the node keeps these values until the next OK or a reload.
    WritePanel();
    switch (FMode) {
    case bfmNone:
        return true;
    case bfmEditChoice:
        Button1->setText(u"OK"_s);
        SetEditModeEdit();
        return false;
    case bfmEditEdit:
    case bfmAdd:
        if (!FPanel->IsEntryComplete()) {
            FKind.ShowDataRequired();
            return false;
        }
        if (!IsNewClientEntry(FXMLNode)) {
            FKind.ShowAlreadyInDatabase();
            return false;
        }
        SaveClientBase();
        return true;
    case bfmDelete:
        // A declined question keeps the dialog open in delete mode, with the entry untouched.
        if (!ConfirmDeleteClient())
            return false;
        FXMLNode.ParentNode().ChildNodes().Remove(FXMLNode);
        // Dropped so that a later WritePanel finds a null node and does not write into the removed
        // entry.
        FXMLNode = IXMLNode();
        SaveClientBase();
        return true;
    }
    return true;
}

// QDialog sends accept, reject, Escape and the window's close button through here, so no way of
// closing skips the query. An exception from it is reported and keeps the dialog open instead of
// escaping into Qt's event loop.
void TtvClientBaseFormBase::done(int Result)
{
    bool close = true;
    try {
        close = FormCloseQuery(Result);
    } catch (...) {
        ReportCurrentException();
        close = false;
    }
    if (close)
        QDialog::done(Result);
}

namespace {

// Made without a parent; the dialog's constructor takes it over.
request::TtvTermSzemelyXSzuletesiIdoAdo *PersonPanel()
{
    auto *panel = new request::TtvTermSzemelyXSzuletesiIdoAdo;
    panel->setObjectName(u"tvTermSzemelyXSzuletesiIdoAdo1"_s);
    // Only the person is kept in the base.
    panel->tvCheckBox1->hide();
    panel->Tools->Button1->hide();
    panel->tvAddress1->SetHungarian();
    panel->tvAddress2->SetForeign();
    return panel;
}

} // namespace

TtvClientBaseForm::TtvClientBaseForm() : TtvClientBaseForm(PersonPanel(), nullptr) {}

void TtvClientBaseForm::FormShow()
{
    // A panel of another type, passed to the second constructor, is left as it is.
    if (auto *panel = dynamic_cast<request::TtvTermSzemelyXSzuletesiIdoAdo *>(EntryPanel()))
        for (QWidget *w : std::initializer_list<QWidget *>{panel->tvLabel7, panel->tvEdit5}) {
            // This clears only the widget's own disabled state; while the whole entry is disabled
            // the box still takes no input.
            w->setEnabled(true);
            w->show();
        }
}

TtvClientBaseForm::TtvClientBaseForm(ItvClientEntryPanel *Panel, QWidget *Parent)
    : TtvClientBaseFormBase({u"Személymutató"_s, 443, 403, &ShowPersonDataRequired, &ShowPersonAlreadyInDatabase},
                            Panel, Parent)
{
    setObjectName(u"tvClientBaseForm"_s);
}

} // namespace tv
