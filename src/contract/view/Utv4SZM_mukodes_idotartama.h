#pragma once

// The duration chapter of a model contract: indefinite, or fixed until a date. Each
// panel shows the first entry of its section ("MűködésBefejezése"); a section without
// one leaves the controls unbound.

#include "contract/view/USZMTablePanel.h"

#include <vector>

namespace tv::contract::view {

class TtvSZMMukodesIdotartamaBase : public TtvSZMTablePanel
{
    Q_OBJECT

public:
    TtvSZMMukodesIdotartamaBase(QWidget *AOwner, TtvPanelTable Rows, QSize Size, bool ClickChooses);

protected:
    TtvNodeHandler *BindingRoot() const override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    bool FClickChooses;
};

#define TV_SZM_DURATION_PANEL(T)                                                                             \
    class T : public TtvSZMMukodesIdotartamaBase                                                             \
    {                                                                                                        \
    public:                                                                                                  \
        TV_STRIPE_CLASS(T)                                                                                   \
        explicit T(QWidget *AOwner = nullptr);                                                               \
    };

TV_SZM_DURATION_PANEL(TtvSZM_mukodes_idotartama)
TV_SZM_DURATION_PANEL(TtvSZM_mukodes_idotartama_ec)
TV_SZM_DURATION_PANEL(TtvSZM_mukodes_idotartama_zrt)
TV_SZM_DURATION_PANEL(TtvSZM_mukodes_idotartama_kft)
TV_SZM_DURATION_PANEL(TtvSZM_mukodes_idotartama_egysz_kft)

#undef TV_SZM_DURATION_PANEL

const std::vector<TtvStripeClass> &SZMDurationClasses();

} // namespace tv::contract::view
