/*
 * Edits the type of an appointment by a radio group and its duration by a nested panel.
 * SetNodeHandler passes the matching elements to both levels, and AssignControls binds the rows
 * and hooks the element's state query. From then on each query refreshes the error display through
 * UpdateHiba, and also the status display if FOwnStatusDisplay is set. UnassignControls or the
 * destructor takes the hook off again.
 */
#include "founding/view/Utv4LO_CommonMegbizatas.h"

#include "core/editor/Utv4CRBase.h"
#include "core/editor/Utv4Info.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4RadioButton.h"
#include "founding/view/Utv4LO_CommonMegbizatasIdeje.h"

namespace tv::founding {

namespace {

using K = TtvPanelControl;

TtvPanelTable MegbizatasRows()
{
    static const TtvPanelRow rows[] = {
    {K::Label, "tvlblMegbizatasTipusa", "Megbízatás típusa: ", QRect(6, 6, 124, 17)},
    {K::Info, "tvInfoMegbizatasTipusa", "Kitöltése nem kötelező, kitöltése esetén valamelyik pont jelölendő ",
     QRect(132, 6, 0, 0)},
    {K::RadioGroup, "tvrgMegbizatasTipusa", "", QRect(), "MegbízatásTípusa"},
    {.Kind = K::RadioButton,
     .ObjectName = "tvrbMegbizasiJogviszony",
     .Caption = "megbízási jogviszony",
     .Geometry = QRect(160, 4, 170, 20),
     .TxtChecked = "MegbízásiJogviszony",
     .Group = "tvrgMegbizatasTipusa"},
    {.Kind = K::RadioButton,
     .ObjectName = "tvrbMunkaviszony",
     .Caption = "munkaviszony",
     .Geometry = QRect(340, 4, 140, 20),
     .TxtChecked = "Munkaviszony",
     .Group = "tvrgMegbizatasTipusa"},
    {.Kind = K::Stripe,
     .ObjectName = "tvLOCommonMegbizatasIdeje",
     .Geometry = QRect(0, 29, 666, 55),
     .Path = "MegbízatásIdeje",
     .StripeClass = TtvLOCommonMegbizatasIdeje::StaticStripeClass()},
    };
    return rows;
}

} // namespace

// The height of 84 is the nested panel's top, 29, plus its height, 55.
TtvLOCommonMegbizatas::TtvLOCommonMegbizatas(QWidget *AOwner) : TtvLOCommonStripe(AOwner, MegbizatasRows(), QSize(666, 84))
{
    setObjectName(QStringLiteral("tvLOCommonMegbizatas"));
    tvlblMegbizatasTipusa = Control<TtvLabel>("tvlblMegbizatasTipusa");
    tvInfoMegbizatasTipusa = Control<TtvInfo>("tvInfoMegbizatasTipusa");
    tvrgMegbizatasTipusa = findChild<TtvRadioButtonGroup *>(QStringLiteral("tvrgMegbizatasTipusa"));
    tvrbMegbizasiJogviszony = Control<TtvRadioButton>("tvrbMegbizasiJogviszony");
    tvrbMunkaviszony = Control<TtvRadioButton>("tvrbMunkaviszony");
    tvLOCommonMegbizatasIdeje = Control<TtvLOCommonMegbizatasIdeje>("tvLOCommonMegbizatasIdeje");
}

TtvLOCommonMegbizatas::~TtvLOCommonMegbizatas()
{
    // The hook captures this panel, so it must not outlive it on the element.
    if (FControlsAssigned && FMegbízatás)
        FMegbízatás->SetOnQueryState(nullptr);
}

void TtvLOCommonMegbizatas::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLOCommonStripe::SetNodeHandler(Value);
    FMegbízatás = dynamic_cast<TMegbízatás *>(Value);
    // The nested panel follows in every case: if the cast fails it is given null, and so does not
    // keep the duration of an earlier element.
    tvLOCommonMegbizatasIdeje->SetNodeHandler(FMegbízatás ? FMegbízatás->MegbízatásIdeje : nullptr);
}

TMegbízatás *TtvLOCommonMegbizatas::Megbízatás() const
{
    return FMegbízatás.data();
}

void TtvLOCommonMegbizatas::AssignControls()
{
    if (!FMegbízatás)
        return;
    // The radio group and the duration panel.
    AssignRows(FMegbízatás);
    // Without FOwnStatusDisplay the panel leaves the element's status display as it finds it, here
    // and in the hook.
    if (FOwnStatusDisplay)
        FMegbízatás->SetStatusDisplayEnabled(FMegbízatás->Mandatory());
    FMegbízatás->SetOnQueryState([this](ItvXMLHandlerComponent *Sender) {
        if (FOwnStatusDisplay)
            ShowStatusWhenMandatoryOrChanged(Sender);
        UpdateHiba();
    });
    FControlsAssigned = true;
    // Does once by hand what the hook does, since no state query need follow the binding.
    if (FOwnStatusDisplay)
        ShowStatusWhenMandatoryOrChanged(FMegbízatás);
    UpdateHiba();
}

void TtvLOCommonMegbizatas::UnassignControls()
{
    FControlsAssigned = false;
    if (FMegbízatás) {
        // Taken off before the rows are released, so that a state query set off by the release no
        // longer reaches this panel.
        FMegbízatás->SetOnQueryState(nullptr);
        UnassignRows(FMegbízatás);
    }
    FMegbízatás = nullptr;
    TtvLOCommonStripe::UnassignControls();
}

void TtvLOCommonMegbizatas::UpdateHiba()
{
    tvLOCommonMegbizatasIdeje->UpdateHiba();
}

} // namespace tv::founding
