#include "core/editor/UDialogService.h"
#include "core/editor/USaveGeneratedRtf.h"
#include "core/editor/UShellLauncher.h"
#include "core/model/UsrMessages.h"
#include "platform/rtl/CodePage.h"
#include "platform/rtl/Exception.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace tv;

namespace {

// Answers the save dialog with a queued name and records what it was asked.
class TRecordingDialogs final : public TDialogService
{
public:
    QString GetSaveFileName(QWidget *, const QString &Caption, const QString &Dir, const QString &Filter,
                            const QString &DefaultSuffix) override
    {
        Asked.append({Caption, Dir, Filter, DefaultSuffix});
        if (Answers.isEmpty())
            throw Exception(u"no answer for the save dialog"_qs);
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
const QByteArray EntriesBytes = "{\\rtf1\\ansi\r\n\\pard N\\'e9v\\par\r\n}\r\n";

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
        FDialogs = TRecordingDialogs();
        FLauncher.Opened.clear();
        FMessages.Clear();
        SetDialogService(&FDialogs);
        SetShellLauncher(&FLauncher);
        SetMessageService(&FMessages);
    }
    void cleanup()
    {
        SetDialogService(nullptr);
        SetShellLauncher(nullptr);
        SetMessageService(nullptr);
    }

    void Lines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty") << QString() << QStringList();
        QTest::newRow("closed by CR LF") << u"{\\rtf1\r\n}\r\n"_qs << QStringList{u"{\\rtf1"_qs, u"}"_qs};
        QTest::newRow("open last line") << u"a\r\nb"_qs << QStringList{u"a"_qs, u"b"_qs};
        QTest::newRow("CR and LF alone") << u"a\rb\nc\n"_qs << QStringList{u"a"_qs, u"b"_qs, u"c"_qs};
        QTest::newRow("empty lines kept") << u"a\r\n\r\nb\r\n"_qs << QStringList{u"a"_qs, QString(), u"b"_qs};
    }
    void Lines()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(RtfTextLines(text), lines);
    }

    // Windows-1250, CR LF after every line, no byte-order mark.
    void Bytes()
    {
        QCOMPARE(ToWindows1250Lines(Entries), EntriesBytes);
        QCOMPARE(ToWindows1250Lines({u"Győr"_qs}), QByteArray("Gy\xf5r\r\n"));
        QCOMPARE(ToWindows1250Lines({}), QByteArray());
    }

    // A document text is saved as its lines, each closed with CR LF.
    void SavesText()
    {
        QTemporaryDir dir;
        FDialogs.Answers = {dir.filePath(u"nyilatkozat"_qs)};
        const QString written = SaveGeneratedRtfText(u"{\\rtf1\\ansi\r\n\\pard N\\'e9v\\par\r\n}"_qs);
        QCOMPARE(written, dir.filePath(u"nyilatkozat.rtf"_qs));
        QCOMPARE(Read(written), EntriesBytes);
        QCOMPARE(FLauncher.Opened.size(), 1);
        QVERIFY(FMessages.Messages().isEmpty());
    }

    void NothingToSave()
    {
        QVERIFY(SaveGeneratedRtf(QStringList()).isEmpty());
        QVERIFY(SaveGeneratedRtfText(QString()).isEmpty());
        QVERIFY(FDialogs.Asked.isEmpty());
        QVERIFY(FLauncher.Opened.isEmpty());
    }

    void Cancel()
    {
        QTemporaryDir dir;
        FDialogs.Answers = {QString()};
        QVERIFY(SaveGeneratedRtf(Entries).isEmpty());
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
        QCOMPARE(FLauncher.Opened, QStringList{QUrl::fromLocalFile(target).toString(QUrl::FullyEncoded)});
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

    // Qt's own save dialog, as the program shows it: "nyilatkozat" typed beside
    // "nyilatkozat.rtf" brings the question about "nyilatkozat.rtf" before anything is
    // written; No keeps the file's bytes, and cancelling then writes and opens nothing.
    void ScreenDialogAsksBeforeWriting()
    {
        SetDialogService(nullptr);
        QTemporaryDir dir;
        const QString target = dir.filePath(u"nyilatkozat.rtf"_qs);
        const QByteArray old = "{\\rtf1 the earlier declaration}\r\n";
        {
            QFile f(target);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(old);
        }
        // The dialog opens in the working folder: no folder is proposed.
        const QString cwd = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        QString caption, question, typedText;
        bool typed = false;
        int waited = 0;
        QTimer driver;
        connect(&driver, &QTimer::timeout, [&] {
            QWidget *w = QApplication::activeModalWidget();
            if (auto *box = qobject_cast<QMessageBox *>(w)) {
                question = box->text();
                // What was on disk when the question came.
                if (Read(target) != old)
                    question += u" (already written)"_qs;
                box->button(QMessageBox::No)->click();
            } else if (auto *dialog = qobject_cast<QFileDialog *>(w); dialog && dialog->isVisible()) {
                if (!typed) {
                    caption = dialog->windowTitle();
                    auto *edit = dialog->findChild<QLineEdit *>(u"fileNameEdit"_qs);
                    QVERIFY(edit);
                    edit->clear();
                    // Typed with the focus in the name box, as the user types: the dialog
                    // then leaves the box to what is typed when a file of the folder matches.
                    QApplication::setActiveWindow(dialog);
                    edit->setFocus();
                    QTest::keyClicks(edit, u"nyilatkozat"_qs);
                    // The completer's list offers "nyilatkozat.rtf"; the user does not take it.
                    if (QCompleter *c = edit->completer(); c && c->popup()->isVisible())
                        c->popup()->hide();
                    typedText = edit->text();
                    typed = true;
                    // The Save button, from the event loop: the question runs a loop of its
                    // own, in which this timer must fire again.
                    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
                } else if (!question.isEmpty() || ++waited > 100) {
                    dialog->reject();
                }
            }
        });
        driver.start(20);
        const QString written = SaveGeneratedRtf(Entries);
        driver.stop();
        QDir::setCurrent(cwd);
        QCOMPARE(caption, u"Generált dokumentum mentése..."_qs);
        QCOMPARE(typedText, u"nyilatkozat"_qs);
        QVERIFY2(question.contains(u"nyilatkozat.rtf"_qs) && !question.contains(u"already written"_qs),
                 qPrintable(question));
        QVERIFY(written.isEmpty());
        QCOMPARE(Read(target), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"nyilatkozat.rtf"_qs});
        QVERIFY(FLauncher.Opened.isEmpty());
        QVERIFY(FMessages.Messages().isEmpty());
    }

    // A write that fails is one error box; it opens nothing and leaves the file that was
    // there as it was.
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
        const QByteArray old = "{\\rtf1 the earlier document, longer than what may be written}\r\n";
        {
            QFile f(target);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(old);
        }
        FDialogs.Answers = {target};
        QString written = u"not asked"_qs;
        const auto save = [&] { written = SaveGeneratedRtf(Entries); };
        if (how == u"readonly"_qs) {
            const QFileDevice::Permissions open = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                  QFileDevice::ExeOther;
            QVERIFY(QFile::setPermissions(dir.path(), open));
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
            QFile::setPermissions(folder, open);
        } else {
            // Files may not grow past 16 bytes: the write stops short, as on a full device.
            const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
            rlimit before{};
            getrlimit(RLIMIT_FSIZE, &before);
            rlimit limit = before;
            limit.rlim_cur = 16;
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
            save();
            setrlimit(RLIMIT_FSIZE, &before);
            signal(SIGXFSZ, oldHandler);
        }
        QVERIFY(written.isEmpty());
        QCOMPARE(FMessages.Messages().size(), 1);
        QCOMPARE(FMessages.Messages()[0].Icon, miError);
        QVERIFY(FMessages.Messages()[0].Text.startsWith(u"A fájl nem menthető. "_qs));
        QCOMPARE(Read(target), old);
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{u"alapito.rtf"_qs});
        QVERIFY(FLauncher.Opened.isEmpty());
    }

private:
    TRecordingDialogs FDialogs;
    TRecordingLauncher FLauncher;
    TRecordingMessageService FMessages;
};

QTEST_MAIN(TestUSaveGeneratedRtf)
#include "tst_USaveGeneratedRtf.moc"
