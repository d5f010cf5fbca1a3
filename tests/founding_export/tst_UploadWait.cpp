// The founding document's PDF from the conversion service, against the fake service: what
// is sent (the file's bytes, only once the wait window shows), what is saved, the detail of
// every failure, the files that send nothing, the save that asks again, the wait window
// that cannot be dismissed, and the export menu's command with a bound founding document.

#include "BoundLOView.h"
#include "FakeService.h"
#include "TestSupport.h"

#include "core/editor/EditorStartup.h"
#include "core/editor/UDialogService.h"
#include "core/model/Startup.h"
#include "core/model/StoredSettings.h"
#include "core/model/UsrMessages.h"
#include "core/model/VerString.h"
#include "founding_export/UploadWait.h"
#include "net/UHTTPCOMWrapper.h"
#include "net/UHTTPSThread.h"
#include "net/UTVHost.h"
#include "request/RequestStartup.h"
#include "shell/UMainWindow.h"
#include "shell/UMainWindowServices.h"
#include "shell/UVisualDocument.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <csignal>
#include <functional>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

using namespace tv;
using namespace tv::founding_export;
using namespace tv::net;
using namespace tv::test;

namespace {

// Runs the wait window as the modal run would, lets the test act while it stands, and
// answers the save dialog from a list (an empty answer cancels).
class TUploadDialogs final : public TDialogService
{
public:
    // The arguments of one save request. Dir holds the suggested file with its full path, not just
    // a folder.
    struct TSave
    {
        QString Caption, Dir, Filter, Suffix;
    };

    int Exec(QDialog &Dialog) override
    {
        // Counted before the type check, so a run of any dialog shows up in WaitRuns. A dialog
        // other than the wait window is rejected without being shown.
        ++WaitRuns;
        auto *form = qobject_cast<TfrmUploadWait *>(&Dialog);
        if (!form)
            return QDialog::Rejected;
        // Both states are asked for, because a thread started too early could already have
        // finished by now and would no longer be running.
        StartedBeforeExec = form->HTTPSThread()->isRunning() || form->HTTPSThread()->isFinished();
        // QThread emits started from the new thread, and the direct connection runs the lambda
        // right there. Visibility is therefore sampled at the moment the thread starts; a queued
        // call would look later and could miss a start that came too early.
        QObject::connect(form->HTTPSThread(), &QThread::started, form->HTTPSThread(),
                         [this, form] { StartedWhileShown = form->isVisible(); }, Qt::DirectConnection);
        // The dialog is shown rather than executed, which leaves control with the test. Pending
        // events are handled first so that WhileWaiting finds the window standing.
        Dialog.show();
        QCoreApplication::processEvents();
        if (WhileWaiting)
            WhileWaiting(*form);
        // This wait keeps the event loop going, so the upload can finish and close the window. A
        // window still standing after 20 seconds leaves Ended false, which fails the test instead
        // of hanging it.
        Ended = QTest::qWaitFor([&] { return !Dialog.isVisible(); }, 20000);
        return Dialog.result();
    }
    QString GetSaveFileName(QWidget *, const QString &Caption, const QString &Dir, const QString &Filter,
                            const QString &DefaultSuffix) override
    {
        // Recorded before BeforeSave runs, so the callback sees a count of 1 during the first
        // request and 2 during the second. FailedWriteAsksAgain depends on that order.
        Saves.append({Caption, Dir, Filter, DefaultSuffix});
        if (BeforeSave)
            BeforeSave();
        // Answers are used up from the front, and running out of them counts as a cancel, so a
        // save that keeps asking cannot loop forever. The suffix is added here as the real dialog
        // would: "alapito" becomes "alapito.pdf".
        return WithDefaultSuffix(SaveAnswers.isEmpty() ? QString() : SaveAnswers.takeFirst(), DefaultSuffix);
    }

    int WaitRuns = 0;
    bool StartedBeforeExec = false;
    // Atomic because the upload thread writes it while the test reads it from the main thread.
    std::atomic<bool> StartedWhileShown{false};
    bool Ended = false;
    std::function<void(TfrmUploadWait &)> WhileWaiting;
    std::function<void()> BeforeSave; // after the dialog, before the write
    QStringList SaveAnswers;
    QList<TSave> Saves;
};

TFakeReply Reply(int Status, const QByteArray &Reason, const QByteArray &Body = QByteArray())
{
    // Headers, closing and stalling keep their defaults; a row that needs them sets them on the
    // returned value.
    TFakeReply r;
    r.Status = Status;
    r.Reason = Reason;
    r.Body = Body;
    return r;
}

QByteArray Read(const QString &Path)
{
    QFile f(Path);
    // A file that cannot be opened and an empty one both give an empty array, so a test that
    // relies on the content has to rule out emptiness itself, as the menu test does.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool Write(const QString &Path, const QByteArray &Bytes)
{
    QFile f(Path);
    // Opening for writing truncates what was there. A write that falls short counts as a failure,
    // so a test does not go on with half a fixture.
    return f.open(QIODevice::WriteOnly) && f.write(Bytes) == Bytes.size();
}

// The length is given because the data contains a zero byte: built from the bare literal, the
// array would end after the first 9 bytes. The zero, the high bytes and the mixed line ends would
// show any treatment of the answer as text.
const QByteArray Pdf("%PDF-1.4\n\0\x85\xFF\r\n%%EOF\n", 20);
// The byte order mark and the CRLF line ends are what a pass through a text decoder or a text-mode
// file could drop or change.
const QByteArray Utf8WithMark = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                "<L\xC3\xA9tes\xC3\xADt\xC5\x91Okirat>F\xC5\x91 utca</L\xC3\xA9tes\xC3\xADt\xC5\x91Okirat>\r\n";
// The accented letters are single bytes here and do not form valid UTF-8, so decoding and encoding
// the file again as UTF-8 would alter the body that is sent.
const QByteArray Latin2 = "<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?>\n"
                          "<L\xE9tes\xEDt\xF5Okirat>F\xF5 utca \xD4r\xFBr</L\xE9tes\xEDt\xF5Okirat>\n";
// Every failed upload's box begins with this line. After it comes either the server's status and
// body or, where no answer arrived, sClientError followed by the client's own text.
const QString sUploadFailed = QStringLiteral("Nem sikerült a feltöltés.\r\n");
const QString sClientError = QStringLiteral("A feltöltés során a következő hiba történt:\r\n");

} // namespace

// A row sets up the fake service's reply and the dialog answers, then calls GenerateLoPdf, which
// returns only when the upload and the saving are over. The checks then read three records:
// requests at the service, message boxes in FMessages, and wait and save dialogs in FDialogs. The
// home folder, the service and the host name last for the whole class, while the dialogs and the
// working folder are new for every row.
class TestUploadWait : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The home folder is replaced before anything else is set up, so settings are not read
        // from or written to the user's own.
        QVERIFY(UseTemporaryHome(FHome));
        TrustTestCA();
        SetProgramFileVersionForTests(QStringLiteral("4.26.2.0"));
        // The service has to exist before the program folder is made, because the host file put
        // there carries the service's address.
        FService = std::make_unique<TFakeService>();
        QVERIFY(FProgramDir.isValid());
        LoadPortalHostName(MakeProgramFolder(FProgramDir, FService->Host(), QStringLiteral(".TV_PORTALHOSTNAME")));
        QCOMPARE(PortalHostName(), FService->Host());
        SetMessageService(&FMessages);
        // The limit in force at the start is kept so that the test of a write stopping short can
        // put it back.
        getrlimit(RLIMIT_FSIZE, &FFileLimit);
    }
    void cleanupTestCase()
    {
        // The service is held by pointer and FMessages is a member of this object, so the pointer
        // is withdrawn before the object goes away.
        SetMessageService(nullptr);
        ClearPortalHostName();
    }
    void init()
    {
        // The service and the message recorder outlive the rows, so what they recorded is cleared
        // here; otherwise the counts would include earlier rows.
        FService->ClearRequests();
        FMessages.Clear();
        FDialogs = std::make_unique<TUploadDialogs>();
        SetDialogService(FDialogs.get());
        FDir = std::make_unique<QTemporaryDir>();
        QVERIFY(FDir->isValid());
    }
    void cleanup()
    {
        // The pointer is withdrawn before the next init replaces the object it points to.
        SetDialogService(nullptr);
        // Undoes the 400 ms of the stall row. It is done here because cleanup also runs after a
        // failed check, which leaves the test function early.
        THTTPCOMWrapper::SetDefaultTransferTimeout(30000);
    }

    // The file goes out byte for byte once the window shows; the answer is saved as it came.
    void SendsTheFileAndSavesTheAnswer_data()
    {
        QTest::addColumn<QString>("xmlName");
        QTest::addColumn<QByteArray>("xml");
        QTest::newRow("UTF-8 with its mark") << "alapito.xml" << Utf8WithMark;
        QTest::newRow("ISO-8859-2") << "alapito.xml" << Latin2;
        QTest::newRow("no extension") << "alapito" << Latin2;
        QTest::newRow("two dots") << "alapito.v2.xml" << Utf8WithMark;
    }
    void SendsTheFileAndSavesTheAnswer()
    {
        QFETCH(QString, xmlName);
        QFETCH(QByteArray, xml);
        const QString path = FDir->filePath(xmlName);
        QVERIFY(Write(path, xml));
        // Only the last extension is replaced: "alapito.v2.xml" gives "alapito.v2.pdf", and
        // "alapito" without an extension gives "alapito.pdf".
        const QString pdfName = QFileInfo(path).completeBaseName() + QStringLiteral(".pdf");
        const QString pdf = FDir->filePath(pdfName);
        FService->SetReply("/api/creationDocument", Reply(200, "OK", Pdf));
        FDialogs->SaveAnswers = {pdf};

        GenerateLoPdf(path);

        QVERIFY(FMessages.Messages().isEmpty());
        QCOMPARE(FDialogs->WaitRuns, 1);
        QVERIFY(FDialogs->Ended);
        // Together with the next check this fixes the order: the thread has not started when the
        // dialog run begins, and the window is visible when it does.
        QVERIFY(!FDialogs->StartedBeforeExec);
        QVERIFY(FDialogs->StartedWhileShown);
        const QList<TFakeRequest> requests = FService->Requests();
        QCOMPARE(requests.size(), 1);
        const TFakeRequest &r = requests.first();
        QCOMPARE(r.Method, QByteArray("POST"));
        QCOMPARE(r.Target, QByteArray("/api/creationDocument"));
        QCOMPARE(r.Header("Content-Type"), QByteArray("application/xml"));
        QCOMPARE(r.Header("User-Agent"), QByteArray("Tarvello/4.26.2.0"));
        // Compared as bytes with what was written to disk, so a lost mark, a changed line end or a
        // converted letter fails here.
        QCOMPARE(r.Body, xml);

        QCOMPARE(FDialogs->Saves.size(), 1);
        const TUploadDialogs::TSave &s = FDialogs->Saves.first();
        QCOMPARE(s.Caption, QStringLiteral("Generált dokumentum mentése..."));
        // The suggestion is the PDF's name beside the XML file. Both sides are made absolute so
        // that only the place counts, not the way the path is spelled.
        QCOMPARE(QFileInfo(s.Dir).absoluteFilePath(), QFileInfo(pdf).absoluteFilePath());
        QCOMPARE(s.Filter, QStringLiteral("PDF dokumentum (*.pdf)"));
        QCOMPARE(s.Suffix, QStringLiteral("pdf"));
        QCOMPARE(Read(pdf), Pdf);
        QStringList files{xmlName, pdfName};
        files.sort();
        // The folder may hold only the source and the PDF, so a visible temporary file left by the
        // save would fail this.
        QCOMPARE(QDir(FDir->path()).entryList(QDir::Files, QDir::Name), files);
    }

    // A failed upload is one error box with the detail; no save dialog, nothing written.
    void FailuresAreOneBox_data()
    {
        QTest::addColumn<TFakeReply>("reply");
        QTest::addColumn<bool>("closedPort");
        QTest::addColumn<int>("timeoutMs");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<bool>("exact"); // else detail is the start and the client's text follows
        QTest::addColumn<int>("requests"); // -1: Qt sends again after a connection closed unanswered
        QTest::newRow("404 with a body") << Reply(404, "Not Found", "nf") << false << 0
                                         << "A szerver válasza: a kérés nem végrehajtható (404)\r\nnf" << true << 1;
        // With no body the text ends after the status, without a dangling line break.
        QTest::newRow("404 without a body") << Reply(404, "Not Found") << false << 0
                                            << "A szerver válasza: a kérés nem végrehajtható (404)" << true << 1;
        TFakeReply redirect = Reply(302, "Found", "moved");
        // A client that follows redirects would send a second request to this address. The box
        // reporting 302 and the request count of 1 show that it does not.
        redirect.Headers.append(qMakePair(QByteArray("Location"), QByteArray("/api/elsewhere")));
        QTest::newRow("302 is not followed") << redirect << false << 0
                                             << "A szerver válasza: átirányítás (302)\r\nmoved" << true << 1;
        // The byte F5 has to come out as ő, and the blank and line end after the text are trimmed
        // from the message.
        QTest::newRow("500, Windows-1250 body") << Reply(500, "Internal Server Error", "Bels\xF5 hiba \r\n") << false
                                                << 0 << "A szerver válasza: belső szerverhiba (500)\r\nBelső hiba" << true << 1;
        // There is no description for this status, so nothing stands between the colon's blank and
        // the one before the bracket. The two blanks are intended.
        QTest::newRow("600") << Reply(600, "Odd") << false << 0 << "A szerver válasza:  (600)" << true << 1;
        TFakeReply closed = Reply(200, "OK");
        closed.Close = true;
        QTest::newRow("connection closed") << closed << false << 0 << sClientError << false << -1;
        TFakeReply stall = Reply(200, "OK", Pdf);
        // The reply is held back for 3000 ms against a time-out of 400 ms, so the client gives up
        // long before it could arrive. A time-out of 0 in the other rows means that the default is
        // kept.
        stall.StallMs = 3000;
        QTest::newRow("stall past the time-out") << stall << false << 400 << sClientError << false << 1;
        QTest::newRow("closed port") << Reply(200, "OK") << true << 0 << sClientError << false << 0;
    }
    void FailuresAreOneBox()
    {
        QFETCH(TFakeReply, reply);
        QFETCH(bool, closedPort);
        QFETCH(int, timeoutMs);
        QFETCH(QString, detail);
        QFETCH(bool, exact);
        QFETCH(int, requests);
        const QString path = FDir->filePath(QStringLiteral("alapito.xml"));
        QVERIFY(Write(path, Latin2));
        FService->SetReply("/api/creationDocument", reply);
        if (timeoutMs)
            THTTPCOMWrapper::SetDefaultTransferTimeout(timeoutMs);
        QTemporaryDir closedDir;
        if (closedPort) {
            QTcpServer probe;
            // Port 0 asks the system for a free port. Once the probe is closed nothing listens
            // there, so the connection fails without relying on a fixed number being unused.
            QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
            const QString host = QStringLiteral("127.0.0.1:") + QString::number(probe.serverPort());
            probe.close();
            LoadPortalHostName(MakeProgramFolder(closedDir, host, QStringLiteral(".TV_PORTALHOSTNAME")));
        }
        // An answer is ready although no save is expected: if the dialog did open, a file could be
        // written and the folder check at the end would also notice it.
        FDialogs->SaveAnswers = {FDir->filePath(QStringLiteral("alapito.pdf"))};

        GenerateLoPdf(path);
        // Put back before the first check, since a failing one leaves the function and the rows
        // after it would still be pointed at the closed port.
        if (closedPort)
            LoadPortalHostName(FProgramDir.path());

        QCOMPARE(FDialogs->WaitRuns, 1);
        QCOMPARE(FMessages.Messages().size(), 1);
        const auto &m = FMessages.Messages().first();
        QCOMPARE(m.Icon, miError);
        QCOMPARE(m.Buttons, mbOK);
        const QString expected = sUploadFailed + detail;
        if (exact) {
            QCOMPARE(m.Text, expected);
        } else {
            QVERIFY2(m.Text.startsWith(expected), qPrintable(m.Text));
            // The wording after the fixed start comes from the client and may vary, so it is only
            // required to be there.
            QVERIFY2(m.Text.size() > expected.size(), qPrintable(m.Text)); // the client's text
        }
        // A count of -1 asks for at least one request; any other value must match exactly,
        // including 0 for the closed port.
        if (requests >= 0)
            QCOMPARE(FService->Requests().size(), requests);
        else
            QVERIFY(!FService->Requests().isEmpty());
        QVERIFY(FDialogs->Saves.isEmpty());
        QCOMPARE(QDir(FDir->path()).entryList(QDir::Files), QStringList{QStringLiteral("alapito.xml")});
    }

    // A file that cannot be read is named in one box; an empty one stops silently. Neither
    // sends anything.
    void NothingToSend_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("message");
        QTest::newRow("missing") << "missing" << true;
        QTest::newRow("a folder") << "folder" << true;
        QTest::newRow("no read permission") << "unreadable" << true;
        QTest::newRow("empty") << "empty" << false;
    }
    void NothingToSend()
    {
        QFETCH(QString, kind);
        QFETCH(bool, message);
        // For "missing" none of the branches below applies and the path simply stays absent.
        const QString path = FDir->filePath(QStringLiteral("alapito.xml"));
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(path));
        } else if (kind == QLatin1String("unreadable")) {
            if (geteuid() == 0)
                QSKIP("the superuser reads a file without read permission");
            QVERIFY(Write(path, Latin2));
            // The owner may write but not read, so the file exists and has content, yet opening it
            // for reading fails.
            QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        } else if (kind == QLatin1String("empty")) {
            QVERIFY(Write(path, QByteArray()));
        }
        // The service would answer successfully, so silence cannot be mistaken for a failed
        // upload: a request sent by mistake would be recorded.
        FService->SetReply("/api/creationDocument", Reply(200, "OK", Pdf));

        GenerateLoPdf(path);

        if (message) {
            QCOMPARE(FMessages.Messages().size(), 1);
            QCOMPARE(FMessages.Messages().first().Text, path + QStringLiteral(" fájl megnyitása sikertelen."));
            QCOMPARE(FMessages.Messages().first().Icon, miError);
        } else {
            QVERIFY(FMessages.Messages().isEmpty());
        }
        QCOMPARE(FDialogs->WaitRuns, 0);
        QVERIFY(FDialogs->Saves.isEmpty());
        // Gives a request that was started in the background time to arrive before the list is
        // found empty.
        QTest::qWait(50);
        QVERIFY(FService->Requests().isEmpty());
    }

    // A file that cannot be written brings the dialog back without a box; what was there
    // stays as it was.
    void FailedWriteAsksAgain_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("secondWrites");
        QTest::newRow("below a file, then cancel") << "below" << false;
        QTest::newRow("below a file, then another") << "below" << true;
        QTest::newRow("read-only folder keeps the old file, then cancel") << "readonly" << false;
        QTest::newRow("a write stopping short keeps the old file, then another") << "short" << true;
    }
    void FailedWriteAsksAgain()
    {
        QFETCH(QString, kind);
        QFETCH(bool, secondWrites);
        const QString path = FDir->filePath(QStringLiteral("alapito.xml"));
        QVERIFY(Write(path, Utf8WithMark));
        const QString locked = FDir->filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkdir(locked));
        // The parent of this path is the XML file itself, a regular file, so nothing can be
        // created below it whatever the permissions are.
        QString bad = path + QStringLiteral("/alapito.pdf");
        const QByteArray old("régi PDF");
        if (kind == QLatin1String("readonly")) {
            bad = locked + QStringLiteral("/alapito.pdf");
            QVERIFY(Write(bad, old));
            // Without write permission on the folder no file can be created or replaced in it,
            // though the old PDF can still be read for the comparison at the end.
            QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            QFile probe(locked + QStringLiteral("/probe"));
            // If the probe can be created, the permissions do not bind this user and the row would
            // prove nothing. They are restored before the skip, since the restoring step further
            // down is not reached.
            if (probe.open(QIODevice::WriteOnly)) {
                probe.close();
                probe.remove();
                QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
                QSKIP("the superuser writes into a read-only folder");
            }
        }
        QByteArray pdf = Pdf;
        if (kind == QLatin1String("short")) {
            bad = FDir->filePath(QStringLiteral("alapito.pdf"));
            QVERIFY(Write(bad, old));
            // The sample PDF of 20 bytes would fit under the 1024-byte limit. With the padding it
            // is 4116 bytes, so the write must break off.
            pdf += QByteArray(4096, 'x');
        }
        const QString good = FDir->filePath(QStringLiteral("masik.pdf"));
        // An empty second answer cancels, which ends the asking; otherwise the second file must
        // receive the complete PDF.
        FDialogs->SaveAnswers = {bad, secondWrites ? good : QString()};
        FService->SetReply("/api/creationDocument", Reply(200, "OK", pdf));

        if (kind == QLatin1String("short")) {
            // Files may not grow past 1 KiB for the first write: it stops short, as on a
            // full device; the second answer is written once the limit is lifted.
            FDialogs->BeforeSave = [this] {
                if (FDialogs->Saves.size() == 1) {
                    // By default this signal ends the process when a write passes the limit.
                    // Ignored, it leaves the write to fail with an error that the program can
                    // handle.
                    signal(SIGXFSZ, SIG_IGN);
                    rlimit limit = FFileLimit;
                    // Only the soft limit is lowered. The hard limit stays, so the process may
                    // raise the soft one again for the second answer.
                    limit.rlim_cur = 1024;
                    setrlimit(RLIMIT_FSIZE, &limit);
                } else {
                    setrlimit(RLIMIT_FSIZE, &FFileLimit);
                    signal(SIGXFSZ, SIG_DFL);
                }
            };
        }
        GenerateLoPdf(path);
        // Repeated here because the callback lifts the limit only at a second request. If that
        // never came, later writes of the whole process would stay limited.
        setrlimit(RLIMIT_FSIZE, &FFileLimit);
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        QVERIFY(FMessages.Messages().isEmpty());
        QCOMPARE(FDialogs->Saves.size(), 2);
        // The second dialog starts from the same suggestion as the first, not from the place that
        // failed.
        QCOMPARE(FDialogs->Saves[1].Dir, FDialogs->Saves[0].Dir);
        QCOMPARE(QFile::exists(good), secondWrites);
        if (secondWrites)
            QCOMPARE(Read(good), pdf);
        if (kind == QLatin1String("below"))
            QVERIFY(!QFile::exists(bad));
        else
            QCOMPARE(Read(bad), old);
        // Hidden files are listed too, so a temporary file left behind by the failed write would
        // be found. In the kinds other than the read-only one the folder was never used and must
        // be empty.
        QCOMPARE(QDir(locked).entryList(QDir::Files | QDir::Hidden),
                 kind == QLatin1String("readonly") ? QStringList{QStringLiteral("alapito.pdf")} : QStringList());
    }

    // The window: a titled tool window without a close box, on top, fixed, with the wait
    // cursor and its bold line. Escape, closing and another thread's end leave it standing;
    // its own thread's end closes it.
    // The export menu's command on a saved Kft founding document: the real services post
    // the file on disk and save the PDF beside it.
    void MenuCommandWithABoundDocument()
    {
        StartUp();
        request::StartUpRequest();
        StartUpEditor();
        LoadStoredSettings();
        // These three factories return nothing, which keeps the update thread, the welcome window
        // and the data protection notice out of the test; their activity would disturb the counts
        // or wait for an answer.
        shell::SetUpdateThreadFactory([](QObject *) { return nullptr; });
        shell::SetWelcomeWindowFactory([](QWidget *) { return shell::TStartWindow(); });
        shell::SetDataProtectionNoticeFactory([](QWidget *) { return shell::TStartWindow(); });
        // The view creator must be in place before the file is opened, because the view made for
        // it is what binds the founding document that the command works on.
        shell::SetViewCreator(shell::TViewKind::FoundingDocument,
                              [](QWidget *Parent) { return new TBoundLOView(Parent); });
        const QString path = FDir->filePath(QStringLiteral("alapito.xml"));
        QVERIFY(QFile::copy(DataPath(QStringLiteral("founding/kft-filled.xml")), path));
        const QByteArray xml = Read(path);
        QVERIFY(!xml.isEmpty());
        {
            // The window lives in its own block so that it is destroyed before the factories are
            // reset and the editor and the model are shut down.
            auto window = std::make_unique<shell::TForm1>();
            window->ActFileOpenAccept(path);
            QVERIFY(window->tvVisualDocument() && window->tvVisualDocument()->tvVisualLODoc());
            QAction *pdf = window->Action(QStringLiteral("ActExportGeneratePDF"));
            QVERIFY(pdf->isEnabled());
            // Messages from opening the file are dropped, so the check after the trigger concerns
            // the command alone.
            FMessages.Clear();
            FService->SetReply("/api/creationDocument", Reply(200, "OK", Pdf));
            // The answer has no extension; the PDF is looked for below as alapito.pdf, the name
            // with the default suffix added.
            FDialogs->SaveAnswers = {FDir->filePath(QStringLiteral("alapito"))};
            pdf->trigger();
            QVERIFY(FMessages.Messages().isEmpty());
            QCOMPARE(FDialogs->WaitRuns, 1);
            QCOMPARE(FService->Requests().size(), 1);
            QCOMPARE(FService->Requests().first().Body, xml);
            QCOMPARE(FDialogs->Saves.size(), 1);
            QCOMPARE(Read(FDir->filePath(QStringLiteral("alapito.pdf"))), Pdf);
            // The command may only read the document: the file on disk has to be the same
            // afterwards, byte for byte.
            QCOMPARE(Read(path), xml);
        }
        // Empty functions take away what was installed above, so nothing of it stays behind for
        // later tests. Then the parts are closed, the model's start-up last because it was the
        // first.
        shell::SetViewCreator(shell::TViewKind::FoundingDocument, {});
        shell::SetUpdateThreadFactory({});
        shell::SetWelcomeWindowFactory({});
        shell::SetDataProtectionNoticeFactory({});
        ReleaseStoredSettings();
        ShutDownEditor();
        ShutDown();
    }

    void WaitWindowStandsUntilItsRequestEnds()
    {
        TFakeReply stall = Reply(200, "OK", Pdf);
        // The reply is delayed by 1200 ms to keep the window standing while the checks run; they
        // spend 200 ms of that waiting.
        stall.StallMs = 1200;
        FService->SetReply("/api/creationDocument", stall);
        const QString path = FDir->filePath(QStringLiteral("alapito.xml"));
        QVERIFY(Write(path, Latin2));
        // A failing check inside the lambda returns from the lambda only. The flag is set on its
        // last line, so the test body can tell that it ran to the end.
        bool checked = false;
        FDialogs->WhileWaiting = [&](TfrmUploadWait &form) {
            const Qt::WindowFlags flags = form.windowFlags();
            QVERIFY(flags.testFlag(Qt::Tool));
            QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
            QVERIFY(flags.testFlag(Qt::WindowTitleHint));
            QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
            QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
            QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
            QCOMPARE(form.windowTitle(), QStringLiteral("Tarvello"));
            QCOMPARE(form.size(), QSize(207, 49));
            // Minimum and maximum equal the actual size, so the window cannot be resized.
            QCOMPARE(form.minimumSize(), QSize(207, 49));
            QCOMPARE(form.maximumSize(), QSize(207, 49));
            QCOMPARE(form.cursor().shape(), Qt::WaitCursor);
            QLabel *label = form.findChild<QLabel *>(QStringLiteral("lblUploadInProgress"));
            QVERIFY(label);
            QCOMPARE(label, form.lblUploadInProgress());
            QCOMPARE(label->text(), QStringLiteral("Feltöltés folyamatban..."));
            QVERIFY(label->font().bold());
            QCOMPARE(label->alignment(), Qt::AlignCenter);
            QCOMPARE(label->geometry(), form.rect());

            QTest::keyClick(&form, Qt::Key_Escape);
            // close() returns false when the window refuses the close event.
            QVERIFY(!form.close());
            THTTPSThread other;
            // The signal names the thread that ended. It comes from the window's own thread here
            // but carries another one, so the window has to compare the argument and not just
            // react to the signal.
            emit form.HTTPSThread()->Finished(200, &other);
            // Lets a close that was queued take effect before visibility is checked, while the
            // delayed reply is still outstanding.
            QTest::qWait(200);
            QVERIFY(form.isVisible());
            // The request may not have reached the service yet, so none is accepted as well as
            // one; the exact count is checked once the run is over.
            QVERIFY(FService->Requests().size() <= 1);
            checked = true;
        };
        FDialogs->SaveAnswers = {QString()};

        GenerateLoPdf(path);

        QVERIFY(checked);
        QVERIFY(FDialogs->Ended);
        QVERIFY(FMessages.Messages().isEmpty());
        QCOMPARE(FService->Requests().size(), 1);
        QCOMPARE(FDialogs->Saves.size(), 1); // cancelled: nothing written
        QCOMPARE(QDir(FDir->path()).entryList(QDir::Files), QStringList{QStringLiteral("alapito.xml")});
    }

private:
    // Declared first and so destroyed last: the home folder is still there while the other members
    // are taken down.
    QTemporaryDir FHome;
    std::unique_ptr<TFakeService> FService;
    // Holds the host file that names the fake service. FailuresAreOneBox loads it again after its
    // closed-port row, so the folder has to last for the whole class.
    QTemporaryDir FProgramDir;
    TRecordingMessageService FMessages;
    std::unique_ptr<TUploadDialogs> FDialogs;
    std::unique_ptr<QTemporaryDir> FDir;
    rlimit FFileLimit{};
};

QTEST_MAIN(TestUploadWait)
#include "tst_UploadWait.moc"
