/*
 * Runs soffice as a child process twice over the same files, first for text and then for PDF, and
 * blocks until each run ends. Convert starts it, waits, and looks for each expected output; the
 * first problem comes back as a message, and an empty string means success. The PDF run is left
 * out when the text run failed, and paths found before an error stay in the result.
 */
#include "LibreOffice.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace tv::test {

namespace {

// One conversion of every file to Target; the outputs' paths, or an error.
QString Convert(const QString &Soffice, const QString &Profile, const QString &Target, const QString &Suffix,
                const QStringList &Files, const QString &OutDir, QStringList &Outputs)
{
    QProcess p;
    // The UserInstallation setting takes a URL, not a plain path.
    QStringList args = {QStringLiteral("--headless"), QStringLiteral("--norestore"),
                        QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(Profile).toString(),
                        QStringLiteral("--convert-to"), Target, QStringLiteral("--outdir"), OutDir};
    args += Files;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(Soffice, args);
    if (!p.waitForStarted(30000))
        return QStringLiteral("soffice did not start: ") + p.errorString();
    // Five minutes cover the whole batch, not each file.
    if (!p.waitForFinished(300000)) {
        p.kill();
        // Waiting after the kill makes sure the process is gone before the caller's temporary
        // profile is deleted.
        p.waitForFinished();
        return QStringLiteral("soffice did not finish in time");
    }
    const QString output = QString::fromLocal8Bit(p.readAll());
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringLiteral("soffice failed (%1): %2").arg(p.exitCode()).arg(output);
    // A normal exit alone does not prove that each file was converted, so the outputs are looked
    // up by name: "a.b.rtf" gives "a.b.txt". Inputs therefore need different base names, or they
    // would share one output.
    for (const QString &f : Files) {
        const QString out = QDir(OutDir).filePath(QFileInfo(f).completeBaseName() + Suffix);
        const QFileInfo info(out);
        if (!info.exists() || info.size() == 0)
            return QStringLiteral("no output or an empty one for %1: %2").arg(f, output);
        Outputs.append(out);
    }
    return {};
}

} // namespace

TLibreOfficeResult ConvertWithLibreOffice(const QStringList &Files, const QString &OutDir)
{
    TLibreOfficeResult r;
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) {
        r.Error = QStringLiteral("soffice is not installed (libreoffice-writer-nogui)");
        return r;
    }
    // Lives until the function returns, so both runs use the same profile and it is removed
    // afterwards.
    QTemporaryDir profile;
    if (!profile.isValid()) {
        r.Error = QStringLiteral("no temporary folder for the profile");
        return r;
    }
    r.Error = Convert(soffice, profile.path(), QStringLiteral("txt:Text (encoded):UTF8"), QStringLiteral(".txt"), Files,
                      OutDir, r.TextFiles);
    if (r.Error.isEmpty())
        r.Error = Convert(soffice, profile.path(), QStringLiteral("pdf"), QStringLiteral(".pdf"), Files, OutDir,
                          r.PdfFiles);
    return r;
}

} // namespace tv::test
