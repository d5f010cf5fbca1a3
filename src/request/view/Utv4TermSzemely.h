#pragma once

// The natural-person stripes: frames bound to a person index (TSzemélymutató) or a
// natural person (TTermészetesSzemély) of the request, with the tools menu "Személy
// kiválasztása" / "Személy mentése adatbázisba", and in the X branch the supplement
// sheets of a delivery agent and a minor's representatives.
//
// Embedding one in a panel: create it as a child of the panel (605 wide, its own
// height), set the options (Megbízottak, DeleteLowerAddress, UpperAddressForeign) and
// captions, then SetNodeHandler(the person's handler) in the panel's AssignControls and
// UnassignControls() in its UnassignControls. The stripe never creates or deletes
// elements, and is never pooled.
//
//   TtvTermSzemely (TSzemélymutató, 183)
//     TtvTermSzemelyAdo (243)
//       TtvTermSzemelyAdoNincsAdoazonosito (275)
//       TtvTermSzemelyAdoSzulidoNincsKulfoldiAzonosito (333; parent: a TAlrovat_11_01)
//     TtvTermSzemelyAdoCsakMagyarAzonosito (187)
//   TtvTermSzemelyX (TTermészetesSzemély, 283)
//     TtvTermSzemelyXAdo (343)
//       TtvTermSzemelyXAdoNincsKulfoldiAzonosito (373)
//     TtvTermSzemelyXSzuletesiIdoAdo (373)
//       TtvTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito (403)
//   TtvTermSzemelyMegbizott (TTermészetesSzemély, 273)

#include "core/editor/Utv4Stripe.h"
#include "request/view/Utv4Address.h"
#include "request/view/Utv4ClientBaseForm.h"
#include "request/view/Utv4Potlap_common.h"
#include "request/view/Utv4StripeTools.h"


namespace tv {
class TtvCheckBox;
class TtvDateSimple;
class TtvEdit;
class TtvEditWithList;
class TtvLabel;
} // namespace tv

namespace tv::request {

class TSzemélymutató;
class TTermészetesSzemély;
class TAlrovat_11_01;
class TtvPersonPickerBase;
class TtvTermSzemelyXSzuletesiIdoAdo;

inline constexpr int cPersonStripeWidth = 605;

// Opens the person picker (the dual one while a second document is open) over the
// document of Stripe's node; on OK hands it to Copy. Types: the accepted addresses.
void RunPersonPicker(TtvStripe *Stripe, TAddressTypeSet Types, const std::function<void(TtvPersonPickerBase &)> &Copy);
// The upper rule of the copies: with Foreign false the picked upper address; with it
// true and a Hungarian input picked, the country emptied and the upper address; else
// the picked foreign address.
void CopyUpperAddress(TtvAddress *Target, TtvPersonPickerBase &Picker, bool Foreign);

class TtvTermSzemely : public TtvStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvTermSzemely)

    explicit TtvTermSzemely(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void UnassignControls() override;
    virtual void LaunchPersonPicker();
    void Szemlymentseadatbzisba1Click();
    // Name, mother's name and the residence town, none blank.
    virtual bool PersonDataComplete() const;

    TSzemélymutató *Személymutató() const;

    TtvLabel *tvLabel3 = nullptr;
    TtvEdit *tvEdit1 = nullptr;
    TtvEdit *tvEdit2 = nullptr;
    TtvAddress *tvAddress1 = nullptr;
    TtvStripeTools *Tools = nullptr;
    QPushButton *Button1 = nullptr;
    QMenu *PopupMenu1 = nullptr;

protected:
    // What this class copies from the picker on OK.
    virtual void CopyPicked(TtvPersonPickerBase &Picker);
    virtual TAddressTypeSet PickerAddressTypes() const { return atHungarian; }

private:
    TtvBindingList FBindings;
    THandlerPointer<TSzemélymutató> FSzemélymutató;
};

class TtvTermSzemelyAdo : public TtvRowsLevel<TtvTermSzemely>
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvTermSzemelyAdo)

    explicit TtvTermSzemelyAdo(QWidget *AOwner = nullptr);

    TtvEdit *tvEdit3 = nullptr;
    TtvEdit *tvEdit4 = nullptr;
    TtvEditWithList *tvEditWithList1 = nullptr;

protected:
    void CopyPicked(TtvPersonPickerBase &Picker) override;
};

class TtvTermSzemelyAdoNincsAdoazonosito : public TtvRowsLevel<TtvTermSzemelyAdo>
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvTermSzemelyAdoNincsAdoazonosito)

    explicit TtvTermSzemelyAdoNincsAdoazonosito(QWidget *AOwner = nullptr);

    TtvCheckBox *tvCheckBox1 = nullptr;
};

// A sole proprietor's person: its delivery agent is the sub-entry's, not the person's.
class TtvTermSzemelyAdoSzulidoNincsKulfoldiAzonosito : public TtvTermSzemelyAdo
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvTermSzemelyAdoSzulidoNincsKulfoldiAzonosito)

    explicit TtvTermSzemelyAdoSzulidoNincsKulfoldiAzonosito(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void UnassignControls() override;
    TMegbízottak Megbízottak() const { return cmtKézbesítési; }
    TAlrovat_11_01 *Alrovat_11_01() const;
    TtvAgentSheets *AgentSheets() const { return FSheets; }

    TtvDateSimple *tvDateSimple1 = nullptr;
    TtvCheckBox *tvCheckBox2 = nullptr;
    TtvCheckBox *tvCheckBox1 = nullptr;

protected:
    void CopyPicked(TtvPersonPickerBase &Picker) override;
    TAddressTypeSet PickerAddressTypes() const override { return atBoth; }

private:
    TtvBindingList FBindings;
    TtvAgentSheets *FSheets = nullptr;
    THandlerPointer<TtvNodeHandler> FAlrovat_11_01;
};

class TtvTermSzemelyAdoCsakMagyarAzonosito : public TtvRowsLevel<TtvTermSzemely>
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvTermSzemelyAdoCsakMagyarAzonosito)

    explicit TtvTermSzemelyAdoCsakMagyarAzonosito(QWidget *AOwner = nullptr);

    TtvEdit *tvEdit3 = nullptr;

protected:
    TAddressTypeSet PickerAddressTypes() const override { return atBoth; }
};

class TtvTermSzemelyX : public TtvStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvTermSzemelyX)

    explicit TtvTermSzemelyX(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void UnassignControls() override;
    virtual void LaunchPersonPicker();
    void Szemlymentseadatbzisba1Click();
    // Name and mother's name, and the town of either residence shown.
    bool PersonDataComplete() const;

    // Set by the panel before binding.
    TMegbízottak Megbízottak() const { return FSheets->Megbízottak; }
    void SetMegbízottak(TMegbízottak Value) { FSheets->Megbízottak = Value; }
    bool DeleteLowerAddress() const { return FDeleteLowerAddress; }
    void SetDeleteLowerAddress(bool Value) { FDeleteLowerAddress = Value; }
    bool UpperAddressForeign() const { return FUpperAddressForeign; }
    void SetUpperAddressForeign(bool Value) { FUpperAddressForeign = Value; }

    TTermészetesSzemély *TermészetesSzemély() const;
    TtvAgentSheets *AgentSheets() const { return FSheets; }

    TtvLabel *tvLabel3 = nullptr;
    TtvEdit *tvEdit1 = nullptr;
    TtvEdit *tvEdit2 = nullptr;
    TtvAddress *tvAddress1 = nullptr;
    TtvAddress *tvAddress2 = nullptr;
    TtvCheckBox *tvCheckBox1 = nullptr;
    TtvStripeTools *Tools = nullptr;
    QPushButton *Button1 = nullptr;
    QMenu *PopupMenu1 = nullptr;

protected:
    virtual void CopyPicked(TtvPersonPickerBase &Picker);
    // Makes room for Delta pixels of rows at Pos (the agent box and addresses move down).
    void InsertRows(int Pos, int Delta);

private:
    TtvBindingList FBindings;
    THandlerPointer<TTermészetesSzemély> FTermészetesSzemély;
    TtvAgentSheets *FSheets = nullptr;
    bool FDeleteLowerAddress = false;
    bool FUpperAddressForeign = false;
};

class TtvTermSzemelyXAdo : public TtvRowsLevel<TtvTermSzemelyX>
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvTermSzemelyXAdo)

    explicit TtvTermSzemelyXAdo(QWidget *AOwner = nullptr);

    TtvEdit *tvEdit3 = nullptr;
    TtvEdit *tvEdit4 = nullptr;
    TtvEditWithList *tvEditWithList1 = nullptr;

protected:
    void CopyPicked(TtvPersonPickerBase &Picker) override;
};

class TtvTermSzemelyXAdoNincsKulfoldiAzonosito : public TtvRowsLevel<TtvTermSzemelyXAdo>
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvTermSzemelyXAdoNincsKulfoldiAzonosito)

    explicit TtvTermSzemelyXAdoNincsKulfoldiAzonosito(QWidget *AOwner = nullptr);

    TtvCheckBox *tvCheckBox2 = nullptr;
};

// Also the entry panel of the person pickers and of the client-base dialog, where it
// is not bound and reads and writes client-base entries directly.
class TtvTermSzemelyXSzuletesiIdoAdo : public TtvRowsLevel<TtvTermSzemelyX>, public ItvClientEntryPanel
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvTermSzemelyXSzuletesiIdoAdo)

    explicit TtvTermSzemelyXSzuletesiIdoAdo(QWidget *AOwner = nullptr);

    // ItvClientEntryPanel: the children of a "Személymutató".
    QWidget *EntryWidget() override { return this; }
    void ReadEntry(const IXMLNode &Entry) override;
    void WriteEntry(const IXMLNode &Entry) override;
    bool IsEntryComplete() override { return PersonDataComplete(); }
    QWidget *FirstInput() override;
    // Shows a person: the addresses exchanged when SwapForeign and the residence is foreign.
    void FillFromPerson(const IXMLNode &Person, bool SwapForeign);

    TtvDateSimple *tvDateSimple1 = nullptr;
    TtvLabel *tvLabel7 = nullptr;
    TtvEdit *tvEdit5 = nullptr;
    TtvEdit *tvEdit3 = nullptr;
    TtvEdit *tvEdit4 = nullptr;
    TtvEditWithList *tvEditWithList1 = nullptr;

protected:
    void CopyPicked(TtvPersonPickerBase &Picker) override;
};

class TtvTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito : public TtvRowsLevel<TtvTermSzemelyXSzuletesiIdoAdo>
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito)

    explicit TtvTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito(QWidget *AOwner = nullptr);

    TtvCheckBox *tvCheckBox2 = nullptr;
};

// The agent who is a natural person; its residence takes foreign addresses too when
// AddressForeign is set before binding.
class TtvTermSzemelyMegbizott : public TtvStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvTermSzemelyMegbizott)

    explicit TtvTermSzemelyMegbizott(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void UnassignControls() override;
    virtual void LaunchPersonPicker();
    void Szemlymentseadatbzisba1Click();
    bool PersonDataComplete() const;

    TMegbízottak Megbízottak() const { return FSheets->Megbízottak; }
    void SetMegbízottak(TMegbízottak Value) { FSheets->Megbízottak = Value; }
    bool AddressForeign() const { return FAddressForeign; }
    void SetAddressForeign(bool Value) { FAddressForeign = Value; }
    TTermészetesSzemély *TermészetesSzemély() const;
    TtvAgentSheets *AgentSheets() const { return FSheets; }

    TtvEdit *tvEdit1 = nullptr;
    TtvEdit *tvEdit2 = nullptr;
    TtvEdit *tvEdit3 = nullptr;
    TtvEdit *tvEdit4 = nullptr;
    TtvEditWithList *tvEditWithList1 = nullptr;
    TtvCheckBox *tvCheckBox2 = nullptr;
    TtvAddress *tvAddress1 = nullptr;
    TtvCheckBox *tvCheckBox1 = nullptr;
    TtvStripeTools *Tools = nullptr;
    QPushButton *Button1 = nullptr;
    QMenu *PopupMenu1 = nullptr;

private:
    TtvBindingList FBindings;
    THandlerPointer<TTermészetesSzemély> FTermészetesSzemély;
    TtvAgentSheets *FSheets = nullptr;
    bool FAddressForeign = false;
};

} // namespace tv::request
