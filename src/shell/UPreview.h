#pragma once

// The web preview: the request's registry XML rendered to HTML by a stylesheet carried
// in the program, served once by a tiny HTTP server on 127.0.0.1 at a one-time path,
// and opened in the desktop's browser. The server lives on the main thread and goes
// 1 ms after the page was written, or after 30 s when nobody fetched it.

#include "platform/xml/XMLDoc.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QTcpServer;
class QTcpSocket;

namespace tv::shell {

class TShellTimer;

// The stylesheet's HTML of Document, in UTF-8 without a byte-order mark, whatever the
// stylesheet's output declares. Both are parsed without network, DTDs or external
// entities, and the transformation may read no file and reach no network. Raises
// tv::Exception with the parser's or the processor's reason.
QByteArray RenderPreviewHtml(const IXMLDocument &Document, const QString &StylesheetResource);
QByteArray RenderPreviewHtmlWith(const QByteArray &DocumentBytes, const QByteArray &StylesheetBytes);

// The head of one HTTP request, read by a parser that takes no more than
// MaxRequestHead bytes.
struct THTTPRequestHead
{
    enum TState { rhIncomplete, rhComplete, rhBad };
    TState State = rhIncomplete;
    QByteArray Method;
    QByteArray Target;
    QByteArray Version;
};
constexpr qsizetype MaxRequestHead = 8192;
THTTPRequestHead ParseRequestHead(const QByteArray &Received);

class TContentObject
{
public:
    TContentObject(const QString &FileName, const QString &ContentType, const QString &CharSet, QByteArray Bytes)
        : FFileName(FileName), FContentType(ContentType), FCharSet(CharSet), FContent(std::move(Bytes))
    {
    }
    static std::unique_ptr<TContentObject> CreateFromZResource(const QString &FileName, const QString &ContentType,
                                                               const QString &CharSet, const QString &Resource);
    QString FileName() const { return FFileName; }
    QString ContentType() const { return FContentType; }
    QString CharSet() const { return FCharSet; }
    const QByteArray &Content() const { return FContent; }

private:
    QString FFileName, FContentType, FCharSet;
    QByteArray FContent;
};

class TPreviewServer : public QObject
{
    Q_OBJECT
public:
    explicit TPreviewServer(QObject *Owner = nullptr);
    // Stops listening and ends the connections; unserved contents go with it.
    ~TPreviewServer() override;

    // False on a path already registered ("a" and "/a" are the same).
    bool AddContentFromStream(const QString &Path, const QString &ContentType, const QString &CharSet,
                              const QByteArray &Bytes);
    bool AddContentFromZResource(const QString &Path, const QString &ContentType, const QString &CharSet,
                                 const QString &Resource);
    bool AddContent(std::unique_ptr<TContentObject> Content);

    // Listens on 127.0.0.1, trying up to 10 ports from the port source (by default
    // random ones from 1025 to 65534). Without contents it reports all served at once.
    bool Start();
    quint16 ServerPort() const { return FServerPort; }
    bool Finished() const { return FFinished; }
    int ContentCount() const { return int(FContentDictionary.size()); }

    // Tests choose the ports.
    void SetPortSource(std::function<quint16()> Source) { FPortSource = std::move(Source); }

    std::function<void(TPreviewServer *)> OnFinished;
    // Each answered request: its method, target and the status given.
    std::function<void(const QByteArray &, const QByteArray &, int)> OnRequest;

private:
    void Serve(QTcpSocket *Socket);
    void Answer(QTcpSocket *Socket, const THTTPRequestHead &Head);
    void CheckAllServed();
    void NotifyAllServed();

    QTcpServer *FServer = nullptr;
    QHash<QString, std::shared_ptr<TContentObject>> FContentDictionary;
    quint16 FServerPort = 0;
    bool FFinished = false;
    int FInFlight = 0; // pages taken for a request whose bytes are not yet written
    std::function<quint16()> FPortSource;
};

class TPreviewLauncher : public QObject
{
    Q_OBJECT
public:
    explicit TPreviewLauncher(QObject *Owner = nullptr);
    ~TPreviewLauncher() override;

    bool Available() const { return !FPreviewServer; }
    // Renders Document and opens it in the browser; does nothing while a preview runs.
    // Rendering failures raise before any server exists; a server that cannot listen
    // is freed at once, nothing is opened and the user is told.
    void PreviewDocument(const IXMLDocument &Document, const QString &StylesheetResource);
    void PreviewHtml(const QByteArray &Html);

    // Fired after a server is created and after it is freed.
    std::function<void()> OnAvailableChanged;
    // Handed to each server (TPreviewServer::OnRequest).
    std::function<void(const QByteArray &, const QByteArray &, int)> OnRequest;

    // Tests choose the ports of the servers to come.
    void SetPortSource(std::function<quint16()> Source) { FPortSource = std::move(Source); }
    TPreviewServer *PreviewServer() const { return FPreviewServer.get(); }

private:
    void TimerTick();
    void ServerFinished();
    void FreeServer();

    std::unique_ptr<TPreviewServer> FPreviewServer;
    std::unique_ptr<TShellTimer> FTimer;
    std::function<quint16()> FPortSource;
};

} // namespace tv::shell
