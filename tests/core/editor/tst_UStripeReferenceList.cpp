/*
 * Checks the list that stacks bands from top to bottom, using references without frames whose
 * height is set by hand. Appending and inserting give a band the top at which the one before it
 * ends, and the bands after it move down. Sorting goes by position and can be held back. A
 * separate map leads from a live frame to its reference, and it has to follow when bands join or
 * leave and when a frame is destroyed first.
 */
#include "core/editor/UStripeReferenceList.h"
#include "core/model/Startup.h"
#include "platform/rtl/Exception.h"

#include "TestStripes.h"

#include <QTest>

using namespace tv;
using tv::test::TPlainStripe;

namespace {

// A band without a frame whose backed-up outer height is Height.
class TSizedReference : public TStripeReference
{
public:
    // Sets the stored size directly, so Size() has a height to stack by while no frame exists.
    TSizedReference(TStripeReferenceObjectList *List, int Height) : TStripeReference(List)
    {
        FSize = QSize(600, Height);
    }
    // Counts destructor runs over all tests, so a check has to compare with a value taken just
    // before.
    static inline int Freed = 0;
    ~TSizedReference() override { ++Freed; }
};

QList<int> Tops(const TStripeReferenceObjectList &List)
{
    QList<int> tops;
    for (int i = 0; i < List.Count(); ++i)
        tops << List.Items(i)->Position().y();
    return tops;
}


} // namespace

class TestUStripeReferenceList final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { StartUp(); }
    void cleanupTestCase() { ShutDown(); }

    void appendStacksBands()
    {
        TStripeReferenceList list;
        auto *first = new TSizedReference(&list, 50);
        // A stray position that Append must overwrite: the first band goes to (0, 0), the second
        // to 50 and the third to 50 + 20 = 70.
        first->SetPosition(QPoint(7, 33));
        QCOMPARE(list.Append(first), 0);
        QCOMPARE(first->Position(), QPoint(0, 0));
        QCOMPARE(list.Append(new TSizedReference(&list, 20)), 1);
        QCOMPARE(list.Append(new TSizedReference(&list, 70)), 2);
        QCOMPARE(Tops(list), (QList<int>{0, 50, 70}));
    }

    // A row gives the call, the index it aims at, the index it should return and the column
    // afterwards. After the first band, the new one starts at 50 and pushes the others down by 30,
    // from 50 and 70 to 80 and 100.
    void insertions_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("result");
        QTest::addColumn<QList<int>>("tops");
        QTest::addColumn<QList<int>>("heights");
        // Bands 50, 20 and 70 high at tops 0, 50, 70; the new one is 30 high.
        QTest::newRow("after first") << QStringLiteral("after") << 0 << 1 << QList<int>{0, 50, 80, 100} << QList<int>{50, 30, 20, 70};
        QTest::newRow("after last appends") << QStringLiteral("after") << 2 << 3 << QList<int>{0, 50, 70, 140} << QList<int>{50, 20, 70, 30};
        // An index past the end is no error for InsertAfter: 9 in a list of three appends, so the
        // result is 3 and the new top is 50 + 20 + 70 = 140.
        QTest::newRow("after beyond appends") << QStringLiteral("after") << 9 << 3 << QList<int>{0, 50, 70, 140} << QList<int>{50, 20, 70, 30};
        QTest::newRow("before first") << QStringLiteral("before") << 0 << 0 << QList<int>{0, 30, 80, 100} << QList<int>{30, 50, 20, 70};
        QTest::newRow("before last") << QStringLiteral("before") << 2 << 2 << QList<int>{0, 50, 70, 100} << QList<int>{50, 20, 30, 70};
        QTest::newRow("after reference") << QStringLiteral("afterref") << 1 << 2 << QList<int>{0, 50, 70, 100} << QList<int>{50, 20, 30, 70};
        QTest::newRow("before reference") << QStringLiteral("beforeref") << 1 << 1 << QList<int>{0, 50, 80, 100} << QList<int>{50, 30, 20, 70};
    }
    void insertions()
    {
        QFETCH(QString, op);
        QFETCH(int, index);
        QFETCH(int, result);
        QFETCH(QList<int>, tops);
        QFETCH(QList<int>, heights);
        TStripeReferenceList list;
        for (int h : {50, 20, 70})
            list.Append(new TSizedReference(&list, h));
        auto *band = new TSizedReference(&list, 30);
        int got = -2;
        if (op == QLatin1String("after"))
            got = list.InsertAfter(index, band);
        else if (op == QLatin1String("before"))
            got = list.InsertBefore(index, band);
        else if (op == QLatin1String("afterref"))
            got = list.InsertAfter(list.Items(index), band);
        else
            got = list.InsertBefore(list.Items(index), band);
        QCOMPARE(got, result);
        QCOMPARE(list.Items(result), band);
        QCOMPARE(Tops(list), tops);
        // Heights tell the bands apart, so this proves their order and not just the offsets.
        QList<int> h;
        for (int i = 0; i < list.Count(); ++i)
            h << list.Items(i)->Size().height();
        QCOMPARE(h, heights);
    }

    // A reference that is not listed gives -1, while an index out of range throws EListError. None
    // of these attempts may take band in, so it still belongs to the test and is deleted by hand
    // at the end.
    void unlistedOrOutOfRange()
    {
        TStripeReferenceList list;
        list.Append(new TSizedReference(&list, 50));
        TSizedReference stranger(&list, 10);
        stranger.SetPosition(QPoint(0, 25));
        auto *band = new TSizedReference(&list, 30);
        QCOMPARE(list.InsertAfter(&stranger, band), -1);
        QCOMPARE(list.InsertBefore(&stranger, band), -1);
        QVERIFY_THROWS_EXCEPTION(EListError, list.InsertBefore(5, band));
        QVERIFY_THROWS_EXCEPTION(EListError, list.Items(-1));
        QCOMPARE(list.Count(), 1);
        delete band;
    }

    void aligningAndMoving()
    {
        TStripeReferenceList list;
        QList<TStripeReference *> refs;
        for (int top : {10, 60, 200}) {
            auto *r = new TSizedReference(&list, 50);
            r->SetPosition(QPoint(5, top));
            list.Add(r);
            refs << r;
        }
        // With -1 the alignment starts at the first band itself: tops 10, 60 and 200 become 0, 50
        // and 100. The x of 5 stays, where Append would have set 0.
        list.AlignElementsBelow(-1);
        QCOMPARE(Tops(list), (QList<int>{0, 50, 100}));
        QCOMPARE(refs[2]->Position().x(), 5);

        // A live frame moves with its reference, but re-stacking leaves it to the paper.
        TPlainStripe frame;
        frame.setGeometry(0, 50, 600, 50);
        refs[1]->SetStripe(&frame);
        // Moves what lies below refs[0] by 15 and leaves refs[0] in place: 50 and 100 become 65
        // and 115, and the frame goes along to 65.
        list.MoveElementsBelow(15, refs[0]);
        QCOMPARE(Tops(list), (QList<int>{0, 65, 115}));
        QCOMPARE(frame.y(), 65);
        list.AlignAllElements();
        QCOMPARE(Tops(list), (QList<int>{0, 50, 100}));
        QCOMPARE(frame.y(), 65);
        list.MoveElementsBelow(-50, -1);
        QCOMPARE(Tops(list), (QList<int>{-50, 0, 50}));
        refs[1]->SetStripe(nullptr);
    }

    // DisableSorting nests. After two calls, Sort and the first EnableSorting change nothing; the
    // second EnableSorting does the sort, and a at 100 falls behind b at 10.
    void sortingWaitsUntilEnabled()
    {
        TStripeReferenceList list;
        auto *a = new TSizedReference(&list, 10);
        auto *b = new TSizedReference(&list, 10);
        list.Append(a);
        list.Append(b);
        list.DisableSorting();
        list.DisableSorting();
        a->SetPosition(QPoint(0, 100));
        list.Sort();
        QCOMPARE(list.First(), a);
        list.EnableSorting();
        QCOMPARE(list.First(), a);
        list.EnableSorting();
        QCOMPARE(list.First(), b);
        QCOMPARE(list.BinarySearch(a), 1);
    }

    void framesMapToTheirReferences()
    {
        TStripeReferenceList list;
        TPlainStripe frame;
        auto *a = new TSizedReference(&list, 10);
        auto *b = new TSizedReference(&list, 10);
        list.Append(a);
        b->SetStripe(&frame);
        // Adding a band with a frame records the frame; removing it drops it.
        list.Append(b);
        int index = -1;
        QCOMPARE(list.StripeReferenceOf(&frame, index), b);
        QCOMPARE(index, 1);
        // Extract takes the band out without freeing it, so b can be appended again below; its
        // frame leaves the map at the same time.
        QCOMPARE(list.Extract(b), b);
        QCOMPARE(list.StripeReferenceOf(&frame, index), nullptr);
        QCOMPARE(index, -1);
        list.Append(b);
        // Drops just the map entry: b stays in the list, as Remove still finds it at index 1.
        list.DereferenceStripe(&frame);
        QCOMPARE(list.StripeReferenceOf(&frame), nullptr);
        list.ReferenceStripe(b);
        QCOMPARE(list.StripeReferenceOf(&frame), b);
        const int freed = TSizedReference::Freed;
        QCOMPARE(list.Remove(b), 1);
        QCOMPARE(TSizedReference::Freed, freed + 1);
        QCOMPARE(list.StripeReferenceOf(&frame), nullptr);

        // A frame freed while recorded (its pool was cleared) is no longer in the map.
        auto *gone = new TPlainStripe;
        a->SetStripe(gone);
        list.ReferenceStripe(a);
        QCOMPARE(list.StripeReferenceOf(gone), a);
        // Kept as a bare lookup key; it must not be dereferenced after the delete.
        TtvStripe *address = gone;
        delete gone;
        QCOMPARE(a->Stripe(), nullptr);
        QCOMPARE(list.StripeReferenceOf(address), nullptr);
    }

    // Nil sorts after a real reference, even one whose top is negative, and two nils are equal,
    // which a consistent sort order needs.
    void comparerPutsNilLast()
    {
        TStripeReferenceObjectList list;
        TSizedReference r(&list, 1);
        r.SetPosition(QPoint(0, -5));
        QVERIFY(TStripeReferenceObjectList::CompareReferences(&r, nullptr) < 0);
        QVERIFY(TStripeReferenceObjectList::CompareReferences(nullptr, &r) > 0);
        QCOMPARE(TStripeReferenceObjectList::CompareReferences(nullptr, nullptr), 0);
    }

    // Clear forgets the reference without freeing it; a is a local object and would otherwise be
    // destroyed twice.
    void focusedReferences()
    {
        TStripeReferenceObjectList list;
        TSizedReference a(&list, 1), b(&list, 1);
        TFocusedStripeReferences f;
        f.Focused = &a;
        QVERIFY(f.IsPresent(&a));
        QVERIFY(!f.IsPresent(&b));
        f.Clear();
        QVERIFY(!f.IsPresent(&a));
    }
};

QTEST_MAIN(TestUStripeReferenceList)
#include "tst_UStripeReferenceList.moc"
