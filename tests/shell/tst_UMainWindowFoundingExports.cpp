// The side documents of a company's foundation through the main window with the real
// template services: each action on a Bt and a Kkt model contract and on both kinds of
// Kft founding document writes and opens its file, and the document stays as it was.

#include "ExportMenuFixture.h"

#include "core/editor/UDialogService.h"
#include "shell/UDocumentView.h"
#include "shell/UMainWindow.h"
#include "shell/UVisualDocument.h"
#include "templates/URTFGeneratorCommon.h"
#include "templates/URTFGeneratorTV.h"
#include "templates/view/UFoundingChoiceForm.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace tv;
using namespace tv::shell;
using namespace tv::templates;
using namespace tv::test;
using namespace Qt::StringLiterals;

// The rows in Documents_data feed Documents, which runs one export per row; the fixture F holds
// the window, the scripted dialogs, the recorded messages and the recorded launches. Answers are
// queued in F before an action is triggered, because the dialogs open while the action is still
// running.
class TestUMainWindowFoundingExports : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(F.StartUp()); }
    void cleanupTestCase() { F.ShutDown(); }
    void init() { F.Init(); }
    void cleanup() { F.Cleanup(); }

    void Documents_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("action");
        // The choosing form is expected for the Kkt contract and for the minutes and power of
        // attorney of lo-kft.xml. The Bt contract and the single-member founding document give no
        // such choice, nor do the members list and the payment papers.
        QTest::addColumn<bool>("dialog"); // whether there is anyone to choose
        QTest::addColumn<QString>("written"); // a text the document holds, as RTF
        // The expected text passes through TextToRtf, so accented letters are compared in the form
        // in which they stand in the generated file.
        QTest::newRow("Bt minutes") << u"szm-bt.xml"_s << u"ActExportFoundingDecision"_s << false
                                    << TextToRtf(u"Beltag Béla beltag"_s);
        QTest::newRow("Bt power of attorney") << u"szm-bt.xml"_s << u"ActExportAuthorization"_s << false
                                              << TextToRtf(u"MEGHATALMAZÁS"_s);
        QTest::newRow("Kkt minutes") << u"szm-kkt.xml"_s << u"ActExportFoundingDecision"_s << true
                                     << TextToRtf(u"Közkereseti Társaság"_s);
        QTest::newRow("Kkt power of attorney") << u"szm-kkt.xml"_s << u"ActExportAuthorization"_s << true
                                               << TextToRtf(u"Čapek Kkt."_s);
        QTest::newRow("Kft minutes") << u"lo-kft.xml"_s << u"ActExportFoundingDecision"_s << true
                                     << TextToRtf(u"alakuló taggyűléséről"_s);
        QTest::newRow("Kft power of attorney") << u"lo-kft.xml"_s << u"ActExportAuthorization"_s << true
                                               << TextToRtf(u"Čapek Kft."_s);
        QTest::newRow("Kft members list") << u"lo-kft.xml"_s << u"ActExportMembersList"_s << false
                                          << TextToRtf(u"TAGJEGYZÉK"_s);
        QTest::newRow("Kft deposit") << u"lo-kft.xml"_s << u"ActExportDepositPayment"_s << false
                                     << TextToRtf(u"pénzforgalmi számlájára"_s);
        QTest::newRow("Kft apport") << u"lo-kft.xml"_s << u"ActExportApportPayment"_s << false
                                    << TextToRtf(u"Laptop megnevezésű"_s);
        // The same action as in "Kft minutes" has to yield a different document here: with one
        // member it is a decision, and no form comes up.
        QTest::newRow("single-member decision") << u"lo-ekft.xml"_s << u"ActExportFoundingDecision"_s << false
                                                << TextToRtf(u"ALAPÍTÓI HATÁROZAT"_s);
        QTest::newRow("single-member power of attorney") << u"lo-ekft.xml"_s << u"ActExportAuthorization"_s << false
                                                         << TextToRtf(u"Egyedül Kft."_s);
        QTest::newRow("single-member members list") << u"lo-ekft.xml"_s << u"ActExportMembersList"_s << false
                                                    << TextToRtf(u"üzletrészének mértéke: 100%"_s);
        QTest::newRow("single-member deposit") << u"lo-ekft.xml"_s << u"ActExportDepositPayment"_s << false
                                               << TextToRtf(u"alapítója a pénzbeli vagyoni hozzájárulását"_s);
        QTest::newRow("single-member apport") << u"lo-ekft.xml"_s << u"ActExportApportPayment"_s << false
                                              << TextToRtf(u"Gép megnevezésű"_s);
    }
    // Opens a copy of the fixture, runs the action with queued answers, then checks in turn the
    // messages, the dialogs, the file, the launch and the untouched source.
    void Documents()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, action);
        QFETCH(bool, dialog);
        QFETCH(QString, written);
        QTemporaryDir dir;
        // Working on a copy keeps the shared test data out of reach of the window, and the
        // generated file lands in the same temporary folder.
        const QString path = dir.filePath(fixture);
        QVERIFY(QFile::copy(DataPath(u"templates/"_s + fixture), path));
        F.Window->ActFileOpenAccept(path);
        TtvDocumentView *view = OpenView();
        QVERIFY(view);
        QVERIFY(!view->IsDocumentModified());
        // Number and bytes are taken before the export, as the base for the comparison at the end.
        const quint64 generation = view->XMLDocument().ModificationGeneration();
        const QByteArray before = view->XMLDocument().SaveToBytes();
        // Anything reported while opening the file is dropped, so a message found later comes from
        // the export.
        F.Messages.Clear();

        QString title;
        if (dialog)
            F.Dialogs->Answer([&](QDialog &Dialog) {
                // The title is noted before the type check, so when a different dialog comes up
                // the later check can print which one it was.
                title = Dialog.windowTitle();
                auto *form = qobject_cast<TtvFoundingChoiceForm *>(&Dialog);
                if (!form)
                    return int(QDialog::Rejected);
                // Clicking the form's own button runs its real handler, and the result it leaves
                // is handed back as the dialog's answer.
                QTest::mouseClick(form->Button1, Qt::LeftButton);
                return Dialog.result();
            });
        // The name is given without a suffix; the export is expected to write "dokumentum.rtf".
        F.Dialogs->AnswerFile(dir.filePath(u"dokumentum"_s));
        QAction *a = F.Window->Action(action);
        QVERIFY(a->isEnabled());
        a->trigger();
        // value(0) gives an empty message when the list is empty, so building the failure text
        // needs no element to be there.
        QVERIFY2(F.Messages.Messages().isEmpty(), qPrintable(F.Messages.Messages().value(0).Text));
        if (dialog)
            QVERIFY2(title == u"Tagok kiválasztása"_s || title == u"Cégjegyzésre jogosult kiválasztása"_s,
                     qPrintable(title));
        QCOMPARE(F.Dialogs->Shown.last(), u"Generált dokumentum mentése..."_s);
        // The choosing form comes first and the save dialog last, hence two titles with a choice
        // and one without.
        QCOMPARE(F.Dialogs->Shown.size(), dialog ? 2 : 1);
        const QString file = dir.filePath(u"dokumentum.rtf"_s);
        const QByteArray bytes = ReadFile(file);
        QVERIFY(bytes.startsWith("{\\rtf1"));
        // toLatin1 could not carry letters such as Č; it suits this comparison because the row's
        // text is already RTF.
        QVERIFY2(bytes.contains(written.toLatin1()), qPrintable(written));
        QCOMPARE(F.Launcher.Opened, QStringList{QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded)});
        // Three measures are taken, since an edit that failed to set the modified flag would still
        // show in the generation number or the saved bytes.
        QVERIFY(!view->IsDocumentModified());
        QCOMPARE(view->XMLDocument().ModificationGeneration(), generation);
        QCOMPARE(view->XMLDocument().SaveToBytes(), before);
        // An answer left over would mean that an expected dialog never opened.
        QVERIFY(F.Dialogs->Exhausted());
    }

    // Beside "tagjegyzek.rtf", a typed "tagjegyzek" asks about replacing that file first.
    void ReplaceQuestionForTheSuffixedName()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"lo-ekft.xml"_s);
        QVERIFY(QFile::copy(DataPath(u"templates/lo-ekft.xml"_s), path));
        F.Window->ActFileOpenAccept(path);
        QVERIFY(OpenView());
        // The existing file carries the full name while the answer below is typed without ".rtf",
        // so the question comes up only if the suffix is added before the check.
        QFile old(dir.filePath(u"tagjegyzek.rtf"_s));
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
        // Closing writes out the buffer and lets go of the file before the export looks at it.
        old.close();
        F.Messages.Clear();
        // The answer has to be in place before the trigger, as the question is asked during it.
        F.Messages.SetNextAnswer(idNo);
        F.Dialogs->AnswerFile(dir.filePath(u"tagjegyzek"_s));
        F.Window->Action(u"ActExportMembersList"_s)->trigger();
        QCOMPARE(F.Messages.Messages().size(), 1);
        QVERIFY2(F.Messages.Messages().first().Text.contains(u"tagjegyzek.rtf"_s), qPrintable(F.Messages.Messages().first().Text));
        // After a No the old three bytes must still be there, and the launcher must have received
        // nothing.
        QCOMPARE(ReadFile(dir.filePath(u"tagjegyzek.rtf"_s)), QByteArray("old"));
        QVERIFY(F.Launcher.Opened.isEmpty());
    }

private:
    // Gives the view of the file just opened, whether it is a contract or a founding document, or
    // null when there is no frame.
    TtvDocumentView *OpenView()
    {
        TtvVisualDocument *frame = F.Window->tvVisualDocument();
        if (!frame)
            return nullptr;
        // A contract view may exist without a file of its own, so its file name decides; otherwise
        // it would hide the founding document.
        if (frame->tvVisualSZMDoc() && !frame->tvVisualSZMDoc()->FileName().isEmpty())
            return frame->tvVisualSZMDoc();
        return frame->tvVisualLODoc();
    }

    TExportMenuFixture F;
};

QTEST_MAIN(TestUMainWindowFoundingExports)
#include "tst_UMainWindowFoundingExports.moc"
