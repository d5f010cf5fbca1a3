#pragma once

// The choice of a person (TSzemély): "Természetes személy" or "Nem természetes személy",
// with the natural-person or the firm panel below the radio line.

#include "founding/view/Utv4LO_CommonChoice.h"

#include "founding/Utv4LOXMLCommon.h"

namespace tv::founding {

class TtvLOCommonCegmutato;
class TtvLOCommonTermeszetesSzemely;

class TtvLOCommonSzemely : public TtvLOChoiceStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOCommonSzemely)

    enum { bTermeszetesSzemely = 0, bCeg = 1 };

    explicit TtvLOCommonSzemely(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void UnassignControls() override;
    TSzemély *Személy() const { return FSzemély.data(); }
    TtvLOCommonTermeszetesSzemely *TermeszetesSzemelyStripe() const;
    TtvLOCommonCegmutato *CegmutatoStripe() const;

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
    THandlerPointer<TSzemély> FSzemély;
};

} // namespace tv::founding
