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
        if (n.NodeType() == ntElement && n.LocalName() == AlrovatName())
            ++count;
    return count;
}

void TRovat::InitAlrovatok()
{
    {
        // The numbers are compared once, when every sub-entry stands.
        FBuildingAlrovatok = true;
        const auto built = qScopeGuard([this] { FBuildingAlrovatok = false; });
        for (int i = StartingNodeNumber; i < StartingNodeNumber + ElsőAlrovatEgység(); ++i)
            AddAlrovat(i)->SetMandatory(Mandatory());
        // A loaded document may hold continuations.
        while (AlrovatElementCount() > FAlrovatok.size()) {
            const auto before = FAlrovatok.size();
            ContinueLastAlrovat();
            if (FAlrovatok.size() == before)
                break;
        }
    }
    CheckDuplicates();
    ChildNodeChanged();
}

void TRovat::WatchNumber(TAlrovat *Alrovat)
{
    // A changed number sets the flags of every sub-entry at once, so that each one whose
    // flag changes is invalidated: no state then depends on which one is read first.
    Alrovat->Sorszám()->SubscribeToOnChange([self = QPointer<TRovat>(this)](QObject *) {
        if (self)
            self->CheckDuplicates();
    });
}

TAlrovat *TRovat::AddAlrovat(int Position)
{
    int position = Position;
    TAlrovat *a = FAlrovatClass->Create(this, position);
    MakeContinuedMandatory();
    a->SetMandatory(Mandatory());
    FAlrovatok.append(a);
    if (a->Sorszámozott() && NumbersSubEntries(DocumentType())) {
        a->Sorszám()->MakeConstant(QString::number(FAlrovatok.size()));
        SorszámUpdate();
    }
    WatchNumber(a);
    if (!FBuildingAlrovatok)
        CheckDuplicates();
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
    WatchNumber(a);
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

void TRovat::CheckDuplicates()
{
    // Compared as QString::compare without regard to case does, by case-folded text.
    QHash<QString, int> counts;
    counts.reserve(FAlrovatok.size());
    for (TAlrovat *a : std::as_const(FAlrovatok))
        ++counts[a->Sorszám()->XMLNode().Text().toCaseFolded()];
    for (TAlrovat *a : std::as_const(FAlrovatok))
        a->SetDuplikált(counts.value(a->Sorszám()->XMLNode().Text().toCaseFolded()) > 1);
}

void TRovat::UpdateState()
{
    // A number set without a change report (made constant) has left its handler's state
    // invalid.
    for (TAlrovat *a : std::as_const(FAlrovatok))
        if (!a->Sorszám()->StateValid()) {
            CheckDuplicates();
            break;
        }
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
