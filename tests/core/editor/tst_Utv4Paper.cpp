/*
 * Drives a scrolling paper that keeps a reference for each band but lends a frame, the actual
 * widget, just to bands near the view or held by the focus. Scrolling takes frames from a pool,
 * binds them to the references' node handlers and unbinds those that leave, unless their class
 * forbids it. TPaperFixture builds such a paper with one band for each child of the document's
 * root. References hold positions on the paper; a displayed frame's y is that position minus the
 * scroll value plus the clearance of 4.
 */
#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4Paper.h"
#include "core/model/Startup.h"

#include "EditorFixture.h"
#include "TestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <memory>

using namespace tv;
using tv::test::TDocFixture;

namespace {

// A band 100 pixels high with an edit bound to the "Név" child of its handler.
class TBand : public TtvStripe
{
public:
    TV_STRIPE_CLASS(TBand)

    explicit TBand(QWidget *AOwner = nullptr) : TtvStripe(AOwner)
    {
        // The arithmetic of the tests rests on this height: band i starts at 100 × i on the paper.
        resize(600, 100);
        Név = new TtvEdit(this);
        Név->setObjectName(QStringLiteral("Név"));
        Név->setGeometry(10, 5, 300, 24);
    }
    void AssignControls() override
    {
        TtvStripe::AssignControls();
        if (TtvNodeHandler *child = NameHandler())
            child->SetXMLInputControl(Név);
    }
    void UnassignControls() override
    {
        // The element is released while NodeHandler() still leads to it, before the base class
        // does its part. A pooled frame left linked here would stay the input control of a band it
        // no longer shows.
        if (TtvNodeHandler *child = NameHandler())
            child->SetXMLInputControl(nullptr);
        TtvStripe::UnassignControls();
    }
    // True lets the paper unbind the frame and give it back to the pool when its band leaves the
    // display.
    bool Unassignable() const override { return true; }
    TtvNodeHandler *NameHandler() const
    {
        int position = 0;
        return NodeHandler() ? NodeHandler()->GetChild(QStringLiteral("Név"), position) : nullptr;
    }
    TtvEdit *Név = nullptr;
};

// A band that grows by Grow as it is bound, as a section with added rows does.
class TGrowingBand : public TBand
{
public:
    TV_STRIPE_CLASS(TGrowingBand)
    using TBand::TBand;
    void AssignControls() override
    {
        TBand::AssignControls();
        // Growth starts from the plain height alone, so binding twice without unbinding in between
        // does not add Grow again.
        if (Grow && height() == 100)
            IncreaseHeightBy(Grow);
    }
    void UnassignControls() override
    {
        TBand::UnassignControls();
        // Frames are reused, so the added height comes off before another band gets this one. It
        // also lets the test for 100 succeed at the next binding.
        resize(width(), 100);
    }
    // One value serves the whole class. A test that sets it has to put 0 back, or later bands of
    // this class would grow too.
    static inline int Grow = 0;
};

// A band that keeps its frame when it leaves the view.
class TKeptBand : public TBand
{
public:
    TV_STRIPE_CLASS(TKeptBand)
    using TBand::TBand;
    bool Unassignable() const override { return false; }
};

// A band with an auto-height memo, straight on the band or inside a stripe on it.
class TMemoBand : public TtvStripe
{
public:
    TV_STRIPE_CLASS(TMemoBand)

    explicit TMemoBand(QWidget *AOwner = nullptr) : TtvStripe(AOwner)
    {
        resize(600, 100);
        QWidget *host = this;
        // Nested is read just here, so it has to be set before the paper makes the frame.
        if (Nested) {
            Inner = new TtvStripe(this);
            Inner->setGeometry(0, 10, 600, 60);
            host = Inner;
        }
        Memo = new TtvMemo(host);
        Memo->setObjectName(QStringLiteral("Memo"));
        Memo->setGeometry(10, 10, 300, 30);
        Memo->SetAutoHeight(true);
        Below = new QWidget(host);
        // This widget starts 5 pixels under the memo, whose bottom is at 10 + 30 = 40, so any
        // growth of the memo shows in its y.
        Below->setGeometry(10, 45, 100, 10);
    }
    static inline bool Nested = false;
    TtvStripe *Inner = nullptr;
    TtvMemo *Memo = nullptr;
    QWidget *Below = nullptr;
};

// A band as wide as a request's, with a tick box at its right end.
class TBoxBand : public TBand
{
public:
    TV_STRIPE_CLASS(TBoxBand)

    explicit TBoxBand(QWidget *AOwner = nullptr) : TBand(AOwner)
    {
        resize(700, 100);
        Box = new TtvCheckBox(this);
        Box->setObjectName(QStringLiteral("Box"));
        Box->SetCaption(QStringLiteral("Folytatás:"));
        Box->setGeometry(580, 40, 114, 20);
    }
    TtvCheckBox *Box = nullptr;
};

// Names are numbered from 0, so the text in a frame tells which element it is bound to: n151
// belongs to band 151.
QString Bands(int Count)
{
    QString xml = QStringLiteral("<A>");
    for (int i = 0; i < Count; ++i)
        xml += QStringLiteral("<B><Név>n%1</Név></B>").arg(i);
    return xml + QStringLiteral("</A>");
}

// A shown, active paper whose viewport is 900 × 600, with clearance 4 and no padding.
struct TPaperFixture
{
    explicit TPaperFixture(int Count, TtvStripeClass KeptAt150 = nullptr) : Doc(Bands(Count))
    {
        QVERIFY(tv::test::ShowActive(Window));
        Window.resize(1000, 700);
        Paper = new TtvPaper(&Window);
        Paper->setGeometry(0, 0, 950, 600);
        Paper->show();
        // Updating and sorting are held back while the bands are added, so that the paper is not
        // brought up to date for each one. Sorting is switched on again before updating, so the
        // update works on an ordered list.
        Paper->DisableUpdate();
        Paper->StripeReferenceList().DisableSorting();
        int i = 0;
        for (IXMLNode n = Doc.Doc->XMLDocument().DocumentElement().FirstChild(); n; n = n.NextSibling(), ++i)
            Paper->AppendStripeReferenceOfClass(i == 150 && KeptAt150 ? KeptAt150 : TBand::StaticStripeClass(),
                                                Doc.Doc->GetHandler(n), true);
        Paper->StripeReferenceList().EnableSorting();
        Paper->EnableUpdate();
        Paper->AutoAdjustPaperSize();
        // The scroll area shows and hides its bars once the events are through.
        QCoreApplication::processEvents();
    }
    // Indexes follow the present order of the list: after an insertion or a removal the same index
    // can mean another band.
    TStripeReference *Ref(int i) const { return Paper->StripeReferenceList().Items(i); }
    // The result is null while the band has no frame. The cast holds for classes derived from
    // TBand, which TMemoBand is not, so its test casts for itself.
    TBand *Frame(int i) const { return static_cast<TBand *>(Ref(i)->Stripe()); }
    QList<int> DisplayedIndexes() const
    {
        QList<int> r;
        for (TStripeReference *d : Paper->DisplayedStripeReferences())
            r << Paper->IndexOfReference(d);
        return r;
    }
    static QList<int> Range(int From, int To)
    {
        QList<int> r;
        for (int i = From; i <= To; ++i)
            r << i;
        return r;
    }
    // The scroll bar signals a changed value before setValue returns, so the frames can be checked
    // on the next line. Values past the range are cut to it.
    void ScrollTo(int Y) const { Paper->verticalScrollBar()->setValue(Y); }

    // The order of these members counts: the window, and with it the paper, is destroyed before
    // the document whose handlers the frames are bound to.
    TDocFixture Doc;
    QWidget Window;
    TtvPaper *Paper = nullptr;
};

} // namespace

class TestUtv4Paper final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        StartUp();
        // The query answers true whatever the window system reports, so the tests do not depend on
        // which application is in front.
        SetApplicationActiveQuery([] { return true; });
    }
    void cleanupTestCase()
    {
        SetApplicationActiveQuery({});
        ShutDown();
    }

    void displayWindowHoldsOneScreenAboveAndBelow()
    {
        TPaperFixture f(300);
        QCOMPARE(f.Paper->viewport()->height(), 600);
        QCOMPARE(f.Paper->TotalStripeHeight(), 30000);
        QCOMPARE(f.Paper->PaperHeight(), 30000);
        QCOMPARE(f.Paper->verticalScrollBar()->maximum(), 4 + 30000 + 5 + 4 - 600);
        // One view height of 600 is held on either side of the view. At scroll value 0, band 11
        // starts at 1104, inside the limit of 1200, and band 12 at 1204 is out.
        QCOMPARE(f.DisplayedIndexes(), TPaperFixture::Range(0, 11));

        f.ScrollTo(15000);
        // Band 143 ends at 14300 + 100 + 4 - 15000 = -596, just inside the upper limit of -600,
        // while band 142 ends at -696. Band 161 starts at 1104 and is the last one, which makes 19
        // bands.
        QCOMPARE(f.DisplayedIndexes(), TPaperFixture::Range(143, 161));
        for (int i : {142, 162, 0})
            QVERIFY(!f.Ref(i)->Stripe());
        for (int i = 143; i <= 161; ++i) {
            QVERIFY(f.Frame(i));
            QVERIFY(f.Frame(i)->isVisible());
            QCOMPARE(f.Frame(i)->y(), 100 * i - 15000 + 4);
            QCOMPARE(f.Frame(i)->x(), 4);
            QCOMPARE(f.Frame(i)->Név->text(), QStringLiteral("n%1").arg(i));
        }
        int active = 0;
        int standby = 0;
        f.Paper->StripePool().CountStripes(active, standby);
        QCOMPARE(active, 19);

        f.ScrollTo(0);
        QCOMPARE(f.DisplayedIndexes().first(), 0);
        QCOMPARE(f.DisplayedIndexes(), TPaperFixture::Range(0, 11));
        QCOMPARE(f.Frame(0)->Név->text(), QStringLiteral("n0"));
    }

    void leavingBandKeepsOrReturnsItsFrame()
    {
        TPaperFixture f(300, TKeptBand::StaticStripeClass());
        f.ScrollTo(15000);
        QPointer<TBand> kept = f.Frame(150);
        QPointer<TBand> pooled = f.Frame(151);
        QVERIFY(kept && pooled);
        f.ScrollTo(0);
        // The class that must not be unbound stays attached, hidden and bound.
        QCOMPARE(f.Frame(150), kept.data());
        QVERIFY(!kept->isVisible());
        QCOMPARE(kept->NodeHandler(), f.Ref(150)->NodeHandler());
        QVERIFY(kept->NameHandler());
        QCOMPARE(kept->NameHandler()->XMLInputControl(), kept->Név);
        // The other goes back to the pool; its reference keeps the size it had.
        QVERIFY(!f.Ref(151)->Stripe());
        // (the pool may already have handed it to a band in view)
        QVERIFY(pooled);
        QVERIFY(pooled->NodeHandler() != f.Ref(151)->NodeHandler());
        QCOMPARE(f.Ref(151)->Size(), QSize(600, 100));
        QVERIFY(f.Ref(151)->NodeHandler());
        // Back again, the band gets a frame bound to its handler.
        f.ScrollTo(15000);
        QCOMPARE(f.Frame(151)->Név->text(), QStringLiteral("n151"));
        QCOMPARE(f.Frame(150), kept.data());
        QVERIFY(kept->isVisible());
    }

    // Frames the display let go stay shown out of sight for the next bands, bound to
    // nothing, and the focus never stays in one: not by Tab, not by Backtab, not from a
    // control outside the paper.
    void spareFramesStayOutOfReach()
    {
        TPaperFixture f(300);
        auto *before = new QLineEdit(&f.Window);
        before->setGeometry(0, 650, 100, 24);
        before->show();
        // The nearest band around the widget decides, and a band that no reference names is a
        // spare. A widget outside the bands counts as not in a spare.
        const auto inSpare = [&](QWidget *w) {
            for (; w; w = w->parentWidget())
                if (auto *s = dynamic_cast<TBand *>(w))
                    return !f.Paper->StripeReferenceList().StripeReferenceOf(s);
            return false;
        };
        const auto spares = [&] {
            QList<TBand *> r;
            for (TBand *s : f.Paper->viewport()->findChildren<TBand *>(Qt::FindDirectChildrenOnly))
                if (!f.Paper->StripeReferenceList().StripeReferenceOf(s) && s->isVisible())
                    r << s;
            return r;
        };
        f.ScrollTo(15000);
        QCOMPARE(f.DisplayedIndexes(), TPaperFixture::Range(143, 161));
        // A view half as high lets go of frames that no band takes.
        const auto shrink = [&] {
            // Going back to 600 first makes each call a real shrink. A repeated resize to 300
            // alone would change nothing and let go of no frames.
            f.Paper->resize(950, 600);
            f.Paper->resize(950, 300);
        };
        shrink();
        // A view of 300 holds what lies between -300 and 600, bands 146 to 155, so nine bands
        // leave the display. Two frames are still shown as spares.
        QCOMPARE(f.Paper->SpareFrameCount(), 2);
        QCOMPARE(spares().size(), 2);
        const QRect view = f.Paper->viewport()->rect();
        for (TBand *s : spares()) {
            QVERIFY(!s->geometry().intersects(view));
            QVERIFY(!s->NameHandler() || s->NameHandler()->XMLInputControl() != s->Név);
        }
        // Bands brought back take the spare frames as they are, shown.
        const QList<QPointer<TBand>> kept{spares().first(), spares().last()};
        f.Paper->resize(950, 600);
        QCOMPARE(f.DisplayedIndexes(), TPaperFixture::Range(143, 161));
        QCOMPARE(f.Paper->SpareFrameCount(), 0);
        for (const QPointer<TBand> &s : kept) {
            QVERIFY(s && s->isVisible());
            QCOMPARE(s->x(), 4);
            QVERIFY(f.Paper->StripeReferenceList().StripeReferenceOf(s));
        }

        f.Frame(150)->Név->setFocus();
        QTRY_VERIFY(f.Frame(150)->Név->hasFocus());
        // Shrinking before each key ensures that there are spares the focus could run into. The
        // wait allows for the focus being moved on by a later event, and the step number is
        // reported on failure.
        for (const int key : {int(Qt::Key_Tab), int(Qt::Key_Backtab)})
            for (int i = 0; i < 12; ++i) {
                shrink();
                QVERIFY(f.Paper->SpareFrameCount() > 0);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
                QTRY_VERIFY2(!inSpare(QApplication::focusWidget()), qPrintable(QString::number(i)));
            }

        // Along the focus chain from outside: the focus moves on at once.
        shrink();
        QVERIFY(!spares().isEmpty());
        before->setFocus();
        QTRY_VERIFY(before->hasFocus());
        // The Tab reason imitates the window's focus chain leading from the line edit into a
        // spare. The paper passes the focus on, and afterwards no spare is left shown.
        spares().first()->Név->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(!inSpare(QApplication::focusWidget()));
        QVERIFY(spares().isEmpty());
        QCOMPARE(f.Paper->SpareFrameCount(), 0);
    }

    void focusedBandKeepsItsFrame()
    {
        TPaperFixture f(300);
        f.ScrollTo(15000);
        TBand *focused = f.Frame(150);
        focused->Név->setFocus();
        QTRY_VERIFY(focused->Név->hasFocus());
        // The bands before and after the focused one are recorded with it, and all three keep
        // their frames however far the paper scrolls. That explains the 3 added to the 19 bands of
        // the window rule below.
        QCOMPARE(f.Paper->FocusedStripeReferences().Focused, f.Ref(150));
        QCOMPARE(f.Paper->FocusedStripeReferences().Previous, f.Ref(149));
        QCOMPARE(f.Paper->FocusedStripeReferences().Next, f.Ref(151));

        f.ScrollTo(0);
        QCOMPARE(f.Frame(150), focused);
        QVERIFY(f.Ref(149)->Stripe());
        QVERIFY(f.Ref(151)->Stripe());
        QVERIFY(f.DisplayedIndexes().contains(150));
        f.ScrollTo(29000);
        QCOMPARE(f.Frame(150), focused);
        QVERIFY(f.DisplayedIndexes().size() <= 19 + 3);

        // Once the focus has gone, the band follows the window rule again.
        f.ScrollTo(0);
        f.Frame(2)->Név->setFocus();
        QTRY_VERIFY(f.Frame(2)->Név->hasFocus());
        QCOMPARE(f.Paper->FocusedStripeReferences().Focused, f.Ref(2));
        // At 5000, band 2 lies far above the display window and stays because of the focus alone.
        // Band 150 has lost that hold, so its frame goes.
        f.ScrollTo(5000);
        QVERIFY(!f.Ref(150)->Stripe());
        QVERIFY(!f.DisplayedIndexes().contains(150));
        QVERIFY(f.DisplayedIndexes().contains(2));
    }

    void removingFocusedNeighbours()
    {
        TPaperFixture f(20);
        f.Frame(5)->Név->setFocus();
        QTRY_VERIFY(f.Frame(5)->Név->hasFocus());
        TFocusedStripeReferences &focus = f.Paper->FocusedStripeReferences();
        QCOMPARE(focus.Previous, f.Ref(4));

        // The pointer is kept because after the removal Ref(4) means the former band 5.
        TStripeReference *previous = f.Ref(4);
        f.Paper->StripePool().FreeStripe(previous->Stripe());
        f.Paper->RemoveStripeReference(previous);
        QCOMPARE(f.Paper->StripeReferenceList().Count(), 19);
        // The band before the removed one steps in as the previous neighbour. The focused
        // reference is still the same object, now one index lower.
        QCOMPARE(focus.Previous, f.Ref(3));
        QCOMPARE(focus.Focused, f.Ref(4));
        // The bands below moved up by the removed band's height.
        QCOMPARE(f.Ref(4)->Position().y(), 400);
        QCOMPARE(f.Ref(18)->Position().y(), 1800);

        TStripeReference *focused = focus.Focused;
        // Removing the focused band itself clears all three pointers; no neighbour takes over the
        // focus.
        f.Paper->RemoveStripeReference(focused);
        QVERIFY(!focus.Focused && !focus.Previous && !focus.Next);
    }

    void emptyPaper()
    {
        QWidget window;
        QVERIFY(tv::test::ShowActive(window));
        TtvPaper paper(&window);
        paper.resize(400, 300);
        paper.show();
        paper.UpdateDisplay();
        QVERIFY(paper.DisplayedStripeReferences().isEmpty());
        QCOMPARE(paper.TotalStripeHeight(), 0);
        paper.AutoAdjustPaperSize();
        QCOMPARE(paper.PaperHeight(), 0);
    }

    void shadowsAndScrollBars()
    {
        QList<int> factors;
        for (int i = 0; i < 5; ++i)
            factors << TtvCustomPaper::ShadowFactor(i, 5);
        // Factors are 256ths of the ground colour: 128 halves it right beside the paper, and 248
        // comes close to the ground at the outermost shadow.
        QCOMPARE(factors, (QList<int>{128, 184, 208, 240, 248}));

        QWidget window;
        QVERIFY(tv::test::ShowActive(window));
        window.resize(1000, 800);
        TtvCustomPaper paper(&window);
        paper.setGeometry(0, 0, 900, 700);
        paper.show();
        paper.SetPaperHeight(600);
        // It fits: range 0, no bar.
        QCOMPARE(paper.verticalScrollBar()->maximum(), 0);
        QCOMPARE(paper.horizontalScrollBar()->maximum(), 0);
        QTRY_VERIFY(!paper.verticalScrollBar()->isVisible());
        const QColor ground = paper.Color();
        QCOMPARE(paper.ShadowColor(0), QColor(ground.red() * 128 / 256, ground.green() * 128 / 256,
                                              ground.blue() * 128 / 256));
        QCOMPARE(paper.ShadowRect(0), paper.PaperShapeRect().translated(1, 1));
        QCOMPARE(paper.ShadowRect(4), paper.PaperShapeRect().translated(5, 5));
        QCOMPARE(paper.PaperShapeRect(), QRect(4, 4, 817, 602));

        // A long paper: the shape covers the view, never more.
        paper.SetPaperHeight(100000);
        QTRY_VERIFY(paper.verticalScrollBar()->isVisible());
        const int client = paper.viewport()->height();
        // The range is the clearance of 4, the paper, 5 for the shadows and 4 more below, less the
        // view: 99413 would be left of 100013 with a view of 600.
        QCOMPARE(paper.verticalScrollBar()->maximum(), 4 + 100000 + 5 + 4 - client);
        // However long the paper is, the shape is limited to the view plus 5 for the shadows and 2
        // for the outline.
        QCOMPARE(paper.PaperShapeRect().height(), client + 5 + 2);
        paper.verticalScrollBar()->setValue(50000);
        // In mid-paper no end is in view, so the shape starts 5 above it. The lowest shadow,
        // shifted down by 5, then still begins at the view's top row.
        QCOMPARE(paper.PaperShapeRect().top(), -5);
        paper.verticalScrollBar()->setValue(paper.verticalScrollBar()->maximum());
        // QRect::bottom() is the last row inside the rectangle, hence the + 1. At the end of the
        // range the real lower edge comes into view, so the shape must stop there instead of
        // running on below.
        QCOMPARE(paper.PaperShapeRect().bottom() + 1, 4 + 100000 + 2 - paper.verticalScrollBar()->value());
    }

    // The paper shows its shape as the ground, the shadows from the lowest up and the
    // paper on top would: at the top, with both edges in view, and scrolled to the bottom.
    void shapeAsLayered_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("bottom");
        QTest::newRow("fits") << 500 << false;
        QTest::newRow("long, top") << 5000 << false;
        QTest::newRow("long, bottom") << 5000 << true;
    }
    void shapeAsLayered()
    {
        QFETCH(int, height);
        QFETCH(bool, bottom);
        TtvCustomPaper paper;
        paper.resize(1000, 700);
        paper.SetPaperHeight(height);
        paper.show();
        QVERIFY(QTest::qWaitForWindowExposed(&paper));
        if (bottom)
            paper.verticalScrollBar()->setValue(paper.verticalScrollBar()->maximum());
        QWidget *view = paper.viewport();
        // Both images use RGB32, so the alpha channel plays no part in the comparison.
        const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QImage layered(shown.size(), QImage::Format_RGB32);
        QPainter p(&layered);
        p.fillRect(layered.rect(), paper.Color());
        for (int i = paper.ShadowDepth() - 1; i >= 0; --i)
            p.fillRect(paper.ShadowRect(i), paper.ShadowColor(i));
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(paper.PaperColor());
        // With a pen one pixel wide, drawRect covers one pixel more than the rectangle's width and
        // height. Taking one off both makes the outline end on the last row and column of the
        // shape.
        p.drawRect(paper.PaperShapeRect().adjusted(0, 0, -1, -1));
        p.end();
        QVERIFY(shown == layered);
    }

    void surplusEnableUpdate()
    {
        QWidget window;
        TtvCustomPaper paper(&window);
        QVERIFY(paper.UpdateEnabled());
        paper.EnableUpdate();
        QCOMPARE(paper.UpdateCount(), 0);
        QVERIFY(paper.updatesEnabled());
        paper.DisableUpdate();
        paper.DisableUpdate();
        QVERIFY(!paper.updatesEnabled());
        paper.EnableUpdate();
        QVERIFY(!paper.updatesEnabled());
        QVERIFY(!paper.UpdateEnabled());
        paper.EnableUpdate();
        QVERIFY(paper.updatesEnabled());
        paper.EnableUpdate();
        QCOMPARE(paper.UpdateCount(), 0);
        // Had the surplus calls pushed the count to -1, this single disable would bring it to 0
        // and updating would stay on.
        paper.DisableUpdate();
        QVERIFY(!paper.UpdateEnabled());
        paper.EnableUpdate();
    }

    void scrollInViewCentresTheEdgeThatWasOut()
    {
        TPaperFixture f(300);
        // Band 10 has a frame although it lies below the view. Its edit ends at 1004 + 5 + 24 =
        // 1033, so a scroll value of 733 puts that edge at 300, the middle of the view.
        QWidget *below = f.Frame(10)->Név;
        QVERIFY(below->mapTo(f.Paper->viewport(), QPoint(0, 0)).y() > 600);
        f.Paper->ScrollInView(below);
        QCOMPARE(below->mapTo(f.Paper->viewport(), QPoint(0, 0)).y() + below->height(), 300);

        f.ScrollTo(15000);
        // Above the view it is the top edge that goes to the middle: the edit starts at 14509, so
        // the scroll value becomes 14209.
        QWidget *above = f.Frame(145)->Név;
        QVERIFY(above->mapTo(f.Paper->viewport(), QPoint(0, 0)).y() < 0);
        f.Paper->ScrollInView(above);
        QCOMPARE(above->mapTo(f.Paper->viewport(), QPoint(0, 0)).y(), 300);

        // Focus on a control out of view brings it in the same way.
        f.ScrollTo(15000);
        QWidget *next = f.Frame(158)->Név;
        next->setFocus();
        QTRY_VERIFY(next->hasFocus());
        QCOMPARE(next->mapTo(f.Paper->viewport(), QPoint(0, 0)).y() + next->height(), 300);
    }

    // A paper wider than its view: the tick box at the right end sticks out a little.
    void clickOnBoxAtTheRightEdgeTicksIt_data()
    {
        QTest::addColumn<bool>("scrolledDown");
        QTest::newRow("in view") << false;
        QTest::newRow("half below the view") << true;
    }
    void clickOnBoxAtTheRightEdgeTicksIt()
    {
        QFETCH(bool, scrolledDown);
        TDocFixture doc(Bands(10));
        QWidget window;
        QVERIFY(tv::test::ShowActive(window));
        window.resize(700, 400);
        auto *paper = new TtvPaper(&window);
        paper->setGeometry(0, 0, 690, 300);
        paper->SetPaperWidth(900);
        paper->show();
        for (IXMLNode n = doc.Doc->XMLDocument().DocumentElement().FirstChild(); n; n = n.NextSibling())
            paper->AppendStripeReferenceOfClass(TBoxBand::StaticStripeClass(), doc.Doc->GetHandler(n), true);
        paper->AutoAdjustPaperSize();
        QCoreApplication::processEvents();
        const int viewWidth = paper->viewport()->width();
        auto *band = static_cast<TBoxBand *>(paper->StripeReferenceList().Items(scrolledDown ? 5 : 0)->Stripe());
        TtvCheckBox *box = band->Box;
        if (scrolledDown) {
            // The box's lower half is under the view's bottom edge.
            const int top = box->mapTo(paper->viewport(), QPoint(0, 0)).y();
            // The paper is still at 0, so the offset in the view also serves as the scroll value.
            // For band 5 that is 544 + 10 less the height of the view.
            paper->verticalScrollBar()->setValue(top + box->height() / 2 - paper->viewport()->height());
            QCOMPARE(box->mapTo(paper->viewport(), QPoint(0, box->height() / 2)).y(), paper->viewport()->height());
        }
        const QPoint at = box->mapTo(paper->viewport(), QPoint(0, 0));
        QVERIFY(at.x() + box->width() > viewWidth && at.x() + 20 < viewWidth);
        QCOMPARE(paper->horizontalScrollBar()->value(), 0);

        // Pressed and released through the window as a mouse does: the pointer stays put
        // while the paper may move the box under it.
        QWindow *handle = window.windowHandle();
        // The point is taken once, in window coordinates, so press and release happen at the same
        // place even if the paper scrolls between them. Eight pixels down is still in the visible
        // upper half of the 20-pixel box.
        const QPoint point = box->mapTo(&window, QPoint(8, 8));
        QTest::mouseMove(handle, point);
        QTest::mousePress(handle, Qt::LeftButton, {}, point);
        QTest::mouseRelease(handle, Qt::LeftButton, {}, point);
        QVERIFY(box->hasFocus());
        QVERIFY(box->Checked());
        // What the user clicked stays where it was sideways.
        QCOMPARE(paper->horizontalScrollBar()->value(), 0);

        // Nor does it move when the box gets the focus back as a dialog closes.
        {
            QWidget dialog;
            QVERIFY(tv::test::ShowActive(dialog));
            QVERIFY(!box->hasFocus());
        }
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_VERIFY(box->hasFocus());
        QCOMPARE(paper->horizontalScrollBar()->value(), 0);

        // Reached with the keyboard, the box is brought into view sideways as before.
        box->SetChecked(false);
        // Starting from the edit lets a real Tab key carry the focus to the box. Focus that comes
        // this way has to scroll the paper sideways, unlike focus from a click or from the window
        // becoming active.
        band->Név->setFocus();
        QTest::keyClick(band->Név, Qt::Key_Tab);
        QTRY_VERIFY(box->hasFocus());
        QVERIFY(paper->horizontalScrollBar()->value() > 0);
    }

    void autoHeightMemoGrowsItsBand_data()
    {
        QTest::addColumn<bool>("nested");
        QTest::newRow("memo on the band") << false;
        QTest::newRow("memo in a stripe on the band") << true;
    }
    void autoHeightMemoGrowsItsBand()
    {
        QFETCH(bool, nested);
        TMemoBand::Nested = nested;
        TPaperFixture f(6);
        // The memo band goes in at index 2, so the former band 2 becomes index 3 and starts at 200
        // plus the memo band's height.
        TStripeReference *memoRef = f.Paper->InsertStripeReferenceOfClassAfter(TMemoBand::StaticStripeClass(),
                                                                                f.Ref(1), nullptr, false);
        f.Paper->AutoAdjustPaperSize();
        auto *band = static_cast<TMemoBand *>(memoRef->Stripe());
        const int bandHeight = band->height();
        const int belowBand = f.Ref(3)->Position().y();
        const int paperHeight = f.Paper->PaperHeight();
        const int belowMemo = band->Below->y();
        const int innerHeight = nested ? band->Inner->height() : 0;
        QCOMPARE(belowBand, 200 + bandHeight);
        QCOMPARE(f.Frame(3)->y(), belowBand + 4);

        band->Memo->setFocus();
        QTRY_VERIFY(band->Memo->hasFocus());
        QTest::keyClicks(band->Memo, QStringLiteral("egy"));
        QTest::keyClick(band->Memo, Qt::Key_Return, Qt::ControlModifier);
        tv::test::TypeText(band->Memo, QStringLiteral("kettő"));
        // Growth is measured because the height of a line depends on the font. The same d has to
        // turn up at each level: the widget below the memo, the inner stripe if there is one, the
        // next band and the paper.
        const int d = band->height() - bandHeight;
        QVERIFY(d > 0);
        QCOMPARE(band->Below->y(), belowMemo + d);
        if (nested)
            QCOMPARE(band->Inner->height(), innerHeight + d);
        QCOMPARE(f.Ref(3)->Position().y(), belowBand + d);
        QCOMPARE(f.Frame(3)->y(), belowBand + d + 4);
        QCOMPARE(f.Paper->PaperHeight(), paperHeight + d);

        // Six strokes remove the five letters of kettő and the line break. With one line left, the
        // heights and positions must return to their first values.
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(band->Memo, Qt::Key_Backspace);
        QCOMPARE(band->Memo->toPlainText(), QStringLiteral("egy"));
        QCOMPARE(band->height(), bandHeight);
        QCOMPARE(band->Below->y(), belowMemo);
        QCOMPARE(f.Ref(3)->Position().y(), belowBand);
        QCOMPARE(f.Paper->PaperHeight(), paperHeight);
        TMemoBand::Nested = false;
    }

    // A frame freed while the paper has it in its tab order (a continuation band that goes)
    // leaves no trace there.
    void freedFrameLeavesTheTabOrder()
    {
        TPaperFixture f(10);
        TBand *frame = f.Frame(2);
        QVERIFY(frame);
        QVERIFY(f.Paper->TabOrder().contains(frame));
        // Just the address is kept, since the frame itself will be gone. It is compared before
        // UpdateDisplay, because a frame made later could be given the same memory.
        const void *freed = frame;
        TStripeReference *reference = f.Ref(2);
        // The frame is unbound first, then taken out of the list's lookup and out of its
        // reference, and freed after that. In this order nothing in the reference still points to
        // the frame when it is deleted.
        frame->UnassignControls();
        f.Paper->StripeReferenceList().DereferenceStripe(frame);
        reference->SetStripe(nullptr);
        f.Paper->StripePool().FreeStripe(frame);
        f.Paper->RemoveStripeReference(reference);
        for (const TtvStripe *s : f.Paper->TabOrder())
            QVERIFY(static_cast<const void *>(s) != freed);
        f.Paper->UpdateDisplay();
        const QList<TtvStripe *> order = f.Paper->TabOrder();
        QCOMPARE(order.size(), f.Paper->DisplayedStripeReferences().size());
        // After an update the tab order has to match the displayed bands one for one and in the
        // same sequence.
        for (int i = 0; i < order.size(); ++i) {
            QCOMPARE(order.at(i)->parentWidget(), f.Paper->viewport());
            QCOMPARE(order.at(i), f.Paper->DisplayedStripeReferences().at(i)->Stripe());
        }
    }

    // A frame that changes its height while it is bound, before its band listens to it:
    // the bands below move to make room at once.
    void heightChangedWhileBindingRestacksTheBandsBelow()
    {
        TPaperFixture f(40);
        const int top = f.Ref(20)->Position().y();
        // The new band takes index 20 and starts at 2000, beyond the 1200 pixels held at scroll
        // value 0, so it has no frame yet.
        TStripeReference *growing = f.Paper->InsertStripeReferenceOfClassAfter(TGrowingBand::StaticStripeClass(),
                                                                               f.Ref(19), f.Ref(19)->NodeHandler(),
                                                                               true);
        f.Paper->AutoAdjustPaperSize();
        QVERIFY(!growing->Stripe());
        // What it shows has changed meanwhile: bound again, it grows.
        TGrowingBand::Grow = 60;
        // This puts the band's top at 104 in the view, so it gets a frame and is bound with Grow
        // at 60, which makes it 160 high.
        f.ScrollTo(top - 100);
        QVERIFY(growing->Stripe());
        QCOMPARE(growing->Stripe()->height(), 160);
        const int index = f.Paper->IndexOfReference(growing);
        QCOMPARE(f.Ref(index + 1)->Position().y(), growing->Position().y() + 160);
        // The reference's position and the frame's place must both take in the growth. A frame
        // placed by the old height would overlap the taller one by 60 pixels.
        QCOMPARE(f.Frame(index + 1)->y(), f.Paper->DisplayedTopPositionOf(f.Ref(index + 1)));
        QVERIFY(!f.Frame(index + 1)->geometry().intersects(growing->Stripe()->geometry()));
        QCOMPARE(f.Paper->PaperHeight(), f.Paper->TotalStripeHeight());
        TGrowingBand::Grow = 0;
    }

    void heightChangeRestacksTheBandsBelow()
    {
        TPaperFixture f(10);
        TBand *band = f.Frame(3);
        // Bands 4 to 9 move down by 50 on the paper, and the displayed frames follow at once. The
        // scroll value is 0, so frame 4 ends up at 450 + 4.
        band->IncreaseHeightBy(50);
        QCOMPARE(f.Ref(4)->Position().y(), 450);
        QCOMPARE(f.Ref(9)->Position().y(), 950);
        QCOMPARE(f.Paper->PaperHeight(), 1050);
        QCOMPARE(f.Frame(4)->y(), 450 + 4);
        // A negative amount takes the same way back, and the positions have to return exactly.
        band->IncreaseHeightBy(-50);
        QCOMPARE(f.Ref(4)->Position().y(), 400);
        QCOMPARE(f.Paper->PaperHeight(), 1000);
    }
};

QTEST_MAIN(TestUtv4Paper)
#include "tst_Utv4Paper.moc"
