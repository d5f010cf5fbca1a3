#pragma once

// A person with a mandate (TMegbízott): the person choice above the mandate.

#include "founding/view/Utv4LO_CommonStripe.h"

#include "founding/Utv4LOXMLCommon.h"

namespace tv::founding {

class TtvLOCommonMegbizatas;
class TtvLOCommonSzemely;

class TtvLOCommonMegbizott : public TtvLOCommonStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOCommonMegbizott)

    explicit TtvLOCommonMegbizott(QWidget *AOwner = nullptr);
    // Takes its hook off an element it is still bound to.
    ~TtvLOCommonMegbizott() override;

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    TMegbízott *Megbízott() const { return FMegbízott.data(); }

    TtvLOCommonSzemely *tvLOCommonSzemely = nullptr;
    TtvLOCommonMegbizatas *tvLOCommonMegbizatas = nullptr;

private:
    THandlerPointer<TMegbízott> FMegbízott;
};

} // namespace tv::founding
