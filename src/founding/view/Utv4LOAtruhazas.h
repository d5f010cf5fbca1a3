#pragma once

// Transfer of business shares (three questions, each in a red frame until answered) and of
// a Zrt's shares (the statement that consent is not needed, kept by the panel as the
// opposite of whether reasons for refusing consent are given, and those reasons).

#include "core/model/Utv4HandlerPointer.h"
#include "founding/Utv4LOXMLAtruhazas.h"
#include "founding/view/ULORepeatStripes.h"
#include "founding/view/Utv4LO_CommonStripe.h"

namespace tv {
class TtvCheckBox;
class TtvInfo;
class TtvLabel;
class TtvMemo;
class TtvRadioButton;
class TtvRadioButtonGroup;
class tvShape;
} // namespace tv

namespace tv::founding::view {

class TtvLOAtruhazasUzletreszAtruhazas : public TtvLOCommonStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOAtruhazasUzletreszAtruhazas)

    explicit TtvLOAtruhazasUzletreszAtruhazas(QWidget *AOwner = nullptr);
    // Takes its hook off an element it is still bound to.
    ~TtvLOAtruhazasUzletreszAtruhazas() override;

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    TÜzletrészÁtruházás *ÜzletrészÁtruházás() const { return FÜzletrészÁtruházás.data(); }

    tvShape *shpElovasarlasiJogHiba = nullptr;
    TtvLabel *tvlblElovasarlasiJog = nullptr;
    TtvRadioButton *tvrbElovasarlasiJogMegilleti = nullptr;
    TtvRadioButton *tvrbElovasarlasiJogNemIlletiMeg = nullptr;
    TtvInfo *tvInfoElovasarlasiJog = nullptr;
    TtvRadioButtonGroup *tvrgElovasarlasiJog = nullptr;
    tvShape *shpKivulalloHiba = nullptr;
    TtvLabel *tvlblKivulallo = nullptr;
    TtvRadioButton *tvrbKivulalloSzukseges = nullptr;
    TtvRadioButton *tvrbKivulalloNemSzukseges = nullptr;
    TtvInfo *tvInfoKivulallo = nullptr;
    TtvRadioButtonGroup *tvrgKivulallo = nullptr;
    tvShape *shpNemPenzertHiba = nullptr;
    TtvLabel *tvlblNemPenzert = nullptr;
    TtvRadioButton *tvrbNemPenzertAtruhazhato = nullptr;
    TtvRadioButton *tvrbNemPenzertNemRuhazhatoAt = nullptr;
    TtvInfo *tvInfoNemPenzert = nullptr;
    TtvRadioButtonGroup *tvrgNemPenzert = nullptr;

private:
    // Each frame: bound, the element shows its status and the question has no answer.
    void UpdateFrames();

    THandlerPointer<TÜzletrészÁtruházás> FÜzletrészÁtruházás;
    bool FHooked = false;
};

// One reason for which consent may be refused.
class TtvLORSAtruhazasRAMegtagadasOka : public TtvLORepeatStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLORSAtruhazasRAMegtagadasOka)

    explicit TtvLORSAtruhazasRAMegtagadasOka(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    TCJSzovegCJSzöveg *MegtagadásOka() const { return FMegtagadásOka.data(); }

    TtvMemo *tvmemMegtagadasOka = nullptr;

private:
    THandlerPointer<TCJSzovegCJSzöveg> FMegtagadásOka;
};

class TtvLOAtruhazasReszvenyAtruhazas : public TtvStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOAtruhazasReszvenyAtruhazas)

    explicit TtvLOAtruhazasReszvenyAtruhazas(QWidget *AOwner = nullptr);
    // Takes its hook off an element it is still bound to.
    ~TtvLOAtruhazasReszvenyAtruhazas() override;

    bool Unassignable() const override { return true; }
    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    TRészvényÁtruházás *RészvényÁtruházás() const { return FRészvényÁtruházás.data(); }

    TtvCheckBox *tvcbBeleegyezesNemKell = nullptr;
    TtvRadioButtonGroup *tvrgBeleegyezesNemKell = nullptr;
    TtvLabel *tvlblMegtagadasOka = nullptr;
    TtvInfo *tvInfoMegtagadasOka = nullptr;
    TtvLORepeatStripeContainer *tvLORSCAtruhazasRAMegtagadasOka = nullptr;
    TtvLORSAtruhazasRAMegtagadasOka *tvLORSAtruhazasRAMegtagadasOka = nullptr;

private:
    // The label follows the number of reasons; the box is brought in line with them.
    void UpdateConsent();
    // What the box and the reasons' status displays need, once no state is computed.
    void BringConsentInLine();

    THandlerPointer<TRészvényÁtruházás> FRészvényÁtruházás;
    bool FHooked = false;
    // A correction is queued and not yet carried out.
    bool FConsentQueued = false;
};

} // namespace tv::founding::view
