#pragma once

// Element types the request form uses again and again: country code, structured address,
// dates and the change date with its warning mode, the registry's identifiers, tax
// identifiers and tax numbers, currency codes; the three sub-entry bases most name and
// address sections derive from; and the copy and normalising helpers around them.

#include "core/codelists/Utv4XMLChecker.h"
#include "core/model/Utv4Records.h"
#include "core/model/Utv4Rovat.h"
#include "core/model/Utv4XMLGenerator.h"

#include <QDate>
#include <QList>
#include <QString>

#include <cstdint>

// moc reads only ASCII names and has nothing to find here.
#ifndef Q_MOC_RUN

namespace tv::request {

// ---------------------------------------------------------------------------------------
// Country code and address

// A two-letter country code. Where HUAllowed is false, "HU" is questioned (the place
// expects a foreign country).
class TOrszág : public TtvParentedNodeHandler
{
public:
    TOrszág(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    bool HUAllowed() const { return FHUAllowed; }
    void SetHUAllowed(bool Value);
    // An empty country counts as Hungary.
    bool IsHungary();
    // Whether the code (as this place reads it) is in the list of all countries.
    bool IsListed();

protected:
    void DoQueryState() override;
    void DoCheckWarning() override;

private:
    bool FHUAllowed = true;
};

// A structured address in eleven parts.
class TTagoltCím;

// A part of an address checked by the address itself. A large request holds tens of
// thousands: the check is a plain function, not a closure of each part's own.
class TCímRész : public TtvParentedNodeHandler
{
public:
    using TCheck = void (*)(TTagoltCím &Address, TCímRész &Part);
    TCímRész(TTagoltCím *Address, const QString &NodeName, int &Position, TCheck Check);

protected:
    void DoQueryState() override;

private:
    TTagoltCím *FAddress;
    TCheck FCheck;
};

class TTagoltCím : public TtvParentedNodeHandler, public ICím
{
public:
    TTagoltCím(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    bool HUAllowed() const;
    void SetHUAllowed(bool Value);
    bool NoCountryCodeAllowed() const { return FNoCountryCodeAllowed; }
    void SetNoCountryCodeAllowed(bool Value);
    // Off for addresses abroad whose parts follow no Hungarian rules at all.
    bool HungarianAddressChecksAllowed() const { return FHungarianAddressChecksAllowed; }
    void SetHungarianAddressChecksAllowed(bool Value) { FHungarianAddressChecksAllowed = Value; }
    // Whether a listed postal code and town without a street type is questioned.
    bool JellegNeeded() const { return FJellegNeeded; }
    void SetJellegNeeded(bool Value) { FJellegNeeded = Value; }
    // The Hungarian rules apply: checks allowed and the country is Hungary.
    bool IsHungarian();

    bool Clear() override;
    void GetCím(TCím &Cím) override;
    void SetCím(const TCím &Cím) override;

    TOrszág *Ország = nullptr;
    TtvParentedNodeHandler *Irsz = nullptr;
    TtvParentedNodeHandler *Hely = nullptr;
    TtvParentedNodeHandler *Kerület = nullptr; // "Ker"
    TtvParentedNodeHandler *Terület = nullptr;
    TtvParentedNodeHandler *Jelleg = nullptr;
    TtvParentedNodeHandler *Hsz = nullptr;
    TtvParentedNodeHandler *Épület = nullptr;
    TtvParentedNodeHandler *Lépcsőház = nullptr;
    TtvParentedNodeHandler *Szint = nullptr;
    TtvParentedNodeHandler *Ajtó = nullptr;

protected:
    void UpdateState() override;
    void DoQueryState() override;
    void DoCheckWarning() override;

private:
    void CheckIrsz();
    void CheckJelleg();
    void CheckFormat(ItvXMLHandlerComponent *Part, bool (*Valid)(const QString &), const QString &Message);
    void CheckAjtó();
    void InvalidateDependentParts();

    bool FNoCountryCodeAllowed = false;
    bool FHungarianAddressChecksAllowed = true;
    bool FJellegNeeded = true;
};

// A residence: one mandatory structured address.
class TLakóhelyType : public TtvParentedNodeHandler
{
public:
    TLakóhelyType(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    TTagoltCím *TagoltCím = nullptr;
};

// ---------------------------------------------------------------------------------------
// Dates

// A date "yyyy-MM-dd" of the request form (not the model-wide tv::TDátum).
class TDátum : public TtvParentedNodeHandler
{
public:
    TDátum(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    // False for a text with a space or one that does not read as a date.
    bool TryGetDate(QDate &Date);

protected:
    void DoQueryState() override;
};

// The date of a registered change. Every live one is in the change-date registry, whose
// mode decides whether a missing (1) or a given (2) change date is questioned.
class TVáltozásIdőpontja : public TDátum
{
public:
    TVáltozásIdőpontja(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);
    ~TVáltozásIdőpontja() override;

protected:
    void DoQueryState() override;
};

// Change-date warning mode of a document: 0 no date warnings (every document starts so),
// 1 a missing change date warns, 2 a given change date warns.
std::uint8_t VáltozásIdőpontjaMode(const TtvDocument *Document);
// Stores a different mode for the document and re-evaluates its live change dates and
// their parents.
void SetVáltozásIdőpontjaMode(TtvDocument *Document, std::uint8_t Value);
// The live change-date handlers in creation order (not owned).
const QList<TVáltozásIdőpontja *> &VáltozásIdőpontjaList();
// Program start: every document at mode 0.
void InitVáltozásIdőpontjai();

// ---------------------------------------------------------------------------------------
// Registry identifiers, tax identifiers, currency

class TCégbíróságiHatározatSzáma : public TtvParentedNodeHandler
{
public:
    TCégbíróságiHatározatSzáma(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

protected:
    void DoQueryState() override;
};

// A company registration number, as an element or (CreateAttributed) as an attribute.
class TCégjegyzékszám2 : public TtvParentedNodeHandler
{
public:
    TCégjegyzékszám2(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);
    TCégjegyzékszám2(Attributed, ItvXMLHandlerComponent *OwnerHandler, const QString &NodeName);

protected:
    void DoQueryState() override;
};

// A court code.
class TJelzőszám : public TtvParentedNodeHandler
{
public:
    TJelzőszám(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

protected:
    void DoQueryState() override;
};

// A Hungarian personal tax identification mark: ten digits starting with 8, the last a
// check digit; digits 2 to 6 encode the birth date.
class TAdóazonosítóJel : public TtvParentedNodeHandler
{
public:
    TAdóazonosítóJel(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

    bool CheckEnabled() const { return FCheckEnabled; }
    void SetCheckEnabled(bool Value) { FCheckEnabled = Value; }
    bool ChecksumCheck() const { return FChecksumCheck; }
    void SetChecksumCheck(bool Value) { FChecksumCheck = Value; }
    // Whether the mark's birth date is Dátum's date; false when Dátum does not read.
    bool CheckAgainstDátum(TDátum *Dátum);

protected:
    void DoQueryState() override;

private:
    bool FCheckEnabled = true;
    bool FChecksumCheck = true;
};

class TKülföldiAdóazonosítóJel : public TtvParentedNodeHandler
{
public:
    TKülföldiAdóazonosítóJel(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);
};

// A Hungarian tax number: eleven digits, the eighth a check digit.
class TAdószám : public TtvParentedNodeHandler
{
public:
    TAdószám(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);

protected:
    void DoQueryState() override;
};

class TKülföldiAdószám : public TtvParentedNodeHandler
{
public:
    TKülföldiAdószám(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);
};

// An ISO 4217 currency code.
class TPénznem : public TtvParentedNodeHandler
{
public:
    using TtvParentedNodeHandler::TtvParentedNodeHandler;

protected:
    void DoQueryState() override;
    void DoCheckWarning() override;
};

// Pure forms of the tax checks.
// The mark passes the pattern and, with Checksum, its check digit.
bool IsValidTaxId(const QString &Text, bool Checksum);
// Eleven characters whose first eight are digits with a matching check digit.
bool IsValidTaxNumber(const QString &Text);
// The birth date that a tax identification mark encodes (1867-01-01 when it encodes none).
QDate TaxIdBirthDate(const QString &Text);

// ---------------------------------------------------------------------------------------
// Shared sub-entry bases

class TAlrovat_NévVáltozásidőpontja : public TAlrovat
{
public:
    TAlrovat_NévVáltozásidőpontja(TRovat *ParentRovat, int &Position);

    TtvParentedNodeHandler *Név = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
};

class TAlrovat_NévNyelvVáltozásidőpontja : public TAlrovat
{
public:
    TAlrovat_NévNyelvVáltozásidőpontja(TRovat *ParentRovat, int &Position);

    TtvParentedNodeHandler *Név = nullptr;
    TtvParentedNodeHandler *Nyelv = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    void DoQueryState() override;
};

class TAlrovat_CímVáltozásIdőpontja : public TAlrovat
{
public:
    TAlrovat_CímVáltozásIdőpontja(TRovat *ParentRovat, int &Position);

    TTagoltCím *Cím = nullptr; // "TagoltCím"
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
};

// ---------------------------------------------------------------------------------------
// Copy and normalising helpers

// Copies the text of one leaf element into another, refreshes the target's control and
// invalidates its state; does nothing unless both are leaf elements.
void CopyNodeText(TtvNodeHandler *Source, TtvNodeHandler *Target);
// The eleven parts, in child order, then the target's state.
void CopyTagoltCím(TTagoltCím *Source, TTagoltCím *Target);

// NormalizeTaxId and NormalizeTaxNumber live with the field checks
// (core/codelists/Utv4XMLChecker.h), where the upgrade chain reaches them too.

} // namespace tv::request

#endif // Q_MOC_RUN
