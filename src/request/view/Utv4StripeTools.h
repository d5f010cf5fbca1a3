#pragma once

// What the person and firm stripes share beyond their layouts: the bindings one class
// level made (undone in reverse), the tools button with its menu, and small control
// helpers.

#include "core/editor/Utv4Stripe.h"
#include "request/view/Utv4Address.h"
#include "core/editor/Utv4PanelBuilder.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QAction;
class QMenu;
class QPushButton;

namespace tv {
class TtvCheckBox;
class TtvEdit;
class TtvNodeHandler;
class TtvStripe;
} // namespace tv

namespace tv::request {

class TtvPickerForm;

// The bindings of one class level of a stripe, in the order made.
class TtvBindingList
{
public:
    // Binds the control to the handler of the element at Path below Root; nothing
    // when the element or its handler is missing.
    void Bind(TtvNodeHandler *Root, const QString &Path, ItvXMLInputControl *Control);
    // Binds every row of the table with a path, in table order; Prefix goes before each path.
    void BindRows(QWidget *Frame, TtvPanelTable Rows, TtvNodeHandler *Root, const QString &Prefix = QString());
    // Gives the address stripe its accepted types, then the "TagoltCím" below the element
    // at Path.
    void BindAddress(TtvAddress *Address, TAddressTypeSet Types, TtvNodeHandler *Root, const QString &Path);
    // Undoes every binding, the last first.
    void Unbind();
    bool IsEmpty() const { return FEntries.isEmpty(); }

private:
    struct TEntry
    {
        THandlerPointer<TtvNodeHandler> Handler;
        ItvXMLInputControl *Control = nullptr;
        QPointer<TtvAddress> Address;
    };
    QList<TEntry> FEntries;
};

// A class level whose only bindings are its own rows: bound after the base's, undone
// before them. The heir builds the rows in its constructor and names them here.
template<typename Base>
class TtvRowsLevel : public Base
{
public:
    TtvRowsLevel(QWidget *AOwner, TtvPanelTable Rows) : Base(AOwner), FRows(Rows) {}

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override
    {
        Base::SetNodeHandler(Value);
        if (Value)
            FLevelBindings.BindRows(this, FRows, Value);
    }

    void UnassignControls() override
    {
        FLevelBindings.Unbind();
        Base::UnassignControls();
    }

private:
    TtvPanelTable FRows;
    TtvBindingList FLevelBindings;
};

// The tools button (43 x 25, image only, hint "Eszközök...") and its menu, which pops up
// at the button's bottom-left corner. The save item is enabled on each pop-up by CanSave.
class TtvStripeTools : public QObject
{
    Q_OBJECT

public:
    TtvStripeTools(QWidget *Stripe, const QPoint &Position, bool WithSave = true);

    QPushButton *Button1 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Szemlykivlasztsa1 = nullptr;
    QAction *Szemlymentseadatbzisba1 = nullptr;

    std::function<void()> OnPick;
    std::function<void()> OnSave;
    std::function<bool()> CanSave;

    void Button1Click();
    void PopupMenu1Popup();
};

// Ticks or unticks a box without asking its events.
void SetCheckedNQ(TtvCheckBox *Box, bool Value);
// Keeps the edit's text in upper case as the user types.
void MakeUpperCase(TtvEdit *Edit);
// The parent of a stripe's picker: the main window, else the stripe's window.
QWidget *PickerParent(TtvStripe *Stripe);
// Shows the picker modally over the document of Stripe's node; true on OK.
bool ExecPicker(TtvStripe *Stripe, TtvPickerForm &Picker);
// The "Személy mentése adatbázisba" of a stripe: the handler's element into the client
// base; nothing without one.
void SaveToClientBase(TtvNodeHandler *Handler);
// The text of Node's first child element named Name; empty without one.
QString NamedText(const IXMLNode &Node, const QString &Name);
// Node's first child element named Name, added when there is none.
IXMLNode GetOrAddChild(const IXMLNode &Node, const QString &Name);
// The named child control of a frame built by the panel builder.
template<class T> T *Control(QWidget *Frame, const char *Name)
{
    return Frame->findChild<T *>(QString::fromLatin1(Name), Qt::FindDirectChildrenOnly);
}

} // namespace tv::request
