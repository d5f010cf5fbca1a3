#pragma once

// The capital chapters of a model contract: the registered capital of a Kft, the
// subscribed capital of an Ec, the assets of a Bt or Kkt and the share capital of a Zrt,
// each split into its cash and non-cash parts. Every amount typed is also written in
// words; the chapters compute no totals and compare no amounts.

#include "contract/view/USZMCegjegyzes.h"
#include "contract/view/USZMTablePanel.h"

#include <vector>

namespace tv::request {
class TtvFirmPickerBase;
}

namespace tv::contract::view {

// A non-cash item of a Bt or Kkt: its name and value.
class TtvSZMRS_tarsasag_vagyona_kkt_bt : public TtvSZMTableRow
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZMRS_tarsasag_vagyona_kkt_bt)
    explicit TtvSZMRS_tarsasag_vagyona_kkt_bt(QWidget *AOwner = nullptr);
};

// A non-cash item of the single-member Zrt.
class TtvSZMRS_tarsasag_alaptokeje_egysz_zrt : public TtvSZMTableRow
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZMRS_tarsasag_alaptokeje_egysz_zrt)
    explicit TtvSZMRS_tarsasag_alaptokeje_egysz_zrt(QWidget *AOwner = nullptr);
};

// What tells the capital chapters apart.
struct TSZMCapitalLayout
{
    // The figures and the words edit of every amount, in pairs; null ends.
    const char *const *Words;
    // The Kft's "% " sign follows its percentage.
    bool PercentSign;
    // The non-cash items are kept at this many at least (0: the chapter lists none).
    int LeastItems;
    // The currencies the chapter shows no edit for: its amounts are in forints.
    std::span<const TSZMImpliedRow> Implied = {};
};

class TtvSZMCapitalPanel : public TtvSZMTablePanel
{
    Q_OBJECT

public:
    TtvSZMCapitalPanel(QWidget *AOwner, TtvPanelTable Rows, QSize Size, const TSZMCapitalLayout &Layout);
    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    // The rows of the non-cash items, where the chapter lists them.
    TtvRepeatStripeContainer *Items() const;

protected:
    // The "% " sign prints exactly while a percentage is entered.
    void FollowPercentage();
    const TSZMCapitalLayout &FLayout;
};

#define TV_SZM_CAPITAL_PANEL(T)                                                                              \
    class T : public TtvSZMCapitalPanel                                                                      \
    {                                                                                                        \
    public:                                                                                                  \
        TV_STRIPE_CLASS(T)                                                                                   \
        explicit T(QWidget *AOwner = nullptr);                                                               \
    };

TV_SZM_CAPITAL_PANEL(TtvSZM_tarsasag_torzstokeje_kft)
TV_SZM_CAPITAL_PANEL(TtvSZM_tarsasag_torzstokeje_egysz_kft)
TV_SZM_CAPITAL_PANEL(TtvSZM_tarsasag_torzstokeje_ec)
TV_SZM_CAPITAL_PANEL(TtvSZM_tarsasag_vagyona_bt)
TV_SZM_CAPITAL_PANEL(TtvSZM_tarsasag_vagyona_kkt)

#undef TV_SZM_CAPITAL_PANEL

// The share capital of a Zrt, and of a single-member one: the cash part's "(i)" and
// "(ii)" toggle their alternatives on a click, and the issue value is coupled with its
// amount.
class TtvSZMShareCapitalPanel : public TtvSZMCapitalPanel
{
    Q_OBJECT

public:
    TtvSZMShareCapitalPanel(QWidget *AOwner, TtvPanelTable Rows, QSize Size, const TSZMCapitalLayout &Layout);

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;
};

class TtvSZM_tarsasag_alaptokeje_zrt : public TtvSZMShareCapitalPanel
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZM_tarsasag_alaptokeje_zrt)
    explicit TtvSZM_tarsasag_alaptokeje_zrt(QWidget *AOwner = nullptr);
    // The auditor's firm through the firm picker.
    void Button1Click();
    // Takes a picked firm over as the auditor's: name, registration number and seat.
    virtual void FirmPicked(request::TtvFirmPickerBase &Picker);
};

class TtvSZM_tarsasag_alaptokeje_egysz_zrt : public TtvSZMShareCapitalPanel
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZM_tarsasag_alaptokeje_egysz_zrt)
    explicit TtvSZM_tarsasag_alaptokeje_egysz_zrt(QWidget *AOwner = nullptr);
};

// The seven chapters, then their two rows, for the registry of panel classes.
const std::vector<TtvStripeClass> &SZMCapitalClasses();

} // namespace tv::contract::view
