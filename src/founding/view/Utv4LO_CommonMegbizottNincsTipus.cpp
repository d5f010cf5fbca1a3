#include "founding/view/Utv4LO_CommonMegbizottNincsTipus.h"

#include "founding/view/Utv4LO_CommonMegbizatasIdeje.h"
#include "founding/view/Utv4LO_CommonSzemely.h"

namespace tv::founding {

namespace {

using K = TtvPanelControl;

TtvPanelTable MegbizottNincsTipusRows()
{
    static const TtvPanelRow rows[] = {
        {.Kind = K::Stripe,
         .ObjectName = "tvLOCommonSzemely",
         .Geometry = QRect(0, 0, 666, 25),
         .StripeClass = TtvLOCommonSzemely::StaticStripeClass()},
        {.Kind = K::Stripe,
         .ObjectName = "tvLOCommonMegbizatasIdeje",
         .Geometry = QRect(0, 26, 666, 55),
         .StripeClass = TtvLOCommonMegbizatasIdeje::StaticStripeClass()},
    };
    return rows;
}

} // namespace

TtvLOCommonMegbizottNincsTipus::TtvLOCommonMegbizottNincsTipus(QWidget *AOwner)
    : TtvLOCommonStripe(AOwner, MegbizottNincsTipusRows(), QSize(666, 81))
{
    setObjectName(QStringLiteral("tvLOCommonMegbizottNincsTipus"));
    tvLOCommonSzemely = Control<TtvLOCommonSzemely>("tvLOCommonSzemely");
    tvLOCommonMegbizatasIdeje = Control<TtvLOCommonMegbizatasIdeje>("tvLOCommonMegbizatasIdeje");
}

TtvLOCommonMegbizottNincsTipus::~TtvLOCommonMegbizottNincsTipus()
{
    if (FControlsAssigned && FMegbízott)
        FMegbízott->SetOnQueryState(nullptr);
}

void TtvLOCommonMegbizottNincsTipus::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLOCommonStripe::SetNodeHandler(Value);
    FMegbízott = dynamic_cast<TMegbízott *>(Value);
    tvLOCommonSzemely->SetNodeHandler(FMegbízott.data());
    tvLOCommonMegbizatasIdeje->SetNodeHandler(FMegbízott ? FMegbízott->Megbízatás->MegbízatásIdeje : nullptr);
}

void TtvLOCommonMegbizottNincsTipus::AssignControls()
{
    if (!FMegbízott)
        return;
    tvLOCommonSzemely->AssignControls();
    tvLOCommonMegbizatasIdeje->AssignControls();
    // In place of the person choice's own hook.
    FMegbízott->SetOnQueryState([this](ItvXMLHandlerComponent *Sender) {
        ShowStatusWhenMandatoryOrChanged(Sender);
        tvLOCommonSzemely->UpdateChoiceError();
        tvLOCommonMegbizatasIdeje->UpdateHiba();
    });
    FControlsAssigned = true;
    ShowStatusWhenMandatoryOrChanged(FMegbízott);
    tvLOCommonSzemely->UpdateChoiceError();
    tvLOCommonMegbizatasIdeje->UpdateHiba();
}

void TtvLOCommonMegbizottNincsTipus::UnassignControls()
{
    FControlsAssigned = false;
    if (FMegbízott)
        FMegbízott->SetOnQueryState(nullptr);
    if (tvLOCommonMegbizatasIdeje->NodeHandler())
        tvLOCommonMegbizatasIdeje->UnassignControls();
    if (tvLOCommonSzemely->NodeHandler())
        tvLOCommonSzemely->UnassignControls();
    FMegbízott = nullptr;
    TtvLOCommonStripe::UnassignControls();
}

} // namespace tv::founding
