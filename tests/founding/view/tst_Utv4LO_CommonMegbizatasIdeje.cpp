/*
 * Checks the panel for the duration of a mandate against a live document: a start date, an end
 * date and an indefinite box, of which the last two exclude each other. Each test builds an
 * element with chosen values, binds a panel to it, then acts through mouse and keys or recomputes
 * the states. Results are read on both sides, as node texts of the element and as values and error
 * frames of the panel. The element is filled before the panel is bound, so that a test can tell
 * loaded values from entered ones.
 */
#include "tst_Utv4LO_CommonFixture.h"

#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4DateSimple.h"
#include "founding/view/Utv4LO_CommonMegbizatasIdeje.h"

using namespace tv;
using namespace tv::founding;
using namespace tv::test;
using namespace Qt::StringLiterals;

namespace {

// A document with one duration element in it. Declared before the panel in each test, so that it
// is destroyed after it and the bound element outlives the controls.
struct TTerm
{
    explicit TTerm(const QString &Start = {}, const QString &Indefinite = {}, const QString &End = {})
    {
        // The element is added to the document of D, which therefore has to be constructed first;
        // the pointer is kept for the tests and is not deleted here.
        Term = D.Add<TMegbízatásIdeje>(u"MegbízatásIdeje"_s);
        Term->MegbízatásKezdete->SetLeafText(Start);
        Term->Határozatlan->SetLeafText(Indefinite);
        Term->MegbízatásLejárta->SetLeafText(End);
        // Comes after the three values are set, so that they belong to the stored state and count
        // as loaded rather than as an edit.
        D.File->Document->StoreCurrentXML();
    }
    TLODocument D;
    TMegbízatásIdeje *Term = nullptr;
};

} // namespace

class TestUtv4LO_CommonMegbizatasIdeje final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        StartUpFoundingTest();
        // A fixed answer, so that code asking whether the application is active does not depend on
        // the desktop the tests run on.
        SetApplicationActiveQuery([] { return true; });
    }
    void cleanupTestCase() { ShutDownFoundingTest(); }

    void tickingIndefiniteEmptiesTheEndDate()
    {
        TTerm t(u"2026-01-01"_s, {}, u"2030-12-31"_s);
        THostedPanel<TtvLOCommonMegbizatasIdeje> h(t.Term);
        QCOMPARE(h.Panel->tvdsVegDatum->GetXMLValue(), u"2030-12-31"_s);
        QTest::mouseClick(h.Panel->tvcbHatarozatlan, Qt::LeftButton);
        QVERIFY(h.Panel->tvcbHatarozatlan->Checked());
        QCOMPARE(t.Term->Határozatlan->NodeText(), u"true"_s);
        QCOMPARE(t.Term->MegbízatásLejárta->NodeText(), QString());
        // The control's value is trimmed first, so blanks standing for an empty date are accepted;
        // the node itself has to be truly empty.
        QCOMPARE(h.Panel->tvdsVegDatum->GetXMLValue().trimmed(), QString());
    }

    void typingAnEndDateUnticksIndefinite()
    {
        TTerm t(u"2026-01-01"_s, u"true"_s);
        THostedPanel<TtvLOCommonMegbizatasIdeje> h(t.Term);
        QVERIFY(h.Panel->tvcbHatarozatlan->Checked());
        h.Panel->tvdsVegDatum->setFocus();
        // Eight digits are typed without separators: 20301231 has to reach the node as 2030-12-31,
        // and only a finished date can be compared like this.
        QTest::keyClicks(h.Panel->tvdsVegDatum, u"20301231"_s);
        QCOMPARE(t.Term->MegbízatásLejárta->NodeText(), u"2030-12-31"_s);
        QCOMPARE(t.Term->Határozatlan->NodeText(), QString());
        QVERIFY(!h.Panel->tvcbHatarozatlan->Checked());
    }

    // A loaded duration with both is shown as it is: binding writes nothing.
    void bindingBothWritesNothing()
    {
        TTerm t(u"2026-01-01"_s, u"true"_s, u"2030-12-31"_s);
        // Text and generation are both taken before the panel exists. The text alone would miss a
        // value written back unchanged or changed and restored.
        const QString before = t.D.XML();
        const quint64 generation = t.D.Generation();
        THostedPanel<TtvLOCommonMegbizatasIdeje> h(t.Term);
        t.D.Validate();
        QVERIFY(h.Panel->tvcbHatarozatlan->Checked());
        QCOMPARE(h.Panel->tvdsVegDatum->GetXMLValue(), u"2030-12-31"_s);
        QCOMPARE(t.D.Generation(), generation);
        QCOMPARE(t.D.XML(), before);
    }

    // The duration frame is expected when the end date and the indefinite box are both given or
    // both missing, the start frame when the start is empty. With the display off neither is
    // expected, whatever the values: the last row repeats "both" and turns its true into false.
    void framesFollowTheRules_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("indefinite");
        QTest::addColumn<QString>("end");
        QTest::addColumn<bool>("display");
        QTest::addColumn<bool>("startFrame");
        QTest::addColumn<bool>("durationFrame");
        const QString start = u"2026-01-01"_s, yes = u"true"_s, end = u"2030-12-31"_s;
        QTest::newRow("nothing") << QString() << QString() << QString() << true << true << true;
        QTest::newRow("start only") << start << QString() << QString() << true << false << true;
        QTest::newRow("both") << start << yes << end << true << false << true;
        QTest::newRow("indefinite") << start << yes << QString() << true << false << false;
        QTest::newRow("end date") << start << QString() << end << true << false << false;
        QTest::newRow("nothing, display off") << QString() << QString() << QString() << false << false << false;
        QTest::newRow("both, display off") << start << yes << end << false << false << false;
    }
    void framesFollowTheRules()
    {
        QFETCH(QString, start);
        QFETCH(QString, indefinite);
        QFETCH(QString, end);
        QFETCH(bool, display);
        QFETCH(bool, startFrame);
        QFETCH(bool, durationFrame);
        TTerm t(start, indefinite, end);
        // Set before binding, so the panel meets the final setting from the start.
        t.Term->SetStatusDisplayEnabled(display);
        THostedPanel<TtvLOCommonMegbizatasIdeje> h(t.Term);
        t.D.Validate();
        QCOMPARE(Shown(h.Panel->shpMegbizatasKezdeteHiba), startFrame);
        QCOMPARE(Shown(h.Panel->shpMegbizatasIdejeHiba), durationFrame);
    }

    // The frames follow each change, through the element's state.
    void framesFollowTyping()
    {
        TTerm t;
        THostedPanel<TtvLOCommonMegbizatasIdeje> h(t.Term);
        t.D.Validate();
        QVERIFY(Shown(h.Panel->shpMegbizatasIdejeHiba));
        // No validation follows the click or the typing below: the change itself has to bring the
        // frames up to date.
        QTest::mouseClick(h.Panel->tvcbHatarozatlan, Qt::LeftButton);
        QVERIFY(!Shown(h.Panel->shpMegbizatasIdejeHiba));
        QVERIFY(Shown(h.Panel->shpMegbizatasKezdeteHiba));
        h.Panel->tvdsMegbizatasKezdete->setFocus();
        QTest::keyClicks(h.Panel->tvdsMegbizatasKezdete, u"20260101"_s);
        QVERIFY(!Shown(h.Panel->shpMegbizatasKezdeteHiba));
    }

    // An unbound panel leaves the element's hook and events alone.
    void unassignedPanelActsNoMore()
    {
        TTerm t(u"2026-01-01"_s, {}, u"2030-12-31"_s);
        THostedPanel<TtvLOCommonMegbizatasIdeje> h(t.Term);
        h.Panel->UnassignControls();
        QVERIFY(!t.Term->OnQueryState());
        QVERIFY(!Shown(h.Panel->shpMegbizatasIdejeHiba));
        // The box can still be clicked after unbinding. Bound, this click would empty the end date
        // and write true, as the first test shows; here both nodes must keep their values.
        QTest::mouseClick(h.Panel->tvcbHatarozatlan, Qt::LeftButton);
        QCOMPARE(t.Term->MegbízatásLejárta->NodeText(), u"2030-12-31"_s);
        QCOMPARE(t.Term->Határozatlan->NodeText(), QString());
    }
};

QTEST_MAIN(TestUtv4LO_CommonMegbizatasIdeje)
#include "tst_Utv4LO_CommonMegbizatasIdeje.moc"
