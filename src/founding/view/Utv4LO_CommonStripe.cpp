/*
 * Gives the small panels their common mechanics: building from a table, binding by path, following
 * the panel's width, and switching an element's status display. A panel's table serves three
 * times, to build, to bind and to release, so it has to stay valid as long as the panel. Status
 * changes are put off until the running state computation ends, then reported as a change so that
 * the element's state is worked out again.
 */
#include "founding/view/Utv4LO_CommonStripe.h"

#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4ExceptionBoundary.h"
#include "core/editor/Utv4Shape.h"
#include "founding/Utv4LOXMLBase.h"

#include <QPen>
#include <QResizeEvent>

namespace tv::founding {

TtvLOCommonStripe::TtvLOCommonStripe(QWidget *AOwner, TtvPanelTable Rows, const QSize &Size)
    : TtvStripe(AOwner), FRows(Rows)
{
    resize(Size);
    FLaidOutWidth = Size.width();
    BuildPanel(this, Rows);
    for (const TtvPanelRow &row : Rows)
        if (row.Kind == TtvPanelControl::Shape)
            if (QWidget *shape = Control<QWidget>(row.ObjectName))
                MakeErrorFrame(shape);
}

void TtvLOCommonStripe::showEvent(QShowEvent *Event)
{
    TtvStripe::showEvent(Event);
    for (TtvMemo *memo : findChildren<TtvMemo *>(Qt::FindDirectChildrenOnly))
        if (memo->AutoHeight()) {
            // Switched off and on again so that the memo takes up its height afresh.
            memo->SetAutoHeight(false);
            memo->SetAutoHeight(true);
        }
}

void TtvLOCommonStripe::resizeEvent(QResizeEvent *Event)
{
    TtvStripe::resizeEvent(Event);
    // The difference is taken from the last width laid out, so several resizes add up: 666 to 700
    // gives 34, then 700 to 680 gives -20.
    FollowRightAnchors(this, width() - FLaidOutWidth);
    FLaidOutWidth = width();
}

void TtvLOCommonStripe::AssignRows(TtvNodeHandler *Handler)
{
    AssignPanel(this, FRows, Handler);
    // A state computed before the control was bound did not count the handler as an
    // input, whose own errors show on its control: each bound child reports a change, so
    // the controls show their states at once.
    for (const TtvPanelRow &row : FRows)
        if (*row.Path && row.Kind != TtvPanelControl::Stripe)
            if (TtvNodeHandler *child = HandlerAt(Handler, QString::fromUtf8(row.Path));
                child && child->XMLInputControl())
                child->ChildNodeChanged();
}

void TtvLOCommonStripe::UnassignRows(TtvNodeHandler *Handler)
{
    UnassignPanel(this, FRows, Handler);
}

void SetStatusDisplayAfterComputation(TtvNodeHandler *Element, bool Value)
{
    // An equal value ends here, which also stops the cycle: the change reported below can run the
    // hook again, and it then finds nothing to switch.
    if (!Element || Element->StatusDisplayEnabled() == Value)
        return;
    THandlerPointer<TtvNodeHandler> element = Element;
    AfterLOStateComputation(Element, [element, Value] {
        // Checked again because the element may be gone or already switched by the time this runs.
        if (element && element->StatusDisplayEnabled() != Value) {
            element->SetStatusDisplayEnabled(Value);
            element->ChildNodeChanged();
        }
    });
}

void ShowStatusWhenMandatoryOrChanged(TtvNodeHandler *Element)
{
    if (Element)
        SetStatusDisplayAfterComputation(Element, Element->Mandatory() || Element->Changed());
}

void FollowWithWords(TtvLOCommonStripe *Panel, TtvEdit *Figures, TtvEdit *Words)
{
    GuardedConnect(Figures, &QLineEdit::textChanged, Panel, [Panel, Figures, Words] {
        // Without the second test, loading an element would replace its stored wording with
        // generated words.
        if (Panel->ControlsAssigned() && !Figures->SettingXMLValue())
            ShowAmountInWords(Figures, Words);
    });
}

void FollowRightAnchors(QWidget *Frame, int Delta)
{
    if (Delta == 0)
        return;
    for (QObject *o : Frame->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        // A child that is a window has its own place on the screen and does not follow the frame.
        if (!w || w->isWindow())
            continue;
        const TAnchors anchors = Anchors(w);
        if (!anchors.testFlag(akRight))
            continue;
        // Anchored to both edges, a child changes its width, never below 0: 20 wide with a Delta
        // of -30 gives 0. Anchored to the right only, it keeps its width and moves.
        if (anchors.testFlag(akLeft))
            w->resize(qMax(0, w->width() + Delta), w->height());
        else
            w->move(w->x() + Delta, w->y());
    }
}

void MakeErrorFrame(QWidget *Shape)
{
    if (auto *s = qobject_cast<tvShape *>(Shape))
        s->SetPen(QPen(Qt::red, 2));
    // The frame lies around controls: it takes no clicks and stays below them.
    Shape->setAttribute(Qt::WA_TransparentForMouseEvents);
    Shape->lower();
    Shape->hide();
}

} // namespace tv::founding
