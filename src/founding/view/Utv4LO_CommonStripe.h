#pragma once

// The base of the small founding-document panels: controls made from a table of rows,
// bound to the children of the panel's element by the rows' paths. A panel keeps its
// frame and its binding for the life of the view.

#include "core/editor/Utv4PanelBuilder.h"
#include "core/editor/Utv4Stripe.h"

#include <QString>

namespace tv {
class TtvEdit;
} // namespace tv

namespace tv::founding {

class TtvLOCommonStripe : public TtvStripe
{
    Q_OBJECT

public:
    TtvLOCommonStripe(QWidget *AOwner, TtvPanelTable Rows, const QSize &Size);

    bool Unassignable() const override { return true; }
    // Between AssignControls and UnassignControls: event handlers write into the model
    // only then.
    bool ControlsAssigned() const { return FControlsAssigned; }

    // A control made from the table, by its object name.
    template<typename T>
    T *Control(const char *Name) const
    {
        return findChild<T *>(QString::fromLatin1(Name), Qt::FindDirectChildrenOnly);
    }

protected:
    // A memo whose text was set while the panel was hidden measured it against a layout not
    // yet made: the memos that follow their text measure again once the panel is shown.
    void showEvent(QShowEvent *Event) override;
    // A panel placed narrower or wider than it was designed keeps its controls' distances
    // to the right edge where they are anchored to it.
    void resizeEvent(QResizeEvent *Event) override;
    // Binds the rows with a path below the handler (embedded panels included).
    void AssignRows(TtvNodeHandler *Handler);
    void UnassignRows(TtvNodeHandler *Handler);

    TtvPanelTable FRows;
    bool FControlsAssigned = false;

private:
    // The width the controls are laid out for: a resize before the panel is shown comes
    // as one event without the old size.
    int FLaidOutWidth = 0;
};

// Switches the element's status display to Value once the state computation in progress
// has finished, when it differs: a hook must not change flags under the computation.
void SetStatusDisplayAfterComputation(TtvNodeHandler *Element, bool Value);
// The hook of an optional element (a person, a mandate): its status display is on while it
// is mandatory or holds data, so one that nobody touched shows no errors.
void ShowStatusWhenMandatoryOrChanged(TtvNodeHandler *Element);

// Every change of Figures made by the user (typed, pasted, picked; not a value shown from
// the element) writes the Hungarian words of the number into Words, while Panel's
// controls are assigned.
void FollowWithWords(TtvLOCommonStripe *Panel, TtvEdit *Figures, TtvEdit *Words);

// Moves the direct children of Frame anchored to the right edge by Delta, and widens by
// Delta those anchored to both edges: what a width change of Delta asks of them.
void FollowRightAnchors(QWidget *Frame, int Delta);

// The look of the red frames around groups of controls.
void MakeErrorFrame(QWidget *Shape);

} // namespace tv::founding
