/*
 * Declares the panels that edit a company's general data, each a stripe bound to one XML element.
 * SetNodeHandler receives the element and keeps it in a typed pointer, AssignControls connects the
 * controls to it, and UnassignControls undoes that before the panel is given up or bound to
 * something else. The large panel holds two repeat containers, one for sites and one for branches,
 * each with a typed stripe for its rows. The heir at the end adds lines to that panel and reaches
 * its private state through two protected members.
 */
#pragma once

// The general data of the company: names, seat, place of central administration, and the
// rows of its sites and branches.

#include "core/editor/Utv4Stripe.h"
#include "core/model/Utv4HandlerPointer.h"
#include "founding/Utv4LOXMLAltalanos.h"
#include "founding/view/ULORepeatStripes.h"

namespace tv {
class TtvCheckBox;
class TtvInfo;
class TtvLabel;
class TtvMemo;
class tvShape;
} // namespace tv

namespace tv::founding {
class TtvLOAddressInput;
} // namespace tv::founding

namespace tv::founding::view {

// One site: its address.
class TtvLORSAltalanosTelephely : public TtvLORepeatStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLORSAltalanosTelephely)

    explicit TtvLORSAltalanosTelephely(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;

    TtvLabel *tvlblTelephely = nullptr;
    TtvLOAddressInput *tvLOAddressInput = nullptr;
    TtvInfo *tvinfoTelephely = nullptr;

private:
    // The element this row edits, under its own type; the inherited SetNodeHandler signature knows
    // it just as a general handler.
    THandlerPointer<TTagoltCím> FTagoltCím;
};

// One branch: its name and address.
class TtvLORSAltalanosFioktelep : public TtvLORepeatStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLORSAltalanosFioktelep)

    explicit TtvLORSAltalanosFioktelep(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;

    TtvLabel *tvlblFioktelepNeve = nullptr;
    TtvMemo *tvmemFioktelepNeve = nullptr;
    TtvLabel *tvlblFioktelepCime = nullptr;
    TtvLOAddressInput *tvLOAddressInput = nullptr;
    TtvInfo *tvinfoFioktelep = nullptr;

private:
    // One element covers the whole row, so the name memo and the address input both draw on this
    // pointer.
    THandlerPointer<TFióktelep> FFióktelep;
};

// The chapter of the bailiff's offices; TtvLOAltalanosAltalanosAdatok adds the short names.
class TtvLOAltalanosVHIAltalanosAdatok : public TtvStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOAltalanosVHIAltalanosAdatok)

    explicit TtvLOAltalanosVHIAltalanosAdatok(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    // Answers true whatever the state, so callers may ask this panel to give up its element even
    // when nothing is bound.
    bool Unassignable() const override { return true; }

    TtvLabel *tvlblName = nullptr;
    TtvMemo *tvmemName = nullptr;
    TtvInfo *tvinfoName = nullptr;
    TtvLabel *tvlblForeignName = nullptr;
    TtvMemo *tvmemForeignName = nullptr;
    TtvInfo *tvinfoForeignName = nullptr;
    TtvLabel *tvlblSzekhely = nullptr;
    TtvLOAddressInput *tvloaiSzekhely = nullptr;
    TtvInfo *tvInfoSzekhely = nullptr;
    TtvLabel *tvlblAKozpontiUgyintezes = nullptr;
    TtvInfo *tvInfoKozpontiUgyintezes = nullptr;
    TtvCheckBox *tvcbHelyeMegegyezikASzekhellyel = nullptr;
    TtvLabel *tvlblAKozpontiUgyintezesCime = nullptr;
    TtvLOAddressInput *tvloaiAKozpontiUgyintezesCime = nullptr;
    tvShape *shpKozpontiUgyintezesHiba = nullptr;
    TtvLORepeatStripeContainer *tvLORSCTelephely = nullptr;
    // The typed stripe for a site; the container beside it is the general repeat class and knows
    // nothing of addresses.
    TtvLORSAltalanosTelephely *tvLORSTelephely = nullptr;
    TtvLORepeatStripeContainer *tvLORSCFioktelep = nullptr;
    TtvLORSAltalanosFioktelep *tvLORSFioktelep = nullptr;

protected:
    // Makes room for the lines an heir adds below the line at Y.
    void InsertLine(int Y, int Height);
    // Read access for heirs: they can ask whether the controls are bound, while the flag itself
    // stays private and is changed by this class alone.
    bool ControlsAssigned() const { return FControlsAssigned; }

private:
    void UpdateErrorFrame();

    bool FControlsAssigned = false;
    THandlerPointer<TVHIÁltalánosAdatok> FVHIÁltalánosAdatok;
};

// Inherits the names, seat, central administration, sites and branches, and declares the two short
// names on top. An override here has to call the inherited method too, since the inherited
// controls are bound through a pointer this class cannot reach.
class TtvLOAltalanosAltalanosAdatok : public TtvLOAltalanosVHIAltalanosAdatok
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOAltalanosAltalanosAdatok)

    explicit TtvLOAltalanosAltalanosAdatok(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;

    TtvLabel *tvlblShortName = nullptr;
    TtvMemo *tvmemShortName = nullptr;
    TtvInfo *tvinfoShortName = nullptr;
    TtvLabel *tvlblForeignShortName = nullptr;
    TtvMemo *tvmemForeignShortName = nullptr;
    TtvInfo *tvinfoForeignShortName = nullptr;

private:
    // Kept beside the inherited pointer, which is private and has another type; both have to be
    // set from the same handler and dropped together.
    THandlerPointer<TÁltalánosAdatok> FÁltalánosAdatok;
};

} // namespace tv::founding::view
