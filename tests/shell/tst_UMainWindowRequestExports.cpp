// The request's five side documents through the main window's menu with the real
// template services: the gates, the dialogs filled from the open request, the file
// written and opened, and the request left as it was.

#include "ExportMenuFixture.h"

#include "core/editor/UDialogService.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4EditWithList.h"
#include "request/view/UVisualFirmDoc.h"
#include "shell/UMainWindow.h"
#include "shell/URequestView.h"
#include "shell/UVisualDocument.h"
#include "templates/URTFGeneratorTV.h"
#include "templates/view/Utv4PersonCheckList.h"
#include "templates/view/Utv4PropertyUsage.h"
#include "templates/view/Utv4SubscriberPicker.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace tv;
using namespace tv::shell;
using namespace tv::templates;
using namespace tv::test;

namespace {

// The ampersand marks the menu's mnemonic and is part of the text passed to Menu(), so it has to
// stay in the string.
const QString RequestMenu = u"&Kérelemből"_qs;

} // namespace

class TestUMainWindowRequestExports : public QObject
{
    Q_OBJECT

private slots:
    // When this check fails, Qt Test runs none of the test functions, so they can rely on a
    // started fixture.
    void initTestCase() { QVERIFY(F.StartUp()); }
    void cleanupTestCase() { F.ShutDown(); }
    void init() { F.Init(); }
    void cleanup() { F.Cleanup(); }

    // An empty new Kft registration: no property to declare, no representative to sign.
    void EmptyRegistration()
    {
        F.Window->ÚjBejegyzés(7);
        QVERIFY(F.Window->tvVisualDocument());
        F.Messages.Clear();
        QMenu *menu = OpenMenu();
        // The two gates differ: the property declaration is already blocked in the menu, while the
        // signature specimen stays enabled and finds out only after the click that nobody can
        // sign. That is why the test goes on with the second action and expects a message.
        QVERIFY(!F.Window->Action(u"ActExportPropertyUsage"_qs)->isEnabled());
        QVERIFY(F.Window->Action(u"ActExportGenerateSignatureTemplate"_qs)->isEnabled());
        Choose(menu, u"ActExportGenerateSignatureTemplate"_qs);
        QCOMPARE(F.Messages.Messages().size(), 1);
        QCOMPARE(F.Messages.Messages().first().Text,
                 u"A képviseletre jogosultak között nincs megfelelő\r\nszemély az exportáláshoz!\r\n"
                 u"Kérjük, ellenőrizze a képviseletre jogosultak adatait!"_qs);
        // The refusal has to come before any dialog is shown and before anything is handed to the
        // launcher.
        QVERIFY(F.Dialogs->Shown.isEmpty());
        QVERIFY(F.Launcher.Opened.isEmpty());
    }

    // A filled request: each document's dialog shows what the request holds, and on OK
    // the file is written and opened; the request is not modified.
    void FilledRequest_data()
    {
        // Each row pairs an action with the title of the first dialog it must open. Three rows
        // share a title, so the action name is what tells them apart.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("title");
        QTest::newRow("signature specimen") << u"ActExportGenerateSignatureTemplate"_qs << u"Személy kiválasztása"_qs;
        QTest::newRow("Gt. 23") << u"ActExportGenerateGt23"_qs << u"Személyek kiválasztása"_qs;
        QTest::newRow("acceptance") << u"ActExportAcceptance"_qs << u"Személyek kiválasztása"_qs;
        QTest::newRow("supervisory board") << u"ActExportSupervisor"_qs << u"Személyek kiválasztása"_qs;
        QTest::newRow("property usage") << u"ActExportPropertyUsage"_qs << u"Ingatlanhasználati nyilatkozat"_qs;
    }
    void FilledRequest()
    {
        QFETCH(QString, action);
        QFETCH(QString, title);
        QTemporaryDir dir;
        // Every row works on its own copy in a temporary directory, which also receives the
        // generated document, so the test data stays untouched.
        const QString path = dir.filePath(u"registration-07.xml"_qs);
        QVERIFY(QFile::copy(DataPath(u"request/full/registration-07.xml"_qs), path));
        F.Window->ActFileOpenAccept(path);
        QVERIFY(FirmDoc());
        // The request must start out unmodified, otherwise the same check after the export would
        // say nothing about the export.
        QVERIFY(!FirmDoc()->IsModified());
        F.Messages.Clear();

        QString shown;
        // The handler picks its steps by the dialog's class. A dialog of some other class is left
        // unclicked and shown stays empty, which the later search for the name reports.
        F.Dialogs->Answer([&](QDialog &Dialog) {
            if (auto *picker = qobject_cast<TtvSubscriberPicker *>(&Dialog)) {
                // Two representatives: one is picked, the numbers are typed.
                const QStringList lines = picker->tvEditWithList1->Lines();
                // The lines are read before SetText replaces the editor's text with the first of
                // them.
                shown = lines.join(u'|');
                picker->tvEditWithList1->SetText(lines.value(0));
                picker->tvEdit1->setFocus();
                QTest::keyClicks(picker->tvEdit1, u"ab123456"_qs);
                picker->tvEdit3->setFocus();
                QTest::keyClicks(picker->tvEdit3, u"123456cd"_qs);
                QTest::mouseClick(picker->Button1, Qt::LeftButton);
            } else if (auto *list = qobject_cast<TtvPersonCheckList *>(&Dialog)) {
                QStringList lines;
                for (int i = 0; i < list->CheckListBox1->count(); ++i)
                    lines << list->CheckListBox1->item(i)->text();
                shown = lines.join(u'|');
                QTest::mouseClick(list->Button1, Qt::LeftButton);
            } else if (auto *usage = qobject_cast<TtvPropertyUsage *>(&Dialog)) {
                shown = usage->ComboBox1->currentText() + u'|' + usage->ComboBox2->currentText();
                QTest::mouseClick(usage->Button1, Qt::LeftButton);
            }
            // The result is whatever the click on Button1 left in the dialog, so a button that
            // does not accept the input is not passed off as OK.
            return Dialog.result();
        });
        // The name is given without an extension, yet the file is looked for as dokumentum.rtf:
        // the export has to add the extension itself.
        F.Dialogs->AnswerFile(dir.filePath(u"dokumentum"_qs));
        QVERIFY(F.Window->Action(action)->isEnabled());
        Choose(OpenMenu(), action);
        QVERIFY2(F.Messages.Messages().isEmpty(), qPrintable(F.Messages.Messages().value(0).Text));
        // Comparing the whole list fixes the order as well, first the document's own dialog and
        // then the save dialog; an extra dialog fails too.
        QCOMPARE(F.Dialogs->Shown, (QStringList{title, u"Generált dokumentum mentése..."_qs}));
        QVERIFY2(shown.contains(u"Kovács Anna"_qs), qPrintable(shown));
        const QString written = dir.filePath(u"dokumentum.rtf"_qs);
        const QByteArray bytes = ReadFile(written);
        QVERIFY(bytes.startsWith("{\\rtf1"));
        QVERIFY(bytes.contains("{\\*\\generator Tarvello "));
        QCOMPARE(F.Launcher.Opened, QStringList{QUrl::fromLocalFile(written).toString(QUrl::FullyEncoded)});
        QVERIFY(!FirmDoc()->IsModified());
        QVERIFY(F.Dialogs->Exhausted());
    }

private:
    // Returns null when no document is open or the open one is not a request, so callers check the
    // pointer before using it.
    request::view::TtvVisualFirmDoc *FirmDoc()
    {
        TtvVisualDocument *frame = F.Window->tvVisualDocument();
        auto *view = frame ? qobject_cast<TtvRequestView *>(frame->tvVisualFirmDoc()) : nullptr;
        return view ? view->tvVisualFirmDoc() : nullptr;
    }
    // The request's export menu, open as the user opens it.
    QMenu *OpenMenu()
    {
        QMenu *menu = F.Window->Menu(RequestMenu);
        if (!menu)
            return nullptr;
        // popup() returns at once, unlike exec(), so the test can go on and click in the open
        // menu.
        menu->popup(F.Window->mapToGlobal(QPoint(20, 20)));
        if (!QTest::qWaitForWindowExposed(menu))
            return nullptr;
        return menu;
    }
    // Clicks the action's line in the open menu.
    void Choose(QMenu *Menu, const QString &Action)
    {
        // QVERIFY can only be used in a function returning void. A failure leaves just this
        // helper, and the calling test runs on.
        QVERIFY(Menu);
        QAction *a = F.Window->Action(Action);
        QVERIFY(Menu->actions().contains(a));
        // The click lands in the middle of the action's line, in the menu's own coordinates.
        // Unlike a call to trigger(), it passes through the menu's mouse handling.
        QTest::mouseClick(Menu, Qt::LeftButton, {}, Menu->actionGeometry(a).center());
    }

    TExportMenuFixture F;
};

QTEST_MAIN(TestUMainWindowRequestExports)
#include "tst_UMainWindowRequestExports.moc"
