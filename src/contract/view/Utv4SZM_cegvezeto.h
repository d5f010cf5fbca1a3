#pragma once

// The company-manager chapter of a model contract: whether employees may be appointed
// company managers, who they are, and (Kft) whether they get a general right of
// representation.

#include "contract/view/USZMCegjegyzes.h"
#include "contract/view/USZMTablePanel.h"

#include <vector>

namespace tv::contract::view {

class TtvSZM_nev_cim;

// One appointed manager: the person and the date of the appointment. Entered by its own
// tab stop, the row hands the caret to the name.
class TtvSZMCegvezetoRowBase : public TtvSZMTableRow
{
    Q_OBJECT

public:
    TtvSZMCegvezetoRowBase(QWidget *AOwner, TtvPanelTable Rows, QSize Size);
    TtvSZM_nev_cim *Person() const;

protected:
    void DoEnter() override;
};

class TtvSZMRS_cegvezeto : public TtvSZMCegvezetoRowBase
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZMRS_cegvezeto)
    explicit TtvSZMRS_cegvezeto(QWidget *AOwner = nullptr);
};

// "2.N. Cégvezető " and the lettered captions of the Kft contracts.
class TtvSZMRS_cegvezeto_kft : public TtvSZMCegvezetoRowBase
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZMRS_cegvezeto_kft)
    explicit TtvSZMRS_cegvezeto_kft(QWidget *AOwner = nullptr);
};

class TtvSZMCegvezetoBase : public TtvSZMTablePanel
{
    Q_OBJECT

public:
    TtvSZMCegvezetoBase(QWidget *AOwner, TtvPanelTable Rows, QSize Size);
    void AssignControls() override;
    TtvRepeatStripeContainer *Managers() const;
};

#define TV_SZM_MANAGER_PANEL(T)                                                                              \
    class T : public TtvSZMCegvezetoBase                                                                     \
    {                                                                                                        \
    public:                                                                                                  \
        TV_STRIPE_CLASS(T)                                                                                   \
        explicit T(QWidget *AOwner = nullptr);                                                               \
    };

TV_SZM_MANAGER_PANEL(TtvSZM_cegvezeto_bt)
TV_SZM_MANAGER_PANEL(TtvSZM_cegvezeto_kkt)
TV_SZM_MANAGER_PANEL(TtvSZM_cegvezeto_zrt)
TV_SZM_MANAGER_PANEL(TtvSZM_cegvezeto_egysz_zrt)
TV_SZM_MANAGER_PANEL(TtvSZM_cegvezeto_ec)
TV_SZM_MANAGER_PANEL(TtvSZM_cegvezeto_kft)

#undef TV_SZM_MANAGER_PANEL

const std::vector<TtvStripeClass> &SZMManagerClasses();

} // namespace tv::contract::view
