#pragma once

// The members' contribution chapters of a model contract: a Kft member's registered
// contribution, split into its cash part and its non-cash items, and a Bt's or Kkt's
// member's capital contribution. Each member is a row bound to a contribution entry; the
// non-cash items of a Kft member are rows of a container inside the member's row. An
// amount typed fills its words.

#include "contract/view/USZMCegjegyzes.h"
#include "contract/view/USZMTablePanel.h"

#include <vector>

namespace tv::contract::view {

// A non-cash item of a Kft member, lettered after the member's b): Letters letters an
// item, so that the items of one member run on (ba)–bc), bd)–bf), …).
class TtvSZMNonCashRow : public TtvSZMTableRow
{
    Q_OBJECT

public:
    TtvSZMNonCashRow(QWidget *AOwner, TtvPanelTable Rows, QSize Size, int Letters);
    void UpdateSorszám() override;
    // The letters of the item now, "a", "b" … for an item alone in its list.
    QStringList ItemLetters() const;

private:
    int FLetters;
};

class TtvSZMRS_tagok_torzsbeteje_kft_nem_penzbeli : public TtvSZMNonCashRow
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZMRS_tagok_torzsbeteje_kft_nem_penzbeli)
    explicit TtvSZMRS_tagok_torzsbeteje_kft_nem_penzbeli(QWidget *AOwner = nullptr);
};

class TtvSZMRS_tagok_torzsbeteje_egysz_kft_nem_penzbeli : public TtvSZMNonCashRow
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZMRS_tagok_torzsbeteje_egysz_kft_nem_penzbeli)
    explicit TtvSZMRS_tagok_torzsbeteje_egysz_kft_nem_penzbeli(QWidget *AOwner = nullptr);
};

// A Kft member's contribution: amount, cash part, what is paid before registration and
// how, the deadline of the rest, and the non-cash items. Numbered: the multi-member form,
// whose clauses carry the member's number.
class TtvSZMKftContributionRow : public TtvSZMTableRow
{
    Q_OBJECT

public:
    TtvSZMKftContributionRow(QWidget *AOwner, TtvPanelTable Rows, QSize Size, bool Numbered);
    void UpdateSorszám() override;
    TtvRepeatStripeContainer *NonCash() const;

private:
    bool FNumbered;
};

class TtvSZMRS_tagok_torzsbeteje_kft : public TtvSZMKftContributionRow
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZMRS_tagok_torzsbeteje_kft)
    explicit TtvSZMRS_tagok_torzsbeteje_kft(QWidget *AOwner = nullptr);
};

class TtvSZMRS_tagok_torzsbeteje_egysz_kft : public TtvSZMKftContributionRow
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZMRS_tagok_torzsbeteje_egysz_kft)
    explicit TtvSZMRS_tagok_torzsbeteje_egysz_kft(QWidget *AOwner = nullptr);
};

// A Bt's or Kkt's member's contribution, numbered "8.N." or "7.N.": the amount, its cash
// part and the first non-cash item.
class TtvSZMRS_tagok_vagyoni_hozzajarulasa_bt : public TtvSZMTableRow
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZMRS_tagok_vagyoni_hozzajarulasa_bt)
    explicit TtvSZMRS_tagok_vagyoni_hozzajarulasa_bt(QWidget *AOwner = nullptr);
};

class TtvSZMRS_tagok_vagyoni_hozzajarulasa_kkt : public TtvSZMTableRow
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZMRS_tagok_vagyoni_hozzajarulasa_kkt)
    explicit TtvSZMRS_tagok_vagyoni_hozzajarulasa_kkt(QWidget *AOwner = nullptr);
};

// A chapter of one row per contribution entry of its section, continued on binding from
// one entry to Least.
class TtvSZMContributionsPanel : public TtvSZMTablePanel
{
    Q_OBJECT

public:
    TtvSZMContributionsPanel(QWidget *AOwner, TtvPanelTable Rows, QSize Size, int Least);
    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    TtvRepeatStripeContainer *Members() const;

private:
    int FLeast;
};

#define TV_SZM_CONTRIBUTIONS_PANEL(T)                                                                        \
    class T : public TtvSZMContributionsPanel                                                                \
    {                                                                                                        \
    public:                                                                                                  \
        TV_STRIPE_CLASS(T)                                                                                   \
        explicit T(QWidget *AOwner = nullptr);                                                               \
    };

TV_SZM_CONTRIBUTIONS_PANEL(TtvSZM_tag_torzsbetetje_kft)
TV_SZM_CONTRIBUTIONS_PANEL(TtvSZM_tag_torzsbetetje_egysz_kft)
TV_SZM_CONTRIBUTIONS_PANEL(TtvSZM_tagok_vagyoni_hozzajarulasa_bt)
TV_SZM_CONTRIBUTIONS_PANEL(TtvSZM_tagok_vagyoni_hozzajarulasa_kkt)

#undef TV_SZM_CONTRIBUTIONS_PANEL

const std::vector<TtvStripeClass> &SZMContributionClasses();

} // namespace tv::contract::view
