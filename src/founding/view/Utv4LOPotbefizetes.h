#pragma once

// The additional payments chapter: the highest amount, and how often a payment may be
// required (at most once a business year, or a number of times), with a red frame round
// the frequency while an amount is given without one.

#include "founding/view/Utv4LO_CommonStripe.h"

#include "core/model/Utv4HandlerPointer.h"
#include "founding/Utv4LOXMLPotbefizetes.h"

namespace tv {
class TtvCheckBox;
class TtvInfo;
class TtvLabel;
class TtvNumEdit;
} // namespace tv

namespace tv::founding {
class TtvLOCommonMoneyType;
} // namespace tv::founding

namespace tv::founding::view {

class TtvLOPotbefizetesPotbefizetes : public TtvLOCommonStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOPotbefizetesPotbefizetes)

    explicit TtvLOPotbefizetesPotbefizetes(QWidget *AOwner = nullptr);
    // Takes its hook off an element it is still bound to.
    ~TtvLOPotbefizetesPotbefizetes() override;

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    TPótbefizetés *Pótbefizetés() const { return FPótbefizetés.data(); }

    TtvLabel *tvlblLegmagasabbOsszeg = nullptr;
    TtvLOCommonMoneyType *tvLOMoneyTypeLegmagasabbOsszeg = nullptr;
    TtvLabel *tvlblGyakorisag = nullptr;
    TtvCheckBox *tvcbEgyAlkalommal = nullptr;
    TtvLabel *tvlblUzletiEvenkent = nullptr;
    TtvNumEdit *tvneUzletiEvenkent = nullptr;
    TtvLabel *tvlblAlkalommal = nullptr;
    TtvInfo *tvInfoGyakorisag = nullptr;
    QWidget *shpGyakorisagaHiba = nullptr;

private:
    void UpdateGyakorisagaHiba();

    THandlerPointer<TPótbefizetés> FPótbefizetés;
    bool FHooked = false;
};

} // namespace tv::founding::view
