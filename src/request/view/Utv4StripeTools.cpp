/*
 * Provides what panels and sheets share: a list that remembers which control was attached to which
 * handler, a tools button with its menu, and small helpers for edits, dialogs and XML children.
 * The list is filled by its three binding methods and emptied by Unbind, so an owner need not
 * search for its handlers again. The tools object only calls the functions its owner has set and
 * passes over those left unset.
 */
#include "request/view/Utv4StripeTools.h"

#include "core/clients/ClientBase.h"
#include "core/editor/UMainWindowRef.h"
#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4ExceptionBoundary.h"
#include "core/editor/Utv4Stripe.h"
#include "core/model/UDocUtils.h"
#include "core/editor/UDialogService.h"
#include "request/view/Utv4PersonPicker.h"

#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QStyle>

namespace tv::request {

// A path without a handler or a missing control is skipped and leaves no entry, so the remaining
// rows of a table still bind.
void TtvBindingList::Bind(TtvNodeHandler *Root, const QString &Path, ItvXMLInputControl *Control)
{
    TtvNodeHandler *handler = HandlerAt(Root, Path);
    if (!handler || !Control)
        return;
    handler->SetXMLInputControl(Control);
    // A state worked out before the element had a control would not point at it.
    handler->InvalidateState();
    // The null third field marks a plain control; address entries fill it and leave the control
    // null, and Unbind tells the two apart by it.
    FEntries.append({handler, Control, nullptr});
}

// The prefix is joined to each path as it stands, so it has to bring its own separator at the end.
void TtvBindingList::BindRows(QWidget *Frame, TtvPanelTable Rows, TtvNodeHandler *Root, const QString &Prefix)
{
    for (const TtvPanelRow &row : Rows) {
        if (!*row.Path)
            continue;
        // Only direct children are searched, because embedded stripes reuse names such as tvEdit1
        // and a deeper search could return theirs. A widget that is no input control becomes null
        // in the cast, and Bind skips it.
        QWidget *w = Frame->findChild<QWidget *>(QString::fromLatin1(row.ObjectName), Qt::FindDirectChildrenOnly);
        Bind(Root, Prefix + QString::fromUtf8(row.Path), dynamic_cast<ItvXMLInputControl *>(w));
    }
}

void TtvBindingList::BindAddress(TtvAddress *Address, TAddressTypeSet Types, TtvNodeHandler *Root,
                                 const QString &Path)
{
    TtvNodeHandler *handler = HandlerAt(Root, Path + QStringLiteral("/TagoltCím"));
    if (!handler || !Address)
        return;
    // The kind is set before the handler arrives; any set other than the two single kinds is
    // treated as mixed.
    if (Types == atHungarian)
        Address->SetHungarian();
    else if (Types == atForeign)
        Address->SetForeign();
    else
        Address->SetMixedForeignHungarian();
    Address->SetNodeHandler(handler);
    FEntries.append({handler, nullptr, Address});
}

void TtvBindingList::Unbind()
{
    while (!FEntries.isEmpty()) {
        // Works from the newest entry back and takes each one off the list before releasing it, so
        // a nested call would not release it twice.
        const TEntry e = FEntries.takeLast();
        if (e.Address)
            e.Address->UnassignControls();
        else if (e.Handler && e.Handler->XMLInputControl() == e.Control)
            e.Handler->SetXMLInputControl(nullptr);
    }
}

TtvStripeTools::TtvStripeTools(QWidget *Stripe, const QPoint &Position, bool WithSave) : QObject(Stripe)
{
    Button1 = new QPushButton(Stripe);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(Position.x(), Position.y(), 43, 25);
    Button1->setIcon(QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    Button1->setToolTip(QStringLiteral("Eszközök..."));
    // The button is reached with the Tab key, but a click on it does not take the focus from the
    // edit in use.
    Button1->setFocusPolicy(Qt::TabFocus);
    PopupMenu1 = new QMenu(Button1);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Szemlykivlasztsa1 = PopupMenu1->addAction(QStringLiteral("Személy kiválasztása"));
    Szemlykivlasztsa1->setObjectName(QStringLiteral("Szemlykivlasztsa1"));
    if (WithSave) {
        Szemlymentseadatbzisba1 = PopupMenu1->addAction(QStringLiteral("Személy mentése adatbázisba"));
        Szemlymentseadatbzisba1->setObjectName(QStringLiteral("Szemlymentseadatbzisba1"));
        GuardedConnect(Szemlymentseadatbzisba1, &QAction::triggered, this, [this] {
            if (OnSave)
                OnSave();
        });
    }
    GuardedConnect(Szemlykivlasztsa1, &QAction::triggered, this, [this] {
        if (OnPick)
            OnPick();
    });
    // The save entry is brought up to date at each opening, so it follows the state at that
    // moment.
    GuardedConnect(PopupMenu1, &QMenu::aboutToShow, this, [this] { PopupMenu1Popup(); });
    GuardedConnect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TtvStripeTools::Button1Click()
{
    // Opens at the button's lower left corner and returns at once, without waiting for a choice.
    PopupMenu1->popup(Button1->mapToGlobal(QPoint(0, Button1->height())));
}

void TtvStripeTools::PopupMenu1Popup()
{
    // Without a CanSave function the entry stays disabled.
    if (Szemlymentseadatbzisba1)
        Szemlymentseadatbzisba1->setEnabled(CanSave && CanSave());
}

// Sets the box under its loading flag and then restores the earlier flag, so a call made during
// loading does not end the loading state early.
void SetCheckedNQ(TtvCheckBox *Box, bool Value)
{
    const bool loading = Box->Loading();
    Box->SetLoading(true);
    Box->SetChecked(Value);
    Box->SetLoading(loading);
}

void MakeUpperCase(TtvEdit *Edit)
{
    // Qt emits textEdited only for the user's own edits, so replacing the text here does not start
    // the conversion again.
    GuardedConnect(Edit, &QLineEdit::textEdited, Edit, [Edit](const QString &Text) {
        const QString upper = Text.toUpper();
        if (upper == Text)
            return;
        // Replacing the text would move the cursor to the end; restoring it lets the user go on
        // typing in the middle of a word.
        const int cursor = Edit->cursorPosition();
        Edit->SetText(upper);
        Edit->setCursorPosition(cursor);
    });
}

QWidget *PickerParent(TtvStripe *Stripe)
{
    return MainWindow() ? MainWindow() : Stripe->window();
}

// A stripe without a bound node passes on a default-constructed document; the picker is run all
// the same.
bool ExecPicker(TtvStripe *Stripe, TtvPickerForm &Picker)
{
    IXMLDocument doc;
    if (Stripe->NodeHandler() && !Stripe->NodeHandler()->XMLNode().IsNull())
        doc = Stripe->NodeHandler()->XMLNode().OwnerDocument();
    Picker.SetXML(doc);
    return DialogService().Exec(Picker) == QDialog::Accepted;
}

void SaveToClientBase(TtvNodeHandler *Handler)
{
    if (Handler && !Handler->XMLNode().IsNull())
        SaveEntryToClientBase(Handler->XMLNode());
}

// A missing child and an empty one both read as an empty string, and the node is left unchanged.
QString NamedText(const IXMLNode &Node, const QString &Name)
{
    const IXMLNode c = FindChildElement(Node, Name);
    return c.IsNull() ? QString() : c.Text();
}

// Adds the child only when none is found, so repeated calls do not pile up duplicates.
IXMLNode GetOrAddChild(const IXMLNode &Node, const QString &Name)
{
    const IXMLNode c = FindChildElement(Node, Name);
    return c.IsNull() ? Node.AddChild(Name) : c;
}

} // namespace tv::request
