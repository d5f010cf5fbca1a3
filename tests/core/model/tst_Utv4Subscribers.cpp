/*
 * Checks that a subscriber list stays usable when the callbacks it is running change it. The
 * fixture's subscribers record their names in Calls, and an optional action lets one of them
 * unsubscribe, subscribe, notify again, clear or throw in the middle of a round. The tests compare
 * the recorded order of that round, and mostly of a following one. The last test covers lifetime
 * objects and tokens with plain pointer values.
 */
#include "core/model/Utv4Subscribers.h"

#include <QTest>

#include <functional>
#include <memory>

using namespace tv;
using namespace Qt::Literals::StringLiterals;

namespace {

using TList = TSubscriberList<std::function<void()>>;

// Each subscriber records its name; the action of subscriber "leaver" runs once, at its
// first call, before the record.
struct Fixture
{
    TList List;
    QStringList Calls;
    QHash<QString, int> Tokens;
    void Add(const QString &name, std::function<void()> action = {})
    {
        // The flag is shared through a pointer, so copies of the callable agree on whether the
        // action has run.
        Tokens[name] = List.Subscribe([this, name, action, done = std::make_shared<bool>(false)] {
            if (action && !*done) {
                *done = true;
                action();
            }
            // Uses captures after the action, so the callable must outlive its own unsubscription.
            // It also means that a subscriber that leaves in its own call is still recorded.
            Calls << name;
        });
    }
    void Notify() { List.ForEach([](const std::function<void()> &f) { f(); }); }
};

} // namespace

class TestUtv4Subscribers final : public QObject
{
    Q_OBJECT

private slots:
    // Whatever leaves during a notification, every other subscriber is called exactly once.
    void leavingDuringANotification_data()
    {
        QTest::addColumn<QString>("caller");
        QTest::addColumn<QString>("leaving");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");
        const QStringList abcd{u"a"_s, u"b"_s, u"c"_s, u"d"_s};
        QTest::newRow("itself") << u"b"_s << u"b"_s << abcd << QStringList{u"a"_s, u"c"_s, u"d"_s};
        // The earlier subscriber was called before it left, so the first round is complete. A list
        // that closed the gap at once would skip d.
        QTest::newRow("one before it") << u"c"_s << u"a"_s << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s}
                                       << QStringList{u"b"_s, u"c"_s, u"d"_s};
        // The later subscriber leaves before its turn and must not be called even in the running
        // round.
        QTest::newRow("one after it") << u"b"_s << u"c"_s << QStringList{u"a"_s, u"b"_s, u"d"_s}
                                      << QStringList{u"a"_s, u"b"_s, u"d"_s};
        QTest::newRow("the last") << u"a"_s << u"d"_s << QStringList{u"a"_s, u"b"_s, u"c"_s}
                                  << QStringList{u"a"_s, u"b"_s, u"c"_s};
    }
    void leavingDuringANotification()
    {
        QFETCH(QString, caller);
        QFETCH(QString, leaving);
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        Fixture f;
        for (const QString &n : {u"a"_s, u"b"_s, u"c"_s, u"d"_s})
            f.Add(n, n == caller ? std::function<void()>([&f, leaving] { f.List.Unsubscribe(f.Tokens[leaving]); })
                                 : std::function<void()>());
        f.Notify();
        QCOMPARE(f.Calls, first);
        QCOMPARE(f.List.Count(), 3);
        f.Calls.clear();
        f.Notify();
        QCOMPARE(f.Calls, second);
    }

    void joiningDuringANotificationWaitsForTheNext()
    {
        Fixture f;
        f.Add(u"a"_s, [&f] { f.Add(u"new"_s); });
        f.Add(u"b"_s);
        f.Notify();
        QCOMPARE(f.Calls, (QStringList{u"a"_s, u"b"_s}));
        f.Calls.clear();
        f.Notify();
        QCOMPARE(f.Calls, (QStringList{u"a"_s, u"b"_s, u"new"_s}));
    }

    void nestedNotificationsAndClear()
    {
        Fixture f;
        int depth = 0;
        f.Add(u"a"_s, [&] {
            ++depth;
            f.Notify(); // the inner one runs every subscriber once
            // Runs inside the outer round, so b, still to come there, must be left out.
            f.List.Clear();
        });
        f.Add(u"b"_s);
        f.Notify();
        // Inner: a (its action already spent), b; outer: a, then b has left.
        QCOMPARE(f.Calls, (QStringList{u"a"_s, u"b"_s, u"a"_s}));
        QCOMPARE(depth, 1);
        QVERIFY(f.List.IsEmpty());
    }

    void destroyedByASubscriber()
    {
        auto list = std::make_unique<TList>();
        int calls = 0;
        list->Subscribe([&] {
            ++calls;
            // Destroys the list while its ForEach is on the stack. The loop must notice this
            // without touching members, and stop before the second subscriber: calls stays 1.
            list.reset();
        });
        list->Subscribe([&] { ++calls; });
        list->ForEach([](const std::function<void()> &f) { f(); });
        QCOMPARE(calls, 1);
    }

    void aRaisingSubscriberLeavesTheListSound()
    {
        Fixture f;
        f.Add(u"a"_s);
        f.Add(u"b"_s, [] { throw std::runtime_error("b"); });
        f.Add(u"c"_s);
        // The exception ends the round at b, before b is recorded and before c is reached.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, f.Notify());
        // A list that still believed itself inside the aborted round could handle this removal
        // wrongly. The next round has b and c, as the throwing action is spent.
        f.List.Unsubscribe(f.Tokens[u"a"_s]);
        f.Calls.clear();
        f.Notify();
        QCOMPARE(f.Calls, (QStringList{u"b"_s, u"c"_s}));
    }

    void lifetimeAndValues()
    {
        TSubscriberList<QObject *> list;
        auto *a = new QObject;
        QObject b;
        // The second argument is the lifetime object: deleting it removes the entry without a call
        // to Unsubscribe.
        list.Subscribe(a, a);
        const int tokenB = list.Subscribe(&b, &b);
        QVERIFY(list.Contains(a));
        QCOMPARE(list.TokenOf(&b), tokenB);
        delete a;
        QCOMPARE(list.Count(), 1);
        QVERIFY(!list.Contains(a));
        list.Unsubscribe(tokenB);
        list.Unsubscribe(tokenB); // spent: harmless
        list.Unsubscribe(12345);
        QVERIFY(list.IsEmpty());
        // A list freed before its lifetime objects leaves nothing connected.
        auto *c = new QObject;
        {
            TSubscriberList<QObject *> shortLived;
            shortLived.Subscribe(c, c);
        }
        // The list is gone by now, so the deletion must not call back into it.
        delete c;
        // Tokens are not reused.
        const int t1 = list.Subscribe(nullptr);
        list.Unsubscribe(t1);
        QVERIFY(list.Subscribe(nullptr) != t1);
    }
};

QTEST_GUILESS_MAIN(TestUtv4Subscribers)
#include "tst_Utv4Subscribers.moc"
