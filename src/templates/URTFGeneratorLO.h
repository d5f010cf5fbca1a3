#pragma once

// The side documents of a Kft or single-member Kft written from its founding document:
// the founding minutes (or the single founder's decision), the members list, the
// deposit and contribution-in-kind statements and the power of attorney.
//
// Values are read through the document's handlers; "filled" is HasData, which, unlike
// Changed, leaves the model and its displays alone.

#include "templates/UTemplateRecords.h"

#include <QString>
#include <QStringList>

namespace tv::founding {
class TLétesítőOkirat;
class TKftTársaságiSzerződés;
class TEgyszemélyesKftAlapítóOkirat;
class TKFTTag;
class TKFTTagok;
class TEKFTTag;
class TKFTÜgyvezető;
class TTermészetesSzemély;
class TSzemély;
class TTagoltCím;
class TTevékenységiKörök;
class TÜzletrészÁtruházás;
class TPótbefizetés;
class TCégmutató;
} // namespace tv::founding

namespace tv::templates {

// --- readers

// The template's bytes as text, without line handling.
QString LoadLoTemplateText(const QString &Name);
TAddressRecord ReadLoAddressRecord(const founding::TTagoltCím *Address);
TProcurator ReadLoPersonAsProcurator(const founding::TTermészetesSzemély *Person);
TProcurator ReadLoOfficerAsProcurator(const founding::TSzemély *Person);
// "yyyy.MM.dd" of the date in Text, today's when it holds none.
QString LoFoundingDateText(const QString &Text);
// Country, postal code, town, street, type, number, building, floor, door; no staircase.
QString FormatLoAddressLine(const founding::TTagoltCím *Address);
// The natural person's name when filled, else the company's, else empty.
QString LoPersonName(const founding::TSzemély *Person);

// --- founding minutes and decision

QString WriteKftMemberNames(const founding::TKFTTagok *Members);
QString WriteLoFurtherActivities(const founding::TTevékenységiKörök *Activities);
QString WriteKftContributionList(const founding::TKFTTagok *Members);
QString WriteKftSignatureList(const founding::TKFTTagok *Members);
QString ReadEKftFounderName(const founding::TEKFTTag *Founder);
QString WriteEKftSignature(const founding::TEKFTTag *Founder);
QString GenerateKftFoundingMinutes(const founding::TKftTársaságiSzerződés *Doc, const founding::TKFTÜgyvezető *Manager,
                                   const founding::TKFTTag *Chairman, const TLawyer &Lawyer);
QString GenerateEKftFoundingDecision(const founding::TEgyszemélyesKftAlapítóOkirat *Doc,
                                     const founding::TKFTÜgyvezető *Manager);

// --- members list

QString FillKftMemberBlock(const founding::TKFTTag *Member);
QString WriteKftMemberBlocks(const founding::TKFTTagok *Members);
QString FillEKftMemberBlock(const founding::TEKFTTag *Founder);
QString PreEmptionClause(const founding::TÜzletrészÁtruházás *Transfer);
QString TransferConsentClause(const founding::TÜzletrészÁtruházás *Transfer);
QString OtherTitleTransferClause(const founding::TÜzletrészÁtruházás *Transfer);
QString FillAdditionalPaymentBlock(const founding::TPótbefizetés *Payment);
QString GenerateKftMembersList(const founding::TKftTársaságiSzerződés *Doc, const founding::TKFTÜgyvezető *Manager,
                               const TLawyer &Lawyer);
QString GenerateEKftMembersList(const founding::TEgyszemélyesKftAlapítóOkirat *Doc,
                                const founding::TKFTÜgyvezető *Manager, const TLawyer &Lawyer);

// --- deposit and contribution-in-kind statements

QString WriteKftCashPayments(const founding::TKFTTagok *Members);
QString WriteKftNonCashContributions(const founding::TKFTTagok *Members);
QString WriteEKftNonCashContributions(const founding::TEKFTTag *Founder);
void AddApportAcceptance(const founding::TTermészetesSzemély *Person, const founding::TCégmutató *Firm,
                         QStringList &Lines);
QString WriteKftApportAcceptances(const founding::TKFTTagok *Members);
QString WriteEKftApportAcceptance(const founding::TEKFTTag *Founder);
QString WriteKftApportSignatures(const founding::TKFTTagok *Members, const founding::TKFTÜgyvezető *Manager);
QString WriteEKftApportSignature(const founding::TEKFTTag *Founder, const founding::TKFTÜgyvezető *Manager);
QString GenerateKftDepositStatement(const founding::TKftTársaságiSzerződés *Doc,
                                    const founding::TKFTÜgyvezető *Manager, const TLawyer &Lawyer);
QString GenerateEKftDepositStatement(const founding::TEgyszemélyesKftAlapítóOkirat *Doc,
                                     const founding::TKFTÜgyvezető *Manager, const TLawyer &Lawyer);
QString GenerateKftApportStatement(const founding::TKftTársaságiSzerződés *Doc, const founding::TKFTÜgyvezető *Manager,
                                   const TLawyer &Lawyer);
QString GenerateEKftApportStatement(const founding::TEgyszemélyesKftAlapítóOkirat *Doc,
                                    const founding::TKFTÜgyvezető *Manager, const TLawyer &Lawyer);

// --- power of attorney

// Empty for a founding document of another type than Kft or single-member Kft.
QString GenerateLoPowerOfAttorney(const founding::TLétesítőOkirat *Root, const founding::TTermészetesSzemély *Signatory,
                                  const TLawyer &Lawyer);

// Every document template of these (their blocks aside), as LoadRtfTemplate takes the names.
const QStringList &FoundingKftTemplateNames();

} // namespace tv::templates
