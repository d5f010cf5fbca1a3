#pragma once

// The main window's deferred messages, and the queue that re-sends a notice each second
// until the main window accepts it: a notice must not interrupt another open window.

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QQueue>

#include <memory>

class QWidget;

namespace tv::shell {

class TShellTimer;

// The main window's messages, as events of its own.
enum TShellMessageType : int {
    WMShowFirstRunAbout = QEvent::User + 0x35C,
    WMStartUpdateCheck = QEvent::User + 0x35D,
    WMOpenCommandLineFile = QEvent::User + 0x35F,
    WMUpdateReady = QEvent::User + 0x364,
    WMShowDataProtectionNotice = QEvent::User + 0x365,
};

// The answer of a handler that takes messages only while its window is the active one.
constexpr qintptr MessageNotAccepted = 170;

class TShellMessage : public QEvent
{
public:
    explicit TShellMessage(int Msg, qintptr WParam = 0, qintptr LParam = 0)
        : QEvent(static_cast<QEvent::Type>(Msg)), WParam(WParam), LParam(LParam)
    {}
    int Msg() const { return int(type()); }
    qintptr WParam;
    qintptr LParam;
    // 0: accepted.
    qintptr Result = 0;
};

// For the handlers that take a message only while Window is the active window: sets
// the result and says whether to go on.
bool AcceptWhileActive(const QWidget *Window, TShellMessage &Message);

class TDelayedPoster
{
public:
    TDelayedPoster();
    ~TDelayedPoster();
    TDelayedPoster(const TDelayedPoster &) = delete;
    TDelayedPoster &operator=(const TDelayedPoster &) = delete;

    // Queues the message; it is sent at a later tick, one entry a tick, oldest first.
    void PostMessage(QObject *Receiver, int Msg, qintptr WParam = 0, qintptr LParam = 0);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    qsizetype Count() const { return FQueue.size(); }

    // The tick interval.
    static constexpr int Interval = 1000;

private:
    struct TDelayedMessage
    {
        QPointer<QObject> Receiver;
        int Msg;
        qintptr WParam;
        qintptr LParam;
    };
    void DoTimer();
    void Arm();

    bool FEnabled = false;
    bool FSending = false;
    QQueue<TDelayedMessage> FQueue;
    std::unique_ptr<TShellTimer> FTimer;
};

} // namespace tv::shell
