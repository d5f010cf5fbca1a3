/*
 * Shows and edits a firm: its name, its two alternative registration numbers, its seat and its
 * representative. A row table describes the controls, which the constructor fetches by object
 * name. SetNodeHandler stores the element, AssignControls binds the rows and both nested panels to
 * it and subscribes to its state, and UnassignControls undoes this. State reports reach
 * SetTVStateAndHint, which shows or hides the frame around the numbers, while the name button
 * fills the element from a picker.
 */
#include "founding/view/Utv4LO_CommonCegmutato.h"

#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4FirmRegNo.h"
#include "core/editor/Utv4Info.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4Shape.h"
#include "founding/view/Utv4LOAddressEdit.h"
#include "founding/view/Utv4LOAddressInput.h"
#include "founding/view/Utv4LONTSzemelyPicker.h"
#include "founding/view/Utv4LO_CommonTermeszetesSzemely.h"

#include <QPushButton>

namespace tv::founding {

namespace {

using K = TtvPanelControl;

// The local static is built at the first call, when the nested panels' stripe classes are asked
// for. The frame row covers y 56 to 120 and so encloses both number inputs, which start at 61 and
// 90. The two stripe rows carry no path; AssignControls hands them their elements.
TtvPanelTable CegmutatoRows()
{
    static const TtvPanelRow rows[] = {
        {K::Label, "tvlblDescription", "A nem természetes személy adatai: ", QRect(6, 4, 300, 17)},
        {K::Button, "btnElnevezes", "Elnevezés:", QRect(6, 26, 80, 25)},
        {K::Memo, "tvmemElnevezes", "", QRect(92, 26, 540, 24), "Elnevezés"},
        {K::Info, "tvInfoNev", "Az elnevezés megadása kötelező", QRect(638, 30, 0, 0)},
        {K::Shape, "shpNyilvantartasiCegjegyzekSzamHiba", "", QRect(2, 56, 440, 64)},
        {K::Label, "tvlblNyilvantartasiSzam", "Nyilvántartási szám: ", QRect(6, 64, 160, 17)},
        {K::Edit, "tvedtNyilvantartasiSzam", "", QRect(170, 61, 200, 23), "NyilvántartásiSzám"},
        {K::Info, "tvInfoNyilvantartasiCegjegyzekSzam",
         "A nyilvántartási szám vagy a cégjegyzékszám megadása kötelező.\nA két adat kizárja  egymást.",
         QRect(448, 78, 0, 0)},
        {K::Label, "tvlblCegjegyzekszam", "Cégjegyzékszám: ", QRect(6, 94, 160, 17)},
        {K::FirmRegNo, "tvfrnCegjegyzekszam", "", QRect(170, 90, 0, 0), "Cégjegyzékszám"},
        {K::Label, "tvlbSzekhely", "Székhely: ", QRect(6, 130, 80, 17)},
        {.Kind = K::Stripe,
         .ObjectName = "tvLOAISzekhely",
         .Geometry = QRect(92, 126, 540, 27),
         .StripeClass = TtvLOAddressInput::StaticStripeClass()},
        {K::Info, "tvInfoSzekhely", "A székhely megadása kötelező", QRect(638, 130, 0, 0)},
        {.Kind = K::Stripe,
         .ObjectName = "tvLOCommonTermeszetesSzemely",
         .Geometry = QRect(0, 157, 666, 89),
         .StripeClass = TtvLOCommonTermeszetesSzemely::StaticStripeClass()},
    };
    return rows;
}

} // namespace

// The height of 246 is the top of the last nested panel, 157, plus its height, 89.
TtvLOCommonCegmutato::TtvLOCommonCegmutato(QWidget *AOwner)
    : TtvLOCommonStripe(AOwner, CegmutatoRows(), QSize(666, 246))
{
    setObjectName(QStringLiteral("tvLOCommonCegmutato"));
    tvlblDescription = Control<TtvLabel>("tvlblDescription");
    btnElnevezes = Control<QPushButton>("btnElnevezes");
    tvmemElnevezes = Control<TtvMemo>("tvmemElnevezes");
    tvInfoNev = Control<TtvInfo>("tvInfoNev");
    tvlblNyilvantartasiSzam = Control<TtvLabel>("tvlblNyilvantartasiSzam");
    tvedtNyilvantartasiSzam = Control<TtvEdit>("tvedtNyilvantartasiSzam");
    tvInfoNyilvantartasiCegjegyzekSzam = Control<TtvInfo>("tvInfoNyilvantartasiCegjegyzekSzam");
    tvlblCegjegyzekszam = Control<TtvLabel>("tvlblCegjegyzekszam");
    tvfrnCegjegyzekszam = Control<TtvFirmRegNo>("tvfrnCegjegyzekszam");
    shpNyilvantartasiCegjegyzekSzamHiba = Control<tvShape>("shpNyilvantartasiCegjegyzekSzamHiba");
    tvlbSzekhely = Control<TtvLabel>("tvlbSzekhely");
    tvLOAISzekhely = Control<TtvLOAddressInput>("tvLOAISzekhely");
    tvInfoSzekhely = Control<TtvInfo>("tvInfoSzekhely");
    tvLOCommonTermeszetesSzemely = Control<TtvLOCommonTermeszetesSzemely>("tvLOCommonTermeszetesSzemely");
    tvLOCommonTermeszetesSzemely->tvlblDescription->setText(QStringLiteral("A képviseletre jogosult adatai: "));
    tvmemElnevezes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tvmemElnevezes->SetAutoHeight(true);
    connect(btnElnevezes, &QPushButton::clicked, this, [this] { btnElnevezesClick(); });
}

TtvLOCommonCegmutato::~TtvLOCommonCegmutato()
{
    // A panel destroyed while still bound must leave the element's subscribers, or the element
    // would go on notifying a freed object. UnassignControls has already nulled the field in the
    // ordinary case.
    if (FSubscribed)
        FSubscribed->RemoveStateChangeNotification(this);
}

void TtvLOCommonCegmutato::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLOCommonStripe::SetNodeHandler(Value);
    // Null or an element of another class gives null here, and AssignControls then does nothing.
    FCégmutató = dynamic_cast<TCégmutató *>(Value);
}

void TtvLOCommonCegmutato::AssignControls()
{
    if (!FCégmutató)
        return;
    TCégmutató *firm = FCégmutató.data();
    AssignRows(firm);
    tvLOAISzekhely->SetNodeHandler(firm->Székhely->TagoltCím);
    tvLOCommonTermeszetesSzemely->SetNodeHandler(firm->KépviseletreJogosult);
    tvLOCommonTermeszetesSzemely->AssignControls();
    // Set before subscribing, because a state reported during the subscription would otherwise
    // find the flag false and leave the frame hidden.
    FControlsAssigned = true;
    FSubscribed = firm;
    // Subscribing shows the state known at once; a state not yet computed is computed.
    firm->StateChangeNotification(this);
    SetTVStateAndHint(firm->State(), firm->StateString());
}

void TtvLOCommonCegmutato::UnassignControls()
{
    // Cleared first, so that a state report arriving during the release can only hide the frame.
    FControlsAssigned = false;
    shpNyilvantartasiCegjegyzekSzamHiba->hide();
    if (FSubscribed)
        FSubscribed->RemoveStateChangeNotification(this);
    FSubscribed = nullptr;
    tvLOCommonTermeszetesSzemely->UnassignControls();
    tvLOAISzekhely->UnassignControls();
    if (FCégmutató)
        UnassignRows(FCégmutató);
    FCégmutató = nullptr;
    TtvLOCommonStripe::UnassignControls();
}

// Besides an error state and an enabled status display, the frame needs equal Changed results from
// the two numbers: both filled or both empty. With just one filled, true against false keeps it
// hidden, whatever other error the firm has. An error of Cégjegyzékszám that has an ErrorSource
// hides it too.
void TtvLOCommonCegmutato::SetTVStateAndHint(TtvState State, const QString &)
{
    TCégmutató *firm = FCégmutató.data();
    const bool show = FControlsAssigned && firm && State == tvsError && firm->StatusDisplayEnabled()
                   && firm->NyilvántartásiSzám->Changed() == firm->Cégjegyzékszám->Changed()
                   && !(firm->Cégjegyzékszám->State() == tvsError && firm->Cégjegyzékszám->ErrorSource());
    shpNyilvantartasiCegjegyzekSzamHiba->setVisible(show);
}

void TtvLOCommonCegmutato::btnElnevezesClick()
{
    // A handle of its own remembers the element the click began with. It is checked again after
    // the picker, so nothing is copied if that element is gone or the panel has been bound to
    // another meanwhile.
    THandlerPointer<TCégmutató> firm = FCégmutató;
    TNTSzemély picked;
    if (!firm || !PickNTSzemély(firm, picked))
        return;
    if (!firm || firm != FCégmutató)
        return;
    firm->SetNTSzemély(picked);
    tvLOAISzekhely->UpdateMemo();
    tvLOCommonTermeszetesSzemely->tvLOAILakcim->UpdateMemo();
}

} // namespace tv::founding
