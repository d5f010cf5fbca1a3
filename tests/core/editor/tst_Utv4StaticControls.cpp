/*
 * Checks the small editor controls by binding them to a tiny XML document or using them alone,
 * then reading back text, geometry or pixels. Where a document is involved, the test sets a
 * handler or node, lets the control follow, and compares both sides; drawing tests render into an
 * image and probe chosen pixels. Library start-up and shutdown bracket the whole run, and apart
 * from that the slots build their own objects and share no state. Several tests clear a counter or
 * page midway so that the later checks see just the last step.
 */
#include "core/editor/Utv4Info.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4Panel.h"
#include "core/editor/Utv4Shape.h"
#include "core/editor/Utv4StatusThumbnail.h"
#include "core/editor/Utv4XMLLabel.h"
#include "core/model/Startup.h"

#include "EditorFixture.h"
#include "TestSupport.h"

#include <QPainter>
#include <QTest>

using namespace tv;
using tv::test::TDocFixture;

class TestUtv4StaticControls final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { StartUp(); }
    void cleanupTestCase() { ShutDown(); }

    void thumbnailFollowsItsHandler()
    {
        TDocFixture f(QStringLiteral("<A><B/></A>"));
        TtvNodeHandler *b = f.H(QStringLiteral("B"));
        // B is empty, so making it mandatory is what puts it into the error state; the message set
        // next becomes the thumbnail's tooltip.
        b->SetMandatory(true);
        b->SetMandatoryMessage(QStringLiteral("A mező kitöltése kötelező."));
        TtvStatusThumbnail thumb;
        int changes = 0;
        thumb.SetOnAfterStatusChange([&](QObject *) { ++changes; });
        b->StateChangeNotification(&thumb);
        QCOMPARE(b->State(), tvsError);
        QCOMPARE(thumb.TVState(), tvsError);
        QCOMPARE(thumb.toolTip(), QStringLiteral("A mező kitöltése kötelező."));
        // One callback for the single step from the initial state to the error state.
        QCOMPARE(changes, 1);
        // The same state again tells nobody.
        b->InvalidateState();
        // The result is dropped on purpose: the call has the state evaluated again after the
        // invalidation, before the counter is read.
        b->State();
        QCOMPARE(changes, 1);
        b->SetXMLNodeText(QStringLiteral("x")); // an empty element takes no text
        // Written to the XML node itself and not through the handler, hence the explicit
        // InvalidateState() before the state is read again.
        b->XMLNode().SetText(QStringLiteral("x"));
        b->InvalidateState();
        QCOMPARE(b->State(), tvsOK);
        QCOMPARE(thumb.TVState(), tvsOK);
        QCOMPARE(thumb.toolTip(), QString());
        // Going from error to OK is the second real change, and it also empties the tooltip.
        QCOMPARE(changes, 2);
    }

    void thumbnailDrawsItsStateAtItsSize()
    {
        TtvStatusThumbnail thumb;
        QCOMPARE(thumb.size(), QSize(32, 32));
        // Taken before a state is set, so it shows the default look that the error picture must
        // differ from.
        QImage irrelevant = thumb.grab().toImage();
        thumb.SetTVState(tvsError);
        QImage error = thumb.grab().toImage();
        QVERIFY(irrelevant != error);
        // (16, 16) is the middle of the 32 by 32 bitmap: transparent for the irrelevant state,
        // painted for the error state.
        QVERIFY(thumb.RenderedBitmap(tvsIrrelevant).pixelColor(16, 16).alpha() == 0);
        QVERIFY(thumb.RenderedBitmap(tvsError).pixelColor(16, 16).alpha() > 0);
        thumb.resize(20, 20);
        // grab() paints the widget without a window on screen; the rendered size is read after
        // that paint, at the new 20 by 20.
        thumb.grab();
        QCOMPARE(thumb.RenderedSize(), QSize(20, 20));
        QCOMPARE(thumb.RenderedBitmap(tvsWarning).size(), QSize(20, 20));
    }

    void xmlLabelShowsTheNodeText()
    {
        TDocFixture f(QStringLiteral("<A><B>Kovács és Társa Kft.</B></A>"));
        TtvXMLLabel label;
        f.H(QStringLiteral("B"))->SetXMLInputControl(&label);
        QCOMPARE(label.text(), QStringLiteral("Kovács és Társa Kft."));
        f.H(QStringLiteral("B"))->SetXMLNodeText(QStringLiteral("abc"));
        QCOMPARE(label.text(), QStringLiteral("abc"));
        // Cleared after the handler's own change, so that the zero expected below speaks for the
        // label's SetXMLValue() alone.
        f.Propagations = 0;
        label.SetXMLValue(QStringLiteral("xyz"));
        QCOMPARE(label.GetXMLValue(), QStringLiteral("xyz"));
        // The label is an output: it holds "xyz" itself, while the node keeps "abc" and nothing is
        // propagated.
        QCOMPARE(f.Text(QStringLiteral("B")), QStringLiteral("abc"));
        QCOMPARE(f.Propagations, 0);
    }

    void infoHintDropsTrailingBreaks()
    {
        TtvInfo info;
        // The lines are joined with CR LF. The empty third entry would leave a break at the end;
        // that break and the blanks before it go, while the leading blanks of the first line stay.
        info.SetFormattedHint({QStringLiteral("  Első sor"), QStringLiteral("második sor  "), QString()});
        QCOMPARE(info.Hint(), QStringLiteral("  Első sor\r\nmásodik sor"));
        info.Loaded();
        QCOMPARE(info.HintText(), info.Hint());
        QCOMPARE(info.RenderBitmap().size(), QSize(16, 16));
    }

    void autoHeightMemoGrowsItsStripe()
    {
        TDocFixture f(QStringLiteral("<A><B/></A>"));
        QWidget stripe;
        stripe.resize(400, 200);
        auto *memo = new TtvMemo(&stripe);
        memo->setGeometry(10, 10, 300, 40);
        auto *below = new QWidget(&stripe);
        // Starts under the memo, whose bottom is at 50, so it has to move with it. The widget
        // "beside" starts at the memo's own top and must stay at 10.
        below->setGeometry(10, 100, 50, 20);
        auto *beside = new QWidget(&stripe);
        beside->setGeometry(320, 10, 50, 20);
        QList<int> changes;
        memo->SetOnHeightChanged([&](QObject *, int d) { changes << d; });
        f.H(QStringLiteral("B"))->SetXMLInputControl(memo);
        memo->SetAutoHeight(true);
        // Measured from the memo's own font, so the expected height holds for whatever font the
        // platform picks.
        const int line = memo->fontMetrics().boundingRect(QStringLiteral("A")).height();
        // An empty memo is one line high plus 8.
        QCOMPARE(memo->height(), line + 8);
        // value(0) gives 0 when no change was reported, which is right if the first fit happens to
        // equal the old 40. With a line of 15 the memo becomes 23 high and the delta is -17, so
        // "below" goes to 83 and the stripe to 183.
        const int grow0 = changes.value(0);
        QCOMPARE(below->y(), 100 + grow0);
        QCOMPARE(stripe.height(), 200 + grow0);
        QCOMPARE(beside->y(), 10);

        changes.clear();
        memo->SetXMLValue(QStringLiteral("első\nmásodik"));
        QCOMPARE(f.Text(QStringLiteral("B")), QStringLiteral("első\nmásodik"));
        // One callback for one new text; a second would make the stripe shift its controls twice.
        QCOMPARE(changes.size(), 1);
        QVERIFY(changes[0] > 0);
        QCOMPARE(below->y(), 100 + grow0 + changes[0]);
        memo->SetXMLValue(QStringLiteral("első"));
        QCOMPARE(changes.size(), 2);
        // Shrinking must report exactly the opposite delta, otherwise positions would drift with
        // repeated edits.
        QCOMPARE(changes[1], -changes[0]);
        QCOMPARE(below->y(), 100 + grow0);
        QCOMPARE(stripe.height(), 200 + grow0);
    }

    void memoTypingReachesTheNodeOnce()
    {
        TDocFixture f(QStringLiteral("<A><B/></A>"));
        QWidget window;
        auto *memo = new TtvMemo(&window);
        QVERIFY(tv::test::ShowActive(window));
        f.H(QStringLiteral("B"))->SetXMLInputControl(memo);
        memo->setFocus();
        // Reset after binding and focusing, so just the typed character is counted.
        f.Propagations = 0;
        tv::test::TypeText(memo, QStringLiteral("ő"));
        QCOMPARE(f.Text(QStringLiteral("B")), QStringLiteral("ő"));
        QCOMPARE(f.Propagations, 1);
        // Return belongs to the form.
        QTest::keyClick(memo, Qt::Key_Return);
        QCOMPARE(memo->toPlainText(), QStringLiteral("ő"));
    }

    // A rounded box keeps straight sides however large it is: its corners stay small,
    // so a tall panel's box is no oval.
    void roundedBoxKeepsItsSides_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("title band") << QSize(605, 91);
        QTest::newRow("names panel") << QSize(605, 835);
        QTest::newRow("left band") << QSize(75, 835);
    }
    void roundedBoxKeepsItsSides()
    {
        QFETCH(QSize, size);
        tvShape shape;
        shape.SetShape(stRoundRect);
        // Without a fill the inside stays white, so a dark pixel can come from the outline alone.
        shape.SetBrush(Qt::NoBrush);
        shape.resize(size);
        QImage page(size, QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            // The painter lives in its own block so that it has ended before the image is read.
            QPainter p(&page);
            shape.PrintTo(&p, 0, 0);
        }
        // The limit of 160 also accepts an outline blended with the white page.
        const auto dark = [&](int X, int Y) { return qGray(page.pixel(X, Y)) < 160; };
        // The four sides are drawn from 16 pixels off each corner.
        for (int x = 16; x < size.width() - 16; x += 4) {
            QVERIFY2(dark(x, 0), qPrintable(QStringLiteral("top at %1").arg(x)));
            QVERIFY2(dark(x, size.height() - 1), qPrintable(QStringLiteral("bottom at %1").arg(x)));
        }
        for (int y = 16; y < size.height() - 16; y += 4) {
            QVERIFY2(dark(0, y), qPrintable(QStringLiteral("left at %1").arg(y)));
            QVERIFY2(dark(size.width() - 1, y), qPrintable(QStringLiteral("right at %1").arg(y)));
        }
        // Still rounded: the corner pixel itself is blank.
        QVERIFY(!dark(0, 0));
        QVERIFY(!dark(size.width() - 1, size.height() - 1));
    }

    void panelPrintsOnlyPrintableChildren()
    {
        TtvPanel panel;
        panel.resize(200, 100);
        auto *label = new TtvLabel(&panel);
        label->setText(QStringLiteral("XXXX"));
        label->setGeometry(0, 0, 100, 30);
        auto *plain = new QWidget(&panel);
        plain->setGeometry(100, 50, 100, 50);
        // A filled background makes the plain widget visible: if the panel printed it, pixels
        // would differ from white wherever the window colour does.
        plain->setAutoFillBackground(true);
        auto *shape = new tvShape(&panel);
        shape->setGeometry(20, 80, 100, 1);
        auto *hidden = new TtvLabel(&panel);
        hidden->setText(QStringLiteral("XXXX"));
        hidden->setGeometry(100, 0, 100, 30);
        hidden->hide();
        QImage page(200, 100, QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            QPainter p(&page);
            panel.PrintTo(&p, 0, 0);
        }
        // QRect's bottom() and right() are the last row and column inside the rectangle, hence the
        // inclusive loops.
        auto inked = [&](const QRect &r) {
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (page.pixelColor(x, y) != Qt::white)
                        return true;
            return false;
        };
        QVERIFY(inked(QRect(0, 0, 100, 30)));
        QVERIFY(!inked(QRect(100, 0, 100, 30)));
        // Just 25 rows are probed, 50 to 74, because the hairline at row 80 spans columns 20 to
        // 119 and so crosses this widget's area.
        QVERIFY(!inked(QRect(100, 50, 100, 25)));
        // The hairline prints two pixels high.
        QVERIFY(inked(QRect(50, 80, 1, 1)) && inked(QRect(50, 81, 1, 1)));
        QVERIFY(!inked(QRect(50, 82, 1, 1)));
        // The label is still visible here, so its missing ink comes from the print setting; the
        // page is whitened first to remove the earlier print.
        label->SetPrintable(false);
        page.fill(Qt::white);
        {
            QPainter p(&page);
            panel.PrintTo(&p, 0, 0);
        }
        QVERIFY(!inked(QRect(0, 0, 100, 30)));
    }
};

// The Q_OBJECT class is defined in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestUtv4StaticControls)
#include "tst_Utv4StaticControls.moc"
