#include "shell/UDelayedPoster.h"

#include "shell/ShellSeams.h"

#include <QApplication>
#include <QCoreApplication>
#include <QWidget>

namespace tv::shell {

bool AcceptWhileActive(const QWidget *Window, TShellMessage &Message)
{
    if (QApplication::activeWindow() != Window) {
        Message.Result = MessageNotAccepted;
        return false;
    }
    Message.Result = 0;
    return true;
}

TDelayedPoster::TDelayedPoster() : FTimer(ShellClock()->CreateTimer())
{
    FTimer->OnTimeout = [this] { DoTimer(); };
}

TDelayedPoster::~TDelayedPoster()
{
    FTimer.reset();
}

void TDelayedPoster::Arm()
{
    // Idle ticks do nothing, so the timer runs only while something waits.
    if (FEnabled && !FQueue.isEmpty())
        FTimer->Start(Interval);
    else
        FTimer->Stop();
}

void TDelayedPoster::PostMessage(QObject *Receiver, int Msg, qintptr WParam, qintptr LParam)
{
    FTimer->Stop();
    FQueue.enqueue({Receiver, Msg, WParam, LParam});
    // A message queued while one is being sent waits for the send to return.
    if (!FSending)
        Arm();
}

void TDelayedPoster::SetEnabled(bool Value)
{
    if (Value == FEnabled)
        return;
    FEnabled = Value;
    if (!FSending)
        Arm();
}

void TDelayedPoster::DoTimer()
{
    FTimer->Stop();
    if (!FQueue.isEmpty()) {
        // A receiver that is gone would hold back everything behind it.
        if (!FQueue.head().Receiver) {
            FQueue.dequeue();
        } else {
            const TDelayedMessage entry = FQueue.head();
            TShellMessage message(entry.Msg, entry.WParam, entry.LParam);
            FSending = true;
            // The handler may run a modal window: the entry stays first until it returns.
            QCoreApplication::sendEvent(entry.Receiver.data(), &message);
            FSending = false;
            if (message.Result == 0)
                FQueue.dequeue();
        }
    }
    Arm();
}

} // namespace tv::shell
