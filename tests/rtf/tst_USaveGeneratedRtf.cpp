/*
 * Runs SaveGeneratedRtf with a dialog service and a launcher that record their calls. A test
 * queues the file name the dialog will answer, saves, then checks the question asked, the bytes on
 * disk and the URL opened. The failure cases use real limits of the system, a folder without write
 * permission and a cap on file size, and therefore need Linux. Dialogs and launcher are members
 * shared by the tests, so init empties and installs them each time and cleanup takes them out
 * again.
 */
#include "core/editor/UDialogService.h"
#include "core/editor/UShellLauncher.h"
#include "platform/rtl/Exception.h"
#include "rtf/USaveGeneratedRtf.h"

#include <QtTest>

#include <csignal>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace tv;
using namespace tv::rtf;

namespace {

// Answers the save dialog with a queued name and records what it was asked.
class TRecordingDialogs final : public TDialogService
{
public:
    QString GetSaveFileName(QWidget *, const QString &Caption, const QString &Dir, const QString &Filter,
                            const QString &DefaultSuffix) override
    {
        // Recorded before the answer is looked up, so a question nobody expected still shows in
        // Asked.
        Asked.append({Caption, Dir, Filter, DefaultSuffix});
        // A dialog the test did not plan for raises an error here, since taking the first entry of
        // an empty list is not allowed.
        if (Answers.isEmpty())
            throw Exception(u"no answer for the save dialog"_qs);
        // Completes the name as the tests expect of a dialog: "alapito" becomes "alapito.rtf",
        // while "szerződés.doc" keeps its own suffix.
        return WithDefaultSuffix(Answers.takeFirst(), DefaultSuffix);
    }
    QList<QStringList> Asked;
    QStringList Answers;
};

class TRecordingLauncher final : public TShellLauncher
{
public:
    bool OpenURL(const QString &URL) override
    {
        Opened.append(URL);
        return false; // the answer is not asked
    }
    QStringList Opened;
};

const QStringList Entries = {u"{\\rtf1\\ansi"_qs, u"\\pard N\\'e9v\\par"_qs, u"}"_qs};
// Every entry ends in a carriage return and line feed, the last one too, so the three entries make
// three full lines.
const QByteArray EntriesBytes = "{\\rtf1\\ansi\r\n\\pard N\\'e9v\\par\r\n}\r\n";

// A file that cannot be opened reads as empty, which fails a comparison with the expected bytes.
// No text mode is used, so line ends are compared as they are on disk.
QByteArray Read(const QString &Path)
{
    QFile f(Path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestUSaveGeneratedRtf : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Assigning a new object clears both the recorded questions and any answer left from the
        // test before.
        FDialogs = TRecordingDialogs();
        FLauncher.Opened.clear();
        SetDialogService(&FDialogs);
        SetShellLauncher(&FLauncher);
    }
    void cleanup()
    {
        SetDialogService(nullptr);
        SetShellLauncher(nullptr);
    }

    void NothingToSave()
    {
        // No answer is queued, so showing the dialog would throw; the empty list has to end the
        // save before that.
        SaveGeneratedRtf(QStringList());
        QVERIFY(FDialogs.Asked.isEmpty());
        QVERIFY(FLauncher.Opened.isEmpty());
    }

    void Cancel()
    {
        QTemporaryDir dir;
        // An empty name is how the dialog reports that the user cancelled.
        FDialogs.Answers = {QString()};
        SaveGeneratedRtf(Entries);
        QCOMPARE(FDialogs.Asked.size(), 1);
        QVERIFY(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
        QVERIFY(FLauncher.Opened.isEmpty());
    }

    void SavesAndOpens()
    {
        QTemporaryDir dir;
        FDialogs.Answers = {dir.filePath(u"alapito"_qs)};
        SaveGeneratedRtf(Entries);
        QCOMPARE(FDialogs.Asked.size(), 1);
        // No folder and no name are proposed.
        QCOMPARE(FDialogs.Asked[0],
                 (QStringList{u"Generált dokumentum mentése..."_qs, QString(), u"Rich Text formátum (*.rtf)"_qs, u"rtf"_qs}));
        const QString target = dir.filePath(u"alapito.rtf"_qs);
        QCOMPARE(Read(target), EntriesBytes);
        // The launcher gets a file URL in its fully encoded form, not a path, and with the suffix
        // the dialog added.
        QCOMPARE(FLauncher.Opened, QStringList{QUrl::fromLocalFile(target).toString(QUrl::FullyEncoded)});
        // The saved file is the only one in the folder, so no temporary file stays behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"alapito.rtf"_qs});
    }

    void KeepsGivenSuffix()
    {
        QTemporaryDir dir;
        FDialogs.Answers = {dir.filePath(u"szerződés.doc"_qs)};
        SaveGeneratedRtf(Entries);
        QCOMPARE(Read(dir.filePath(u"szerződés.doc"_qs)), EntriesBytes);
        QCOMPARE(FLauncher.Opened.size(), 1);
    }

    // A write that fails raises the file's error, opens nothing and leaves the file that
    // was there as it was.
    void FailedWriteKeepsTarget_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("read-only folder") << u"readonly"_qs;
        QTest::newRow("device full after 16 bytes") << u"full"_qs;
    }
    void FailedWriteKeepsTarget()
    {
        QFETCH(QString, how);
        QTemporaryDir dir;
        const QString folder = dir.filePath(u"f"_qs);
        QVERIFY(QDir().mkdir(folder));
        const QString target = folder + u"/alapito.rtf"_qs;
        // The old text is longer than the 16 bytes allowed below, so both a shortened and a partly
        // overwritten file would differ from it.
        const QByteArray old = "{\\rtf1 the earlier document, longer than what may be written}\r\n";
        {
            // The block closes the file and flushes its bytes before the save starts.
            QFile f(target);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(old);
        }
        FDialogs.Answers = {target};
        QString error;
        // If nothing is thrown the error stays empty, and the check of its beginning fails further
        // down.
        const auto save = [&] {
            try {
                SaveGeneratedRtf(Entries);
            } catch (const Exception &e) {
                error = e.Message();
            }
        };
        if (how == u"readonly"_qs) {
            const QFileDevice::Permissions open = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                  QFileDevice::ExeOther;
            // A temporary folder is open to its owner only. The others need to pass through it
            // too, or the changed user id would fail here and not at the read-only folder.
            QVERIFY(QFile::setPermissions(dir.path(), open));
            // Only the folder loses its write permission. The old file keeps its own, and the save
            // has to fail all the same.
            QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                      QFileDevice::ReadOther | QFileDevice::ExeOther));
            // The superuser writes anywhere: its file access is checked as another user's
            // for the save (the file-system user id is this thread's alone).
            const bool superuser = geteuid() == 0;
            if (superuser)
                setfsuid(65534);
            save();
            if (superuser)
                setfsuid(0);
            // Gives the permission back so that the temporary folder can be removed at the end.
            QFile::setPermissions(folder, open);
        } else {
            // Files may not grow past 16 bytes: the write stops short, as on a full device.
            const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
            // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending
            // the process. Only the soft limit is lowered, because a process may raise that again
            // without special rights.
            rlimit before{};
            getrlimit(RLIMIT_FSIZE, &before);
            rlimit limit = before;
            limit.rlim_cur = 16;
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
            save();
            // The limit holds for every file the process writes, a test log included, so it is
            // lifted before any result is checked.
            setrlimit(RLIMIT_FSIZE, &before);
            signal(SIGXFSZ, oldHandler);
        }
        // Only the beginning is compared, which leaves room for a reason after the path.
        QVERIFY2(error.startsWith(u"A fájl nem írható: "_qs + target), qPrintable(error));
        QCOMPARE(Read(target), old);
        // No half-written file may remain beside the old one.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{u"alapito.rtf"_qs});
        QVERIFY(FLauncher.Opened.isEmpty());
    }

private:
    TRecordingDialogs FDialogs;
    TRecordingLauncher FLauncher;
};

QTEST_MAIN(TestUSaveGeneratedRtf)
#include "tst_USaveGeneratedRtf.moc"
