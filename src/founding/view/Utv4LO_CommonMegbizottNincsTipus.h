#pragma once

// A person with a mandate (TMegbízott) shown without the mandate's kind: the person choice
// above the mandate's duration. "MegbízatásTípusa" has no control and stays as loaded.

#include "founding/view/Utv4LO_CommonMegbizott.h"

namespace tv::founding {

class TtvLOCommonMegbizatasIdeje;

class TtvLOCommonMegbizottNincsTipus : public TtvLOCommonMegbizottBase
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOCommonMegbizottNincsTipus)

    explicit TtvLOCommonMegbizottNincsTipus(QWidget *AOwner = nullptr);

    TtvLOCommonMegbizatasIdeje *tvLOCommonMegbizatasIdeje = nullptr;

protected:
    TtvLOCommonStripe *MandatePanel() const override;
    ItvXMLHandlerComponent *MandateHandler(TMegbízott &Megbízott) const override;
    void UpdateMandateError() override;
};

} // namespace tv::founding
