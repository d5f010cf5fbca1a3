/*
 * Supplies the shared mandated-person panel with a mandate side that consists of the duration
 * alone, leaving binding, hook and display rule to the base class.
 */
#include "founding/view/Utv4LO_CommonMegbizottNincsTipus.h"

#include "founding/view/Utv4LO_CommonMegbizatasIdeje.h"
#include "founding/view/Utv4LO_CommonSzemely.h"

namespace tv::founding {

namespace {

using K = TtvPanelControl;

TtvPanelTable MegbizottNincsTipusRows()
{
    // The base keeps the returned table, so the rows must not end with this call. The second panel
    // starts at 26 and is 55 high, which gives the total height of 81.
    static const TtvPanelRow rows[] = {
        {.Kind = K::Stripe,
         .ObjectName = "tvLOCommonSzemely",
         .Geometry = QRect(0, 0, 666, 25),
         .StripeClass = TtvLOCommonSzemely::StaticStripeClass()},
        {.Kind = K::Stripe,
         .ObjectName = "tvLOCommonMegbizatasIdeje",
         .Geometry = QRect(0, 26, 666, 55),
         .StripeClass = TtvLOCommonMegbizatasIdeje::StaticStripeClass()},
    };
    return rows;
}

} // namespace

TtvLOCommonMegbizottNincsTipus::TtvLOCommonMegbizottNincsTipus(QWidget *AOwner)
    : TtvLOCommonMegbizottBase(AOwner, MegbizottNincsTipusRows(), QSize(666, 81))
{
    setObjectName(QStringLiteral("tvLOCommonMegbizottNincsTipus"));
    tvLOCommonMegbizatasIdeje = Control<TtvLOCommonMegbizatasIdeje>("tvLOCommonMegbizatasIdeje");
}

TtvLOCommonStripe *TtvLOCommonMegbizottNincsTipus::MandatePanel() const
{
    return tvLOCommonMegbizatasIdeje;
}

ItvXMLHandlerComponent *TtvLOCommonMegbizottNincsTipus::MandateHandler(TMegbízott &Megbízott) const
{
    // One level deeper than the mandate itself, because the duration panel casts its handler to
    // TMegbízatásIdeje and would stay unbound with a TMegbízatás.
    return Megbízott.Megbízatás->MegbízatásIdeje;
}

void TtvLOCommonMegbizottNincsTipus::UpdateMandateError()
{
    tvLOCommonMegbizatasIdeje->UpdateHiba();
}

} // namespace tv::founding
