/*
 * Runs the update check against a local fake service and watches its requests, its results and the
 * files it leaves. The thread first asks for the current version, download address and digest. If
 * the version is newer and downloading is enabled, it fetches the installer and keeps it only when
 * the reply and the digest are right. Replies must be queued and the thread configured before
 * RunCheck starts it and waits for one of its two end signals. The file name and version rules are
 * also tested directly, without the thread.
 */
#include "FakeService.h"

#include "shell/UUpdateThread.h"

#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace tv;
using namespace tv::shell;
using namespace tv::test;

namespace {

const QString Running = QStringLiteral("4.26.2.0");
const QByteArray Installer = "MZ a Tarvello telepítője";

QByteArray Md5(const QByteArray &b)
{
    return QCryptographicHash::hash(b, QCryptographicHash::Md5).toHex();
}

// Any status but 200 gets the same reason text, so the tests tell replies apart by number and
// body.
TFakeReply Text(const QByteArray &body, int status = 200)
{
    TFakeReply r;
    r.Status = status;
    r.Reason = status == 200 ? "OK" : "Other";
    r.Body = body;
    return r;
}

// Builds the INI-style answer to the version query: three sections, each with the value under the
// key Tarvello. The extra section at the end checks that unrelated content does no harm.
QByteArray UpdateReply(const QByteArray &version, const QByteArray &url, const QByteArray &hash)
{
    return "[CurrentVersions]\r\nTarvello=" + version + "\r\n[DownloadURL]\r\nTarvello=" + url
        + "\r\n[FileHash]\r\nTarvello=" + hash + "\r\n[Other]\r\nx=y\r\n";
}

// Both flags stay false if neither signal arrives before the time limit, so a check that hangs
// fails the test instead of passing as an error end.
struct TOutcome
{
    bool Normal = false;
    bool Error = false;
};

// Starts the thread and keeps an event loop running until it reports its end. Both connections are
// made before the start, so no signal can be missed. Using the loop as context object means that
// signals from the worker thread are handled in the test's thread, and that the connections vanish
// together with the local variables they refer to.
TOutcome RunCheck(TUpdateThread &thread)
{
    TOutcome outcome;
    QEventLoop loop;
    QObject::connect(&thread, &TUpdateThread::NormalTerminate, &loop, [&] {
        outcome.Normal = true;
        loop.quit();
    });
    QObject::connect(&thread, &TUpdateThread::ErrorTerminate, &loop, [&] {
        outcome.Error = true;
        loop.quit();
    });
    // Gives up after 20 seconds, so a lost signal cannot block the whole run.
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    thread.start();
    loop.exec();
    return outcome;
}

} // namespace

class TestUUpdateThread : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Installer addresses must be https, so the test authority has to be trusted before the
        // thread talks to the service.
        TrustTestCA();
        FService = std::make_unique<TFakeService>();
    }
    void init()
    {
        FService->ClearRequests();
        FRoot = std::make_unique<QTemporaryDir>();
        // The folder is named but not created, so the thread has to create it before saving. The
        // closing slash matters because file names are appended directly.
        FSavePath = FRoot->filePath(QStringLiteral("frissítés/"));
    }

    void QueryCarriesRawBase64()
    {
        FService->QueueReply("/download/chkdandgtvrsn.php", Text(UpdateReply("4.26.2.0", "", "")));
        TUpdateThread thread;
        Configure(thread, true);
        // Must come after Configure, which sets an OS text of its own.
        thread.SetOSText(QStringLiteral("6.1.0 Debian ű?>ő>?"));
        QVERIFY(RunCheck(thread).Normal);
        const auto requests = FService->Requests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests[0].Method, QByteArray("GET"));
        // The expected target contains "+", "/" and "=" as they are, so the Base64 text must not
        // be percent-encoded on its way into the query.
        QCOMPARE(requests[0].Target, QByteArray("/download/chkdandgtvrsn.php?szd="
                                                "dHY9MC4wLjAuMCZzdmk9MCZvcz02LjEuMCBEZWJpYW4g+z8+9T4/JnZlcj00LjI2LjIuMA=="));
        QVERIFY(!thread.NewUpdateAvailable());
    }

    // The last three columns follow the stages of a check: newUpdate depends on the version alone,
    // fetched on the switch as well, and written also on the reply to the download. A failed
    // download therefore still reports a new update.
    void Checks_data()
    {
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<QByteArray>("hash");
        QTest::addColumn<int>("fileStatus");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("newUpdate");
        QTest::addColumn<bool>("fetched");
        QTest::addColumn<bool>("written");

        const QByteArray good = Md5(Installer);
        QTest::newRow("newer, lower-case digest") << QByteArray("4.27.0.0") << good << 200 << true << true << true << true;
        QTest::newRow("newer, upper-case digest") << QByteArray("4.27") << good.toUpper() << 200 << true << true << true << true;
        QTest::newRow("wrong digest") << QByteArray("4.27.0.0") << Md5("más") << 200 << true << true << true << false;
        // The digest given is that of an empty body, so it would match. Only the status can reject
        // this reply.
        QTest::newRow("204 for the file") << QByteArray("4.27.0.0") << Md5(QByteArray()) << 204 << true << true << true << false;
        // The body and its digest are right, so the refusal comes from the status. The request
        // count of 2 shows that the redirect is not followed.
        QTest::newRow("302 for the file") << QByteArray("4.27.0.0") << good << 302 << true << true << true << false;
        QTest::newRow("automatic update off") << QByteArray("4.27.0.0") << good << 200 << false << true << false << false;
        QTest::newRow("same version shorter") << QByteArray("4.26.2") << good << 200 << true << false << false << false;
        QTest::newRow("same version") << QByteArray("4.26.2.0") << good << 200 << true << false << false << false;
        QTest::newRow("older version") << QByteArray("4.25.0.0") << good << 200 << true << false << false << false;
        // As numbers 100 is greater than 26, but as text "100" would sort before "26" and the
        // update would be missed.
        QTest::newRow("numbers, not text") << QByteArray("4.100.0.0") << good << 200 << true << true << true << true;
        QTest::newRow("no version") << QByteArray() << good << 200 << true << false << false << false;
    }
    void Checks()
    {
        QFETCH(QByteArray, version);
        QFETCH(QByteArray, hash);
        QFETCH(int, fileStatus);
        QFETCH(bool, enabled);
        QFETCH(bool, newUpdate);
        QFETCH(bool, fetched);
        QFETCH(bool, written);

        const QByteArray url = FService->URL(QStringLiteral("/files/Tarvello%20Setup.exe")).toUtf8();
        FService->QueueReply("/download/chkdandgtvrsn.php", Text(UpdateReply(version, url, hash)));
        TFakeReply file = Text(fileStatus == 204 ? QByteArray() : Installer, fileStatus);
        if (fileStatus == 302)
            file.Headers.append(qMakePair(QByteArray("Location"), QByteArray("/files/other.exe")));
        // Queued in rows without a download too, so an unwanted request would be answered and show
        // up in the request count.
        FService->QueueReply("/files/Tarvello%20Setup.exe", file);

        TUpdateThread thread;
        Configure(thread, enabled);
        QVERIFY(RunCheck(thread).Normal);
        QCOMPARE(thread.NewUpdateAvailable(), newUpdate);
        QCOMPARE(thread.DownloadedFileVersion(), QString::fromLatin1(version));
        // The digest is reported in upper case, whichever case the service used.
        QCOMPARE(thread.DownloadedFileHash(), QString::fromLatin1(hash.toUpper()));
        QCOMPARE(thread.DownloadURL(), QString::fromUtf8(url));
        QCOMPARE(FService->Requests().size(), fetched ? 2 : 1);
        // The address says "Tarvello%20Setup.exe", but the file on disk carries the decoded name
        // with a space.
        const QString target = FSavePath + QStringLiteral("Tarvello Setup.exe");
        QCOMPARE(QFile::exists(target), written);
        QCOMPARE(thread.DownloadedFileLocation(), written ? target : QString());
        if (written) {
            QFile f(target);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), Installer);
        }
        // Only the installer, never the probe or a partial file, is left.
        QCOMPARE(QDir(FSavePath).entryList(QDir::Files | QDir::Hidden).size(), written ? 1 : 0);
    }

    void FileAlreadyThereIsNotFetchedAgain_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::newRow("automatic update on") << true;
        QTest::newRow("automatic update off") << false;
    }
    // The folder already holds a file with the right name and digest. Its location is reported
    // after the version query alone, even with downloading switched off, whereas in Checks that
    // switch leaves the location empty.
    void FileAlreadyThereIsNotFetchedAgain()
    {
        QFETCH(bool, enabled);
        QVERIFY(QDir().mkpath(FSavePath));
        QFile f(FSavePath + QStringLiteral("tv.exe"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(Installer);
        // Closing writes out the buffered bytes before the thread reads the file to compare its
        // digest.
        f.close();
        const QByteArray url = FService->URL(QStringLiteral("/files/tv.exe")).toUtf8();
        FService->QueueReply("/download/chkdandgtvrsn.php", Text(UpdateReply("4.27.0.0", url, Md5(Installer))));
        TUpdateThread thread;
        Configure(thread, enabled);
        QVERIFY(RunCheck(thread).Normal);
        QCOMPARE(FService->Requests().size(), 1);
        QCOMPARE(thread.DownloadedFileLocation(), FSavePath + QStringLiteral("tv.exe"));
        QVERIFY(thread.NewUpdateAvailable());
    }

    // A failed version query ends with the error signal, unlike a failed installer download, which
    // Checks expects to end normally.
    void QueryFailureEndsAsError()
    {
        FService->QueueReply("/download/chkdandgtvrsn.php", Text("hiba", 500));
        TUpdateThread thread;
        Configure(thread, true);
        const TOutcome outcome = RunCheck(thread);
        QVERIFY(outcome.Error);
        QVERIFY(!outcome.Normal);
        QVERIFY(!thread.NewUpdateAvailable());
    }

    void HostileNames_data()
    {
        QTest::addColumn<QString>("path"); // on the fake service, or a whole address
        QTest::newRow("ends in a slash") << "/files/";
        QTest::newRow("dot dot") << "/files/..";
        QTest::newRow("encoded dot dot") << "/files/%2E%2E";
        QTest::newRow("encoded slash") << "/files/..%2F..%2Fevil.exe";
        QTest::newRow("backslash") << "/files/..%5Cevil.exe";
        QTest::newRow("control character") << "/files/a%0Ab.exe";
        QTest::newRow("dot") << "/files/.";
        QTest::newRow("plain http") << "http://127.0.0.1:1/tv.exe";
        QTest::newRow("no scheme") << "tv.exe";
    }
    // The version is newer and the digest matches the installer, so only the address can prevent
    // the download. The update is still announced with its address, but no second request is sent
    // and no location is reported.
    void HostileNames()
    {
        QFETCH(QString, path);
        const QString url = path.startsWith(QLatin1Char('/')) ? FService->URL(path) : path;
        FService->SetReply("/files/", Text(Installer));
        FService->QueueReply("/download/chkdandgtvrsn.php",
                             Text(UpdateReply("4.27.0.0", url.toUtf8(), Md5(Installer))));
        TUpdateThread thread;
        Configure(thread, true);
        QVERIFY(RunCheck(thread).Normal);
        QVERIFY(thread.NewUpdateAvailable());
        QCOMPARE(thread.DownloadURL(), url);
        QVERIFY(thread.DownloadedFileLocation().isEmpty());
        QCOMPARE(FService->Requests().size(), 1);
        // One step up from the save folder is FRoot, so "../evil.exe" would appear here and not in
        // the folder checked next.
        QCOMPARE(QDir(FRoot->path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
        QCOMPARE(QDir(FSavePath).entryList(QDir::Files | QDir::Hidden).size(), 0);
    }

    // An empty name means that the address is refused. The last path segment is decoded before it
    // is checked, so "a%2Fb" becomes "a/b" and is refused, not shortened to "b". A slash in the
    // query does not count, so "tv.exe?x=/y" still gives "tv.exe".
    void FileNames_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "https://h.example/d/tv.exe" << "tv.exe";
        QTest::newRow("percent-decoded") << "https://h.example/d/T%C3%A1rs%20setup.exe" << QStringLiteral("Társ setup.exe");
        QTest::newRow("query ignored") << "https://h.example/d/tv.exe?x=/y" << "tv.exe";
        QTest::newRow("empty") << "https://h.example/d/" << "";
        QTest::newRow("dot dot") << "https://h.example/d/%2e%2e" << "";
        QTest::newRow("slash") << "https://h.example/d/a%2Fb" << "";
        QTest::newRow("backslash") << "https://h.example/d/a\\b" << "";
        QTest::newRow("delete") << "https://h.example/d/a%7Fb" << "";
        QTest::newRow("http") << "http://h.example/d/tv.exe" << "";
    }
    void FileNames()
    {
        QFETCH(QString, url);
        QFETCH(QString, name);
        QCOMPARE(InstallerFileNameFromURL(url), name);
    }

    void Versions_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order");
        QTest::newRow("equal") << "4.26.2.0" << "4.26.2.0" << 0;
        QTest::newRow("missing parts are 0") << "4.26.2" << "4.26.2.0" << 0;
        // The second part decides, 25 against 26, and the larger parts after it no longer matter.
        QTest::newRow("older") << "4.25.9.9" << "4.26.2.0" << -1;
        QTest::newRow("numbers") << "4.100" << "4.26.2.0" << 1;
        QTest::newRow("last part") << "4.26.2.1" << "4.26.2" << 1;
    }
    void Versions()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        QCOMPARE(CompareVersionNumbers(a, b), order);
        // Swapping the arguments must flip the sign exactly, so results are limited to -1, 0 and
        // 1.
        QCOMPARE(CompareVersionNumbers(b, a), -order);
    }

    void OSVersionTextHasThreeNumbers()
    {
        const QString text = OSVersionText();
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+ ")).match(text).hasMatch(), qPrintable(text));
    }

private:
    // Supplies the inputs the thread needs and must run before it starts. The OS text is fixed so
    // that the query does not depend on the machine; a test may replace it afterwards.
    void Configure(TUpdateThread &thread, bool enabled)
    {
        thread.SetHost(FService->Host());
        thread.SetOldVersionNumber(Running);
        thread.SetDownloadEnabled(enabled);
        thread.SetSavePath(FSavePath);
        thread.SetOSText(QStringLiteral("6.1.0 Debian"));
    }

    std::unique_ptr<TFakeService> FService;
    // Assigning a new folder in init destroys the old one and its files, so no download survives
    // into the next row.
    std::unique_ptr<QTemporaryDir> FRoot;
    QString FSavePath;
};

QTEST_GUILESS_MAIN(TestUUpdateThread)
#include "tst_UUpdateThread.moc"
