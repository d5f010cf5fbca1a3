/*
 * Checks the web preview from the page to the browser's request: TPreviewLauncher gets HTML or a
 * request document, the recording launcher keeps the URL it was asked to open, Parse splits that
 * into port and path, and a raw socket client fetches it. Waiting means running the event loop,
 * since client and server share it. The life of a preview is measured on a fake clock that the
 * tests advance by hand, while WaitFor measures real time. The rendering tests run XML through a
 * stylesheet and look for the expected words in the HTML.
 */
#include "ShellFakes.h"
#include "RequestFiles.h"

#include "core/codelists/Utv4CodeLists.h"
#include "core/model/Startup.h"
#include "core/model/UsrMessages.h"
#include "platform/rtl/Exception.h"
#include "request/RequestStartup.h"
#include "request/Utv4AlrovatKepviselo.h"
#include "request/Utv4AlrovatokTag.h"
#include "request/Utv4CegformaRovatok.h"
#include "request/Utv4DataSheet.h"
#include "request/Utv4GeneralData.h"
#include "request/Utv4PersonTypes.h"
#include "request/Utv4Request.h"
#include "platform/rtl/Resources.h"
#include "shell/UPreview.h"

#include <libxml/HTMLparser.h>

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tv;
using namespace tv::shell;
using namespace tv::test;

namespace {

// One HTTP exchange over a raw socket, driven by the event loop the server also runs on.
class TRawClient
{
public:
    // The signals are connected before connectToHost so that none is missed. The request is
    // captured by value because the caller's byte array may be gone when the connection is made.
    // The lambdas hold this, so the object must not move.
    TRawClient(quint16 Port, const QByteArray &Request)
    {
        QObject::connect(&FSocket, &QTcpSocket::connected, [this, Request] { FSocket.write(Request); });
        QObject::connect(&FSocket, &QTcpSocket::readyRead, [this] { Reply += FSocket.readAll(); });
        QObject::connect(&FSocket, &QTcpSocket::disconnected, [this] { Done = true; });
        // The server closing the connection is the normal end of an exchange and does not count as
        // a failure. A refused connection emits no disconnected signal, so Done has to be set here
        // too, or the caller would wait out its whole timeout.
        QObject::connect(&FSocket, &QTcpSocket::errorOccurred, [this](QAbstractSocket::SocketError e) {
            if (e != QAbstractSocket::RemoteHostClosedError)
                Failed = true;
            Done = true;
        });
        FSocket.connectToHost(QHostAddress(QHostAddress::LocalHost), Port);
    }
    // The prefix is nine characters long, so "HTTP/1.1 404 ..." gives 404 from position 9. Zero
    // means that no status line arrived.
    int Status() const { return Reply.startsWith("HTTP/1.1 ") ? Reply.mid(9, 3).toInt() : 0; }
    // Splitting at the line feed leaves a carriage return on each line, which trimmed() removes.
    // The status line has no colon and is passed over; names compare without regard to case, as
    // HTTP requires.
    QByteArray Header(const QByteArray &Name) const
    {
        const QByteArray head = Reply.left(Reply.indexOf("\r\n\r\n"));
        for (const QByteArray &line : head.split('\n')) {
            const qsizetype c = line.indexOf(':');
            if (c > 0 && line.left(c).trimmed().compare(Name, Qt::CaseInsensitive) == 0)
                return line.mid(c + 1).trimmed();
        }
        return QByteArray();
    }
    // The 4 steps over the blank line that ends the headers. The tests read the body only after
    // they have checked for status 200.
    QByteArray Body() const { return Reply.mid(Reply.indexOf("\r\n\r\n") + 4); }

    QByteArray Reply;
    bool Done = false;
    bool Failed = false;

private:
    // Declared last and so destroyed first: a disconnected signal sent while the socket closes
    // still finds Reply and Done alive.
    QTcpSocket FSocket;
};

// Runs events until the condition holds or the time is up; a plain sleep would stop the server as
// well. The condition is evaluated once more at the end, so one that came true in the last round
// still counts.
bool WaitFor(const std::function<bool()> &Condition, int TimeoutMs = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!Condition() && t.elapsed() < TimeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return Condition();
}

// The client is returned even when the wait times out. Done is then false, and the status is 0 if
// nothing was received.
std::unique_ptr<TRawClient> Get(quint16 Port, const QByteArray &Path, const QByteArray &Method = "GET")
{
    auto c = std::make_unique<TRawClient>(Port, Method + ' ' + Path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    WaitFor([&] { return c->Done; });
    return c;
}

struct TOpened
{
    quint16 Port = 0;
    QByteArray Path;
};

// Accepts only the loopback address with a port and a path of 32 lowercase hexadecimal digits.
// Anything else gives the default TOpened, whose port 0 tells the tests that the URL had the wrong
// form.
TOpened Parse(const QString &URL)
{
    static const QRegularExpression re(QStringLiteral("^http://127\\.0\\.0\\.1:(\\d+)(/[0-9a-f]{32})$"));
    const auto m = re.match(URL);
    if (!m.hasMatch())
        return {};
    return {quint16(m.captured(1).toUInt()), m.captured(2).toLatin1()};
}

// The text of an HTML page, as a browser's DOM holds it.
QString PageText(const QByteArray &Html)
{
    // The network is barred and parse messages are silenced. The content comes back as a separate
    // string that has to be released with xmlFree besides the document. Runs of white space become
    // one space, so expected texts must be simplified in the same way before they are searched
    // for.
    htmlDocPtr doc = htmlReadMemory(Html.constData(), int(Html.size()), nullptr, "UTF-8",
                                    HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING);
    if (!doc)
        return QString();
    xmlChar *text = xmlNodeGetContent(xmlDocGetRootElement(doc));
    const QString s = QString::fromUtf8(reinterpret_cast<const char *>(text));
    xmlFree(text);
    xmlFreeDoc(doc);
    return s.simplified();
}

// The accented letters make the byte count differ from the character count: "Előnézet ő" has 10
// characters but 13 bytes in UTF-8. A Content-Length counted in characters would therefore fail
// the test.
const QByteArray Page = "<!DOCTYPE html><html><body>Előnézet ő</body></html>";

} // namespace

class TestUPreview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Test mode comes first so that startup code asking for standard paths already gets the
        // test locations.
        QStandardPaths::setTestModeEnabled(true);
        StartUp();
        StartUpCodeLists();
        SetShellLauncher(&FLauncher);
        SetShellClock(&FClock);
        SetMessageService(&FMessages);
    }
    void cleanupTestCase()
    {
        // The services were set as pointers to members of this object, so they are withdrawn
        // before those members are destroyed.
        SetShellLauncher(nullptr);
        SetShellClock(nullptr);
        SetMessageService(nullptr);
    }
    // The clock and FLauncher.Result are not reset here. Tests therefore advance the clock by
    // relative steps, and a test that changes Result has to put it back.
    void init()
    {
        FLauncher.Opened.clear();
        FMessages.Clear();
        FLauncher.OnOpen = nullptr;
    }

    void ServedOnceAtAOneTimePath()
    {
        TPreviewLauncher launcher;
        int changes = 0;
        launcher.OnAvailableChanged = [&] { ++changes; };
        launcher.PreviewHtml(Page);
        // One change is the launcher becoming busy. The second, checked further down, comes when
        // it is free again, so ignored previews and failed requests in between must not report
        // any.
        QCOMPARE(changes, 1);
        QVERIFY(!launcher.Available());
        QCOMPARE(FLauncher.Opened.size(), 1);
        const TOpened opened = Parse(FLauncher.Opened.first());
        QVERIFY2(opened.Port != 0, qPrintable(FLauncher.Opened.first()));

        // Nothing but a GET of the exact path serves, and nothing else uses the page up.
        for (const auto &[method, path] : QList<QPair<QByteArray, QByteArray>>{
                 {"GET", "/"}, {"GET", "/favicon.ico"}, {"GET", opened.Path.toUpper()},
                 {"GET", opened.Path + "?x"}, {"POST", opened.Path}, {"HEAD", opened.Path}, {"GET", opened.Path + "/"}}) {
            // Each attempt uses its own connection because the server closes it after the reply.
            const auto c = Get(opened.Port, path, method);
            QVERIFY(c->Done);
            QCOMPARE(c->Status(), 404);
            QCOMPARE(c->Header("Connection"), QByteArray("close"));
            QCOMPARE(c->Header("Content-Length"), QByteArray("0"));
        }
        // Still busy: had one of the wrong requests counted as the delivery, the fetch below would
        // not get its 200.
        QVERIFY(!launcher.Available());

        const auto page = Get(opened.Port, opened.Path);
        QCOMPARE(page->Status(), 200);
        QCOMPARE(page->Header("Content-Type"), QByteArray("text/html; charset=utf-8"));
        QCOMPARE(page->Header("Content-Length"), QByteArray::number(Page.size()));
        QCOMPARE(page->Header("Connection"), QByteArray("close"));
        QCOMPARE(page->Body(), Page);

        // The fake clock has not moved since the page was served, so the server still listens and
        // answers 404 instead of refusing the connection.
        const auto again = Get(opened.Port, opened.Path);
        QCOMPARE(again->Status(), 404);

        // Served: a preview in between is ignored, and 1 ms later the server is gone.
        launcher.PreviewHtml(Page);
        QCOMPARE(FLauncher.Opened.size(), 1);
        QVERIFY(!launcher.Available());
        FClock.Advance(1);
        QVERIFY(launcher.Available());
        QCOMPARE(changes, 2);
        const auto gone = Get(opened.Port, opened.Path);
        // With the listener closed the connection is normally refused, which sets Failed; a status
        // of 0 likewise means that no reply came.
        QVERIFY(gone->Failed || gone->Status() == 0);

        // A new preview has a new path.
        launcher.PreviewHtml(Page);
        QCOMPARE(FLauncher.Opened.size(), 2);
        QVERIFY(Parse(FLauncher.Opened.last()).Port != 0);
        QVERIFY(Parse(FLauncher.Opened.last()).Path != opened.Path);
        // This second preview was never fetched, so it ends through the thirty second limit and
        // not through the 1 ms delay after serving.
        FClock.Advance(30000);
        QVERIFY(launcher.Available());
    }

    void TwoRequestsAtOnce()
    {
        TPreviewLauncher launcher;
        launcher.PreviewHtml(Page);
        const TOpened opened = Parse(FLauncher.Opened.last());
        const QByteArray request = "GET " + opened.Path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        // connectToHost only starts connecting, so both requests are under way before the event
        // loop runs. Which of them wins is not fixed, so the test counts the statuses: one 200 and
        // one 404.
        TRawClient a(opened.Port, request), b(opened.Port, request);
        QVERIFY(WaitFor([&] { return a.Done && b.Done; }));
        QCOMPARE(QList<int>({a.Status(), b.Status()}).count(200), 1);
        QCOMPARE(QList<int>({a.Status(), b.Status()}).count(404), 1);
    }

    void UnfetchedPreviewEndsAfterThirtySeconds()
    {
        TPreviewLauncher launcher;
        launcher.PreviewHtml(Page);
        const TOpened opened = Parse(FLauncher.Opened.last());
        FClock.Advance(29999);
        QVERIFY(!launcher.Available());
        // This preview must be ignored and must not restart the limit either. 29999 ms have
        // passed, and the single millisecond below completes the 30000 counted from the first
        // preview.
        launcher.PreviewHtml(Page);
        QCOMPARE(FLauncher.Opened.size(), 1);
        FClock.Advance(1);
        QVERIFY(launcher.Available());
        const auto gone = Get(opened.Port, opened.Path);
        QVERIFY(gone->Status() != 200);
        launcher.PreviewHtml(Page);
        QCOMPARE(FLauncher.Opened.size(), 2);
    }

    // A browser that cannot be started is told at once, the page is no longer served, and
    // the next preview need not wait for the thirty seconds.
    void BrowserThatDoesNotStartIsToldAtOnce()
    {
        TPreviewLauncher launcher;
        int changes = 0;
        launcher.OnAvailableChanged = [&] { ++changes; };
        FLauncher.Result = false;
        launcher.PreviewHtml(Page);
        // Put back before the first check, because a failed check leaves the function at once and
        // the later tests would inherit a browser that does not start.
        FLauncher.Result = true;
        QCOMPARE(FLauncher.Opened.size(), 1);
        QVERIFY(launcher.Available());
        // The launcher becomes busy and free again within the one PreviewHtml call; the clock is
        // not advanced.
        QCOMPARE(changes, 2);
        QCOMPARE(FMessages.Messages().size(), 1);
        QCOMPARE(FMessages.Messages().first().Text,
                 QStringLiteral("A böngésző nem indítható el, ezért a webes előnézet nem jeleníthető meg."));
        QCOMPARE(FMessages.Messages().first().Icon, miError);
        const TOpened opened = Parse(FLauncher.Opened.last());
        QVERIFY(Get(opened.Port, opened.Path)->Status() != 200);
        launcher.PreviewHtml(Page);
        QCOMPARE(FLauncher.Opened.size(), 2);
        QVERIFY(!launcher.Available());
    }

    void OversizedRequestGets404()
    {
        TPreviewLauncher launcher;
        launcher.PreviewHtml(Page);
        const TOpened opened = Parse(FLauncher.Opened.last());
        // The path is the right one, so only the size can cause the 404: the header value alone is
        // as long as the cap. The normal fetch at the end shows that the refused request did not
        // use the page up.
        TRawClient big(opened.Port, "GET " + opened.Path + " HTTP/1.1\r\nX: " + QByteArray(MaxRequestHead, 'a') + "\r\n\r\n");
        QVERIFY(WaitFor([&] { return big.Done; }));
        QCOMPARE(big.Status(), 404);
        QCOMPARE(Get(opened.Port, opened.Path)->Status(), 200);
    }

    void ListenFailureOpensNothing()
    {
        QTcpServer occupied;
        // Port 0 lets the system choose a free port, which this server then holds for the whole
        // test. The port source returns that same number on every call, so asking again cannot
        // help the launcher.
        QVERIFY(occupied.listen(QHostAddress(QHostAddress::LocalHost), 0));
        TPreviewLauncher launcher;
        int changes = 0;
        launcher.OnAvailableChanged = [&] { ++changes; };
        const quint16 port = occupied.serverPort();
        launcher.SetPortSource([port] { return port; });
        launcher.PreviewHtml(Page);
        QVERIFY(FLauncher.Opened.isEmpty());
        QVERIFY(launcher.Available());
        // Busy and free again, as with a browser that does not start, but here no URL is opened
        // because there is no server behind it.
        QCOMPARE(changes, 2);
        QCOMPARE(FMessages.Messages().size(), 1);
        QCOMPARE(FMessages.Messages().first().Text, QStringLiteral("A webes előnézet helyi kiszolgálója nem indítható el."));
        QCOMPARE(FMessages.Messages().first().Icon, miError);
    }

    void RequestHeads_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("state");
        QTest::addColumn<QByteArray>("target");
        QTest::newRow("complete") << QByteArray("GET /a HTTP/1.1\r\nHost: x\r\n\r\n") << int(THTTPRequestHead::rhComplete) << QByteArray("/a");
        QTest::newRow("incomplete") << QByteArray("GET /a HTTP/1.1\r\nHost") << int(THTTPRequestHead::rhIncomplete) << QByteArray();
        QTest::newRow("no version") << QByteArray("GET /a\r\n\r\n") << int(THTTPRequestHead::rhBad) << QByteArray();
        QTest::newRow("too many parts") << QByteArray("GET /a b HTTP/1.1\r\n\r\n") << int(THTTPRequestHead::rhBad) << QByteArray();
        // These bytes contain no end of head, yet the result is bad and not incomplete: reaching
        // exactly MaxRequestHead is enough, so a client that never ends its head is not waited
        // for.
        QTest::newRow("over the cap") << QByteArray(MaxRequestHead, 'a') << int(THTTPRequestHead::rhBad) << QByteArray();
        QTest::newRow("head over the cap")
            << QByteArray("GET /a HTTP/1.1\r\nX: " + QByteArray(MaxRequestHead, 'a') + "\r\n\r\n") << int(THTTPRequestHead::rhBad)
            << QByteArray();
    }
    void RequestHeads()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, state);
        QFETCH(QByteArray, target);
        const THTTPRequestHead head = ParseRequestHead(bytes);
        QCOMPARE(int(head.State), state);
        QCOMPARE(head.Target, target);
    }

    void ContentPathsCollide()
    {
        TPreviewServer server;
        QVERIFY(server.AddContentFromStream(QStringLiteral("a"), QStringLiteral("text/html"), QStringLiteral("utf-8"), "1"));
        // "a" and "/a" name the same path, so the second is refused and the count stays at 1.
        QVERIFY(!server.AddContentFromStream(QStringLiteral("/a"), QStringLiteral("text/html"), QStringLiteral("utf-8"), "2"));
        QCOMPARE(server.ContentCount(), 1);
    }

    void OutputIsUtf8WhateverTheStylesheetSays()
    {
        const QByteArray xsl = QByteArray(
            "<?xml version='1.0' encoding='UTF-8'?>"
            "<xsl:stylesheet version='1.0' xmlns:xsl='http://www.w3.org/1999/XSL/Transform'>"
            "<xsl:output method='html' encoding='ISO-8859-2'/>"
            "<xsl:template match='/'><html><head><title>t</title></head><body><p><xsl:value-of select='/a'/></p>"
            "</body></html></xsl:template></xsl:stylesheet>");
        // The Hungarian letters also exist in ISO-8859-2 as single bytes, so output in that
        // encoding would raise no error. It would only contradict the charset=utf-8 header the
        // page is served with, hence the search for the UTF-8 bytes.
        const QByteArray html = RenderPreviewHtmlWith(QStringLiteral("<a>Árvíztűrő tükörfúrógép</a>").toUtf8(), xsl);
        QVERIFY(!html.startsWith("\xEF\xBB\xBF"));
        QVERIFY2(html.contains(QStringLiteral("Árvíztűrő tükörfúrógép").toUtf8()), html.constData());
        // The page must not name the other encoding either, for example in a meta element;
        // lowering the case first catches every spelling.
        QVERIFY(!html.toLower().contains("iso-8859-2"));
    }

    void NoFileIsRead()
    {
        QTemporaryDir dir;
        const QString secret = dir.filePath(QStringLiteral("titok.xml"));
        QFile f(secret);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<titok>BIZALMAS-ADAT</titok>");
        // Closing writes the buffered text to disk, so the file really holds the word that must
        // not turn up in the output.
        f.close();
        const QByteArray url = QUrl::fromLocalFile(secret).toEncoded();
        // Through document() in the stylesheet...
        const QByteArray xsl = "<xsl:stylesheet version='1.0' xmlns:xsl='http://www.w3.org/1999/XSL/Transform'>"
                               "<xsl:template match='/'><p><xsl:value-of select=\"document('" + url
            + "')\"/></p></xsl:template></xsl:stylesheet>";
        // Both outcomes pass, output without the file's text or an exception, because a refusal
        // may take either form.
        try {
            QVERIFY(!RenderPreviewHtmlWith("<a/>", xsl).contains("BIZALMAS"));
        } catch (const Exception &) {
        }
        // ...and through an external entity of the document.
        const QByteArray doc = "<!DOCTYPE a [<!ENTITY e SYSTEM '" + url + "'>]><a>&e;</a>";
        // value-of copies the text of the root element, so an expanded entity would carry the
        // file's content into the page.
        const QByteArray copy = "<xsl:stylesheet version='1.0' xmlns:xsl='http://www.w3.org/1999/XSL/Transform'>"
                                "<xsl:template match='/'><p><xsl:value-of select='/a'/></p></xsl:template>"
                                "</xsl:stylesheet>";
        try {
            QVERIFY(!RenderPreviewHtmlWith(doc, copy).contains("BIZALMAS"));
        } catch (const Exception &) {
        }
    }

    void BrokenInputRaises()
    {
        QVERIFY_THROWS_EXCEPTION(Exception, RenderPreviewHtmlWith("<a>", "<xsl:stylesheet/>"));
        // Here the document is in order and the second argument is well-formed XML, but its root
        // is no stylesheet. The line before has an unclosed element in the document.
        QVERIFY_THROWS_EXCEPTION(Exception, RenderPreviewHtmlWith("<a/>", "<nem-stíluslap/>"));
    }

    void EverySectionAndValueIsShown_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("filled");
        QTest::newRow("new registration") << int(dtRegistration) << false;
        QTest::newRow("new change") << int(dtChange) << false;
        QTest::newRow("new reservation") << int(dtReservation) << false;
        QTest::newRow("filled Kft registration") << int(dtRegistration) << true;
    }
    void EverySectionAndValueIsShown()
    {
        QFETCH(int, kind);
        QFETCH(bool, filled);
        request::StartUpRequest();
        auto f = filled ? FilledKftRegistration() : NewRequest(TDocumentType(kind), kind == dtReservation ? 0 : KftForm());
        IXMLDocument xml = IXMLDocument::Create();
        QVERIFY(request::ExportRegistryXML(f->Document.get(), xml, QStringLiteral("Stylesheet")));
        // The name is exported as "Stylesheet" and asked for in capitals, so the lookup has to
        // ignore case.
        const QByteArray html = RenderPreviewHtml(xml, QStringLiteral("STYLESHEET"));
        const QString text = PageText(html);
        QVERIFY(!text.isEmpty());
        int sections = 0;
        QStringList missing;
        // Walks the exported XML and collects what the page lacks, so one run reports everything
        // missing. It is a std::function because the lambda has to call itself by name.
        std::function<void(const IXMLNode &)> visit = [&](const IXMLNode &n) {
            if (n.HasAttribute(QStringLiteral("fejléc"))) {
                ++sections;
                const QString title = n.Attribute(QStringLiteral("fejléc")).simplified();
                const QString number = n.Attribute(QStringLiteral("rovat")).simplified();
                // A section with rovat 45 and the title "A cég elektronikus elérhetősége" must
                // read "45. rovat: A cég elektronikus elérhetősége"; without a number the title
                // stands alone.
                const QString heading = number.isEmpty() ? title : number + QStringLiteral(". rovat: ") + title;
                if (!text.contains(heading))
                    missing << heading;
            }
            // Only an element without child elements is compared as a value; the others are
            // covered through their children. Empty values are skipped, since an empty string
            // would be found in any text.
            bool leaf = true;
            for (IXMLNode c = n.FirstChild(); c; c = c.NextSibling())
                if (c.NodeType() == ntElement) {
                    leaf = false;
                    visit(c);
                }
            QString value = leaf && n.IsTextElement() ? n.Text().simplified() : QString();
            // Switches read as the paper says them.
            if (value == u"true" || value == u"igen")
                value = QStringLiteral("Igen");
            else if (value == u"false" || value == u"nem")
                value = QStringLiteral("Nem");
            if (leaf && !value.isEmpty() && !text.contains(value))
                missing << n.LocalName() + QStringLiteral("=") + value;
        };
        visit(xml.DocumentElement());
        QVERIFY(sections > 0 || kind != dtRegistration); // a new change request exports no section
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(" | "))));
        // The walk only compares the page with the export. These fixed texts make sure the filled
        // data reached the export in the first place.
        if (filled) {
            QVERIFY(text.contains(QStringLiteral("Kovács Éva")));
            QVERIFY(text.contains(QStringLiteral("Cégbejegyzési kérelem")));
        }
        // Set to a directory, the variable keeps the page and its source for viewing: the row "new
        // change" writes preview-new-change.html and preview-new-change.html.xml. The directory
        // must exist, because open() does not create it.
        if (qEnvironmentVariableIsSet("TV_DUMP_PREVIEW")) {
            QFile out(qEnvironmentVariable("TV_DUMP_PREVIEW") + QStringLiteral("/preview-")
                      + QString::fromUtf8(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'))
                      + QStringLiteral(".html"));
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(html);
            QFile src(out.fileName() + QStringLiteral(".xml"));
            QVERIFY(src.open(QIODevice::WriteOnly));
            src.write(xml.SaveToBytes(TXMLIndent::Indented));
        }
    }

    // A reader sees the paper's words: switches as "Igen" or "Nem", the tax declarations'
    // tick boxes under their captions, never the element names or the stored codes.
    void ReaderSeesCaptionsAndSwitches()
    {
        // Small hand-written input in place of a full request. The empty rovat gives a section
        // without a number, and the X and G marks are stored codes that must come out as captions.
        const QByteArray xml = QStringLiteral(
            "<Kérelmek><CégbejegyzésiKérelem><Adatlap>"
            "<ÁfaNyilatkozat rovat='' fejléc='Nyilatkozat a NAV számára'><k-pont-1>X</k-pont-1><b-pont-G>G</b-pont-G>"
            "<i-pont>X</i-pont></ÁfaNyilatkozat>"
            "<Elérhetőség rovat='45' fejléc='A cég elektronikus elérhetősége'>"
            "<KözvetlenKözleményAHonlapon>igen</KözvetlenKözleményAHonlapon><EUIDNélkül>true</EUIDNélkül>"
            "<Kiskorú>false</Kiskorú></Elérhetőség>"
            "</Adatlap></CégbejegyzésiKérelem></Kérelmek>").toUtf8();
        const QString text = PageText(RenderPreviewHtmlWith(xml, LoadCompressedResource(QStringLiteral("Stylesheet"))));
        // Values follow their caption after a colon, so ": X" and ": G" find a bare code without
        // objecting to these letters inside words.
        for (const char *raw : {"k-pont", "b-pont", "i-pont", "true", "false", ": X", ": G"})
            QVERIFY2(!text.contains(QLatin1String(raw)), raw);
        for (const QString &shown :
             {QStringLiteral("az MNB által hivatalosan közzétett árfolyamot alkalmazzuk.: Igen"),
              QStringLiteral("Viszonteladóként ezen tevékenységünkre az Áfa tv. XVI/2. alfejezetének"),
              QStringLiteral("Közvetlen közlemény a honlapon: Igen"), QStringLiteral("EUID nélkül: Igen"),
              QStringLiteral("Kiskorú: Nem")})
            QVERIFY2(text.contains(shown), qPrintable(shown + QStringLiteral(" | ") + text));
    }

    void PreviewDocumentOpensTheRenderedRequest()
    {
        request::StartUpRequest();
        auto f = FilledKftRegistration();
        IXMLDocument xml = IXMLDocument::Create();
        QVERIFY(request::ExportRegistryXML(f->Document.get(), xml, QStringLiteral("Stylesheet")));
        TPreviewLauncher launcher;
        launcher.PreviewDocument(xml, QStringLiteral("Stylesheet"));
        // PreviewDocument renders and serves in one call, so the page is checked as fetched and
        // not as returned by the renderer.
        const TOpened opened = Parse(FLauncher.Opened.last());
        const auto page = Get(opened.Port, opened.Path);
        QCOMPARE(page->Status(), 200);
        QVERIFY(PageText(page->Body()).contains(QStringLiteral("Kovács Éva")));
    }

private:
    static TFirmTypeID KftForm()
    {
        // The position in the table is the identifier, and the search starts at 1 because 0 stands
        // for no form. The space in "09 " keeps longer numbers from matching. Without a match the
        // result is 0.
        const QStringList &table = CompanyFormTable();
        for (int id = 1; id < table.size(); ++id)
            if (table.at(id).startsWith(QStringLiteral("09 ")))
                return TFirmTypeID(id);
        return 0;
    }

    // Writes the text into the XML node first and notifies the handler afterwards, so the handler
    // finds the new value when it is called.
    static void Fill(TtvNodeHandler *h, const QString &text)
    {
        h->XMLNode().SetText(text);
        h->ChildNodeChanged();
    }

    // A Kft registration with the applicant, two members and a representative.
    std::unique_ptr<TRequestFile> FilledKftRegistration()
    {
        using namespace tv::request;
        auto f = NewRequest(dtRegistration, KftForm());
        auto *r = dynamic_cast<TCégbejegyzésiKérelem *>(f->Request);
        Fill(r->Adatlap->KérelmezőAdatai->Név, QStringLiteral("Példa Építő Kft."));
        TRovat *members = r->CégformátólFüggőAdatok->Rovatok.first();
        // The first entry is continued before at(1) is used below, because the second member needs
        // an entry of its own.
        members->Alrovatok().first()->ContinueAlrovat();
        // The static casts are unchecked and hold only for the form chosen by KftForm; another
        // form may have other entry types here. The first member is entered as a natural person,
        // the second as a company.
        TSzemélymutató *p = static_cast<TAlrovat_09_01 *>(members->Alrovatok().at(0))->TermészetesSzemély->Személymutató;
        Fill(p->Név, QStringLiteral("Kovács Éva"));
        Fill(p->SzületésiIdő, QStringLiteral("1980-02-03"));
        Fill(p->AnyjaNeve, QStringLiteral("Minta Anna"));
        Fill(static_cast<TAlrovat_09_01 *>(members->Alrovatok().at(1))->Cégmutató->CégAzonosító->Név,
             QStringLiteral("Tag Zrt."));
        Fill(static_cast<TAlrovat_13 *>(r->ÁltalánosAdatok->Rovat_13->Alrovatok().first())
                 ->TermészetesSzemély->Személymutató->Név,
             QStringLiteral("Szabó Ödön"));
        return f;
    }

    // The fakes are members and so outlive the launchers, which are local to the tests and may
    // still use them while being destroyed.
    TRecordingLauncher FLauncher;
    TFakeClock FClock;
    TRecordingMessageService FMessages;
};

QTEST_MAIN(TestUPreview)
#include "tst_UPreview.moc"
