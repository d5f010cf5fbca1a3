/*
 * Lets a place and a date be edited through controls that are made once and can be bound to one
 * element after another; SetNodeHandler must come before AssignControls.
 */
#pragma once

// The place and date of signing (TKelt).

#include "founding/view/Utv4LO_CommonStripe.h"

#include "founding/Utv4LOXMLCommon.h"

namespace tv {
class TtvDateSimple;
class TtvEdit;
class TtvLabel;
} // namespace tv

namespace tv::founding {

class TtvLOCommonKelt : public TtvLOCommonStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOCommonKelt)

    explicit TtvLOCommonKelt(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    TKelt *Kelt() const;

    TtvLabel *tvlblHely = nullptr;
    TtvEdit *tvedtHely = nullptr;
    TtvLabel *tvlblDatum = nullptr;
    TtvDateSimple *tvdsDatum = nullptr;

private:
    // Null unless SetNodeHandler was given a TKelt; UnassignControls clears it.
    THandlerPointer<TKelt> FKelt;
};

} // namespace tv::founding
