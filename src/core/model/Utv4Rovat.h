#pragma once

#include "core/model/Utv4XMLGenerator.h"

#include <QHash>
#include <QList>
#include <QScopeGuard>

#include <type_traits>

namespace tv {

class TRovat;
class TAlrovat;

// A class reference for sub-entries: each section creates its own sub-entry class, a
// numbered list (the model contract's) its items in the parented form. Either factory is
// null when the class has no constructor of that form.
struct TAlrovatClassRef
{
    const char *Name;
    TAlrovat *(*Create)(TRovat *ParentRovat, int &Position);
    TAlrovat *(*CreateParented)(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName,
                                int &Position) = nullptr;
};
using TAlrovatClass = const TAlrovatClassRef *;

// Handlers whose construction ends with a step that must see the most-derived class
// (a section's first sub-entries) are created through this.
// When that step raises, the handler is freed as if its constructor had raised.
template<typename T, typename... Args>
T *tvNew(Args &&...args)
{
    T *h = new T(std::forward<Args>(args)...);
    auto undo = qScopeGuard([h] { delete h; });
    h->AfterConstruction();
    undo.dismiss();
    return h;
}

template<typename T>
TAlrovatClass AlrovatClassOf(const char *name)
{
    using SectionFactory = TAlrovat *(*)(TRovat *, int &);
    using ParentedFactory = TAlrovat *(*)(ItvXMLHandlerComponent *, const QString &, int &);
    SectionFactory section = nullptr;
    if constexpr (std::is_constructible_v<T, TRovat *, int &>)
        section = [](TRovat *r, int &p) -> TAlrovat * { return tvNew<T>(r, p); };
    ParentedFactory parented = nullptr;
    if constexpr (std::is_constructible_v<T, ItvXMLHandlerComponent *, const QString &, int &>)
        parented = [](ItvXMLHandlerComponent *h, const QString &n, int &p) -> TAlrovat * {
            return tvNew<T>(h, n, p);
        };
    static const TAlrovatClassRef ref{name, section, parented};
    return &ref;
}

// One numbered, repeatable sub-entry ("Alrovat") of a section.
class TAlrovat : public TtvParentedNodeHandler
{
public:
    TAlrovat(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position);
    TAlrovat(TRovat *ParentRovat, int &Position);
    virtual void AfterConstruction() {}

    TRovat *Rovat() const { return FRovat.data(); }
    TtvParentedNodeHandler *Törölve() const { return FTörölve; }
    TtvParentedNodeHandler *Sorszám() const { return FSorszám; }
    bool Duplikált() const { return FDuplikált; }
    void SetDuplikált(bool Value);
    bool Sorszámozott() const { return FSorszámozott; }
    void SetSorszámozott(bool Value);
    // Whether the "Törölve" mark holds "true".
    bool IsDeleted() const;

    int Index() const;
    bool IsLast() const;
    int TovábbiAlrovatok() const;
    TAlrovat *NextSibling() const;
    // Adds a sub-entry at the end of the section.
    void ContinueAlrovat();
    void Discontinue();

protected:
    void DoQueryState() override;
    // Its number may have changed: the section counts it again.
    void OwnNodeChanged() override;
    // For sub-entry classes that build through the three-argument constructor and are
    // still created by their section's class reference.
    void SetRovat(TRovat *Value) { FRovat = Value; }

private:
    THandlerPointer<TRovat> FRovat;
    TtvParentedNodeHandler *FTörölve = nullptr;
    // Guarded: a failed construction frees the number's handler before its sub-entry, and
    // the change that unregistering reports reaches the sub-entry in between.
    THandlerPointer<TtvParentedNodeHandler> FSorszám;
    bool FDuplikált = false;
    bool FSorszámozott = false;
    // In its section's list, and its number in the section's counts (FNumberKey).
    bool FListed = false;
    bool FNumberCounted = false;
    friend class TRovat;
    // The number as the section last counted it, case-folded.
    QString FNumberKey;
};

// A numbered section of the request form with its sub-entries. Create sections with
// tvNew so that the first sub-entries are built after the subclass's constructor.
class TRovat : public TtvParentedNodeHandler
{
public:
    TRovat(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, TAlrovatClass AlrovatClass, int &Position,
           const QString &Rovatszám = QString(), const QString &Leírás = QString(), bool AMandatory = false);
    virtual void AfterConstruction();

    const QList<TAlrovat *> &Alrovatok() const { return FAlrovatok; }
    TAlrovatClass AlrovatClass() const { return FAlrovatClass; }
    int AlrovatEgység() const { return FAlrovatEgység; }
    void SetAlrovatEgység(int Value) { FAlrovatEgység = Value; }
    int ElsőAlrovatEgység() const { return FElsőAlrovatEgység != 0 ? FElsőAlrovatEgység : FAlrovatEgység; }
    void SetElsőAlrovatEgység(int Value) { FElsőAlrovatEgység = Value; }
    bool WarningTovábbításÜresen() const { return FWarningTovábbításÜresen; }
    void SetWarningTovábbításÜresen(bool Value) { FWarningTovábbításÜresen = Value; }

    void SetFejléc(const QString &ARovat, const QString &AFejléc);
    void InitAlrovatok();
    TAlrovat *AddAlrovat(int Position);
    void ContinueLastAlrovat();
    TAlrovat *InsertNewAlrovat(int Position);
    TAlrovat *ContinueAlrovat(TAlrovat *Alrovat);
    void RemoveAlrovat(TAlrovat *Alrovat);
    void Discontinue(TAlrovat *Alrovat);
    virtual void MakeContinuedMandatory();
    virtual void RestoreOriginalMandatory();
    virtual void SorszámUpdate();

    // Told of each sub-entry added to the list (not of removals).
    std::function<void(TAlrovat *)> OnAlrovatAdded;

    int StartingNodeNumber = 0;
    TtvParentedNodeHandler *Rovatszám = nullptr;
    TtvParentedNodeHandler *Fejléc = nullptr;

    void InvalidateState() override;
    // Sets every sub-entry's Duplikált from the numbers as they stand.
    void CheckDuplicates();
    // One sub-entry's number changed: only the counts and flags it concerns are updated.
    void NumberChanged(TAlrovat *Alrovat);
    void SetDuplicateFlags(const QString &Key);

protected:
    void UpdateState() override;
    void DoQueryState() override;

private:
    friend class TAlrovat;
    int AlrovatElementCount() const;
    // Gives one sub-entry its number as SorszámUpdate would; the others keep theirs.
    void NumberOne(TAlrovat *Alrovat, int Index);
    // A listed sub-entry's element or attributes changed.
    void AlrovatNodeChanged(TAlrovat *Alrovat);
    void ForgetNumber(TAlrovat *Alrovat);

    QList<TAlrovat *> FAlrovatok;
    // How many sub-entries hold each number (case-folded), as last counted.
    QHash<QString, int> FNumberCounts;
    bool FNumbersCounted = false;
    // Every numbered sub-entry holds what SorszámUpdate last gave it, counted from
    // FNumberedFrom: adding one at the end then numbers only the new one. Cleared by any
    // number the renumbering did not write and by every change of the list but an append.
    bool FNumbersInPlace = false;
    bool FRenumbering = false;
    int FNumberedFrom = 0;
    int FAlrovatEgység = 1;
    TAlrovatClass FAlrovatClass = nullptr;
    int FElsőAlrovatEgység = 1;
    bool FOriginalMandatory = false;
    bool FOriginalMandatoryKept = false;
    bool FWarningTovábbításÜresen = false;
};

} // namespace tv
