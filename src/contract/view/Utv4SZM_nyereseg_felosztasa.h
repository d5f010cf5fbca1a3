#pragma once

// The profit-distribution chapter of a model contract: how profit and loss are shared,
// the members' shares where they differ, who is entitled to the dividend and whether the
// management may decide on an interim dividend.

#include "contract/view/USZMCegjegyzes.h"
#include "contract/view/USZMTablePanel.h"

#include <vector>

namespace tv::contract::view {

// A member's share of profit and loss (Bt, Kkt).
class TtvSZMRS_nyereseg_felosztasa_bt : public TtvSZMTableRow
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZMRS_nyereseg_felosztasa_bt)
    explicit TtvSZMRS_nyereseg_felosztasa_bt(QWidget *AOwner = nullptr);
};

class TtvSZMRS_nyereseg_felosztasa_kkt : public TtvSZMTableRow
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZMRS_nyereseg_felosztasa_kkt)
    explicit TtvSZMRS_nyereseg_felosztasa_kkt(QWidget *AOwner = nullptr);
};

// A Kft member's share that differs from its capital's: numbered "4.N.", its "% "
// printed only beside a share.
class TtvSZMRS_nyereseg_felosztasa_kft : public TtvSZMTableRow
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZMRS_nyereseg_felosztasa_kft)
    explicit TtvSZMRS_nyereseg_felosztasa_kft(QWidget *AOwner = nullptr);
    void UpdateSorszám() override;
};

class TtvSZMNyeresegFelosztasaBase : public TtvSZMTablePanel
{
    Q_OBJECT

public:
    // Continue: a list of one share gets a second on binding.
    TtvSZMNyeresegFelosztasaBase(QWidget *AOwner, TtvPanelTable Rows, QSize Size, bool Continue);
    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;

private:
    bool FContinue;
};

#define TV_SZM_PROFIT_PANEL(T)                                                                               \
    class T : public TtvSZMNyeresegFelosztasaBase                                                            \
    {                                                                                                        \
    public:                                                                                                  \
        TV_STRIPE_CLASS(T)                                                                                   \
        explicit T(QWidget *AOwner = nullptr);                                                               \
    };

TV_SZM_PROFIT_PANEL(TtvSZM_nyereseg_felosztasa_bt)
TV_SZM_PROFIT_PANEL(TtvSZM_nyereseg_felosztasa_kkt)
TV_SZM_PROFIT_PANEL(TtvSZM_nyereseg_felosztasa_kft)
TV_SZM_PROFIT_PANEL(TtvSZM_nyereseg_felosztasa_egysz_kft)
TV_SZM_PROFIT_PANEL(TtvSZM_nyereseg_felosztasa_zrt)
TV_SZM_PROFIT_PANEL(TtvSZM_nyereseg_felosztasa_egysz_zrt)

#undef TV_SZM_PROFIT_PANEL

const std::vector<TtvStripeClass> &SZMProfitClasses();

} // namespace tv::contract::view
