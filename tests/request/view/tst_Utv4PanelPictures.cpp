// Pictures of the section panels as the request view stacks them, checked on every run
// for clipped captions, controls on each other and frames off their places; with
// TV_SHOT_DIR set they are also written there (under Xvfb for the real fonts).

#include "LayoutChecks.h"

#include "core/editor/EditorStartup.h"
#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4Paper.h"
#include "core/model/Startup.h"
#include "core/model/UsrMessages.h"
#include "request/RequestStartup.h"
#include "request/view/UVisualFirmDoc.h"

#include <QApplication>
#include <QDir>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

using namespace tv;
using namespace tv::request;
using namespace tv::request::view;

namespace {

QTreeWidgetItem *FindEntry(QTreeWidget *List, const QString &Caption)
{
    // A caption that differs in one character is not found; the callers stop on the null this
    // gives.
    const QList<QTreeWidgetItem *> found = List->findItems(Caption, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

} // namespace

class TestUtv4PanelPictures final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        StartUp();
        StartUpRequest();
        StartUpEditor();
        SetApplicationActiveQuery([] { return true; });
        SetMessageService(&FMessages);
        // An empty variable counts as unset, and FDir is then left unused.
        FShots = !qEnvironmentVariableIsEmpty("TV_SHOT_DIR");
        FDir = QDir(qEnvironmentVariable("TV_SHOT_DIR"));
    }
    void cleanupTestCase() { SetMessageService(nullptr); }

    // The data sheet and sections 1 to 11 of a new Kft registration, page by page.
    void RegistrationPages()
    {
        TtvVisualFirmDoc view;
        view.resize(1700, 1000);
        view.SetMainWindowActiveQuery([] { return true; });
        view.OpenEmptyRegDocument(7);
        view.StoreCurrentXML();
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTreeWidgetItem *end = FindEntry(view.ListView(), QStringLiteral("13 - Képviseletre jogosultak"));
        QVERIFY(end);
        // The position is counted from the visible top of the paper, so the scroll value is added
        // below to get the place on the whole paper.
        const int last = view.Paper()->DisplayedTopPositionOf(TtvVisualFirmDoc::ReferenceOf(end));
        QScrollBar *bar = view.Paper()->verticalScrollBar();
        const int stop = bar->value() + last;
        // A page is 40 pixels shorter than the viewport, so neighbouring pictures overlap and a
        // control cut at one edge is whole in the next.
        const int page = view.Paper()->viewport()->height() - 40;
        // Stops at the entry of section 13 or after 20 pictures. With a page of 960 and a stop at
        // 2500, y takes 0, 960 and 1920, giving reg_00.png to reg_02.png.
        for (int shot = 0, y = 0; y < stop && shot < 20; ++shot, y += page) {
            bar->setValue(y);
            QApplication::processEvents();
            QVERIFY(Shoot(view.Paper(), QStringLiteral("reg_%1.png").arg(shot, 2, 10, QLatin1Char('0'))));
            test::CheckPaper(view.Paper());
            // CheckPaper returns no verdict, so the failure flag is asked for; leaving here makes
            // the faulty page the last one written.
            if (QTest::currentTestFailed())
                return;
        }
    }

    void ChangeRequestSeat()
    {
        TtvVisualFirmDoc view;
        view.resize(1700, 500);
        view.SetMainWindowActiveQuery([] { return true; });
        view.OpenEmptyChangeDocument(7);
        view.StoreCurrentXML();
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTreeWidgetItem *seat = FindEntry(view.ListView(), QStringLiteral("5 - Székhely"));
        QVERIFY(seat);
        // The seat is taken first, from the place the list entry leads to; the same view is then
        // scrolled to the top for the second picture.
        view.ScrollToItem(seat);
        QApplication::processEvents();
        QVERIFY(Shoot(view.Paper(), QStringLiteral("change_seat.png")));
        test::CheckPaper(view.Paper());
        if (QTest::currentTestFailed())
            return;
        view.Paper()->verticalScrollBar()->setValue(0);
        // The new scroll position has to be laid out and painted before the grab and the check.
        QApplication::processEvents();
        QVERIFY(Shoot(view.Paper(), QStringLiteral("change_sheet.png")));
        test::CheckPaper(view.Paper());
        if (QTest::currentTestFailed())
            return;
    }

private:
    TRecordingMessageService FMessages;
    QDir FDir;
    bool FShots = false; // pictures only where asked for

    // Gives true without grabbing when no pictures are wanted, so the layout checks run either
    // way; a picture that cannot be written fails the test.
    bool Shoot(QWidget *Widget, const QString &File)
    {
        return !FShots || Widget->grab().save(FDir.filePath(File));
    }
};

QTEST_MAIN(TestUtv4PanelPictures)
#include "tst_Utv4PanelPictures.moc"
