#pragma once

// The side documents filled from an open registration or change request: the signature
// specimen, the Gt. 23 § declarations, the acceptances of office (representatives and
// supervisory-board members) and the property-usage declaration.
//
// Everything here reads the request's XML document by local names (saved requests carry
// prefixes) and never changes it: a missing element reads as the empty text, a test as
// false. The dialogs of templates/view show the candidate lists and call the generators.

#include "core/model/UDocUtils.h"
#include "platform/xml/XMLDoc.h"
#include "templates/UTemplateRecords.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

namespace tv::templates {

// ---------------------------------------------------------------------------------------
// Placeholders

enum class TFillMode : std::uint8_t {
    Text,       // TextToRtf, then ReplacePlaceholder
    TextSpaced, // TextToRtf, then ReplaceSpacedPlaceholder
    Rtf         // the value is RTF already
};

struct TPlaceholderFill
{
    const char16_t *Name; // readable: "<cjLakóhelyIrsz>"
    TFillMode Mode;
    const char16_t *Default; // taken for an empty value; null for none
};

// Every placeholder of the template documents, one row each.
const QList<TPlaceholderFill> &PlaceholderFills();
// The row of Name; raises tv::Exception for a name the table does not hold.
const TPlaceholderFill &PlaceholderFill(QStringView Name);
// Puts Value into every occurrence of the placeholder Name by its row.
void FillPlaceholder(QString &Rtf, QStringView Name, const QString &Value);

// The 14 "cj" placeholders and "<TisztségMegnevezése>".
void FillProcuratorPlaceholders(const TProcurator &P, QString &Rtf);
// The name, mother's name and nine residence placeholders; NameKey and MotherKey say
// where the first two go ("<cjNeve>" and "<cjAnyjaNeve>", or the supervisory board's).
void FillPersonPlaceholders(const TProcurator &P, QString &Rtf, QStringView NameKey = u"<cjNeve>",
                            QStringView MotherKey = u"<cjAnyjaNeve>");
// The 11 "jk" placeholders.
void FillLawyerPlaceholders(const TLawyer &L, QString &Rtf);

// ---------------------------------------------------------------------------------------
// Readers

// Today as the documents date it; tests install a fixed clock (null: the system's).
void SetTemplateClock(std::function<QDate()> Clock);
QString TodayDateText(); // "yyyy.MM.dd"

// Nyomtatvány's CégbejegyzésiKérelem, else its VáltozásbejegyzésiKérelem; null for neither.
IXMLNode RequestElement(const IXMLDocument &Doc);
// The child of Parent with that local name; null when missing. Never creates.
IXMLNode ChildByLocalName(const IXMLNode &Parent, QStringView Name);
// Down a path of local names ("Tisztség/Tisztségviselő"); null when a step is missing.
IXMLNode PathByLocalNames(const IXMLNode &From, QStringView Path);
// The text at Path below From; empty when missing.
QString TextAt(const IXMLNode &From, QStringView Path);
// The Alrovat children of R/ÁltalánosAdatok/Section whose Törölve is exactly "false".
QList<IXMLNode> PresentEntries(const IXMLDocument &Doc, QStringView Section);
bool IsPresentEntry(const IXMLNode &Entry);

QString ReadRegistrationNumber(const IXMLDocument &Doc);
QString ReadCompanyAddress(const IXMLDocument &Doc);
QString ReadSeatTown(const IXMLDocument &Doc);
QString ReadDeedDate(const IXMLDocument &Doc);
QString ReadCompanyName(const IXMLDocument &Doc);
QString ReadShortCompanyName(const IXMLDocument &Doc);
// "székhely", "telephely", "fióktelep" or empty, by the section of the address's entry.
QString PropertyKindText(const IXMLNode &Address);
TOfficeHolder ReadOfficeHolder(const IXMLNode &Entry);

bool ChildHasText(const IXMLNode &Element, QStringView Name);
// Of a Személymutató element.
bool HasDomesticResidence(const IXMLNode &Person);
bool HasForeignResidence(const IXMLNode &Person);
bool HasResidence(const IXMLNode &Person);
// Of a person entry: name, mother's name and a residence.
bool IsCompleteNaturalPerson(const IXMLNode &Entry);

// The address record of a TagoltCím element (Ker is not part of it).
TAddressRecord ReadAddressRecord(const IXMLNode &TagoltCim, bool WithCountry);

// ---------------------------------------------------------------------------------------
// Conditions and template choice

bool IsBasedOnModelContract(const IXMLDocument &Doc);
bool IsRegistrationRequest(const IXMLDocument &Doc);
bool IsChangeRequest(const IXMLDocument &Doc);

bool HasSignatureSpecimenPerson(const IXMLDocument &Doc);
bool HasNamedRepresentative(const IXMLDocument &Doc);
bool HasSeatOrSiteAddress(const IXMLDocument &Doc);
bool HasGt23DeclarationPerson(const IXMLDocument &Doc, TFirmTypeID CompanyForm);
bool HasAcceptanceDeclarationPerson(const IXMLDocument &Doc, TFirmTypeID CompanyForm);
bool HasSupervisoryBoardAcceptancePerson(const IXMLDocument &Doc, TFirmTypeID CompanyForm);
// The property-usage action's gate: (a named representative or a change request) and a
// seat, site or branch with a town.
bool CanDeclarePropertyUsage(const IXMLDocument &Doc);

// Template names as LoadRtfTemplate takes them; empty: no declaration for the person.
QString Gt23TemplateName(const IXMLNode &Entry, TFirmTypeID CompanyForm);
QString AcceptanceTemplateName(const IXMLNode &Entry, TFirmTypeID CompanyForm);
QString SupervisoryAcceptanceTemplateName(const IXMLNode &Entry, TFirmTypeID CompanyForm);
QString SignatureSpecimenTemplateName(const IXMLDocument &Doc);

// Every request template, as LoadRtfTemplate takes the names.
const QStringList &RequestTemplateNames();

// ---------------------------------------------------------------------------------------
// Candidates the dialogs offer

// A line of a person list: the one-line summary and the elements it stands for.
struct TPersonCandidate
{
    QString Summary;
    IXMLNode Entry;         // the Alrovat
    IXMLNode NaturalPerson; // its TermészetesSzemély
};

// Sorted by Hungarian collation, equal summaries once (the first in document order).
void SortCandidates(QList<TPersonCandidate> &Candidates);

// The present representatives who are complete natural persons.
QList<TPersonCandidate> SignatureSpecimenCandidates(const IXMLDocument &Doc);

enum class TDeclarationKind : std::uint8_t { Gt23, Acceptance, Supervisory };
// The present entries of the kind's section that have a template and a summary.
QList<TPersonCandidate> DeclarationCandidates(const IXMLDocument &Doc, TDeclarationKind Kind,
                                              TFirmTypeID CompanyForm);

// What the signature-specimen dialog shows of a person (a TermészetesSzemély element).
struct TSpecimenPerson
{
    QString Name;
    QString MothersName;
    TAddressRecord Domestic; // Country empty
    QString DomesticDistrict;
    TAddressRecord Foreign;
    QString ForeignDistrict;
    // The office shown; empty: filled in by hand in the document.
    QString Office;
    // Which of the two addresses the signatory's is.
    bool UseForeign = false;
};
TSpecimenPerson ReadSpecimenPerson(const IXMLNode &NaturalPerson);
// "cégvezető" or "végelszámoló" as Tisztségviselő, else VezetőTisztségviselő when
// Tisztségviselő is empty, else empty.
QString OfficeOfPerson(const IXMLNode &NaturalPerson);
// The signatory of a person as the dialog shows it, with the inputs the request lacks.
TProcurator SpecimenSignatory(const TSpecimenPerson &Person, const QString &IDCardNo,
                              const QString &Nationality, const QString &AddressCardNo);

struct TNamedChoice
{
    QString Text;
    IXMLNode Node;
};
// The property-usage dialog's lists. An entry counts there unless its Törölve is "true".
// Representatives: named natural persons, untrimmed, in document order (Node: the Név).
QList<TNamedChoice> PropertyUsageRepresentatives(const IXMLDocument &Doc);
// "Székhely: ", "Telephely: " or "Fióktelep: " + the address, seats first (Node: the TagoltCím).
QList<TNamedChoice> PropertyUsageProperties(const IXMLDocument &Doc);

// ---------------------------------------------------------------------------------------
// The documents, as RTF text with CR LF line ends. Each raises tv::Exception when its
// template is missing; nothing is written.

QString GenerateSignatureSpecimen(const IXMLDocument &Doc, const TProcurator &P, const TLawyer &L);
QString GenerateGt23Declaration(const IXMLNode &Entry, TFirmTypeID CompanyForm, const TLawyer &L);
QString GenerateAcceptanceDeclaration(const IXMLNode &Entry, TFirmTypeID CompanyForm, const TLawyer &L);
QString GenerateSupervisoryAcceptance(const IXMLNode &Entry, TFirmTypeID CompanyForm, const TLawyer &L);
// One copy per entry, in the order given, joined with page breaks; empty for no entries.
QString GenerateDeclarations(TDeclarationKind Kind, const QList<IXMLNode> &Entries, TFirmTypeID CompanyForm,
                             const TLawyer &L);
QString GeneratePropertyUsageDeclaration(const IXMLDocument &Doc, const QString &RepresentativeName,
                                         const IXMLNode &Address, const TLawyer &L);

} // namespace tv::templates
