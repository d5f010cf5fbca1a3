#pragma once

// The company managers: one row per manager (name, residence, date of appointment) and,
// in a Kft or Zrt, whether a general right of representation may be granted to them.

#include "core/model/Utv4HandlerPointer.h"
#include "founding/Utv4LOXMLVezeto.h"
#include "founding/view/Utv4LOVezetes.h"

class QPushButton;

namespace tv {
class TtvMemo;
} // namespace tv

namespace tv::founding::view {

class TtvLORSVezetoCegvezeto : public TtvLORepeatStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLORSVezetoCegvezeto)

    explicit TtvLORSVezetoCegvezeto(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    // Picks a person of the document or of the client base: name and residence.
    void btnNevClick();
    TCégvezető *Cégvezető() const { return FCégvezető.data(); }

    TtvLabel *tvlblDescription = nullptr;
    TtvInfo *tvInfoEgyuttes = nullptr;
    QPushButton *btnNev = nullptr;
    TtvMemo *tvmemNev = nullptr;
    TtvLabel *tvlblLakcim = nullptr;
    TtvLOAddressInput *tvLOAILakcim = nullptr;
    TtvLabel *tvlbHatarozott = nullptr;
    TtvDateSimple *tvdsKinevezesIdopontja = nullptr;

private:
    THandlerPointer<TCégvezető> FCégvezető;
};

class TtvLOVezetoCegvezetok : public TtvLOSequencePanel
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOVezetoCegvezetok)

    explicit TtvLOVezetoCegvezetok(QWidget *AOwner = nullptr);
    TCégvezetők *Cégvezetők() const { return dynamic_cast<TCégvezetők *>(Element()); }

    TtvLORepeatStripeContainer *tvLORSCCegvezeto = nullptr;
    TtvLORSVezetoCegvezeto *tvLORSCegvezeto = nullptr;

protected:
    TNamedSequence *SequenceOf(TLOParentedNodeHandler *Handler) const override;
};

class TtvLOVezetoCegvezetokKepviseletiJogMegadhato : public TtvLOVezetoCegvezetok
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOVezetoCegvezetokKepviseletiJogMegadhato)

    explicit TtvLOVezetoCegvezetokKepviseletiJogMegadhato(QWidget *AOwner = nullptr);
    // Takes its hook off an element it is still bound to.
    ~TtvLOVezetoCegvezetokKepviseletiJogMegadhato() override;

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    // The frame: managers entered and the question of the general right not answered.
    void UpdateHiba();

    tvShape *shpKepviseletiJogHiba = nullptr;
    TtvLabel *tvlblDescription = nullptr;
    TtvRadioButton *tvrbBiztosithato = nullptr;
    TtvRadioButton *tvrbNemBiztosithato = nullptr;
    TtvInfo *tvInfoKepviseletiJog = nullptr;
    TtvRadioButtonGroup *tvrgKepviseletiJog = nullptr;

private:
    THandlerPointer<TCégvezetőkKépviseletiJogMegadható> FCégvezetők;
    bool FHooked = false;
};

} // namespace tv::founding::view
