#pragma once

// The members' meeting chapters of a model contract: how often and where the meeting of a
// Bt's or Kkt's members, or a Kft's members' general meeting, is held, when it has a
// quorum, how the votes are shared, and the members' votes as rows. An alternative that
// carries a value (months, address, percentage) is chosen by typing the value and empties
// it when its counterpart is chosen.

#include "contract/view/USZMCegjegyzes.h"
#include "contract/view/USZMTablePanel.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace tv::contract::view {

class TtvSZM_Address_field;

// A member's votes in a Bt or Kkt: the name and the number of votes.
class TtvSZMRS_tagok_gyulese_bt : public TtvSZMTableRow
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZMRS_tagok_gyulese_bt)
    explicit TtvSZMRS_tagok_gyulese_bt(QWidget *AOwner = nullptr);
};

class TtvSZMRS_tagok_gyulese_kkt : public TtvSZMTableRow
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZMRS_tagok_gyulese_kkt)
    explicit TtvSZMRS_tagok_gyulese_kkt(QWidget *AOwner = nullptr);
};

// A Kft member's votes, numbered "5.N.": the name, the number of votes and their ratio,
// whose "% " prints only beside a ratio.
class TtvSZMRS_tarsasag_taggyulese_kft : public TtvSZMTableRow
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZMRS_tarsasag_taggyulese_kft)
    explicit TtvSZMRS_tarsasag_taggyulese_kft(QWidget *AOwner = nullptr);
};

class TtvSZMMeetingBase : public TtvSZMTablePanel
{
    Q_OBJECT

public:
    // Seat and Address name the a) and b) alternatives of the place.
    TtvSZMMeetingBase(QWidget *AOwner, TtvPanelTable Rows, QSize Size, TAccepts Accepts, const char *VotesPath,
                      const char *Seat, const char *Address);
    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    TtvSZM_Address_field *Address() const;
    TtvRepeatStripeContainer *Votes() const;

private:
    const char *FVotesPath;
    // While the controls show the element, a shown address chooses nothing.
    bool FBinding = false;
};

#define TV_SZM_MEETING_PANEL(T)                                                                              \
    class T : public TtvSZMMeetingBase                                                                       \
    {                                                                                                        \
    public:                                                                                                  \
        TV_STRIPE_CLASS(T)                                                                                   \
        explicit T(QWidget *AOwner = nullptr);                                                               \
    };

TV_SZM_MEETING_PANEL(TtvSZM_tagok_gyulese_bt)
TV_SZM_MEETING_PANEL(TtvSZM_tagok_gyulese_kkt)
TV_SZM_MEETING_PANEL(TtvSZM_tarsasag_taggyulese_kft)

#undef TV_SZM_MEETING_PANEL

const std::vector<TtvStripeClass> &SZMMeetingClasses();

// Layout helpers of the members' chapters, on controls of Frame named in pairs.
// Each underline (first) as wide as the label (second) that carries its alternative's
// words, right below it.
void SZMFitUnderlines(QWidget *Frame, std::initializer_list<std::pair<const char *, const char *>> Pairs);
// Each information glyph (first) 3 pixels right of the caption (second) it belongs to.
void SZMFollowCaptions(QWidget *Frame, std::initializer_list<std::pair<const char *, const char *>> Pairs);

} // namespace tv::contract::view
