/*
 * Supplies the QTimer-based clock and the process-wide pointer that can replace it.
 */
#include "shell/ShellSeams.h"

#include <QTimer>

namespace tv::shell {

namespace {

class TQtTimer final : public TShellTimer
{
public:
    TQtTimer()
    {
        FTimer.setSingleShot(true);
        // OnTimeout is read at each firing, so it may be set after creation; the connection ends
        // with FTimer.
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            if (OnTimeout)
                OnTimeout();
        });
    }
    void Start(int Milliseconds) override { FTimer.start(Milliseconds); }
    void Stop() override { FTimer.stop(); }
    bool IsActive() const override { return FTimer.isActive(); }

private:
    QTimer FTimer;
};

class TQtClock final : public TShellClock
{
public:
    std::unique_ptr<TShellTimer> CreateTimer() override { return std::make_unique<TQtTimer>(); }
};

TShellClock *GClock = nullptr;

} // namespace

TShellClock *ShellClock()
{
    static TQtClock real;
    // The pointer is tested on each call, so installing null brings the real clock back.
    return GClock ? GClock : &real;
}

void SetShellClock(TShellClock *Clock)
{
    GClock = Clock;
}

} // namespace tv::shell
