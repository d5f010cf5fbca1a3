// The desktop's launcher: whether the opener it runs started the address's program is
// known when it returns. A stand-in "xdg-open" early on PATH plays each outcome.
#include "shell/ShellSeams.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tv;
using namespace tv::shell;

// Runs the real desktop launcher against a shell script that is rewritten for every row.
class TestShellSeams : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(FBin.isValid());
        FPath = qgetenv("PATH");
        // The folder goes in front, so its xdg-open is found before any installed one. The rest of
        // PATH stays, since the scripts call dirname and sleep.
        qputenv("PATH", QFile::encodeName(FBin.path()) + ':' + FPath);
    }
    void cleanupTestCase() { qputenv("PATH", FPath); }

    void DesktopLauncherKnowsTheOutcome_data()
    {
        QTest::addColumn<QByteArray>("opener"); // the stand-in's body; empty: none on PATH
        QTest::addColumn<bool>("opened");
        // Writes the address it was given into a file named url beside the script, for the test to
        // read back.
        QTest::newRow("opened") << QByteArray("echo \"$1\" > \"$(dirname \"$0\")/url\"; exit 0") << true;
        QTest::newRow("no browser") << QByteArray("exit 3") << false;
        // The opener is still running after 5 s, while the test allows the launcher 4 s: it must
        // return early and report success.
        QTest::newRow("browser in front of the opener") << QByteArray("sleep 5") << true;
    }
    void DesktopLauncherKnowsTheOutcome()
    {
        QFETCH(QByteArray, opener);
        QFETCH(bool, opened);
        const QString script = FBin.filePath(QStringLiteral("xdg-open"));
        QFile f(script);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("#!/bin/sh\n" + opener + "\n");
        // Closing flushes the script, and Linux can refuse to run a file that is still open for
        // writing.
        f.close();
        QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // An address left by another row must not pass for this one's.
        QFile::remove(FBin.filePath(QStringLiteral("url")));
        // With no launcher set, ShellLauncher() gives the desktop's own.
        SetShellLauncher(nullptr);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(ShellLauncher()->OpenURL(QStringLiteral("http://127.0.0.1:8080/a")), opened);
        QVERIFY2(clock.elapsed() < 4000, "the launcher waited for the browser");
        if (QTest::currentDataTag() == QByteArray("opened")) {
            QFile url(FBin.filePath(QStringLiteral("url")));
            QVERIFY(url.open(QIODevice::ReadOnly));
            QCOMPARE(url.readAll().trimmed(), QByteArray("http://127.0.0.1:8080/a"));
        }
    }

private:
    QTemporaryDir FBin;
    QByteArray FPath;
};

QTEST_MAIN(TestShellSeams)
#include "tst_ShellSeams.moc"
