#pragma once

// The person pickers: modal tool windows in which the user chooses a natural person
// of the open request, of the client base or (dual picker) of the model contract or
// founding document open beside the request; the choice shows in a disabled person
// panel, from which the calling stripe copies after OK.
//
// Each list keeps its lines' elements itself (TtvPickLines). Choosing in one list
// empties the others; each list's own handler is re-attached through its virtual slot,
// so that a derived picker's override stays in force.

#include "request/view/Utv4Address.h"
#include "core/editor/Utv4PickLines.h"

#include "platform/xml/XMLDoc.h"

#include <QDialog>
#include <QMetaObject>

#include <functional>

class QPushButton;

namespace tv {
class TtvEditWithList;
class TtvLabel;
} // namespace tv

namespace tv::request {

class TtvTermSzemelyXSzuletesiIdoAdo;

// Puts a dialog at the centre of the main window (the top-level window of its parent
// until the shell registers one).
void CentreOnMainWindow(QDialog *Dialog);

// A pick list: the edit-with-list, its lines and the handler attached to its changes.
struct TtvPickList
{
    TtvEditWithList *Edit = nullptr;
    TtvPickLines Lines;
    QMetaObject::Connection Handler;
    // Clears the list, hands its lines to the edit and shows the drop-down button.
    void Publish();
};

// What the person and firm pickers share: their lists and the choice between them.
class TtvPickerForm : public QDialog
{
    Q_OBJECT

public:
    TtvPickerForm(QWidget *Parent, const QString &Caption, int ClientHeight);

    IXMLDocument XML() const { return FXML; }
    void SetXML(const IXMLDocument &Value) { FXML = Value; }

    TtvLabel *lblEL1Description = nullptr;
    TtvEditWithList *tvEditWithList1 = nullptr;
    TtvLabel *lblDBPersons = nullptr;
    TtvEditWithList *tvEDBPersons = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;

    const TtvPickList &RequestList() const { return FList1; }
    const TtvPickList &DatabaseList() const { return FDBList; }
    const TtvPickList &DualList() const { return FList2; }

    // The common choice handler: the sender's chosen line goes to its fill, the other
    // lists are emptied.
    void tvEditWithListChange(QObject *Sender);

protected:
    void showEvent(QShowEvent *Event) override;
    virtual void FormShow() = 0;
    // Puts the embedded panel at Top and the buttons below it.
    void PlacePanel(QWidget *Panel, int Top);
    // Adds the dual list between the first and the client-base list.
    void AddDualList(int ExtraHeight);
    // Which fill takes a line of this list, and the lists emptied by a choice in it.
    virtual void FillFromList(TtvPickList &List, const IXMLNode &Element) = 0;
    virtual QList<TtvPickList *> ListsEmptiedBy(TtvPickList &List);
    // Detaches the list's handler, empties its text and attaches its own handler again.
    void EmptyList(TtvPickList &List);
    virtual void AttachHandler(TtvPickList &List) = 0;
    TtvPickList *ListOf(QObject *Sender);
    // Attaches a handler to the list's changes.
    void Attach(TtvPickList &List, std::function<void(QObject *)> Handler);

    TtvPickList FList1;
    TtvPickList FDBList;
    TtvPickList FList2; // the dual pickers' only
    TtvLabel *FLabel2 = nullptr;

private:
    IXMLDocument FXML;
    bool FCentred = false;
};

class TtvPersonPickerBase : public TtvPickerForm
{
    Q_OBJECT

public:
    explicit TtvPersonPickerBase(QWidget *Parent = nullptr);

    TAddressTypeSet AcceptedAddressTypes() const { return FAcceptedAddressTypes; }
    void SetAcceptedAddressTypes(TAddressTypeSet Value) { FAcceptedAddressTypes = Value; }

    // Any input of the panel's upper address not blank.
    bool HasLocalAddress() const;

    TtvTermSzemelyXSzuletesiIdoAdo *tvTermSzemelyXSzuletesiIdoAdo1 = nullptr;

    virtual void tvEDBPersonsChange(QObject *Sender);
    virtual void tvEditWithList1Change(QObject *Sender);
    virtual void FillRequestPersonList();
    virtual void FillDatabasePersonList();
    virtual void FillFieldsFromXMLNode(const IXMLNode &Node);
    virtual void FillFieldsFromXMLNode2(const IXMLNode &Node);

protected:
    void FormShow() override;
    void FillFromList(TtvPickList &List, const IXMLNode &Element) override;
    void AttachHandler(TtvPickList &List) override;
    // The founding-document person: the name and the residence only.
    void FillFieldsFromFoundingPerson(const IXMLNode &Node);

private:
    TAddressTypeSet FAcceptedAddressTypes = atHungarian;
};

class TtvPersonPicker : public TtvPersonPickerBase
{
    Q_OBJECT

public:
    explicit TtvPersonPicker(QWidget *Parent = nullptr);
};

// With the persons of the second document in a list between the two.
class TtvPersonDualPicker : public TtvPersonPicker
{
    Q_OBJECT

public:
    explicit TtvPersonDualPicker(QWidget *Parent = nullptr);

    TtvLabel *Label2 = nullptr;
    TtvEditWithList *tvEditWithList2 = nullptr;

    void tvEDBPersonsChange(QObject *Sender) override;
    void tvEditWithList1Change(QObject *Sender) override;
    void FillRequestPersonList() override;
    void tvEditWithList2Change(QObject *Sender);

protected:
    void FillFromList(TtvPickList &List, const IXMLNode &Element) override;
    void AttachHandler(TtvPickList &List) override;
};

} // namespace tv::request
