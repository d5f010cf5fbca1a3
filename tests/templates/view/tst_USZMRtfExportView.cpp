// The model contract's editable RTF from its entry: Qt's own save dialog, the question
// before a file is replaced, the file written and handed to the launcher; nothing at all
// for a type without a template.

#include "TestSupport.h"

#include "contract/SZMFiles.h"
#include "core/editor/UDialogService.h"
#include "core/editor/USaveGeneratedRtf.h"
#include "core/editor/UShellLauncher.h"
#include "core/model/Startup.h"
#include "core/model/UsrMessages.h"
#include "core/model/VerString.h"
#include "platform/rtl/CodePage.h"
#include "templates/USZMRtfExport.h"
#include "templates/view/USZMRtfExportView.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

using namespace tv;
using namespace tv::templates;
using namespace Qt::StringLiterals;

namespace {

// Stands in for the system's launcher: every URL is kept in Opened and reported as opened, so the
// export carries on as after a success while no program starts.
class TRecordingLauncher final : public TShellLauncher
{
public:
    bool OpenURL(const QString &URL) override
    {
        Opened.append(URL);
        return true;
    }
    QStringList Opened;
};

QByteArray Read(const QString &Path)
{
    // A file that can't be opened reads as empty bytes, so a missing target fails a comparison
    // with real content just as a wrong one does.
    QFile f(Path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::unique_ptr<contract::TSZMFile> Open(const QString &Name)
{
    // The document information is filled from the path first, because OpenSZMFile takes it as
    // input. The caller owns the result and keeps it while it uses file->Root.
    const QString path = tv::test::DataPath(u"contract/"_s + Name);
    TDocumentInformation info;
    GetFileDocumentInformation(path, info);
    return contract::OpenSZMFile(path, info);
}

} // namespace

class TestUSZMRtfExportView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        StartUp();
        SetProgramFileVersionForTests(u"4.26.2.0"_s);
    }
    void cleanupTestCase() { ShutDown(); }
    void init()
    {
        // The recorders are members shared by all the tests, so they are emptied here; otherwise
        // the count of one opened file would include earlier tests.
        FLauncher.Opened.clear();
        FMessages.Clear();
        SetShellLauncher(&FLauncher);
        SetMessageService(&FMessages);
    }
    void cleanup()
    {
        // A scripted dialog service is a local of its test and no longer exists here, so its
        // pointer is dropped before the next test can reach it.
        SetDialogService(nullptr);
        SetShellLauncher(nullptr);
        SetMessageService(nullptr);
    }

    // "szerzodes" typed beside "szerzodes.rtf" asks about "szerzodes.rtf" before anything
    // is written; Yes writes the contract there and opens it.
    void SavesThroughTheDialog()
    {
        const auto file = Open(u"kft.xml"_s);
        QTemporaryDir dir;
        const QString target = dir.filePath(u"szerzodes.rtf"_s);
        const QByteArray old = "{\\rtf1 the earlier contract}\r\n";
        {
            // The inner scope closes the file, so the old bytes are on disk before the export
            // meets them.
            QFile f(target);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(old);
        }
        const QString cwd = QDir::currentPath();
        // The name typed below has no directory, so the working directory is what ties it to the
        // temporary one.
        QVERIFY(QDir::setCurrent(dir.path()));
        QString caption, question, typedText;
        bool typed = false;
        int waited = 0;
        QTimer driver;
        // The export blocks inside modal dialogs, so a timer works them from their own event
        // loops. Each tick handles whichever modal window is on top: first the file dialog gets
        // its name, then the question gets its Yes.
        connect(&driver, &QTimer::timeout, [&] {
            QWidget *w = QApplication::activeModalWidget();
            if (auto *box = qobject_cast<QMessageBox *>(w)) {
                question = box->text();
                // Compared while the question is still open: a changed file means it was written
                // before the answer, and the added words make the check on the question fail.
                if (Read(target) != old)
                    question += u" (already written)"_s;
                box->button(QMessageBox::Yes)->click();
            } else if (auto *dialog = qobject_cast<QFileDialog *>(w); dialog && dialog->isVisible()) {
                if (!typed) {
                    caption = dialog->windowTitle();
                    auto *edit = dialog->findChild<QLineEdit *>(u"fileNameEdit"_s);
                    QVERIFY(edit);
                    edit->clear();
                    QApplication::setActiveWindow(dialog);
                    edit->setFocus();
                    QTest::keyClicks(edit, u"szerzodes"_s);
                    // An open completion popup is hidden so that it doesn't stand over the dialog
                    // when this is accepted; typedText then shows that completion left the name as
                    // typed.
                    if (QCompleter *c = edit->completer(); c && c->popup()->isVisible())
                        c->popup()->hide();
                    typedText = edit->text();
                    typed = true;
                    // Queued so that this slot returns first: accepting opens the question in a
                    // nested event loop, and the timer must be able to fire again to answer it.
                    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
                } else if (++waited > 200) {
                    dialog->reject();
                }
            }
        });
        driver.start(20);
        const QString written = ExportSzmDocumentRtf(file->Root, tvSZMKft);
        driver.stop();
        // Restored before the checks, since a failing one returns at once and would leave the
        // later tests in the temporary directory.
        QDir::setCurrent(cwd);
        QCOMPARE(caption, u"Generált dokumentum mentése..."_s);
        QCOMPARE(typedText, u"szerzodes"_s);
        QVERIFY2(question.contains(u"szerzodes.rtf"_s) && !question.contains(u"already written"_s),
                 qPrintable(question));
        // Canonical paths are compared because one directory can be spelled in two ways, for
        // example through a symbolic link.
        QCOMPARE(QFileInfo(written).canonicalFilePath(), QFileInfo(target).canonicalFilePath());
        const QByteArray bytes = Read(target);
        // The expected bytes come from the same generator, so this checks the line splitting,
        // encoding and saving, not the contract's wording.
        QCOMPARE(bytes, ToWindows1250Lines(RtfTextLines(GenerateSzmRtf(file->Root, tvSZMKft))));
        QVERIFY(bytes.startsWith("{\\rtf1"));
        // 0x85 is the ellipsis in Windows-1250; UTF-8 would write it as E2 80 A6.
        QVERIFY(bytes.contains("\x85"));
        QCOMPARE(FLauncher.Opened.size(), 1);
        QVERIFY(FLauncher.Opened.first().endsWith(u"szerzodes.rtf"_s));
        QVERIFY(FMessages.Messages().isEmpty());
    }

    // A type without a template shows no dialog and writes nothing.
    void NothingWithoutTemplate_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("type");
        QTest::newRow("Kkt") << u"kkt.xml"_s << int(tvSZMKkt);
        QTest::newRow("egyéni cég") << u"ec.xml"_s << int(tvSZMEc);
        QTest::newRow("single-member Zrt") << u"egysz_zrt.xml"_s << int(tvSZM1szZrt);
        // The Kft fixture again, which does export as tvSZMKft: the type passed in decides, not
        // the document's content.
        QTest::newRow("undefined") << u"kft.xml"_s << int(tvSZMUndefined);
    }
    void NothingWithoutTemplate()
    {
        QFETCH(QString, fixture);
        QFETCH(int, type);
        const auto file = Open(fixture);
        TScriptedDialogService dialogs;
        SetDialogService(&dialogs);
        QVERIFY(ExportSzmDocumentRtf(file->Root, TtvSZMType(type)).isEmpty());
        QVERIFY(dialogs.Shown.isEmpty());
        QVERIFY(FLauncher.Opened.isEmpty());
        QVERIFY(FMessages.Messages().isEmpty());
    }

    // Cancelling writes and opens nothing.
    void Cancelled()
    {
        const auto file = Open(u"zrt.xml"_s);
        TScriptedDialogService dialogs;
        // An empty file name is the scripted form of cancelling the save dialog.
        dialogs.AnswerFile(QString());
        SetDialogService(&dialogs);
        QVERIFY(ExportSzmDocumentRtf(file->Root, tvSZMZrt).isEmpty());
        // The dialog must have come up, which tells a cancelled export from a type without a
        // template, where the result is empty too.
        QCOMPARE(dialogs.Shown, QStringList{u"Generált dokumentum mentése..."_s});
        QVERIFY(FLauncher.Opened.isEmpty());
    }

private:
    TRecordingLauncher FLauncher;
    TRecordingMessageService FMessages;
};

QTEST_MAIN(TestUSZMRtfExportView)
#include "tst_USZMRtfExportView.moc"
