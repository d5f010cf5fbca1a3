/*
 * Checks what is decided about an installer downloaded earlier: whether it may be used, which
 * files are deleted and whether its stored location is emptied. Each row gets its own temporary
 * folder tree with real files, and CheckPendingUpdate is called once on it. The test then compares
 * the returned record and looks at the disk. A recording launcher is set for the whole run, so an
 * attempt to start the installer would be noticed.
 */
#include "ShellFakes.h"

#include "shell/UUpdateThread.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tv;
using namespace tv::shell;
using namespace tv::test;

namespace {

const QByteArray Installer = "MZ telepítő";

void Write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // Stops the whole run, since a file that was never written would look like a deleted one in
    // the checks below.
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    // The file is closed when f goes out of scope, so the bytes are on disk before the caller goes
    // on.
    f.write(bytes);
}

} // namespace

class TestCheckPendingUpdate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { SetShellLauncher(&FLauncher); }
    void cleanupTestCase() { SetShellLauncher(nullptr); }

    void Cases_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("autoUpdate");
        QTest::addColumn<bool>("goodDigest");
        QTest::addColumn<bool>("inUpdateFolder");
        QTest::addColumn<bool>("verified");
        QTest::addColumn<bool>("deleted");     // the installer
        QTest::addColumn<bool>("staleDeleted"); // the other installers
        QTest::addColumn<bool>("emptied");      // "FrissítőFájlHelye"
        // The installer stays and its location is kept, while the other installer in the update
        // folder is removed.
        QTest::newRow("verified newer") << "4.27.0.0" << true << true << true << true << false << true << false;
        QTest::newRow("digest mismatch") << "4.27.0.0" << true << false << true << false << true << false << true;
        // The digest is wrong here as well, yet nothing is deleted or emptied: with automatic
        // updates off the files are left alone.
        QTest::newRow("automatic update off") << "4.27.0.0" << false << false << true << false << false << false << false;
        QTest::newRow("same version") << "4.26.2" << true << false << true << false << false << false << false;
        QTest::newRow("older version") << "4.25.0.0" << true << false << true << false << false << false << false;
        // A file outside the folder is not deleted, nor are its neighbours; only the stored
        // location is emptied.
        QTest::newRow("outside the update folder") << "4.27.0.0" << true << false << false << false << false << false << true;
    }
    void Cases()
    {
        QFETCH(QString, version);
        QFETCH(bool, autoUpdate);
        QFETCH(bool, goodDigest);
        QFETCH(bool, inUpdateFolder);
        QFETCH(bool, verified);
        QFETCH(bool, deleted);
        QFETCH(bool, staleDeleted);
        QFETCH(bool, emptied);
        QTemporaryDir root;
        // The closing slash is needed because file names are appended to the folder directly.
        const QString folder = root.filePath(QStringLiteral("frissítés/"));
        QDir().mkpath(folder);
        const QString installer = inUpdateFolder ? folder + QStringLiteral("tv.exe") : root.filePath(QStringLiteral("máshol/tv.exe"));
        Write(installer, Installer);
        Write(folder + QStringLiteral("régi.exe"), "régi");
        // Lies beside the installer wherever that is, to show that cleaning up is tied to the
        // update folder and not to the installer's own folder.
        Write(QFileInfo(installer).absolutePath() + QStringLiteral("/szomszéd.exe"), "szomszéd");
        const QString hash = QString::fromLatin1(
            QCryptographicHash::hash(goodDigest ? Installer : QByteArray("más"), QCryptographicHash::Md5).toHex());

        const TPendingUpdateResult r =
            CheckPendingUpdate({version, installer, hash}, autoUpdate, QStringLiteral("4.26.2.0"), folder);
        QVERIFY(FLauncher.Opened.isEmpty());
        QCOMPARE(r.VerifiedInstaller, verified ? installer : QString());
        QCOMPARE(QFile::exists(installer), !deleted);
        QCOMPARE(r.Changed, emptied);
        QCOMPARE(r.Stored.Location, emptied ? QString() : installer);
        // Version and hash come back unchanged even when the location is emptied.
        QCOMPARE(r.Stored.Version, version);
        QCOMPARE(r.Stored.Hash, hash);
        QCOMPARE(QFile::exists(folder + QStringLiteral("régi.exe")), !staleDeleted);
        if (!inUpdateFolder)
            QVERIFY(QFile::exists(root.filePath(QStringLiteral("máshol/szomszéd.exe"))));
    }

private:
    TRecordingLauncher FLauncher;
};

QTEST_GUILESS_MAIN(TestCheckPendingUpdate)
#include "tst_CheckPendingUpdate.moc"
