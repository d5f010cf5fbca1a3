/*
 * Keeps a section's repeatable sub-entries in step with their XML elements and with each other.
 * AddAlrovat and InsertNewAlrovat create a handler, list it, number it where the document type
 * calls for that, and check for duplicates. A change to a listed sub-entry's number comes back
 * through OwnNodeChanged and AlrovatNodeChanged, which update the counts and duplicate flags that
 * DoQueryState turns into errors. FNumbersInPlace and FNumbersCounted say whether numbers and
 * counts can be updated for one sub-entry or must be redone for the whole section.
 */
#include "core/model/Utv4Rovat.h"

#include "core/model/Utv4Document.h"

#include <QHash>
#include <QScopedValueRollback>

namespace tv {

namespace {
const QString &AlrovatName()
{
    static const QString name = QStringLiteral("Alrovat");
    return name;
}
bool NumbersSubEntries(TDocumentType type)
{
    // In change requests and name reservations the user types the numbers, which refer
    // to the registry's existing entries.
    return type == dtNone || type == dtRegistration;
}
} // namespace

// ---------------------------------------------------------------------------------
// TAlrovat

TAlrovat::TAlrovat(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TtvParentedNodeHandler(ParentHandler, NodeName, Position)
{
    FSorszám = CreateAttributed(this, QStringLiteral("sorszám"));
    WatchOwnNode();
    // The flag starts out false, so this call gets past the equality check and makes the number
    // mandatory. FRovat is still null here, so building a sub-entry does not mark the section's
    // numbering as stale.
    SetSorszámozott(true);
    FTörölve = CreateAttributed(this, QStringLiteral("Törölve"));
    FTörölve->SetDefaultValue(QStringLiteral("false"));
    // Only a blank mark is filled in; a loaded "true" survives.
    if (FTörölve->XMLNode().Text().isEmpty()) {
        IXMLNode attr = FTörölve->XMLNode();
        attr.SetText(QStringLiteral("false"));
    }
}

TAlrovat::TAlrovat(TRovat *ParentRovat, int &Position) : TAlrovat(ParentRovat, AlrovatName(), Position)
{
    FRovat = ParentRovat;
}

void TAlrovat::SetDuplikált(bool Value)
{
    if (Value == FDuplikált)
        return;
    FDuplikált = Value;
    InvalidateState();
}

void TAlrovat::SetSorszámozott(bool Value)
{
    if (Value == FSorszámozott)
        return;
    if (Value)
        FSorszám->MakeMandatory(QStringLiteral("Az alrovat sorszámának kitöltése kötelező."));
    else
        FSorszám->SetMandatory(false);
    FSorszámozott = Value;
    if (FRovat)
        FRovat->FNumbersInPlace = false;
    // Whoever numbers it hears of it as of a change of its attributes.
    OwnNodeChanged();
}

bool TAlrovat::IsDeleted() const
{
    return FTörölve && FTörölve->XMLNode().Text() == QLatin1String("true");
}

int TAlrovat::Index() const
{
    return FRovat ? int(FRovat->Alrovatok().indexOf(const_cast<TAlrovat *>(this))) : -1;
}

bool TAlrovat::IsLast() const
{
    return FRovat && Index() == FRovat->Alrovatok().size() - 1;
}

int TAlrovat::TovábbiAlrovatok() const
{
    const int i = Index();
    return i < 0 ? 0 : int(FRovat->Alrovatok().size()) - i - 1;
}

TAlrovat *TAlrovat::NextSibling() const
{
    const int i = Index();
    if (i < 0 || i + 1 >= FRovat->Alrovatok().size())
        return nullptr;
    return FRovat->Alrovatok().at(i + 1);
}

void TAlrovat::ContinueAlrovat()
{
    // New sub-entries go to the end of the section, AlrovatEgység() of them, wherever this one
    // stands. FRovat must be set.
    FRovat->ContinueLastAlrovat();
    ChildNodeChanged();
}

void TAlrovat::Discontinue()
{
    FRovat->Discontinue(this);
}

void TAlrovat::OwnNodeChanged()
{
    // FListed keeps changes made during construction or removal away from the section, whose
    // counts do not cover the sub-entry then.
    if (FRovat && FSorszám && FListed)
        FRovat->AlrovatNodeChanged(this);
}

void TAlrovat::DoQueryState()
{
    if (FSorszámozott && FDuplikált) {
        SetState(tvsError);
        SetStateString(QStringLiteral("Az alrovat sorszám nem egyedi."));
        return;
    }
    if (Mandatory() && !Changed()) {
        SetState(tvsError);
        SetStateString(FRovat && FRovat->Alrovatok().size() > 1
                           ? QStringLiteral("Bejelölte \"Folytatás\"-t, de nem töltötte ki a rovatot.")
                           : QStringLiteral("A rovat kitöltése kötelező."));
    }
    if (State() != tvsError)
        TtvParentedNodeHandler::DoQueryState();
}

// ---------------------------------------------------------------------------------
// TRovat

TRovat::TRovat(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, TAlrovatClass AlrovatClass,
               int &Position, const QString &Rovatszám, const QString &Leírás, bool AMandatory)
    : TtvParentedNodeHandler(ParentHandler, NodeName, Position), FAlrovatClass(AlrovatClass)
{
    SetFejléc(Rovatszám, Leírás);
    SetMandatory(AMandatory);
}

void TRovat::AfterConstruction()
{
    if (FAlrovatClass)
        InitAlrovatok();
}

void TRovat::SetFejléc(const QString &ARovat, const QString &AFejléc)
{
    if (!ARovat.isEmpty()) {
        Rovatszám = CreateAttributed(this, QStringLiteral("rovat"));
        Rovatszám->MakeConstant(ARovat);
    }
    if (!AFejléc.isEmpty()) {
        Fejléc = CreateAttributed(this, QStringLiteral("fejléc"));
        Fejléc->MakeConstant(AFejléc);
    }
}

int TRovat::AlrovatElementCount() const
{
    int count = 0;
    for (IXMLNode n = XMLNode().FirstChild(); n; n = n.NextSibling())
        if (n.NodeType() == ntElement && n.HasLocalName(AlrovatName()))
            ++count;
    return count;
}

void TRovat::InitAlrovatok()
{
    for (int i = StartingNodeNumber; i < StartingNodeNumber + ElsőAlrovatEgység(); ++i)
        AddAlrovat(i)->SetMandatory(Mandatory());
    // A loaded document may hold continuations. Counted once: each continuation finds
    // its element, or adds one.
    int elements = AlrovatElementCount();
    while (elements > FAlrovatok.size()) {
        const auto before = FAlrovatok.size();
        ContinueLastAlrovat();
        // With an AlrovatEgység of 0 nothing is added, and the loop would never end.
        if (FAlrovatok.size() == before)
            break;
        // A sub-entry that had to create its element raises the element count as well. With 2
        // elements, one sub-entry and a unit of 2, the new pair finds one element and creates one:
        // both totals are then 3.
        for (auto i = before; i < FAlrovatok.size(); ++i)
            elements += FAlrovatok.at(i)->CreationMethod() == xcmCreated;
    }
    ChildNodeChanged();
}

TAlrovat *TRovat::AddAlrovat(int Position)
{
    // The new sub-entry is counted and numbered once it is in the list; until then its
    // number changes are not the section's. The others keep their numbers and counts:
    // loading a section of n sub-entries costs n steps, not n squared.
    int position = Position;
    TAlrovat *a = FAlrovatClass->Create(this, position);
    // Must precede the append: it acts only while the list holds exactly one sub-entry, and the
    // new one then takes over the mandatory flag it sets.
    MakeContinuedMandatory();
    a->SetMandatory(Mandatory());
    FAlrovatok.append(a);
    a->FListed = true;
    bool renumbered = false;
    if (a->Sorszámozott() && NumbersSubEntries(DocumentType())) {
        // Numbering just the new one needs unbroken numbers counted from the same start;
        // StartingNodeNumber is public and may have changed since FNumberedFrom was noted.
        const bool othersInPlace = FNumbersInPlace && FNumberedFrom == StartingNodeNumber;
        {
            const QScopedValueRollback<bool> renumbering(FRenumbering, true);
            a->Sorszám()->MakeConstant(QString::number(FAlrovatok.size()));
        }
        if (othersInPlace) {
            const QScopedValueRollback<bool> renumbering(FRenumbering, true);
            NumberOne(a, int(FAlrovatok.size()) - 1);
        } else {
            SorszámUpdate();
            renumbered = true;
        }
    }
    if (FNumbersCounted && !renumbered) {
        a->FNumberKey = a->Sorszám()->XMLNode().Text().toCaseFolded();
        a->FNumberCounted = true;
        const int count = ++FNumberCounts[a->FNumberKey];
        a->SetDuplikált(count > 1);
        // At 2 the earlier holder has just become a duplicate too; from 3 on the others are
        // flagged already.
        if (count == 2)
            SetDuplicateFlags(a->FNumberKey);
    } else {
        CheckDuplicates();
    }
    if (OnAlrovatAdded)
        OnAlrovatAdded(a);
    return a;
}

void TRovat::ContinueLastAlrovat()
{
    // Taken before the loop, as each AddAlrovat lengthens the list. With 3 sub-entries, a start of
    // 0 and a unit of 2, the positions are 3 and 4.
    const int n = int(FAlrovatok.size());
    for (int p = n + StartingNodeNumber; p < n + StartingNodeNumber + FAlrovatEgység; ++p)
        AddAlrovat(p);
}

TAlrovat *TRovat::InsertNewAlrovat(int Position)
{
    // Incremental counting is off until CheckDuplicates rebuilds the counts below. If Create
    // raises, the flag stays false and the next state update recounts.
    FNumbersCounted = false;
    const int count = int(FAlrovatok.size());
    int xmlIndex = Position < count ? FAlrovatok.at(Position)->IndexOfXMLNode() : StartingNodeNumber + count;
    const IXMLNode added = XMLNode().AddChild(AlrovatName(), xmlIndex);
    // A sub-entry that cannot be built leaves no empty element behind.
    auto undo = qScopeGuard([this, added] { XMLNode().ChildNodes().Remove(added); });
    TAlrovat *a = FAlrovatClass->Create(this, xmlIndex);
    undo.dismiss();
    MakeContinuedMandatory();
    a->SetMandatory(Mandatory());
    if (Position < count)
        FAlrovatok.insert(Position, a);
    else
        FAlrovatok.append(a);
    a->FListed = true;
    SorszámUpdate();
    CheckDuplicates();
    if (OnAlrovatAdded)
        OnAlrovatAdded(a);
    return a;
}

TAlrovat *TRovat::ContinueAlrovat(TAlrovat *Alrovat)
{
    // An unlisted Alrovat has index -1, so the new sub-entry then goes to the front.
    return InsertNewAlrovat(int(FAlrovatok.indexOf(Alrovat)) + 1);
}

void TRovat::RemoveAlrovat(TAlrovat *Alrovat)
{
    if (const qsizetype i = FAlrovatok.indexOf(Alrovat); i >= 0) {
        // It leaves the list and the counts before RemoveChild, so that changes reported while the
        // handler goes do not reach the section through OwnNodeChanged.
        FAlrovatok.removeAt(i);
        Alrovat->FListed = false;
        // Only the sub-entries after it move up.
        if (i != FAlrovatok.size())
            FNumbersInPlace = false;
        if (FNumbersCounted && Alrovat->FNumberCounted)
            ForgetNumber(Alrovat);
        else
            FNumbersCounted = false;
    }
    RemoveChild(Alrovat);
    if (!FNumbersCounted)
        CheckDuplicates();
    RestoreOriginalMandatory();
}

void TRovat::ForgetNumber(TAlrovat *Alrovat)
{
    Alrovat->FNumberCounted = false;
    const auto it = FNumberCounts.find(Alrovat->FNumberKey);
    if (it == FNumberCounts.end())
        return;
    // Going from 2 to 1 frees the remaining holder of its duplicate flag. RemoveAlrovat has
    // already taken Alrovat off the list, so only that holder is touched.
    if (--*it <= 0)
        FNumberCounts.erase(it);
    else if (*it == 1)
        SetDuplicateFlags(Alrovat->FNumberKey);
}

void TRovat::Discontinue(TAlrovat *Alrovat)
{
    const qsizetype i = FAlrovatok.indexOf(Alrovat);
    // From the end backwards: each one removed is the last, so the numbers before it stay in
    // place.
    if (i >= 0)
        while (FAlrovatok.size() > i + 1)
            RemoveAlrovat(FAlrovatok.last());
    RestoreOriginalMandatory();
}

void TRovat::MakeContinuedMandatory()
{
    // Only the step from one sub-entry to two changes anything, so the flag saved is the one from
    // before the continuation.
    if (FAlrovatok.size() != 1)
        return;
    FOriginalMandatory = Mandatory();
    FOriginalMandatoryKept = true;
    SetMandatory(true);
    TAlrovat *first = FAlrovatok.first();
    first->SetMandatory(true);
    first->ChildNodeChanged();
}

void TRovat::RestoreOriginalMandatory()
{
    // Only what a continuation changed is restored: a section never continued keeps its flag.
    if (FAlrovatok.size() != FElsőAlrovatEgység || !FOriginalMandatoryKept)
        return;
    // Cleared so that a continuation is undone once and a mandatory flag set later is not
    // overwritten.
    FOriginalMandatoryKept = false;
    SetMandatory(FOriginalMandatory);
    for (int i = 0; i < FElsőAlrovatEgység && i < FAlrovatok.size(); ++i) {
        FAlrovatok.at(i)->SetMandatory(Mandatory());
        FAlrovatok.at(i)->ChildNodeChanged();
    }
}

void TRovat::SorszámUpdate()
{
    if (!NumbersSubEntries(DocumentType()))
        return;
    // Stays false until every number is written, so an exception halfway leads to a full
    // renumbering at the next append.
    FNumbersInPlace = false;
    {
        const QScopedValueRollback<bool> renumbering(FRenumbering, true);
        for (int i = 0; i < FAlrovatok.size(); ++i)
            NumberOne(FAlrovatok.at(i), i);
    }
    FNumbersInPlace = true;
    FNumberedFrom = StartingNodeNumber;
}

void TRovat::NumberOne(TAlrovat *Alrovat, int Index)
{
    // An unnumbered sub-entry still uses up its place: with a start of 0, three sub-entries whose
    // middle one is unnumbered get 1 and 3.
    if (!Alrovat->Sorszámozott())
        return;
    Alrovat->Sorszám()->MakeConstant(QString::number(Index + StartingNodeNumber + 1));
    Alrovat->Sorszám()->SetControlValueFromXML();
}

void TRovat::AlrovatNodeChanged(TAlrovat *Alrovat)
{
    // The renumbering writes each number as text and default alike: a number that
    // differs from its default was written by someone else.
    if (FNumbersInPlace && !FRenumbering && Alrovat->Sorszámozott()
        && !Alrovat->Sorszám()->XMLNode().TextEquals(Alrovat->Sorszám()->DefaultValue()))
        FNumbersInPlace = false;
    if (FNumbersCounted && Alrovat->FNumberCounted)
        NumberChanged(Alrovat);
}

void TRovat::InvalidateState()
{
    // The flags follow each number as it changes (TAlrovat::OwnNodeChanged), so that
    // each sub-entry whose flag changes is invalidated at once: a sub-entry's state then
    // never depends on which state was read first.
    if (!FNumbersCounted)
        CheckDuplicates();
    TtvParentedNodeHandler::InvalidateState();
}

void TRovat::CheckDuplicates()
{
    // Compared as QString::compare without regard to case does, by case-folded text.
    FNumberCounts.clear();
    FNumberCounts.reserve(FAlrovatok.size());
    for (TAlrovat *a : std::as_const(FAlrovatok)) {
        // The key is kept with the sub-entry, so its old count can still be found once the text
        // has changed. Blank numbers share a key like any other equal texts.
        a->FNumberKey = a->Sorszám()->XMLNode().Text().toCaseFolded();
        a->FNumberCounted = true;
        ++FNumberCounts[a->FNumberKey];
    }
    // A second pass, since the first holder of a number cannot know of a later one until all are
    // counted.
    for (TAlrovat *a : std::as_const(FAlrovatok))
        a->SetDuplikált(FNumberCounts.value(a->FNumberKey) > 1);
    FNumbersCounted = true;
}

// Moves one sub-entry from its old number's count to the new one's. For 1, 2, 2 with the last
// changed to 1, the count of 2 falls to one, which clears the middle flag, and the count of 1
// rises to two, which flags the first.
void TRovat::NumberChanged(TAlrovat *Alrovat)
{
    QString key = Alrovat->Sorszám()->XMLNode().Text().toCaseFolded();
    // Changes of other attributes end here, as do changes of case alone.
    if (key == Alrovat->FNumberKey)
        return;
    const QString old = std::exchange(Alrovat->FNumberKey, std::move(key));
    if (auto it = FNumberCounts.find(old); it != FNumberCounts.end() && --*it <= 0)
        FNumberCounts.erase(it);
    const int count = ++FNumberCounts[Alrovat->FNumberKey];
    Alrovat->SetDuplikált(count > 1);
    // Only where a count crosses between one and two do the other holders' flags change.
    if (FNumberCounts.value(old) == 1)
        SetDuplicateFlags(old);
    if (count == 2)
        SetDuplicateFlags(Alrovat->FNumberKey);
}

void TRovat::SetDuplicateFlags(const QString &Key)
{
    const bool duplicate = FNumberCounts.value(Key) > 1;
    for (TAlrovat *a : std::as_const(FAlrovatok))
        if (a->FNumberKey == Key)
            a->SetDuplikált(duplicate);
}

void TRovat::UpdateState()
{
    if (!FNumbersCounted)
        CheckDuplicates();
    TtvParentedNodeHandler::UpdateState();
}

void TRovat::DoQueryState()
{
    // The base class decides first; only a section it finds irrelevant takes over the warning and
    // text of its first sub-entry, and only when the option is on.
    TtvParentedNodeHandler::DoQueryState();
    if (FWarningTovábbításÜresen && State() == tvsIrrelevant && !FAlrovatok.isEmpty()
        && FAlrovatok.first()->State() == tvsWarning) {
        SetState(tvsWarning);
        SetStateString(FAlrovatok.first()->StateString());
    }
}

} // namespace tv
