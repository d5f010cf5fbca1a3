#pragma once

// The firm and agent stripes: frames bound to a firm identifier (TCégazonosító) or a
// firm (TCégmutató) of the request, with the tools menu "Személy kiválasztása" /
// "Személy mentése adatbázisba", and in the richer members the delivery agent's sheet.
//
// Embedding one in a panel: create it as a child of the panel (605 wide, its own
// height), set AddressType (TtvNemTermSzemely, TtvNemTermSzemelyKezbesitesiMegbizott)
// and captions, then SetNodeHandler(the handler) in the panel's AssignControls and
// UnassignControls() in its UnassignControls. The stripe never creates or deletes
// elements, and is never pooled.
//
//   TtvNemTermSzemely (TCégazonosító, 232)
//     TtvNemTermSzemelyKezbesitesiMegbizott (263, with the register number)
//   TtvNemTermSzemelyX (TCégmutató, 408)
//     TtvNemTermSzemelyXAdo (468)
//       TtvNemTermSzemelyXAdoNincsKulfoldiAzonosito (498)
//   TtvNemTermSzemelyMegbizott (TCégmutató, 258)
//   TtvKulfoldiVallalkozasMegbizott (TCégmutató, 183, no tools)

#include "core/editor/Utv4Stripe.h"
#include "platform/xml/XMLDoc.h"
#include "request/view/Utv4Address.h"
#include "request/view/Utv4ClientBaseForm.h"
#include "request/view/Utv4Potlap_common.h"
#include "request/view/Utv4StripeTools.h"


namespace tv {
class TtvCheckBox;
class TtvEdit;
class TtvEditWithList;
class TtvFirmRegNo;
class TtvLabel;
class TtvMemo;
} // namespace tv

namespace tv {

// The "Cégmutató" of a stripe's "CégAzonosító". Where the identifier sits in another
// element (a delivery agent's "KézbesítésiMegbízott"), the base would take that element
// for an entry of no kind it knows: it gets a detached "Cégmutató" holding a copy of the
// identifier instead, so the firm is stored and listed like every other.
IXMLNode FirmClientBaseEntry(const IXMLNode &FirmId);
// The "Személy mentése adatbázisba" action of the stripes showing a "CégAzonosító".
void SaveFirmIdToClientBase(const IXMLNode &FirmId);

} // namespace tv

namespace tv::request {

class TCégazonosító;
class TCégmutató;
class TtvFirmPickerBase;

// Opens the firm picker (the dual one while a second document is open) over the
// document of Stripe's node; on OK hands it to Copy.
void RunFirmPicker(TtvStripe *Stripe, const std::function<void(TtvFirmPickerBase &)> &Copy);

class TtvNemTermSzemely : public TtvStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvNemTermSzemely)

    explicit TtvNemTermSzemely(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void UnassignControls() override;
    virtual void LaunchFirmPicker();
    void Szemlymentseadatbzisba1Click();
    // Name, seat town and registration number, none blank.
    bool FirmDataComplete() const;

    // Set by the panel before binding: the seat's accepted addresses (both by default).
    TAddressTypeSet AddressType() const { return FAddressType; }
    void SetAddressType(TAddressTypeSet Value) { FAddressType = Value; }
    TCégazonosító *Cégazonosító() const;
    // For the panel that names the firm's role: the registration number's caption, wrapped
    // when longer than its place, the stripe growing by the lines it takes.
    void SetRegNoCaption(const QString &Text);

    TtvLabel *tvLabel1 = nullptr;
    TtvFirmRegNo *tvFirmRegNo1 = nullptr;
    TtvLabel *tvLabel9 = nullptr;
    TtvEdit *tvEdit5 = nullptr;
    TtvCheckBox *tvCheckBox3 = nullptr;
    TtvLabel *tvLabel5 = nullptr;
    TtvMemo *tvMemo1 = nullptr;
    TtvAddress *tvAddress1 = nullptr;
    TtvStripeTools *Tools = nullptr;
    QPushButton *Button1 = nullptr;
    QMenu *PopupMenu1 = nullptr;

protected:
    virtual void CopyPicked(TtvFirmPickerBase &Picker);

private:
    TtvBindingList FBindings;
    THandlerPointer<TCégazonosító> FCégazonosító;
    TAddressTypeSet FAddressType = atBoth;
};

class TtvNemTermSzemelyKezbesitesiMegbizott : public TtvRowsLevel<TtvNemTermSzemely>
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvNemTermSzemelyKezbesitesiMegbizott)

    explicit TtvNemTermSzemelyKezbesitesiMegbizott(QWidget *AOwner = nullptr);

    TtvLabel *tvLabel2 = nullptr;
    TtvEdit *tvEdit1 = nullptr;

protected:
    void CopyPicked(TtvFirmPickerBase &Picker) override;
};

class TtvNemTermSzemelyX : public TtvStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvNemTermSzemelyX)

    explicit TtvNemTermSzemelyX(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void UnassignControls() override;
    virtual void LaunchFirmPicker();
    void Szemlymentseadatbzisba1Click();
    bool FirmDataComplete() const;

    TMegbízottak Megbízottak() const { return FSheets->Megbízottak; }
    TCégmutató *Cégmutató() const;
    TtvAgentSheets *AgentSheets() const { return FSheets; }
    // As that of TtvNemTermSzemely.
    void SetRegNoCaption(const QString &Text);

    TtvLabel *tvLabel1 = nullptr;
    TtvFirmRegNo *tvFirmRegNo1 = nullptr;
    TtvLabel *tvLabel2 = nullptr;
    TtvEdit *tvEdit1 = nullptr;
    TtvLabel *tvLabel9 = nullptr;
    TtvEdit *tvEdit5 = nullptr;
    TtvCheckBox *tvCheckBox3 = nullptr;
    TtvLabel *tvLabel3 = nullptr;
    TtvEdit *tvEdit2 = nullptr;
    TtvLabel *tvLabel4 = nullptr;
    TtvMemo *tvMemo1 = nullptr;
    TtvLabel *tvLabel5 = nullptr;
    TtvMemo *tvMemo2 = nullptr;
    TtvAddress *tvAddress1 = nullptr;
    TtvCheckBox *tvCheckBox1 = nullptr;
    TtvStripeTools *Tools = nullptr;
    QPushButton *Button1 = nullptr;
    QMenu *PopupMenu1 = nullptr;

protected:
    virtual void CopyPicked(TtvFirmPickerBase &Picker);

private:
    TtvBindingList FBindings;
    THandlerPointer<TCégmutató> FCégmutató;
    TtvAgentSheets *FSheets = nullptr;
};

// Also the entry panel of the firm pickers and of the client-base dialog, where it is
// not bound and reads and writes client-base entries directly.
class TtvNemTermSzemelyXAdo : public TtvRowsLevel<TtvNemTermSzemelyX>, public ItvClientEntryPanel
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvNemTermSzemelyXAdo)

    explicit TtvNemTermSzemelyXAdo(QWidget *AOwner = nullptr);

    // ItvClientEntryPanel: the children of a "Cégmutató"/"CégAzonosító".
    QWidget *EntryWidget() override { return this; }
    void ReadEntry(const IXMLNode &Entry) override;
    void WriteEntry(const IXMLNode &Entry) override;
    bool IsEntryComplete() override;
    QWidget *FirstInput() override;

    TtvLabel *tvLabel6 = nullptr;
    TtvEdit *tvEdit3 = nullptr;
    TtvLabel *tvLabel7 = nullptr;
    TtvEdit *tvEdit4 = nullptr;
    TtvLabel *tvLabel8 = nullptr;
    TtvEditWithList *tvEditWithList1 = nullptr;

protected:
    void CopyPicked(TtvFirmPickerBase &Picker) override;
};

class TtvNemTermSzemelyXAdoNincsKulfoldiAzonosito : public TtvRowsLevel<TtvNemTermSzemelyXAdo>
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvNemTermSzemelyXAdoNincsKulfoldiAzonosito)

    explicit TtvNemTermSzemelyXAdoNincsKulfoldiAzonosito(QWidget *AOwner = nullptr);
    // For the panel that names the firm's role: the no-identifier box's caption, the box as
    // wide as the stripe and as tall as the lines it takes (into the free room above it first).
    void SetNoTaxIdCaption(const QString &Text);

    TtvCheckBox *tvCheckBox2 = nullptr;
};

class TtvNemTermSzemelyMegbizott : public TtvStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvNemTermSzemelyMegbizott)

    explicit TtvNemTermSzemelyMegbizott(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void UnassignControls() override;
    virtual void LaunchFirmPicker();
    void Szemlymentseadatbzisba1Click();
    bool FirmDataComplete() const;

    TMegbízottak Megbízottak() const { return FSheets->Megbízottak; }
    TCégmutató *Cégmutató() const;
    TtvAgentSheets *AgentSheets() const { return FSheets; }

    TtvLabel *tvLabel1 = nullptr;
    TtvFirmRegNo *tvFirmRegNo1 = nullptr;
    TtvLabel *tvLabel9 = nullptr;
    TtvEdit *tvEdit5 = nullptr;
    TtvCheckBox *tvCheckBox3 = nullptr;
    TtvLabel *tvLabel5 = nullptr;
    TtvMemo *tvMemo2 = nullptr;
    TtvAddress *tvAddress1 = nullptr;
    TtvCheckBox *tvCheckBox1 = nullptr;
    TtvStripeTools *Tools = nullptr;
    QPushButton *Button1 = nullptr;
    QMenu *PopupMenu1 = nullptr;

private:
    TtvBindingList FBindings;
    THandlerPointer<TCégmutató> FCégmutató;
    TtvAgentSheets *FSheets = nullptr;
};

class TtvKulfoldiVallalkozasMegbizott : public TtvStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvKulfoldiVallalkozasMegbizott)

    explicit TtvKulfoldiVallalkozasMegbizott(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void UnassignControls() override;

    TMegbízottak Megbízottak() const { return FSheets->Megbízottak; }
    TCégmutató *Cégmutató() const;
    TtvAgentSheets *AgentSheets() const { return FSheets; }

    TtvLabel *tvLabel6 = nullptr;
    TtvMemo *tvMemo1 = nullptr;
    TtvAddress *tvAddress1 = nullptr;
    TtvCheckBox *tvCheckBox1 = nullptr;

private:
    TtvBindingList FBindings;
    THandlerPointer<TCégmutató> FCégmutató;
    TtvAgentSheets *FSheets = nullptr;
};

} // namespace tv::request
