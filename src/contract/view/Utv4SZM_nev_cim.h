#pragma once

// The person stripes of the model contract: a name and a home address, and the sole
// proprietor's, which adds the mother's birth name. Their "Név:" button fills them from
// a person of the contract or of the client base.

#include "core/editor/Utv4Stripe.h"

class QPushButton;

namespace tv {
class TtvEdit;
class TtvLabel;
} // namespace tv

namespace tv::request {
class TtvAddress;
class TtvPersonPickerBase;
} // namespace tv::request

namespace tv::contract::view {

class TtvSZM_Address_field;
class TtvSZMPersonPicker;

// Saves Address into Field's element; the field then shows the new address on its line
// and in an open form.
void SaveAddressIntoField(request::TtvAddress *Address, TtvSZM_Address_field *Field);

// Bound to a "Személymutató" (name, "Lakóhely"/"TagoltCím"), or to an entry that holds
// "Név" and "TagoltCím" itself (a firm's representative).
class TtvSZM_nev_cim : public TtvStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZM_nev_cim)

    explicit TtvSZM_nev_cim(QWidget *AOwner = nullptr);
    ~TtvSZM_nev_cim() override;

    void AssignControls() override;
    void UnassignControls() override;

    // Captions of a chapter's own wording ("a) Név ", its button "a) Név", "b) Lakcím "):
    // the edits start after the wider caption.
    void SetCaptions(const QString &Name, const QString &Button, const QString &Address);

    // Runs the person picker over the document of the address field's element; on OK
    // takes the picked person over.
    void LaunchPersonPicker();
    virtual void TakeOverPerson(request::TtvPersonPickerBase &Picker);

    TtvLabel *tvLabel1 = nullptr;
    QPushButton *Button1 = nullptr;
    TtvEdit *tvEdit1 = nullptr;
    TtvLabel *tvLabel2 = nullptr;
    TtvSZM_Address_field *tvSZM_Address_field1 = nullptr;

protected:
    // The handlers the controls bind to; null where the entry has none.
    virtual TtvNodeHandler *NameHandler() const;
    virtual TtvNodeHandler *AddressHandler() const;
    // Places the address row at Top; the stripe ends below it.
    void PlaceAddressRow(int Top);
    // The edits take the width the captions leave.
    void resizeEvent(QResizeEvent *Event) override;

private:
    THandlerPointer<TtvNodeHandler> FBoundName;
};

class TtvSZM_nev_an_cim : public TtvSZM_nev_cim
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZM_nev_an_cim)

    explicit TtvSZM_nev_an_cim(QWidget *AOwner = nullptr);

    void AssignControls() override;
    void UnassignControls() override;
    void TakeOverPerson(request::TtvPersonPickerBase &Picker) override;

    TtvLabel *tvLabel3 = nullptr;
    TtvEdit *tvEdit2 = nullptr;

private:
    THandlerPointer<TtvNodeHandler> FBoundMother;
};

} // namespace tv::contract::view
