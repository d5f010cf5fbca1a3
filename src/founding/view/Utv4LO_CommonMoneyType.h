#pragma once

// An amount in figures and in words with its currency (TMoneyType): the words follow
// every change of the figures, and may be edited afterwards.

#include "founding/view/Utv4LO_CommonStripe.h"

#include "founding/Utv4LOXMLCommon.h"

namespace tv {
class TtvEdit;
class TtvNumEdit;
} // namespace tv

namespace tv::founding {

class TtvLOCommonMoneyType : public TtvLOCommonStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOCommonMoneyType)

    explicit TtvLOCommonMoneyType(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    TMoneyType *MoneyType() const;

    TtvNumEdit *tvnedtOsszeg = nullptr;
    TtvEdit *tvedtBetuvel = nullptr;
    TtvEdit *tvedtPenznem = nullptr;

private:
    THandlerPointer<TMoneyType> FMoneyType;
};

} // namespace tv::founding
