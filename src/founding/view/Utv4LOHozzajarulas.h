#pragma once

// A member's contribution: the total, the cash part (its amount, the amount due by
// registration and the payment deadline, and, by company form, the place of payment, with
// a red frame while a required or filled cash part has none, or the date it is handed
// over), the list of non-cash items and, for a Zrt shareholder, the shares received.

#include "founding/view/Utv4LO_CommonStripe.h"
#include "founding/view/ULORepeatStripes.h"

#include "core/model/Utv4HandlerPointer.h"
#include "founding/Utv4LOXMLHozzajarulas.h"

namespace tv {
class TtvCheckBox;
class TtvDateSimple;
class TtvInfo;
class TtvLabel;
class TtvMemo;
class TtvRadioButton;
} // namespace tv

namespace tv::founding {
class TtvLOCommonMoneyType;
class TtvLOCommonNumber;
} // namespace tv::founding

namespace tv::founding::view {

// The panels here are laid out for the paper's width; a member row places them narrower.
// The hints then keep their distance to the right edge, and the inputs and embedded
// panels reaching within Slack of it (or spanning the width) end that far from it too.
void AnchorToRightEdge(QWidget *Frame, int Slack = 60);
// Every row of Container takes its width.
void FitRowsToWidth(TtvRepeatContainerBase *Container);
// A radio button's caption stays on one line, in the font of the choice lines.
void KeepOnOneLine(TtvRadioButton *Button);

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

// ---------------------------------------------------------------------------------------
// The rows of the non-cash items.

// What is brought and its value.
class TtvLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas : public TtvLORepeatStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas)

    explicit TtvLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    Hozzajarulas::TNemPénzbeliVagyoniHozzájárulás *NemPénzbeliVagyoniHozzájárulás() const
    {
        return FNemPénzbeliVagyoniHozzájárulás.data();
    }

    TtvLabel *tvlblTorzsbetetNemPenzbeliMegnevezes = nullptr;
    TtvMemo *tvmemTorzsbetetNemPenzbeliMegnevezes = nullptr;
    TtvInfo *tvInfoTorzsbetetNemPenzbeliMegnevezes = nullptr;
    TtvLabel *tvlblTorzsbetetNemPenzbeliOsszeg = nullptr;
    TtvLOCommonMoneyType *tvLOMoneyTorzsbetetNemPenzbeliOsszeg = nullptr;

protected:
    // A heir's controls go below the base's, in a row Extra taller.
    void AddRows(TtvPanelTable Rows, int Extra);
    // Placed at another width than designed, the controls follow the right edge.
    void resizeEvent(QResizeEvent *Event) override;

private:
    THandlerPointer<Hozzajarulas::TNemPénzbeliVagyoniHozzájárulás> FNemPénzbeliVagyoniHozzájárulás;
    int FLaidOutWidth = 0;
};

// A Bt or Kkt partner's item, handed over at a date.
class TtvLORSHozzajarulasTagNemPenzbeliVagyoniHozzajarulas : public TtvLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLORSHozzajarulasTagNemPenzbeliVagyoniHozzajarulas)

    explicit TtvLORSHozzajarulasTagNemPenzbeliVagyoniHozzajarulas(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;

    TtvLabel *tvlblRendelkezesreBocsatas = nullptr;
    TtvDateSimple *tvdsRendelkezesreBocsatas = nullptr;
    TtvInfo *tvInfoRendelkezesreBocsatas = nullptr;

private:
    THandlerPointer<TTagNemPénzbeliVagyoniHozzájárulás> FTagNemPénzbeliVagyoniHozzájárulás;
};

// A Kft, bailiff's office or Zrt member's item: handed over at foundation or by a date,
// exactly one, with a red frame round the two while both or neither are given.
class TtvLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal
    : public TtvLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal)

    explicit TtvLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal(QWidget *AOwner = nullptr);
    // Takes its hook off an item it is still bound to.
    ~TtvLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal() override;

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    void SetRendelkezesreBocsatasHiba();
    bool ControlsAssigned() const { return FControlsAssigned; }

    TtvLabel *tvlblRendelkezesreBocsatas = nullptr;
    TtvCheckBox *tvcbAlapitaskor = nullptr;
    TtvLabel *tvlblCegbejegyzestKovetoen = nullptr;
    TtvDateSimple *tvdsDatumig = nullptr;
    TtvLabel *tvlblIg = nullptr;
    TtvInfo *tvInfoRendelkezesreBocsatas = nullptr;
    QWidget *shpRendelkezesreBocsatasHiba = nullptr;

private:
    THandlerPointer<TNemPénzbeliVagyoniHozzájárulásRendelkezésreBocsátással> FNemPénzbeliVagyoniHozzájárulás;
    bool FControlsAssigned = false;
};

// ---------------------------------------------------------------------------------------
// The shares a Zrt shareholder receives.

class TtvLOHozzajarulasZrtVagyoniHozzajarulasReszvenyek : public TtvLOCommonStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOHozzajarulasZrtVagyoniHozzajarulasReszvenyek)

    explicit TtvLOHozzajarulasZrtVagyoniHozzajarulasReszvenyek(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    TRészvények *Részvények() const { return FRészvények.data(); }

    TtvLabel *tvlblReszvenyek = nullptr;
    TtvLabel *tvlblPenzbeliVagyoniHjUtan = nullptr;
    TtvLOCommonNumber *tvLOCNumPenzbeliVagyoniHjUtan = nullptr;
    TtvLabel *tvlblNemPenzbeliVagyoniHjUtan = nullptr;
    TtvLOCommonNumber *tvLOCNumNemPenzbeliVagyoniHjUtan = nullptr;
    TtvLabel *tvlblOsszesen = nullptr;
    TtvLOCommonNumber *tvLOCNumOsszesen = nullptr;

private:
    THandlerPointer<TRészvények> FRészvények;
};

// ---------------------------------------------------------------------------------------
// The contribution panels, one per company form; the member rows embed them.

// What they share: the amount, the cash part, the non-cash container and, in a Zrt, the
// shares. Each heir names its controls and says where its element keeps them.
class TtvLOHozzajarulasBase : public TtvLOCommonStripe
{
    Q_OBJECT

public:
    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    // The bound contribution element, or null.
    TLOParentedNodeHandler *Contribution() const { return FContribution.data(); }

    TtvLabel *tvlblOsszeg = nullptr;
    TtvInfo *tvInfoOsszeg = nullptr;
    TtvLabel *tvlblNemPenzbeli = nullptr;
    TtvInfo *tvInfoNemPenzbeli = nullptr;
    TtvLORepeatStripeContainer *NemPenzbeliContainer() const { return FContainer; }
    TtvLORepeatStripe *NemPenzbeliFirstRow() const { return FFirstRow; }

protected:
    // The names of the controls made from the table; RowClass is the class of the
    // non-cash rows.
    struct TNames
    {
        const char *Money;
        const char *Cash;
        const char *Container;
        const char *Row;
        TtvStripeClass RowClass;
        bool Shares;
    };
    // Rows: the table; the last row lies lowest.
    TtvLOHozzajarulasBase(QWidget *AOwner, TtvPanelTable Rows, const TNames &Names);

    // The parts of an accepted element; null when Value is not of the heir's class.
    struct TParts
    {
        TLOParentedNodeHandler *Element = nullptr;
        TtvNodeHandler *Amount = nullptr;
        TtvNodeHandler *Cash = nullptr;
        TNamedSequence *NonCash = nullptr;
        TtvNodeHandler *Shares = nullptr;
    };
    virtual TParts PartsOf(ItvXMLHandlerComponent *Value) const = 0;
    // The non-cash rows follow the container's width.
    void resizeEvent(QResizeEvent *Event) override;

    TtvLOCommonMoneyType *FMoney = nullptr;
    TtvStripe *FCash = nullptr;
    TtvLORepeatStripeContainer *FContainer = nullptr;
    TtvLORepeatStripe *FFirstRow = nullptr;
    TtvLOHozzajarulasZrtVagyoniHozzajarulasReszvenyek *FShares = nullptr;

private:
    THandlerPointer<TLOParentedNodeHandler> FContribution;
};

// A Kft or bailiff's-office member's.
class TtvLOHozzajarulasTorzsBetet : public TtvLOHozzajarulasBase
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOHozzajarulasTorzsBetet)

    explicit TtvLOHozzajarulasTorzsBetet(QWidget *AOwner = nullptr);
    TTörzsBetét *TörzsBetét() const { return dynamic_cast<TTörzsBetét *>(Contribution()); }

    TtvLOCommonMoneyType *tvLOCommonMoneyTypeTorzsbetet = nullptr;
    TtvLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel *tvLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel =
        nullptr;
    TtvLORepeatStripeContainer *tvLORSCTorzsbetetNemPenzbeli = nullptr;
    TtvLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal
        *tvLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal = nullptr;

protected:
    TParts PartsOf(ItvXMLHandlerComponent *Value) const override;
};

// A single founder's of a Kft or bailiff's office.
class TtvLOHozzajarulasETorzsBetet : public TtvLOHozzajarulasBase
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOHozzajarulasETorzsBetet)

    explicit TtvLOHozzajarulasETorzsBetet(QWidget *AOwner = nullptr);
    TETörzsBetét *TörzsBetét() const { return dynamic_cast<TETörzsBetét *>(Contribution()); }

    TtvLOCommonMoneyType *tvLOCommonMoneyTypeTorzsbetet = nullptr;
    TtvLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel *tvLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel =
        nullptr;
    TtvLORepeatStripeContainer *tvLORSCTorzsbetetNemPenzbeli = nullptr;
    TtvLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas *tvLORSLORSHozzajarulasNemPenzbeliVagyoniHozzajarulas = nullptr;

protected:
    TParts PartsOf(ItvXMLHandlerComponent *Value) const override;
};

// A Bt partner's or Kkt member's.
class TtvLOHozzajarulasVagyoniHozzajarulas : public TtvLOHozzajarulasBase
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOHozzajarulasVagyoniHozzajarulas)

    explicit TtvLOHozzajarulasVagyoniHozzajarulas(QWidget *AOwner = nullptr);
    TVagyoniHozzájárulás *VagyoniHozzájárulás() const { return dynamic_cast<TVagyoniHozzájárulás *>(Contribution()); }

    TtvLOCommonMoneyType *tvLOCommonMoneyTypeOsszege = nullptr;
    TtvLOHozzajarulasPenzbeliVagyoniBetetRendelkezesreBocsatassal
        *tvLOHozzajarulasPenzbeliVagyoniBetetRendelkezesreBocsatassal = nullptr;
    TtvLORepeatStripeContainer *tvLORSCNemPenzbeli = nullptr;
    TtvLORSHozzajarulasTagNemPenzbeliVagyoniHozzajarulas *tvLORSHozzajarulasTagNemPenzbeliVagyoniHozzajarulas =
        nullptr;

protected:
    TParts PartsOf(ItvXMLHandlerComponent *Value) const override;
};

// A Zrt shareholder's, with the shares received.
class TtvLOHozzajarulasZrtVagyoniHozzajarulas : public TtvLOHozzajarulasBase
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOHozzajarulasZrtVagyoniHozzajarulas)

    explicit TtvLOHozzajarulasZrtVagyoniHozzajarulas(QWidget *AOwner = nullptr);
    TZrtVagyoniHozzájárulás *ZrtVagyoniHozzájárulás() const
    {
        return dynamic_cast<TZrtVagyoniHozzájárulás *>(Contribution());
    }

    TtvLOCommonMoneyType *tvLOCommonMoneyTypeOsszeg = nullptr;
    TtvLOHozzajarulasPenzbeliVagyoniBetet *tvLOHozzajarulasPenzbeliVagyoniBetet = nullptr;
    TtvLORepeatStripeContainer *tvLORSCNemPenzbeli = nullptr;
    TtvLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal
        *tvLORSNemPenzbeliVagyoniHozzajarulasRendelkezesreBocsatassal = nullptr;
    TtvLOHozzajarulasZrtVagyoniHozzajarulasReszvenyek *tvLOHozzajarulasZrtVagyoniHozzajarulasReszvenyek = nullptr;

protected:
    TParts PartsOf(ItvXMLHandlerComponent *Value) const override;
};

} // namespace tv::founding::view
