// The main window's deferred messages and notices, the update cycle, the options of
// the "&Egyéb..." menu, the manual, the about box and the recent files.

#include "shell/UMainWindow.h"
#include "shell/UMainWindowServices.h"

#include "core/editor/Utv4ExceptionBoundary.h"
#include "core/model/StoredSettings.h"
#include "core/model/UsrMessages.h"
#include "core/model/VerString.h"
#include "request/view/ClientBaseWarning.h"
#include "core/editor/UDialogService.h"
#include "shell/FirstRunAbout.h"
#include "shell/MRUfiles.h"
#include "shell/ShellSeams.h"
#include "shell/UDelayedPoster.h"
#include "shell/UProgramOptions.h"
#include "shell/UUpdateThread.h"
#include "shell/UVisualDocument.h"
#include "shell/UWizard.h"
#include "shell/VexaAbout.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QMenu>
#include <QTabWidget>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

namespace tv::shell {

namespace {

// The factories live in function-local statics, so they exist from the first call, whichever of
// the setters or creators comes first. An empty one selects the built-in window or thread.
TStartWindowFactory &WelcomeFactory()
{
    static TStartWindowFactory f;
    return f;
}

TStartWindowFactory &NoticeFactory()
{
    static TStartWindowFactory f;
    return f;
}

TUpdateThreadFactory &ThreadFactory()
{
    static TUpdateThreadFactory f;
    return f;
}

// The messages by number; inside TForm1 their names are the handlers'.
constexpr int MsgShowFirstRunAbout = TShellMessageType::WMShowFirstRunAbout;
constexpr int MsgStartUpdateCheck = TShellMessageType::WMStartUpdateCheck;
constexpr int MsgOpenCommandLineFile = TShellMessageType::WMOpenCommandLineFile;
constexpr int MsgUpdateReady = TShellMessageType::WMUpdateReady;
constexpr int MsgShowDataProtectionNotice = TShellMessageType::WMShowDataProtectionNotice;

// The interval of the update timer: one hour after a check that failed or found nothing.
constexpr int UpdateInterval = 3600000;

// These captions are also search keys: OptionItem compares the whole text, ampersand included, so
// they must match the menu exactly or the item is not found.
const QString AutoUpdateCaption = QStringLiteral("&Automatikus programfrissítés");
const QString PrintTEAORCaption = QStringLiteral("&TEÁOR nyomtatása szerződésmintára");
const QString FlashingCaption = QStringLiteral("&Villogó hibajelzés");

// Remembers whether the start page shows and restores it when the notice is gone.
class TWizardVisibility
{
public:
    // Visibility is read once, at construction, so the guard must be created before anything hides
    // the start page. The widget must not be null and must outlive the guard.
    explicit TWizardVisibility(QWidget *Wizard) : FWizard(Wizard), FVisible(Wizard->isVisible()) {}
    ~TWizardVisibility() { FWizard->setVisible(FVisible); }
    TWizardVisibility(const TWizardVisibility &) = delete;
    TWizardVisibility &operator=(const TWizardVisibility &) = delete;

private:
    QWidget *FWizard;
    bool FVisible;
};

} // namespace

void SetWelcomeWindowFactory(TStartWindowFactory Factory)
{
    WelcomeFactory() = std::move(Factory);
}

void SetDataProtectionNoticeFactory(TStartWindowFactory Factory)
{
    NoticeFactory() = std::move(Factory);
}

void SetUpdateThreadFactory(TUpdateThreadFactory Factory)
{
    ThreadFactory() = std::move(Factory);
}

TStartWindow CreateWelcomeWindow(QWidget *Owner)
{
    if (WelcomeFactory())
        return WelcomeFactory()(Owner);
    auto window = std::make_unique<TfrmFirstRunAbout>(Owner);
    // The box is taken before the window is moved into the result, since the unique_ptr is empty
    // afterwards. It belongs to the window and must not be used once that is gone.
    QCheckBox *box = window->CheckBox1;
    return {std::move(window), box};
}

TStartWindow CreateDataProtectionNotice(QWidget *Owner)
{
    if (NoticeFactory())
        return NoticeFactory()(Owner);
    auto window = std::make_unique<TfrmClientBaseWarning>(Owner);
    QCheckBox *box = window->CheckBox1;
    return {std::move(window), box};
}

TUpdateThread *CreateUpdateThread(QObject *Parent)
{
    if (ThreadFactory())
        return ThreadFactory()(Parent);
    return new TUpdateThread(Parent);
}

QString UpdateCheckLockFileName()
{
    // Instances that resolve to the same folder compete for the same lock file; the temporary
    // folder steps in when the platform names no runtime location.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(QStringLiteral("Tarvello_Mutex_to_see_if_updating"));
}

// --- building

void TForm1::BuildPeriphery()
{
    FDelayedPoster = std::make_unique<TDelayedPoster>();
    FUpdateTimer = ShellClock()->CreateTimer();
    FUpdateTimer->OnTimeout = [this] {
        // This callback is not bound through GuardedConnect, so it has to catch and report
        // exceptions itself.
        try {
            UpdateTimerTimer();
        } catch (...) {
            ReportCurrentException();
        }
    };

    // Looks up the open request at each call, so the panel needs no rebinding when documents open
    // or close. Without a request the reminder is not due.
    FInfoPanel->SaveReminderDue = [this] {
        const TtvDocumentView *view = FtvVisualDocument ? FtvVisualDocument->tvVisualFirmDoc() : nullptr;
        return view && view->ShouldShowSaveWarning();
    };
    FInfoPanel->OnSaveWarningClick = [this] { SaveWarningClick(); };

    FMRUFiles1 = new TMRUFiles(this);
    FMRUFiles1->setObjectName(QStringLiteral("MRUFiles1"));
    if (QMenu *reopen = Menu(QStringLiteral("Újranyitás...")))
        for (QAction *a : reopen->actions())
            if (a->objectName() == QLatin1String("N7"))
                FMRUFiles1->SetMenuItem(reopen, a);
    FMRUFiles1->OnClick = [this](TMRUFiles *, const QString &FileName) { ActFileOpenAccept(FileName); };

    // A caption that the menu does not contain is skipped without an error, so a reduced menu
    // still works.
    auto onItem = [this](const QString &Caption, void (TForm1::*Handler)()) {
        if (QAction *a = OptionItem(Caption))
            GuardedConnect(a, &QAction::triggered, this, [this, Handler] { (this->*Handler)(); });
    };
    onItem(QStringLiteral("&Névjegy"), &TForm1::miNévjegyClick);
    onItem(QStringLiteral("&Felhasználói kézikönyv..."), &TForm1::miFelhasználóikézikönyvClick);
    if (QAction *a = OptionItem(AutoUpdateCaption))
        GuardedConnect(a, &QAction::triggered, this, [a] { StoreAutoUpdateSetting(a); });
    if (QAction *a = OptionItem(FlashingCaption))
        GuardedConnect(a, &QAction::triggered, this, [a] { FlashingSettingClicked(a); });
    if (QAction *a = OptionItem(PrintTEAORCaption))
        GuardedConnect(a, &QAction::triggered, this, [this, a] {
            // The setting is stored first and then handed to the open document, so the current
            // contract follows the new mark as well.
            StorePrintTEAORSetting(a);
            if (FtvVisualDocument)
                FtvVisualDocument->SZMSetPrintTEAOR(a->isChecked());
        });

    // The settings are there in the program; a window without them keeps the layout's marks.
    if (SettingsDocument()) {
        ShowAutoUpdateSetting(OptionItem(AutoUpdateCaption));
        ShowPrintTEAORSetting(OptionItem(PrintTEAORCaption));
        ShowFlashingSetting(OptionItem(FlashingCaption));
    } else if (QAction *a = OptionItem(AutoUpdateCaption)) {
        // Without settings the item is set checked, which WMStartUpdateCheck later reads as
        // permission to download.
        a->setChecked(true);
    }
    LoadRecentFiles();
}

QAction *TForm1::OptionItem(const QString &Caption) const
{
    if (const QMenu *m = Menu(QStringLiteral("&Egyéb...")))
        for (QAction *a : m->actions())
            if (a->text() == Caption)
                return a;
    return nullptr;
}

bool TForm1::PrintTEAORChecked() const
{
    const QAction *a = OptionItem(PrintTEAORCaption);
    // A missing item counts as unchecked.
    return a && a->isChecked();
}

// --- recent files

void TForm1::LoadRecentFiles()
{
    try {
        FMRUFiles1->LoadFromIni(MRUFileName(), QStringLiteral("MRU"));
    } catch (...) {
        // The list stays as far as it was read.
    }
}

void TForm1::AddRecentFile(const QString &FileName)
{
    // The path is made absolute and its "." and ".." parts are resolved, so different spellings of
    // one file end up as one text: "docs/../a.xml" opened from C:/w is listed as C:/w/a.xml.
    FMRUFiles1->Add(QDir::cleanPath(QFileInfo(FileName).absoluteFilePath()));
    try {
        FMRUFiles1->SaveToIni(MRUFileName(), QStringLiteral("MRU"));
    } catch (...) {
        // The list is written again with the next change.
    }
}

void TForm1::ActiveDocumentSaved()
{
    // Needs an open visual document, as the pointer is not tested. The current tab decides which
    // of the three views supplies the file name; only the first tab also refreshes the panel,
    // because the reminder depends on that view alone.
    const QWidget *page = FtvVisualDocument->tvPageControl1()->currentWidget();
    if (page == FtvVisualDocument->TabSheet1() && FtvVisualDocument->tvVisualFirmDoc()) {
        AddRecentFile(FtvVisualDocument->tvVisualFirmDoc()->FileName());
        RefreshInfoPanel();
    } else if (page == FtvVisualDocument->TabSheet2() && FtvVisualDocument->tvVisualSZMDoc()) {
        AddRecentFile(FtvVisualDocument->tvVisualSZMDoc()->FileName());
    } else if (page == FtvVisualDocument->TabSheet3() && FtvVisualDocument->tvVisualLODoc()) {
        AddRecentFile(FtvVisualDocument->tvVisualLODoc()->FileName());
    }
}

// --- the information panel

void TForm1::ConnectSaveTimer()
{
    TtvDocumentView *view = FtvVisualDocument ? FtvVisualDocument->tvVisualFirmDoc() : nullptr;
    // May be called repeatedly for the same view: the unique connection keeps one tick from
    // stepping the warning state twice. Qt can detect the duplicate only because the slot is a
    // member function; a lambda would be connected again.
    if (QTimer *timer = view ? view->SaveTimer() : nullptr)
        connect(timer, &QTimer::timeout, this, &TForm1::SaveTimerTick, Qt::UniqueConnection);
}

void TForm1::RefreshInfoPanel()
{
    // While the program is exiting the panel is left alone, so late timer ticks or an ending
    // update check do not touch it.
    if (FExiting)
        return;
    FInfoPanel->Refresh();
}

void TForm1::SaveTimerTick()
{
    if (FtvVisualDocument && FtvVisualDocument->tvVisualFirmDoc())
        FtvVisualDocument->tvVisualFirmDoc()->StepSaveWarningState();
    RefreshInfoPanel();
}

void TForm1::SaveWarningClick()
{
    if (FtvVisualDocument && FtvVisualDocument->tvVisualFirmDoc())
        FtvVisualDocument->tvVisualFirmDoc()->SaveWarningClicked();
    RefreshInfoPanel();
}

// --- the deferred messages

void TForm1::PostStartMessages()
{
    // Posted events run only when control is back in the event loop, and Qt then deletes them.
    // Without arguments the welcome and the data protection notice follow; with arguments the
    // start page is shown at once and the file is opened by a message.
    QCoreApplication::postEvent(this, new TShellMessage(MsgStartUpdateCheck));
    if (FArgs.isEmpty()) {
        FWelcomePosted = true;
        QCoreApplication::postEvent(this, new TShellMessage(MsgShowFirstRunAbout));
        FDelayedPoster->PostMessage(this, MsgShowDataProtectionNotice);
    } else {
        FWizard->show();
        QCoreApplication::postEvent(this, new TShellMessage(MsgOpenCommandLineFile));
    }
    FDelayedPoster->SetEnabled(true);
}

bool TForm1::event(QEvent *Event)
{
    switch (int(Event->type())) {
    case QEvent::WindowActivate:
        // Stays true from the first activation on, so WMShowFirstRunAbout waits at most for that
        // one.
        FWelcomeActivated = true;
        if (FWelcomeWaitsForActivation) {
            // Cleared before posting, so later activations do not post the welcome again.
            FWelcomeWaitsForActivation = false;
            QCoreApplication::postEvent(this, new TShellMessage(MsgShowFirstRunAbout));
        }
        return QMainWindow::event(Event);
    case MsgShowFirstRunAbout:
    case MsgStartUpdateCheck:
    case MsgOpenCommandLineFile:
    case MsgUpdateReady:
    // The cast is unchecked: whatever is posted to this window under one of these numbers must be
    // a TShellMessage.
    case MsgShowDataProtectionNotice: return ShellMessage(*static_cast<TShellMessage *>(Event));
    default: return QMainWindow::event(Event);
    }
}

bool TForm1::ShellMessage(TShellMessage &Message)
{
    // Exceptions must not escape into Qt's event delivery, so they are reported here. The event
    // counts as handled even then; a refusal is told through Message.Result, not through the
    // return value.
    try {
        switch (Message.Msg()) {
        case MsgShowFirstRunAbout: WMShowFirstRunAbout(Message); break;
        case MsgStartUpdateCheck: WMStartUpdateCheck(Message); break;
        case MsgOpenCommandLineFile: WMOpenCommandLineFile(Message); break;
        case MsgUpdateReady: WMUpdateReady(Message); break;
        case MsgShowDataProtectionNotice: WMShowDataProtectionNotice(Message); break;
        default: break;
        }
    } catch (...) {
        ReportCurrentException();
    }
    return true;
}

void TForm1::WMShowFirstRunAbout(TShellMessage &Message)
{
    // The window system activates a new window after it was shown: until then no window
    // is active, and the welcome waits for the activation. Skipped only when another
    // window is active.
    if (!QApplication::activeWindow() && !FWelcomeActivated) {
        FWelcomeWaitsForActivation = true;
        Message.Result = MessageNotAccepted;
        return;
    }
    if (!AcceptWhileActive(this, Message) || !SettingsDocument() || !WelcomeWindowEnabled())
        return;
    // Declared before the window, so it is destroyed after it: the start page gets its old
    // visibility back only when the welcome is gone, on early returns and exceptions too.
    TWizardVisibility wizard(FWizard);
    TStartWindow w = CreateWelcomeWindow(this);
    if (!w.Window)
        return;
    tv::DialogService().Exec(*w.Window);
    // A window without the box keeps coming up at later starts; only a box that is present and
    // unchecked turns it off.
    if (w.KeepShowing && !w.KeepShowing->isChecked())
        HideWelcomeWindow();
    SaveStoredSettings();
}

void TForm1::WMShowDataProtectionNotice(TShellMessage &Message)
{
    if (!AcceptWhileActive(this, Message) || !SettingsDocument() || !DataProtectionNoticeEnabled())
        return;
    TWizardVisibility wizard(FWizard);
    TStartWindow w = CreateDataProtectionNotice(this);
    if (!w.Window)
        return;
    // The start page is hidden only once there is a notice to show; the guard above brings it back
    // if it was visible.
    FWizard->hide();
    tv::DialogService().Exec(*w.Window);
    if (w.KeepShowing && !w.KeepShowing->isChecked())
        HideDataProtectionNotice();
    SaveStoredSettings();
}

void TForm1::WMUpdateReady(TShellMessage &Message)
{
    if (!AcceptWhileActive(this, Message))
        return;
    const QString version = ReadUpdatedVersion();
    const QString path = PendingInstallerIfAutoUpdate(OptionItem(AutoUpdateCaption));
    // A pending installer path leads to the install message; with an empty path the user gets the
    // version and the download address instead.
    if (!path.isEmpty())
        ShowUpdateReady(version, path);
    else
        ShowUpdateNotInstallable(version, FDownloadURL);
}

void TForm1::WMOpenCommandLineFile(TShellMessage &)
{
    RunStartActions();
}

// --- the update cycle

void TForm1::WMStartUpdateCheck(TShellMessage &)
{
    // Two gates keep checks apart: this reference within the program, and the lock file between
    // running instances.
    if (FUpdateThreadRef)
        return;
    // Stale only when its holder is gone: a long check never lets a second one in.
    auto mutex = std::make_unique<QLockFile>(UpdateCheckLockFileName());
    mutex->setStaleLockTime(0);
    // Does not wait: if another instance holds the lock, this attempt ends without creating a
    // thread.
    if (!mutex->tryLock(0))
        return;
    TUpdateThread *thread = CreateUpdateThread(this);
    if (!thread)
        return;
    try {
        const QAction *autoUpdate = OptionItem(AutoUpdateCaption);
        thread->SetOldVersionNumber(ProgramFileVersion());
        thread->SetDownloadEnabled(autoUpdate && autoUpdate->isChecked());
        thread->SetSavePath(UpdateFolder());
    } catch (...) {
        // The reference is not stored yet, so EndUpdateCheck could not release this thread. The
        // local lock is freed as the exception leaves.
        delete thread;
        throw;
    }
    // Lock and reference become members before the signals are connected and the thread starts, so
    // that EndUpdateCheck finds both however soon the check ends.
    FUpdateMutex = std::move(mutex);
    FUpdateThreadRef = thread;
    connect(thread, &TUpdateThread::NormalTerminate, this, &TForm1::UpdateCheckFinished);
    connect(thread, &TUpdateThread::ErrorTerminate, this, &TForm1::UpdateCheckFailed);
    thread->start();
}

void TForm1::EndUpdateCheck()
{
    FUpdateMutex.reset();
    // Deletion is deferred because this runs inside a slot called by the thread object's own
    // signal. Clearing the reference afterwards lets the next WMStartUpdateCheck pass its first
    // test.
    if (FUpdateThreadRef)
        FUpdateThreadRef->deleteLater();
    FUpdateThreadRef = nullptr;
}

void TForm1::UpdateCheckFailed(TUpdateThread *)
{
    // No new check is scheduled during exit, but the lock and the thread are released in either
    // case.
    if (!FExiting)
        FUpdateTimer->Start(UpdateInterval);
    EndUpdateCheck();
}

void TForm1::UpdateCheckFinished(TUpdateThread *Sender)
{
    // The check ends here whatever the storing below raises.
    struct TEnd
    {
        TForm1 *Form;
        // Runs on the early return, at the normal end and when an exception passes. Being last, it
        // leaves Sender usable throughout the function.
        ~TEnd() { Form->EndUpdateCheck(); }
    } end{this};
    RefreshInfoPanel();
    // After the program released its settings there is nothing to store them in.
    if (!SettingsDocument())
        return;
    if (Sender->NewUpdateAvailable()) {
        FDownloadURL = Sender->DownloadURL();
        const QString location = Sender->DownloadedFileLocation();
        // Stored before the message is posted, because WMUpdateReady gets no Sender and works from
        // what was kept here. The timer is not restarted on this branch, so a found update
        // schedules no further check.
        StoreUpdaterSettings(Sender->DownloadedFileVersion(), location, Sender->DownloadedFileHash());
        if (!location.isEmpty())
            DeleteStaleInstallers(location, UpdateFolder());
        FDelayedPoster->PostMessage(this, MsgUpdateReady);
    } else {
        FUpdateTimer->Start(UpdateInterval);
    }
}

void TForm1::UpdateTimerTimer()
{
    // Stopping first makes each Start good for one check. The check goes through the message
    // queue, so ShellMessage reports its exceptions.
    FUpdateTimer->Stop();
    QCoreApplication::postEvent(this, new TShellMessage(MsgStartUpdateCheck));
}

void TForm1::StopUpdateCheck()
{
    if (!FUpdateThreadRef)
        return;
    try {
        // Only asks the thread to end and ignores a failure to do so. The short sleep does not
        // wait for it to finish, and the reference and the lock stay until EndUpdateCheck.
        FUpdateThreadRef->Terminate();
    } catch (...) {
    }
    QThread::msleep(1);
}

// --- about and the manual

void TForm1::miNévjegyClick()
{
    ShowAboutBox(this);
}

void TForm1::miFelhasználóikézikönyvClick()
{
    OpenUserManual();
}

} // namespace tv::shell
