#pragma once

// The small copy bar that stands above an activity editor while it has the focus, when a
// registration request with its activity section is open beside the document; and the
// source of those activities, which the document frame installs on the editor's view (the
// editors cannot reach the request themselves).

#include "core/model/Utv4Records.h"

#include <QFrame>
#include <QPointer>

#include <functional>

class QToolButton;

namespace tv {

// What the frame tells an editor's view about the request beside it.
struct TTEAORSource
{
    // A new-company registration request with its activity section is open beside the view.
    std::function<bool()> Available;
    // Adds that section's activities to the list.
    std::function<void(TTevékenységiKörList &List)> AddToTevékenységiKörList;
};

// Installs Source on View for the view's lifetime (a second call replaces it; empty
// functions take it back).
void InstallTEAORSource(QWidget *View, TTEAORSource Source);
// The nearest widget at or above Control that holds a source, or null; Source, if given,
// receives the source.
QWidget *TEAORSourceView(const QWidget *Control, TTEAORSource *Source = nullptr);

// A child of the view, standing above its reference control. Its buttons take no focus,
// so a click leaves the focus in the editor.
class TtvTEAORToolbar : public QFrame
{
    Q_OBJECT

public:
    explicit TtvTEAORToolbar(QWidget *Parent = nullptr);

    QWidget *ReferenceControl() const { return FReferenceControl; }
    void SetReferenceControl(QWidget *Value) { FReferenceControl = Value; }
    // Puts the bar's top-left corner at the reference control's point (0, -the bar's
    // height), in the parent's coordinates; nothing without a reference control.
    void AlignToReferenceControl();

    // "Tevékenységi kör bemásolása"; its OnClick is the editor's.
    QToolButton *sbtnLaunchTEAORPicker = nullptr;
    // The close box hides the bar; the editor frees it when the focus leaves.
    QToolButton *btnClose = nullptr;

private:
    QPointer<QWidget> FReferenceControl;
};

} // namespace tv
