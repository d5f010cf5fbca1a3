#pragma once

// A mandate (TMegbízatás): its optional kind and its duration.

#include "founding/view/Utv4LO_CommonStripe.h"

#include "founding/Utv4LOXMLCommon.h"

namespace tv {
class TtvInfo;
class TtvLabel;
class TtvRadioButton;
class TtvRadioButtonGroup;
} // namespace tv

namespace tv::founding {

class TtvLOCommonMegbizatasIdeje;

class TtvLOCommonMegbizatas : public TtvLOCommonStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOCommonMegbizatas)

    explicit TtvLOCommonMegbizatas(QWidget *AOwner = nullptr);
    // Takes its hook off an element it is still bound to.
    ~TtvLOCommonMegbizatas() override;

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    // The frames of the duration.
    void UpdateHiba();
    // Whether the panel switches the mandate's status display itself (the default). A
    // mandate inside a mandated person follows the person's display instead, which the
    // person's panel switches for the whole element.
    bool OwnStatusDisplay() const { return FOwnStatusDisplay; }
    void SetOwnStatusDisplay(bool Value) { FOwnStatusDisplay = Value; }
    TMegbízatás *Megbízatás() const;

    TtvLabel *tvlblMegbizatasTipusa = nullptr;
    TtvInfo *tvInfoMegbizatasTipusa = nullptr;
    TtvRadioButtonGroup *tvrgMegbizatasTipusa = nullptr;
    TtvRadioButton *tvrbMegbizasiJogviszony = nullptr;
    TtvRadioButton *tvrbMunkaviszony = nullptr;
    TtvLOCommonMegbizatasIdeje *tvLOCommonMegbizatasIdeje = nullptr;

private:
    THandlerPointer<TMegbízatás> FMegbízatás;
    bool FOwnStatusDisplay = true;
};

} // namespace tv::founding
