#pragma once

// The capital chapter: registered capital, assets, share capital with the issued shares,
// the single-member Zrt's capital and shares, the sole proprietorship's capital, their
// non-cash parts, and the valuation of non-cash contributions by an expert.

#include "founding/view/ULORepeatStripes.h"
#include "founding/view/Utv4LO_CommonChoice.h"
#include "founding/view/Utv4LO_CommonStripe.h"

#include "core/model/Utv4HandlerPointer.h"
#include "founding/Utv4LOXMLToke.h"

namespace tv {
class TtvInfo;
class TtvLabel;
class TtvNumEdit;
class TtvRadioButton;
class TtvRadioButtonGroup;
class tvShape;
} // namespace tv

namespace tv::founding {
class TtvLOCommonMoneyType;
class TtvLOCommonNumber;
} // namespace tv::founding

namespace tv::founding::view {

class TtvLOHozzajarulasPenzbeliVagyoniBetet;
class TtvLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas;
class TtvLOKonyvvizsgaloSzakertoCegmutato;
class TtvLOKonyvvizsgaloSzakertoTermeszetesSzemely;

// Who valued the non-cash contributions: an expert person or an expert firm, chosen by
// two radio buttons; the chosen one's panel is shown below them.
class TtvLOTokeNemPenzbeliVagyoniHozzajarulasE : public TtvLOChoiceStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOTokeNemPenzbeliVagyoniHozzajarulasE)

    enum { bTermeszetesSzemely = 0, bCeg = 1 };

    explicit TtvLOTokeNemPenzbeliVagyoniHozzajarulasE(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void UnassignControls() override;
    TNemPénzbeliVagyoniHozzájárulásÉrtékelése *NemPénzbeliVagyoniHozzájárulásÉrtékelése() const
    {
        return FNemPénzbeliVagyoniHozzájárulásÉrtékelése.data();
    }
    TtvLOKonyvvizsgaloSzakertoTermeszetesSzemely *TermeszetesSzemelyStripe() const;
    TtvLOKonyvvizsgaloSzakertoCegmutato *CegmutatoStripe() const;

    TtvLabel *tvlblErtekeles = nullptr;
    TtvInfo *tvInfoErtekeles = nullptr;
    QWidget *pnlSzemelyTipus = nullptr;
    tvShape *shpSzemelyTipusHiba = nullptr;
    TtvRadioButtonGroup *tvrgSzemelyTipus = nullptr;
    TtvRadioButton *tvrbTermeszetesSzemely = nullptr;
    TtvRadioButton *tvrbCeg = nullptr;

protected:
    bool AcceptsElement(TtvNodeHandler *Handler) const override;
    TLOParentedNodeHandler *BranchElement(int Branch) const override;
    int ChosenBranch() const override;
    void SetChosenBranch(int Branch) override;

private:
    THandlerPointer<TNemPénzbeliVagyoniHozzájárulásÉrtékelése> FNemPénzbeliVagyoniHozzájárulásÉrtékelése;
};

// The non-cash part of a Kft's registered capital: amount and percentage.
class TtvLOTokeNemPenzbeliVagyoniHozzajarulas : public TtvLOCommonStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOTokeNemPenzbeliVagyoniHozzajarulas)

    explicit TtvLOTokeNemPenzbeliVagyoniHozzajarulas(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    Toke::TNemPénzbeliVagyoniHozzájárulás *NemPénzbeliVagyoniHozzájárulás() const
    {
        return FNemPénzbeliVagyoniHozzájárulás.data();
    }

    TtvLabel *tvlblOsszege = nullptr;
    TtvLOCommonMoneyType *tvLOMoneyTypeOsszege = nullptr;
    TtvLabel *tvlblAranya = nullptr;
    TtvNumEdit *tvneAranya = nullptr;

private:
    THandlerPointer<Toke::TNemPénzbeliVagyoniHozzájárulás> FNemPénzbeliVagyoniHozzájárulás;
};

// The non-cash part of a Zrt's share capital, with its valuation.
class TtvLOTokeZrtNemPenzbeliVagyoniHozzajarulas : public TtvLOCommonStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOTokeZrtNemPenzbeliVagyoniHozzajarulas)

    explicit TtvLOTokeZrtNemPenzbeliVagyoniHozzajarulas(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    TZrtNemPénzbeliVagyoniHozzájárulás *NemPénzbeliVagyoniHozzájárulás() const
    {
        return FNemPénzbeliVagyoniHozzájárulás.data();
    }

    TtvLabel *tvlblOsszege = nullptr;
    TtvLOCommonMoneyType *tvLOMoneyTypeOsszege = nullptr;
    TtvLabel *tvlblAranya = nullptr;
    TtvNumEdit *tvneAranya = nullptr;
    TtvLOTokeNemPenzbeliVagyoniHozzajarulasE *tvLOTokeNemPenzbeliVagyoniHozzajarulasE = nullptr;

private:
    THandlerPointer<TZrtNemPénzbeliVagyoniHozzájárulás> FNemPénzbeliVagyoniHozzájárulás;
};

// The registered capital of a Kft or bailiff's office.
class TtvLOTokeTorzstoke : public TtvLOCommonStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOTokeTorzstoke)

    explicit TtvLOTokeTorzstoke(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    TTörzsTőke *Törzstőke() const { return FTörzstőke.data(); }

    TtvLOCommonMoneyType *tvLOMoneyTypeTorzstoke = nullptr;
    TtvLOCommonMoneyType *tvLOMoneyTypePenzbeliVagyoniBetet = nullptr;
    TtvLOTokeNemPenzbeliVagyoniHozzajarulas *tvLOTokeNemPenzbeliVagyoniHozzajarulas = nullptr;

private:
    THandlerPointer<TTörzsTőke> FTörzstőke;
};

// The assets of a Bt or Kkt: three amounts.
class TtvLOTokeVagyon : public TtvLOCommonStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOTokeVagyon)

    explicit TtvLOTokeVagyon(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    TVagyon *Vagyon() const { return FVagyon.data(); }

    TtvLOCommonMoneyType *tvLOCMTVagyonMerteke = nullptr;
    TtvLOCommonMoneyType *tvLOCMTPenzbeliVagyoniHozzajarulas = nullptr;
    TtvLOCommonMoneyType *tvLOCMTNemPenzbeliVagyoniHozzajarulas = nullptr;

private:
    THandlerPointer<TVagyon> FVagyon;
};

// The share capital of a Zrt.
class TtvLOTokeAlaptoke : public TtvLOCommonStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOTokeAlaptoke)

    explicit TtvLOTokeAlaptoke(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    TAlapTőke *Alaptőke() const { return FAlaptőke.data(); }

    TtvLOCommonMoneyType *tvLOMoneyTypeAlaptoke = nullptr;
    TtvLOCommonMoneyType *tvLOMoneyTypePenzbeliVagyoniBetet = nullptr;
    TtvLOTokeZrtNemPenzbeliVagyoniHozzajarulas *tvLOTokeZrtNemPenzbeliVagyoniHozzajarulas = nullptr;

private:
    THandlerPointer<TAlapTőke> FAlaptőke;
};

// The share capital of a single-member Zrt: the cash part, the non-cash items and their
// valuation.
class TtvLOTokeEZRTAlaptoke : public TtvLOCommonStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOTokeEZRTAlaptoke)

    explicit TtvLOTokeEZRTAlaptoke(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    TEZRTAlapTőke *EZRTAlaptőke() const { return FEZRTAlaptőke.data(); }

    TtvLOCommonMoneyType *tvLOMoneyTypeOsszeg = nullptr;
    TtvLOHozzajarulasPenzbeliVagyoniBetet *tvLOPenzbeliVagyoniHozzajarulas = nullptr;
    TtvLabel *tvlblNemPenzbeli = nullptr;
    TtvLORepeatStripeContainer *tvLORSCHozzajarulasNemPenzbeliVagyoniHozzajarulas = nullptr;
    TtvLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas *tvLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas = nullptr;
    TtvLOTokeNemPenzbeliVagyoniHozzajarulasE *tvLOTokeNemPenzbeliVagyoniHozzajarulasE = nullptr;

private:
    THandlerPointer<TEZRTAlapTőke> FEZRTAlaptőke;
};

// The capital of a sole proprietorship: the cash amount and the non-cash items.
class TtvLOTokeECToke : public TtvLOCommonStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOTokeECToke)

    explicit TtvLOTokeECToke(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    TECTőke *ECTőke() const { return FECTőke.data(); }

    TtvLOCommonMoneyType *tvLOMoneyTypeOsszeg = nullptr;
    TtvLOCommonMoneyType *tvLOMoneyTypePenzbeliVagyoniBetet = nullptr;
    TtvLabel *tvlblNemPenzbeli = nullptr;
    TtvLORepeatStripeContainer *tvLORSCHozzajarulasNemPenzbeliVagyoniHozzajarulas = nullptr;
    TtvLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas *tvLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas = nullptr;

private:
    THandlerPointer<TECTőke> FECTőke;
};

// The issued shares: count, nominal and issue value, and how they are produced, with a
// red frame round the production while it is missing or wrong.
class TtvLOTokeReszveny : public TtvLOCommonStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOTokeReszveny)

    explicit TtvLOTokeReszveny(QWidget *AOwner = nullptr);
    // Takes its hook off an element it is still bound to.
    ~TtvLOTokeReszveny() override;

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    TRészvény *Részvény() const { return FRészvény.data(); }

    TtvLOCommonNumber *tvLOCNumDarabszam = nullptr;
    TtvLOCommonMoneyType *tvLOCMTNevertek = nullptr;
    TtvLOCommonMoneyType *tvLOCMTKibocsatasiErtek = nullptr;
    TtvLabel *tvlblEloallitasa = nullptr;
    TtvRadioButtonGroup *tvrgEloallitasa = nullptr;
    TtvRadioButton *tvrbNyomdaiUton = nullptr;
    TtvRadioButton *tvrbDematerializaltModon = nullptr;
    TtvInfo *tvInfoEloallitasa = nullptr;
    QWidget *shpEloallitasaHiba = nullptr;

private:
    void UpdateEloallitasaHiba();

    THandlerPointer<TRészvény> FRészvény;
    bool FHooked = false;
};

// The single-member Zrt's shares, with how they divide between the two contributions.
class TtvLOTokeEZRTReszveny : public TtvLOTokeReszveny
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOTokeEZRTReszveny)

    explicit TtvLOTokeEZRTReszveny(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    TEZRTRészvény *EZRTRészvény() const { return FEZRTRészvény.data(); }

    TtvLabel *tvlblMegoszlas = nullptr;
    TtvLOCommonNumber *tvLOCNumPenzbeliVagyoniHjUtan = nullptr;
    TtvLOCommonNumber *tvLOCNumNemPenzbeliVagyoniHjUtan = nullptr;

private:
    THandlerPointer<TEZRTRészvény> FEZRTRészvény;
};

} // namespace tv::founding::view
