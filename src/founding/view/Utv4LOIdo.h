/*
 * Declares the stripe that edits this choice through a check box and a date, which stay bound to
 * one model element from AssignControls to UnassignControls.
 */
#pragma once

// The duration of operation: indefinite, or until a date.

#include "core/editor/Utv4Stripe.h"
#include "core/model/Utv4HandlerPointer.h"

#include "founding/Utv4LOXMLIdo.h"

namespace tv {
class TtvCheckBox;
class TtvDateSimple;
class TtvInfo;
class TtvLabel;
} // namespace tv

namespace tv::founding::view {

class TtvLOIdoMukodesIdotartama : public TtvStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOIdoMukodesIdotartama)

    explicit TtvLOIdoMukodesIdotartama(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    TtvCheckBox *tvcbHatarozatlan = nullptr;
    TtvLabel *tvlbHatarozott = nullptr;
    TtvDateSimple *tvdsVegDatum = nullptr;
    TtvLabel *tvlblIg = nullptr;
    TtvInfo *tvInfoMukodesIdotartama = nullptr;

private:
    // True only while the controls are bound; both callbacks do nothing otherwise.
    bool FControlsAssigned = false;
    // True while ticking the box empties the date, so that the date's change callback leaves the
    // tick alone.
    bool FClearingDate = false;
    THandlerPointer<TMűködésIdőtartama> FMűködésIdőtartama;
};

} // namespace tv::founding::view
