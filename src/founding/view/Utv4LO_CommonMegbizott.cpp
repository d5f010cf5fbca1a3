#include "founding/view/Utv4LO_CommonMegbizott.h"

#include "founding/view/Utv4LO_CommonMegbizatas.h"
#include "founding/view/Utv4LO_CommonSzemely.h"

namespace tv::founding {

namespace {

using K = TtvPanelControl;

TtvPanelTable MegbizottRows()
{
    static const TtvPanelRow rows[] = {
        {.Kind = K::Stripe,
         .ObjectName = "tvLOCommonSzemely",
         .Geometry = QRect(0, 0, 666, 25),
         .StripeClass = TtvLOCommonSzemely::StaticStripeClass()},
        {.Kind = K::Stripe,
         .ObjectName = "tvLOCommonMegbizatas",
         .Geometry = QRect(0, 26, 666, 84),
         .StripeClass = TtvLOCommonMegbizatas::StaticStripeClass()},
    };
    return rows;
}

} // namespace

TtvLOCommonMegbizott::TtvLOCommonMegbizott(QWidget *AOwner)
    : TtvLOCommonStripe(AOwner, MegbizottRows(), QSize(666, 110))
{
    setObjectName(QStringLiteral("tvLOCommonMegbizott"));
    tvLOCommonSzemely = Control<TtvLOCommonSzemely>("tvLOCommonSzemely");
    tvLOCommonMegbizatas = Control<TtvLOCommonMegbizatas>("tvLOCommonMegbizatas");
    // The person's display rule covers the whole element, its mandate included.
    tvLOCommonMegbizatas->SetOwnStatusDisplay(false);
}

TtvLOCommonMegbizott::~TtvLOCommonMegbizott()
{
    if (FControlsAssigned && FMegbízott)
        FMegbízott->SetOnQueryState(nullptr);
}

void TtvLOCommonMegbizott::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLOCommonStripe::SetNodeHandler(Value);
    FMegbízott = dynamic_cast<TMegbízott *>(Value);
    tvLOCommonSzemely->SetNodeHandler(FMegbízott.data());
    tvLOCommonMegbizatas->SetNodeHandler(FMegbízott ? FMegbízott->Megbízatás : nullptr);
}

void TtvLOCommonMegbizott::AssignControls()
{
    if (!FMegbízott)
        return;
    tvLOCommonSzemely->AssignControls();
    tvLOCommonMegbizatas->AssignControls();
    // In place of the person choice's own hook.
    FMegbízott->SetOnQueryState([this](ItvXMLHandlerComponent *Sender) {
        ShowStatusWhenMandatoryOrChanged(Sender);
        tvLOCommonSzemely->UpdateChoiceError();
        tvLOCommonMegbizatas->UpdateHiba();
    });
    FControlsAssigned = true;
    ShowStatusWhenMandatoryOrChanged(FMegbízott);
    tvLOCommonSzemely->UpdateChoiceError();
    tvLOCommonMegbizatas->UpdateHiba();
}

void TtvLOCommonMegbizott::UnassignControls()
{
    FControlsAssigned = false;
    if (FMegbízott)
        FMegbízott->SetOnQueryState(nullptr);
    if (tvLOCommonMegbizatas->NodeHandler())
        tvLOCommonMegbizatas->UnassignControls();
    if (tvLOCommonSzemely->NodeHandler())
        tvLOCommonSzemely->UnassignControls();
    FMegbízott = nullptr;
    TtvLOCommonStripe::UnassignControls();
}

} // namespace tv::founding
