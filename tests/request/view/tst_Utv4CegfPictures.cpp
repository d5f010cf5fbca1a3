// Pictures of the company-form panels as the request view stacks them, checked on
// every run for clipped captions, controls on each other and frames off their places;
// with TV_SHOT_DIR set they are also written there (under Xvfb for the real fonts).

#include "LayoutChecks.h"

#include "core/editor/EditorStartup.h"
#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4Paper.h"
#include "core/editor/Utv4RadioButton.h"
#include "core/model/Startup.h"
#include "core/model/UsrMessages.h"
#include "request/RequestStartup.h"
#include "request/view/UVisualFirmDoc.h"
#include "request/view/Utv4CegfFamily.h"
#include "core/editor/Utv4PanelBuilder.h"

#include <QApplication>
#include <QDir>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

using namespace tv;
using namespace tv::request;
using namespace tv::request::view;
using namespace Qt::StringLiterals;

namespace {

// The match is exact and goes through the whole tree, so a caption in the data rows must equal the
// entry's text to the letter, accents and spaces included. Of several equal captions the first
// found is taken; with none the result is null, which Panels turns into a failure that names the
// caption.
QTreeWidgetItem *FindEntry(QTreeWidget *List, const QString &Caption)
{
    const QList<QTreeWidgetItem *> found = List->findItems(Caption, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

} // namespace

class TestUtv4CegfPictures final : public QObject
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
        // Unset and empty count alike as "no pictures". FDir is then built from an empty path,
        // which does no harm because Shoot returns before it uses the folder.
        FShots = !qEnvironmentVariableIsEmpty("TV_SHOT_DIR");
        FDir = QDir(qEnvironmentVariable("TV_SHOT_DIR"));
    }
    // The service is a pointer to a member of this object, so it is withdrawn while FMessages
    // still exists.
    void cleanupTestCase() { SetMessageService(nullptr); }

    // Each row opens one form and one list entry. "pages" says how many screenfuls are looked at
    // from that entry down, and "file" is the stem of the picture names and also picks out the
    // pledge row for its extra step. Column names and types must agree with the QFETCH lines in
    // Panels.
    void Panels_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<bool>("change");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("file");
        QTest::newRow("kft") << 7 << true << QStringLiteral("1 - A tag(ok) adatai") << 2 << QStringLiteral("kft_chg");
        QTest::newRow("kft pledge") << 7 << true << QStringLiteral("2 - Az üzletrészen alapított jelzálog adatai") << 2
                                    << QStringLiteral("kft_pledge");
        QTest::newRow("kft owners") << 7 << true
                                    << QStringLiteral("3 - Közös tulajdonú üzletrész esetén a tulajdonosok adatai") << 3
                                    << QStringLiteral("kft_owners");
        QTest::newRow("zrt member") << 8 << true << QStringLiteral("1 - A részvényes adatai") << 1
                                    << QStringLiteral("zrt_1");
        QTest::newRow("zrt shares") << 8 << true << QStringLiteral("10 - A részvények száma és névértéke") << 1
                                    << QStringLiteral("zrt_10");
        QTest::newRow("sole") << 10 << false << QStringLiteral("1 - Az egyéni cég tagjának adatai") << 1
                              << QStringLiteral("cegf11_1");
        QTest::newRow("foreign") << 11 << false
                                 << QStringLiteral("1 - A külföldi vállalkozás / nemzetközi sportszervezet adatai") << 1
                                 << QStringLiteral("cegf12_1");
        QTest::newRow("bailiff") << 17 << false
                                 << QStringLiteral(
                                        "2 - A végrehajtói iroda önálló bírósági végrehajtó tagjának/tagjainak adatai")
                                 << 1 << QStringLiteral("cegf18_2");
        QTest::newRow("notary") << 20 << false << QStringLiteral("1 - A közjegyzői iroda tagjainak adatai") << 1
                                << QStringLiteral("cegf21_1");
    }
    void Panels()
    {
        QFETCH(int, form);
        QFETCH(bool, change);
        QFETCH(QString, entry);
        QFETCH(int, pages);
        QFETCH(QString, file);
        TtvVisualFirmDoc view;
        // A fixed size keeps the pictures comparable between runs and settles the viewport height,
        // from which the scroll step below is computed.
        view.resize(1400, 1000);
        view.SetMainWindowActiveQuery([] { return true; });
        if (change)
            view.OpenEmptyChangeDocument(form);
        else
            view.OpenEmptyRegDocument(form);
        view.StoreCurrentXML();
        view.show();
        view.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&view));
        QTreeWidgetItem *item = FindEntry(view.ListView(), entry);
        QVERIFY2(item, qPrintable(entry));
        view.ScrollToItem(item);
        QApplication::processEvents();
        // The pledge shows the commissioner's headings.
        if (file == u"kft_pledge"_s) {
            // The search finds the whole family of pledge panels; the cast narrows it to one
            // class, and panels without a node handler are passed over since the text is written
            // through that handler.
            for (auto *pledge : view.Paper()->findChildren<TtvCegfPledge *>())
                if (pledge->NodeHandler() && dynamic_cast<TtvCegf09_2 *>(pledge)) {
                    HandlerAt(pledge->NodeHandler(), u"Zálogjogosult/ZálogjogosultVagyBizományos"_s)
                        ->SetLeafText(u"zálogjogosulti bizományos"_s);
                    // The leaf is set directly in the document and not by a click on the panel, so
                    // the captions are brought up to date by hand.
                    pledge->UpdateRadioCaptions();
                }
            view.ScrollToItem(item);
            QApplication::processEvents();
        }
        QScrollBar *bar = view.Paper()->verticalScrollBar();
        // Consecutive pictures overlap by 40 pixels, so a control cut at one lower edge shows
        // further up in the next: a viewport 900 high moves by 860. The scroll bar stops at its
        // maximum, so near the end the overlap can be larger.
        const int page = view.Paper()->viewport()->height() - 40;
        for (int shot = 0; shot < pages; ++shot) {
            QApplication::processEvents();
            // The picture is taken before the checks, so a page that fails them still leaves its
            // image behind.
            QVERIFY(Shoot(view.Paper(), file + QStringLiteral("_%1.png").arg(shot)));
            test::CheckPaper(view.Paper());
            // A failed QtTest check inside CheckPaper returns from that function alone. Without
            // this question the loop would go on to the following pages.
            if (QTest::currentTestFailed())
                return;
            bar->setValue(bar->value() + page);
            QApplication::processEvents();
        }
    }

private:
    TRecordingMessageService FMessages;
    QDir FDir;
    bool FShots = false; // pictures only where asked for

    // Gives true when no pictures are wanted, so the caller's QVERIFY passes. Otherwise the result
    // is that of the save, and a folder that does not exist fails the row, as nothing here creates
    // it.
    bool Shoot(QWidget *Widget, const QString &File)
    {
        return !FShots || Widget->grab().save(FDir.filePath(File));
    }
};

QTEST_MAIN(TestUtv4CegfPictures)
#include "tst_Utv4CegfPictures.moc"
