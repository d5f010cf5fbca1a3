#pragma once

// The chapters of a model contract as data. Each of the seven types has its opening
// stripe with the list caption, then its chapters in order, each with its title, its
// panel class and the element its panel is bound to; after the chapters, one wiring row
// links the closing chapter's signatures to the members' chapters. The view reads these
// in one loop; the panels reach each other only through the small interfaces below, so
// a stand-in panel, which has none of them, leaves the link undone.

#include "core/model/UDocUtils.h"

#include <QString>

#include <functional>
#include <span>

class QObject;
class QWidget;

namespace tv {
class TtvStripe;
}
namespace tv::contract {
class TEcTagAdatai;
}

namespace tv::contract::view {

struct TSZMChapter
{
    const char16_t *Title;
    const char *PanelClass;
    // The bound element, as local names below "SzerződésMinta" joined by "/"; "" is the
    // root itself; null: the panel has no handler and its list item no icon.
    const char16_t *BoundTo;
    // The chapter number an activity panel writes into its clauses; null: its own.
    const char16_t *Fejezet = nullptr;
};

struct TSZMTypeTable
{
    TtvSZMType Type;
    const char *OpeningClass;
    // The opening stripe's mode (TtvSSzerzodesmintaKezdete.SetMode); 0: it has none.
    int OpeningMode;
    const char16_t *ListCaption;
    std::span<const TSZMChapter> Chapters;
};

// What a type's closing chapter is linked to once its chapters stand.
enum class TSZMWiringKind {
    // A signature panel inside the closing chapter, found by its name, gets a handler
    // and rebuilds its rows from the members (UpdateChildren) whenever they change.
    Signatories,
    // The closing chapter itself shows the sole member's name (UpdateName).
    MemberName,
};

// The required elements a type's chapters may have no control for.
enum TSZMNotRequired : unsigned {
    nrLiability = 1,     // the members' liability: a chapter of fixed words, or none
    nrDeputy = 2,        // the deputy auditor, where the auditor has no deputy block
    nrZrtDeputy = 4,     // the same for the auditor of the Zrt's non-cash contribution
    nrPublication = 8,   // the publication clause
    nrContributions = 16 // the members' contributions
};

struct TSZMWiring
{
    TtvSZMType Type;
    TSZMWiringKind Kind;
    // Before the closing chapter: the counter-signature is kept Base64-encoded.
    bool Base64CounterSignature;
    // The signature panel's object name inside the closing chapter (Signatories).
    const char *Target;
    // The element handed to the signature panel, or to the closing chapter's member field.
    const char16_t *TargetBoundTo;
    // Set on the signature panel before its handler; 0 leaves it.
    int MinimumCount;
    // The members' chapters (1-based positions in the type's table); 0 ends the list.
    int Sources[2];
    // Required elements no chapter of the type has a control for (TSZMNotRequired): the
    // type's contract is complete without them.
    unsigned NotRequired;
};

// The table of a type; null for tvSZMUndefined and any value outside the seven.
const TSZMTypeTable *SZMTypeTable(TtvSZMType Type);
const TSZMWiring *SZMWiring(TtvSZMType Type);
// Every type's table, in the order of the type values.
std::span<const TSZMTypeTable> SZMTypeTables();

// --- what panels offer one another

// A members' chapter: it tells when a member's name changes or a member row comes or goes.
// Context is the listener: once it is freed the chapter tells it nothing more.
class ISZMTagChangeSource
{
public:
    using TTagChange = std::function<void(QObject *Sender)>;
    virtual ~ISZMTagChangeSource() = default;
    virtual void SetTagChange(QObject *Context, TTagChange Handler) = 0;
};

// A signature panel that keeps one row per member.
class ISZMSignatories
{
public:
    virtual ~ISZMSignatories() = default;
    virtual void UpdateChildren(QObject *Sender) = 0;
    virtual void SetMinimumCount(int Value) = 0;
};

// A closing chapter that shows the sole member's name under the signature line.
class ISZMMemberName
{
public:
    virtual ~ISZMMemberName() = default;
    virtual void SetEcTagAdatai(TEcTagAdatai *Value) = 0;
    virtual void UpdateName(QObject *Sender) = 0;
};

// An activity chapter: whether its activity codes are printed, and the chapter number its
// clauses carry.
class ISZMActivityChapter
{
public:
    virtual ~ISZMActivityChapter() = default;
    virtual void SetPrintTEAOR(bool Value) = 0;
    virtual void SetFejezet(const QString &Value) = 0;
};

} // namespace tv::contract::view
