#pragma once

// A person with a mandate (TMegbízott) shown without the mandate's kind: the person choice
// above the mandate's duration. "MegbízatásTípusa" has no control and stays as loaded.

#include "founding/view/Utv4LO_CommonStripe.h"

#include "founding/Utv4LOXMLCommon.h"

namespace tv::founding {

class TtvLOCommonMegbizatasIdeje;
class TtvLOCommonSzemely;

class TtvLOCommonMegbizottNincsTipus : public TtvLOCommonStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOCommonMegbizottNincsTipus)

    explicit TtvLOCommonMegbizottNincsTipus(QWidget *AOwner = nullptr);
    // Takes its hook off an element it is still bound to.
    ~TtvLOCommonMegbizottNincsTipus() override;

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    TMegbízott *Megbízott() const { return FMegbízott.data(); }

    TtvLOCommonSzemely *tvLOCommonSzemely = nullptr;
    TtvLOCommonMegbizatasIdeje *tvLOCommonMegbizatasIdeje = nullptr;

private:
    THandlerPointer<TMegbízott> FMegbízott;
};

} // namespace tv::founding
