/*
 * Exercises stripes, the frames that hold the controls of a document part, and the reference that
 * stands in for a frame. The tests cover binding to a node handler, finding page breakpoints,
 * printing a slice of rows, passing height changes up to the parent, and focus events. Mostly a
 * layout with round numbers is built by hand, one operation is run, and the resulting positions
 * are compared. The last test follows a band through two frames: its settings are backed up from
 * the first, the frame is released, and the second receives them.
 */
#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Stripe.h"
#include "core/model/Startup.h"
#include "platform/rtl/Exception.h"

#include "EditorFixture.h"
#include "TestStripes.h"
#include "TestSupport.h"

#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

using namespace tv;
using tv::test::TDocFixture;
using tv::test::TNameStripe;
using tv::test::TPlainStripe;

namespace {

// A printable child whose only use is its breakpoint settings.
TtvLabel *Printable(QWidget *Parent, int Top, int Height, bool After, bool Before)
{
    // Owned by Parent. Just the vertical extent and the two break flags matter to the breakpoint
    // tests; the width of 100 is arbitrary there.
    auto *l = new TtvLabel(Parent);
    l->setGeometry(0, Top, 100, Height);
    l->SetMightBreakAfter(After);
    l->SetMightBreakBefore(Before);
    return l;
}

// Counts the rows in From up to but not including To that hold at least one dark pixel. The break
// leaves the row at its first dark pixel, so a row counts once. To must not exceed the image
// height.
int DarkRows(const QImage &img, int From, int To)
{
    int rows = 0;
    for (int y = From; y < To; ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 100) {
                ++rows;
                break;
            }
    return rows;
}

// A paper whose bands are all real frames.
class TRealPaper : public QWidget, public IRealStripePaper
{
public:
    // Records the call by name, so a test can compare both which calls came and in what order.
    void AlignPaper() override { Calls << QStringLiteral("align"); }
    void ForceRepairStripePosition() override { Calls << QStringLiteral("repair"); }
    QStringList Calls;
};

} // namespace

class TestUtv4Stripe final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        StartUp();
        // Installs a query that answers true, so the tests do not depend on whether the desktop
        // has made this process active. The cleanup takes it out again with an empty function.
        SetApplicationActiveQuery([] { return true; });
    }
    void cleanupTestCase()
    {
        SetApplicationActiveQuery({});
        ShutDown();
    }

    void controlsBindToTheHandlersChildren()
    {
        TDocFixture f(QStringLiteral("<A><S><Név>Anna</Név></S></A>"));
        TtvNodeHandler *s = f.H(QStringLiteral("S"));
        TNameStripe stripe;
        // A new stripe allows a break after itself; the breakpoint tests rely on this for the
        // entry at the stripe's own height.
        QVERIFY(stripe.PrintSettings()->MightBreakAfter());
        QVERIFY(stripe.autoFillBackground());
        // The handler goes in first, because AssignControls() binds the controls to that handler's
        // children.
        stripe.SetNodeHandler(s);
        stripe.AssignControls();
        QCOMPARE(stripe.Név->text(), QStringLiteral("Anna"));
        QCOMPARE(f.H(QStringLiteral("S/Név"))->XMLInputControl(), stripe.Név);
        int alignments = 0;
        stripe.SetOnStripeAlignment([&](QObject *) { ++alignments; });
        stripe.SetOnReceiveFocus([](QObject *) {});
        // Releases more than the controls: the handler, the child's link back to the edit and both
        // events are gone afterwards, so DoStripeAlignment() leaves the counter at 0.
        stripe.UnassignControls();
        QCOMPARE(stripe.NodeHandler(), nullptr);
        QCOMPARE(f.H(QStringLiteral("S/Név"))->XMLInputControl(), nullptr);
        QVERIFY(!stripe.OnReceiveFocus());
        stripe.DoStripeAlignment();
        QCOMPARE(alignments, 0);
        // Typing into the unbound frame leaves the document alone.
        stripe.Név->setText(QStringLiteral("x"));
        QCOMPARE(f.Text(QStringLiteral("S/Név")), QStringLiteral("Anna"));

        stripe.SetNodeHandler(s);
        // The stripe must notice that its handler was destroyed and not keep a dangling pointer.
        delete s;
        QCOMPARE(stripe.NodeHandler(), nullptr);
    }

    void nextBreakpoint_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("space");
        QTest::addColumn<int>("expected");
        // The breakpoints are 100, 250 and 400. From 0 with 300 rows of space, 250 is the largest
        // one not beyond 300.
        QTest::newRow("furthest that fits") << 0 << 300 << 250;
        // A result of 0 means that no breakpoint can be reached, as the first one is at 100 and
        // just 99 rows are free.
        QTest::newRow("none fits") << 0 << 99 << 0;
        QTest::newRow("exactly fits") << 0 << 100 << 100;
        // The limit is inclusive: 250 + 150 reaches 400 exactly. The starting breakpoint itself is
        // not a candidate.
        QTest::newRow("from a breakpoint") << 250 << 150 << 400;
        QTest::newRow("past the last") << 400 << 500 << 0;
    }
    void nextBreakpoint()
    {
        QFETCH(int, from);
        QFETCH(int, space);
        QFETCH(int, expected);
        TPlainStripe stripe;
        stripe.resize(600, 400);
        // The labels end at 100 and 250, and the stripe's own height adds 400.
        Printable(&stripe, 0, 100, true, false);
        Printable(&stripe, 100, 150, true, false);
        // The list is filled on request; after children are added or changed it has to be filled
        // again, as breakpointsOfChildren() does.
        stripe.FillBreakpointsList();
        QCOMPARE(stripe.BreakpointsList(), (QList<int>{100, 250, 400}));
        QCOMPARE(stripe.NextBreakpoint(from, space), expected);
    }

    void breakpointsOfChildren()
    {
        TPlainStripe stripe;
        stripe.resize(600, 200);
        auto *nested = new TPlainStripe(&stripe);
        nested->setGeometry(0, 40, 600, 60);
        Printable(nested, 0, 30, true, false);
        stripe.FillBreakpointsList();
        // 30 and 60 of the nested stripe, moved by its top; its bottom counts once.
        QCOMPARE(stripe.BreakpointsList(), (QList<int>{70, 100, 200}));

        // Hidden or unprintable children add nothing; a break before a child is the row above it.
        Printable(&stripe, 120, 10, true, true)->hide();
        // A plain Qt widget has no print settings, so its bottom at 170 does not enter the list.
        auto *plain = new QLineEdit(&stripe);
        plain->setGeometry(0, 150, 100, 20);
        // A break before a child that starts at 160 is entered as 159.
        Printable(&stripe, 160, 20, false, true);
        // Takes the stripe's own bottom, 200, out of the list.
        stripe.SetMightBreakAfter(false);
        stripe.FillBreakpointsList();
        QCOMPARE(stripe.BreakpointsList(), (QList<int>{70, 100, 159}));
    }

    void drawsTheAskedSlice()
    {
        TPlainStripe stripe;
        stripe.resize(200, 200);
        auto *label = new TtvLabel(&stripe);
        label->setText(QStringLiteral("XXXXXXXX"));
        label->setGeometry(0, 100, 200, 30);
        QImage img(200, 100, QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            QPainter p(&img);
            // Rows 90 to 139 of the stripe at (0, 20): the label's rows land at 30 and below.
            stripe.DrawFromTo(&p, 0, 20, 90, 140);
        }
        QCOMPARE(DarkRows(img, 0, 30), 0);
        // Row 100 of the stripe lands at 100 - 90 + 20 = 30. Glyphs do not fill the label's full
        // height, hence a modest minimum of rows.
        QVERIFY(DarkRows(img, 30, 60) > 5);
        // The slice holds 50 rows and starts at 20, so nothing may be drawn from row 70 on.
        QCOMPARE(DarkRows(img, 70, 100), 0);
        img.fill(Qt::white);
        {
            QPainter p(&img);
            stripe.DrawFromTo(&p, 0, 0, 0, 100);
        }
        // The end of a slice is exclusive: the label begins at row 100, which is just outside 0 to
        // 100.
        QCOMPARE(DarkRows(img, 0, 100), 0);
        // A nested stripe prints its own children at their places.
        auto *nested = new TPlainStripe(&stripe);
        // The inner label starts at 150 + 20 = 170 of the outer stripe; with a slice from 140 it
        // lands at row 30.
        nested->setGeometry(0, 150, 200, 50);
        auto *inner = new TtvLabel(nested);
        inner->setText(QStringLiteral("XXXXXXXX"));
        inner->setGeometry(0, 20, 200, 30);
        img.fill(Qt::white);
        {
            QPainter p(&img);
            stripe.DrawFromTo(&p, 0, 0, 140, 200);
        }
        QCOMPARE(DarkRows(img, 0, 30), 0);
        QVERIFY(DarkRows(img, 30, 60) > 5);
        img.fill(Qt::white);
        // A stripe hidden on purpose prints nothing.
        stripe.hide();
        {
            QPainter p(&img);
            stripe.DrawFromTo(&p, 0, 0, 100, 140);
        }
        QCOMPARE(DarkRows(img, 0, 100), 0);
    }

    void growthPropagatesUpwards()
    {
        QWidget paper;
        auto *outer = new TPlainStripe(&paper);
        outer->setGeometry(0, 0, 600, 200);
        auto *below = new QWidget(&paper);
        below->setGeometry(0, 200, 600, 20);
        auto *inner = new TPlainStripe(outer);
        inner->setGeometry(0, 50, 600, 50);
        auto *adjacent = new QWidget(outer);
        adjacent->setGeometry(0, 100, 10, 10);
        auto *bottomAnchored = new QWidget(outer);
        bottomAnchored->setGeometry(0, 150, 10, 10);
        // Anchored to the bottom, this child is left out of the shifting although it lies below
        // the inner stripe.
        SetAnchors(bottomAnchored, akLeft | akBottom);
        auto *above = new QWidget(outer);
        above->setGeometry(0, 10, 10, 10);
        int alignments = 0;
        outer->SetOnStripeAlignment([&](QObject *sender) {
            QCOMPARE(sender, outer);
            ++alignments;
        });
        int innerAlignments = 0;
        inner->SetOnStripeAlignment([&](QObject *) { ++innerAlignments; });

        // Traced: the inner stripe grows from 50 to 75, the child at its old bottom goes from 100
        // to 125, the outer stripe grows from 200 to 225, and the widget under that moves from 200
        // to 225. What lies above keeps its place.
        inner->IncreaseHeightBy(25);
        QCOMPARE(inner->height(), 75);
        QCOMPARE(adjacent->y(), 125);
        QCOMPARE(bottomAnchored->y(), 150);
        QCOMPARE(above->y(), 10);
        QCOMPARE(outer->height(), 225);
        QCOMPARE(below->y(), 225);
        // The alignment event comes once, from the outer stripe that sits on the plain paper; the
        // inner one, nested in a stripe, stays silent.
        QCOMPARE(alignments, 1);
        QCOMPARE(innerAlignments, 0);

        // On a paper of real frames the paper re-stacks; the stripe's event stays quiet.
        TRealPaper real;
        auto *band = new TPlainStripe(&real);
        band->resize(600, 40);
        int bandAlignments = 0;
        band->SetOnStripeAlignment([&](QObject *) { ++bandAlignments; });
        band->IncreaseHeightBy(-10);
        QCOMPARE(band->height(), 30);
        // The order is part of the check: the paper is aligned first and the stripe position
        // repaired after it. A negative amount shrinks the band in the same way.
        QCOMPARE(real.Calls, (QStringList{QStringLiteral("align"), QStringLiteral("repair")}));
        QCOMPARE(bandAlignments, 0);

        // Moves what starts at 125 or lower down up by 25; the inner stripe at 50 is above that
        // limit and stays.
        outer->MoveControlsVerticallyFromPos(125, -25);
        QCOMPARE(adjacent->y(), 100);
        QCOMPARE(inner->y(), 50);
    }

    void parentsControlMovesInWithoutMoving()
    {
        QWidget paper;
        auto *stripe = new TPlainStripe(&paper);
        stripe->setGeometry(20, 100, 600, 100);
        auto *edit = new QLineEdit(&paper);
        edit->setObjectName(QStringLiteral("edit1"));
        edit->setGeometry(50, 130, 100, 20);
        auto *hidden = new QLineEdit(&paper);
        hidden->hide();
        paper.show();
        // isVisible() is true only for a widget whose ancestors are shown too, so the window must
        // be up before the checks.
        QVERIFY(QTest::qWaitForWindowExposed(&paper));
        stripe->IncludeParentsControl(edit);
        stripe->IncludeParentsControl(hidden);
        QCOMPARE(edit->parentWidget(), stripe);
        // (50, 130) in the paper minus the stripe's origin (20, 100) gives (30, 30), so on screen
        // the edit stays where it was.
        QCOMPARE(edit->pos(), QPoint(30, 30));
        QVERIFY(edit->objectName().isEmpty());
        // Qt hides a widget when its parent changes, so a visible one must be shown again, while
        // one hidden on purpose must stay hidden.
        QVERIFY(edit->isVisible());
        QVERIFY(!hidden->isVisible());
    }

    void focusEventsInOrder()
    {
        QWidget window;
        auto *stripe = new TPlainStripe(&window);
        stripe->setGeometry(0, 0, 300, 100);
        auto *inside = new QLineEdit(stripe);
        auto *inside2 = new QLineEdit(stripe);
        inside2->move(0, 40);
        auto *outside = new QLineEdit(&window);
        outside->move(0, 150);
        QStringList calls;
        stripe->SetOnReceiveFocus([&](QObject *s) { calls << QString(s == stripe ? QStringLiteral("receive") : QStringLiteral("?")); });
        stripe->SetOnEnter([&](QObject *) { calls << QStringLiteral("enter"); });
        stripe->SetOnExit([&](QObject *) { calls << QStringLiteral("exit"); });
        stripe->SetOnLoseFocus([&](QObject *) { calls << QStringLiteral("lose"); });
        QVERIFY(tv::test::ShowActive(window));
        // Showing the window may already have focused a child, so focus is parked outside and the
        // log cleared before counting starts.
        outside->setFocus();
        calls.clear();
        inside->setFocus();
        // Moving between two children of the same stripe adds no event.
        inside2->setFocus();
        QCOMPARE(calls, (QStringList{QStringLiteral("receive"), QStringLiteral("enter")}));
        outside->setFocus();
        // Leaving mirrors entering: receive then enter, exit then lose.
        QCOMPARE(calls, (QStringList{QStringLiteral("receive"), QStringLiteral("enter"), QStringLiteral("exit"), QStringLiteral("lose")}));
    }

    void referenceStandsInForTheFrame()
    {
        TDocFixture f(QStringLiteral("<A><S><Név>Anna</Név></S></A>"));
        TStripeReference reference(nullptr);
        QCOMPARE(reference.Size(), QSize(0, 0));
        reference.SetStripeClass(TNameStripe::StaticStripeClass());
        try {
            // Even the same class is refused a second time. If nothing is thrown, QFAIL ends the
            // test.
            reference.SetStripeClass(TNameStripe::StaticStripeClass());
            QFAIL("second class accepted");
        } catch (const Exception &e) {
            QCOMPARE(e.Message(), QStringLiteral("Stripe class change not allowed."));
        }
        QCOMPARE(reference.StripeClass(), TNameStripe::StaticStripeClass());
        // Without a frame nothing is backed up, restored or shown.
        reference.BackupStripe();
        reference.RestoreStripe();
        reference.DisplayStripe(QPoint(1, 1));
        reference.RestoreStripeTo(nullptr);

        QWidget paper;
        // Declared after the paper and so destroyed before it; otherwise the paper would delete a
        // child that lives on the stack.
        TNameStripe frame(&paper);
        frame.setGeometry(0, 0, 600, 40);
        frame.SetMargins(QMargins(1, 2, 3, 4));
        frame.SetAlignWithMargins(true);
        frame.SetNodeHandler(f.H(QStringLiteral("S")));
        int alignments = 0;
        reference.SetOnStripeAlignment([&](QObject *) { ++alignments; });
        reference.SetStripe(&frame);
        // Raised on the frame, but counted through the event that was set on the reference before
        // the frame was attached.
        frame.DoStripeAlignment();
        QCOMPARE(alignments, 1);
        // Margins are included: 600 + 1 + 3 wide and 40 + 2 + 4 high.
        QCOMPARE(reference.Size(), QSize(604, 46));
        // Has to come before UnassignControls(), which clears the frame's handler; the reference
        // could not keep it otherwise.
        reference.BackupStripe();
        frame.resize(600, 100);
        QCOMPARE(reference.Size(), QSize(604, 106));
        frame.UnassignControls();
        reference.SetStripe(nullptr);
        // With the frame gone the size comes from the backup, so it is 46 again and not the 106
        // read from the resized frame.
        QCOMPARE(reference.Size(), QSize(604, 46));
        QCOMPARE(reference.NodeHandler(), f.H(QStringLiteral("S")));

        // The next frame takes the band's handler, margins and events, not its size.
        TNameStripe next(&paper);
        next.setGeometry(0, 0, 600, 70);
        reference.SetStripe(&next);
        // Hands the backed-up settings to the new frame; its own height of 70 stays.
        reference.RestoreStripe();
        QCOMPARE(next.NodeHandler(), f.H(QStringLiteral("S")));
        QCOMPARE(next.Margins(), QMargins(1, 2, 3, 4));
        QVERIFY(next.AlignWithMargins());
        QCOMPARE(next.height(), 70);
        next.DoStripeAlignment();
        QCOMPARE(alignments, 2);
        reference.DisplayStripe(QPoint(5, 300));
        // The top margin of 2 is added to the given y of 300, whereas x stays 5 in spite of the
        // left margin.
        QCOMPARE(next.geometry(), QRect(5, 302, 600, 70));
        QVERIFY(!next.isHidden());
        // 70 plus the top margin 2 and the bottom margin 4.
        QCOMPARE(next.GetPrintHeight(), 76);
        // Both frames are destroyed before the reference, which was declared earlier, so it is
        // detached first.
        reference.SetStripe(nullptr);
    }
};

QTEST_MAIN(TestUtv4Stripe)
#include "tst_Utv4Stripe.moc"
