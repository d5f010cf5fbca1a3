#pragma once

// Stripes: the horizontal bands of the editor papers, each a frame bound to one node
// handler; and the light references that stand in for a band while it has no frame.

#include "core/editor/Utv4ComponentPrinter.h"
#include "core/model/Utv4Intf.h"
#include "core/model/Utv4NodeHandler.h"

#include <QFrame>
#include <QList>
#include <QMargins>
#include <QMetaObject>
#include <QPoint>
#include <QPointer>
#include <QSize>

#include <functional>

class QPainter;

namespace tv {

class TtvStripe;
class TStripeReference;
class TStripeReferenceObjectList;

// Class reference of a stripe: how to make one with no owner, and whether a frame is
// of the class or of a descendant. One value per class, compared by identity.
struct TtvStripeClassRef
{
    const char *Name;
    TtvStripe *(*Create)(QWidget *AOwner);
    bool (*IsInstance)(const TtvStripe *Stripe);
};
using TtvStripeClass = const TtvStripeClassRef *;

template<typename T>
TtvStripeClass StripeClassOf(const char *Name)
{
    static const TtvStripeClassRef ref{Name, [](QWidget *o) -> TtvStripe * { return new T(o); },
                                       [](const TtvStripe *s) { return dynamic_cast<const T *>(s) != nullptr; }};
    return &ref;
}

// Put in the public part of every stripe class: its class reference and ClassType.
#define TV_STRIPE_CLASS(T)                                                                                   \
    static ::tv::TtvStripeClass StaticStripeClass() { return ::tv::StripeClassOf<T>(#T); }                   \
    ::tv::TtvStripeClass ClassType() const override { return StaticStripeClass(); }

// Class reference of a stripe reference (the papers create the kind a stripe class asks for).
struct TStripeReferenceClassRef
{
    const char *Name;
    TStripeReference *(*Create)(TStripeReferenceObjectList *AStripeReferenceObjectList);
};
using TStripeReferenceClass = const TStripeReferenceClassRef *;

template<typename T>
TStripeReferenceClass StripeReferenceClassOf(const char *Name)
{
    static const TStripeReferenceClassRef ref{
        Name, [](TStripeReferenceObjectList *l) -> TStripeReference * { return new T(l); }};
    return &ref;
}

// A paper whose every band is a real frame: a stripe that changed height makes it
// re-stack its bands.
class IRealStripePaper
{
public:
    virtual ~IRealStripePaper() = default;
    virtual void AlignPaper() = 0;
    virtual void ForceRepairStripePosition() = 0;
};

class TtvStripe : public QFrame, public IPrintable
{
    Q_OBJECT

public:
    explicit TtvStripe(QWidget *AOwner = nullptr);
    ~TtvStripe() override;

    static TtvStripeClass StaticStripeClass() { return StripeClassOf<TtvStripe>("TtvStripe"); }
    // The pool key; every descendant answers its own class (TV_STRIPE_CLASS).
    virtual TtvStripeClass ClassType() const { return StaticStripeClass(); }

    // --- bound handler and the stripe's life on a paper
    ItvXMLHandlerComponent *NodeHandler() const { return FNodeHandler; }
    virtual void SetNodeHandler(ItvXMLHandlerComponent *Value);
    virtual void DoStripeAlignment();
    virtual TStripeReferenceClass ReferenceClassType() const;
    // Descendants bind their controls to the child handlers of NodeHandler here.
    virtual void AssignControls() {}
    // Lets go of the handler and of the paper's events.
    virtual void UnassignControls();
    virtual void IncreaseHeightBy(int Delta);
    // Whether the frame may be unbound and handed to another band of its class.
    virtual bool Unassignable() const { return false; }

    // --- printing settings, by delegation
    TPrintable *PrintSettings() const { return FPrintSettings; }
    void PrintTo(QPainter *DC, int X, int Y) override { FPrintSettings->PrintTo(DC, X, Y); }
    bool Printable() const override { return FPrintSettings->Printable(); }
    void SetPrintable(bool Value) override { FPrintSettings->SetPrintable(Value); }
    TPrintMethod PrintMethod() const override { return FPrintSettings->PrintMethod(); }
    void SetPrintMethod(TPrintMethod Value) override { FPrintSettings->SetPrintMethod(std::move(Value)); }
    bool MightBreakBefore() const override { return FPrintSettings->MightBreakBefore(); }
    void SetMightBreakBefore(bool Value) override { FPrintSettings->SetMightBreakBefore(Value); }
    bool MightBreakAfter() const override { return FPrintSettings->MightBreakAfter(); }
    void SetMightBreakAfter(bool Value) override { FPrintSettings->SetMightBreakAfter(Value); }
    bool PrintOnNewPage() const override { return FPrintSettings->PrintOnNewPage(); }
    void SetPrintOnNewPage(bool Value) override { FPrintSettings->SetPrintOnNewPage(Value); }

    // Prints every printable child at its place, with (0, 0) of the stripe at (X, Y).
    void DoPrintTo(QPainter *DC, int X, int Y);
    // Draws rows FromY to ToY - 1 of the stripe at (X, Y) of the canvas.
    void DrawFromTo(QPainter *Canvas, int X, int Y, int FromY, int ToY);
    // Where the stripe may be cut between pages, in its own coordinates, ascending.
    void FillBreakpointsList();
    // The furthest breakpoint after From that fits into Space; 0 when none does.
    int NextBreakpoint(int From, int Space) const;
    const QList<int> &BreakpointsList() const { return FBreakpointsList; }
    int GetPrintHeight() const;

    // Moves a control of the stripe's parent into the stripe without moving it on screen.
    void IncludeParentsControl(QWidget *Control);
    void MoveControlsVerticallyFromPos(int Pos, int Delta);

    // The space the papers keep around the frame, when it aligns with margins.
    const QMargins &Margins() const { return FMargins; }
    void SetMargins(const QMargins &Value) { FMargins = Value; }
    bool AlignWithMargins() const { return FAlignWithMargins; }
    void SetAlignWithMargins(bool Value) { FAlignWithMargins = Value; }

    const TNotifyEvent &OnReceiveFocus() const { return FOnReceiveFocus; }
    void SetOnReceiveFocus(TNotifyEvent Value) { FOnReceiveFocus = std::move(Value); }
    const TNotifyEvent &OnLoseFocus() const { return FOnLoseFocus; }
    void SetOnLoseFocus(TNotifyEvent Value) { FOnLoseFocus = std::move(Value); }
    const TNotifyEvent &OnStripeAlignment() const { return FOnStripeAlignment; }
    void SetOnStripeAlignment(TNotifyEvent Value) { FOnStripeAlignment = std::move(Value); }
    // The control's own enter and exit events, fired after and before the stripe's.
    void SetOnEnter(TNotifyEvent Value) { FOnEnter = std::move(Value); }
    void SetOnExit(TNotifyEvent Value) { FOnExit = std::move(Value); }

protected:
    // Focus entered or left the stripe (itself or any control inside it).
    virtual void DoEnter();
    virtual void DoExit();

private:
    void FocusChanged(QWidget *Old, QWidget *Now);
    bool Contains(const QWidget *Widget) const;

    THandlerPointer<TtvNodeHandler> FNodeHandler;
    QMetaObject::Connection FFocusChangeNotification;
    // Whether the focus was inside the stripe at the last change: the widget that lost
    // the focus may be gone by the time a stripe hears of it (an earlier listener freed
    // its frame), so it is never looked at.
    bool FHoldsFocus = false;
    TPrintable *FPrintSettings = nullptr;
    QList<int> FBreakpointsList;
    TNotifyEvent FOnReceiveFocus;
    TNotifyEvent FOnLoseFocus;
    TNotifyEvent FOnStripeAlignment;
    TNotifyEvent FOnEnter;
    TNotifyEvent FOnExit;
    QMargins FMargins{3, 3, 3, 3};
    bool FAlignWithMargins = false;
};

// A band of a paper while it may have no frame: where it lies, how big it is, which
// class draws it and which handler it shows.
class TStripeReference
{
public:
    explicit TStripeReference(TStripeReferenceObjectList *AStripeReferenceObjectList);
    virtual ~TStripeReference() = default;
    TStripeReference(const TStripeReference &) = delete;
    TStripeReference &operator=(const TStripeReference &) = delete;

    static TStripeReferenceClass StaticReferenceClass()
    {
        return StripeReferenceClassOf<TStripeReference>("TStripeReference");
    }

    TStripeReferenceObjectList *StripeReferenceObjectList() const { return FStripeReferenceObjectList; }

    // Width and height plus the margins when the frame aligns with them.
    virtual QSize GetStripeSize(const TtvStripe *Stripe) const;
    virtual TtvStripe *GetStripe() const { return FStripe; }
    virtual void SetStripe(TtvStripe *Value);
    virtual void BackupStripe();
    virtual void RestoreStripe();
    virtual void RestoreStripeTo(TtvStripe *Stripe);

    TtvStripe *Stripe() const { return GetStripe(); }
    // Puts the live frame at its place on the paper and shows it.
    void DisplayStripe(const QPoint &Position);

    TtvStripeClass StripeClass() const { return FStripeClass; }
    void SetStripeClass(TtvStripeClass Value);
    // The live frame's outer size, else the backed-up one.
    QSize Size() const;
    const QPoint &Position() const { return FPosition; }
    void SetPosition(const QPoint &Value) { FPosition = Value; }
    ItvXMLHandlerComponent *NodeHandler() const { return FNodeHandler; }
    void SetNodeHandler(ItvXMLHandlerComponent *Value) { FNodeHandler = Value; }
    const QMargins &Margins() const { return FMargins; }
    bool AlignWithMargins() const { return FAlignWithMargins; }
    const TNotifyEvent &OnStripeAlignment() const { return FOnStripeAlignment; }
    void SetOnStripeAlignment(TNotifyEvent Value);

protected:
    TStripeReferenceObjectList *FStripeReferenceObjectList = nullptr;
    THandlerPointer<TtvNodeHandler> FNodeHandler;
    // A frame freed by its pool reads as none.
    QPointer<TtvStripe> FStripe;
    QSize FSize{0, 0};
    QMargins FMargins{3, 3, 3, 3};
    bool FAlignWithMargins = false;
    TtvStripeClass FStripeClass = nullptr;
    QPoint FPosition{0, 0};
    TNotifyEvent FOnStripeAlignment;
};

// A list of references kept in the order of their tops; a reference is found, compared
// and removed by its top. This list does not own its references.
class TStripeReferenceObjectList
{
public:
    enum TCollectionNotification { cnAdded, cnRemoved, cnExtracted };
    using TComparer = std::function<int(const TStripeReference *, const TStripeReference *)>;

    TStripeReferenceObjectList();
    explicit TStripeReferenceObjectList(bool AOwnsObjects);
    virtual ~TStripeReferenceObjectList();
    TStripeReferenceObjectList(const TStripeReferenceObjectList &) = delete;
    TStripeReferenceObjectList &operator=(const TStripeReferenceObjectList &) = delete;

    // By top; nil after every reference.
    static int CompareReferences(const TStripeReference *Left, const TStripeReference *Right);

    int Count() const { return static_cast<int>(FItems.size()); }
    TStripeReference *Items(int Index) const;
    TStripeReference *First() const { return Items(0); }
    TStripeReference *Last() const { return Items(Count() - 1); }
    bool OwnsObjects() const { return FOwnsObjects; }

    int Add(TStripeReference *Reference);
    void Insert(int Index, TStripeReference *Reference);
    // The first reference with the same top, by the comparer.
    int IndexOf(const TStripeReference *Reference) const;
    int Remove(TStripeReference *Reference);
    void Delete(int Index);
    TStripeReference *Extract(TStripeReference *Reference);
    void Clear();
    virtual void Sort();
    virtual void Sort(const TComparer &Comparer);
    // Index of a reference with the same top, or -1.
    int BinarySearch(const TStripeReference *Reference) const;

protected:
    virtual void Notify(TStripeReference *Reference, TCollectionNotification Action);
    void SortItems(const TComparer &Comparer);

private:
    void CheckIndex(int Index, int Limit) const;

    QList<TStripeReference *> FItems;
    bool FOwnsObjects = false;
};

} // namespace tv
