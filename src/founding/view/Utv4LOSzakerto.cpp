#include "founding/view/Utv4LOSzakerto.h"

#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4FirmRegNo.h"
#include "core/editor/Utv4Info.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "founding/view/Utv4LOAddressEdit.h"
#include "founding/view/Utv4LOAddressInput.h"
#include "founding/view/Utv4LONTSzemelyPicker.h"
#include "founding/view/Utv4LOTSzemelyPicker.h"

#include <QPushButton>

namespace tv::founding::view {

using namespace Qt::StringLiterals;

namespace {

using K = TtvPanelControl;

const TtvPanelRow sKamaraiSzam[] = {
    {K::Label, "tvlblKamaraiNyilvantartasiSzam", "Kamarai nyilvántartási szám: ", QRect(6, 96, 240, 17)},
    {K::Edit, "tvedtKamaraiNyilvantartasiSzam", "", QRect(250, 92, 200, 23), "KamaraiNyilvántartásiSzám"},
};

const TtvPanelRow sCegmutato[] = {
    {K::Label, "tvlblDescription", "A nem természetes személy adatai: ", QRect(6, 4, 300, 17)},
    {K::Info, "tvInfoDescription", "A nem természetes személy összes adata kötelező. ", QRect(310, 4, 0, 0)},
    {K::Button, "btnNev", "Elnevezés:", QRect(6, 26, 80, 25)},
    {K::Memo, "tvmemElnevezes", "", QRect(92, 26, 540, 24), "Elnevezés"},
    {K::Label, "tvlblCegjegyzekszam", "Cégjegyzékszám: ", QRect(6, 64, 160, 17)},
    {K::FirmRegNo, "tvfrnCegjegyzekszam", "", QRect(170, 60, 0, 0), "Cégjegyzékszám"},
    {K::Label, "tvlbSzekhely", "Székhely: ", QRect(6, 98, 80, 17)},
    {.Kind = K::Stripe,
     .ObjectName = "tvLOAISzekhely",
     .Geometry = QRect(92, 94, 540, 27),
     .Path = "Székhely/TagoltCím",
     .StripeClass = TtvLOAddressInput::StaticStripeClass()},
    {K::Button, "btnFelelosSzemelyNeve", "Felelős személy neve:", QRect(6, 127, 160, 25)},
    {K::Memo, "tvmemFelelosSzemelyNeve", "", QRect(172, 127, 460, 24), "FelelősSzemély/Név"},
    {K::Label, "tvlblFelelosSzemelyKamaraiNyilvantartasiSzam", "Felelős személy kamarai nyilvántartási száma: ",
     QRect(6, 163, 352, 17)},
    {K::Edit, "tvedtKamaraiNyilvantartasiSzam", "", QRect(362, 159, 200, 23), "FelelősSzemély/KamaraiNyilvántartásiSzám"},
    {K::Label, "tvlblFelelosSzemelyCime", "Felelős személy címe: ", QRect(6, 194, 160, 17)},
    {.Kind = K::Stripe,
     .ObjectName = "tvLOAIFelelosSzemelyCime",
     .Geometry = QRect(172, 190, 460, 27),
     .Path = "FelelősSzemély/Lakcím/TagoltCím",
     .StripeClass = TtvLOAddressInput::StaticStripeClass()},
};

void FitToText(TtvMemo *Memo)
{
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo->SetAutoHeight(true);
}

} // namespace

// ---------------------------------------------------------------------------------------
// TtvLOKonyvvizsgaloSzakertoTermeszetesSzemely

TtvLOKonyvvizsgaloSzakertoTermeszetesSzemely::TtvLOKonyvvizsgaloSzakertoTermeszetesSzemely(QWidget *AOwner)
    : TtvLOCommonTermeszetesSzemely(AOwner)
{
    setObjectName(u"tvLOKonyvvizsgaloSzakertoTermeszetesSzemely"_s);
    resize(width(), 122);
    BuildPanel(this, sKamaraiSzam);
    tvlblKamaraiNyilvantartasiSzam = Control<TtvLabel>("tvlblKamaraiNyilvantartasiSzam");
    tvedtKamaraiNyilvantartasiSzam = Control<TtvEdit>("tvedtKamaraiNyilvantartasiSzam");
}

void TtvLOKonyvvizsgaloSzakertoTermeszetesSzemely::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLOCommonTermeszetesSzemely::SetNodeHandler(Value);
    FSzakértőTermészetesSzemély = dynamic_cast<TSzakértőTermészetesSzemély *>(Value);
}

void TtvLOKonyvvizsgaloSzakertoTermeszetesSzemely::AssignControls()
{
    // The person first, then the chamber number.
    TtvLOCommonTermeszetesSzemely::AssignControls();
    if (TSzakértőTermészetesSzemély *e = FSzakértőTermészetesSzemély) {
        AssignPanel(this, sKamaraiSzam, e);
        e->KamaraiNyilvántartásiSzám->ChildNodeChanged();
    }
}

void TtvLOKonyvvizsgaloSzakertoTermeszetesSzemely::UnassignControls()
{
    if (TSzakértőTermészetesSzemély *e = FSzakértőTermészetesSzemély)
        UnassignPanel(this, sKamaraiSzam, e);
    FSzakértőTermészetesSzemély = nullptr;
    TtvLOCommonTermeszetesSzemely::UnassignControls();
}

// ---------------------------------------------------------------------------------------
// TtvLOKonyvvizsgaloSzakertoCegmutato

TtvLOKonyvvizsgaloSzakertoCegmutato::TtvLOKonyvvizsgaloSzakertoCegmutato(QWidget *AOwner)
    : TtvLOCommonStripe(AOwner, sCegmutato, QSize(666, 221))
{
    setObjectName(u"tvLOKonyvvizsgaloSzakertoCegmutato"_s);
    tvlblDescription = Control<TtvLabel>("tvlblDescription");
    tvInfoDescription = Control<TtvInfo>("tvInfoDescription");
    btnNev = Control<QPushButton>("btnNev");
    tvmemElnevezes = Control<TtvMemo>("tvmemElnevezes");
    tvlblCegjegyzekszam = Control<TtvLabel>("tvlblCegjegyzekszam");
    tvfrnCegjegyzekszam = Control<TtvFirmRegNo>("tvfrnCegjegyzekszam");
    tvlbSzekhely = Control<TtvLabel>("tvlbSzekhely");
    tvLOAISzekhely = Control<TtvLOAddressInput>("tvLOAISzekhely");
    btnFelelosSzemelyNeve = Control<QPushButton>("btnFelelosSzemelyNeve");
    tvmemFelelosSzemelyNeve = Control<TtvMemo>("tvmemFelelosSzemelyNeve");
    tvlblFelelosSzemelyKamaraiNyilvantartasiSzam = Control<TtvLabel>("tvlblFelelosSzemelyKamaraiNyilvantartasiSzam");
    tvedtKamaraiNyilvantartasiSzam = Control<TtvEdit>("tvedtKamaraiNyilvantartasiSzam");
    tvlblFelelosSzemelyCime = Control<TtvLabel>("tvlblFelelosSzemelyCime");
    tvLOAIFelelosSzemelyCime = Control<TtvLOAddressInput>("tvLOAIFelelosSzemelyCime");
    FitToText(tvmemElnevezes);
    FitToText(tvmemFelelosSzemelyNeve);
    connect(btnNev, &QPushButton::clicked, this, [this] { btnNevClick(); });
    connect(btnFelelosSzemelyNeve, &QPushButton::clicked, this, [this] { btnFelelosSzemelyNeveClick(); });
}

void TtvLOKonyvvizsgaloSzakertoCegmutato::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLOCommonStripe::SetNodeHandler(Value);
    FSzakértőCégmutató = dynamic_cast<TSzakértőCégmutató *>(Value);
}

void TtvLOKonyvvizsgaloSzakertoCegmutato::AssignControls()
{
    TSzakértőCégmutató *firm = FSzakértőCégmutató;
    if (!firm)
        return;
    // Name, number and seat, then the responsible person's name, number and address.
    AssignRows(firm);
    FControlsAssigned = true;
}

void TtvLOKonyvvizsgaloSzakertoCegmutato::UnassignControls()
{
    FControlsAssigned = false;
    if (FSzakértőCégmutató)
        UnassignRows(FSzakértőCégmutató);
    FSzakértőCégmutató = nullptr;
    TtvLOCommonStripe::UnassignControls();
}

void TtvLOKonyvvizsgaloSzakertoCegmutato::btnNevClick()
{
    THandlerPointer<TSzakértőCégmutató> firm = FSzakértőCégmutató;
    TNTSzemély picked;
    // Outside a founding document there is nothing to pick from.
    if (!firm || !PickNTSzemély(firm, picked))
        return;
    // The panel may have been unbound while the picker ran.
    if (!firm || firm != FSzakértőCégmutató)
        return;
    firm->SetNTSzemély(picked);
    tvLOAISzekhely->UpdateMemo();
    tvLOAIFelelosSzemelyCime->UpdateMemo();
}

void TtvLOKonyvvizsgaloSzakertoCegmutato::btnFelelosSzemelyNeveClick()
{
    THandlerPointer<TSzakértőCégmutató> firm = FSzakértőCégmutató;
    TTSzemély picked;
    if (!firm || !PickTSzemély(firm, picked))
        return;
    if (!firm || firm != FSzakértőCégmutató)
        return;
    firm->SetTSzemély(picked);
    tvLOAIFelelosSzemelyCime->UpdateMemo();
}

} // namespace tv::founding::view
