#include "shell/ShellSeams.h"

#include <QDesktopServices>
#include <QTimer>
#include <QUrl>

namespace tv::shell {

namespace {

class TDesktopLauncher final : public TShellLauncher
{
public:
    bool OpenURL(const QString &URL) override { return QDesktopServices::openUrl(QUrl(URL, QUrl::StrictMode)); }
};

class TQtTimer final : public TShellTimer
{
public:
    TQtTimer()
    {
        FTimer.setSingleShot(true);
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

TShellLauncher *GLauncher = nullptr;
TShellClock *GClock = nullptr;

} // namespace

TShellLauncher *ShellLauncher()
{
    static TDesktopLauncher desktop;
    return GLauncher ? GLauncher : &desktop;
}

void SetShellLauncher(TShellLauncher *Launcher)
{
    GLauncher = Launcher;
}

TShellClock *ShellClock()
{
    static TQtClock real;
    return GClock ? GClock : &real;
}

void SetShellClock(TShellClock *Clock)
{
    GClock = Clock;
}

} // namespace tv::shell
