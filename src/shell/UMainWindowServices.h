#pragma once

// What the main window creates through replaceable factories: the welcome window, the
// data-protection notice and the update thread. The program uses the real ones; tests
// install fakes.

#include <QDialog>
#include <QObject>

#include <functional>
#include <memory>

class QCheckBox;
class QWidget;

namespace tv::shell {

class TUpdateThread;

// A start-up window and the box that, while ticked, keeps it coming at every start.
struct TStartWindow
{
    std::unique_ptr<QDialog> Window; // null: nothing to show
    QCheckBox *KeepShowing = nullptr;
};

using TStartWindowFactory = std::function<TStartWindow(QWidget *Owner)>;
// The thread is the parent's child; null means no check.
using TUpdateThreadFactory = std::function<TUpdateThread *(QObject *Parent)>;

// An empty factory goes back to the real one.
void SetWelcomeWindowFactory(TStartWindowFactory Factory);
void SetDataProtectionNoticeFactory(TStartWindowFactory Factory);
void SetUpdateThreadFactory(TUpdateThreadFactory Factory);

TStartWindow CreateWelcomeWindow(QWidget *Owner);
TStartWindow CreateDataProtectionNotice(QWidget *Owner);
TUpdateThread *CreateUpdateThread(QObject *Parent);

// The lock that keeps two instances from checking at once, in the runtime folder.
QString UpdateCheckLockFileName();

} // namespace tv::shell
