#pragma once

// The additional-payment chapter of a model contract: whether the members may be
// required to cover losses, the highest amount and how often it may be asked for. The
// single-member forms state one fixed sentence.

#include "contract/view/USZMTablePanel.h"

#include <vector>

namespace tv::contract::view {

class TtvSZMPotbefizetesBase : public TtvSZMTablePanel
{
    Q_OBJECT

public:
    TtvSZMPotbefizetesBase(QWidget *AOwner, TtvPanelTable Rows, QSize Size);
};

#define TV_SZM_PAYMENT_PANEL(T)                                                                              \
    class T : public TtvSZMPotbefizetesBase                                                                  \
    {                                                                                                        \
    public:                                                                                                  \
        TV_STRIPE_CLASS(T)                                                                                   \
        explicit T(QWidget *AOwner = nullptr);                                                               \
    };

TV_SZM_PAYMENT_PANEL(TtvSZM_potbefizetes_bt)
TV_SZM_PAYMENT_PANEL(TtvSZM_potbefizetes_kkt)
TV_SZM_PAYMENT_PANEL(TtvSZM_potbefizetes_zrt)
TV_SZM_PAYMENT_PANEL(TtvSZM_potbefizetes_kft)
TV_SZM_PAYMENT_PANEL(TtvSZM_potbefizetes_egysz_kft)
TV_SZM_PAYMENT_PANEL(TtvSZM_potbefizetes_egysz_zrt)

#undef TV_SZM_PAYMENT_PANEL

const std::vector<TtvStripeClass> &SZMPaymentClasses();

} // namespace tv::contract::view
