#include "core/editor/UShellLauncher.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace tv {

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

TShellLauncher *GLauncher = nullptr;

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

} // namespace tv
