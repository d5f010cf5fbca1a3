#pragma once

// One HTTPS request at a time over Qt Network, for the online services. The wrapper
// lives on one thread: its network access manager is made there and each Send runs
// a local event loop until the reply is complete, the caller's stop check answers
// true, or the transfer stalls for longer than the time-out. Redirects are never
// followed and the peer's certificate is always verified against the system's CAs.

#include <QByteArray>
#include <QBuffer>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <memory>

class QNetworkAccessManager;

namespace tv::net {

// Result codes of Send (and of the worker thread).
constexpr int hrcAborted = -1;     // stopped by the stop check, or not finished
constexpr int hrcNoMethod = -2;    // the thread had no request method
constexpr int hrcHTTPStatus = -5;  // a status outside 200..299
constexpr int hrcException = -6;   // no reply: connection, TLS, address, time-out

using TCheckTerminatedFunction = std::function<bool()>;

// Request headers in the order they were first set; a header with an empty value is
// not sent.
class THTTPHeaders
{
public:
    void SetValue(const QString &Name, const QString &Value);
    QString Value(const QString &Name) const;
    bool Contains(const QString &Name) const; // case-sensitive, as the keys are kept
    void ClearValues();                        // names stay, values become empty
    const QList<QPair<QString, QString>> &Items() const { return FItems; }

private:
    QList<QPair<QString, QString>> FItems;
};

class THTTPCOMWrapper
{
public:
    explicit THTTPCOMWrapper(const QString &UserAgent);
    ~THTTPCOMWrapper();
    THTTPCOMWrapper(const THTTPCOMWrapper &) = delete;
    THTTPCOMWrapper &operator=(const THTTPCOMWrapper &) = delete;

    void CleanSlate();

    QString URL() const { return FURL; }
    void SetURL(const QString &Value) { FURL = Value; }
    QString HTTPMethod() const { return FHTTPMethod; }
    // Upper-cases the value; anything but GET or POST raises tv::Exception
    // "Invalid HTTP Method: '<value>'".
    void SetHTTPMethod(const QString &Value);
    QString Username() const { return FUsername; }
    void SetUsername(const QString &Value) { FUsername = Value; }
    QString Password() const { return FPassword; }
    void SetPassword(const QString &Value) { FPassword = Value; }
    THTTPHeaders &Headers() { return FHeaders; }
    QString UserAgent() const { return FUserAgent; }
    void SetUserAgent(const QString &Value) { FUserAgent = Value; }
    QByteArray RequestBody() const { return FRequestBody; }
    void SetRequestBody(const QByteArray &Value) { FRequestBody = Value; }
    void SetOnCheckTerminated(TCheckTerminatedFunction F) { FOnCheckTerminated = std::move(F); }

    // The stall time-out in milliseconds (30 s unless changed).
    int TransferTimeout() const { return FTransferTimeout; }
    void SetTransferTimeout(int Milliseconds) { FTransferTimeout = Milliseconds; }

    // Runs the request: the status when it is 2xx, otherwise one of the codes above.
    int Send();

    bool Finished() const { return FFinished; }
    int Status() const { return FStatus; }          // 0 without a reply
    QString StatusText() const { return FStatusText; }
    QString ResponseText() const;                    // the body as UTF-8 text
    const QByteArray &ResponseBytes() const { return FResponseBytes; }
    // The body as a stream at position 0; the same object until CleanSlate.
    QIODevice &ResponseStream();
    QString ErrorText() const { return FErrorText; }

    // The stall time-out new wrappers take; tests shorten it.
    static int DefaultTransferTimeout();
    static void SetDefaultTransferTimeout(int Milliseconds);

private:
    std::unique_ptr<QNetworkAccessManager> FManager;
    QString FURL;
    QString FHTTPMethod;
    QString FUsername, FPassword;
    THTTPHeaders FHeaders;
    QString FUserAgent;
    QByteArray FRequestBody;
    TCheckTerminatedFunction FOnCheckTerminated;
    int FTransferTimeout;
    bool FFinished = false;
    int FStatus = 0;
    QString FStatusText;
    QByteArray FResponseBytes;
    std::unique_ptr<QBuffer> FResponseStream;
    QString FErrorText;
};

} // namespace tv::net
