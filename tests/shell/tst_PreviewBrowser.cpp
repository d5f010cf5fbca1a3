// The web preview in a real browser: headless Chromium, kept off every host but
// 127.0.0.1, fetches the page the launcher opens.
#include "ShellFakes.h"
#include "RequestFiles.h"

#include "core/codelists/Utv4CodeLists.h"
#include "core/model/Startup.h"
#include "core/model/UsrMessages.h"
#include "request/RequestStartup.h"
#include "request/Utv4AlrovatokTag.h"
#include "request/Utv4CegformaRovatok.h"
#include "request/Utv4DataSheet.h"
#include "request/Utv4PersonTypes.h"
#include "request/Utv4Request.h"
#include "shell/UPreview.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace tv;
using namespace tv::shell;
using namespace tv::test;

namespace {

// One request as the preview server reports it through OnRequest, with the status it answered.
struct TLogEntry
{
    QByteArray Method, Target;
    int Status;
};

} // namespace

// The browser is a separate process, while the server that answers it runs on this process's event
// loop. The desktop's launcher is replaced by one that records the address, and the clock by one
// that moves only when the test advances it.
class TestPreviewBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A skip here skips the whole class, and it comes before any service is installed.
        FChromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
        if (FChromium.isEmpty())
            QSKIP("chromium is not installed (./test.sh installs it)");
        // Set before the startup calls, so that whatever they look up through QStandardPaths lies
        // in Qt's test locations and not in the user's own.
        QStandardPaths::setTestModeEnabled(true);
        StartUp();
        StartUpCodeLists();
        request::StartUpRequest();
        SetShellClock(&FClock);
        SetShellLauncher(&FLauncher);
        SetMessageService(&FMessages);
    }
    void cleanupTestCase()
    {
        // The fakes are members of this object, so the seams have to let go of them before it is
        // destroyed.
        SetShellClock(nullptr);
        SetShellLauncher(nullptr);
        SetMessageService(nullptr);
    }

    void ChromiumShowsThePageOnce()
    {
        IXMLDocument xml = FilledKftRegistration();
        TPreviewLauncher launcher;
        // On request, a picture of the page first, for a person to look at.
        const QString screenshotDir = qEnvironmentVariable("TV_PREVIEW_SCREENSHOT");
        // takeLast() removes this run's address, so the count of one opened address below still
        // holds. OnRequest is not connected yet, so these fetches stay out of the log. The clock
        // is then moved on until the launcher can take the next preview.
        if (!screenshotDir.isEmpty()) {
            launcher.PreviewDocument(xml, QStringLiteral("Stylesheet"));
            RunChromium(FLauncher.Opened.takeLast(), screenshotDir);
            FClock.Advance(30000);
            QVERIFY(launcher.Available());
        }
        QList<TLogEntry> log;
        launcher.OnRequest = [&](const QByteArray &m, const QByteArray &t, int s) { log.append({m, t, s}); };
        launcher.PreviewDocument(xml, QStringLiteral("Stylesheet"));
        QCOMPARE(FLauncher.Opened.size(), 1);
        const QString url = FLauncher.Opened.first();

        const QString dom = RunChromium(url, QString());
        QVERIFY2(dom.contains(QStringLiteral("Cégbejegyzési kérelem")), qPrintable(dom.left(500)));
        QVERIFY(dom.contains(QStringLiteral("Kovács Éva")));
        QVERIFY(dom.contains(QStringLiteral("1(09). rovat: A tag(ok) adatai")));
        QVERIFY(dom.contains(QStringLiteral("13. rovat: A képviseletre jogosult(ak) adatai")));

        // The page once; whatever else the browser asks for (its icon, when it asks before
        // it exits: that depends on its own timing) is refused.
        int served = 0;
        // Counts the answers with status 200; anything else in the log has to be a 404, and a
        // failure prints the target asked for.
        for (const TLogEntry &e : log) {
            if (e.Status == 200) {
                ++served;
                continue;
            }
            QVERIFY2(e.Status == 404, e.Target.constData());
        }
        QCOMPARE(served, 1);

        // Served: the server goes, and a later fetch finds nothing.
        FClock.Advance(1);
        QVERIFY(launcher.Available());
        // The same address is fetched by a new browser with an empty profile, so no cached copy
        // can supply the page.
        const QString later = RunChromium(url, QString());
        QVERIFY(!later.contains(QStringLiteral("Kovács Éva")));
        QCOMPARE(served, 1);
    }

private:
    // Runs headless Chromium on Url without blocking the event loop the server runs on.
    QString RunChromium(const QString &Url, const QString &ScreenshotDir)
    {
        // A fresh profile for each run shares no cache or running instance with another, and is
        // deleted when the method returns.
        QTemporaryDir profile;
        QStringList args{QStringLiteral("--headless"),
                         QStringLiteral("--no-sandbox"),
                         QStringLiteral("--disable-gpu"),
                         QStringLiteral("--disable-background-networking"),
                         QStringLiteral("--disable-component-update"),
                         QStringLiteral("--disable-sync"),
                         QStringLiteral("--no-first-run"),
                         QStringLiteral("--host-resolver-rules=MAP * ~NOTFOUND , EXCLUDE 127.0.0.1"),
                         QStringLiteral("--user-data-dir=") + profile.path()};
        // With a folder given, Chromium writes preview.png there; otherwise --dump-dom prints the
        // finished DOM to standard output, which is what the method returns.
        if (!ScreenshotDir.isEmpty())
            args << QStringLiteral("--window-size=1000,1600")
                 << QStringLiteral("--screenshot=") + QDir(ScreenshotDir).filePath(QStringLiteral("preview.png"));
        else
            args << QStringLiteral("--dump-dom");
        args << Url;
        QProcess p;
        // Keeps Chromium's own messages on standard error out of the returned DOM.
        p.setProcessChannelMode(QProcess::SeparateChannels);
        p.start(FChromium, args);
        if (!p.waitForStarted(10000))
            return QString();
        QElapsedTimer t;
        t.start();
        // waitForFinished() would stop the event loop here, and the page could not be served to
        // the browser being waited for. So events are processed in slices of up to 20 ms until the
        // browser exits or 60 s have passed.
        while (p.state() != QProcess::NotRunning && t.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // A browser that hangs is killed and waited for, so that p is not destroyed with its
        // process running. What it had printed is still returned.
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished();
        }
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // The text goes straight into the XML node, so the handler is told afterwards, when the new
    // value is already in place.
    static void Fill(TtvNodeHandler *h, const QString &text)
    {
        h->XMLNode().SetText(text);
        h->ChildNodeChanged();
    }

    // Builds a Kft registration with a company name and one member, and exports it to a new XML
    // document. The names filled in here are what the test looks for in the page.
    IXMLDocument FilledKftRegistration()
    {
        using namespace tv::request;
        TFirmTypeID kft = 0;
        // A firm type is an index into this table, whose rows start with the form's code. The
        // search starts at 1 and takes the row beginning with "09 "; without one, kft would stay
        // 0.
        const QStringList &table = CompanyFormTable();
        for (int id = 1; id < table.size(); ++id)
            if (table.at(id).startsWith(QStringLiteral("09 ")))
                kft = TFirmTypeID(id);
        FFile = NewRequest(dtRegistration, kft);
        auto *r = dynamic_cast<TCégbejegyzésiKérelem *>(FFile->Request);
        Fill(r->Adatlap->KérelmezőAdatai->Név, QStringLiteral("Példa Építő Kft."));
        TRovat *members = r->CégformátólFüggőAdatok->Rovatok.first();
        // The cast is unchecked: it relies on the first form-dependent section of a Kft starting
        // with a TAlrovat_09_01.
        TSzemélymutató *p = static_cast<TAlrovat_09_01 *>(members->Alrovatok().at(0))->TermészetesSzemély->Személymutató;
        Fill(p->Név, QStringLiteral("Kovács Éva"));
        Fill(p->AnyjaNeve, QStringLiteral("Minta Anna"));
        IXMLDocument xml = IXMLDocument::Create();
        // QVERIFY returns without a value and cannot be used in a function that returns one, so a
        // failed export ends the run.
        if (!ExportRegistryXML(FFile->Document.get(), xml, QStringLiteral("Stylesheet")))
            qFatal("export failed");
        return xml;
    }

    QString FChromium;
    // Owns the request, so the pointers taken from it stay valid while it is filled and exported.
    std::unique_ptr<TRequestFile> FFile;
    TFakeClock FClock;
    TRecordingLauncher FLauncher;
    TRecordingMessageService FMessages;
};

QTEST_MAIN(TestPreviewBrowser)
#include "tst_PreviewBrowser.moc"
