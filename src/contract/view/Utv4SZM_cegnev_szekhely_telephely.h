#pragma once

// The first chapter of every model contract: the firm name and short name, foreign-language
// names, the seat with the place of central administration, and the sites and branches.
// The seven panels are one class driven by a layout row each; their rows are the foreign
// name pair and the site address (lettered in the limited liability company's panels).

#include "contract/view/USZMCegjegyzes.h"

namespace tv {
class TtvLabel;
class TtvMemo;
} // namespace tv

namespace tv::contract::view {

class TtvCheckText;
class TtvSZM_Address_field;

// A foreign name and its short form.
class TtvSZMRS_tarsasag_idegen_cegneve : public TtvSZMTableRow
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZMRS_tarsasag_idegen_cegneve)
    explicit TtvSZMRS_tarsasag_idegen_cegneve(QWidget *AOwner = nullptr);

protected:
    TtvSZMRS_tarsasag_idegen_cegneve(QWidget *AOwner, TtvPanelTable Rows);
};

// The sole proprietorship's wording of the same row.
class TtvSZMRS_tarsasag_idegen_cegneve_ec : public TtvSZMRS_tarsasag_idegen_cegneve
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZMRS_tarsasag_idegen_cegneve_ec)
    explicit TtvSZMRS_tarsasag_idegen_cegneve_ec(QWidget *AOwner = nullptr);
};

// A site's or branch's address.
class TtvSZMRS_cim : public TtvSZMTableRow
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZMRS_cim)
    explicit TtvSZMRS_cim(QWidget *AOwner = nullptr);
    TtvSZM_Address_field *tvSZM_Address_field1() const;

protected:
    TtvSZMRS_cim(QWidget *AOwner, TtvPanelTable Rows);
};

// A site's address with its letter, shown only while the list holds more than one.
class TtvSZMRS_telep_cim : public TtvSZMRS_cim
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZMRS_telep_cim)
    explicit TtvSZMRS_telep_cim(QWidget *AOwner = nullptr);
    void UpdateSorszám() override;
    TtvLabel *tvlblNumbering() const;
};

// What tells the seven panels apart.
struct TSZMFirmNameLayout
{
    const char *ClassName;
    // The limited liability company's form: points "1. " to "9. ", info hints, lettered sites.
    bool Kft;
    // The sole proprietorship's wording.
    bool Ec;
    // The company-form labels after the name and the short name; null: none.
    const char *NameSuffix;
    const char *ShortSuffix;
    int ForeignMaximum;
    // The first seat alternative's numbering, when the form fixes it.
    const char *FirstAlternativeNumbering;
};

class TtvSZM_cegnev_szekhely_telephely : public TtvStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZM_cegnev_szekhely_telephely)
    explicit TtvSZM_cegnev_szekhely_telephely(QWidget *AOwner = nullptr);

    const TSZMFirmNameLayout &Layout() const { return FLayout; }
    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;

    TtvRepeatStripeContainer *IdegenNevek() const;
    TtvRepeatStripeContainer *Telephelyek() const;
    TtvRepeatStripeContainer *Fióktelepek() const;
    TtvSZM_Address_field *tvSZM_Address_field1() const;
    TtvSZM_Address_field *tvSZM_Address_field2() const;
    TtvMemo *tvMemo1() const;
    TtvMemo *tvMemo2() const;
    // The company-form labels; null without them.
    TtvLabel *NameSuffixLabel() const;
    TtvLabel *ShortSuffixLabel() const;
    TtvCheckText *tvCheckBox1() const;
    TtvCheckText *tvCheckBox2() const;
    // Puts each company-form label 5 pixels above its memo's bottom, right of it.
    void PlaceSuffixLabels();

protected:
    TtvSZM_cegnev_szekhely_telephely(QWidget *AOwner, const TSZMFirmNameLayout &Layout);
    void resizeEvent(QResizeEvent *Event) override;

private:
    TtvNodeHandler *SeatItem() const;

    const TSZMFirmNameLayout &FLayout;
    std::vector<TtvPanelRow> FRows;
    // The rows bound to the seat's item, within FRows.
    size_t FSeatFrom = 0;
    size_t FSeatTo = 0;
    THandlerPointer<TtvNodeHandler> FÁltalánosAdatok;
    THandlerPointer<TtvNodeHandler> FSeat;
};

#define TV_SZM_FIRM_NAME_PANEL(T)                                                                            \
    class T : public TtvSZM_cegnev_szekhely_telephely                                                        \
    {                                                                                                        \
    public:                                                                                                  \
        TV_STRIPE_CLASS(T)                                                                                   \
        explicit T(QWidget *AOwner = nullptr);                                                               \
    };

TV_SZM_FIRM_NAME_PANEL(TtvSZM_cegnev_szekhely_telephely_bt)
TV_SZM_FIRM_NAME_PANEL(TtvSZM_cegnev_szekhely_telephely_kkt)
TV_SZM_FIRM_NAME_PANEL(TtvSZM_cegnev_szekhely_telephely_zrt)
TV_SZM_FIRM_NAME_PANEL(TtvSZM_cegnev_szekhely_telephely_ec)
TV_SZM_FIRM_NAME_PANEL(TtvSZM_cegnev_szekhely_telephely_kft)
TV_SZM_FIRM_NAME_PANEL(TtvSZM_cegnev_szekhely_telephely_egysz_kft)

#undef TV_SZM_FIRM_NAME_PANEL

// The seven panels, then the four rows, for the registry of panel classes.
const std::vector<TtvStripeClass> &SZMFirmNameClasses();

} // namespace tv::contract::view
