#pragma once

// The share chapters of a Zrt: how the shares are distributed among the shareholders,
// one row per shareholder with the contribution in cash and in kind and the number of
// shares, closed by the clause on paying the rest of the cash; and whether transferring
// shares needs the company's consent.

#include "contract/view/Utv4SZM_felugyelobizottsag.h"

#include <vector>

namespace tv::contract::view {

// A shareholder's non-cash item: its name and value.
class TtvSZMRS_reszvenyek_megoszlasa_zrt_nem_penzbeli : public TtvSZMTableRow
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZMRS_reszvenyek_megoszlasa_zrt_nem_penzbeli)
    explicit TtvSZMRS_reszvenyek_megoszlasa_zrt_nem_penzbeli(QWidget *AOwner = nullptr);
};

// A shareholder, numbered "6.N.": a person, or a firm with its representative.
class TtvSZMRS_reszvenyek_megoszlasa_zrt : public TtvSZMPersonRow
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZMRS_reszvenyek_megoszlasa_zrt)
    explicit TtvSZMRS_reszvenyek_megoszlasa_zrt(QWidget *AOwner = nullptr);
    void UpdateSorszám() override;
    TtvRepeatStripeContainer *NonCash() const;
};

// Bound to the contract's root: the shareholders are the general data's contribution
// entries, the payment deadline is the company-type data's.
class TtvSZM_reszvenyek_megoszlasa_zrt : public TtvSZMTablePanel
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZM_reszvenyek_megoszlasa_zrt)
    explicit TtvSZM_reszvenyek_megoszlasa_zrt(QWidget *AOwner = nullptr);
    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    TtvRepeatStripeContainer *Shareholders() const;

private:
    // The clause after the shareholders takes the next number.
    void Renumber();
};

class TtvSZM_reszveny_atruhazasanak_korlatozasa : public TtvSZMTablePanel
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZM_reszveny_atruhazasanak_korlatozasa)
    explicit TtvSZM_reszveny_atruhazasanak_korlatozasa(QWidget *AOwner = nullptr);
};

// The two chapters, then their rows, for the registry of panel classes.
const std::vector<TtvStripeClass> &SZMZrtShareClasses();

} // namespace tv::contract::view
