#pragma once

// The auditor: a natural person or an audit firm with its responsible auditor, and the
// start and end of the mandate.

#include "core/model/Utv4HandlerPointer.h"
#include "founding/Utv4LOXMLKonyvvizsgalo.h"
#include "founding/view/Utv4LO_CommonChoice.h"
#include "founding/view/Utv4LO_CommonStripe.h"
#include "founding/view/Utv4LO_CommonTermeszetesSzemely.h"

class QPushButton;

namespace tv {
class TtvDateSimple;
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

// A natural person with a chamber number: an auditor or an expert. Accepts tells the
// element's class.
class TtvLOChamberPersonPanel : public TtvLOCommonTermeszetesSzemely
{
    Q_OBJECT

public:
    using TAccepts = bool (*)(ItvXMLHandlerComponent *Handler);
    TtvLOChamberPersonPanel(QWidget *AOwner, const QString &ObjectName, TAccepts Accepts);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;

    TtvLabel *tvlblKamaraiNyilvantartasiSzam = nullptr;
    TtvEdit *tvedtKamaraiNyilvantartasiSzam = nullptr;

protected:
    TTermészetesSzemély *Person() const { return FPerson.data(); }

private:
    TAccepts FAccepts;
    THandlerPointer<TTermészetesSzemély> FPerson;
};

// A firm with its responsible person (an audit firm, an expert firm), and the pickers
// that copy a firm or a person already entered.
class TtvLOResponsibleFirmPanel : public TtvLOCommonStripe
{
    Q_OBJECT

public:
    using TAccepts = bool (*)(ItvXMLHandlerComponent *Handler);
    TtvLOResponsibleFirmPanel(QWidget *AOwner, const QString &ObjectName, TAccepts Accepts);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    // Picks a legal person: name, company registration number, seat, and its
    // representative as the responsible person.
    void btnNevClick();
    // Picks a natural person as the responsible person (name and address).
    void btnFelelosSzemelyNeveClick();

    TtvLabel *tvlblDescription = nullptr;
    QPushButton *btnNev = nullptr;
    TtvMemo *tvmemElnevezes = nullptr;
    TtvInfo *tvInfoDescription = nullptr;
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

protected:
    TLOParentedNodeHandler *Firm() const { return FFirm.data(); }

private:
    TAccepts FAccepts;
    THandlerPointer<TLOParentedNodeHandler> FFirm;
};

class TtvLOKonyvvizsgaloKonyvvizsgaloTermeszetesSzemely : public TtvLOChamberPersonPanel
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOKonyvvizsgaloKonyvvizsgaloTermeszetesSzemely)
    explicit TtvLOKonyvvizsgaloKonyvvizsgaloTermeszetesSzemely(QWidget *AOwner = nullptr);
};

// An audit firm and its responsible auditor.
class TtvLOKonyvvizsgaloKonyvvizsgaloCegmutato : public TtvLOResponsibleFirmPanel
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOKonyvvizsgaloKonyvvizsgaloCegmutato)
    explicit TtvLOKonyvvizsgaloKonyvvizsgaloCegmutato(QWidget *AOwner = nullptr);
    TKönyvvizsgálóCégmutató *KönyvvizsgálóCégmutató() const { return dynamic_cast<TKönyvvizsgálóCégmutató *>(Firm()); }
};

// The choice of the auditor's kind.
class TtvLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus : public TtvLOChoiceStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus)

    enum { bTermeszetesSzemely = 0, bCeg = 1 };

    explicit TtvLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void UnassignControls() override;
    TKönyvvizsgáló *Könyvvizsgáló() const { return FKönyvvizsgáló.data(); }
    TtvLOKonyvvizsgaloKonyvvizsgaloTermeszetesSzemely *TermeszetesSzemelyStripe() const;
    TtvLOKonyvvizsgaloKonyvvizsgaloCegmutato *CegmutatoStripe() const;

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
    THandlerPointer<TKönyvvizsgáló> FKönyvvizsgáló;
};

class TtvLOKonyvvizsgaloKonyvvizsgalo : public TtvLOCommonStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOKonyvvizsgaloKonyvvizsgalo)

    explicit TtvLOKonyvvizsgaloKonyvvizsgalo(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    TKönyvvizsgáló *Könyvvizsgáló() const { return FKönyvvizsgáló.data(); }

    TtvLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus *tvLOKonyvvizsgaloKonyvvizsgaloSzemelyTipus = nullptr;
    TtvLabel *tvlblMegbizatasKezdete = nullptr;
    TtvDateSimple *tvdsMegbizatasKezdete = nullptr;
    TtvInfo *tvInfoMegbizatasKezdete = nullptr;
    TtvLabel *tvlblMegbizatasIdeje = nullptr;
    TtvDateSimple *tvdsMegbizatasVege = nullptr;
    TtvInfo *tvInfoMukodesIdotartama = nullptr;

private:
    THandlerPointer<TKönyvvizsgáló> FKönyvvizsgáló;
};

} // namespace tv::founding::view
