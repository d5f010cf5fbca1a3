// The editable-contract action of the export menu with a bound Kft founding document and
// the real export: the warning decides, the file is saved and opened, a failed write is
// one error box.

#include "BoundLOView.h"
#include "TestSupport.h"

#include "core/editor/EditorStartup.h"
#include "core/editor/UDialogService.h"
#include "core/editor/UShellLauncher.h"
#include "core/model/Startup.h"
#include "core/model/StoredSettings.h"
#include "core/model/UsrMessages.h"
#include "core/model/VerString.h"
#include "founding/FoundingFiles.h"
#include "request/RequestStartup.h"
#include "shell/UDocumentView.h"
#include "shell/UMainWindow.h"
#include "shell/UMainWindowServices.h"
#include "shell/UVisualDocument.h"

#include <QAction>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

using namespace tv;
using namespace tv::shell;
using namespace tv::test;

namespace {

// Stands in for the desktop: it keeps each URL and reports success, so no program starts and a
// test can compare the exact address.
class TRecordingLauncher final : public TShellLauncher
{
public:
    bool OpenURL(const QString &URL) override
    {
        Opened.append(URL);
        return true;
    }
    QStringList Opened;
};

// A file that cannot be opened reads as empty, so a missing export fails the content checks
// instead of needing a check of its own.
QByteArray Read(const QString &Path)
{
    QFile f(Path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestExportMenuRtf : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The home is switched before anything starts, so LoadStoredSettings further down works in
        // the temporary directory and not on the user's own settings.
        QVERIFY(UseTemporaryHome(FHome));
        StartUp();
        request::StartUpRequest();
        StartUpEditor();
        LoadStoredSettings();
        SetProgramFileVersionForTests(u"4.26.2.0"_qs);
        SetMessageService(&FMessages);
        SetShellLauncher(&FLauncher);
        SetUpdateThreadFactory([](QObject *) { return nullptr; });
        SetWelcomeWindowFactory([](QWidget *) { return TStartWindow(); });
        SetDataProtectionNoticeFactory([](QWidget *) { return TStartWindow(); });
        SetViewCreator(TViewKind::FoundingDocument, [](QWidget *Parent) { return new TBoundLOView(Parent); });
    }
    void cleanupTestCase()
    {
        // The replaced factories and services are taken back before the editor and the core shut
        // down, and those two go in the reverse of their start order.
        SetViewCreator(TViewKind::FoundingDocument, {});
        SetUpdateThreadFactory({});
        SetWelcomeWindowFactory({});
        SetDataProtectionNoticeFactory({});
        SetShellLauncher(nullptr);
        SetMessageService(nullptr);
        ReleaseStoredSettings();
        ShutDownEditor();
        ShutDown();
    }
    void init()
    {
        FMessages.Clear();
        FLauncher.Opened.clear();
        FDialogs = std::make_unique<TScriptedDialogService>();
        SetDialogService(FDialogs.get());
        FWindow = std::make_unique<TForm1>();
        FWindow->ActFileOpenAccept(DataPath(u"founding/kft-filled.xml"_qs));
        QVERIFY(FWindow->tvVisualDocument() && FWindow->tvVisualDocument()->tvVisualLODoc());
        QVERIFY(FWindow->Action(u"ActExportSZMRtf"_qs)->isEnabled());
        // Cleared a second time because opening the file may leave messages; each test then finds
        // its own first message at index 0.
        FMessages.Clear();
    }
    void cleanup()
    {
        // The window goes first, while the dialog service is still set. The global pointer is
        // cleared before the service is destroyed, so it does not dangle between tests.
        FWindow.reset();
        SetDialogService(nullptr);
        FDialogs.reset();
    }

    void YesWritesAndOpens()
    {
        QTemporaryDir dir;
        // The scripted name has no extension, yet the file is looked for as alapito.rtf: saving
        // has to add it.
        FDialogs->AnswerFile(dir.filePath(u"alapito"_qs));
        FMessages.SetNextAnswer(idYes);
        FWindow->Action(u"ActExportSZMRtf"_qs)->trigger();
        QCOMPARE(FMessages.Messages().size(), 1);
        QCOMPARE(FMessages.Messages()[0].Buttons, mbYesNo);
        QCOMPARE(FDialogs->Shown, QStringList{u"Generált dokumentum mentése..."_qs});
        const QString target = dir.filePath(u"alapito.rtf"_qs);
        const QByteArray bytes = Read(target);
        QVERIFY(bytes.startsWith("{\\rtf1\\ansi\\ansicpg1250"));
        QVERIFY(bytes.endsWith("}\r\n"));
        // Compared as bytes because the escapes matter: á is written as \'e1, its code in
        // Windows-1250, and \~ is the non-breaking space.
        QVERIFY(bytes.contains("Kelt: \\b\\cf1 Budapest, 2026.\\~febru\\'e1r\\~27."));
        QCOMPARE(FLauncher.Opened, QStringList{QUrl::fromLocalFile(target).toString(QUrl::FullyEncoded)});
        QVERIFY(FDialogs->Exhausted());
    }

    void NoAsksNothing()
    {
        FMessages.SetNextAnswer(idNo);
        FWindow->Action(u"ActExportSZMRtf"_qs)->trigger();
        QCOMPARE(FMessages.Messages().size(), 1);
        QVERIFY(FDialogs->Shown.isEmpty());
        QVERIFY(FLauncher.Opened.isEmpty());
    }

    // A write that fails is one error box; the earlier file stays and nothing opens.
    void FailedWriteIsOneBox()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(u"alapito.rtf"_qs);
        // Longer than the 16 bytes allowed below, so a target cut short by the failed write could
        // not equal it.
        const QByteArray old = "{\\rtf1 the earlier contract, longer than what may be written}\r\n";
        {
            QFile f(target);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(old);
        }
        FDialogs->AnswerFile(target);
        FDialogs->AnswerOverwrite(true);
        FMessages.SetNextAnswer(idYes);
        // Writing past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process. With the
        // signal ignored the write returns an error instead, and the export can report it.
        const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        rlimit limit = before;
        // Only the soft limit is lowered; the hard limit stays, so the process may raise the soft
        // one again.
        limit.rlim_cur = 16;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
        FWindow->Action(u"ActExportSZMRtf"_qs)->trigger();
        // The limit holds for the whole process, and a failing QCOMPARE returns from the function,
        // so both settings are restored before the results are checked.
        setrlimit(RLIMIT_FSIZE, &before);
        signal(SIGXFSZ, oldHandler);
        // The first message is the warning answered with yes, the second the error.
        QCOMPARE(FMessages.Messages().size(), 2);
        QCOMPARE(FMessages.Messages()[1].Icon, miError);
        QVERIFY2(FMessages.Messages()[1].Text.startsWith(u"A fájl nem menthető. "_qs),
                 qPrintable(FMessages.Messages()[1].Text));
        QCOMPARE(Read(target), old);
        // The listing also proves that no partly written file is left beside the target.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"alapito.rtf"_qs});
        QVERIFY(FLauncher.Opened.isEmpty());
    }

private:
    QTemporaryDir FHome;
    TRecordingMessageService FMessages;
    TRecordingLauncher FLauncher;
    std::unique_ptr<TScriptedDialogService> FDialogs;
    std::unique_ptr<TForm1> FWindow;
};

QTEST_MAIN(TestExportMenuRtf)
#include "tst_ExportMenuRtf.moc"
