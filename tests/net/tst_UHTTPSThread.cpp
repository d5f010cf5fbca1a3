/*
 * Runs THTTPSThread against a local TFakeService and checks the code it reports, its result fields
 * and the request that reached the service. RunThread starts the thread, spins an event loop until
 * Finished arrives or a deadline passes, and returns the report as a TRun. The service is made
 * once in initTestCase and shared, so init clears its recorded requests before a test counts them.
 * Further tests drive THTTPCOMWrapper directly, without a thread, and check how host names are
 * loaded from files.
 */
#include "FakeService.h"

#include "core/model/VerString.h"
#include "platform/rtl/Exception.h"
#include "net/UHTTPCOMWrapper.h"
#include "net/UHTTPSThread.h"
#include "net/UTVHost.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace tv;
using namespace tv::net;
using namespace tv::test;


namespace {

// What one run reported. Code and Sender come from the last Finished signal and Reports counts the
// signals. A run without a signal leaves Code at 0, so Reports is what tells silence from a
// report.
struct TRun
{
    int Code = 0;
    int Reports = 0;
    THTTPSThread *Sender = nullptr;
};

// Starts the thread and waits for its queued report.
TRun RunThread(THTTPSThread &thread, int timeoutMs = 20000)
{
    TRun run;
    QEventLoop loop;
    // Receiver of the queued signal. It lives in the calling thread, so the lambda runs here and
    // run needs no lock. Declared last, it is destroyed first, which ends the connection before
    // run and loop, held by reference, go away.
    QObject context;
    QObject::connect(&thread, &THTTPSThread::Finished, &context,
                     [&](int code, THTTPSThread *sender) {
                         run.Code = code;
                         run.Sender = sender;
                         ++run.Reports;
                         loop.quit();
                     },
                     Qt::QueuedConnection);
    // Deadline for a thread that does not report: the loop quits and Reports can stay 0. It bounds
    // only the loop, not the wait below.
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    thread.start();
    loop.exec();
    // Joined before returning, so the tests read the thread's results when nothing writes them any
    // more.
    thread.wait();
    // Delivers reports still queued after the loop quit. A second Finished would raise Reports to
    // 2 and fail the tests that expect exactly 1.
    QCoreApplication::processEvents();
    return run;
}

TFakeReply Reply(int status, const QByteArray &reason, const QByteArray &body = QByteArray())
{
    TFakeReply r;
    r.Status = status;
    r.Reason = reason;
    r.Body = body;
    return r;
}

} // namespace

class TestUHTTPSThread : public QObject
{
    Q_OBJECT

private slots:
    // The CA has to be trusted before the first request: a certificate of a CA that is not trusted
    // ends in -6, as CertificateOfAnotherCAIsRefused shows.
    void initTestCase()
    {
        TrustTestCA();
        FService = std::make_unique<TFakeService>();
    }
    // Qt Test calls this before each test function and each data row, so a request count covers
    // one row only.
    void init() { FService->ClearRequests(); }

    // Here code is what Finished reports, while status and statusText are what DetailedResult
    // holds. A success reports its own number but is stored as 200 "OK": 204 gives code 204 and
    // status 200. A reply that is no success reports -5 and keeps the server's words: 404 gives
    // code -5, status 404 and "Not Found".
    void Replies_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("contentType");
        QTest::addColumn<TFakeReply>("reply");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("result");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("statusText");
        QTest::addColumn<QByteArray>("sentContentType");

        // Expected when a POST is given no type of its own.
        const QByteArray form = "application/x-www-form-urlencoded";
        QTest::newRow("POST as a form") << "POST" << "" << Reply(200, "OK", "kész") << 200 << true << 200 << "OK" << form;
        QTest::newRow("POST with its own type")
            << "POST" << "application/xml" << Reply(200, "OK") << 200 << true << 200 << "OK" << QByteArray("application/xml");
        QTest::newRow("GET has no type") << "GET" << "" << Reply(200, "OK") << 200 << true << 200 << "OK" << QByteArray();
        QTest::newRow("204 is a success") << "POST" << "" << Reply(204, "No Content") << 204 << true << 200 << "OK" << form;
        QTest::newRow("201 reports its own code")
            << "POST" << "" << Reply(201, "Created") << 201 << true << 200 << "OK" << form;
        // With a Location to go to, a client that follows redirects would ask for /elsewhere next.
        // The single recorded request and the stored 302 show that this one stops.
        TFakeReply redirect = Reply(302, "Found");
        redirect.Headers.append(qMakePair(QByteArray("Location"), QByteArray("/elsewhere")));
        QTest::newRow("302 is not followed") << "POST" << "" << redirect << -5 << false << 302 << "Found" << form;
        QTest::newRow("404") << "GET" << "" << Reply(404, "Not Found") << -5 << false << 404 << "Not Found" << QByteArray();
        QTest::newRow("500") << "POST" << "" << Reply(500, "Internal Server Error") << -5 << false << 500
                             << "Internal Server Error" << form;
    }
    void Replies()
    {
        QFETCH(QString, method);
        QFETCH(QString, contentType);
        QFETCH(TFakeReply, reply);
        QFETCH(int, code);
        QFETCH(bool, result);
        QFETCH(int, status);
        QFETCH(QString, statusText);
        QFETCH(QByteArray, sentContentType);

        FService->SetReply("/t", reply);
        THTTPSThread thread;
        thread.SetParamsType(method == QLatin1String("GET") ? hptGet : hptPost);
        // Must have no effect: if the later type won, the POST rows would arrive as GET and fail
        // at the method check.
        thread.SetParamsType(hptGet); // written once
        thread.SetURL(FService->URL(QStringLiteral("/t")));
        thread.SetContentType(contentType);
        // The value is already percent-encoded and must arrive unchanged; encoding it again would
        // turn %C1 into %25C1.
        thread.SetParamsString(QStringLiteral("a=1&b=%C1"));
        thread.SetUsername(QStringLiteral("felhasználó")); // without a password: no credentials
        const TRun run = RunThread(thread);
        QCOMPARE(run.Reports, 1);
        QCOMPARE(run.Sender, &thread);
        QCOMPARE(run.Code, code);
        QCOMPARE(thread.Result(), result);
        QCOMPARE(thread.DetailedResult().FStatus, status);
        QCOMPARE(thread.DetailedResult().FStatusText, statusText);
        QCOMPARE(thread.DetailedResult().FSuccess, result);
        QVERIFY(thread.DetailedResult().FServerContacted);
        QVERIFY(!thread.DetailedResult().FCancelled);
        QCOMPARE(thread.ResultStream(), reply.Body);

        const auto requests = FService->Requests();
        QCOMPARE(requests.size(), 1);
        const TFakeRequest &r = requests.first();
        QCOMPARE(r.Method, method.toLatin1());
        QCOMPARE(r.Target, QByteArray("/t"));
        QCOMPARE(r.Header("Content-Type"), sentContentType);
        // An empty expected type means that the header is absent, not that it is sent with an
        // empty value.
        QCOMPARE(r.HasHeader("Content-Type"), !sentContentType.isEmpty());
        QCOMPARE(r.Header("User-Agent"), (QStringLiteral("Tarvello/") + ProgramFileVersion()).toUtf8());
        QVERIFY(!r.HasHeader("Authorization"));
        // For a GET the parameters are dropped altogether: the body is empty and the target
        // checked above is a bare /t without a query.
        QCOMPARE(r.Body, method == QLatin1String("GET") ? QByteArray() : QByteArray("a=1&b=%C1"));
    }

    // Without a parameter type the run ends before a request goes out, yet Finished still comes
    // once, so a caller waiting for it is not left hanging.
    void NoMethodGivesMinusTwo()
    {
        THTTPSThread thread;
        thread.SetURL(FService->URL(QStringLiteral("/t")));
        const TRun run = RunThread(thread);
        QCOMPARE(run.Reports, 1);
        QCOMPARE(run.Code, -2);
        QVERIFY(!thread.Result());
        QVERIFY(FService->Requests().isEmpty());
    }

    // Listening on port 0 makes the system pick a free port, and closing the listener leaves
    // nobody to answer there. With no HTTP reply the code is -6 and the status 0, unlike -5, where
    // the server did answer. The status text must still say something.
    void ClosedPortGivesMinusSix()
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        // Read before close, because serverPort gives 0 once the server no longer listens.
        const quint16 port = probe.serverPort();
        probe.close();
        THTTPSThread thread;
        thread.SetParamsType(hptPost);
        thread.SetURL(QStringLiteral("https://127.0.0.1:") + QString::number(port) + QStringLiteral("/t"));
        const TRun run = RunThread(thread);
        QCOMPARE(run.Reports, 1);
        QCOMPARE(run.Code, -6);
        QCOMPARE(thread.DetailedResult().FStatus, 0);
        QVERIFY(!thread.DetailedResult().FStatusText.isEmpty());
        QVERIFY(!thread.DetailedResult().FServerContacted);
        QVERIFY(!thread.Result());
    }

    // The run must fail before the form data leaves: the other service records no request and its
    // body does not show up in ResultStream. FServerContacted stays false although a server
    // listens at that address.
    void CertificateOfAnotherCAIsRefused()
    {
        TFakeService other(UntrustedServerCertificate());
        other.SetReply("/t", Reply(200, "OK", "titok"));
        THTTPSThread thread;
        thread.SetParamsType(hptPost);
        thread.SetURL(other.URL(QStringLiteral("/t")));
        thread.SetParamsString(QStringLiteral("nev=Kov%E1cs"));
        const TRun run = RunThread(thread);
        QCOMPARE(run.Reports, 1);
        QCOMPARE(run.Code, -6);
        QVERIFY(!thread.DetailedResult().FServerContacted);
        QVERIFY(thread.ResultStream().isEmpty());
        QVERIFY(other.Requests().isEmpty());
    }

    void StalledReplyEndsAtTheTimeOut()
    {
        TFakeReply stall = Reply(200, "OK", "késő");
        stall.StallMs = 3000;
        FService->SetReply("/stall", stall);
        THTTPSThread thread;
        thread.SetParamsType(hptPost);
        thread.SetTransferTimeout(300);
        thread.SetURL(FService->URL(QStringLiteral("/stall")));
        QElapsedTimer clock;
        clock.start();
        const TRun run = RunThread(thread);
        // The bound lies below the 3000 ms stall, so the run was ended by the 300 ms limit and not
        // by the late reply. The wide gap above 300 leaves room for a slow machine.
        QVERIFY2(clock.elapsed() < 2500, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(run.Reports, 1);
        QCOMPARE(run.Code, -6);
        QVERIFY(!thread.Result());
    }

    // A cancel has its own code, -1, which sets it apart from the -6 of a time-out on the same
    // stalled path.
    void CancelIsReportedAsCancelled()
    {
        TFakeReply stall = Reply(200, "OK", "késő");
        stall.StallMs = 3000;
        FService->SetReply("/stall", stall);
        THTTPSThread thread;
        thread.SetParamsType(hptPost);
        thread.SetURL(FService->URL(QStringLiteral("/stall")));
        // Fires from the event loop inside RunThread, so Cancel is called from this thread while
        // the worker is still waiting for the stalled reply.
        QTimer::singleShot(200, &thread, [&] { thread.Cancel(); });
        QElapsedTimer clock;
        clock.start();
        const TRun run = RunThread(thread);
        QVERIFY(clock.elapsed() < 2500);
        QCOMPARE(run.Reports, 1);
        QCOMPARE(run.Code, -1);
        QVERIFY(!thread.Result());
        QVERIFY(thread.DetailedResult().FCancelled);
        QVERIFY(!thread.DetailedResult().FServerContacted);
        QVERIFY(!thread.DetailedResult().FSuccess);
    }

    // An accepted method is stored in upper case whatever its spelling. A refused one throws, with
    // the name in single quotes and a quote inside it doubled: it's appears as 'it''s'. In those
    // rows stored is not reached.
    void Methods_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("error");
        QTest::newRow("post") << "post" << "POST" << "";
        QTest::newRow("Get") << "Get" << "GET" << "";
        QTest::newRow("PUT") << "PUT" << "" << "Invalid HTTP Method: 'PUT'";
        QTest::newRow("it's") << "it's" << "" << "Invalid HTTP Method: 'it''s'";
    }
    void Methods()
    {
        QFETCH(QString, value);
        QFETCH(QString, stored);
        QFETCH(QString, error);
        THTTPCOMWrapper wrapper(UserAgentString());
        try {
            wrapper.SetHTTPMethod(value);
            QCOMPARE(wrapper.HTTPMethod(), stored);
            // Fails a row that expects an error when nothing was thrown. The opposite case fails
            // in the handler, where the message is compared with an empty error.
            QVERIFY(error.isEmpty());
        } catch (const Exception &e) {
            QCOMPARE(e.Message(), error);
        }
    }

    // One wrapper sends twice, so a header or method left over from the first request would show
    // in the second. CleanSlate puts the method back to GET, and the URL is set anew after it.
    void CleanSlateEmptiesHeaders()
    {
        FService->SetReply("/t", Reply(200, "OK"));
        THTTPCOMWrapper wrapper(UserAgentString());
        wrapper.SetHTTPMethod(QStringLiteral("POST"));
        wrapper.SetURL(FService->URL(QStringLiteral("/t")));
        wrapper.Headers().SetValue(QStringLiteral("X-Próba"), QStringLiteral("1"));
        wrapper.Headers().SetValue(QStringLiteral("Content-Type"), QStringLiteral("application/xml"));
        QCOMPARE(wrapper.Send(), 200);
        wrapper.CleanSlate();
        QCOMPARE(wrapper.HTTPMethod(), QStringLiteral("GET"));
        wrapper.SetURL(FService->URL(QStringLiteral("/t")));
        QCOMPARE(wrapper.Send(), 200);
        const auto requests = FService->Requests();
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests[0].Header("Content-Type"), QByteArray("application/xml"));
        QVERIFY(!requests[1].HasHeader("Content-Type"));
        QVERIFY(!requests[1].HasHeader("X-Próba"));
        QCOMPARE(requests[1].Method, QByteArray("GET"));
    }

    // Blanks and control characters around the name are cut off. A byte order mark decides the
    // decoding and is dropped itself; the last row has no mark, and its byte F5 comes out as ő, as
    // in Windows-1250. An empty file gives an empty host, not the default.
    void HostFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("host");
        QTest::newRow("line break") << QByteArray("szolgaltato.example:8443\r\n") << "szolgaltato.example:8443";
        QTest::newRow("empty") << QByteArray() << "";
        QTest::newRow("controls and blanks") << QByteArray("\t host.example \x01\n") << "host.example";
        QTest::newRow("UTF-8 mark") << QByteArray("\xEF\xBB\xBFh\xC3\xA1z.example") << QStringLiteral("ház.example");
        // The length is given because the text holds zero bytes, where the constructor would
        // otherwise stop: 2 bytes of mark and 2 for each of the three letters make 8.
        QTest::newRow("UTF-16 mark") << QByteArray("\xFF\xFEh\0\xE1\0z\0", 8) << QStringLiteral("ház");
        QTest::newRow("Windows-1250") << QByteArray("\xF5r.example") << QStringLiteral("őr.example");
    }
    // The service's and the portal's host files are read alike, each only for its host.
    void HostFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, host);
        // The functions of one host name as plain pointers, so that the same loop body can test
        // both sets.
        struct THostSetting
        {
            const char *File;
            void (*Load)(const QString &);
            QString (*Get)();
            QString (*Default)();
            void (*Clear)();
        };
        const THostSetting settings[] = {
            {".TV_HOSTNAME", &LoadServerHostName, &ServerHostName, &DefaultServerHostName, &ClearServerHostName},
            {".TV_PORTALHOSTNAME", &LoadPortalHostName, &PortalHostName, &DefaultPortalHostName,
             &ClearPortalHostName},
        };
        for (const THostSetting &s : settings) {
            // Picked by address, which works only because s is a reference into the array; a copy
            // would never match &settings[0].
            const THostSetting &other = &s == &settings[0] ? settings[1] : settings[0];
            QTemporaryDir dir;
            QFile f(dir.filePath(QString::fromLatin1(s.File)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
            // Closing flushes the bytes to disk before the loaders open the file.
            f.close();
            s.Load(dir.path());
            // The directory holds only the file of s, so this load must find nothing and keep to
            // its default.
            other.Load(dir.path());
            QCOMPARE(s.Get(), host);
            QCOMPARE(other.Get(), other.Default());
            // Without a file the load puts the default back over the host just read, whereas an
            // empty file leaves the host empty.
            QTemporaryDir none;
            s.Load(none.path());
            QCOMPARE(s.Get(), s.Default());
            QVERIFY(!s.Default().isEmpty());
            // The host names outlive the loop pass, so both are cleared before the next setting or
            // row.
            s.Clear();
            other.Clear();
        }
        QCOMPARE(DefaultPortalHostName(), QStringLiteral("e-cegjegyzek.hu"));
    }

    // A byte body goes out as it stands: no mark added or dropped, no decoding.
    void BytesBodyIsSentAsItIs()
    {
        FService->SetReply("/t", Reply(200, "OK"));
        // The explicit length keeps the zero byte: 3 for the mark, 3 for the opening tag, 3 for F5
        // 00 85 and 4 for the closing tag make 13, which Content-Length must repeat.
        const QByteArray body("\xEF\xBB\xBF<a>\xF5\0\x85</a>", 13);
        THTTPSThread thread;
        thread.SetParamsType(hptPost);
        thread.SetURL(FService->URL(QStringLiteral("/t")));
        thread.SetContentType(QStringLiteral("application/xml"));
        thread.SetParamsBytes(body);
        const TRun run = RunThread(thread);
        QCOMPARE(run.Code, 200);
        const auto requests = FService->Requests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().Body, body);
        QCOMPARE(requests.first().Header("Content-Length"), QByteArray("13"));
    }

private:
    // A pointer, so that the service can be made after TrustTestCA has run.
    std::unique_ptr<TFakeService> FService;
};

// Creates a QCoreApplication without a GUI; the event loops, timers and queued signals need it.
QTEST_GUILESS_MAIN(TestUHTTPSThread)
#include "tst_UHTTPSThread.moc"
