#pragma once

// The closing provisions of the Bt, Kkt, Zrt and single-member Zrt contracts (the members'
// declarations, the publication of notices, the signing and its counter-signature) and
// the Ec's other provisions with the sole member's signature; and the chapters of fixed
// words, which bind nothing.

#include "contract/view/USZMChapterTables.h"
#include "contract/view/USZMTablePanel.h"

#include <vector>

namespace tv::contract {
class TEcTagAdatai;
}

namespace tv::contract::view {

#define TV_SZM_CLOSING_PANEL(T)                                                                              \
    class T : public TtvSZMTablePanel                                                                        \
    {                                                                                                        \
    public:                                                                                                  \
        TV_STRIPE_CLASS(T)                                                                                   \
        explicit T(QWidget *AOwner = nullptr);                                                               \
    };

TV_SZM_CLOSING_PANEL(TtvSZM_zaro_rendelkezesek_bt)
TV_SZM_CLOSING_PANEL(TtvSZM_zaro_rendelkezesek_kkt)
TV_SZM_CLOSING_PANEL(TtvSZM_zaro_rendelkezesek_zrt)
TV_SZM_CLOSING_PANEL(TtvSZM_zaro_rendelkezesek_egysz_zrt)

TV_SZM_CLOSING_PANEL(TtvSZM_tagok_felelossege_bt)
TV_SZM_CLOSING_PANEL(TtvSZM_tagok_felelossege_kkt)
TV_SZM_CLOSING_PANEL(TtvSZM_jogviszony_megszunese)
TV_SZM_CLOSING_PANEL(TtvSZM_tarsasag_megszunese_bt_kkt)
TV_SZM_CLOSING_PANEL(TtvSZM_tarsasag_megszunese_kft)
TV_SZM_CLOSING_PANEL(TtvSZM_tarsasag_megszunese_egysz_kft)
TV_SZM_CLOSING_PANEL(TtvSZM_tarsasag_megszunese_egysz_zrt)
TV_SZM_CLOSING_PANEL(TtvSZM_tarsasag_megszunese_ec)
TV_SZM_CLOSING_PANEL(TtvSZM_tarsasag_megszunese_zrt)
TV_SZM_CLOSING_PANEL(TtvSZM_alapitoi_hatarozat_egysz_kft)
TV_SZM_CLOSING_PANEL(TtvSZM_alapitoi_hatarozat_egysz_zrt)

#undef TV_SZM_CLOSING_PANEL

// The Ec's other provisions: its signature names the sole member.
class TtvSZM_egyeb_rendelkezesek_egysz_ec : public TtvSZMTablePanel, public ISZMMemberName
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZM_egyeb_rendelkezesek_egysz_ec)
    explicit TtvSZM_egyeb_rendelkezesek_egysz_ec(QWidget *AOwner = nullptr);

    void SetEcTagAdatai(TEcTagAdatai *Value) override;
    // The name under the signature line follows the member's name.
    void UpdateName(QObject *Sender) override;

private:
    THandlerPointer<TtvNodeHandler> FEcTagAdatai;
};

const std::vector<TtvStripeClass> &SZMClosingClasses();

} // namespace tv::contract::view
