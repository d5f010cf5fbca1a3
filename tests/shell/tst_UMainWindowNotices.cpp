// The main window's notices at start, its update cycle, the information panel, the
// options, the manual, the about box and the recent files, with a fake clock, fake
// start windows and a fake update thread.

#include "FakeService.h"
#include "PlainDocumentView.h"
#include "ShellFakes.h"
#include "TestSupport.h"

#include "core/editor/Utv4Flasher.h"
#include "core/model/Cipher.h"
#include "core/model/Startup.h"
#include "core/model/StoredSettings.h"
#include "core/model/UsrMessages.h"
#include "shell/MRUfiles.h"
#include "shell/UDelayedPoster.h"
#include "shell/UMainWindow.h"
#include "shell/UMainWindowServices.h"
#include "shell/UUpdateThread.h"
#include "shell/UVisualDocument.h"
#include "shell/UWizard.h"
#include "shell/FirstRunAbout.h"
#include "shell/Utv4TransPanel.h"
#include "shell/VexaAbout.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLockFile>
#include <QMenu>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <atomic>

using namespace tv;
using namespace tv::shell;
using namespace tv::test;

namespace {

// What the fake start windows saw when they were shown.
struct TShown
{
    // Holds "welcome" or "notice", as the factories in initTestCase pass it.
    QString Which;
    // Whether the start page was visible at the moment the window was up, not when it was created.
    bool WizardVisible;
};

// A modal window with the keep-showing box; closes itself with the box as asked.
TStartWindow FakeStartWindow(QWidget *Owner, const QString &Which, bool Keep, QList<TShown> &Log,
                             const std::function<bool()> &WizardVisible)
{
    // The dialog is owned by the returned TStartWindow; the box is its child, so the plain pointer
    // to it stays valid as long as the dialog lives.
    auto dialog = std::make_unique<QDialog>(Owner);
    auto *box = new QCheckBox(dialog.get());
    box->setChecked(true);
    QDialog *d = dialog.get();
    // The zero timer fires once an event loop runs, that is, after the window has been shown
    // modally. With the dialog as context it is dropped if the dialog dies first. Log is held by
    // reference and must outlive the dialog; the other values are copied.
    QTimer::singleShot(0, d, [d, box, Which, Keep, &Log, WizardVisible] {
        Log.append({Which, WizardVisible()});
        box->setChecked(Keep);
        d->accept();
    });
    // Moving the pointer leaves the widget where it is, so both the box and the timer's context
    // remain good.
    return {std::move(dialog), box};
}

// An update check that answers as told, on a thread of its own.
class TFakeUpdateThread final : public TUpdateThread
{
public:
    using TUpdateThread::TUpdateThread;
    // These fields are filled by the test's FConfigure before the thread is handed to the window,
    // and run reads them on the worker thread.
    bool Fail = false;
    bool WaitForTerminate = false;
    bool NewUpdate = false;
    QString Version, Location, Hash, URL;
    // What the window handed over.
    QString SeenOldVersion, SeenSavePath;
    // This mark and the two texts above are written by run, so a test can compare what the window
    // set on the thread before starting it.
    bool SeenDownloadEnabled = false;

protected:
    void run() override
    {
        SeenOldVersion = OldVersionNumber();
        SeenSavePath = SavePath();
        SeenDownloadEnabled = DownloadEnabled();
        // Keeps the thread busy until it is told to stop, which gives a test a check that is
        // surely still running when the window closes.
        while (WaitForTerminate && !IsTerminated())
            QThread::msleep(1);
        // A failure is a thread that terminates itself and sets no outcome. In the other case an
        // outcome is set even if the test filled in nothing, with NewUpdate false meaning that
        // there is no new version.
        if (Fail)
            Terminate();
        else
            SetOutcome(Version, Location, Hash, URL, NewUpdate);
    }
};

// A request view whose reminder the test steps.
class TReminderView final : public tv::test::TPlainDocumentView
{
public:
    explicit TReminderView(QWidget *Parent) : TPlainDocumentView(TViewKind::Request, Parent)
    {
        // 900000 ms is the quiet phase of fifteen minutes. The timer is never started here; tests
        // call the steps themselves and read the interval.
        FTimer.setInterval(900000);
    }
    // Both conditions count: the phase may be "shown" while the document is unmodified, and then
    // there is nothing to warn about.
    bool ShouldShowSaveWarning() const override { return FShown && IsDocumentModified(); }
    // The overridden method is const but has to give out a changeable timer, hence the cast.
    QTimer *SaveTimer() const override { return const_cast<QTimer *>(&FTimer); }
    // Flips between the quiet phase of 900000 ms and the shown phase of 7000 ms. From the start,
    // one step gives shown with 7 seconds, the next one quiet with 15 minutes.
    void StepSaveWarningState() override
    {
        FShown = !FShown;
        FTimer.setInterval(FShown ? 7000 : 900000);
    }
    // A click ends the shown phase from whichever state, where a step would toggle it.
    void SaveWarningClicked() override
    {
        FShown = false;
        FTimer.setInterval(900000);
    }
    bool Shown() const { return FShown; }

private:
    bool FShown = false;
    QTimer FTimer;
};

// A model-contract view that records the activity-printing mark it is given.
QList<bool> GPrintTEAOR;
// The marks go to a global list because the main window makes the view through a creator; the test
// can read them without getting hold of the view.
class TTEAORView final : public tv::test::TPlainDocumentView
{
public:
    explicit TTEAORView(QWidget *Parent) : TPlainDocumentView(TViewKind::ModelContract, Parent) {}
    void SetPrintTEAOR(bool Value) override { GPrintTEAOR.append(Value); }
};

// Reads the settings anew from the file, not from the document in memory, so the checks built on
// it prove that a value was really saved. The node is null while no option group has been written.
IXMLNode StoredOptions()
{
    const IXMLDocument doc = LoadEncipheredXML(SettingsFileName(), DataFileKey());
    return doc.DocumentElement().ChildNodes().FindNode(QStringLiteral("ProgramBeállításai"));
}

QString StoredOption(const QString &Name)
{
    const IXMLNode options = StoredOptions();
    if (options.IsNull())
        return QStringLiteral("<none>");
    const IXMLNode node = options.ChildNodes().FindNode(Name);
    return node.IsNull() ? QStringLiteral("<none>") : node.Text();
}

// Changes the settings in memory, creating the group and the option where they are missing, and
// saves at once, so the file and the memory agree.
void SetOption(const QString &Name, const QString &Value)
{
    SettingsDocument()
        .DocumentElement()
        .ChildNodes()
        .GetOrCreate(QStringLiteral("ProgramBeállításai"))
        .ChildNodes()
        .GetOrCreate(Name)
        .SetText(Value);
    SaveStoredSettings();
}

// A founding document as the program saves it.
void WriteLO(const QString &Path)
{
    // QFile::copy refuses to overwrite, so the target must not exist yet. A failure stops the
    // whole test program, because a helper outside the test class cannot fail a single test
    // cleanly.
    if (!QFile::copy(DataPath(u"founding/kft-filled.xml"_qs), Path))
        qFatal("cannot write %s", qPrintable(Path));
}

// Takes the option out of the document in memory and does not save. The option group must exist,
// as it does after a SetOption; a missing option is left at that.
void RemoveOption(const QString &Name)
{
    const IXMLNode options =
        SettingsDocument().DocumentElement().ChildNodes().FindNode(QStringLiteral("ProgramBeállításai"));
    const IXMLNode node = options.ChildNodes().FindNode(Name);
    if (!node.IsNull())
        options.ChildNodes().Remove(node);
}

// Leaves a file of one byte under the path; an existing one is emptied first.
void Touch(const QString &Path)
{
    QFile f(Path);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(Path));
    f.write("x");
}

} // namespace

// Every test starts from fresh settings, sets the options and the fake thread's behaviour, and
// then calls Start, which builds and shows the window. From there time moves only by FClock, so
// the notice queue and the update timer are stepped by hand, while the update thread is a real
// thread that has to be waited for.
class TestUMainWindowNotices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The temporary home comes before StartUp, so that the paths worked out from there on lie
        // inside it.
        QVERIFY(UseTemporaryHome(FHome));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(FHome.filePath(QStringLiteral("run"))));
        QDir().mkpath(FHome.filePath(QStringLiteral("run")));
        // Qt expects the runtime folder to be open to its owner alone and complains about other
        // permissions.
        QFile::setPermissions(FHome.filePath(QStringLiteral("run")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        StartUp();
        SetMessageService(&FMessages);
        SetShellClock(&FClock);
        SetShellLauncher(&FLauncher);
        // The factory reads FKeepWelcome when the window asks for the dialog, so a test has to set
        // it before Start. The same holds for FKeepNotice below.
        SetWelcomeWindowFactory([this](QWidget *Owner) {
            return FakeStartWindow(Owner, QStringLiteral("welcome"), FKeepWelcome, FShown, FWizardVisible);
        });
        SetDataProtectionNoticeFactory([this](QWidget *Owner) {
            return FakeStartWindow(Owner, QStringLiteral("notice"), FKeepNotice, FShown, FWizardVisible);
        });
        InstallFakeThreadFactory();
    }
    // The factories hold this object and the services are its members, so all are taken out before
    // the object goes away.
    void cleanupTestCase()
    {
        SetUpdateThreadFactory({});
        SetWelcomeWindowFactory({});
        SetDataProtectionNoticeFactory({});
        SetShellLauncher(nullptr);
        SetShellClock(nullptr);
        SetMessageService(nullptr);
        SetViewCreator(TViewKind::Request, {});
        FinalizeStoredSettings();
        ShutDown();
    }
    void init()
    {
        // The order matters: the settings of the last test are let go, then their files are
        // removed, then loading starts from nothing. Loading before the removal would carry old
        // options over.
        FinalizeStoredSettings();
        QDir(FHome.filePath(QStringLiteral(".qttest"))).removeRecursively();
        LoadStoredSettings(FProgram.path());
        FMessages.Clear();
        FLauncher.Opened.clear();
        FShown.clear();
        FKeepWelcome = true;
        FKeepNotice = true;
        FThreads = 0;
        FConfigure = nullptr;
        FLastThread = nullptr;
        // Flashing is a setting outside the window, so it would otherwise pass from one test to
        // the next.
        SetErrorFlashing(false);
    }
    void cleanup()
    {
        if (FWindow) {
            // The open documents are stored while the window still exists. A view of a kind that
            // was not opened is null and is passed over.
            if (TtvVisualDocument *frame = FWindow->tvVisualDocument())
                for (TtvDocumentView *v : {frame->tvVisualFirmDoc(), frame->tvVisualSZMDoc(), frame->tvVisualLODoc()})
                    if (v)
                        v->StoreCurrentXML();
        }
        FWindow.reset();
        SetViewCreator(TViewKind::Request, {});
        SetErrorFlashing(false);
        // A test may have put in a thread factory that refers to its own locals; those are gone by
        // now, so the fake one is put back.
        InstallFakeThreadFactory();
    }

    // --- notices at start

    void WelcomeFirstThenNotice()
    {
        // Start delivers the posted events, so the welcome window has already come and gone when
        // it returns.
        Start();
        QCOMPARE(FShown.size(), 1);
        QCOMPARE(FShown[0].Which, u"welcome"_qs);
        QVERIFY(FShown[0].WizardVisible);
        Reactivate();
        // The notice waits for the queue's tick of one second: at 999 ms nothing has happened, and
        // one more millisecond brings it.
        FClock.Advance(999);
        QCOMPARE(FShown.size(), 1);
        FClock.Advance(1);
        QCOMPARE(FShown.size(), 2);
        QCOMPARE(FShown[1].Which, u"notice"_qs);
        // The start page is hidden while the notice shows, and back afterwards.
        QVERIFY(!FShown[1].WizardVisible);
        QVERIFY(FWindow->fmeWizard1()->isVisible());
        QCOMPARE(FWindow->DelayedPoster()->Count(), 0);
        // Both boxes left ticked: nothing was written.
        QCOMPARE(StoredOption(u"ÜdvözlőAblakRejtése"_qs), u"<none>"_qs);
    }

    void StartedWithPathShowsNeither()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"a.xml"_qs);
        WriteLO(path);
        Start({path});
        // Five seconds are five ticks of the queue, where a waiting notice would need one.
        FClock.Advance(5000);
        QVERIFY(FShown.isEmpty());
        QVERIFY(FWindow->fmeWizard1()->isVisible() || FWindow->tvVisualDocument());
    }

    void HiddenMarks_data()
    {
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("shown");
        // An empty text hides the window just as "igen" does in the next row: the presence of the
        // element decides, not its value.
        QTest::newRow("welcome, empty") << u"ÜdvözlőAblakRejtése"_qs << QString() << QStringList{u"notice"_qs};
        QTest::newRow("welcome, text") << u"ÜdvözlőAblakRejtése"_qs << u"igen"_qs << QStringList{u"notice"_qs};
        QTest::newRow("notice, empty") << u"AdatvédelmiFigyelmeztetésRejtése"_qs << QString()
                                       << QStringList{u"welcome"_qs};
    }
    void HiddenMarks()
    {
        QFETCH(QString, mark);
        QFETCH(QString, text);
        QFETCH(QStringList, shown);
        SetOption(mark, text);
        Start();
        // Three ticks leave room for a notice that should not come; the one that should needs a
        // single tick.
        for (int i = 0; i < 3; ++i)
            Tick();
        QStringList which;
        for (const TShown &s : std::as_const(FShown))
            which.append(s.Which);
        // The whole list is compared, so a window shown twice would fail as well.
        QCOMPARE(which, shown);
    }

    void UntickingWritesTheMark_data()
    {
        QTest::addColumn<bool>("keepWelcome");
        QTest::addColumn<bool>("keepNotice");
        QTest::newRow("welcome unticked") << false << true;
        QTest::newRow("notice unticked") << true << false;
        QTest::newRow("both ticked") << true << true;
    }
    // Compares the settings file before the welcome, after it and after the notice, so that an
    // unwanted write is noticed as well as a missing one.
    void UntickingWritesTheMark()
    {
        QFETCH(bool, keepWelcome);
        QFETCH(bool, keepNotice);
        FKeepWelcome = keepWelcome;
        FKeepNotice = keepNotice;
        // The window's own reading of the options is saved first.
        FWindow = std::make_unique<TForm1>();
        // The window is built but not yet shown here, which is why Start is not used: the file has
        // to be saved between the two steps to serve as the base.
        SaveStoredSettings();
        const QByteArray before = ReadFile(SettingsFileName());
        Show();
        SaveStoredSettings();
        const QByteArray afterWelcome = ReadFile(SettingsFileName());
        Tick();
        QCOMPARE(FShown.size(), 2);
        // A box left ticked leaves no element, an unticked one leaves an empty element, and
        // StoredOption tells the two apart.
        QCOMPARE(StoredOption(u"ÜdvözlőAblakRejtése"_qs), keepWelcome ? u"<none>"_qs : QString());
        QCOMPARE(StoredOption(u"AdatvédelmiFigyelmeztetésRejtése"_qs), keepNotice ? u"<none>"_qs : QString());
        // Byte equality works because saving unchanged settings gives the same file again. The
        // notice has not been shown at this point, so its own mark cannot disturb the comparison.
        if (keepWelcome)
            QCOMPARE(afterWelcome, before);
        if (keepWelcome && keepNotice)
            QCOMPARE(ReadFile(SettingsFileName()), before);
    }

    // A notice queued under a modal dialog is refused at each tick and shown at the
    // first tick after the dialog closed; a welcome posted meanwhile is skipped.
    void NoticeWaitsForTheDialog()
    {
        // Both start windows are hidden first, so the queue is surely empty before the test adds
        // its own message.
        SetOption(u"ÜdvözlőAblakRejtése"_qs, QString());
        SetOption(u"AdatvédelmiFigyelmeztetésRejtése"_qs, QString());
        Start();
        Tick();
        QCOMPARE(FWindow->DelayedPoster()->Count(), 0);
        // From here the welcome would show.
        RemoveOption(u"ÜdvözlőAblakRejtése"_qs);
        // This saves the settings, and with them the removal above. It also gives the update
        // notice a version to name.
        StoreUpdate(u"4.27.0.0"_qs, u"/x/y.exe"_qs);
        FMessages.Clear();
        QDialog dialog(FWindow.get());
        bool dialogActive = false;
        QList<qsizetype> waiting;
        bool messageWhileOpen = true;
        // The steps run inside the dialog's own event loop, while exec below is blocking.
        QTimer::singleShot(0, &dialog, [&] {
            // The dialog must really be the active window first, since that is the state in which
            // the notice has to be held back. The result is kept and checked after exec: a failing
            // QVERIFY in here would leave just the lambda, with the dialog still open.
            dialogActive = QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; });
            FWindow->DelayedPoster()->PostMessage(FWindow.get(), WMUpdateReady);
            // The welcome travels as an ordinary Qt event, which Qt deletes after delivery, and
            // not through the delayed queue. It is delivered right away, while the dialog is still
            // open.
            QCoreApplication::postEvent(FWindow.get(), new TShellMessage(WMShowFirstRunAbout));
            QCoreApplication::sendPostedEvents(FWindow.get());
            for (int i = 0; i < 3; ++i) {
                FClock.Advance(1000);
                // The count is noted after each second; 1, 1, 1 shows that the message was neither
                // lost nor shown nor queued again.
                waiting.append(FWindow->DelayedPoster()->Count());
            }
            messageWhileOpen = !FMessages.Messages().isEmpty();
            dialog.accept();
        });
        dialog.exec();
        QVERIFY(dialogActive);
        QCOMPARE(waiting, (QList<qsizetype>{1, 1, 1}));
        QVERIFY(!messageWhileOpen);
        // With the main window active again, a single tick is enough to empty the queue and show
        // the message.
        Tick();
        QCOMPARE(FWindow->DelayedPoster()->Count(), 0);
        QCOMPARE(FMessages.Messages().size(), 1);
        QVERIFY(FMessages.Messages().first().Text.contains(u"4.27.0.0"_qs));
        // The welcome posted under the dialog was skipped for good.
        QCoreApplication::sendPostedEvents(FWindow.get());
        QVERIFY(FShown.isEmpty());
    }

    // --- the update cycle

    void LockHeldMeansNoCheck()
    {
        // A second lock object stands for another running program that is checking just now.
        // tryLock(0) does not wait, so it fails at once if the lock is already taken.
        QLockFile other(UpdateCheckLockFileName());
        QVERIFY(other.tryLock(0));
        Start();
        QCOMPARE(FThreads, 0);
        // The timer stays off as well, so a window that did not get the lock does not try later:
        // two hours pass without a thread.
        QVERIFY(!FWindow->UpdateTimer()->IsActive());
        FClock.Advance(2 * 3600000);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(FThreads, 0);
    }

    void FailedCheckRetriesInAnHour()
    {
        // The behaviour has to be set before Start, because the window creates its first thread
        // while starting.
        FConfigure = [](TFakeUpdateThread &t) { t.Fail = true; };
        Start();
        QCOMPARE(FThreads, 1);
        QCOMPARE(FLastThread->SeenOldVersion, u"4.26.2.0"_qs);
        QCOMPARE(FLastThread->SeenSavePath, UpdateFolder());
        QVERIFY(FLastThread->SeenDownloadEnabled);
        // The macro keeps the event loop running until the window has let go of its thread, which
        // happens through events on this side.
        QTRY_VERIFY(!FWindow->UpdateThreadRef());
        QVERIFY(FWindow->UpdateTimer()->IsActive());
        // The lock is free again.
        QLockFile other(UpdateCheckLockFileName());
        QVERIFY(other.tryLock(0));
        other.unlock();
        // One millisecond short of the hour must not start a check; the next millisecond must. The
        // posted events are delivered each time, so a start that was merely posted would be
        // counted.
        FClock.Advance(3600000 - 1);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(FThreads, 1);
        FClock.Advance(1);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(FThreads, 2);
        // The second thread is waited for too, so that it is not still running when the window is
        // destroyed.
        QTRY_VERIFY(!FWindow->UpdateThreadRef());
    }

    // The counterpart of the failed check above: there a terminated thread arms the timer for an
    // hour, while here the window is closing and the timer must stay off.
    void FailureDuringCloseArmsNothing()
    {
        // The fake stays in its loop until terminated, so the reference being cleared shows that
        // closing told the thread to stop.
        FConfigure = [](TFakeUpdateThread &t) { t.WaitForTerminate = true; };
        Start();
        QVERIFY(FWindow->UpdateThreadRef());
        QVERIFY(FWindow->close());
        QTRY_VERIFY(!FWindow->UpdateThreadRef());
        QVERIFY(!FWindow->UpdateTimer()->IsActive());
    }

    void NothingNewArmsTheTimer()
    {
        // The service names the version already in use and NewUpdate stays false, so the check
        // succeeds without a find: the timer is armed for the next one and nothing is stored.
        FConfigure = [](TFakeUpdateThread &t) { t.Version = u"4.26.2.0"_qs; };
        Start();
        QTRY_VERIFY(!FWindow->UpdateThreadRef());
        QVERIFY(FWindow->UpdateTimer()->IsActive());
        QCOMPARE(StoredOption(u"FrissítettVerzió"_qs), u"<none>"_qs);
    }

    void NewVersion_data()
    {
        QTest::addColumn<bool>("inUpdateFolder");
        QTest::addColumn<bool>("autoUpdate");
        QTest::newRow("downloaded") << true << true;
        QTest::newRow("automatic update unticked") << true << false;
        // In this row the installer lies in another folder, and the old installer beside it must
        // survive.
        QTest::newRow("outside the update folder") << false << true;
    }
    void NewVersion()
    {
        QFETCH(bool, inUpdateFolder);
        QFETCH(bool, autoUpdate);
        QTemporaryDir elsewhere;
        // File names are appended directly to the folder, so the path of the temporary one needs
        // its closing slash.
        const QString folder = inUpdateFolder ? UpdateFolder() : elsewhere.path() + u"/"_qs;
        const QString installer = folder + u"Tarvello-4.27.0.0.exe"_qs;
        // Three files are laid out: the new installer, an older one that may be cleared away, and
        // a text file that must stay in every case.
        Touch(installer);
        Touch(folder + u"Tarvello-4.25.0.0.exe"_qs);
        Touch(folder + u"olvass.txt"_qs);
        FConfigure = [installer](TFakeUpdateThread &t) {
            t.NewUpdate = true;
            t.Version = u"4.27.0.0"_qs;
            t.Location = installer;
            t.Hash = u"0123456789ABCDEF0123456789ABCDEF"_qs;
            t.URL = u"https://127.0.0.1:8443/download/Tarvello-4.27.0.0.exe"_qs;
        };
        Start();
        Tick(); // the data-protection notice
        // The data-protection notice has just used the first tick; its record is dropped and the
        // update message is left for the next tick.
        FShown.clear();
        QTRY_VERIFY(!FWindow->UpdateThreadRef());
        QCOMPARE(StoredOption(u"FrissítettVerzió"_qs), u"4.27.0.0"_qs);
        QCOMPARE(StoredOption(u"FrissítőFájlHelye"_qs), installer);
        QCOMPARE(StoredOption(u"FrissítőFájlHash"_qs), u"0123456789ABCDEF0123456789ABCDEF"_qs);
        QVERIFY(QFile::exists(installer));
        QVERIFY(QFile::exists(folder + u"olvass.txt"_qs));
        // The older installer goes when the new one is in the update folder, and stays otherwise:
        // the clearing does not reach into other folders.
        QCOMPARE(QFile::exists(folder + u"Tarvello-4.25.0.0.exe"_qs), !inUpdateFolder);
        QVERIFY(!FWindow->UpdateTimer()->IsActive());
        // The update message is waiting now but not shown, which leaves time to change the option
        // below.
        QCOMPARE(FWindow->DelayedPoster()->Count(), 1);
        // Unticked after the check is done, so the wording of the notice depends on the option at
        // the time it is shown.
        if (!autoUpdate)
            FWindow->OptionItem(u"&Automatikus programfrissítés"_qs)->setChecked(false);
        FMessages.Clear();
        Tick();
        QCOMPARE(FMessages.Messages().size(), 1);
        const QString text = FMessages.Messages().first().Text;
        QVERIFY(text.contains(u"4.27.0.0"_qs));
        if (autoUpdate) {
            // With automatic update on, the notice names the local file; with it off, the download
            // address and not the file.
            QVERIFY2(text.contains(installer), qPrintable(text));
        } else {
            QVERIFY(!text.contains(installer));
            QVERIFY2(text.contains(u"https://127.0.0.1:8443/download/Tarvello-4.27.0.0.exe"_qs), qPrintable(text));
        }
        // No further check once a new version was found.
        FClock.Advance(2 * 3600000);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(FThreads, 1);
        // The files are removed by name, since the update folder, unlike the temporary one, does
        // not vanish with this test.
        for (const QString &n : {u"Tarvello-4.27.0.0.exe"_qs, u"Tarvello-4.25.0.0.exe"_qs, u"olvass.txt"_qs})
            QFile::remove(folder + n);
    }

    // The real check against the service on 127.0.0.1: the installer lands in the
    // update folder, its values are stored, and the notice names it.
    void RealCheckAgainstTheService()
    {
        // The certificate authority of the tests has to be trusted before the first request, or
        // the connection to the service would be refused.
        TrustTestCA();
        TFakeService service;
        const QByteArray installer = "MZ a Tarvello telepítője";
        // The digest is in lower case here and goes out that way in the reply; the stored value is
        // expected in upper case further down.
        const QByteArray digest = QCryptographicHash::hash(installer, QCryptographicHash::Md5).toHex();
        TFakeReply reply;
        // The reply is a small INI text with one section each for the version, the address and the
        // digest, and the program's name as the key in each.
        reply.Body = "[CurrentVersions]\r\nTarvello=4.27.0.0\r\n[DownloadURL]\r\nTarvello="
            + service.URL(u"/files/Tarvello-4.27.0.0.exe"_qs).toUtf8() + "\r\n[FileHash]\r\nTarvello=" + digest
            + "\r\n";
        service.SetReply("/download/chkdandgtvrsn.php", reply);
        TFakeReply file;
        file.Body = installer;
        service.SetReply("/files/Tarvello-4.27.0.0.exe", file);
        // The real thread class is used, pointed at the local service. The lambda refers to this
        // test's service, so the factory must not be used after the test; cleanup replaces it.
        SetUpdateThreadFactory([&service](QObject *Parent) {
            auto *t = new TUpdateThread(Parent);
            t->SetHost(service.Host());
            return t;
        });
        Start();
        Tick(); // the data-protection notice
        // Real requests and a download take place here, so the wait may last longer than the
        // macro's usual five seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!FWindow->UpdateThreadRef(), 20000);
        const QString path = UpdateFolder() + u"Tarvello-4.27.0.0.exe"_qs;
        // The file must hold the very bytes that were served.
        QCOMPARE(ReadFile(path), installer);
        QCOMPARE(StoredOption(u"FrissítettVerzió"_qs), u"4.27.0.0"_qs);
        QCOMPARE(StoredOption(u"FrissítőFájlHelye"_qs), path);
        QCOMPARE(StoredOption(u"FrissítőFájlHash"_qs), QString::fromLatin1(digest.toUpper()));
        FMessages.Clear();
        Tick();
        QCOMPARE(FMessages.Messages().size(), 1);
        QVERIFY(FMessages.Messages().first().Text.contains(path));
        QFile::remove(path);
    }

    // --- the information panel

    void InformationPanel()
    {
        SetViewCreator(TViewKind::Request, [](QWidget *Parent) { return new TReminderView(Parent); });
        Start();
        QWidget *panel = FWindow->pnlTopInfoPanel();
        QVERIFY(!panel->isVisible());
        // With no document open there is no view to ask, and the tick must leave the panel hidden.
        FWindow->SaveTimerTick();
        QVERIFY(!panel->isVisible());
        FWindow->ÚjBejegyzés(7);
        // The cast holds because the creator set above makes this very class for request views.
        auto *view = static_cast<TReminderView *>(FWindow->tvVisualDocument()->tvVisualFirmDoc());
        // Unmodified: the reminder's shown phase shows nothing.
        FWindow->SaveTimerTick();
        QVERIFY(view->Shown());
        QVERIFY(!panel->isVisible());
        FWindow->SaveTimerTick();
        view->Touch();
        FWindow->SaveTimerTick();
        QVERIFY(panel->isVisible());
        QCOMPARE(FWindow->pnlTopInfoPanel()->text(), u"Javasolt a készülő dokumentum rendszeres mentése."_qs);
        QCOMPARE(panel->palette().color(QPalette::Window), QColor(255, 251, 211));
        QCOMPARE(panel->height(), 22);
        QVERIFY(panel->font().bold());
        // The view's own timer drives the same step.
        QVERIFY(QObject::disconnect(view->SaveTimer(), &QTimer::timeout, FWindow.get(), &TForm1::SaveTimerTick));
        // The click has to reach the view as well: besides hiding the panel, it sets the interval
        // back to the quiet phase.
        QTest::mouseClick(panel, Qt::LeftButton);
        QVERIFY(!panel->isVisible());
        QCOMPARE(view->SaveTimer()->interval(), 900000);
    }

    // --- options, manual, about, recent files

    void OptionsAtStart()
    {
        Start();
        QVERIFY(FWindow->OptionItem(u"&Automatikus programfrissítés"_qs)->isChecked());
        QVERIFY(!FWindow->OptionItem(u"&Villogó hibajelzés"_qs)->isChecked());
        QVERIFY(!FWindow->OptionItem(u"&TEÁOR nyomtatása szerződésmintára"_qs)->isChecked());
        for (const QString &c : {u"&Automatikus programfrissítés"_qs, u"&Villogó hibajelzés"_qs,
                                 u"&TEÁOR nyomtatása szerződésmintára"_qs})
            QVERIFY(FWindow->OptionItem(c)->isCheckable());
        QVERIFY(!FWindow->OptionItem(u"&Felhasználói kézikönyv..."_qs)->isCheckable());
        QVERIFY(!FWindow->OptionItem(u"&Névjegy"_qs)->isCheckable());
        QVERIFY(FWindow->OptionItem(u"&Felhasználói kézikönyv..."_qs)->isVisible());
        QVERIFY(!Flasher()->FlashingEnabled());
        // trigger goes the same way as a click in the menu, so the tick changes, the option is
        // saved and the flasher is switched together.
        FWindow->OptionItem(u"&Villogó hibajelzés"_qs)->trigger();
        QCOMPARE(StoredOption(u"VillogóHibajelzés"_qs), u"Bekapcsolva"_qs);
        // Showing the options at start wrote nothing: the others are still at their defaults.
        QCOMPARE(StoredOption(u"AutomatikusFrissítés"_qs), u"<none>"_qs);
        QCOMPARE(StoredOption(u"TEÁORNyomtatásaSzerződésmintára"_qs), u"<none>"_qs);
        QVERIFY(Flasher()->FlashingEnabled());
        // This option starts ticked, so the first trigger turns it off and stores "Kikapcsolva",
        // where the flashing option above stored "Bekapcsolva".
        FWindow->OptionItem(u"&Automatikus programfrissítés"_qs)->trigger();
        QCOMPARE(StoredOption(u"AutomatikusFrissítés"_qs), u"Kikapcsolva"_qs);
    }

    void PrintTEAORReachesTheContract()
    {
        SetViewCreator(TViewKind::ModelContract, [](QWidget *Parent) { return new TTEAORView(Parent); });
        // The list is global and would still hold marks from an earlier view.
        GPrintTEAOR.clear();
        Start();
        QVERIFY(FWindow->PrepareForModelContract());
        QVERIFY(FWindow->tvVisualDocument()->OpenEmptySZMDocument(tvSZMBt));
        FWindow->OptionItem(u"&TEÁOR nyomtatása szerződésmintára"_qs)->trigger();
        QCOMPARE(StoredOption(u"TEÁORNyomtatásaSzerződésmintára"_qs), u"Bekapcsolva"_qs);
        FWindow->ActFileBeforePrintExecute();
        // Exactly two marks, both true, are expected by the time the option was switched on and
        // the print prepared. The contract was opened while the option was off, so a mark handed
        // over then would have put a false into the list.
        QCOMPARE(GPrintTEAOR, (QList<bool>{true, true}));
        // cleanup resets the creator of request views but not this one.
        SetViewCreator(TViewKind::ModelContract, {});
    }

    void Manual()
    {
        Start();
        const QString config = ConfigFolder();
        // An old manual file is put in place, to be replaced once the manual is asked for.
        Touch(config + u"Help.doc"_qs);
        // The document commands leave the manual alone.
        QTemporaryDir dir;
        const QString path = dir.filePath(u"lo.xml"_qs);
        WriteLO(path);
        // Creating, closing, opening and saving a founding document are gone through in turn;
        // after them the old file must still be there and the new one must not.
        FWindow->ÚjLétesítőOkirat(2);
        FWindow->ActFileCloseExecute();
        FWindow->ActFileOpenAccept(path);
        QVERIFY(FWindow->tvVisualDocument());
        FWindow->ActFileSaveExecute();
        FWindow->ActFileCloseExecute();
        QVERIFY(QFile::exists(config + u"Help.doc"_qs));
        QVERIFY(!QFile::exists(config + u"Tarvello.html"_qs));
        // The first round starts with "Help.doc" in place, the second with neither file, as the
        // new one is removed at the end of each round. The manual has to be written and opened in
        // both.
        for (int round = 0; round < 2; ++round) {
            FLauncher.Opened.clear();
            FWindow->OptionItem(u"&Felhasználói kézikönyv..."_qs)->trigger();
            QVERIFY(!QFile::exists(config + u"Help.doc"_qs));
            QVERIFY(QFile::exists(config + u"Tarvello.html"_qs));
            QCOMPARE(FLauncher.Opened, QStringList{QUrl::fromLocalFile(config + u"Tarvello.html"_qs).toString()});
            QVERIFY(QFile::remove(config + u"Tarvello.html"_qs));
        }
    }

    void AboutBox()
    {
        Start();
        QString version;
        // The trigger below blocks while the box is open, so the reading and closing are queued
        // beforehand and run in the box's own event loop.
        QTimer::singleShot(0, this, [&] {
            auto *about = qobject_cast<TfrmVexaAbout *>(QApplication::activeModalWidget());
            // If a different window is in front, the version stays empty and the comparison below
            // fails.
            if (about) {
                version = about->Label1->text();
                about->accept();
            }
        });
        FWindow->OptionItem(u"&Névjegy"_qs)->trigger();
        QCOMPARE(version, u" v4.26.2.0"_qs);
    }

    void RecentFiles()
    {
        QTemporaryDir dir;
        QStringList names;
        // The ampersand in the second name is there for the menu, where it would otherwise mark a
        // shortcut letter.
        for (const QString &n : {u"a.xml"_qs, u"b&c.xml"_qs, u"Kft.xml"_qs}) {
            names.append(dir.filePath(n));
            WriteLO(names.last());
        }
        // A list left by the last run is there from the start.
        {
            // The list is written before Start, because the window reads it while it is being
            // built.
            TMRUFiles last;
            last.Add(names[0]);
            last.SaveToIni(MRUFileName(), u"MRU"_qs);
        }
        Start();
        QCOMPARE(FWindow->MRUFiles1()->Files(), QStringList{names[0]});
        // The list grows from [a] by reopening a, which moves it and adds no second entry, then
        // b&c goes in front, then Kft. The result is Kft, b&c, a: newest first, with no
        // duplicates.
        for (const QString &n : std::as_const(names)) {
            FWindow->ActFileOpenAccept(n);
            FWindow->ActFileCloseExecute();
        }
        QCOMPARE(FWindow->MRUFiles1()->Files(), (QStringList{names[2], names[1], names[0]}));
        QMenu *reopen = FWindow->Menu(u"Újranyitás..."_qs);
        QStringList captions;
        for (const QAction *a : reopen->actions())
            if (!a->isSeparator())
                captions.append(a->text());
        // Each caption has its number as shortcut, and an ampersand in the path is doubled so that
        // the menu shows it as a character.
        QCOMPARE(captions, (QStringList{u"&1 "_qs + names[2], u"&2 "_qs + QString(names[1]).replace(u"&"_qs, u"&&"_qs),
                                        u"&3 "_qs + names[0]}));
        // Written as it changed.
        TMRUFiles written;
        // Read back from the file while the window is still open, so the list must have been saved
        // on change and not at closing.
        written.LoadFromIni(MRUFileName(), u"MRU"_qs);
        QCOMPARE(written.Files(), FWindow->MRUFiles1()->Files());
        // An entry chosen opens its file.
        QVERIFY(!FWindow->tvVisualDocument());
        // The last entry is the oldest one, names[0], so the right file opens only if position and
        // path belong together.
        reopen->actions().last()->trigger();
        QVERIFY(FWindow->tvVisualDocument());
        QCOMPARE(FWindow->tvVisualDocument()->tvVisualLODoc()->FileName(), names[0]);
    }

    // Pictures for a look, taken when TV_SCREENSHOTS names a folder (run under xvfb-run
    // with QT_QPA_PLATFORM=xcb).
    void Screenshots()
    {
        const QString folder = qEnvironmentVariable("TV_SCREENSHOTS");
        if (folder.isEmpty())
            QSKIP("TV_SCREENSHOTS is not set");
        SetViewCreator(TViewKind::Request, [](QWidget *Parent) { return new TReminderView(Parent); });
        // Both start windows are hidden, so that they do not cover the pictures.
        SetOption(u"ÜdvözlőAblakRejtése"_qs, QString());
        SetOption(u"AdatvédelmiFigyelmeztetésRejtése"_qs, QString());
        // The window is built here directly and not by Start, so that it gets its size before it
        // is first shown.
        FWindow = std::make_unique<TForm1>();
        FWindow->resize(1280, 800);
        Show();
        QVERIFY(FWindow->findChild<TtvTransPanel *>(u"PnlLawyer"_qs));
        QVERIFY(FWindow->findChild<TtvTransPanel *>(u"PnlSpacer"_qs));
        FWindow->ÚjBejegyzés(7);
        auto *view = static_cast<TReminderView *>(FWindow->tvVisualDocument()->tvVisualFirmDoc());
        view->Touch();
        FWindow->SaveTimerTick();
        // The short wait lets the event loop paint before the picture is taken.
        QTest::qWait(200);
        QVERIFY(FWindow->grab().save(folder + u"/reminder.png"_qs));
        // The touched document is stored before it is closed.
        view->StoreCurrentXML();
        FWindow->ActFileCloseExecute();

        QTemporaryDir dir;
        for (const QString &n : {u"Minta Bt.xml"_qs, u"Példa & Társa Kft.xml"_qs, u"Kft.xml"_qs}) {
            WriteLO(dir.filePath(n));
            FWindow->ActFileOpenAccept(dir.filePath(n));
            FWindow->ActFileCloseExecute();
        }
        // popup returns at once, unlike exec, so the menu can be pictured while it is open. A
        // QVERIFY that fails in here leaves the lambda only, and the next pictures are still
        // tried.
        auto popup = [&](QMenu *Menu, const QString &Name) {
            Menu->popup(FWindow->mapToGlobal(QPoint(40, 40)));
            QTest::qWait(200);
            QVERIFY(Menu->grab().save(folder + u"/"_qs + Name));
            Menu->hide();
        };
        popup(FWindow->Menu(u"Újranyitás..."_qs), u"reopen.png"_qs);
        // A founding document is open while the export menus are pictured.
        FWindow->ÚjLétesítőOkirat(2);
        popup(FWindow->Menu(u"E&xportálás"_qs), u"export.png"_qs);
        popup(FWindow->Menu(u"&Szerződésmintából"_qs), u"export-contract.png"_qs);
        popup(FWindow->Menu(u"&Kérelemből"_qs), u"export-request.png"_qs);
        FWindow->ActFileCloseExecute();

        TfrmVexaAbout about(FWindow.get());
        // The box is made directly here and not through the menu, so its version text is set by
        // hand.
        about.Label1->setText(u" v4.26.2.0"_qs);
        about.show();
        QTest::qWait(200);
        QVERIFY(about.grab().save(folder + u"/about.png"_qs));
        about.hide();
        TfrmFirstRunAbout welcome(FWindow.get());
        welcome.show();
        QTest::qWait(200);
        QVERIFY(welcome.grab().save(folder + u"/welcome.png"_qs));
        welcome.hide();
    }

private:
    void InstallFakeThreadFactory()
    {
        // Counts the thread, lets the test configure it and remembers it before giving it to the
        // window. The settings are thus complete before the thread can start.
        SetUpdateThreadFactory([this](QObject *Parent) -> TUpdateThread * {
            ++FThreads;
            auto *t = new TFakeUpdateThread(Parent);
            if (FConfigure)
                FConfigure(*t);
            FLastThread = t;
            return t;
        });
    }
    // The arguments stand for the command line, such as a file to open at start.
    void Start(const QStringList &Args = {})
    {
        FWindow = std::make_unique<TForm1>(Args);
        Show();
    }
    void Show()
    {
        FWindow->show();
        FWindow->activateWindow();
        // The notices depend on the main window being the active one, so nothing goes on until it
        // is.
        QVERIFY(QTest::qWaitForWindowActive(FWindow.get()));
        // What the window posted to itself while starting is delivered here, so that callers can
        // check its effects right after Start.
        QCoreApplication::sendPostedEvents(FWindow.get());
    }
    // A tick of the notice queue once the main window is active again, as the window
    // system makes it after a modal window closed.
    void Tick()
    {
        Reactivate();
        // One full period of the queue; the clock is fake, so this takes no real time.
        FClock.Advance(1000);
    }
    void Reactivate()
    {
        // The offscreen platform gives nothing back by itself.
        if (!FWindow->isActiveWindow())
            FWindow->activateWindow();
        // The clock must not move before this holds, because a tick without the active main window
        // leaves the notice waiting.
        QVERIFY(QTest::qWaitFor([this] { return QApplication::activeWindow() == FWindow.get(); }));
    }
    // Writes the version and the file path as a finished check would leave them, so a notice can
    // be tested without running a thread.
    void StoreUpdate(const QString &Version, const QString &Path)
    {
        SetOption(u"FrissítettVerzió"_qs, Version);
        SetOption(u"FrissítőFájlHelye"_qs, Path);
    }

    QTemporaryDir FHome;
    // An empty folder passed to LoadStoredSettings as the program's own.
    QTemporaryDir FProgram;
    TRecordingMessageService FMessages;
    TFakeClock FClock;
    TRecordingLauncher FLauncher;
    // Set for the length of one test; cleanup destroys it while the services and the clock it
    // works with are still alive.
    std::unique_ptr<TForm1> FWindow;
    QList<TShown> FShown;
    bool FKeepWelcome = true;
    bool FKeepNotice = true;
    // Counts the threads created since init, which tells how many checks were begun.
    int FThreads = 0;
    std::function<void(TFakeUpdateThread &)> FConfigure;
    // Not owned. It may be read while the window still keeps the thread, and init clears it.
    TFakeUpdateThread *FLastThread = nullptr;
    // The null test covers the time when the window is still being built: FWindow is set once the
    // constructor has returned.
    std::function<bool()> FWizardVisible = [this] { return FWindow && FWindow->fmeWizard1()->isVisible(); };
};

QTEST_MAIN(TestUMainWindowNotices)
#include "tst_UMainWindowNotices.moc"
