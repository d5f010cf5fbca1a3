#include "core/editor/UDialogService.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tv;
using namespace Qt::StringLiterals;

namespace {

void Write(const QString &Path)
{
    QFile f(Path);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(Path));
    f.write("régi");
}

} // namespace

class TestUDialogService : public QObject
{
    Q_OBJECT

private slots:
    // The dialog on screen: "Minta" typed while "Minta.xml" exists brings the question
    // about "Minta.xml"; No keeps the dialog open, Yes returns the full name.
    void ScreenDialogAsksAboutTheNameItWrites_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }
    void ScreenDialogAsksAboutTheNameItWrites()
    {
        QFETCH(bool, replace);
        QTemporaryDir dir;
        Write(dir.filePath(u"Minta.xml"_s));
        QString question;
        bool typed = false;
        int waited = 0;
        QTimer driver;
        connect(&driver, &QTimer::timeout, [&] {
            QWidget *w = QApplication::activeModalWidget();
            if (auto *box = qobject_cast<QMessageBox *>(w)) {
                question = box->text();
                box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
            } else if (auto *dialog = qobject_cast<QFileDialog *>(w); dialog && dialog->isVisible()) {
                if (!typed) {
                    auto *edit = dialog->findChild<QLineEdit *>(u"fileNameEdit"_s);
                    QVERIFY(edit);
                    edit->setText(u"Minta"_s);
                    typed = true;
                    // What the Save button does, from the event loop: the question it may
                    // bring runs a loop of its own, in which this timer must fire again.
                    QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);

                } else if (!question.isEmpty() || ++waited > 100) {
                    dialog->reject(); // answered, or no question came
                }
            }
        });
        driver.start(20);
        TDialogService service;
        const QString chosen = service.GetSaveFileName(nullptr, u"Mentés"_s, dir.path(), u"XML file-ok (*.xml)"_s,
                                                       u"xml"_s);
        driver.stop();
        QVERIFY2(question.contains(u"Minta.xml"_s), qPrintable(question));
        QCOMPARE(chosen, replace ? dir.filePath(u"Minta.xml"_s) : QString());
    }

    // The scripted service asks as the screen dialog does, and only about existing files.
    void ScriptedDialogAsksAboutTheNameItWrites()
    {
        QTemporaryDir dir;
        Write(dir.filePath(u"Minta.xml"_s));
        TScriptedDialogService dialogs;
        dialogs.AnswerFile(dir.filePath(u"Új"_s));
        QCOMPARE(dialogs.GetSaveFileName(nullptr, QString(), QString(), QString(), u"xml"_s), dir.filePath(u"Új.xml"_s));
        QVERIFY(dialogs.OverwriteAsked.isEmpty());
        dialogs.AnswerFile(dir.filePath(u"Minta"_s));
        dialogs.AnswerOverwrite(false);
        dialogs.AnswerFile(dir.filePath(u"Minta.v2"_s));
        QCOMPARE(dialogs.GetSaveFileName(nullptr, QString(), QString(), QString(), u"xml"_s),
                 dir.filePath(u"Minta.v2"_s));
        QCOMPARE(dialogs.OverwriteAsked, QStringList{dir.filePath(u"Minta.xml"_s)});
        QVERIFY(dialogs.Exhausted());
        // A question nobody scripted is a fault of the test.
        dialogs.AnswerFile(dir.filePath(u"Minta"_s));
        QVERIFY_THROWS_EXCEPTION(std::exception,
                                 dialogs.GetSaveFileName(nullptr, QString(), QString(), QString(), u"xml"_s));
    }
};

QTEST_MAIN(TestUDialogService)
#include "tst_UDialogService.moc"
