#pragma once

// The choice between the two ways a Zrt or a sole proprietorship is managed: managing
// directors or a chief executive, resp. the owner himself or managing directors. The
// managers' alternative is shown on the management element itself, as its list of rows.

#include "founding/Utv4LOXMLVezetes.h"
#include "founding/view/Utv4LO_CommonChoice.h"

namespace tv::founding::view {

class TtvLOVezetesECUgyvezetesTag;
class TtvLOVezetesECUgyvezetesUgyvezeto;
class TtvLOVezetesVezerigazgato;
class TtvLOVezetesZrtUgyvezetesUgyvezeto;

// What the two choice panels share: the managers' alternative over the element's
// sequence of managing directors.
class TtvLOVezetesUgyvezetesChoice : public TtvLOChoiceStripe
{
    Q_OBJECT

public:
    QWidget *pnlUgyvezetesTipus = nullptr;
    tvShape *shpUgyvezetesTipusHiba = nullptr;
    TtvRadioButtonGroup *tvrgUgyvezetesTipus = nullptr;

protected:
    TtvLOVezetesUgyvezetesChoice(QWidget *AOwner, const TtvLOChoiceLayout &Layout, int ManagersBranch);
    // The managing directors of the bound element.
    virtual TNamedSequence *Managers() const = 0;

    TLOParentedNodeHandler *BranchHandler(int Branch) const override;
    bool BranchHasData(int Branch) const override;
    void BranchAdded(int Branch) override;
    void BranchReleased(int Branch) override;
    void ClearBranch(int Branch) override;

private:
    int FManagersBranch;
};

class TtvLOVezetesZrtUgyvezetes : public TtvLOVezetesUgyvezetesChoice
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOVezetesZrtUgyvezetes)

    enum { bUgyvezeto = 0, bVezerigazgato = 1 };

    explicit TtvLOVezetesZrtUgyvezetes(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void UnassignControls() override;
    TZRTÜgyvezetés *ZrtÜgyvezetés() const { return FZrtÜgyvezetés.data(); }
    TtvLOVezetesZrtUgyvezetesUgyvezeto *UgyvezetoStripe() const;
    TtvLOVezetesVezerigazgato *VezerigazgatoStripe() const;

    TtvRadioButton *tvrbUgyvezeto = nullptr;
    TtvRadioButton *tvrbVezerigazgato = nullptr;

protected:
    bool AcceptsElement(TtvNodeHandler *Handler) const override;
    TLOParentedNodeHandler *BranchElement(int Branch) const override;
    int ChosenBranch() const override;
    void SetChosenBranch(int Branch) override;
    TNamedSequence *Managers() const override;

private:
    THandlerPointer<TZRTÜgyvezetés> FZrtÜgyvezetés;
};

class TtvLOVezetesECUgyvezetes : public TtvLOVezetesUgyvezetesChoice
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOVezetesECUgyvezetes)

    enum { bTag = 0, bUgyvezeto = 1 };

    explicit TtvLOVezetesECUgyvezetes(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void UnassignControls() override;
    TECÜgyvezetés *ECÜgyvezetés() const { return FECÜgyvezetés.data(); }
    TtvLOVezetesECUgyvezetesTag *TagStripe() const;
    TtvLOVezetesECUgyvezetesUgyvezeto *UgyvezetoStripe() const;

    TtvRadioButton *tvrbTag = nullptr;
    TtvRadioButton *tvrbUgyvezeto = nullptr;

protected:
    bool AcceptsElement(TtvNodeHandler *Handler) const override;
    TLOParentedNodeHandler *BranchElement(int Branch) const override;
    int ChosenBranch() const override;
    void SetChosenBranch(int Branch) override;
    TNamedSequence *Managers() const override;

private:
    THandlerPointer<TECÜgyvezetés> FECÜgyvezetés;
};

} // namespace tv::founding::view
