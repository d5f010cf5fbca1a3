/*
 * Turns an XML document into an HTML page with libxslt, offers that page over a local HTTP server
 * and has the desktop open its address. Control runs from the launcher, through the rendering
 * functions, to a server it owns and frees from a timer. Inside the server a page moves between
 * two places: the dictionary, while it waits for a request, and FInFlight, while its bytes are
 * being written. The end is reported once both are empty. Callbacks and contents must be set
 * before Start, because an empty server finishes inside that call.
 */
#include "shell/UPreview.h"

#include "shell/ShellSeams.h"

#include "core/model/UsrMessages.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Resources.h"

#include <libxml/parser.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/xslt.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <QHostAddress>
#include <QPointer>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>

namespace tv::shell {

namespace {

// Collects the parser's and the processor's messages instead of printing them.
struct TErrorSink
{
    // libxslt may deliver one message in several calls, so the pieces are appended without a
    // separator; the readers trim the whole.
    QString Text;
    // The signature is libxslt's error callback and ctx is the sink itself. vsnprintf ends the
    // text within the buffer, so one call adds at most 1023 bytes and a longer piece is cut.
    static void Collect(void *ctx, const char *msg, ...)
    {
        va_list args;
        va_start(args, msg);
        char buffer[1024];
        vsnprintf(buffer, sizeof buffer, msg, args);
        va_end(args);
        static_cast<TErrorSink *>(ctx)->Text += QString::fromUtf8(buffer);
    }
};

struct TDocFree
{
    void operator()(xmlDocPtr d) const { xmlFreeDoc(d); }
};
// xsltFreeStylesheet also frees the document the stylesheet was compiled from, so no other owner
// may hold that tree by then.
struct TStyleFree
{
    void operator()(xsltStylesheetPtr s) const { xsltFreeStylesheet(s); }
};
struct TPrefsFree
{
    void operator()(xsltSecurityPrefsPtr p) const { xsltFreeSecurityPrefs(p); }
};
// The context only borrows the stylesheet, the source document and the preferences; it must be
// freed before them.
struct TCtxtFree
{
    void operator()(xsltTransformContextPtr c) const { xsltFreeTransformContext(c); }
};

// No network, no DTD, no entity substitution: external references stay unresolved.
xmlDocPtr ParseInput(const QByteArray &bytes, const char *what)
{
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (!ctxt)
        throw Exception(QStringLiteral("Nincs elég memória."));
    // The two quiet flags stop the printing, but the context still records its last error, which
    // is read below.
    xmlDocPtr doc = xmlCtxtReadMemory(ctxt, bytes.constData(), int(bytes.size()), what, nullptr,
                                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc) {
        const xmlError *e = xmlCtxtGetLastError(ctxt);
        // The message belongs to the parser context, so it is copied into a QString before the
        // context is freed.
        const QString reason = e && e->message ? QString::fromUtf8(e->message).trimmed() : QStringLiteral("?");
        xmlFreeParserCtxt(ctxt);
        throw Exception(reason);
    }
    xmlFreeParserCtxt(ctxt);
    return doc;
}

} // namespace

QByteArray RenderPreviewHtml(const IXMLDocument &Document, const QString &StylesheetResource)
{
    return RenderPreviewHtmlWith(Document.SaveToBytes(), LoadCompressedResource(StylesheetResource));
}

// The smart pointers are declared in dependency order: destruction runs backwards, so the result
// and the context go before the stylesheet, the document and the preferences they refer to. The
// stylesheet is parsed first, so when both inputs are broken its error is the one raised.
QByteArray RenderPreviewHtmlWith(const QByteArray &DocumentBytes, const QByteArray &StylesheetBytes)
{
    TErrorSink sink;
    std::unique_ptr<xmlDoc, TDocFree> styleDoc(ParseInput(StylesheetBytes, "stylesheet.xsl"));
    std::unique_ptr<xmlDoc, TDocFree> doc(ParseInput(DocumentBytes, "document.xml"));

    // Filling the preferences has no effect by itself; they bind the transformation only once
    // attached to its context below.
    std::unique_ptr<xsltSecurityPrefs, TPrefsFree> prefs(xsltNewSecurityPrefs());
    for (xsltSecurityOption o : {XSLT_SECPREF_READ_FILE, XSLT_SECPREF_WRITE_FILE, XSLT_SECPREF_CREATE_DIRECTORY,
                                 XSLT_SECPREF_READ_NETWORK, XSLT_SECPREF_WRITE_NETWORK})
        xsltSetSecurityPrefs(prefs.get(), o, xsltSecurityForbid);

    // This handler is global to libxslt and points at a local sink. It must be put back before the
    // function is left, or a later message would be written to a dead object.
    xsltSetGenericErrorFunc(&sink, &TErrorSink::Collect);
    // On failure the tree stays with styleDoc, which frees it; only on success is it released to
    // the stylesheet.
    std::unique_ptr<xsltStylesheet, TStyleFree> style(xsltParseStylesheetDoc(styleDoc.get()));
    if (!style) {
        xsltSetGenericErrorFunc(nullptr, nullptr);
        throw Exception(sink.Text.isEmpty() ? QStringLiteral("Hibás stíluslap.") : sink.Text.trimmed());
    }
    styleDoc.release(); // the stylesheet owns it now
    // The page is served as UTF-8, whatever xsl:output says.
    xmlFree(style->encoding);
    // The stylesheet frees this string with xmlFree, so it has to be a copy from libxml2's
    // allocator, not the literal.
    style->encoding = xmlStrdup(BAD_CAST "UTF-8");

    std::unique_ptr<xsltTransformContext, TCtxtFree> ctxt(xsltNewTransformContext(style.get(), doc.get()));
    if (!ctxt) {
        xsltSetGenericErrorFunc(nullptr, nullptr);
        throw Exception(QStringLiteral("Nincs elég memória."));
    }
    xsltSetCtxtSecurityPrefs(prefs.get(), ctxt.get());
    xsltSetTransformErrorFunc(ctxt.get(), &sink, &TErrorSink::Collect);
    std::unique_ptr<xmlDoc, TDocFree> result(
        xsltApplyStylesheetUser(style.get(), doc.get(), nullptr, nullptr, nullptr, ctxt.get()));
    // A result tree alone does not prove success: an error can leave a partial one, and
    // xsl:message with terminate="yes" stops the run. The context's state tells these cases apart.
    const bool failed = !result || ctxt->state == XSLT_STATE_ERROR || ctxt->state == XSLT_STATE_STOPPED;
    xsltSetGenericErrorFunc(nullptr, nullptr);
    if (failed)
        throw Exception(sink.Text.isEmpty() ? QStringLiteral("A stíluslap alkalmazása nem sikerült.")
                                            : sink.Text.trimmed());
    xmlChar *out = nullptr;
    int length = 0;
    if (xsltSaveResultToString(&out, &length, result.get(), style.get()) != 0)
        throw Exception(QStringLiteral("A weboldal nem állítható elő."));
    // The buffer comes from libxml2, so it is copied and then released with xmlFree. An empty
    // result leaves out null and length 0, which gives an empty array.
    QByteArray html(reinterpret_cast<const char *>(out), length);
    xmlFree(out);
    if (html.startsWith("\xEF\xBB\xBF"))
        html.remove(0, 3);
    return html;
}

// "GET /ab HTTP/1.1", closed by an empty line, gives Method "GET", Target "/ab" and Version
// "HTTP/1.1". Header fields are skipped, and the three texts stay empty unless the state is
// rhComplete.
THTTPRequestHead ParseRequestHead(const QByteArray &Received)
{
    THTTPRequestHead head;
    const qsizetype end = Received.indexOf("\r\n\r\n");
    // end + 4 is the head's length with its closing empty line: 8192 bytes still pass, 8193 do
    // not. Without the empty line, 8191 bytes may yet grow into a head, while 8192 are already
    // bad.
    if (end < 0 || end + 4 > MaxRequestHead) {
        head.State = Received.size() >= MaxRequestHead ? THTTPRequestHead::rhBad : THTTPRequestHead::rhIncomplete;
        return head;
    }
    const qsizetype lineEnd = Received.indexOf("\r\n");
    // The split is on single spaces, so a doubled space yields an empty fourth part and the
    // request is refused.
    const QList<QByteArray> parts = Received.left(lineEnd).split(' ');
    if (parts.size() != 3 || parts[0].isEmpty() || parts[1].isEmpty() || !parts[2].startsWith("HTTP/")) {
        head.State = THTTPRequestHead::rhBad;
        return head;
    }
    head.Method = parts[0];
    head.Target = parts[1];
    head.Version = parts[2];
    head.State = THTTPRequestHead::rhComplete;
    return head;
}

std::unique_ptr<TContentObject> TContentObject::CreateFromZResource(const QString &FileName,
                                                                    const QString &ContentType,
                                                                    const QString &CharSet, const QString &Resource)
{
    return std::make_unique<TContentObject>(FileName, ContentType, CharSet, LoadCompressedResource(Resource));
}

TPreviewServer::TPreviewServer(QObject *Owner) : QObject(Owner), FServer(new QTcpServer(this))
{
    // bounded() excludes its limit: the highest port is 1025 + 64509 = 65534.
    FPortSource = [] { return quint16(1025 + QRandomGenerator::global()->bounded(64510)); };
    connect(FServer, &QTcpServer::pendingConnectionAvailable, this, [this] {
        // One signal may stand for several waiting connections, so the queue is emptied each time.
        while (QTcpSocket *s = FServer->nextPendingConnection())
            Serve(s);
    });
}

// The sockets are children of FServer. They are aborted here, while the members still exist,
// because a lost connection may put its page back into FContentDictionary and lower FInFlight.
TPreviewServer::~TPreviewServer()
{
    FServer->close();
    for (QTcpSocket *s : FServer->findChildren<QTcpSocket *>())
        s->abort();
}

bool TPreviewServer::AddContentFromStream(const QString &Path, const QString &ContentType, const QString &CharSet,
                                          const QByteArray &Bytes)
{
    return AddContent(std::make_unique<TContentObject>(Path, ContentType, CharSet, Bytes));
}

bool TPreviewServer::AddContentFromZResource(const QString &Path, const QString &ContentType,
                                             const QString &CharSet, const QString &Resource)
{
    // A resource that cannot be loaded gives the same false as a path already taken.
    try {
        return AddContent(TContentObject::CreateFromZResource(Path, ContentType, CharSet, Resource));
    } catch (const Exception &) {
        return false;
    }
}

bool TPreviewServer::AddContent(std::unique_ptr<TContentObject> Content)
{
    // Requests name their target with a leading slash, so the key gets one too; the content's own
    // FileName stays as given.
    QString key = Content->FileName();
    if (!key.startsWith(QLatin1Char('/')))
        key.prepend(QLatin1Char('/'));
    if (FContentDictionary.contains(key))
        return false;
    FContentDictionary.insert(key, std::shared_ptr<TContentObject>(std::move(Content)));
    return true;
}

bool TPreviewServer::Start()
{
    if (FContentDictionary.isEmpty()) {
        NotifyAllServed();
        return true;
    }
    // Each failed attempt asks the source for a new port and resets FServerPort to 0, so after ten
    // failures the port reads 0.
    for (int attempt = 0; attempt < 10 && !FServer->isListening(); ++attempt) {
        FServerPort = FPortSource();
        if (!FServer->listen(QHostAddress(QHostAddress::LocalHost), FServerPort))
            FServerPort = 0;
    }
    return FServer->isListening();
}

// A request may arrive in pieces, so its state is kept on the socket: tvReceived holds the bytes
// so far, tvAnswered marks the reply as given. Later bytes are read and dropped, which keeps it to
// one reply per connection.
void TPreviewServer::Serve(QTcpSocket *Socket)
{
    connect(Socket, &QTcpSocket::disconnected, Socket, &QObject::deleteLater);
    connect(Socket, &QTcpSocket::readyRead, Socket, [this, Socket] {
        if (Socket->property("tvAnswered").toBool()) {
            Socket->readAll();
            return;
        }
        QByteArray received = Socket->property("tvReceived").toByteArray();
        // An incomplete head has at most 8191 bytes, so the limit here is at least 2. The buffer
        // can exceed MaxRequestHead by one byte, enough for the parser to refuse it.
        received += Socket->read(MaxRequestHead - received.size() + 1);
        const THTTPRequestHead head = ParseRequestHead(received);
        if (head.State == THTTPRequestHead::rhIncomplete) {
            Socket->setProperty("tvReceived", received);
            return;
        }
        Socket->setProperty("tvReceived", QVariant());
        Socket->setProperty("tvAnswered", true);
        Answer(Socket, head);
    });
}

void TPreviewServer::Answer(QTcpSocket *Socket, const THTTPRequestHead &Head)
{
    std::shared_ptr<TContentObject> content;
    // Taking the page out gives it to one request only; a second one for the same path gets 404
    // while the first is being written. Bad heads and other methods leave the dictionary alone.
    if (Head.State == THTTPRequestHead::rhComplete && Head.Method == "GET")
        content = FContentDictionary.take(QString::fromLatin1(Head.Target));
    QByteArray reply;
    if (content) {
        reply = "HTTP/1.1 200 OK\r\nContent-Type: " + content->ContentType().toLatin1()
            + "; charset=" + content->CharSet().toLatin1() + "\r\nContent-Length: "
            + QByteArray::number(content->Content().size())
            + "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n" + content->Content();
    } else {
        reply = "HTTP/1.1 404 Not Found\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: 0\r\n"
                "Connection: close\r\n\r\n";
    }
    if (OnRequest)
        OnRequest(Head.Method, Head.Target, content ? 200 : 404);
    const QString key = QString::fromLatin1(Head.Target);
    QPointer<TPreviewServer> self(this);
    // Shared by both handlers below: whichever comes first settles the request, so FInFlight falls
    // exactly once for each page taken.
    auto written = std::make_shared<bool>(false);
    if (content)
        ++FInFlight;
    // bytesWritten can come several times for one reply, so the handler waits for an empty write
    // buffer. The flag is set before disconnecting because that may emit disconnected at once. The
    // socket is the context here, hence the guarded pointer to the server.
    connect(Socket, &QTcpSocket::bytesWritten, Socket, [Socket, self, content, written] {
        if (Socket->bytesToWrite() > 0 || *written)
            return;
        *written = true;
        Socket->disconnectFromHost();
        // The page counts as served only once its bytes have left.
        if (content && self) {
            --self->FInFlight;
            self->CheckAllServed();
        }
    });
    if (content) {
        // A connection lost before the page was written leaves it to the next request.
        connect(Socket, &QTcpSocket::disconnected, this, [this, key, content, written] {
            if (*written)
                return;
            *written = true;
            --FInFlight;
            if (!FContentDictionary.contains(key))
                FContentDictionary.insert(key, content);
        });
    }
    Socket->write(reply);
    if (!content)
        CheckAllServed();
}

// An empty dictionary is not enough, since a page leaves it before it is written. If the browser
// asks for an icon meanwhile, that 404 finds FInFlight at 1 and reports nothing.
void TPreviewServer::CheckAllServed()
{
    if (FContentDictionary.isEmpty() && FInFlight == 0)
        NotifyAllServed();
}

// Can run more than once: a 404 answered after the last page reports again, so OnFinished must
// bear repeats.
void TPreviewServer::NotifyAllServed()
{
    FFinished = true;
    if (OnFinished)
        OnFinished(this);
}

TPreviewLauncher::TPreviewLauncher(QObject *Owner) : QObject(Owner), FTimer(ShellClock()->CreateTimer())
{
    // One timer serves both the 30 s wait for the browser and the 1 ms delay before freeing.
    FTimer->OnTimeout = [this] { TimerTick(); };
}

TPreviewLauncher::~TPreviewLauncher()
{
    // The timer stops first so that no tick meets a half-destroyed launcher. The server is reset
    // directly, so OnAvailableChanged stays silent.
    FTimer->Stop();
    FPreviewServer.reset();
}

void TPreviewLauncher::PreviewDocument(const IXMLDocument &Document, const QString &StylesheetResource)
{
    if (FPreviewServer)
        return;
    PreviewHtml(RenderPreviewHtml(Document, StylesheetResource));
}

void TPreviewLauncher::PreviewHtml(const QByteArray &Html)
{
    if (FPreviewServer)
        return;
    // A path nobody can guess: only the browser we open learns it.
    QString token;
    // Each 32-bit number becomes eight hex digits, padded with zeros (0x1a2b gives "00001a2b"), so
    // the token always has 32 characters.
    for (int i = 0; i < 4; ++i)
        token += QStringLiteral("%1").arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
    const QString path = QLatin1Char('/') + token;

    FPreviewServer = std::make_unique<TPreviewServer>();
    if (FPortSource)
        FPreviewServer->SetPortSource(FPortSource);
    // Fired once FPreviewServer is set, so a listener asking Available() already gets false.
    if (OnAvailableChanged)
        OnAvailableChanged();
    FPreviewServer->OnFinished = [this](TPreviewServer *) { ServerFinished(); };
    FPreviewServer->OnRequest = OnRequest;
    FPreviewServer->AddContentFromStream(path, QStringLiteral("text/html"), QStringLiteral("utf-8"), Html);
    if (!FPreviewServer->Start()) {
        // Freed before the message, so a new preview is possible while the user reads it.
        FreeServer();
        ShowError(QStringLiteral("A webes előnézet helyi kiszolgálója nem indítható el."));
        return;
    }
    // Started before the browser is called, so that this long wait cannot replace the short one
    // ServerFinished sets if the page is fetched meanwhile.
    FTimer->Start(30000);
    if (!ShellLauncher()->OpenURL(QStringLiteral("http://127.0.0.1:") + QString::number(FPreviewServer->ServerPort())
                                  + path)) {
        // Nobody will fetch the page: the next preview need not wait for the time-out.
        FTimer->Stop();
        FreeServer();
        ShowError(QStringLiteral("A böngésző nem indítható el, ezért a webes előnézet nem jeleníthető meg."));
    }
}

void TPreviewLauncher::ServerFinished()
{
    // Called from the server's own signal: the server is freed later, from the timer.
    FTimer->Start(1);
}

void TPreviewLauncher::TimerTick()
{
    FTimer->Stop();
    FreeServer();
}

// Does nothing without a server, so each freed server is announced once, and only after
// Available() has turned true.
void TPreviewLauncher::FreeServer()
{
    if (!FPreviewServer)
        return;
    FPreviewServer.reset();
    if (OnAvailableChanged)
        OnAvailableChanged();
}

} // namespace tv::shell
