#include "shell/ShellSeams.h"

#include <QDesktopServices>
#include <QProcess>
#include <QTimer>
#include <QUrl>

namespace tv::shell {

namespace {

// How long the desktop's opener may take to say that it failed. One that is still running
// by then has handed the address on (some run the browser in front of them).
constexpr int OpenerVerdictMs = 1500;

class TDesktopLauncher final : public TShellLauncher
{
public:
    bool OpenURL(const QString &URL) override
    {
        const QUrl url(URL, QUrl::StrictMode);
        if (!url.isValid())
            return false;
#ifdef Q_OS_LINUX
        // xdg-open, which Qt runs detached and so cannot hear fail, is run here: a missing
        // browser or one that does not start is then known at once.
        auto *opener = new QProcess;
        opener->setProgram(QStringLiteral("xdg-open"));
        opener->setArguments({url.toString(QUrl::FullyEncoded)});
        opener->setStandardOutputFile(QProcess::nullDevice());
        opener->setStandardErrorFile(QProcess::nullDevice());
        opener->start();
        if (!opener->waitForStarted()) {
            delete opener;
            return false;
        }
        if (opener->waitForFinished(OpenerVerdictMs)) {
            const bool opened = opener->exitStatus() == QProcess::NormalExit && opener->exitCode() == 0;
            delete opener;
            return opened;
        }
        QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
        return true;
#else
        return QDesktopServices::openUrl(url);
#endif
    }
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
