/*
 * Runs the error flasher on a hand-set clock and calls its timer event directly, so the tests need
 * no waiting. A tick turns the time since the cycle began into a factor from 0 to 1, which
 * subscribed edits blend into their border colour. Flasher, clock and flashing switch are global,
 * so they are reset before each test.
 */
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4Flasher.h"

#include <QTest>
#include <QTimer>

#include <memory>

using namespace tv;

class TestUtv4Flasher final : public QObject
{
    Q_OBJECT

    qint64 FNow = 0;

private slots:
    void init()
    {
        FNow = 10000;
        SetFlasherClock([this] { return FNow; }); // the cycle starts at 10000
        SetErrorFlashing(false);
    }
    // The clock captures this object, so it is taken out before the object goes.
    void cleanupTestCase() { SetFlasherClock({}); }

    // The factor rises over 125 ms, holds until 500 and falls to 0 at 625: 25 / 125 = 0.2 and (625
    // - 600) / 125 = 0.2. From 1000 on, the next tick starts a new cycle.
    void factorFollowsTheOneSecondCycle_data()
    {
        QTest::addColumn<int>("t");
        QTest::addColumn<double>("factor");
        QTest::newRow("start") << 0 << 0.0;
        QTest::newRow("fading in") << 25 << 0.2;
        QTest::newRow("full") << 125 << 1.0;
        QTest::newRow("holding") << 499 << 1.0;
        QTest::newRow("fading out") << 600 << 0.2;
        QTest::newRow("off") << 625 << 0.0;
        QTest::newRow("restart") << 1000 << 0.0;
        QTest::newRow("late restart") << 1700 << 0.0;
    }
    void factorFollowsTheOneSecondCycle()
    {
        QFETCH(int, t);
        QFETCH(double, factor);
        FNow += t;
        Flasher()->TimerEvent();
        QVERIFY(qAbs(FlashFactor() - factor) < 1e-6);
    }

    void aTickAfterARestartCountsFromIt()
    {
        FNow += 1300;
        Flasher()->TimerEvent(); // restarts at 11300
        // 250 ms after the restart the factor is full. Counted from 11000 it would be 550 ms in
        // and already fading.
        FNow += 250;
        Flasher()->TimerEvent();
        QCOMPARE(FlashFactor(), 1.0f);
    }

    void borderPulsesOnlyWithFlashingOn()
    {
        TtvEdit edit;
        edit.ShowXMLError(true, QStringLiteral("Hibás."));
        QVERIFY(Flasher()->IsSubscribed(&edit));
        // With flashing off the border stays red even at 0 and 700, where the factor is 0.
        for (int t : {0, 60, 300, 700}) {
            FNow = 10000 + t;
            Flasher()->TimerEvent();
            QCOMPARE(edit.CurrentColorBorder(), QColor(255, 0, 0)); // steady red
        }
        SetErrorFlashing(true);
        FNow = 10000 + 1000;
        Flasher()->TimerEvent(); // factor 0: the normal colour
        QCOMPARE(edit.CurrentColorBorder(), QColor(255, 255, 255));
        FNow += 50; // factor 0.4: 255 - 255 * 0.4 = 153 for green and blue
        Flasher()->TimerEvent();
        QCOMPARE(edit.CurrentColorBorder(), QColor(255, 153, 153));
        FNow += 200;
        Flasher()->TimerEvent();
        QCOMPARE(edit.CurrentColorBorder(), QColor(255, 0, 0));
        edit.ShowXMLError(false, QString());
        QVERIFY(!Flasher()->IsSubscribed(&edit));
        QCOMPARE(edit.CurrentColorBorder(), QColor(255, 255, 255));
    }

    void onlyAppearancesSubscribeAndFreedOnesLeave()
    {
        QObject plain;
        QVERIFY(!SubscribeToFlasher(&plain));
        QVERIFY(!Flasher()->IsSubscribed(&plain));
        auto edit = std::make_unique<TtvEdit>();
        // After the edit is freed this pointer serves only as a key for the lookup.
        QObject *component = edit.get();
        QVERIFY(SubscribeToFlasher(component));
        edit.reset();
        QVERIFY(!Flasher()->IsSubscribed(component));
        Flasher()->TimerEvent(); // nothing freed is called
        QCOMPARE(Flasher()->ErrorFlasherTimer()->interval(), 20);
        QVERIFY(Flasher()->ErrorFlasherTimer()->isActive());
    }
};

QTEST_MAIN(TestUtv4Flasher)
#include "tst_Utv4Flasher.moc"
