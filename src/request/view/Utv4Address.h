#pragma once

// The structured-address band: twelve boxes in three rows, in a Hungarian layout (four
// framed postal-code boxes that fill the place and district) or a foreign layout (a
// country code and a free postal code). Person, firm and section bands embed it.

#include "core/editor/Utv4PanelBuilder.h"
#include "core/editor/Utv4Stripe.h"
#include "platform/xml/XMLDoc.h"


#include <functional>

class QPushButton;

namespace tv {
class TtvEdit;
class TtvEditWithList;
class TtvLabel;
class TtvZipNoFiller;
class TtvZipNoHandler;
} // namespace tv

namespace tv::request {

class TTagoltCím;

enum TAddressType { atHungarian = 1, atForeign = 2 };
using TAddressTypeSet = int; // a combination of TAddressType bits
constexpr TAddressTypeSet atBoth = atHungarian | atForeign;

// Whether the address element's "Ország", upper-cased, is set and is not "HU".
bool IsForeignAddressNode(const IXMLNode &Address);
// Fills the drop-down of a country box with the country codes.
void FillAddressCountryList(TtvEditWithList *Edit);

// A panel row's address band, titled Caption; Hungarian and foreign addresses unless
// HungarianOnly.
QWidget *CreateAddressBand(QWidget *Frame, const TtvPanelRow &Row);
constexpr TtvPanelRow AddressRow(const char *ObjectName, const char *Caption, QRect Geometry, const char *Path)
{
    return {.Kind = TtvPanelControl::Stripe, .ObjectName = ObjectName, .Caption = Caption, .Geometry = Geometry,
            .Path = Path, .Factory = &CreateAddressBand};
}

class TtvAddress : public TtvStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvAddress)

    explicit TtvAddress(QWidget *AOwner = nullptr);
    ~TtvAddress() override;

    void SetHungarian();
    void SetForeign();
    void SetMixedForeignHungarian();
    TAddressTypeSet AddressType() const { return FAddressType; }
    void SetAddressType(TAddressTypeSet Value);
    bool TypeIsSet() const { return FTypeIsSet; }

    // Raises when no type was chosen since the last unbinding.
    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void UnassignControls() override;

    // Shows the element; in the Hungarian layout an address abroad keeps its country and
    // postal code unseen, for SaveTo and CopyFrom.
    void FillFromXMLNode(const IXMLNode &Address);
    // The postal code SaveTo writes: the free one when shown or kept, else the framed one.
    QString PostalCode() const;
    void SaveTo(const IXMLNode &Address);
    void CopyFrom(TtvAddress *Source);
    // Copies the nine boxes from "Hely" to "Ajtó".
    void CopyNineFrom(const TtvAddress *Source);
    void Clear();

    // What the picker button does; set by whoever offers the address picker.
    using TLaunchPicker = std::function<void(TtvAddress *Sender)>;
    static void SetLaunchPicker(TLaunchPicker Value);
    void LaunchAddressPicker();

    TTagoltCím *TagoltCím() const;
    // The title label's caption, also shown on the picker button.
    void SetTitle(const QString &Text);
    // Whether the Hungarian (framed) postal code is the one shown.
    bool IsHungarianLayout() const;

    TtvLabel *tvLabel1 = nullptr;
    QPushButton *Button1 = nullptr;
    TtvEditWithList *tvEditWithList1 = nullptr;
    TtvLabel *tvLabelDash = nullptr;
    TtvEdit *tvEdit1 = nullptr;
    TtvZipNoHandler *tvZipNoHandler1 = nullptr;
    TtvEditWithList *tvEditWithList2 = nullptr;
    TtvEdit *tvEdit2 = nullptr;
    TtvEdit *tvEdit3 = nullptr;
    TtvEdit *tvEdit4 = nullptr;
    TtvEdit *tvEdit5 = nullptr;
    TtvEdit *tvEdit6 = nullptr;
    TtvEdit *tvEdit7 = nullptr;
    TtvEdit *tvEdit8 = nullptr;
    TtvEdit *tvEdit9 = nullptr;
    TtvZipNoFiller *tvZipNoFiller1 = nullptr;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void SetLayout(bool Hungarian);
    void ArrangeFirstRow();
    void ApplyAddressType();
    // The nine boxes from "Hely" to "Ajtó", in element order.
    QList<TtvEdit *> NineBoxes() const;

    THandlerPointer<TtvNodeHandler> FTagoltCím;
    THandlerPointer<TtvNodeHandler> FCountryNode;
    THandlerPointer<TtvNodeHandler> FZipNode;
    int FCountryToken = -1;
    int FZipToken = -1;
    TAddressTypeSet FAddressType = atBoth;
    bool FTypeIsSet = false;
    bool FForeignKept = false;
    int FPlaceRight = 0;
};

} // namespace tv::request
