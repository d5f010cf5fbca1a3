/*
 * Joins a person choice and a mandate panel over one element, with a shared base doing the binding
 * and the heir supplying the mandate side through three virtual methods. The element's state query
 * decides the status display for the whole element and then refreshes the frames of both panels.
 * Binding goes from the outer panel to the inner ones, and so does the assignment of controls;
 * release takes the hook off first.
 */
#include "founding/view/Utv4LO_CommonMegbizott.h"

#include "founding/view/Utv4LO_CommonMegbizatas.h"
#include "founding/view/Utv4LO_CommonSzemely.h"

namespace tv::founding {

namespace {

using K = TtvPanelControl;

TtvPanelTable MegbizottRows()
{
    // Static, so the rows outlive the call: the base panel keeps the returned table and walks it
    // again when binding.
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

TtvLOCommonMegbizottBase::TtvLOCommonMegbizottBase(QWidget *AOwner, TtvPanelTable Rows, QSize Size)
    : TtvLOCommonStripe(AOwner, Rows, Size)
{
    tvLOCommonSzemely = Control<TtvLOCommonSzemely>("tvLOCommonSzemely");
}

TtvLOCommonMegbizottBase::~TtvLOCommonMegbizottBase()
{
    if (FControlsAssigned && FMegbízott)
        FMegbízott->SetOnQueryState(nullptr);
}

void TtvLOCommonMegbizottBase::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLOCommonStripe::SetNodeHandler(Value);
    FMegbízott = dynamic_cast<TMegbízott *>(Value);
    tvLOCommonSzemely->SetNodeHandler(FMegbízott.data());
    // The person choice gets the element itself, the mandate panel a handler below it. A value of
    // another type casts to null and leaves both panels without a handler.
    MandatePanel()->SetNodeHandler(FMegbízott ? MandateHandler(*FMegbízott) : nullptr);
}

void TtvLOCommonMegbizottBase::UpdateErrors()
{
    tvLOCommonSzemely->UpdateChoiceError();
    UpdateMandateError();
}

void TtvLOCommonMegbizottBase::AssignControls()
{
    if (!FMegbízott)
        return;
    // The inner panels go first: the person choice installs its own hook on this same element, and
    // the later SetOnQueryState has to replace it.
    tvLOCommonSzemely->AssignControls();
    MandatePanel()->AssignControls();
    // In place of the person choice's own hook.
    FMegbízott->SetOnQueryState([this](ItvXMLHandlerComponent *Sender) {
        ShowStatusWhenMandatoryOrChanged(Sender);
        UpdateErrors();
    });
    FControlsAssigned = true;
    // Run once by hand, since the hook acts only at the next state query and the element may
    // already hold data.
    ShowStatusWhenMandatoryOrChanged(FMegbízott);
    UpdateErrors();
}

void TtvLOCommonMegbizottBase::UnassignControls()
{
    FControlsAssigned = false;
    // The hook goes before the inner panels let go, so no state query refreshes frames of
    // half-released panels.
    if (FMegbízott)
        FMegbízott->SetOnQueryState(nullptr);
    // A panel that has no handler has nothing to release and is passed over.
    if (MandatePanel()->NodeHandler())
        MandatePanel()->UnassignControls();
    if (tvLOCommonSzemely->NodeHandler())
        tvLOCommonSzemely->UnassignControls();
    FMegbízott = nullptr;
    TtvLOCommonStripe::UnassignControls();
}

TtvLOCommonMegbizott::TtvLOCommonMegbizott(QWidget *AOwner)
    : TtvLOCommonMegbizottBase(AOwner, MegbizottRows(), QSize(666, 110))
{
    setObjectName(QStringLiteral("tvLOCommonMegbizott"));
    tvLOCommonMegbizatas = Control<TtvLOCommonMegbizatas>("tvLOCommonMegbizatas");
    // The person's display rule covers the whole element, its mandate included.
    tvLOCommonMegbizatas->SetOwnStatusDisplay(false);
}

TtvLOCommonStripe *TtvLOCommonMegbizott::MandatePanel() const
{
    return tvLOCommonMegbizatas;
}

ItvXMLHandlerComponent *TtvLOCommonMegbizott::MandateHandler(TMegbízott &Megbízott) const
{
    return Megbízott.Megbízatás;
}

void TtvLOCommonMegbizott::UpdateMandateError()
{
    tvLOCommonMegbizatas->UpdateHiba();
}

} // namespace tv::founding
