#pragma once

// The worker thread of one interactive HTTPS request. A wait window makes it, sets the
// request, starts it once it is on screen, and closes on Finished; afterwards the
// caller reads Result, ResultStream and DetailedResult.

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QThread>

#include <atomic>

namespace tv::net {

enum TParamsType { hptNone, hptPost, hptGet };

// The outcome of a request; the setters keep the three flags consistent.
struct THTTPSThreadResult
{
    bool FSuccess = false;
    bool FCancelled = false;
    bool FServerContacted = false;
    int FStatus = 0;
    QString FStatusText;

    void SetCancelled(bool Value);
    void SetServerContacted(bool Value);
    void SetSuccess(bool Value);
};

class THTTPSThread : public QThread
{
    Q_OBJECT
public:
    explicit THTTPSThread(QObject *Parent = nullptr);
    // Stops the request and waits for the thread.
    ~THTTPSThread() override;

    // Written once: later writes change nothing.
    TParamsType ParamsType() const { return FParamsType; }
    void SetParamsType(TParamsType Value);

    QString URL() const { return FURL; }
    void SetURL(const QString &Value) { FURL = Value; }
    QString ContentType() const { return FContentType; }
    void SetContentType(const QString &Value) { FContentType = Value; }
    // The body: a text goes out as UTF-8, bytes as they stand.
    QString ParamsString() const { return QString::fromUtf8(FParamsBytes); }
    void SetParamsString(const QString &Value) { FParamsBytes = Value.toUtf8(); }
    QByteArray ParamsBytes() const { return FParamsBytes; }
    void SetParamsBytes(const QByteArray &Value) { FParamsBytes = Value; }
    QString Username() const { return FUsername; }
    void SetUsername(const QString &Value) { FUsername = Value; }
    QString Password() const { return FPassword; }
    void SetPassword(const QString &Value) { FPassword = Value; }
    // The stall time-out of the request; the wrapper's default unless set.
    void SetTransferTimeout(int Milliseconds) { FTransferTimeout = Milliseconds; }

    // Read after Finished.
    bool Result() const;
    int ReturnValue() const;
    QByteArray ResultStream() const { return FResultStream; }
    THTTPSThreadResult DetailedResult() const;

    // Stops the request: it ends as cancelled with -1, and Finished still follows.
    void Cancel();
    bool IsTerminated() const { return FTerminated; }

signals:
    // The request is over (emitted on the worker; connect queued). Code is the
    // thread's return value.
    void Finished(int Code, tv::net::THTTPSThread *Thread);

protected:
    void run() override;

private:
    void RunRequest();
    void FinishWithCode(int Code);

    TParamsType FParamsType = hptNone;
    QString FURL, FContentType, FUsername, FPassword;
    QByteArray FParamsBytes;
    int FTransferTimeout = 0;
    mutable QMutex FCriticalSection;
    std::atomic<bool> FTerminated{false};
    bool FResult = false;
    int FReturnValue = 0;
    QByteArray FResultStream;
    THTTPSThreadResult FDetailedResult;
};

} // namespace tv::net
