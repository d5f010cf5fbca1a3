#pragma once

// Helpers that the model classes, pickers, exports and views share:
// - child lookup by local name that never creates, and the strict check for elements a
//   model constructor does not know;
// - input checks (single choice, e-mail syntax, allowed characters of free text);
// - one-line texts of address, natural-person and company elements;
// - the quick look at a document (kind, request kind, company form, model-contract and
//   founding-document type) and the company-form table with its registry codes.

#include "core/model/Utv4Intf.h"
#include "platform/rtl/Exception.h"
#include "platform/xml/XMLDoc.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

// moc reads only ASCII names and has nothing to find here.
#ifndef Q_MOC_RUN

namespace tv {

// An element the model does not expect where it stands.
class EInvalidXMLElement : public Exception
{
public:
    using Exception::Exception;
};

// ---------------------------------------------------------------------------------------
// XML lookups

// The first element child of Parent whose local name is Name; null when there is none.
// Creates nothing, unlike the by-name lookups of node lists.
IXMLNode FindChildElement(const IXMLNode &Parent, const QString &Name);

// From child position Index on, past comments: true when anything is left under an
// element; Name is set to the local name of what is left when that is an element.
bool FindNextChildName(const IXMLNode &Node, int Index, QString &Name);
bool HasMoreChildren(const IXMLNode &Node, int Index);
// Raises EInvalidXMLElement when anything but comments is left from Index on.
void CheckNoMoreChildren(const IXMLNode &Node, int Index);
// "Hibás XML elem", with ": <Name>" when a name is given.
[[noreturn]] void RaiseInvalidXMLElement(const QString &Name);

class TtvDocument;
// The check of a whole model once it is built on a loaded document, for what a model
// constructor does not look at and a save would drop: raises EInvalidXMLElement for an
// element below a claimed child of the root that no handler claims, for an element
// inside a text element, and for text beside elements.
void CheckEveryElementClaimed(const TtvDocument &Document);

// Text a parse drops as blank: spaces, tabs and line ends only.
bool IsBlankXMLText(QStringView Text);
// Text an XML file can hold as character data: no control character but tab and line ends,
// no U+FFFE or U+FFFF.
bool IsXMLCharacterData(QStringView Text);

// ---------------------------------------------------------------------------------------
// Input checks

// ExactlyOne: exactly one flag is set; otherwise at most one.
bool IsSingleChoice(bool ExactlyOne, const QList<bool> &Flags);

bool IsValidEmail(const QString &S);
bool IsEmailUserPart(const QString &S);
bool IsEmailDomainPart(const QString &S);

// The characters a free text field accepts; no leading blank.
bool HasOnlyAllowedChars(const QString &S);
bool IsAllowedChar(QChar C);
// Index of C in S, -1 when absent.
int CharPos(QChar C, const QString &S);

// ---------------------------------------------------------------------------------------
// One-line texts

QString FormatAddress(const QString &Country, const QString &PostalCode, const QString &Town,
                      const QString &District, const QString &Street, const QString &StreetType,
                      const QString &HouseNumber, const QString &Building, const QString &Staircase,
                      const QString &Floor, const QString &Door);
// These never raise: a malformed element gives an empty text.
QString FormatAddressNode(const IXMLNode &Address);
QString FormatNaturalPersonNode(const IXMLNode &Person);
QString FormatCompanyNode(const IXMLNode &Company);

// ---------------------------------------------------------------------------------------
// Document information and company forms

enum TDocumentKind : std::uint8_t { dkUnknown, dkKérelem, dkSzerződésminta, dkKiadmány, dkLétesítőOkirat };

// Index into CompanyFormTable(), 0 = none.
using TFirmTypeID = std::uint8_t;
inline constexpr TFirmTypeID MaxFirmTypeID = 22;

enum TtvSZMType : std::uint8_t {
    tvSZMUndefined,
    tvSZMKft,
    tvSZM1szKft,
    tvSZMBt,
    tvSZMKkt,
    tvSZMEc,
    tvSZMZrt,
    tvSZM1szZrt
};

enum TLOType : std::uint8_t {
    tlotUnknown,
    tlotBtTársaságiSzerződés,
    tlotKftTársaságiSzerződés,
    tlotEgyszemélyesKftAlapítóOkirat,
    tlotZrtAlapszabály,
    tlotEgyszemélyesZrtAlapszabály,
    tlotKKTTársaságiSzerződés,
    tlotEgyéniCégAlapítóOkirat,
    tlotVégrehajtóiIrodaAlapítóOkirat,
    tlotEszVégrehajtóiIrodaAlapítóOkirat
};

struct TDocumentInformation
{
    QString FileName;
    TDocumentKind DocumentKind = dkUnknown;
    TDocumentType TVDocumentType = dtNone;
    TtvSZMType SZMDocumentType = tvSZMUndefined;
    TLOType LODocumentType = tlotUnknown;
    TFirmTypeID FirmTypeID = 0;
    QString FirmIDString;         // table entry: code, blank, name
    QString ShortFirmIDString;    // registry code, "10/Z" and "10/Ny" for the two Rt forms
    QString FirmDescriptorString; // name without code
};

// The 23 entries "NN Name", entry 0 empty; IDs 8 and 9 share one text.
const QStringList &CompanyFormTable();
// The 8 company-type texts model contracts carry in ÁltalánosAdatok/CégTípus.
const QStringList &SZMTypeNameTable();

TDocumentKind GetDocumentKind(const IXMLDocument &Doc);
TDocumentType GetRequestKind(const IXMLDocument &Doc);
// Rewrites a change request's "**" company form to "14" in the document.
TFirmTypeID GetCompanyForm(const IXMLDocument &Doc);
TtvSZMType GetSZMType(const IXMLDocument &Doc);
TLOType GetLOType(const IXMLDocument &Doc);

// Never raise; a failure leaves the record empty (dkUnknown).
void GetDocumentInformation(const IXMLDocument &Doc, TDocumentInformation &Info);
void GetFileDocumentInformation(const QString &FileName, TDocumentInformation &Info);
void ClearDocumentInformation(TDocumentInformation &Info);

QString CompanyFormText(TFirmTypeID ID);
QString CompanyFormCode(TFirmTypeID ID);
QString CompanyFormName(TFirmTypeID ID);

// Writes the company form into a new registration or change request.
void SetCompanyForm(const IXMLDocument &Doc, TFirmTypeID ID);

TtvSZMType SZMTypeOf(const QString &Text);
QString SZMTypeName(TtvSZMType Type);
// Index of the last item equal to S, -1 when none.
int IndexOfString(const QString &S, const QStringList &Items);

// Whether a request and a model contract or founding document are of the same company
// form; true when the first document is not a request.
bool CompanyFormsMatch(const IXMLDocument &RequestDoc, const IXMLDocument &OtherDoc);

} // namespace tv

#endif // Q_MOC_RUN

// The text-packing half of the unit.
#include "core/model/UDocUtilsPacking.h"
