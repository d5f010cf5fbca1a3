#pragma once

// The auditor chapters of a model contract (a person, or an audit firm with the person
// responsible), and the Kft member row.

#include "contract/view/Utv4SZM_felugyelobizottsag.h"
#include "contract/view/Utv4SZM_nev_cim.h"

#include <vector>

namespace tv::contract::view {

// The person responsible for an audit: name, home and chamber number, each caption above
// its input, as the captions are long. Bound to a "SzemélyiFelelős".
class TtvSZM_nev_kamara_cim : public TtvSZM_nev_cim
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZM_nev_kamara_cim)
    explicit TtvSZM_nev_kamara_cim(QWidget *AOwner = nullptr);

    void AssignControls() override;
    void UnassignControls() override;
    void SetCaptions(const QString &Name, const QString &Button, const QString &Address, const QString &Chamber);

    TtvLabel *tvLabel3 = nullptr;
    TtvEdit *tvEdit3 = nullptr;

protected:
    TtvNodeHandler *NameHandler() const override;
    TtvNodeHandler *AddressHandler() const override;

private:
    void Stack();
    THandlerPointer<TtvNodeHandler> FBoundChamber;
};

#define TV_SZM_AUDITOR_PANEL(T)                                                                              \
    class T : public TtvSZMTablePanel                                                                        \
    {                                                                                                        \
    public:                                                                                                  \
        TV_STRIPE_CLASS(T)                                                                                   \
        explicit T(QWidget *AOwner = nullptr);                                                               \
    };

TV_SZM_AUDITOR_PANEL(TtvSZM_konyvvizsgalo)
TV_SZM_AUDITOR_PANEL(TtvSZM_konyvvizsgalo_kkt)
TV_SZM_AUDITOR_PANEL(TtvSZM_konyvvizsgalo_zrt)
TV_SZM_AUDITOR_PANEL(TtvSZM_konyvvizsgalo_egysz_zrt)
TV_SZM_AUDITOR_PANEL(TtvSZM_konyvvizsgalo_kft)

#undef TV_SZM_AUDITOR_PANEL

// A member of a multi-member Kft: a natural person, or a firm with its representative.
class TtvSZMRS_tag_kft : public TtvSZMPersonRow
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZMRS_tag_kft)
    explicit TtvSZMRS_tag_kft(QWidget *AOwner = nullptr);
};

const std::vector<TtvStripeClass> &SZMAuditorClasses();

} // namespace tv::contract::view
