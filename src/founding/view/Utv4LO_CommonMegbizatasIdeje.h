#pragma once

// The duration of a mandate (TMegbízatásIdeje): its start, and either "határozatlan" or an
// end date, each rule with its red frame.

#include "founding/view/Utv4LO_CommonStripe.h"

#include "founding/Utv4LOXMLCommon.h"

namespace tv {
class TtvCheckBox;
class TtvDateSimple;
class TtvInfo;
class TtvLabel;
} // namespace tv

namespace tv::founding {

class TtvLOCommonMegbizatasIdeje : public TtvLOCommonStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOCommonMegbizatasIdeje)

    explicit TtvLOCommonMegbizatasIdeje(QWidget *AOwner = nullptr);
    // Takes its hook off an element it is still bound to.
    ~TtvLOCommonMegbizatasIdeje() override;

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    // The element's OnQueryState hook while the controls are assigned.
    virtual void HandleQueryState(ItvXMLHandlerComponent *Sender);
    // Shows the two frames as the element's state and status display ask.
    void UpdateHiba();
    TMegbízatásIdeje *MegbízatásIdeje() const;

    TtvLabel *tvlblMegbizatasKezdete = nullptr;
    TtvDateSimple *tvdsMegbizatasKezdete = nullptr;
    TtvInfo *tvInfoMegbizatasKezdete = nullptr;
    QWidget *shpMegbizatasKezdeteHiba = nullptr;
    TtvLabel *tvlblMegbizatasIdeje = nullptr;
    TtvInfo *tvInfoMukodesIdotartama = nullptr;
    TtvCheckBox *tvcbHatarozatlan = nullptr;
    TtvLabel *tvlbHatarozott = nullptr;
    TtvDateSimple *tvdsVegDatum = nullptr;
    TtvLabel *tvlblIg = nullptr;
    QWidget *shpMegbizatasIdejeHiba = nullptr;

private:
    THandlerPointer<TMegbízatásIdeje> FMegbízatásIdeje;
    // Whether the hook is installed on the element.
    bool FHooked = false;
};

} // namespace tv::founding
