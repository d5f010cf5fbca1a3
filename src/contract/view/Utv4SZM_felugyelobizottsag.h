#pragma once

// The governance chapters of a model contract: the supervisory board with its members,
// and a Zrt's board of directors and chief executive.

#include "contract/view/USZMCegjegyzes.h"
#include "contract/view/USZMTablePanel.h"

#include <vector>

namespace tv::contract::view {

class TtvSZM_Address_field;
class TtvSZM_nev_cim;

// A row of person stripes: entered by its own tab stop it hands the caret to the first
// name; a firm picked for it fills name, number and seat and keeps the representative.
class TtvSZMPersonRow : public TtvSZMTableRow
{
    Q_OBJECT

public:
    // FirmName and FirmNumber: the edits a picked firm's name and number go into.
    TtvSZMPersonRow(QWidget *AOwner, TtvPanelTable Rows, QSize Size, const char *FirmName = "tvEdit3",
                    const char *FirmNumber = "tvEdit4");
    TtvSZM_nev_cim *Person() const;
    // Opens the firm picker for the row's firm part.
    void LaunchFirmPicker();
    // Keeps the information glyph Info 3 pixels after the numbered heading Heading.
    void SetGlyphAfterHeading(const char *Heading, const char *Info);
    void UpdateSorszám() override;

protected:
    void DoEnter() override;

private:
    const char *FFirmName;
    const char *FFirmNumber;
    const char *FHeading = nullptr;
    const char *FHeadingInfo = nullptr;
};

// A natural-person officer: name and home, the term of the mandate ("határozott időre,"
// or "határozatlan időre"), its start and end, and the legal relation (616 × 233).
TtvPanelTable SZMOfficerTermRows();

// The Kft rows' captions of a person ("aa) Név ", "ab) Lakcím ") and of a firm's
// representative ("bd) …", "be) …").
void SetKftPersonCaptions(TtvSZMPersonRow *Row);

class TtvSZMRS_felugyelobizottsag_tagja : public TtvSZMPersonRow
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZMRS_felugyelobizottsag_tagja)
    explicit TtvSZMRS_felugyelobizottsag_tagja(QWidget *AOwner = nullptr);
};

class TtvSZMRS_felugyelobizottsag_tagja_kft : public TtvSZMPersonRow
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZMRS_felugyelobizottsag_tagja_kft)
    explicit TtvSZMRS_felugyelobizottsag_tagja_kft(QWidget *AOwner = nullptr);
};

// The single-member Kft's row: its info icon follows the heading.
class TtvSZMRS_felugyelobizottsag_tagja_egysz_kft : public TtvSZMPersonRow
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZMRS_felugyelobizottsag_tagja_egysz_kft)
    explicit TtvSZMRS_felugyelobizottsag_tagja_egysz_kft(QWidget *AOwner = nullptr);
};

class TtvSZMRS_igazgatosag_tagja : public TtvSZMPersonRow
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZMRS_igazgatosag_tagja)
    explicit TtvSZMRS_igazgatosag_tagja(QWidget *AOwner = nullptr);
};

// A chapter with one list of members, continued on binding to Least entries.
class TtvSZMMembersPanel : public TtvSZMTablePanel
{
    Q_OBJECT

public:
    TtvSZMMembersPanel(QWidget *AOwner, TtvPanelTable Rows, QSize Size, TAccepts Accepts, const char *ListPath,
                       int Least);
    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    TtvRepeatStripeContainer *Members() const;

private:
    const char *FListPath;
    int FLeast;
};

#define TV_SZM_MEMBERS_PANEL(T)                                                                              \
    class T : public TtvSZMMembersPanel                                                                      \
    {                                                                                                        \
    public:                                                                                                  \
        TV_STRIPE_CLASS(T)                                                                                   \
        explicit T(QWidget *AOwner = nullptr);                                                               \
    };

TV_SZM_MEMBERS_PANEL(TtvSZM_felugyelobizottsag_zrt)
TV_SZM_MEMBERS_PANEL(TtvSZM_felugyelobizottsag_egysz_zrt)
TV_SZM_MEMBERS_PANEL(TtvSZM_felugyelobizottsag_kft)
TV_SZM_MEMBERS_PANEL(TtvSZM_felugyelobizottsag_egysz_kft)
TV_SZM_MEMBERS_PANEL(TtvSZM_igazgatosag_vezerigazgato_zrt)
TV_SZM_MEMBERS_PANEL(TtvSZM_igazgatosag_vezerigazgato_egysz_zrt)

#undef TV_SZM_MEMBERS_PANEL

const std::vector<TtvStripeClass> &SZMGovernanceClasses();

} // namespace tv::contract::view
