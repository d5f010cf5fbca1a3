/*
 * Declares the row stripe for one member and the sequence panel that holds such rows. The row
 * stores its typed element between SetNodeHandler and UnassignControls, while the panel stores
 * none and casts the base's current element whenever it is asked.
 */
#pragma once

// The supervisory board: one row per member, the person and the duration of the mandate.

#include "core/model/Utv4HandlerPointer.h"
#include "founding/Utv4LOXMLFelugyeloBizottsag.h"
#include "founding/view/Utv4LOVezetes.h"

namespace tv::founding {
class TtvLOCommonMegbizottNincsTipus;
} // namespace tv::founding

namespace tv::founding::view {

class TtvLORSFelugyeloBizottsagFelugyeloBizottsagiTag : public TtvLORepeatStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLORSFelugyeloBizottsagFelugyeloBizottsagiTag)

    explicit TtvLORSFelugyeloBizottsagFelugyeloBizottsagiTag(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;

    TtvLOCommonMegbizottNincsTipus *tvLOCommonMegbizottNincsTipus = nullptr;

private:
    // Null while no member is bound or when the handler was of another type; AssignControls then
    // leaves the embedded stripe alone.
    THandlerPointer<TMegbízott> FFelügyelőBizottságiTag;
};

class TtvLOFelugyeloBizottsagFelugyeloBizottsag : public TtvLOSequencePanel
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOFelugyeloBizottsagFelugyeloBizottsag)

    explicit TtvLOFelugyeloBizottsagFelugyeloBizottsag(QWidget *AOwner = nullptr);
    TFelügyelőBizottság *FelügyelőBizottság() const { return dynamic_cast<TFelügyelőBizottság *>(Element()); }

    TtvLORepeatStripeContainer *tvLORSCFelugyelobizottsagiTag = nullptr;
    // The first row as the base created it, set once in the constructor; it isn't updated to
    // follow a current row.
    TtvLORSFelugyeloBizottsagFelugyeloBizottsagiTag *tvLORSFelugyeloBizottsagiTag = nullptr;

protected:
    TNamedSequence *SequenceOf(TLOParentedNodeHandler *Handler) const override;
};

} // namespace tv::founding::view
