#pragma once

// The dialogs that copy an address already entered: the request's addresses, and in the
// dual form also those of the model contract or founding document open beside it.

#include "core/model/Utv4Document.h"
#include "request/view/Utv4Address.h"

#include <QDialog>
#include <QList>
#include <QPointer>

class QLabel;
class QPushButton;

namespace tv::request {

// The document open beside the request whose addresses the picker also offers; the
// document frame sets it and clears it, and it reads as none once the document is gone.
TtvDocument *AddressPickerSecondXML();
void SetAddressPickerSecondXML(TtvDocument *Value);

class TtvAddressPicker : public QDialog
{
    Q_OBJECT

public:
    explicit TtvAddressPicker(QWidget *Parent = nullptr);

    TAddressTypeSet AcceptedAddressTypes() const { return FAcceptedAddressTypes; }
    void SetAcceptedAddressTypes(TAddressTypeSet Value);
    const IXMLDocument &XML() const { return FXML; }
    void SetXML(const IXMLDocument &Value) { FXML = Value; }

    virtual void FillAddressList();
    // Whether the address element may be offered for the accepted types.
    bool IsPickableAddress(const IXMLNode &Address) const;

    TtvEditWithList *tvEditWithList1 = nullptr;
    TtvAddress *tvAddress1 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;
    // The address lines of the document, sorted and without repeats, each with its element.
    void CollectInto(TtvEditWithList *List, QList<IXMLNode> &Nodes, const IXMLDocument &Document);
    void ShowAddress(const IXMLNode &Address);
    void ListChanged(TtvEditWithList *List, const QList<IXMLNode> &Nodes);

    QList<IXMLNode> FNodes1;

private:
    TAddressTypeSet FAcceptedAddressTypes = 0;
    IXMLDocument FXML;
};

class TtvAddressDualPicker : public TtvAddressPicker
{
    Q_OBJECT

public:
    explicit TtvAddressDualPicker(QWidget *Parent = nullptr);

    void FillAddressList() override;

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    TtvEditWithList *tvEditWithList2 = nullptr;

private:
    QList<IXMLNode> FNodes2;
};

// What the picker button of an address band does: runs the picker through the dialog
// service, placed at the button's top-right corner, and copies the chosen address into
// the band. Installed as the bands' picker by InstallAddressPicker.
void LaunchAddressPicker(TtvAddress *Address);
void InstallAddressPicker();

} // namespace tv::request
