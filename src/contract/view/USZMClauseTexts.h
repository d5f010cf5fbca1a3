#pragma once

// Clauses and hints of the model contracts for which the official wording was not at hand:
// this program words them itself, on the topic the model contract of that company form has
// there. They are kept together in one table so that the official text can replace them in
// one place; the panels take them from here by their id.

#include <span>

namespace tv::contract::view {

enum class TSZMOwnWording {
    // The members' meeting of a Bt or Kkt: its clauses 3, 4 and 5.
    PartnersMeetingConvening,
    PartnersMeetingResolutions,
    PartnersMeetingMinutes,
    // The members' meeting of a Kft: its quorum (clause 6) and majority (clause 8).
    KftMeetingQuorum,
    KftMeetingMajority,
    // The hint on the payment deadline of a Kft member's cash contribution, for the
    // multi-member and the single-member form; one line per hint line, "\n" between.
    KftCashDeadlineHint,
    EgyszKftCashDeadlineHint,
    // The closing chapters of a Bt and a Kkt: the members' declarations.
    BtMembersDeclaration,
    KktMembersDeclaration,
    // The chapters of fixed text.
    BtGeneralPartnerLiability,
    BtLimitedPartnerLiability,
    KktMembersLiability,
    MembershipEnds,
    PartnershipDissolution,
    KftDissolution,
    EgyszKftDissolution,
    EgyszZrtDissolution,
    EcDissolution,
    ZrtDissolution,
    // The business shares of a Kft: clause 1, and the start of the pre-emption clause 2 of
    // the transfer; the single-member Kft's share and its new members.
    KftBusinessShare,
    KftPreEmption,
    EgyszKftBusinessShare,
    EgyszKftNewMembers,
    // The single member's decisions in place of a members' meeting (single-member Kft, Zrt).
    EgyszKftFounderDecision,
    EgyszZrtFounderDecision,
};

struct TSZMOwnText
{
    TSZMOwnWording Id;
    // The panel and place it stands in, for whoever replaces it.
    const char *Place;
    const char *Text; // UTF-8
};

// Every text of our own wording, in the order of the ids.
std::span<const TSZMOwnText> SZMOwnTexts();
const char *SZMOwnText(TSZMOwnWording Id);

} // namespace tv::contract::view
