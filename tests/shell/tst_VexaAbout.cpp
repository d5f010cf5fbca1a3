/*
 * Drives the about and welcome windows with a fixed program version and a recording launcher in
 * place of the real one. init() and cleanup() set and undo that process-wide state around each
 * test, and tests that depend on the server name load it from a temporary folder before creating
 * their window. Links are followed by taking the address out of a label's rich text and emitting
 * the label's own signal, after which the launcher's list shows what was opened.
 */
#include "ShellFakes.h"

#include "core/model/VerString.h"
#include "shell/FirstRunAbout.h"
#include "net/UTVHost.h"
#include "shell/VexaAbout.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

using namespace tv;
using namespace tv::shell;
using namespace tv::net;

namespace {

// Reads the label as rich text, so tags vanish and entities become characters: &lt;b&gt; comes
// back as <b>.
QString PlainText(const QLabel *Label)
{
    QTextDocument doc;
    doc.setHtml(Label->text());
    return doc.toPlainText();
}

QString Href(const QLabel *Label)
{
    QTextDocument doc;
    doc.setHtml(Label->text());
    // toHtml() rewrites the markup in Qt's own form with double-quoted attributes, which is what
    // the pattern relies on. The first link wins, and a label without one yields an empty string.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("href=\"([^\"]*)\"")).match(doc.toHtml());
    QTextDocument decode;
    decode.setHtml(m.captured(1));
    return decode.toPlainText();
}

void UseHost(const QByteArray &Host)
{
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral(".TV_HOSTNAME")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(Host);
    // Closing flushes the bytes to disk before the loader opens the file. The folder is deleted
    // when this function returns, so the name has to be read during the call below.
    f.close();
    LoadServerHostName(dir.path());
}

// Where TV_SCREENSHOT_DIR is set, a picture of the window for looking at.
void Picture(QWidget *Window, const QString &Name)
{
    const QString dir = qEnvironmentVariable("TV_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        Window->grab().save(dir + QLatin1Char('/') + Name);
}

} // namespace

class TestAboutWindows : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        SetShellLauncher(&FLauncher);
        // The launcher belongs to the test object and lives through all its tests, so addresses
        // recorded by an earlier one must go.
        FLauncher.Opened.clear();
        SetProgramFileVersionForTests(QStringLiteral("4.26.2.0"));
    }
    void cleanup()
    {
        // Runs after a failed test too, so a fake version, host or launcher does not leak into the
        // next one.
        SetShellLauncher(nullptr);
        ClearServerHostName();
        SetProgramFileVersionForTests(QString());
    }

    void AboutShowsTheVersion()
    {
        QString version;
        // ShowAboutBox() blocks until the box closes, so the checks are queued beforehand and run
        // inside its event loop. The Return key then ends the box and lets the test go on.
        QTimer::singleShot(0, this, [&] {
            auto *about = qobject_cast<TfrmVexaAbout *>(QApplication::activeModalWidget());
            QVERIFY(about);
            version = about->Label1->text();
            Picture(about, QStringLiteral("about.png"));
            QTest::keyClick(about, Qt::Key_Return);
        });
        ShowAboutBox(nullptr);
        // The expected text has a leading space and a "v" before the version set in init().
        QCOMPARE(version, QStringLiteral(" v4.26.2.0"));
    }

    void BuildTimeToggles()
    {
        TfrmVexaAbout about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        // The build time changes from build to build, so its shape is tested and not its value.
        QVERIFY(QRegularExpression(QStringLiteral("^Build \\d{4}\\.\\d\\d\\.\\d\\d \\d\\d:\\d\\d:\\d\\d$"))
                    .match(about.BuildHint())
                    .hasMatch());
        QVERIFY(about.Label1->toolTip().isEmpty());
        // The first double click puts the build time into the tooltip and the second takes it away
        // again.
        QTest::mouseDClick(about.Label1, Qt::LeftButton);
        QCOMPARE(about.Label1->toolTip(), about.BuildHint());
        QTest::mouseDClick(about.Label1, Qt::LeftButton);
        QVERIFY(about.Label1->toolTip().isEmpty());
    }

    void Links_data()
    {
        QTest::addColumn<QByteArray>("host");
        QTest::addColumn<QString>("label3");
        QTest::addColumn<QString>("url3");
        QTest::addColumn<QString>("url5");
        QTest::newRow("address") << QByteArray("127.0.0.1:8443")
                                 << QStringLiteral("További információ a Tarvelloról: 127.0.0.1:8443")
                                 << QStringLiteral("https://127.0.0.1:8443")
                                 << QStringLiteral("https://127.0.0.1:8443/hibabejelentes");
        // A host that looks like markup must be escaped in the label. Unescaped, <b>x</b> would be
        // read as bold and the plain text would end in just "x".
        QTest::newRow("markup stays text") << QByteArray("<b>x</b>")
                                           << QStringLiteral("További információ a Tarvelloról: <b>x</b>")
                                           << QStringLiteral("https://<b>x</b>")
                                           << QStringLiteral("https://<b>x</b>/hibabejelentes");
    }
    void Links()
    {
        QFETCH(QByteArray, host);
        QFETCH(QString, label3);
        QFETCH(QString, url3);
        QFETCH(QString, url5);
        // The host is in place before the window is constructed, so the labels can be built from
        // it.
        UseHost(host);
        TfrmVexaAbout about;
        QCOMPARE(PlainText(about.Label3), label3);
        QVERIFY(PlainText(about.Label5).endsWith(QStringLiteral("/hibabejelentes oldalon jelezzék.")));
        // Emitting the signal stands in for a click on the link, without having to find where the
        // link sits inside the label.
        Q_EMIT about.Label3->linkActivated(Href(about.Label3));
        Q_EMIT about.Label5->linkActivated(Href(about.Label5));
        // Compares the whole list, so a missing, extra or swapped launch fails as well as a wrong
        // address.
        QCOMPARE(FLauncher.Opened, (QStringList{url3, url5}));
    }

    void LicenceWithoutFileDoesNothing()
    {
        // The rest holds only while no licenc.htm lies beside the test program, so that is
        // established first.
        QVERIFY(!QFile::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/licenc.htm")));
        TfrmVexaAbout about;
        QCOMPARE(PlainText(about.Label7), QStringLiteral("Licencfeltételek"));
        QVERIFY(about.Label7->y() > about.Label5->y());
        // No licence file is shipped here: no link is shown for it.
        about.show();
        // isVisible() is false for any child of a window not yet shown, so this tells something
        // only after show().
        QVERIFY(!about.Label7->isVisible());
        // Even if the signal arrives although the label is hidden, nothing may be opened.
        Q_EMIT about.Label7->linkActivated(Href(about.Label7));
        QVERIFY(FLauncher.Opened.isEmpty());
    }

    void Welcome()
    {
        UseHost("127.0.0.1:8443");
        TfrmFirstRunAbout welcome;
        welcome.show();
        QVERIFY(QTest::qWaitForWindowExposed(&welcome));
        Picture(&welcome, QStringLiteral("welcome.png"));
        QCOMPARE(welcome.size(), QSize(622, 457));
        QCOMPARE(welcome.Label1->text(), QStringLiteral("Tarvello 4.26"));
        QVERIFY(welcome.Label2->text().startsWith(QStringLiteral("Tarvello 4.26")));
        QCOMPARE(welcome.CheckBox1->text(), QStringLiteral("Ez az ablak minden induláskor jelenjen meg"));
        QVERIFY(welcome.CheckBox1->isChecked());
        QTest::mouseClick(welcome.Label4, Qt::LeftButton);
        // The launcher was emptied in init(), so exactly one entry means that a single click
        // opened a single address.
        QCOMPARE(FLauncher.Opened, QStringList{QStringLiteral("https://127.0.0.1:8443")});
        // A click on this image dismisses the window.
        QTest::mouseClick(welcome.Image2, Qt::LeftButton);
        QVERIFY(!welcome.isVisible());
    }

private:
    test::TRecordingLauncher FLauncher;
};

// Supplies main() with a QApplication, which widgets need. The .moc include below is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestAboutWindows)
#include "tst_VexaAbout.moc"
