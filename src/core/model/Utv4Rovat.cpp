#include "core/model/Utv4Rovat.h"

#include "core/model/Utv4Document.h"

#include <QHash>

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
    SetSorszámozott(true);
    FTörölve = CreateAttributed(this, QStringLiteral("Törölve"));
    FTörölve->SetDefaultValue(QStringLiteral("false"));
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
    FRovat->ContinueLastAlrovat();
    ChildNodeChanged();
}

void TAlrovat::Discontinue()
{
    FRovat->Discontinue(this);
}

void TAlrovat::OwnNodeChanged()
{
    if (FRovat && FSorszám && FRovat->FNumbersCounted)
        FRovat->NumberChanged(this);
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
        if (FAlrovatok.size() == before)
            break;
        for (auto i = before; i < FAlrovatok.size(); ++i)
            elements += FAlrovatok.at(i)->CreationMethod() == xcmCreated;
    }
    ChildNodeChanged();
}

TAlrovat *TRovat::AddAlrovat(int Position)
{
    // Counted again below, with the new sub-entry: only its own number when the others
    // keep theirs.
    const bool counted = FNumbersCounted;
    FNumbersCounted = false;
    int position = Position;
    TAlrovat *a = FAlrovatClass->Create(this, position);
    MakeContinuedMandatory();
    a->SetMandatory(Mandatory());
    FAlrovatok.append(a);
    bool renumbered = false;
    if (a->Sorszámozott() && NumbersSubEntries(DocumentType())) {
        a->Sorszám()->MakeConstant(QString::number(FAlrovatok.size()));
        SorszámUpdate();
        renumbered = true;
    }
    if (counted && !renumbered) {
        a->FNumberKey = a->Sorszám()->XMLNode().Text().toCaseFolded();
        const int count = ++FNumberCounts[a->FNumberKey];
        a->SetDuplikált(count > 1);
        if (count == 2)
            SetDuplicateFlags(a->FNumberKey);
        FNumbersCounted = true;
    } else {
        CheckDuplicates();
    }
    if (OnAlrovatAdded)
        OnAlrovatAdded(a);
    return a;
}

void TRovat::ContinueLastAlrovat()
{
    const int n = int(FAlrovatok.size());
    for (int p = n + StartingNodeNumber; p < n + StartingNodeNumber + FAlrovatEgység; ++p)
        AddAlrovat(p);
}

TAlrovat *TRovat::InsertNewAlrovat(int Position)
{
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
    SorszámUpdate();
    CheckDuplicates();
    if (OnAlrovatAdded)
        OnAlrovatAdded(a);
    return a;
}

TAlrovat *TRovat::ContinueAlrovat(TAlrovat *Alrovat)
{
    return InsertNewAlrovat(int(FAlrovatok.indexOf(Alrovat)) + 1);
}

void TRovat::RemoveAlrovat(TAlrovat *Alrovat)
{
    FNumbersCounted = false;
    FAlrovatok.removeOne(Alrovat);
    RemoveChild(Alrovat);
    CheckDuplicates();
    RestoreOriginalMandatory();
}

void TRovat::Discontinue(TAlrovat *Alrovat)
{
    const qsizetype i = FAlrovatok.indexOf(Alrovat);
    if (i >= 0)
        while (FAlrovatok.size() > i + 1)
            RemoveAlrovat(FAlrovatok.last());
    RestoreOriginalMandatory();
}

void TRovat::MakeContinuedMandatory()
{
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
    for (int i = 0; i < FAlrovatok.size(); ++i) {
        TAlrovat *a = FAlrovatok.at(i);
        if (!a->Sorszámozott())
            continue;
        a->Sorszám()->MakeConstant(QString::number(i + StartingNodeNumber + 1));
        a->Sorszám()->SetControlValueFromXML();
    }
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
        a->FNumberKey = a->Sorszám()->XMLNode().Text().toCaseFolded();
        ++FNumberCounts[a->FNumberKey];
    }
    for (TAlrovat *a : std::as_const(FAlrovatok))
        a->SetDuplikált(FNumberCounts.value(a->FNumberKey) > 1);
    FNumbersCounted = true;
}

void TRovat::NumberChanged(TAlrovat *Alrovat)
{
    QString key = Alrovat->Sorszám()->XMLNode().Text().toCaseFolded();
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
    TtvParentedNodeHandler::DoQueryState();
    if (FWarningTovábbításÜresen && State() == tvsIrrelevant && !FAlrovatok.isEmpty()
        && FAlrovatok.first()->State() == tvsWarning) {
        SetState(tvsWarning);
        SetStateString(FAlrovatok.first()->StateString());
    }
}

} // namespace tv
