/*
 * Runs one HTTPS request on its own thread and keeps the outcome under FCriticalSection.
 * RunRequest reads the request's parameters without that lock, so they must be set before the
 * start and left alone while the thread runs. run calls RunRequest, turns an exception into a
 * result code and then emits Finished, whether the request succeeded, failed or was cancelled.
 * FTerminated is the stop signal: Cancel and the destructor set it, and the wrapper asks for it
 * through a callback. Whoever ends the request first fixes the code, since Cancel and
 * FinishWithCode do nothing once it is set.
 */
#include "net/UHTTPSThread.h"

#include "net/UHTTPCOMWrapper.h"
#include "net/UTVHost.h"

#include "platform/rtl/Exception.h"

#include <QMutexLocker>

namespace tv::net {

// Cancelling wipes an earlier success, contact and status; taking the flag back restores none of
// them.
void THTTPSThreadResult::SetCancelled(bool Value)
{
    if (Value == FCancelled)
        return;
    FCancelled = Value;
    if (Value) {
        FSuccess = false;
        FServerContacted = false;
        FStatus = 0;
        FStatusText.clear();
    }
}

void THTTPSThreadResult::SetServerContacted(bool Value)
{
    if (Value == FServerContacted)
        return;
    FServerContacted = Value;
    if (Value)
        FCancelled = false;
}

void THTTPSThreadResult::SetSuccess(bool Value)
{
    if (Value == FSuccess)
        return;
    FSuccess = Value;
    if (Value) {
        FCancelled = false;
        FServerContacted = true;
        FStatus = 200;
        FStatusText = QStringLiteral("OK");
    }
}

THTTPSThread::THTTPSThread(QObject *Parent) : QThread(Parent) {}

THTTPSThread::~THTTPSThread()
{
    // Set without Cancel, so the stored result stays as it was; the wait keeps the members alive
    // until run has left them.
    FTerminated = true;
    wait();
}

void THTTPSThread::SetParamsType(TParamsType Value)
{
    if (FParamsType == hptNone)
        FParamsType = Value;
}

bool THTTPSThread::Result() const
{
    QMutexLocker lock(&FCriticalSection);
    return FResult;
}

int THTTPSThread::ReturnValue() const
{
    QMutexLocker lock(&FCriticalSection);
    return FReturnValue;
}

THTTPSThreadResult THTTPSThread::DetailedResult() const
{
    QMutexLocker lock(&FCriticalSection);
    return FDetailedResult;
}

void THTTPSThread::Cancel()
{
    QMutexLocker lock(&FCriticalSection);
    if (FTerminated)
        return;
    FDetailedResult.SetCancelled(true);
    FTerminated = true;
    FResult = false;
    FReturnValue = hrcAborted;
}

void THTTPSThread::FinishWithCode(int Code)
{
    QMutexLocker lock(&FCriticalSection);
    if (FTerminated)
        return;
    FTerminated = true;
    FResult = false;
    FReturnValue = Code;
}

void THTTPSThread::run()
{
    try {
        RunRequest();
    } catch (const std::exception &e) {
        QMutexLocker lock(&FCriticalSection);
        FDetailedResult.FStatus = 0;
        FDetailedResult.FStatusText = QString::fromUtf8(e.what());
        // FinishWithCode locks the same non-recursive mutex, so it must be free by then or the
        // thread would block itself.
        lock.unlock();
        FinishWithCode(hrcException);
    }
    // Every run reports, so a waiting window always closes.
    emit Finished(ReturnValue(), this);
}

void THTTPSThread::RunRequest()
{
    if (FParamsType == hptNone) {
        FinishWithCode(hrcNoMethod);
        return;
    }
    if (FTerminated)
        return;
    THTTPCOMWrapper wrapper(UserAgentString());
    wrapper.SetHTTPMethod(FParamsType == hptPost ? QStringLiteral("POST") : QStringLiteral("GET"));
    wrapper.SetURL(FURL);
    if (!FContentType.isEmpty())
        wrapper.Headers().SetValue(QStringLiteral("Content-Type"), FContentType);
    wrapper.SetUsername(FUsername);
    wrapper.SetPassword(FPassword);
    wrapper.SetRequestBody(FParamsBytes);
    if (FTransferTimeout > 0)
        wrapper.SetTransferTimeout(FTransferTimeout);
    wrapper.SetOnCheckTerminated([this] { return FTerminated.load(); });

    const int code = wrapper.Send();
    // Send runs without the lock, so Cancel can get in during the transfer; its flag is therefore
    // tested before each write to FDetailedResult below.
    QMutexLocker lock(&FCriticalSection);
    // Only an answer with a status counts as contact; a cancel stays a cancel.
    if (wrapper.Status() != 0 && !FDetailedResult.FCancelled)
        FDetailedResult.SetServerContacted(true);
    FResultStream = wrapper.ResponseBytes();
    if (code >= 200 && code <= 299 && !FDetailedResult.FCancelled) {
        FDetailedResult.SetSuccess(true);
    } else if (code >= 200 && code <= 299) {
        return; // cancelled just as the reply came: it stays cancelled
    } else {
        if (!FDetailedResult.FCancelled) {
            if (code == hrcException) {
                FDetailedResult.FStatus = 0;
                FDetailedResult.FStatusText = wrapper.ErrorText();
            } else {
                FDetailedResult.FStatus = wrapper.Status();
                FDetailedResult.FStatusText = wrapper.StatusText();
            }
        }
        lock.unlock();
        FinishWithCode(code);
        return;
    }
    // The destructor sets FTerminated without the cancelled flag; in that case the result stays
    // false.
    if (!FTerminated) {
        FResult = true;
        FReturnValue = wrapper.Status();
    }
}

} // namespace tv::net
