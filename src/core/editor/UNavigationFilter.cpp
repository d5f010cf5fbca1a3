/*
 * Filters the events of the whole application while attached, and turns the wheel and the page,
 * Home and End keys into scrolling of one view's paper. Before it acts it checks that the focus
 * and the active window leave these events to the view. Returning true swallows an event;
 * returning false lets it go on to its receiver. Printable keys are passed on too, after the
 * focused control has been scrolled into sight.
 */
#include "core/editor/UNavigationFilter.h"

#include "core/editor/UMainWindowRef.h"
#include "core/editor/Utv4MemoWithList.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTreeWidget>
#include <QWheelEvent>

namespace tv {

TtvNavigationFilter::TtvNavigationFilter(QWidget *View, QAbstractScrollArea *Paper, QTreeWidget *List,
                                         int WheelNumerator, int WheelDenominator, TScrollInView ScrollInView)
    : QObject(View)
    , FView(View)
    , FPaper(Paper)
    , FList(List)
    , FWheelNumerator(WheelNumerator)
    , FWheelDenominator(WheelDenominator)
    , FScrollInView(std::move(ScrollInView))
{
}

TtvNavigationFilter::~TtvNavigationFilter()
{
    SetAttached(false);
}

void TtvNavigationFilter::SetAttached(bool Attach)
{
    // Qt runs the filter installed last first, so attaching again would move this one ahead of
    // filters added since.
    if (Attach == FAttached)
        return;
    FAttached = Attach;
    if (Attach)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool TtvNavigationFilter::EventsIgnored() const
{
    QWidget *focus = QApplication::focusWidget();
    // Climbs from the focused widget because the focus may sit on an inner child, such as the line
    // edit of a combo box. The climb ends at the widget's own window, so the parents of a dialog
    // do not count.
    for (QWidget *w = focus; w; w = w->parentWidget()) {
        if (qobject_cast<QComboBox *>(w))
            return true;
        if (auto *memo = qobject_cast<TtvMemoWithList *>(w); memo && memo->property("Tag").toInt() == 255)
            return true;
        if (w == focus->window())
            break;
    }
    // When this callback is set it decides alone; the active window and the view's visibility are
    // not looked at below.
    if (FMainWindowActive)
        return !FMainWindowActive();
    QWidget *main = MainWindow() ? MainWindow() : FView->window();
    return QApplication::activeWindow() != main || !FView->isVisible();
}

void TtvNavigationFilter::VertScrollBy(int Delta) const
{
    // The scroll bar limits the value to its range, so a delta beyond either end stops at that
    // end.
    QScrollBar *bar = FPaper->verticalScrollBar();
    bar->setValue(bar->value() + Delta);
}

void TtvNavigationFilter::HorzScrollBy(int Delta) const
{
    QScrollBar *bar = FPaper->horizontalScrollBar();
    bar->setValue(bar->value() + Delta);
}

bool TtvNavigationFilter::eventFilter(QObject *Watched, QEvent *Event)
{
    switch (Event->type()) {
    case QEvent::Wheel: return HandleWheel(Watched, Event);
    case QEvent::KeyRelease: return HandleKeyRelease(Event);
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(Event);
        // The page keys act on release only: their press goes nowhere inside the view.
        if ((key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown) && FView->isVisible() &&
            !EventsIgnored()) {
            QWidget *focus = QApplication::focusWidget();
            if (focus && FView->isAncestorOf(focus))
                return true;
        }
        if (!key->text().isEmpty() && key->text().at(0).isPrint() && !EventsIgnored()) {
            QWidget *focus = QApplication::focusWidget();
            if (focus && FPaper->isAncestorOf(focus))
                FScrollInView(focus);
        }
        return false;
    }
    default: return false;
    }
}

bool TtvNavigationFilter::HandleWheel(QObject *Watched, QEvent *Event)
{
    // A filter on the application also sees events for objects that are not widgets, such as a
    // QWindow; those pass untouched.
    auto *widget = qobject_cast<QWidget *>(Watched);
    if (!widget || !FView->isVisible() || EventsIgnored())
        return false;
    // The wheel belongs to what is under the mouse: an open drop-down list, a dialog lying
    // over the paper, a window of their own.
    if (QApplication::activePopupWidget() || widget->window() != FView->window())
        return false;
    auto *wheel = static_cast<QWheelEvent *>(Event);
    const QPoint global = wheel->globalPosition().toPoint();
    // Both rectangles are in screen coordinates, to match the wheel event's global position.
    const QRect paper(FPaper->mapToGlobal(QPoint(0, 0)), FPaper->size());
    const QRect list(FList->mapToGlobal(QPoint(0, 0)), FList->size());
    if (paper.contains(global) && (widget == FPaper || FPaper->isAncestorOf(widget))) {
        // The angle delta in Windows' units: 120 per notch.
        const bool shift = wheel->modifiers().testFlag(Qt::ShiftModifier);
        // A sideways turn leaves y at 0, so x is taken; it still scrolls vertically unless Shift
        // is held.
        int raw = wheel->angleDelta().y();
        if (raw == 0)
            raw = wheel->angleDelta().x();
        // The sign is turned because a positive wheel delta must lower the scroll value.
        // Multiplying before the integer division keeps small ratios: with 1/3, a notch of 120
        // gives -40, while 1/3 worked out first would give 0. The denominator must not be 0.
        const int delta = -raw * FWheelNumerator / FWheelDenominator;
        if (shift)
            HorzScrollBy(delta);
        else
            VertScrollBy(delta);
        return true;
    }
    // A receiver outside the list gets its event redirected. The sent event passes through this
    // filter again, now with the viewport as its receiver, and the false returned for it ends the
    // recursion.
    if (list.contains(global)) {
        // Delivered to the list's own viewport, which scrolls the list.
        return !(widget == FList->viewport() || FList->isAncestorOf(widget))
                   ? (QApplication::sendEvent(FList->viewport(), Event), true)
                   : false;
    }
    return false;
}

bool TtvNavigationFilter::HandleKeyRelease(QEvent *Event)
{
    if (!FView->isVisible() || EventsIgnored())
        return false;
    QWidget *focus = QApplication::focusWidget();
    if (!focus || !FView->isAncestorOf(focus))
        return false;
    auto *key = static_cast<QKeyEvent *>(Event);
    // A held key sends repeated releases marked as auto-repeat; skipping them makes one hold
    // scroll once, at the real release.
    if (key->isAutoRepeat())
        return false;
    // Three quarters of the visible height, so a quarter of the old page stays in sight: 800
    // pixels scroll by 600.
    const int page = FPaper->viewport()->height() * 3 / 4;
    const bool ctrl = key->modifiers().testFlag(Qt::ControlModifier);
    QScrollBar *bar = FPaper->verticalScrollBar();
    switch (key->key()) {
    case Qt::Key_PageUp: VertScrollBy(-page); return true;
    case Qt::Key_PageDown: VertScrollBy(page); return true;
    case Qt::Key_End:
        if (ctrl) {
            VertScrollBy(bar->maximum() - bar->value());
            return true;
        }
        // Without Ctrl the key is left to the focused control, and the paper only brings that
        // control into view; Home below does the same.
        FScrollInView(focus);
        return false;
    case Qt::Key_Home:
        if (ctrl) {
            VertScrollBy(-bar->value());
            return true;
        }
        FScrollInView(focus);
        return false;
    default: return false;
    }
}

} // namespace tv
