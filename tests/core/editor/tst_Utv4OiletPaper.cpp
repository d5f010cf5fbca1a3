/*
 * Puts stripes of various heights on a TOiletPaper and checks where they land and which are shown.
 * AlignPaper works out a stripe's place in the whole stack and stores it in the Tag property; on
 * the surface, a stripe that is moved gets that value less the scroll position as its y. The
 * vector that owns the stripes is declared before the paper, so the paper is destroyed first and
 * lets go of its stripes before the vector frees them.
 */
#include "core/editor/Utv4OiletPaper.h"

#include <QScreen>
#include <QScrollBar>
#include <QtTest>

#include <memory>

using namespace tv;

namespace {

// Owner keeps the stripe alive while the caller gets a plain pointer. That pointer stays valid as
// the vector grows, because the unique_ptr elements move and the stripes do not.
TtvStripe *MakeStripe(int Height, std::vector<std::unique_ptr<TtvStripe>> &Owner)
{
    auto stripe = std::make_unique<TtvStripe>();
    stripe->resize(600, Height);
    Owner.push_back(std::move(stripe));
    return Owner.back().get();
}

int Tag(const TtvStripe *Stripe)
{
    // A stripe without this property gives an invalid QVariant, which converts to 0; the test with
    // alignment switched off relies on that.
    return Stripe->property("Tag").toInt();
}

} // namespace

class TestOiletPaper final : public QObject
{
    Q_OBJECT

private slots:
    void freshPaper();
    void stacksStripesWithMargins();
    void tallStripeRaisesTheBand_data();
    void tallStripeRaisesTheBand();
    void addStripeAfter();
    void disabledAlignmentLeavesStripes();
    void repairOnlyWhenScrolled();
    void hidesFarStripesAndKeepsJumpedOnes();
    void growingStripeRestacksThePaper();
    void freedStripeLeavesTheList();
};

void TestOiletPaper::freshPaper()
{
    TOiletPaper paper;
    QCOMPARE(paper.MaxStripeHeight(), 2000);
    QCOMPARE(paper.BorderAroundPaper(), 4);
    QCOMPARE(paper.Padding(), QMargins(60, 60, 60, 60));
    QCOMPARE(paper.PaperWidth(), 800);
    QCOMPARE(paper.Paper()->geometry(), QRect(4, 4, 800, 192));
    QCOMPARE(paper.Border()->geometry(), QRect(0, 0, 808, 200));
    QVERIFY(paper.AlignmentEnabled());

    paper.SetBorderAroundPaper(10);
    QCOMPARE(paper.Paper()->pos(), QPoint(10, 10));
    QCOMPARE(paper.Border()->size(), QSize(820, 212));
    paper.SetPaperWidth(700);
    QCOMPARE(paper.Border()->width(), 720);
}

void TestOiletPaper::stacksStripesWithMargins()
{
    std::vector<std::unique_ptr<TtvStripe>> stripes;
    TOiletPaper paper;
    TtvStripe *first = MakeStripe(100, stripes);
    TtvStripe *second = MakeStripe(50, stripes);
    // With margins on, the second stripe starts at 64 + 100 + 10 = 174 and the paper ends at 174 +
    // 50 + 5 + 60 = 289. The left margin of 3 does not shift it: x stays at 64, the border of 4
    // plus the padding of 60.
    second->SetAlignWithMargins(true);
    second->SetMargins(QMargins(3, 10, 3, 5));
    paper.AddStripe(first);
    paper.AddStripe(second);
    QCOMPARE(first->parentWidget(), paper.Surface());
    QCOMPARE(paper.Stripes(), (QList<TtvStripe *>{first, second}));

    paper.AlignPaper();
    QCOMPARE(Tag(first), 64);
    QCOMPARE(Tag(second), 174);
    QCOMPARE(first->pos(), QPoint(64, 64));
    QCOMPARE(second->pos(), QPoint(64, 174));
    QCOMPARE(paper.Paper()->height(), 289);
    QCOMPARE(paper.Border()->height(), 297);

    paper.ExtractStripe(first);
    QCOMPARE(paper.Stripes(), QList<TtvStripe *>{second});
    // Extracting leaves the frame where it is; its view takes it away.
    QCOMPARE(first->parentWidget(), paper.Surface());
    // The extracted stripe is still a child of the surface, and Qt deletes children with their
    // parent. Detaching it leaves the vector as its one owner.
    first->setParent(nullptr);
}

void TestOiletPaper::tallStripeRaisesTheBand_data()
{
    QTest::addColumn<bool>("grownAfterAdding");
    QTest::newRow("added") << false;
    QTest::newRow("aligned") << true;
}

void TestOiletPaper::tallStripeRaisesTheBand()
{
    QFETCH(bool, grownAfterAdding);
    std::vector<std::unique_ptr<TtvStripe>> stripes;
    TOiletPaper paper;
    TtvStripe *stripe = MakeStripe(grownAfterAdding ? 100 : 5000, stripes);
    paper.AddStripe(stripe);
    // The limit can rise in two places: AddStripe looks at the height on entry, and AlignPaper
    // looks again at stripes that have grown since. Shrinking the stripe afterwards does not lower
    // it.
    if (grownAfterAdding) {
        QCOMPARE(paper.MaxStripeHeight(), 2000);
        stripe->resize(600, 5000);
        paper.AlignPaper();
    }
    QCOMPARE(paper.MaxStripeHeight(), 5000);
    stripe->resize(600, 100);
    paper.AlignPaper();
    QCOMPARE(paper.MaxStripeHeight(), 5000);
}

void TestOiletPaper::addStripeAfter()
{
    std::vector<std::unique_ptr<TtvStripe>> stripes;
    TOiletPaper paper;
    TtvStripe *a = MakeStripe(10, stripes);
    TtvStripe *b = MakeStripe(10, stripes);
    TtvStripe *c = MakeStripe(10, stripes);
    TtvStripe *stranger = MakeStripe(10, stripes);
    TtvStripe *d = MakeStripe(3000, stripes);
    paper.AddStripe(a);
    paper.AddStripe(b);
    paper.AddStripeAfter(c, a);
    QCOMPARE(paper.Stripes(), (QList<TtvStripe *>{a, c, b}));
    // An anchor that is not on the paper is no error: d goes to the end. Its height of 3000 also
    // raises the limit, as it would through AddStripe.
    paper.AddStripeAfter(d, stranger);
    QCOMPARE(paper.Stripes(), (QList<TtvStripe *>{a, c, b, d}));
    QCOMPARE(d->parentWidget(), paper.Surface());
    QCOMPARE(paper.MaxStripeHeight(), 3000);
}

void TestOiletPaper::disabledAlignmentLeavesStripes()
{
    std::vector<std::unique_ptr<TtvStripe>> stripes;
    TOiletPaper paper;
    TtvStripe *a = MakeStripe(100, stripes);
    a->move(7, 9);
    paper.AddStripe(a);
    paper.DisableAlignment();
    paper.AlignPaper();
    QCOMPARE(a->pos(), QPoint(7, 9));
    QCOMPARE(Tag(a), 0);
    paper.EnableAlignment();
    paper.AlignPaper();
    QCOMPARE(a->pos(), QPoint(64, 64));
}

void TestOiletPaper::repairOnlyWhenScrolled()
{
    std::vector<std::unique_ptr<TtvStripe>> stripes;
    TOiletPaper paper;
    TtvStripe *a = MakeStripe(100, stripes);
    paper.AddStripe(a);
    paper.AlignPaper();
    QCOMPARE(a->y(), 64);
    // The plain repair sees no change in the scroll position and leaves the stripe at 500, while
    // the forced one restores 64.
    a->move(a->x(), 500);
    paper.RepairStripePosition();
    QCOMPARE(a->y(), 500);
    paper.ForceRepairStripePosition();
    QCOMPARE(a->y(), 64);
}

void TestOiletPaper::hidesFarStripesAndKeepsJumpedOnes()
{
    std::vector<std::unique_ptr<TtvStripe>> stripes;
    TOiletPaper paper;
    paper.resize(900, 400);
    paper.DisableAlignment();
    for (int i = 0; i < 8; ++i)
        paper.AddStripe(MakeStripe(1000, stripes));
    paper.EnableAlignment();
    paper.show();
    QVERIFY(QTest::qWaitForWindowExposed(&paper));
    paper.AlignPaper();
    paper.ForceRepairStripePosition();

    const int h = paper.screen()->geometry().height();
    const int m = paper.MaxStripeHeight();
    QCOMPARE(m, 2000);
    for (TtvStripe *stripe : paper.Stripes()) {
        QCOMPARE(Tag(stripe) - 64, 1000 * paper.Stripes().indexOf(stripe));
        // A stripe is hidden once its top lies a screen height plus the tallest-stripe limit down.
        // On a screen 1080 high that is 3080, so the stripe at 3064 is shown and the one at 4064
        // is not.
        QCOMPARE(stripe->isHidden(), Tag(stripe) >= h + m);
    }
    QVERIFY(paper.Stripes().last()->isHidden());
    QVERIFY(!paper.Stripes().first()->isHidden());

    // A long jump: the first stripe leaves the band but was on screen, so it stays
    // visible, moved with the others, until the next repair.
    const int s = 5000;
    QVERIFY(paper.verticalScrollBar()->maximum() >= s);
    paper.SetVScrollPos(s);
    QCOMPARE(paper.VScrollPosition(), s);
    TtvStripe *first = paper.Stripes().first();
    QVERIFY(!first->isHidden());
    QCOMPARE(first->y(), 64 - s);
    for (TtvStripe *stripe : paper.Stripes())
        if (!stripe->isHidden())
            QCOMPARE(stripe->y(), Tag(stripe) - s);
    QVERIFY(!paper.Stripes().last()->isHidden());

    paper.SetVScrollPos(s + 10);
    // Ten more pixels bring the next repair, and by now the first stripe was out of the band
    // before the scroll as well. It is hidden without being moved, so its y still belongs to the
    // earlier position.
    QVERIFY(first->isHidden());
    QCOMPARE(first->y(), 64 - s);
}

void TestOiletPaper::growingStripeRestacksThePaper()
{
    std::vector<std::unique_ptr<TtvStripe>> stripes;
    TOiletPaper paper;
    TtvStripe *a = MakeStripe(100, stripes);
    TtvStripe *b = MakeStripe(50, stripes);
    paper.AddStripe(a);
    paper.AddStripe(b);
    paper.AlignPaper();
    paper.ForceRepairStripePosition();
    // No AlignPaper call follows: the paper reacts to the height change itself, and b goes from
    // 164 to 64 + 120 = 184.
    a->IncreaseHeightBy(20);
    QCOMPARE(Tag(b), 184);
    QCOMPARE(b->y(), 184);
    QCOMPARE(paper.Paper()->height(), 64 + 120 + 50 + 60);
}

void TestOiletPaper::freedStripeLeavesTheList()
{
    std::vector<std::unique_ptr<TtvStripe>> stripes;
    TtvStripe *kept = nullptr;
    {
        TOiletPaper paper;
        TtvStripe *a = MakeStripe(100, stripes);
        kept = MakeStripe(50, stripes);
        paper.AddStripe(a);
        paper.AddStripe(kept);
        // A stripe deleted from outside has to leave the list at once, or the AlignPaper call
        // below would touch freed memory.
        stripes.front().reset();
        QCOMPARE(paper.Stripes(), QList<TtvStripe *>{kept});
        paper.AlignPaper();
        QCOMPARE(kept->y(), 64);
    }
    // The paper does not free the stripes its views own.
    QCOMPARE(kept->parentWidget(), nullptr);
}

QTEST_MAIN(TestOiletPaper)
#include "tst_Utv4OiletPaper.moc"
