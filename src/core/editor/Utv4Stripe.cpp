/*
 * Implements a band of controls that can grow, print itself in slices and follow the focus, along
 * with the references that stand for bands and the list that orders them. A reference works on a
 * live frame when it has one: BackupStripe copies the frame's handler, size and margins before it
 * goes, and RestoreStripe puts the handler and margins on the next one. A height change travels
 * outward from the inner stripe to the paper or the alignment event. For printing,
 * FillBreakpointsList must run before NextBreakpoint is asked where a page can end.
 */
#include "core/editor/Utv4Stripe.h"

#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4Paper.h"
#include "platform/rtl/Exception.h"

#include <QApplication>
#include <QPainter>

#include <algorithm>

namespace tv {

namespace {

// Visible as the form designer means it: not hidden on purpose. A stripe being printed
// need not be on screen.
bool ControlVisible(const QWidget *Control)
{
    // isHidden() alone would not do, as it is also true for a control that was never shown. The
    // attribute tells that someone called show or hide on it.
    return !(Control->isHidden() && Control->testAttribute(Qt::WA_WState_ExplicitShowHide));
}

void AddBreakpoint(QList<int> &List, int Value)
{
    // Controls that end at the same height give one breakpoint between them.
    if (!List.contains(Value))
        List.append(Value);
}

} // namespace

// --- TtvStripe

TtvStripe::TtvStripe(QWidget *AOwner) : QFrame(AOwner)
{
    setFrameShape(QFrame::NoFrame);
    FPrintSettings = new TPrintable(this, [this](QPainter *DC, int X, int Y) { DoPrintTo(DC, X, Y); });
    FPrintSettings->SetMightBreakAfter(true);
    // The stripe paints its own background, never its parent's.
    setAutoFillBackground(true);
    if (qApp)
        FFocusChangeNotification = connect(qApp, &QApplication::focusChanged, this, &TtvStripe::FocusChanged);
}

TtvStripe::~TtvStripe()
{
    // Children going with the stripe move the focus; the stripe no longer listens.
    disconnect(FFocusChangeNotification);
}

void TtvStripe::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    if (FNodeHandler == Value)
        return;
    FNodeHandler = Value;
}

void TtvStripe::DoStripeAlignment()
{
    if (FOnStripeAlignment)
        FOnStripeAlignment(this);
}

TStripeReferenceClass TtvStripe::ReferenceClassType() const
{
    return TStripeReference::StaticReferenceClass();
}

void TtvStripe::UnassignControls()
{
    // Drops what ties the frame to its present band. The enter and exit events are not touched.
    FNodeHandler = nullptr;
    FOnReceiveFocus = nullptr;
    FOnLoseFocus = nullptr;
    FOnStripeAlignment = nullptr;
}

// Grows from the inside out: room is made in the parent, this stripe is resized, then the parent
// stripe grows by the same Delta, and so on outward. The outermost stripe tells the paper or fires
// the alignment event. A negative Delta closes the gap in the same way.
void TtvStripe::IncreaseHeightBy(int Delta)
{
    QWidget *parent = parentWidget();
    // The request paper places its frames at their bands' positions: it re-stacks the bands
    // below when told, and a frame shown there out of sight for later is no band's.
    auto *paper = parent ? qobject_cast<TtvPaper *>(parent->parentWidget()) : nullptr;
    const bool placedByPaper = paper && paper->viewport() == parent;
    // The controls of the parent that lie below this stripe make room (or close up).
    if (parent && !placedByPaper)
        ShiftAnchoredControls(parent, y() + height(), Delta);
    // Comes after the shift, which needs the old bottom edge. A stripe at y 100 with height 50 and
    // a Delta of 20 moves the controls from 150 downward by 20 and then becomes 70 high.
    resize(width(), height() + Delta);
    if (auto *parentStripe = qobject_cast<TtvStripe *>(parent))
        parentStripe->IncreaseHeightBy(Delta);
    else if (auto *realPaper = dynamic_cast<IRealStripePaper *>(parent)) {
        realPaper->AlignPaper();
        realPaper->ForceRepairStripePosition();
    } else
        DoStripeAlignment();
}

void TtvStripe::DoPrintTo(QPainter *DC, int X, int Y)
{
    if (!ControlVisible(this))
        return;
    DC->save();
    DC->translate(X, Y);
    const QList<QWidget *> children = findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    // Just the direct children are visited; a nested stripe is printable itself and prints its own
    // children relative to its corner.
    for (QWidget *child : children)
        if (auto *printable = dynamic_cast<IPrintable *>(child))
            printable->PrintTo(DC, child->x(), child->y());
    DC->restore();
}

// Prints the slice between FromY and ToY with its top edge at Y. For 300 to 500 the clip is 200
// high and the content is drawn 300 higher, so row 300 lands on Y. The clip is intersected, so one
// set by the caller stays in force.
void TtvStripe::DrawFromTo(QPainter *Canvas, int X, int Y, int FromY, int ToY)
{
    if (ToY <= FromY)
        return;
    Canvas->save();
    Canvas->translate(X, Y);
    Canvas->setClipRect(0, 0, width(), ToY - FromY, Qt::IntersectClip);
    DoPrintTo(Canvas, 0, -FromY);
    Canvas->restore();
}

// Collects the heights at which a page may end, in this stripe's coordinates. It reads the present
// layout, so it has to run again after controls have moved.
void TtvStripe::FillBreakpointsList()
{
    FBreakpointsList.clear();
    const QList<QWidget *> children = findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        auto *printable = dynamic_cast<IPrintable *>(child);
        if (!printable || !ControlVisible(child))
            continue;
        if (printable->MightBreakAfter())
            AddBreakpoint(FBreakpointsList, child->y() + child->height());
        if (printable->MightBreakBefore())
            AddBreakpoint(FBreakpointsList, child->y() - 1);
        if (auto *stripe = qobject_cast<TtvStripe *>(child)) {
            stripe->FillBreakpointsList();
            // A nested stripe counts from its own top: a breakpoint at 30 in a stripe placed at 50
            // becomes 80 here.
            for (int b : stripe->BreakpointsList())
                AddBreakpoint(FBreakpointsList, b + child->y());
        }
    }
    if (FPrintSettings->MightBreakAfter())
        AddBreakpoint(FBreakpointsList, height());
    // NextBreakpoint stops at the first value that is too far away and therefore needs ascending
    // order.
    std::sort(FBreakpointsList.begin(), FBreakpointsList.end());
}

// Returns the farthest breakpoint after From that fits into Space, or 0 when none does. With
// breakpoints 100, 250 and 400, From 100 and Space 200, the first is no progress, 250 fits and 400
// ends the search, so the result is 250.
int TtvStripe::NextBreakpoint(int From, int Space) const
{
    int result = 0;
    for (int b : FBreakpointsList) {
        if (b - From > Space)
            break;
        if (b - From > 0)
            result = b;
    }
    return result;
}

int TtvStripe::GetPrintHeight() const
{
    // Margins count only when the stripe is aligned with them: height 91 with 10 above and 10
    // below prints as 111.
    return FAlignWithMargins ? height() + FMargins.top() + FMargins.bottom() : height();
}

void TtvStripe::IncludeParentsControl(QWidget *Control)
{
    if (!Control)
        return;
    QWidget *from = Control->parentWidget();
    // Position and visibility are both read before setParent, which hides the control and loses
    // its old place. Going through global coordinates keeps it at the same spot on screen.
    const QPoint corner = from ? mapFromGlobal(from->mapToGlobal(Control->pos())) : Control->pos();
    const bool hiddenOnPurpose = !ControlVisible(Control);
    Control->setObjectName(QString());
    Control->setParent(this);
    Control->move(corner);
    // A new parent hides a widget; it keeps being shown unless it was hidden before.
    if (!hiddenOnPurpose)
        Control->show();
}

void TtvStripe::MoveControlsVerticallyFromPos(int Pos, int Delta)
{
    ShiftAnchoredControls(this, Pos, Delta);
}

void TtvStripe::DoEnter()
{
    // Entering runs the receive-focus event first and leaving runs the lose-focus event last, so
    // the enter and exit events fall between the two.
    if (FOnReceiveFocus)
        FOnReceiveFocus(this);
    if (FOnEnter)
        FOnEnter(this);
}

void TtvStripe::DoExit()
{
    if (FOnExit)
        FOnExit(this);
    if (FOnLoseFocus)
        FOnLoseFocus(this);
}

bool TtvStripe::Contains(const QWidget *Widget) const
{
    return Widget && (Widget == this || isAncestorOf(Widget));
}

void TtvStripe::FocusChanged(QWidget *Old, QWidget *Now)
{
    // A move between two controls inside the stripe fires nothing. When the application loses the
    // focus, Now is null and the stripe counts as left.
    const bool was = Contains(Old);
    const bool is = Contains(Now);
    if (!was && is)
        DoEnter();
    else if (was && !is)
        DoExit();
}

// --- TStripeReference

TStripeReference::TStripeReference(TStripeReferenceObjectList *AStripeReferenceObjectList)
    : FStripeReferenceObjectList(AStripeReferenceObjectList)
{
}

QSize TStripeReference::GetStripeSize(const TtvStripe *Stripe) const
{
    QSize size = Stripe->size();
    if (Stripe->AlignWithMargins())
        size += QSize(Stripe->Margins().left() + Stripe->Margins().right(),
                      Stripe->Margins().top() + Stripe->Margins().bottom());
    return size;
}

void TStripeReference::SetStripe(TtvStripe *Value)
{
    if (Value == FStripe)
        return;
    FStripe = Value;
    // The new frame gets the stored event, so it does not matter whether the event or the frame is
    // set first.
    if (Value)
        Value->SetOnStripeAlignment(FOnStripeAlignment);
}

void TStripeReference::BackupStripe()
{
    TtvStripe *stripe = GetStripe();
    // Without a frame the values of the last backup stay as they are.
    if (!stripe)
        return;
    FNodeHandler = stripe->NodeHandler();
    // Stored with the margins included when they apply, so that Size gives the same answer with
    // and without a frame.
    FSize = GetStripeSize(stripe);
    FMargins = stripe->Margins();
    FAlignWithMargins = stripe->AlignWithMargins();
}

// Takes any frame, not just the reference's own, and leaves its size and alignment event alone;
// RestoreStripe adds the event for the reference's own frame.
void TStripeReference::RestoreStripeTo(TtvStripe *Stripe)
{
    if (!Stripe)
        return;
    Stripe->SetMargins(FMargins);
    Stripe->SetAlignWithMargins(FAlignWithMargins);
    Stripe->SetNodeHandler(FNodeHandler);
}

void TStripeReference::RestoreStripe()
{
    TtvStripe *stripe = GetStripe();
    if (!stripe)
        return;
    RestoreStripeTo(stripe);
    stripe->SetOnStripeAlignment(FOnStripeAlignment);
}

void TStripeReference::DisplayStripe(const QPoint &Position)
{
    TtvStripe *stripe = GetStripe();
    if (!stripe)
        return;
    // Position is the top of the band with its margin. With a top margin of 10 a band at 200 puts
    // its frame at 210; the left margin does not move it.
    const int top = Position.y() + (stripe->AlignWithMargins() ? stripe->Margins().top() : 0);
    stripe->setGeometry(Position.x(), top, stripe->width(), stripe->height());
    // A frame without a parent would open as a window of its own.
    if (stripe->parentWidget())
        stripe->show();
}

void TStripeReference::SetStripeClass(TtvStripeClass Value)
{
    // The class can be set once; a second call throws, even with the same class.
    if (FStripeClass)
        throw Exception(QStringLiteral("Stripe class change not allowed."));
    FStripeClass = Value;
}

QSize TStripeReference::Size() const
{
    TtvStripe *stripe = GetStripe();
    return stripe ? GetStripeSize(stripe) : FSize;
}

void TStripeReference::SetOnStripeAlignment(TNotifyEvent Value)
{
    FOnStripeAlignment = std::move(Value);
    if (TtvStripe *stripe = GetStripe())
        stripe->SetOnStripeAlignment(FOnStripeAlignment);
}

// --- TStripeReferenceObjectList

TStripeReferenceObjectList::TStripeReferenceObjectList() = default;

TStripeReferenceObjectList::TStripeReferenceObjectList(bool AOwnsObjects) : FOwnsObjects(AOwnsObjects) {}

TStripeReferenceObjectList::~TStripeReferenceObjectList()
{
    // Deletes the references directly, without a Notify call for each.
    if (FOwnsObjects)
        qDeleteAll(FItems);
}

// Orders by the top position, upper bands first. A null reference sorts after the others, and two
// nulls are equal.
int TStripeReferenceObjectList::CompareReferences(const TStripeReference *Left, const TStripeReference *Right)
{
    if (!Left)
        return Right ? 1 : 0;
    if (!Right)
        return -1;
    return Left->Position().y() - Right->Position().y();
}

void TStripeReferenceObjectList::CheckIndex(int Index, int Limit) const
{
    if (Index < 0 || Index >= Limit)
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(Index));
}

TStripeReference *TStripeReferenceObjectList::Items(int Index) const
{
    CheckIndex(Index, Count());
    return FItems.at(Index);
}

int TStripeReferenceObjectList::Add(TStripeReference *Reference)
{
    FItems.append(Reference);
    const int index = Count() - 1;
    Notify(Reference, cnAdded);
    return index;
}

void TStripeReferenceObjectList::Insert(int Index, TStripeReference *Reference)
{
    // The limit is one higher than for reading, because inserting at Count() appends.
    CheckIndex(Index, Count() + 1);
    FItems.insert(Index, Reference);
    Notify(Reference, cnAdded);
}

// Items match when CompareReferences gives 0, that is by top position and not by pointer; the
// first match wins. Remove and Extract find their item this way too.
int TStripeReferenceObjectList::IndexOf(const TStripeReference *Reference) const
{
    for (int i = 0; i < Count(); ++i)
        if (CompareReferences(FItems.at(i), Reference) == 0)
            return i;
    return -1;
}

int TStripeReferenceObjectList::Remove(TStripeReference *Reference)
{
    const int index = IndexOf(Reference);
    if (index >= 0)
        Delete(index);
    return index;
}

void TStripeReferenceObjectList::Delete(int Index)
{
    CheckIndex(Index, Count());
    // The reference leaves the list before Notify may delete it, so the list does not hold a dead
    // pointer during that call.
    TStripeReference *reference = FItems.takeAt(Index);
    Notify(reference, cnRemoved);
}

TStripeReference *TStripeReferenceObjectList::Extract(TStripeReference *Reference)
{
    const int index = IndexOf(Reference);
    if (index < 0)
        return nullptr;
    TStripeReference *reference = FItems.takeAt(index);
    // Unlike a removal, an extraction does not delete the reference, even in an owning list; it
    // passes to the caller.
    Notify(reference, cnExtracted);
    return reference;
}

void TStripeReferenceObjectList::Clear()
{
    // Goes from the end, so no items have to move up, and through Delete, so that owned references
    // are freed.
    while (Count() > 0)
        Delete(Count() - 1);
}

void TStripeReferenceObjectList::SortItems(const TComparer &Comparer)
{
    // Stable, so references that compare equal, such as bands at the same top, keep their order.
    std::stable_sort(FItems.begin(), FItems.end(),
                     [&](const TStripeReference *a, const TStripeReference *b) { return Comparer(a, b) < 0; });
}

void TStripeReferenceObjectList::Sort()
{
    SortItems(&CompareReferences);
}

void TStripeReferenceObjectList::Sort(const TComparer &Comparer)
{
    SortItems(Comparer);
}

// Requires the list to be sorted by top position; after Sort with another comparer the result
// means nothing. Among tops 0, 111 and 222, a search for 222 looks at 111, moves lo to 2 and finds
// it there. With equal tops it may return any of them.
int TStripeReferenceObjectList::BinarySearch(const TStripeReference *Reference) const
{
    int lo = 0;
    int hi = Count() - 1;
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        const int c = CompareReferences(FItems.at(mid), Reference);
        if (c == 0)
            return mid;
        if (c < 0)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return -1;
}

void TStripeReferenceObjectList::Notify(TStripeReference *Reference, TCollectionNotification Action)
{
    // Ownership is settled here alone for single items: only a removal from an owning list
    // deletes.
    if (Action == cnRemoved && FOwnsObjects)
        delete Reference;
}

} // namespace tv
