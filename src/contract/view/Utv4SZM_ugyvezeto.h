#pragma once

// Who manages and represents the company: the managing directors of a Kft, a
// single-member Kft and an Ec, each a row of the chapter's list; and the business
// management of a Bt or Kkt, one of five (four) wordings with the lists of the entitled
// members.

#include "contract/view/Utv4SZM_felugyelobizottsag.h"

namespace tv::contract::view {

class TtvSZMRS_ugyvezeto_kft : public TtvSZMPersonRow
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZMRS_ugyvezeto_kft)
    explicit TtvSZMRS_ugyvezeto_kft(QWidget *AOwner = nullptr);
};

class TtvSZMRS_ugyvezeto_ec : public TtvSZMPersonRow
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZMRS_ugyvezeto_ec)
    explicit TtvSZMRS_ugyvezeto_ec(QWidget *AOwner = nullptr);
};

// A member entitled to manage: its name picked from the members, the natural person a
// legal-person member names, the start of the relation and its kind.
class TtvSZMEntitledRow : public TtvSZMTableRow
{
    Q_OBJECT

public:
    TtvSZMEntitledRow(QWidget *AOwner, TtvPanelTable Rows, QSize Size);

protected:
    void DoEnter() override;
};

class TtvSZMRS_uzletvezetes_korlatozas_nelkul : public TtvSZMEntitledRow
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZMRS_uzletvezetes_korlatozas_nelkul)
    explicit TtvSZMRS_uzletvezetes_korlatozas_nelkul(QWidget *AOwner = nullptr);
};

class TtvSZMRS_uzletvezetes_hatarozott_ideig : public TtvSZMEntitledRow
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZMRS_uzletvezetes_hatarozott_ideig)
    explicit TtvSZMRS_uzletvezetes_hatarozott_ideig(QWidget *AOwner = nullptr);
};

// A chapter of one or more lists, renumbered once bound.
class TtvSZMListsPanel : public TtvSZMTablePanel
{
    Q_OBJECT

public:
    using TtvSZMTablePanel::TtvSZMTablePanel;
    void AssignControls() override;
};

#define TV_SZM_LISTS_PANEL(T)                                                                                \
    class T : public TtvSZMListsPanel                                                                        \
    {                                                                                                        \
    public:                                                                                                  \
        TV_STRIPE_CLASS(T)                                                                                   \
        explicit T(QWidget *AOwner = nullptr);                                                               \
    };

TV_SZM_LISTS_PANEL(TtvSZM_ugyvezeto_kft)
TV_SZM_LISTS_PANEL(TtvSZM_ugyvezeto_ec)
TV_SZM_LISTS_PANEL(TtvSZM_uzletvezetes_kepviselet_bt)
TV_SZM_LISTS_PANEL(TtvSZM_uzletvezetes_kepviselet_kkt)

#undef TV_SZM_LISTS_PANEL

const std::vector<TtvStripeClass> &SZMDirectorClasses();

} // namespace tv::contract::view
