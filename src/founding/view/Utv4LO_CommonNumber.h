#pragma once

// A number in figures and in words (TNumber): the words follow every change of the
// figures, and may be edited afterwards.

#include "founding/view/Utv4LO_CommonStripe.h"

#include "founding/Utv4LOXMLCommon.h"

namespace tv {
class TtvEdit;
class TtvNumEdit;
} // namespace tv

namespace tv::founding {

class TtvLOCommonNumber : public TtvLOCommonStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOCommonNumber)

    explicit TtvLOCommonNumber(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    TNumber *Number() const;

    TtvNumEdit *tvnedtSzammal = nullptr;
    TtvEdit *tvedtBetuvel = nullptr;

private:
    THandlerPointer<TNumber> FNumber;
};

} // namespace tv::founding
