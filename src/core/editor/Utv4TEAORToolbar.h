#pragma once

// The small copy bar that stands above an activity editor while it has the focus, when a
// registration request with its activity section is open beside the document; and the
// source of those activities, which the document frame installs on the editor's view (the
// editors cannot reach the request themselves).

#include "core/model/Utv4Records.h"

#include <QFrame>
#include <QPointer>

#include <functional>

class QAbstractScrollArea;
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

// The copy of a request's activities into one activity editor, shared by the editors: the
// bar stands above the editor from its entry until its exit, follows it while the paper
// scrolls and hides while it is out of sight; its button opens the picker over the
// request's activities less those the document holds, and hands the chosen one over.
// The request is asked for on every click, so one closed meanwhile offers nothing.
class TTEAORCopy : public QObject
{
    Q_OBJECT

public:
    // Removes from a list the activities the document already holds.
    using TRemoveHeld = std::function<void(TTevékenységiKörList &List)>;
    // Writes a chosen activity into the editor.
    using TTakeOver = std::function<void(const QString &TEÁOR, const QString &Megnevezés)>;

    TTEAORCopy(QWidget *Editor, TTakeOver TakeOver);
    ~TTEAORCopy() override;

    // Shows the bar when a registration request with its activities stands beside the
    // editor's view; else nothing happens. A bar closed by its close box shows again.
    void Enter(TRemoveHeld RemoveHeld);
    // Takes the bar away (deferred: the click that moved the focus may be its own).
    void Exit();
    TtvTEAORToolbar *Toolbar() const { return FToolbar; }
    // Opens the picker; on OK writes the chosen activity. Does nothing, and takes the bar
    // away, when the request is no longer there.
    void LaunchTEAORPicker();

private:
    void Follow();

    QPointer<QWidget> FEditor;
    TTakeOver FTakeOver;
    TRemoveHeld FRemoveHeld;
    QPointer<TtvTEAORToolbar> FToolbar;
    QPointer<QAbstractScrollArea> FScrollArea;
    QList<QMetaObject::Connection> FScrollConnections;
    bool FClosed = false;
};

} // namespace tv
