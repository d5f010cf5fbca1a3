#pragma once

// The expert who valued the non-cash contributions: a natural person with a chamber
// number, or a firm with its responsible person, each with the pickers that copy a person
// or firm already entered in the document.

#include "core/model/Utv4HandlerPointer.h"
#include "founding/Utv4LOXMLKonyvvizsgalo.h"
#include "founding/view/Utv4LO_CommonStripe.h"
#include "founding/view/Utv4LO_CommonTermeszetesSzemely.h"

class QPushButton;

namespace tv {
class TtvEdit;
class TtvFirmRegNo;
class TtvInfo;
class TtvLabel;
class TtvMemo;
} // namespace tv

namespace tv::founding {
class TtvLOAddressInput;
} // namespace tv::founding

namespace tv::founding::view {

class TtvLOKonyvvizsgaloSzakertoTermeszetesSzemely : public TtvLOCommonTermeszetesSzemely
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOKonyvvizsgaloSzakertoTermeszetesSzemely)

    explicit TtvLOKonyvvizsgaloSzakertoTermeszetesSzemely(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    TSzakértőTermészetesSzemély *SzakértőTermészetesSzemély() const { return FSzakértőTermészetesSzemély.data(); }

    TtvLabel *tvlblKamaraiNyilvantartasiSzam = nullptr;
    TtvEdit *tvedtKamaraiNyilvantartasiSzam = nullptr;

private:
    THandlerPointer<TSzakértőTermészetesSzemély> FSzakértőTermészetesSzemély;
};

// An expert firm and its responsible person.
class TtvLOKonyvvizsgaloSzakertoCegmutato : public TtvLOCommonStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOKonyvvizsgaloSzakertoCegmutato)

    explicit TtvLOKonyvvizsgaloSzakertoCegmutato(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    // Picks a legal person of the document or of the client base: name, registration
    // number, seat, and its representative as the responsible person.
    void btnNevClick();
    // Picks a natural person as the responsible person (name and address).
    void btnFelelosSzemelyNeveClick();
    TSzakértőCégmutató *SzakértőCégmutató() const { return FSzakértőCégmutató.data(); }

    TtvLabel *tvlblDescription = nullptr;
    TtvInfo *tvInfoDescription = nullptr;
    QPushButton *btnNev = nullptr;
    TtvMemo *tvmemElnevezes = nullptr;
    TtvLabel *tvlblCegjegyzekszam = nullptr;
    TtvFirmRegNo *tvfrnCegjegyzekszam = nullptr;
    TtvLabel *tvlbSzekhely = nullptr;
    TtvLOAddressInput *tvLOAISzekhely = nullptr;
    QPushButton *btnFelelosSzemelyNeve = nullptr;
    TtvMemo *tvmemFelelosSzemelyNeve = nullptr;
    TtvLabel *tvlblFelelosSzemelyKamaraiNyilvantartasiSzam = nullptr;
    TtvEdit *tvedtKamaraiNyilvantartasiSzam = nullptr;
    TtvLabel *tvlblFelelosSzemelyCime = nullptr;
    TtvLOAddressInput *tvLOAIFelelosSzemelyCime = nullptr;

private:
    THandlerPointer<TSzakértőCégmutató> FSzakértőCégmutató;
};

} // namespace tv::founding::view
