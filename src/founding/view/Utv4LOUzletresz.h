#pragma once

// Business shares on the paper: a member's own share, and the jointly owned shares, each
// with its size, the names of its holders and their joint representative.

#include "core/model/Utv4HandlerPointer.h"
#include "founding/Utv4LOXMLUzletresz.h"
#include "founding/view/ULORepeatStripes.h"
#include "founding/view/Utv4LO_CommonStripe.h"

class QPushButton;

namespace tv {
class TtvInfo;
class TtvLabel;
class TtvMemo;
class TtvNumEdit;
} // namespace tv

namespace tv::founding {
class TtvLOCommonTermeszetesSzemely;
} // namespace tv::founding

namespace tv::founding::view {

// A percentage box: centred, a decimal point, at most five characters and two decimal
// digits.
void MakePercentBox(TtvNumEdit *Edit);

// The size of a member's own business share.
class TtvLOUzletreszOnallo : public TtvLOCommonStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOUzletreszOnallo)

    explicit TtvLOUzletreszOnallo(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    TÖnálló *Önálló() const { return FÖnálló.data(); }

    TtvLabel *tvlblOnalloUzletresz = nullptr;
    TtvNumEdit *tvneOnalloUzletresz = nullptr;
    TtvLabel *tvlblSzazalek = nullptr;

private:
    THandlerPointer<TÖnálló> FÖnálló;
};

// One holder's name; its button picks a person of the document and writes the name only.
class TtvLORSUzletreszTagNev : public TtvLORepeatStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLORSUzletreszTagNev)

    explicit TtvLORSUzletreszTagNev(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    void btnNevClick();
    TCJSzovegCJSzöveg *CJSzovegCJSzöveg() const { return FCJSzovegCJSzöveg.data(); }

    QPushButton *btnNev = nullptr;
    TtvMemo *tvmemNev = nullptr;

private:
    THandlerPointer<TCJSzovegCJSzöveg> FCJSzovegCJSzöveg;
};

// One jointly owned share: its size, its holders' names and their joint representative.
class TtvLORSUzletreszKozos : public TtvLORepeatStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLORSUzletreszKozos)

    explicit TtvLORSUzletreszKozos(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    TKözös *Közös() const { return FKözös.data(); }

    TtvLabel *tvlblUzletreszMerteke = nullptr;
    TtvNumEdit *tvneUzletreszMerteke = nullptr;
    TtvLabel *tvlblSzazalek = nullptr;
    TtvLabel *tvlblJogosultak = nullptr;
    TtvInfo *tvInfoJogosultak = nullptr;
    TtvLORepeatStripeContainer *tvLORSCUzletreszTagNev = nullptr;
    TtvLORSUzletreszTagNev *tvLORSUzletreszTagNev = nullptr;
    TtvLOCommonTermeszetesSzemely *tvLOCommonTermeszetesSzemelyKozosKepviselo = nullptr;

private:
    THandlerPointer<TKözös> FKözös;
    bool FAssigned = false;
};

// The chapter of the jointly owned shares: one row per share.
class TtvLOUzletreszKozosUzletresz : public TtvStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOUzletreszKozosUzletresz)

    explicit TtvLOUzletreszKozosUzletresz(QWidget *AOwner = nullptr);

    bool Unassignable() const override { return true; }
    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    TKözösÜzletrész *KözösÜzletrész() const { return FLOKözösÜzletrész.data(); }

    TtvLabel *tvlblKozosUzletresz = nullptr;
    TtvInfo *tvInfoKozosUzletresz = nullptr;
    TtvLORepeatStripeContainer *tvLORSCKozosUzletresz = nullptr;
    TtvLORSUzletreszKozos *tvLORSKozosUzletresz = nullptr;

private:
    THandlerPointer<TKözösÜzletrész> FLOKözösÜzletrész;
};

} // namespace tv::founding::view
