#pragma once

// The business shares of a Kft contract: each member's own or joint share with its
// owners and their representative, the transfer of shares, and the single-member Kft's
// two chapters of fixed words.

#include "contract/view/USZMCegjegyzes.h"
#include "contract/view/USZMTablePanel.h"

#include <vector>

namespace tv::contract::view {

class TtvSZMRS_uzletresz_tulajdonos : public TtvSZMTableRow
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZMRS_uzletresz_tulajdonos)
    explicit TtvSZMRS_uzletresz_tulajdonos(QWidget *AOwner = nullptr);
};

class TtvSZMRS_uzletreszek_kft : public TtvSZMTableRow
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZMRS_uzletreszek_kft)
    explicit TtvSZMRS_uzletreszek_kft(QWidget *AOwner = nullptr);
    void AssignControls() override;
};

#define TV_SZM_SHARE_PANEL(T)                                                                                \
    class T : public TtvSZMTablePanel                                                                        \
    {                                                                                                        \
    public:                                                                                                  \
        TV_STRIPE_CLASS(T)                                                                                   \
        explicit T(QWidget *AOwner = nullptr);                                                               \
    };

TV_SZM_SHARE_PANEL(TtvSZM_uzletresz_kft)
TV_SZM_SHARE_PANEL(TtvSZM_uzletresz_atruhazas_kft)
TV_SZM_SHARE_PANEL(TtvSZM_uzletresz_egysz_kft)
TV_SZM_SHARE_PANEL(TtvSZM_uzletresz_atruhazas_egysz_kft)

#undef TV_SZM_SHARE_PANEL

const std::vector<TtvStripeClass> &SZMBusinessShareClasses();

} // namespace tv::contract::view
