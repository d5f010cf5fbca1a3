#pragma once

// Where the company publishes its notices (TKözleményHelye): its own website or the
// company gazette, one radio group bound to the element itself.

#include "founding/view/Utv4LO_CommonStripe.h"

#include "founding/Utv4LOXMLCommon.h"

namespace tv {
class TtvInfo;
class TtvLabel;
class TtvRadioButton;
class TtvRadioButtonGroup;
} // namespace tv

namespace tv::founding {

class TtvLOCommonKozlemenyHelye : public TtvLOCommonStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOCommonKozlemenyHelye)

    explicit TtvLOCommonKozlemenyHelye(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    TKözleményHelye *KözleményHelye() const;

    TtvLabel *tvlblKozlemenyHelye = nullptr;
    TtvRadioButtonGroup *tvrgKozlemenyHelye = nullptr;
    TtvRadioButton *tvrbSajatHonlap = nullptr;
    TtvRadioButton *tvrbCegkozlony = nullptr;
    TtvInfo *tvInfoKozlemenyHelye = nullptr;

private:
    THandlerPointer<TKözleményHelye> FLOKözleményHelye;
};

} // namespace tv::founding
