// A request saved with an attachment opens again by every way the main window opens a
// file: the recent-files entry, the Open dialog and the command line.

#include "ShellFakes.h"
#include "TestSupport.h"

#include "core/editor/EditorStartup.h"
#include "core/editor/Utv4MemoWithList.h"
#include "core/editor/Utv4Paper.h"
#include "core/model/StoredSettings.h"
#include "core/model/Startup.h"
#include "core/model/UsrMessages.h"
#include "request/RequestStartup.h"
#include "request/view/RequestViewStartup.h"
#include "core/editor/UDialogService.h"
#include "request/view/UVisualFirmDoc.h"
#include "request/view/Utv4Attachments.h"
#include "shell/MRUfiles.h"
#include "shell/UMainWindow.h"
#include "shell/UMainWindowServices.h"
#include "shell/URequestView.h"
#include "shell/UVisualDocument.h"
#include "shell/UWizard.h"

#include <QAction>
#include <QMenu>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace tv;
using namespace tv::shell;
using namespace tv::test;
using namespace Qt::StringLiterals;

// Lets the enum be a column type in the test tables. The macro has to stand outside every
// namespace.
Q_DECLARE_METATYPE(tv::TDocumentType)

namespace {

// Goes through the test table as an int, so it needs no metatype declaration of its own.
enum TOpenWay { owRecentFiles, owOpenDialog, owCommandLine };

// Follows the window to its frame, its request page and the view inside, and returns null as soon
// as one is missing. That makes it fit for polling while a file is still opening. The result
// belongs to the window's present state: fetch it again after a close or a new window.
request::view::TtvVisualFirmDoc *RequestView(const TForm1 &Window)
{
    TtvVisualDocument *frame = Window.tvVisualDocument();
    auto *view = frame ? qobject_cast<TtvRequestView *>(frame->tvVisualFirmDoc()) : nullptr;
    return view ? view->tvVisualFirmDoc() : nullptr;
}

// The first attachment row on the paper, scrolled into view.
request::TtvMellekletNyelv *FirstAttachmentRow(request::view::TtvVisualFirmDoc *View)
{
    TtvPaper *paper = View->Paper();
    paper->verticalScrollBar()->setValue(0);
    // A row counts only while it is visible, so the paper is walked down from its top. Half a
    // viewport per step makes neighbouring positions overlap, so a row cut by the edge at one stop
    // is seen at the next. Forty steps reach twenty viewport heights.
    for (int step = 0; step < 40; ++step) {
        for (auto *row : paper->viewport()->findChildren<request::TtvMellekletNyelv *>())
            if (row->isVisible() && row->objectName() == u"tvMellekletNyelv1"_s) {
                paper->ScrollInView(row);
                return row;
            }
        paper->VertScrollBy(paper->viewport()->height() / 2);
    }
    // Reached when no step showed the row; callers have to check for null.
    return nullptr;
}

} // namespace

// The temporary home and the recorded messages are shared by all the tests here, while windows are
// made anew in each.
class TestReopenRequest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The home is switched first, so the startup already runs under the temporary one.
        QVERIFY(UseTemporaryHome(FHome));
        StartUpMainWindowTest(&FMessages);
    }
    void cleanupTestCase()
    {
        ShutDownMainWindowTest();
    }

    void AttachmentSurvivesReopening_data()
    {
        QTest::addColumn<TDocumentType>("kind");
        QTest::addColumn<int>("way");
        // Two kinds of request times three ways of opening give six rows.
        for (const auto &[kind, name] : {std::pair{dtRegistration, "Kft registration"}, {dtChange, "Kft change"}}) {
            QTest::addRow("%s, recent files", name) << kind << int(owRecentFiles);
            QTest::addRow("%s, Open dialog", name) << kind << int(owOpenDialog);
            QTest::addRow("%s, command line", name) << kind << int(owCommandLine);
        }
    }
    void AttachmentSurvivesReopening()
    {
        QFETCH(TDocumentType, kind);
        QFETCH(int, way);
        QTemporaryDir dir;
        const QString name = dir.filePath(u"melléklet.xml"_s);
        // The service and its guard are declared before the window, so they are destroyed after it
        // and still stand while it closes.
        tv::TScriptedDialogService dialogs;
        const tv::TDialogServiceGuard guard(dialogs);
        FMessages.Clear();

        auto window = std::make_unique<TForm1>();
        window->resize(1280, 900);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        if (kind == dtRegistration)
            window->ÚjBejegyzés(7);
        else
            window->ÚjVáltozás(7);
        request::view::TtvVisualFirmDoc *view = RequestView(*window);
        QVERIFY(view);
        request::TtvMellekletNyelv *row = FirstAttachmentRow(view);
        QVERIFY(row);
        row->tvMemoWithList1->setFocus();
        TypeText(row->tvMemoWithList1, u"Létesítő okirat"_s);
        // Both answers are set before the trigger, because the save dialog and the message come up
        // while trigger() runs.
        dialogs.AnswerFile(name);
        FMessages.SetNextAnswer(idOK);
        window->Action(u"ActFileSave"_s)->trigger();
        QVERIFY(QFile::exists(name));
        window->ActFileCloseExecute();
        // Closed may mean that the view is gone or that it stands without a document; either will
        // do.
        QVERIFY(!RequestView(*window) || !RequestView(*window)->tvDocument());

        switch (way) {
        // The newest file has the caption that starts with "&1 ". The file just saved must be
        // there without the test adding it.
        case owRecentFiles: {
            QMenu *reopen = window->Menu(u"Újranyitás..."_s);
            QVERIFY(reopen);
            QAction *first = nullptr;
            for (QAction *a : reopen->actions())
                if (!a->isSeparator() && a->text().startsWith(u"&1 "_s))
                    first = a;
            QVERIFY(first);
            first->trigger();
            break;
        }
        case owOpenDialog:
            dialogs.AnswerFile(name);
            window->Action(u"ActFileOpen"_s)->trigger();
            break;
        case owCommandLine:
            // The new window is built before the assignment destroys the old one. The view and row
            // taken from the old window are invalid from here on, which is why both are fetched
            // again below.
            window = std::make_unique<TForm1>(QStringList{name});
            window->resize(1280, 900);
            window->show();
            break;
        }
        // The file may finish opening only after events have run, so the state is polled.
        QTRY_VERIFY(RequestView(*window) && RequestView(*window)->tvDocument());
        view = RequestView(*window);
        QCOMPARE(view->Filename(), name);
        // The main window lays the frame out again as the user resizes it.
        window->resize(1100, 760);
        // Gives the new layout time to settle before the row is searched for again.
        QTest::qWait(20);
        row = FirstAttachmentRow(view);
        QVERIFY(row);
        QCOMPARE(row->tvMemoWithList1->toPlainText(), u"Létesítő okirat"_s);
        // Opening, laying out and scrolling must not count as an edit.
        QVERIFY(!view->IsModified());
        // The list was cleared at the start of the test, so this covers messages from the save as
        // well as from the reopening. The word means "damaged".
        for (const auto &m : FMessages.Messages())
            QVERIFY2(!m.Text.contains(u"sérült"_s), qPrintable(m.Text));
    }

    // A new request shows its title: the paper stands at its top.
    void NewRequestOpensAtTheTop_data()
    {
        QTest::addColumn<TDocumentType>("kind");
        QTest::newRow("registration") << dtRegistration;
        QTest::newRow("change") << dtChange;
        QTest::newRow("name reservation") << dtReservation;
    }
    void NewRequestOpensAtTheTop()
    {
        QFETCH(TDocumentType, kind);
        TForm1 window;
        window.resize(1280, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        switch (kind) {
        case dtRegistration: window.ÚjBejegyzés(7); break;
        case dtChange: window.ÚjVáltozás(7); break;
        // The default case serves the name reservation row, the only other kind in the table.
        default: window.ÚjCégnévfoglalás(); break;
        }
        request::view::TtvVisualFirmDoc *view = RequestView(window);
        QVERIFY(view && view->tvDocument());
        // A fixed wait, because polling for 0 would succeed at once and miss a scroll that comes a
        // little later.
        QTest::qWait(50);
        QCOMPARE(view->Paper()->verticalScrollBar()->value(), 0);
        // The keys of the list still take the paper to the section chosen.
        QTRY_VERIFY(view->ListView()->hasFocus());
        // One step down in the list has to move the paper off its top. The wait for focus above
        // shows that a new request leaves the keyboard in that list.
        QTest::keyClick(view->ListView(), Qt::Key_Down);
        QVERIFY(view->Paper()->verticalScrollBar()->value() > 0);
        view->StoreCurrentXML();
    }

private:
    QTemporaryDir FHome;
    TRecordingMessageService FMessages;
};

QTEST_MAIN(TestReopenRequest)
#include "tst_ReopenRequest.moc"
