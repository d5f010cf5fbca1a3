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

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    // The frames of the duration.
    void UpdateHiba();
    TMegbízatás *Megbízatás() const;

    TtvLabel *tvlblMegbizatasTipusa = nullptr;
    TtvInfo *tvInfoMegbizatasTipusa = nullptr;
    TtvRadioButtonGroup *tvrgMegbizatasTipusa = nullptr;
    TtvRadioButton *tvrbMegbizasiJogviszony = nullptr;
    TtvRadioButton *tvrbMunkaviszony = nullptr;
    TtvLOCommonMegbizatasIdeje *tvLOCommonMegbizatasIdeje = nullptr;

private:
    THandlerPointer<TMegbízatás> FMegbízatás;
};

// The hook of an optional mandate or mandated person: its status display is on while it is
// mandatory or holds data, so one that nobody touched shows no errors.
void ShowStatusWhenMandatoryOrChanged(TtvNodeHandler *Element);

} // namespace tv::founding
