/*
 * Checks that band frames are reused from a pool while light references keep the state of bands
 * that are off screen. A frame goes from the pool to a paper widget, is bound to a reference and
 * through it to a node handler, and returns once it is unbound. The list maps a live frame to its
 * reference, so that map is updated on both ways. The later tests look at the pool alone: stock
 * per class, refusals, and frames destroyed by the pool or by a parent widget.
 */
#include "core/editor/UStripePool.h"
#include "core/editor/UStripeReferenceList.h"
#include "core/editor/Utv4CommonGui.h"
#include "core/model/Startup.h"
#include "platform/rtl/Exception.h"

#include "EditorFixture.h"
#include "TestStripes.h"
#include "TestSupport.h"

#include <QPointer>
#include <QTest>

using namespace tv;
using tv::test::TDerivedNameStripe;
using tv::test::TDocFixture;
using tv::test::TNameStripe;
using tv::test::TPlainStripe;

namespace {

// Runs f and hands back the message of the Exception it throws. An empty result means nothing was
// thrown, so comparing with a non-empty text also proves that the call failed.
QString MessageOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const Exception &e) {
        return e.Message();
    }
    return QString();
}

// What the papers do when a band comes near the view and when it leaves it.
TNameStripe *ShowBand(TStripePool &Pool, TStripeReferenceList &List, TStripeReference *Reference, QWidget *Paper)
{
    // The pool picks the frame by the class the reference names, and the static cast relies on
    // that being TNameStripe or a descendant.
    auto *stripe = static_cast<TNameStripe *>(Pool.GetStripe(Reference->StripeClass()));
    stripe->setParent(Paper);
    Reference->SetStripe(stripe);
    Reference->RestoreStripe();
    stripe->AssignControls();
    List.ReferenceStripe(Reference);
    Reference->DisplayStripe(Reference->Position());
    return stripe;
}

// Undoes ShowBand. The frame pointer is read first because SetStripe(nullptr) cuts the link, and
// BackupStripe runs while the frame is still bound, so there is something to save. ReturnStripe
// comes last, since from then on the pool may give the frame to another band.
void HideBand(TStripePool &Pool, TStripeReferenceList &List, TStripeReference *Reference)
{
    TtvStripe *stripe = Reference->Stripe();
    Reference->BackupStripe();
    stripe->UnassignControls();
    stripe->hide();
    List.DereferenceStripe(stripe);
    Reference->SetStripe(nullptr);
    Pool.ReturnStripe(stripe);
}

} // namespace

class TestUStripePool final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        StartUp();
        SetApplicationActiveQuery([] { return true; });
    }
    void cleanupTestCase()
    {
        SetApplicationActiveQuery({});
        ShutDown();
    }

    // Moves one frame from the Anna band to the Béla band and back. Typing after the first two
    // bindings proves that edits reach the node bound at that moment and not the earlier one.
    void oneFrameServesBandAfterBand()
    {
        TDocFixture f(QStringLiteral("<A><S><Név>Anna</Név></S><S><Név>Béla</Név></S></A>"));
        TtvNodeHandler *first = f.Doc->GetHandler(f.Doc->XMLDocument().DocumentElement().FirstChild());
        TtvNodeHandler *second = f.Doc->GetHandler(f.Doc->XMLDocument().DocumentElement().LastChild());
        QWidget paper;
        QVERIFY(tv::test::ShowActive(paper));
        TStripePool pool;
        TStripeReferenceList list;
        auto *a = new TStripeReference(&list);
        a->SetStripeClass(TNameStripe::StaticStripeClass());
        a->SetNodeHandler(first);
        auto *b = new TStripeReference(&list);
        b->SetStripeClass(TNameStripe::StaticStripeClass());
        b->SetNodeHandler(second);
        list.Append(a);

        TNameStripe *frame = ShowBand(pool, list, a, &paper);
        QCOMPARE(frame->NodeHandler(), first);
        QCOMPARE(frame->Név->text(), QStringLiteral("Anna"));
        QCOMPARE(list.StripeReferenceOf(frame), a);
        QVERIFY(frame->isVisible());
        frame->Név->setFocus();
        tv::test::TypeText(frame->Név, QStringLiteral("ó"));
        QCOMPARE(f.Text(QStringLiteral("S/Név")), QStringLiteral("Annaó"));

        const QSize shown = a->Size();
        HideBand(pool, list, a);
        // The reference stands in for the band: handler and size are kept.
        QCOMPARE(a->Stripe(), nullptr);
        QCOMPARE(a->NodeHandler(), first);
        QCOMPARE(a->Size(), shown);
        QCOMPARE(frame->NodeHandler(), nullptr);
        QCOMPARE(frame->NameHandler(), nullptr);
        QCOMPARE(list.StripeReferenceOf(frame), nullptr);
        // Starting at -1 makes a call that writes nothing fail the checks below.
        int active = -1, standby = -1;
        pool.CountStripes(active, standby);
        QCOMPARE(active, 0);
        QCOMPARE(standby, 1);

        // The first band is still listed although it has no frame, so its kept height pushes b
        // down to y = shown.height() instead of 0.
        list.Append(b);
        QCOMPARE(b->Position(), QPoint(0, shown.height()));
        TNameStripe *again = ShowBand(pool, list, b, &paper);
        QCOMPARE(again, frame);
        QCOMPARE(again->Név->text(), QStringLiteral("Béla"));
        QCOMPARE(again->y(), shown.height());
        again->Név->setFocus();
        tv::test::TypeText(again->Név, QStringLiteral("x"));
        QCOMPARE(f.Doc->XMLDocument().DocumentElement().LastChild().FirstChild().Text(), QStringLiteral("Bélax"));
        QCOMPARE(f.Doc->XMLDocument().DocumentElement().FirstChild().FirstChild().Text(), QStringLiteral("Annaó"));
        pool.CountStripes(active, standby);
        QCOMPARE(active, 1);
        QCOMPARE(standby, 0);

        // Back to the first band: the same frame, bound to the first handler again.
        HideBand(pool, list, b);
        QCOMPARE(ShowBand(pool, list, a, &paper), frame);
        QCOMPARE(frame->Név->text(), QStringLiteral("Annaó"));
        // Unbinds as HideBand does but does not return the frame, so Clear meets it in the active
        // state and has to free it while paper is still its parent.
        a->BackupStripe();
        frame->UnassignControls();
        list.DereferenceStripe(frame);
        a->SetStripe(nullptr);
        pool.Clear();
    }

    // Stock is kept per class. Once both frames are returned, each is found again by its own
    // class; the next request for a name frame must make a new one, as no standby is left. That
    // gives three active frames: plain, name and third.
    void framesArePooledPerClass()
    {
        TStripePool pool;
        TtvStripe *name = pool.GetStripe(TNameStripe::StaticStripeClass());
        TtvStripe *plain = pool.GetStripe(TPlainStripe::StaticStripeClass());
        QVERIFY(dynamic_cast<TNameStripe *>(name));
        QVERIFY(dynamic_cast<TPlainStripe *>(plain));
        // Frames of a class share no name, so several can sit on one parent.
        QVERIFY(name->objectName().isEmpty());
        pool.ReturnStripe(name);
        pool.ReturnStripe(plain);
        QCOMPARE(pool.GetStripe(TPlainStripe::StaticStripeClass()), plain);
        TtvStripe *second = pool.GetStripe(TNameStripe::StaticStripeClass());
        QCOMPARE(second, name);
        TtvStripe *third = pool.GetStripe(TNameStripe::StaticStripeClass());
        QVERIFY(third != name);
        int active = 0, standby = 0;
        pool.CountStripes(active, standby);
        QCOMPARE(active, 3);
        QCOMPARE(standby, 0);
        pool.CountStripes(active, standby, TNameStripe::StaticStripeClass());
        QCOMPARE(active, 2);
        pool.CountStripes(active, standby, TDerivedNameStripe::StaticStripeClass());
        QCOMPARE(active, 0);
        QCOMPARE(standby, 0);

        // The name frame is active here, so the null QPointer shows that RemoveStripeType frees
        // frames in use as well. The pointers second and third dangle afterwards, and of three
        // active frames the plain one remains.
        QPointer<TtvStripe> watched(name);
        pool.RemoveStripeType(TNameStripe::StaticStripeClass());
        QVERIFY(watched.isNull());
        pool.CountStripes(active, standby);
        QCOMPARE(active, 1);
    }

    void returningChecksTheClass()
    {
        TStripeTypePool namePool(TNameStripe::StaticStripeClass());
        auto *plain = new TPlainStripe;
        // A refused frame stays with the caller: plain is neither freed nor listed, which is why
        // another pool can take it further down.
        QCOMPARE(MessageOf([&] { namePool.ReturnStripe(plain); }),
                 QStringLiteral("Stripe class mismatch: 'TPlainStripe' and 'TNameStripe'"));
        QCOMPARE(MessageOf([&] { namePool.ReturnStripe(nullptr); }), QStringLiteral("Stripe unassigned"));
        int active = -1, standby = -1;
        namePool.CountStripes(active, standby);
        QCOMPARE(standby, 0);
        // A descendant fits the pool of its base class.
        auto *derived = new TDerivedNameStripe;
        namePool.ReturnStripe(derived);
        namePool.CountStripes(active, standby);
        QCOMPARE(standby, 1);

        // Through the pool the frame goes to its own class.
        TStripePool pool;
        pool.ReturnStripe(plain);
        pool.CountStripes(active, standby, TPlainStripe::StaticStripeClass());
        QCOMPARE(standby, 1);
        QCOMPARE(pool.GetStripe(TPlainStripe::StaticStripeClass()), plain);
        QCOMPARE(MessageOf([&] { TStripeTypePool none(nullptr); }), QStringLiteral("StripeClass missing"));
    }

    void freeingAndClearing()
    {
        TStripePool pool;
        // A frame the pool never saw is freed all the same.
        QPointer<TtvStripe> stranger(new TPlainStripe);
        pool.FreeStripe(stranger);
        QVERIFY(stranger.isNull());
        pool.FreeStripe(nullptr);

        // Three frames go out, one is returned and one freed, which leaves one active and one
        // standby. Clear must destroy both, and a QPointer turns null when its frame is destroyed.
        QPointer<TtvStripe> active(pool.GetStripe(TNameStripe::StaticStripeClass()));
        QPointer<TtvStripe> standby(pool.GetStripe(TNameStripe::StaticStripeClass()));
        QPointer<TtvStripe> freed(pool.GetStripe(TPlainStripe::StaticStripeClass()));
        pool.ReturnStripe(standby);
        // Returned twice, still listed once.
        pool.ReturnStripe(standby);
        pool.FreeStripe(freed);
        QVERIFY(freed.isNull());
        int a = -1, s = -1;
        pool.CountStripes(a, s);
        QCOMPARE(a, 1);
        QCOMPARE(s, 1);
        pool.Clear();
        pool.CountStripes(a, s);
        QCOMPARE(a, 0);
        QCOMPARE(s, 0);
        QVERIFY(active.isNull());
        QVERIFY(standby.isNull());
    }

    // A parent widget deletes its children, so frames can die without the pool being asked. The
    // pool has to drop both the active and the waiting one, or it would later hand out or free a
    // dangling pointer.
    void framesFreedWithTheirParentLeaveThePool()
    {
        TStripePool pool;
        auto *paper = new QWidget;
        TtvStripe *shown = pool.GetStripe(TNameStripe::StaticStripeClass());
        TtvStripe *waiting = pool.GetStripe(TNameStripe::StaticStripeClass());
        shown->setParent(paper);
        waiting->setParent(paper);
        pool.ReturnStripe(waiting);
        // The counter is static and grows over the tests, so the difference is compared.
        const int destroyed = TNameStripe::Destroyed;
        delete paper;
        QCOMPARE(TNameStripe::Destroyed, destroyed + 2);
        int a = -1, s = -1;
        pool.CountStripes(a, s);
        QCOMPARE(a, 0);
        QCOMPARE(s, 0);
        // Nothing is freed twice when the pool goes.
    }
};

QTEST_MAIN(TestUStripePool)
#include "tst_UStripePool.moc"
