#pragma once

// The profit chapter: whether the management may decide on an interim dividend (the
// single-member documents ask only this), who is entitled to the dividend, and the sole
// proprietorship's interim dividend, whose three buttons stand for two elements. Also a
// member's own share of the profit, and of the profit and the loss, in percent.

#include "founding/view/Utv4LO_CommonStripe.h"

#include "core/model/Utv4HandlerPointer.h"
#include "founding/Utv4LOXMLFelosztas.h"

namespace tv {
class TCRBase;
class TtvCheckBox;
class TtvDateMonthDay;
class TtvInfo;
class TtvLabel;
class TtvNumEdit;
class TtvRadioButton;
class TtvRadioButtonGroup;
} // namespace tv

namespace tv::founding::view {

class TtvLOFelosztasEgyszemelyesNyeresegFelosztas : public TtvLOCommonStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOFelosztasEgyszemelyesNyeresegFelosztas)

    explicit TtvLOFelosztasEgyszemelyesNyeresegFelosztas(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    TEgyszemélyesNyereségFelosztás *NyereségFelosztás() const { return FNyereségfelosztás.data(); }

    TtvLabel *tvlblOsztalekEloleg = nullptr;
    TtvRadioButtonGroup *tvrgOsztalekEloleg = nullptr;
    TtvRadioButton *tvrbHatarozhat = nullptr;
    TtvRadioButton *tvrbNemHatarozhat = nullptr;
    TtvInfo *tvInfoOsztalekEloleg = nullptr;

protected:
    THandlerPointer<TEgyszemélyesNyereségFelosztás> FNyereségfelosztás;
};

class TtvLOFelosztasNyeresegFelosztas : public TtvLOFelosztasEgyszemelyesNyeresegFelosztas
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOFelosztasNyeresegFelosztas)

    explicit TtvLOFelosztasNyeresegFelosztas(QWidget *AOwner = nullptr);
    // Takes its hook off an element it is still bound to.
    ~TtvLOFelosztasNyeresegFelosztas() override;

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;

    TtvLabel *tvlblOsztalekraJogosult = nullptr;
    TtvCheckBox *tvcbOsztalekraJogosult = nullptr;
    TtvLabel *tvlblTargyev = nullptr;
    TtvDateMonthDay *tvdmdOsztalekraJogosult = nullptr;
    TtvLabel *tvlblIgJogosult = nullptr;
    TtvInfo *tvInfoOsztalekraJogosult = nullptr;
    TtvInfo *tvInfoTargyev = nullptr;
    QWidget *shpOsztalekraJogosultHiba = nullptr;

private:
    void UpdateOsztalekraJogosultHiba();

    THandlerPointer<TNyereségFelosztás> FNyereségFelosztásFull;
    bool FHooked = false;
    bool FClearingMonthDay = false;
};

// A member's share of the profit where it differs from the capital share.
class TtvLOFelosztasReszesedes : public TtvLOCommonStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOFelosztasReszesedes)

    explicit TtvLOFelosztasReszesedes(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    TRészesedés *Részesedés() const { return FRészesedés.data(); }

    TtvLabel *tvlblReszesedes = nullptr;
    TtvNumEdit *tvneReszesedes = nullptr;
    TtvLabel *tvlblReszesedesSzazalek = nullptr;

private:
    THandlerPointer<TRészesedés> FRészesedés;
};

// A partner's shares of the profit and of the loss.
class TtvLOFelosztasNyeresegVeszteseg : public TtvLOCommonStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOFelosztasNyeresegVeszteseg)

    explicit TtvLOFelosztasNyeresegVeszteseg(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    TNyereségVeszteség *NyereségVeszteség() const { return FNyereségVeszteség.data(); }

    TtvLabel *tvlblNyeresegArany = nullptr;
    TtvNumEdit *tvneNyeresegArany = nullptr;
    TtvLabel *tvlblNyeresegAranySzazalek = nullptr;
    TtvLabel *tvlblVesztesegArany = nullptr;
    TtvNumEdit *tvneVesztesegArany = nullptr;
    TtvLabel *tvlblVesztesegAranySzazalek = nullptr;

private:
    THandlerPointer<TNyereségVeszteség> FNyereségVeszteség;
};

class TtvLOFelosztasECNyeresegFelosztas : public TtvLOCommonStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOFelosztasECNyeresegFelosztas)

    explicit TtvLOFelosztasECNyeresegFelosztas(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    TECNyereségFelosztás *ECNyereségFelosztás() const { return FECNyereségFelosztás.data(); }

    TtvLabel *tvlblOsztalekeloleg = nullptr;
    TtvRadioButtonGroup *tvrgNyeresegFelosztas = nullptr;
    TtvRadioButton *tvrbNemAdhato = nullptr;
    TtvRadioButton *tvrbUgyvezetesHatarozhat = nullptr;
    TtvRadioButton *tvrbUgyvezetesNemHatarozhat = nullptr;
    TtvInfo *tvInfoNyeresegFelosztas = nullptr;

private:
    // The buttons' common change handler: the user's choice written into the two elements.
    void OnCheckChanged(TCRBase *Sender);

    THandlerPointer<TECNyereségFelosztás> FECNyereségFelosztás;
};

} // namespace tv::founding::view
