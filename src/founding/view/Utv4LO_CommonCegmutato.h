#pragma once

// A legal person (TCégmutató): name, registration number or company registration number,
// seat and the natural person entitled to represent it; the name button opens the
// legal-person picker.

#include "founding/view/Utv4LO_CommonStripe.h"

#include "founding/Utv4LOXMLCommon.h"

class QPushButton;

namespace tv {
class TtvEdit;
class TtvFirmRegNo;
class TtvInfo;
class TtvLabel;
class TtvMemo;
class tvShape;
} // namespace tv

namespace tv::founding {

class TtvLOAddressInput;
class TtvLOCommonTermeszetesSzemely;

class TtvLOCommonCegmutato : public TtvLOCommonStripe, public IStateHandler
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOCommonCegmutato)

    explicit TtvLOCommonCegmutato(QWidget *AOwner = nullptr);
    ~TtvLOCommonCegmutato() override;

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    // The frame around the two number lines: shown for the firm's own error that only one
    // of the numbers be given.
    void SetTVStateAndHint(TtvState State, const QString &Hint) override;
    QObject *GetComponent() override { return this; }
    // Picks a legal person of the document or of the client base and copies it in.
    void btnElnevezesClick();
    TCégmutató *Cégmutató() const { return FCégmutató.data(); }

    TtvLabel *tvlblDescription = nullptr;
    QPushButton *btnElnevezes = nullptr;
    TtvMemo *tvmemElnevezes = nullptr;
    TtvInfo *tvInfoNev = nullptr;
    TtvLabel *tvlblNyilvantartasiSzam = nullptr;
    TtvEdit *tvedtNyilvantartasiSzam = nullptr;
    TtvInfo *tvInfoNyilvantartasiCegjegyzekSzam = nullptr;
    TtvLabel *tvlblCegjegyzekszam = nullptr;
    TtvFirmRegNo *tvfrnCegjegyzekszam = nullptr;
    tvShape *shpNyilvantartasiCegjegyzekSzamHiba = nullptr;
    TtvLabel *tvlbSzekhely = nullptr;
    TtvLOAddressInput *tvLOAISzekhely = nullptr;
    TtvInfo *tvInfoSzekhely = nullptr;
    TtvLOCommonTermeszetesSzemely *tvLOCommonTermeszetesSzemely = nullptr;

private:
    THandlerPointer<TCégmutató> FCégmutató;
    // The element whose state the panel receives.
    THandlerPointer<TCégmutató> FSubscribed;
};

} // namespace tv::founding
