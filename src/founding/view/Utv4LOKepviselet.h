#pragma once

// Joint representation: one row per group of persons who sign for the company jointly,
// each row holding the names of its group.

#include "core/model/Utv4HandlerPointer.h"
#include "founding/Utv4LOXMLKepviselet.h"
#include "founding/view/Utv4LOVezetes.h"

class QPushButton;

namespace tv {
class TtvMemo;
} // namespace tv

namespace tv::founding::view {

// One name of a group.
class TtvLORSKepviseletEgyuttesNev : public TtvLORepeatStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLORSKepviseletEgyuttesNev)

    explicit TtvLORSKepviseletEgyuttesNev(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    // Picks a person of the document or of the client base; only the name is written.
    void btnNevClick();
    TCJSzovegCJSzöveg *CJSzovegCJSzöveg() const { return FCJSzovegCJSzöveg.data(); }

    QPushButton *btnNev = nullptr;
    TtvMemo *tvmemNev = nullptr;

private:
    THandlerPointer<TCJSzovegCJSzöveg> FCJSzovegCJSzöveg;
};

// One group: its names in an inner column of rows.
class TtvLORSKepviseletEgyuttes : public TtvLORepeatStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLORSKepviseletEgyuttes)

    explicit TtvLORSKepviseletEgyuttes(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    TEgyüttes *Együttes() const { return FEgyüttes.data(); }

    TtvLabel *tvlblDescription = nullptr;
    TtvInfo *tvInfoEgyuttes = nullptr;
    TtvLORepeatStripeContainer *tvLORSCCegjegyzoEgyuttes = nullptr;
    TtvLORSKepviseletEgyuttesNev *tvLORSCegjegyzoEgyuttes = nullptr;

private:
    THandlerPointer<TEgyüttes> FEgyüttes;
};

class TtvLOKepviseletKepviselet : public TtvLOSequencePanel
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOKepviseletKepviselet)

    explicit TtvLOKepviseletKepviselet(QWidget *AOwner = nullptr);
    TKépviselet *Képviselet() const { return dynamic_cast<TKépviselet *>(Element()); }

    TtvLORepeatStripeContainer *tvLORSCEgyuttes = nullptr;
    TtvLORSKepviseletEgyuttes *tvLORSEgyuttes = nullptr;

protected:
    TNamedSequence *SequenceOf(TLOParentedNodeHandler *Handler) const override;
};

} // namespace tv::founding::view
