#include "core/editor/Utv4Paper.h"

#include <QAccessible>
#include <QHash>
#include <QScrollBar>
#include <QScopedValueRollback>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace tv {

TtvPaper::TtvPaper(QWidget *AOwner) : TtvCustomPaper(AOwner) {}

TtvPaper::~TtvPaper()
{
    BeginDestroy();
    FFocusedStripeReferences.Clear();
    FDisplayed.clear();
    FTabOrder.clear();
    FStripeReferenceList.Clear();
    FStripePool.Clear();
}

// ---------------------------------------------------------------------------------
// Frames and references

TtvStripe *TtvPaper::TakeStripe(TtvStripeClass StripeClass, ItvXMLHandlerComponent *NodeHandler)
{
    TtvStripe *stripe = FStripePool.GetStripe(StripeClass);
    // A frame that left the display in this update, or a spare one, goes to its new band
    // still shown.
    FLeaving.removeOne(stripe);
    FSpare.removeOne(stripe);
    stripe->SetOnReceiveFocus([this](QObject *Sender) { StripeReceivedFocus(Sender); });
    if (NodeHandler) {
        stripe->SetNodeHandler(NodeHandler);
        stripe->AssignControls();
    }
    if (stripe->parentWidget() != viewport()) {
        stripe->setParent(viewport());
        stripe->hide();
    }
    ++FCounters.FramesBound;
    return stripe;
}

TStripeReference *TtvPaper::NewReference(TtvStripe *Stripe)
{
    TStripeReference *reference = Stripe->ReferenceClassType()->Create(&FStripeReferenceList);
    reference->SetStripeClass(Stripe->ClassType());
    reference->SetStripe(Stripe);
    Stripe->SetOnReceiveFocus([this](QObject *Sender) { StripeReceivedFocus(Sender); });
    reference->SetOnStripeAlignment([this](QObject *Sender) { StripeAlignment(Sender); });
    reference->BackupStripe();
    return reference;
}

TStripeReference *TtvPaper::AppendStripeReferenceOfClass(TtvStripeClass StripeClass,
                                                         ItvXMLHandlerComponent *NodeHandler, bool Undisplay)
{
    TStripeReference *reference = NewReference(TakeStripe(StripeClass, NodeHandler));
    FStripeReferenceList.Append(reference);
    if (Undisplay)
        this->Undisplay(reference);
    UpdateDisplay();
    return reference;
}

TStripeReference *TtvPaper::InsertStripeReferenceOfClassAfter(TtvStripeClass StripeClass, TStripeReference *After,
                                                              ItvXMLHandlerComponent *NodeHandler, bool Undisplay)
{
    TStripeReference *reference = NewReference(TakeStripe(StripeClass, NodeHandler));
    const int index = IndexOfReference(After);
    if (index >= 0)
        FStripeReferenceList.InsertAfter(index, reference);
    else
        FStripeReferenceList.Append(reference);
    if (Undisplay)
        this->Undisplay(reference);
    UpdateDisplay();
    return reference;
}

TtvStripe *TtvPaper::AppendStripeOfClass(TtvStripeClass StripeClass, ItvXMLHandlerComponent *NodeHandler,
                                         bool Undisplay)
{
    TStripeReference *reference = AppendStripeReferenceOfClass(StripeClass, NodeHandler, false);
    TtvStripe *stripe = reference->Stripe();
    if (Undisplay)
        this->Undisplay(reference);
    return stripe;
}

int TtvPaper::AppendStripe(TtvStripe *Stripe, bool Undisplay)
{
    if (!Stripe)
        return -1;
    TStripeReference *reference = Stripe->ReferenceClassType()->Create(&FStripeReferenceList);
    reference->SetStripeClass(Stripe->ClassType());
    reference->SetStripe(Stripe);
    Stripe->SetOnReceiveFocus([this](QObject *Sender) { StripeReceivedFocus(Sender); });
    reference->SetOnStripeAlignment([this](QObject *Sender) { StripeAlignment(Sender); });
    if (Stripe->parentWidget() != viewport()) {
        Stripe->setParent(viewport());
        Stripe->hide();
    }
    reference->SetNodeHandler(Stripe->NodeHandler());
    reference->BackupStripe();
    const int index = FStripeReferenceList.Append(reference);
    if (Undisplay)
        this->Undisplay(reference);
    return index;
}

TtvStripe *TtvPaper::InsertStripeOfClassAfter(TtvStripeClass StripeClass, TStripeReference *After,
                                              ItvXMLHandlerComponent *NodeHandler, bool Undisplay)
{
    TtvStripe *stripe = TakeStripe(StripeClass, NodeHandler);
    TStripeReference *reference = NewReference(stripe);
    const int index = IndexOfReference(After);
    if (index >= 0)
        FStripeReferenceList.InsertAfter(index, reference);
    else
        FStripeReferenceList.Append(reference);
    if (Undisplay)
        this->Undisplay(reference);
    return stripe;
}

TtvStripe *TtvPaper::InsertStripeOfClassAfter(TtvStripeClass StripeClass, TtvStripe *After,
                                              ItvXMLHandlerComponent *NodeHandler)
{
    return InsertStripeOfClassAfter(StripeClass, FStripeReferenceList.StripeReferenceOf(After), NodeHandler, true);
}

QList<TtvStripe *> TtvPaper::TabOrder() const
{
    QList<TtvStripe *> frames;
    for (const QPointer<TtvStripe> &stripe : FTabOrder)
        if (stripe)
            frames.append(stripe);
    return frames;
}

int TtvPaper::IndexOfReference(const TStripeReference *Reference) const
{
    if (!Reference)
        return -1;
    const int found = FStripeReferenceList.BinarySearch(Reference);
    if (found < 0)
        return -1;
    // Bands of no height share their top with a neighbour.
    const int top = Reference->Position().y();
    for (int i = found; i >= 0 && FStripeReferenceList.Items(i)->Position().y() == top; --i)
        if (FStripeReferenceList.Items(i) == Reference)
            return i;
    for (int i = found + 1; i < FStripeReferenceList.Count() && FStripeReferenceList.Items(i)->Position().y() == top;
         ++i)
        if (FStripeReferenceList.Items(i) == Reference)
            return i;
    return -1;
}

void TtvPaper::Undisplay(TStripeReference *Reference, bool HideLater)
{
    TtvStripe *stripe = Reference->Stripe();
    if (!stripe)
        return;
    if (FFocusedStripeReferences.IsPresent(Reference) || !stripe->Unassignable()) {
        stripe->hide();
        return;
    }
    // Hiding a frame and showing it again for the next band of its class costs a hide and
    // a show event for each of its hundreds of controls; the display update hides only the
    // frames no band took.
    if (HideLater)
        FLeaving.append(stripe);
    else
        stripe->hide();
    Reference->BackupStripe();
    stripe->UnassignControls();
    FStripeReferenceList.DereferenceStripe(stripe);
    FStripePool.ReturnStripe(stripe);
    Reference->SetStripe(nullptr);
}

void TtvPaper::RemoveStripeReference(TStripeReference *Reference)
{
    const int i = IndexOfReference(Reference);
    if (i < 0)
        return;
    Reference->SetNodeHandler(nullptr);
    const int h = Reference->Size().height();
    TFocusedStripeReferences &f = FFocusedStripeReferences;
    if (f.IsPresent(Reference)) {
        if (Reference == f.Previous)
            f.Previous = i < 1 ? nullptr : FStripeReferenceList.Items(i - 1);
        else if (Reference == f.Next)
            f.Next = i >= FStripeReferenceList.Count() - 1 ? nullptr : FStripeReferenceList.Items(i + 1);
        else
            f.Clear();
    }
    FDisplayed.removeAll(Reference);
    if (TtvStripe *stripe = Reference->Stripe())
        FTabOrder.removeAll(stripe);
    FStripeReferenceList.DisableSorting();
    FStripeReferenceList.Delete(i);
    FStripeReferenceList.MoveElementsBelow(-h, i - 1);
    FStripeReferenceList.EnableSorting();
}

void TtvPaper::Clear()
{
    TPaperUpdateLock lock(*this);
    FFocusedStripeReferences.Clear();
    FDisplayed.clear();
    FTabOrder.clear();
    FSpare.clear();
    FStripeReferenceList.Clear();
    FStripePool.Clear();
}

void TtvPaper::AutoAdjustPaperSize()
{
    SetPaperHeight(TotalStripeHeight() + FPadding.top() + FPadding.bottom());
    PlacePaper();
    UpdateDisplay();
}

int TtvPaper::TotalStripeHeight() const
{
    if (FStripeReferenceList.Count() == 0)
        return 0;
    const TStripeReference *last = FStripeReferenceList.Last();
    return last->Position().y() + last->Size().height();
}

// ---------------------------------------------------------------------------------
// Display positions

int TtvPaper::DisplayedTopPositionOf(const TStripeReference *Reference) const
{
    if (!Reference)
        return NoPosition;
    return Reference->Position().y() - VScrollPosition() + PaperClearance().Top() + FPadding.top();
}

int TtvPaper::DisplayedBottomPositionOf(const TStripeReference *Reference) const
{
    if (!Reference)
        return NoPosition;
    return DisplayedTopPositionOf(Reference) + Reference->Size().height();
}

int TtvPaper::DisplayedLeftPositionOf(const TStripeReference *Reference) const
{
    if (!Reference)
        return NoPosition;
    return Reference->Position().x() - HScrollPosition() + PaperClearance().Left() + FPadding.left();
}

int TtvPaper::DisplayedRightPositionOf(const TStripeReference *Reference) const
{
    if (!Reference)
        return NoPosition;
    return DisplayedLeftPositionOf(Reference) + Reference->Size().width();
}

// ---------------------------------------------------------------------------------
// The display update

int TtvPaper::FirstOfDisplayWindow()
{
    // The band that holds the point one client height above the view, or the first.
    const int h = viewport()->height();
    int lo = 0;
    int hi = FStripeReferenceList.Count() - 1;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        if (mid == 0)
            return 0;
        ++FCounters.Visited;
        const TStripeReference *reference = FStripeReferenceList.Items(mid);
        const int t = DisplayedTopPositionOf(reference);
        const int b = DisplayedBottomPositionOf(reference);
        if (b >= -h && t <= -h)
            return mid;
        if (b >= -h)
            hi = mid - 1;
        else
            lo = mid + 1;
    }
    return -1;
}

void TtvPaper::UpdateDisplay()
{
    if (!UpdateEnabled() || Destroying())
        return;
    // A frame shown or bound in a pass may change its height (its controls lay out on their
    // first show, a growing memo, added sheets) and report it at once: the bands are then
    // re-stacked, and the display is brought up to date by another pass instead of an update
    // inside this one.
    if (FInDisplayUpdate) {
        FDisplayAgain = true;
        return;
    }
    const QScopedValueRollback inUpdate(FInDisplayUpdate, true);
    for (int pass = 0; pass < MaxDisplayPasses; ++pass) {
        FDisplayAgain = false;
        DisplayPass();
        if (!FDisplayAgain || Destroying())
            break;
    }
}

void TtvPaper::DisplayPass()
{
    QList<TStripeReference *> old;
    old.swap(FDisplayed);
    const auto take = [&](TStripeReference *Reference) {
        old.removeOne(Reference);
        if (!FDisplayed.contains(Reference))
            FDisplayed.append(Reference);
    };
    TFocusedStripeReferences &f = FFocusedStripeReferences;
    for (TStripeReference *reference : {f.Previous, f.Focused, f.Next})
        if (reference)
            take(reference);

    const int first = FirstOfDisplayWindow();
    if (first >= 0) {
        const int limit = 2 * viewport()->height();
        for (int i = first; i < FStripeReferenceList.Count(); ++i) {
            TStripeReference *reference = FStripeReferenceList.Items(i);
            ++FCounters.Visited;
            if (!f.IsPresent(reference))
                take(reference);
            if (DisplayedBottomPositionOf(reference) > limit)
                break;
        }
    }
    for (TStripeReference *reference : std::as_const(old))
        Undisplay(reference, true);

    std::stable_sort(FDisplayed.begin(), FDisplayed.end(), [](const TStripeReference *a, const TStripeReference *b) {
        return a->Position().y() < b->Position().y();
    });
    // What binds and shows a frame may reach the paper again: the pass walks its own list.
    const QList<TStripeReference *> displayed = FDisplayed;
    QList<TtvStripe *> tabOrder;
    tabOrder.reserve(displayed.size());
    for (TStripeReference *reference : displayed) {
        if (!FDisplayed.contains(reference))
            continue;
        if (!reference->Stripe()) {
            TtvStripe *stripe = TakeStripe(reference->StripeClass(), reference->NodeHandler());
            reference->SetStripe(stripe);
            reference->RestoreStripe();
            FStripeReferenceList.ReferenceStripe(reference);
        }
        if (TtvStripe *stripe = reference->Stripe()) {
            tabOrder.append(stripe);
            reference->DisplayStripe(
                QPoint(DisplayedLeftPositionOf(reference), DisplayedTopPositionOf(reference)));
        }
    }
    const QList<QPointer<TtvStripe>> leaving = std::exchange(FLeaving, {});
    for (TtvStripe *stripe : leaving)
        if (stripe)
            Spare(stripe);
    RestackChangedBands(FDisplayed);
    // The tab order follows the bands; only the pairs that are new are linked.
    FTabOrder.removeAll(nullptr);
    // Compared by hand: Qt 6.4's list comparison hands memcmp a null pointer for empty lists.
    if (!std::equal(tabOrder.cbegin(), tabOrder.cend(), FTabOrder.cbegin(), FTabOrder.cend(),
                    [](const TtvStripe *a, const QPointer<TtvStripe> &b) { return a == b.data(); })) {
        QHash<TtvStripe *, TtvStripe *> followed;
        for (int i = 1; i < FTabOrder.size(); ++i)
            followed.insert(FTabOrder.at(i - 1), FTabOrder.at(i));
        for (int i = 1; i < tabOrder.size(); ++i)
            if (followed.value(tabOrder.at(i - 1)) != tabOrder.at(i))
                QWidget::setTabOrder(tabOrder.at(i - 1), tabOrder.at(i));
        FTabOrder.clear();
        for (TtvStripe *stripe : std::as_const(tabOrder))
            FTabOrder.append(stripe);
    }
}

void TtvPaper::RestackChangedBands(const QList<TStripeReference *> &Displayed)
{
    // A frame bound in the pass may have changed its height before its band listened (it
    // is bound before it is hooked to its reference): the bands below it still stand where
    // its old height put them.
    int from = -1;
    for (const TStripeReference *reference : Displayed) {
        const int i = IndexOfReference(reference);
        if (i < 0 || i + 1 >= FStripeReferenceList.Count())
            continue;
        const TStripeReference *next = FStripeReferenceList.Items(i + 1);
        if (next->Position().y() != reference->Position().y() + reference->Size().height()
            && (from < 0 || i < from))
            from = i;
    }
    if (from < 0)
        return;
    FStripeReferenceList.AlignElementsBelow(from);
    SetPaperHeight(TotalStripeHeight() + FPadding.top() + FPadding.bottom());
    PlacePaper();
    FDisplayAgain = true;
}

// ---------------------------------------------------------------------------------
// Spare frames

namespace {
// Left of anything a horizontal scroll can bring into view.
constexpr int OutOfSight = -1000000;
// The bands of one class that enter the display at a step differ from those that left
// it by one or two.
constexpr int SparesPerClass = 2;
} // namespace

void TtvPaper::Spare(TtvStripe *Stripe)
{
    // Hiding a frame and showing it again at the next step costs a hide and a show event
    // for each of its hundreds of controls. A screen reader would list a frame out of
    // sight, so it is hidden while one is active.
    FSpare.removeAll(nullptr);
    if (QAccessible::isActive()) {
        Stripe->hide();
        return;
    }
    // The oldest spare of the class goes when it has its share: the pool hands out the
    // frames it took back last first.
    qsizetype oldest = -1;
    int same = 0;
    for (qsizetype i = 0; i < FSpare.size(); ++i)
        if (FSpare.at(i)->ClassType() == Stripe->ClassType() && same++ == 0)
            oldest = i;
    if (same >= SparesPerClass)
        FSpare.takeAt(oldest)->hide();
    Stripe->move(OutOfSight, Stripe->y());
    // Unbinding dropped the frame's focus notice, which the spare needs (StripeReceivedFocus).
    Stripe->SetOnReceiveFocus([this](QObject *Sender) { StripeReceivedFocus(Sender); });
    FSpare.append(Stripe);
}

void TtvPaper::HideSpareFrames()
{
    for (TtvStripe *stripe : std::exchange(FSpare, {}))
        if (stripe)
            stripe->hide();
}

bool TtvPaper::focusNextPrevChild(bool Next)
{
    HideSpareFrames();
    return TtvCustomPaper::focusNextPrevChild(Next);
}

// ---------------------------------------------------------------------------------
// Focus and alignment

void TtvPaper::StripeReceivedFocus(QObject *Sender)
{
    auto *stripe = qobject_cast<TtvStripe *>(Sender);
    if (!stripe || Destroying())
        return;
    if (FSpare.contains(stripe)) {
        // Reached from outside the paper along the focus chain: once the spare frames are
        // hidden, the focus moves on to the next control that is shown.
        QTimer::singleShot(0, this, [this] { HideSpareFrames(); });
        return;
    }
    FStripeReferenceList.Sort();
    stripe->SetOnLoseFocus([this](QObject *S) { StripeLostFocus(S); });
    stripe->SetOnReceiveFocus(nullptr);
    TStripeReference *reference = FStripeReferenceList.StripeReferenceOf(stripe);
    const int index = IndexOfReference(reference);
    if (index < 0)
        return;
    TFocusedStripeReferences &f = FFocusedStripeReferences;
    f.Focused = reference;
    f.Previous = index > 0 ? FStripeReferenceList.Items(index - 1) : nullptr;
    f.Next = index < FStripeReferenceList.Count() - 1 ? FStripeReferenceList.Items(index + 1) : nullptr;
}

void TtvPaper::StripeLostFocus(QObject *Sender)
{
    auto *stripe = qobject_cast<TtvStripe *>(Sender);
    if (!stripe || Destroying())
        return;
    stripe->SetOnLoseFocus(nullptr);
    stripe->SetOnReceiveFocus([this](QObject *S) { StripeReceivedFocus(S); });
    FFocusedStripeReferences.Clear();
}

void TtvPaper::StripeAlignment(QObject *Sender)
{
    if (Destroying())
        return;
    auto *stripe = qobject_cast<TtvStripe *>(Sender);
    TStripeReference *reference = stripe ? FStripeReferenceList.StripeReferenceOf(stripe) : nullptr;
    FStripeReferenceList.AlignElementsBelow(reference ? IndexOfReference(reference) : -1);
    AutoAdjustPaperSize();
}

} // namespace tv
