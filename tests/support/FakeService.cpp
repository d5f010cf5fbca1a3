/*
 * Runs a small HTTPS server on its own thread and answers requests from replies scripted by the
 * test. The constructor starts the thread and waits until the worker listens, so the port is known
 * before the first request. The worker collects bytes for each connection until a request is
 * complete, logs it, takes a reply for its path, sends it and closes the connection. Test and
 * worker threads share the replies and the log under one mutex. Certificates are made with the
 * openssl program on first use, and failures in this setup end the process through qFatal.
 */
#include "FakeService.h"

#include <QDir>
#include <QFile>
#include <QNetworkProxy>
#include <QProcess>
#include <QSemaphore>
#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>
#include <QTimer>

namespace tv::test {

namespace {

// One folder serves the whole process and is removed at exit. It is the working directory of each
// openssl run, so bare file names are enough in the arguments.
QTemporaryDir &CertificateDir()
{
    static QTemporaryDir dir;
    return dir;
}

void RunOpenssl(const QStringList &args)
{
    QProcess p;
    p.setWorkingDirectory(CertificateDir().path());
    p.start(QStringLiteral("openssl"), args);
    // waitForFinished() also returns false when the program could not be started, so a missing
    // openssl ends here as well as one that runs over 60 seconds.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        qFatal("openssl %s failed: %s", qPrintable(args.join(QLatin1Char(' '))),
               p.readAllStandardError().constData());
}

QByteArray ReadCertFile(const QString &name)
{
    QFile f(CertificateDir().filePath(name));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(name));
    return f.readAll();
}

// A CA and a server certificate for 127.0.0.1 issued by it, on P-256 keys.
TTestCertificate MakeCertificate(const QString &prefix)
{
    // The prefix keeps sets apart in the shared folder: "trusted" gives trusted-ca.crt and
    // trusted-srv.crt, "other" gives other-ca.crt and other-srv.crt.
    const QString ca = prefix + QStringLiteral("-ca"), srv = prefix + QStringLiteral("-srv");
    // -nodes leaves the keys unencrypted; otherwise openssl would ask for a passphrase and the
    // keys could not be loaded below without one.
    const QStringList ec{QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                         QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    RunOpenssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ec
               + QStringList{QStringLiteral("-keyout"), ca + QStringLiteral(".key"), QStringLiteral("-out"),
                             ca + QStringLiteral(".crt"), QStringLiteral("-days"), QStringLiteral("2"),
                             QStringLiteral("-subj"), QStringLiteral("/CN=Test CA ") + prefix, QStringLiteral("-addext"),
                             QStringLiteral("basicConstraints=critical,CA:TRUE"), QStringLiteral("-addext"),
                             QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")});
    // Makes the server's key and a signing request, which the CA turns into a certificate in the
    // last run.
    RunOpenssl(QStringList{QStringLiteral("req")} + ec
               + QStringList{QStringLiteral("-keyout"), srv + QStringLiteral(".key"), QStringLiteral("-out"),
                             srv + QStringLiteral(".csr"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")});
    {
        // The inner scope closes the file, so its text is on disk before openssl reads it.
        QFile ext(CertificateDir().filePath(srv + QStringLiteral(".ext")));
        if (!ext.open(QIODevice::WriteOnly))
            qFatal("cannot write the extension file");
        // Clients reach the service by IP address, so the address has to stand in the certificate
        // as an IP alternative name.
        ext.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n"
                  "keyUsage=digitalSignature\n");
    }
    RunOpenssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), srv + QStringLiteral(".csr"),
                QStringLiteral("-CA"), ca + QStringLiteral(".crt"), QStringLiteral("-CAkey"), ca + QStringLiteral(".key"),
                QStringLiteral("-CAcreateserial"), QStringLiteral("-out"), srv + QStringLiteral(".crt"),
                QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-extfile"), srv + QStringLiteral(".ext")});
    TTestCertificate c;
    c.CA = QSslCertificate(ReadCertFile(ca + QStringLiteral(".crt")));
    c.Certificate = QSslCertificate(ReadCertFile(srv + QStringLiteral(".crt")));
    c.Key = QSslKey(ReadCertFile(srv + QStringLiteral(".key")), QSsl::Ec);
    // The Qt constructors report unreadable data through null objects, which would otherwise
    // surface later as puzzling handshake errors.
    if (c.CA.isNull() || c.Certificate.isNull() || c.Key.isNull())
        qFatal("the test certificates could not be read");
    return c;
}

} // namespace

const TTestCertificate &TrustedServerCertificate()
{
    // A static local is built on the first call, even when threads race for it, and later calls
    // return the same certificate.
    static const TTestCertificate c = MakeCertificate(QStringLiteral("trusted"));
    return c;
}

const TTestCertificate &UntrustedServerCertificate()
{
    // Issued by a separate CA that TrustTestCA() does not add, so a client that verifies its peer
    // rejects it.
    static const TTestCertificate c = MakeCertificate(QStringLiteral("other"));
    return c;
}

void TrustTestCA()
{
    // This is a copy, so it must be set back to take effect. Connections configured earlier keep
    // their old CA list, so call this before creating them.
    QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
    conf.addCaCertificate(TrustedServerCertificate().CA);
    QSslConfiguration::setDefaultConfiguration(conf);
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
}

QByteArray TFakeRequest::Header(const QByteArray &Name) const
{
    // With repeated headers the first one sent wins.
    for (const auto &[n, v] : Headers)
        if (n.compare(Name, Qt::CaseInsensitive) == 0)
            return v;
    return QByteArray();
}

bool TFakeRequest::HasHeader(const QByteArray &Name) const
{
    // Tells an absent header from one sent with an empty value, which Header() cannot.
    for (const auto &h : Headers)
        if (h.first.compare(Name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QByteArray TFakeRequest::Path() const
{
    // "/a?x=1" gives "/a", the key under which replies are scripted.
    const qsizetype q = Target.indexOf('?');
    return q < 0 ? Target : Target.left(q);
}

// Lives on the service's thread.
class TFakeServiceWorker : public QObject
{
public:
    TFakeServiceWorker(TFakeService *Service, const TTestCertificate &Certificate)
        : FService(Service), FCertificate(Certificate)
    {
    }

    // Must run on the worker's thread, so that the server and its sockets belong to that thread's
    // event loop.
    quint16 Start()
    {
        FServer = new QSslServer(this);
        QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
        conf.setLocalCertificate(FCertificate.Certificate);
        conf.setPrivateKey(FCertificate.Key);
        // The client is not asked for a certificate of its own.
        conf.setPeerVerifyMode(QSslSocket::VerifyNone);
        FServer->setSslConfiguration(conf);
        connect(FServer, &QTcpServer::pendingConnectionAvailable, this, [this] {
            // Takes connections until none is left, since several may be waiting when the signal
            // is handled.
            while (QTcpSocket *s = FServer->nextPendingConnection())
                Serve(s);
        });
        // Port 0 lets the system pick a free port, so services can run side by side.
        if (!FServer->listen(QHostAddress::LocalHost, 0))
            qFatal("the fake service cannot listen");
        return FServer->serverPort();
    }

private:
    void Serve(QTcpSocket *s)
    {
        // Bytes gathered across several reads live here, one buffer for each connection, freed
        // when its socket is destroyed.
        auto *buffer = new QByteArray;
        connect(s, &QObject::destroyed, [buffer] { delete buffer; });
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        connect(s, &QTcpSocket::readyRead, s, [this, s, buffer] {
            buffer->append(s->readAll());
            // A request may arrive in pieces. Until the blank line after the headers is there,
            // return and wait for the next readyRead.
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            TFakeRequest r;
            // Splitting at '\n' leaves a '\r' on the lines, which trimmed() removes. value() gives
            // an empty string where a part is missing, so a malformed first line does not index
            // out of range.
            const QList<QByteArray> lines = buffer->left(end).split('\n');
            const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
            r.Method = first.value(0);
            r.Target = first.value(1);
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const qsizetype c = lines[i].indexOf(':');
                if (c > 0)
                    r.Headers.append({lines[i].left(c).trimmed(), lines[i].mid(c + 1).trimmed()});
            }
            // A missing Content-Length reads as 0. If the headers end at byte 80 and the length is
            // 5, the request is complete at 80 + 4 + 5 = 89 bytes.
            const qsizetype length = r.Header("Content-Length").toLongLong();
            if (buffer->size() < end + 4 + length)
                return;
            r.Body = buffer->mid(end + 4, length);
            buffer->clear();
            // Logged before the reply is chosen, so requests that are stalled or dropped still
            // show up in Requests().
            FService->Log(r);
            const TFakeReply reply = FService->TakeReply(r.Path());
            // Holds the reply by value, because with a stall it runs after this handler has
            // returned.
            auto answer = [s, reply] {
                if (reply.Close) {
                    s->abort();
                    return;
                }
                QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.Status) + ' ' + reply.Reason + "\r\n";
                for (const auto &[n, v] : reply.Headers)
                    out += n + ": " + v + "\r\n";
                // The length is worked out from the body, so scripts need not supply it.
                out += "Content-Length: " + QByteArray::number(reply.Body.size()) + "\r\nConnection: close\r\n\r\n";
                out += reply.Body;
                s->write(out);
                // Closes after the pending bytes have been written, unlike abort() above, which
                // drops the connection at once.
                s->disconnectFromHost();
            };
            if (reply.StallMs > 0)
                QTimer::singleShot(reply.StallMs, s, answer);
            else
                answer();
        });
    }

    TFakeService *FService;
    TTestCertificate FCertificate;
    QSslServer *FServer = nullptr;
};

TFakeService::TFakeService(const TTestCertificate &Certificate)
{
    FWorker = new TFakeServiceWorker(this, Certificate);
    // The worker has no parent, as an object with one cannot be moved to another thread.
    FWorker->moveToThread(&FThread);
    QObject::connect(&FThread, &QThread::finished, FWorker, &QObject::deleteLater);
    FThread.start();
    // Blocks until Start() has run over there, so FPort is set when the constructor returns. The
    // thread must already be running, or this would wait forever.
    QMetaObject::invokeMethod(FWorker, [this] { FPort = FWorker->Start(); }, Qt::BlockingQueuedConnection);
}

TFakeService::~TFakeService()
{
    // Waiting for the thread to end keeps the worker from touching the mutex, replies and log
    // while they are destroyed.
    FThread.quit();
    FThread.wait();
}

void TFakeService::SetReply(const QByteArray &Path, const TFakeReply &Reply)
{
    QMutexLocker lock(&FMutex);
    // Replaces an earlier standing reply for the path; queued ones are left alone.
    FStanding[Path] = Reply;
}

void TFakeService::QueueReply(const QByteArray &Path, const TFakeReply &Reply)
{
    QMutexLocker lock(&FMutex);
    FQueued[Path].append(Reply);
}

QList<TFakeRequest> TFakeService::Requests() const
{
    // Returns a copy taken under the lock, so the caller can walk it while the worker goes on
    // logging.
    QMutexLocker lock(&FMutex);
    return FRequests;
}

void TFakeService::ClearRequests()
{
    QMutexLocker lock(&FMutex);
    FRequests.clear();
}

TFakeReply TFakeService::TakeReply(const QByteArray &Path)
{
    QMutexLocker lock(&FMutex);
    // Queued replies go first, oldest first, and are used up. With a standing 200 and one queued
    // 503, the first request gets 503 and the later ones 200.
    auto q = FQueued.find(Path);
    if (q != FQueued.end() && !q->isEmpty())
        return q->takeFirst();
    if (FStanding.contains(Path))
        return FStanding.value(Path);
    TFakeReply notFound;
    notFound.Status = 404;
    notFound.Reason = "Not Found";
    return notFound;
}

void TFakeService::Log(const TFakeRequest &Request)
{
    QMutexLocker lock(&FMutex);
    FRequests.append(Request);
}

// The returned path is valid as long as the caller keeps Dir, which removes the folder when
// destroyed.
QString MakeProgramFolder(QTemporaryDir &Dir, const QString &Host, const QString &HostFile)
{
    QFile f(QDir(Dir.path()).filePath(HostFile));
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write the host file");
    f.write(Host.toUtf8());
    return Dir.path();
}

} // namespace tv::test
