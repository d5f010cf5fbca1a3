#pragma once

// The cash part of a contribution: its amount, the amount due by registration and the
// payment deadline, and, by company form, the place of payment (with a red frame while a
// required or filled cash part has none) or the date it is handed over.

#include "founding/view/Utv4LO_CommonStripe.h"

#include "core/model/Utv4HandlerPointer.h"
#include "founding/Utv4LOXMLHozzajarulas.h"

namespace tv {
class TtvDateSimple;
class TtvInfo;
class TtvLabel;
class TtvRadioButton;
} // namespace tv

namespace tv::founding {
class TtvLOCommonMoneyType;
} // namespace tv::founding

namespace tv::founding::view {

class TtvLOHozzajarulasPenzbeliVagyoniBetet : public TtvLOCommonStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOHozzajarulasPenzbeliVagyoniBetet)

    explicit TtvLOHozzajarulasPenzbeliVagyoniBetet(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    TPénzbeliVagyoniBetét *PénzbeliVagyoniBetét() const { return FPénzbeliVagyoniBetét.data(); }

    TtvLabel *tvlblPenzbeliVagyoniBetet = nullptr;
    TtvLOCommonMoneyType *tvLOMoneyTypePenzbeliVagyoniBetet = nullptr;
    TtvLabel *tvlblBejegyzesigSzolgaltatando = nullptr;
    TtvLOCommonMoneyType *tvLOMoneyTypeBejegyzesigSzolgaltatando = nullptr;
    TtvLabel *tvlblBefizetesHatarideje = nullptr;
    TtvDateSimple *tvdatesBefizetesHatarideje = nullptr;
    TtvInfo *tvInfoBefizetesHatarideje = nullptr;

protected:
    TtvLOHozzajarulasPenzbeliVagyoniBetet(QWidget *AOwner, TtvPanelTable Rows, const QSize &Size);

    THandlerPointer<TPénzbeliVagyoniBetét> FPénzbeliVagyoniBetét;

private:
    void FindControls();
};

// With the place of payment.
class TtvLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel : public TtvLOHozzajarulasPenzbeliVagyoniBetet
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel)

    explicit TtvLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel(QWidget *AOwner = nullptr);
    // Takes its hook off an element it is still bound to.
    ~TtvLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel() override;

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    TPénzbeliVagyoniBetétBefizetésHelyével *Model() const { return FPénzbeliVagyoniBetétBefizetésHelyével.data(); }

    TtvLabel *tvlblBefizetesHelye = nullptr;
    TtvRadioButton *tvrbPenzforgalmiSzamla = nullptr;
    TtvRadioButton *tvrbHaziPenztar = nullptr;
    TtvInfo *tvInfoBefizetesHelye = nullptr;
    QWidget *shpBefizetesHelyeHiba = nullptr;

private:
    void UpdateBefizetesHelyeHiba();

    THandlerPointer<TPénzbeliVagyoniBetétBefizetésHelyével> FPénzbeliVagyoniBetétBefizetésHelyével;
    bool FHooked = false;
};

// With the place of payment and the date it is handed over.
class TtvLOHozzajarulasPenzbeliVagyoniBetetRendelkezesreBocsatassal : public TtvLOCommonStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOHozzajarulasPenzbeliVagyoniBetetRendelkezesreBocsatassal)

    explicit TtvLOHozzajarulasPenzbeliVagyoniBetetRendelkezesreBocsatassal(QWidget *AOwner = nullptr);
    ~TtvLOHozzajarulasPenzbeliVagyoniBetetRendelkezesreBocsatassal() override;

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    TPénzbeliVagyoniBetétRendelkezésreBocsátással *Model() const
    {
        return FPénzbeliVagyoniBetétRendelkezésreBocsátással.data();
    }

    TtvLabel *tvlblOsszeg = nullptr;
    TtvLOCommonMoneyType *tvLOMoneyTypeOsszeg = nullptr;
    TtvLabel *tvlblBefizetesHelye = nullptr;
    TtvRadioButton *tvrbPenzforgalmiSzamla = nullptr;
    TtvRadioButton *tvrbHaziPenztar = nullptr;
    TtvInfo *tvInfoBefizetesHelye = nullptr;
    QWidget *shpBefizetesHelyeHiba = nullptr;
    TtvLabel *tvlblRendelkezesreBocsatas = nullptr;
    TtvDateSimple *tvdsRendelkezesreBocsatas = nullptr;
    TtvInfo *tvInfoRendelkezesreBocsatas = nullptr;

private:
    void UpdateBefizetesHelyeHiba();

    THandlerPointer<TPénzbeliVagyoniBetétRendelkezésreBocsátással> FPénzbeliVagyoniBetétRendelkezésreBocsátással;
    bool FHooked = false;
};

} // namespace tv::founding::view
