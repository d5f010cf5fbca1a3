#pragma once

// A person with a mandate (TMegbízott): the person choice above the mandate.

#include "founding/view/Utv4LO_CommonStripe.h"

#include "founding/Utv4LOXMLCommon.h"

namespace tv::founding {

class TtvLOCommonMegbizatas;
class TtvLOCommonSzemely;

// What every panel of a TMegbízott does: the person choice above a panel of the mandate,
// one display rule for the whole element, and the two panels' red frames refreshed with
// each state. Heirs name the mandate's panel and what it is bound to.
class TtvLOCommonMegbizottBase : public TtvLOCommonStripe
{
    Q_OBJECT

public:
    // Takes its hook off an element it is still bound to.
    ~TtvLOCommonMegbizottBase() override;

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    TMegbízott *Megbízott() const { return FMegbízott.data(); }

    TtvLOCommonSzemely *tvLOCommonSzemely = nullptr;

protected:
    TtvLOCommonMegbizottBase(QWidget *AOwner, TtvPanelTable Rows, QSize Size);
    virtual TtvLOCommonStripe *MandatePanel() const = 0;
    // The handler the mandate's panel shows, of a bound element.
    virtual ItvXMLHandlerComponent *MandateHandler(TMegbízott &Megbízott) const = 0;
    virtual void UpdateMandateError() = 0;

private:
    void UpdateErrors();

    THandlerPointer<TMegbízott> FMegbízott;
};

class TtvLOCommonMegbizott : public TtvLOCommonMegbizottBase
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOCommonMegbizott)

    explicit TtvLOCommonMegbizott(QWidget *AOwner = nullptr);

    TtvLOCommonMegbizatas *tvLOCommonMegbizatas = nullptr;

protected:
    TtvLOCommonStripe *MandatePanel() const override;
    ItvXMLHandlerComponent *MandateHandler(TMegbízott &Megbízott) const override;
    void UpdateMandateError() override;
};

} // namespace tv::founding
