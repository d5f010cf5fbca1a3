#pragma once

// A scripted HTTPS service on 127.0.0.1 for the online-service tests: a QSslServer on a
// thread of its own, with a certificate for 127.0.0.1 from a test CA made at test time
// with openssl. It answers each request from its script and logs every request.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QMutex>
#include <QPair>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

namespace tv::test {

// A certificate and its key, with the CA that issued it.
struct TTestCertificate
{
    QSslCertificate CA;
    QSslCertificate Certificate;
    QSslKey Key;
};

// Made once per test process: the trusted test CA's server certificate, and one from
// another CA that nothing trusts. Raises (QFAIL-style message via qFatal) when openssl
// is missing.
const TTestCertificate &TrustedServerCertificate();
const TTestCertificate &UntrustedServerCertificate();
// Adds the test CA to the process's default TLS configuration and turns proxies off.
void TrustTestCA();

struct TFakeReply
{
    int Status = 200;
    QByteArray Reason = "OK";
    QList<QPair<QByteArray, QByteArray>> Headers;
    QByteArray Body;
    int StallMs = 0;    // waits this long before answering
    bool Close = false; // closes the connection without answering
};

struct TFakeRequest
{
    QByteArray Method;
    QByteArray Target; // path and query as sent
    QList<QPair<QByteArray, QByteArray>> Headers;
    QByteArray Body;
    QByteArray Header(const QByteArray &Name) const; // case-insensitive, "" when absent
    bool HasHeader(const QByteArray &Name) const;
    QByteArray Path() const; // the target without its query
};

class TFakeServiceWorker;

class TFakeService
{
public:
    explicit TFakeService(const TTestCertificate &Certificate = TrustedServerCertificate());
    ~TFakeService();

    quint16 Port() const { return FPort; }
    QString Host() const { return QStringLiteral("127.0.0.1:") + QString::number(FPort); }
    QString URL(const QString &Path) const { return QStringLiteral("https://") + Host() + Path; }

    // The reply for a path (without query) from now on; QueueReply answers once,
    // before the standing one. Unscripted paths get 404.
    void SetReply(const QByteArray &Path, const TFakeReply &Reply);
    void QueueReply(const QByteArray &Path, const TFakeReply &Reply);

    QList<TFakeRequest> Requests() const;
    void ClearRequests();

    // Used by the worker.
    TFakeReply TakeReply(const QByteArray &Path);
    void Log(const TFakeRequest &Request);

private:
    quint16 FPort = 0;
    QThread FThread;
    TFakeServiceWorker *FWorker = nullptr;
    mutable QMutex FMutex;
    QMap<QByteArray, TFakeReply> FStanding;
    QMap<QByteArray, QList<TFakeReply>> FQueued;
    QList<TFakeRequest> FRequests;
};

// A program folder whose host file (".TV_HOSTNAME" unless named) holds Host.
QString MakeProgramFolder(QTemporaryDir &Dir, const QString &Host,
                          const QString &HostFile = QStringLiteral(".TV_HOSTNAME"));

} // namespace tv::test

Q_DECLARE_METATYPE(tv::test::TFakeReply)
