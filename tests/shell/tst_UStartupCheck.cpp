/*
 * Checks the lock that marks a running instance and the decision, taken at program start, whether
 * a downloaded installer should be run. Each decision row lays out files and stored updater
 * settings, calls CheckPendingUpdateAtStart, and compares the returned path and parameters with
 * what is left on disk and in the reloaded settings. The home folder is shared by all rows while
 * the program folder is new for each, so a row removes its own traces at the end.
 */
#include "ShellFakes.h"
#include "TestSupport.h"

#include "core/model/Startup.h"
#include "core/model/StoredSettings.h"
#include "shell/UStartupCheck.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QSysInfo>
#include <QTest>

using namespace tv;
using namespace tv::shell;
using namespace tv::test;

namespace {

const QByteArray Installer = "MZ telepítő";

// Creates missing parent folders and replaces an existing file. It ends the process on failure,
// because a test macro used in a helper would return from the helper only and let the test go on.
void Write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    f.write(bytes);
}

} // namespace

class TestUStartupCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The home folder is redirected before StartUp, so that start-up code already finds the
        // temporary one.
        QVERIFY(UseTemporaryHome(FHome));
        StartUp();
        SetShellLauncher(&FLauncher);
    }
    void cleanupTestCase()
    {
        SetShellLauncher(nullptr);
        FinalizeStoredSettings();
        ShutDown();
    }

    void Lock()
    {
        QTemporaryDir runtime;
        auto first = AcquireRunningInstanceLock(runtime.path());
        QVERIFY(first);
        // A live holder (this process) keeps it.
        QVERIFY(!AcquireRunningInstanceLock(runtime.path()));
        first.reset();
        // The lock returned here is a temporary and is released at the end of the statement, so
        // the next step starts without a live holder.
        QVERIFY(AcquireRunningInstanceLock(runtime.path()));
        // A lock left by a process that no longer runs is taken over.
        Write(runtime.filePath(QStringLiteral("Tarvello.lock")),
              "999999999\n" + QCoreApplication::applicationName().toUtf8() + "\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        QVERIFY(AcquireRunningInstanceLock(runtime.path()));
    }

    // The first three rows stop early and leave files and settings alone. A wrong digest deletes
    // the installer and clears its location; an installer outside the update folder loses only its
    // location. Old files are removed once the installer has passed its checks, even when a marker
    // file then forbids the run.
    void Decision_data()
    {
        QTest::addColumn<bool>("otherInstance");
        QTest::addColumn<bool>("outside"); // the installer lies outside the update folder
        QTest::addColumn<QString>("autoUpdate");
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("present");
        QTest::addColumn<bool>("goodDigest");
        QTest::addColumn<QString>("marker");
        QTest::addColumn<bool>("decided");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<bool>("installerKept");
        QTest::addColumn<bool>("staleKept");
        QTest::addColumn<bool>("locationKept");
        QTest::newRow("other instance") << true << false << "" << "4.27.0.0" << true << true << "" << false << false << true << true << true;
        QTest::newRow("switched off") << false << false << "Kikapcsolva" << "4.27.0.0" << true << true << "" << false << false << true << true << true;
        QTest::newRow("same version") << false << false << "" << "4.26.2.0" << true << true << "" << false << false << true << true << true;
        // The installer counts as not kept because the row never writes it; its stored location
        // survives.
        QTest::newRow("file missing") << false << false << "" << "4.27.0.0" << false << true << "" << false << false << false << true << true;
        QTest::newRow("digest mismatch") << false << false << "" << "4.27.0.0" << true << false << "" << false << false << false << true << false;
        QTest::newRow("verified") << false << false << "Bekapcsolva" << "4.27.0.0" << true << true << "" << true << true << true << false << true;
        // This marker still lets the installer run, but without the silent parameters.
        QTest::newRow("run as usually") << false << false << "" << "4.27.0.0" << true << true << ".RunInstallAsUsually" << true << false << true << false << true;
        QTest::newRow("outside the update folder") << false << true << "" << "4.27.0.0" << true << true << "" << false << false << true << true << false;
        QTest::newRow("do not run") << false << false << "" << "4.27.0.0" << true << true << ".DontRunInstall" << false << false << true << false << true;
    }
    void Decision()
    {
        QFETCH(bool, otherInstance);
        QFETCH(bool, outside);
        QFETCH(QString, autoUpdate);
        QFETCH(QString, version);
        QFETCH(bool, present);
        QFETCH(bool, goodDigest);
        QFETCH(QString, marker);
        QFETCH(bool, decided);
        QFETCH(bool, silent);
        QFETCH(bool, installerKept);
        QFETCH(bool, staleKept);
        QFETCH(bool, locationKept);

        QTemporaryDir program;
        LoadStoredSettings(program.path());
        if (!marker.isEmpty())
            Write(program.filePath(marker), QByteArray());
        const QString folder = UpdateFolder();
        const QString elsewhere = QDir(program.path()).filePath(QStringLiteral("máshol/"));
        const QString installer = (outside ? elsewhere : folder) + QStringLiteral("tarvello-4.27.exe");
        const QString stale = folder + QStringLiteral("régi.exe");
        // Lies beside the installer of the "outside" row and must survive each row, which shows
        // that the clean-up does not reach beyond the update folder.
        const QString neighbour = elsewhere + QStringLiteral("szomszéd.exe");
        Write(neighbour, "szomszéd");
        if (present)
            Write(installer, Installer);
        Write(stale, "régi");
        // The bad digest is a real MD5 of other bytes, so it has the right form and fails only on
        // comparison.
        const QString hash = QString::fromLatin1(
            QCryptographicHash::hash(goodDigest ? Installer : QByteArray("más"), QCryptographicHash::Md5).toHex());
        StoreUpdaterSettings({version, installer, hash});
        if (!autoUpdate.isEmpty())
            SetAutoUpdateEnabled(autoUpdate != QStringLiteral("Kikapcsolva"));

        const TStartupDecision d = CheckPendingUpdateAtStart(program.path(), otherInstance);
        QCOMPARE(d.InstallerPath, decided ? installer : QString());
        const QString dir = QDir(program.path()).absolutePath() + QStringLiteral("/");
        // The quotes enclose the whole /DIR switch, not just the path. A program folder /tmp/x
        // gives "/DIR=/tmp/x/" with the closing slash, and the text begins with a space.
        QCOMPARE(d.InstallerParameters,
                 silent ? QStringLiteral(" /SP- /NOCANCEL /SILENT \"/DIR=") + dir + QStringLiteral("\"") : QString());
        QCOMPARE(QFile::exists(installer), installerKept);
        QCOMPARE(QFile::exists(stale), staleKept);
        QVERIFY(QFile::exists(neighbour));
        // The decision is stored, never carried out.
        QVERIFY(FLauncher.Opened.isEmpty());
        // Loading the settings afresh makes the next checks see what was stored, not what was
        // still in memory.
        ReleaseStoredSettings();
        LoadStoredSettings(program.path());
        QCOMPARE(StoredUpdaterSettings().Location, locationKept ? installer : QString());
        // The version stays stored in each row, even where the location is cleared.
        QCOMPARE(StoredUpdaterSettings().Version, version);
        QFile::remove(installer);
        QFile::remove(stale);
        StoreUpdaterSettings({});
        SetAutoUpdateEnabled(true);
        ReleaseStoredSettings();
    }

private:
    QTemporaryDir FHome;
    TRecordingLauncher FLauncher;
};

QTEST_GUILESS_MAIN(TestUStartupCheck)
#include "tst_UStartupCheck.moc"
