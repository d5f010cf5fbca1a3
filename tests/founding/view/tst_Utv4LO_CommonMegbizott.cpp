/*
 * Tests two panels for an appointed person, each joining a person part and a mandate part on one
 * element. Choosing a kind in the person part inserts a further panel, so the tests follow the
 * height of the whole and the position of the part below it. They also follow the error display,
 * which is off for an untouched element and is turned on for both parts by an entry in either. The
 * last tests check that unbinding or deleting the panel takes its hooks off the element and its
 * two inner levels.
 */
#include "tst_Utv4LO_CommonFixture.h"

#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4DateSimple.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4RadioButton.h"
#include "core/editor/Utv4Shape.h"
#include "founding/view/Utv4LO_CommonMegbizatas.h"
#include "founding/view/Utv4LO_CommonMegbizatasIdeje.h"
#include "founding/view/Utv4LO_CommonMegbizott.h"
#include "founding/view/Utv4LO_CommonMegbizottNincsTipus.h"
#include "founding/view/Utv4LO_CommonSzemely.h"
#include "founding/view/Utv4LO_CommonTermeszetesSzemely.h"

using namespace tv;
using namespace tv::founding;
using namespace tv::test;
using namespace Qt::StringLiterals;

class TestUtv4LO_CommonMegbizott final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        StartUpFoundingTest();
        SetApplicationActiveQuery([] { return true; });
    }
    void cleanupTestCase() { ShutDownFoundingTest(); }

    // A supervisory-board member nobody touched shows nothing; choosing the kind shows the
    // empty person's and the missing start's errors.
    void untouchedMemberShowsNoFramesUntilAKindIsChosen()
    {
        TLODocument d;
        auto *member = d.Add<TMegbízott>(u"Tag"_s);
        THostedPanel<TtvLOCommonMegbizottNincsTipus> h(member);
        TtvLOCommonSzemely *person = h.Panel->tvLOCommonSzemely;
        TtvLOCommonMegbizatasIdeje *term = h.Panel->tvLOCommonMegbizatasIdeje;
        d.Validate();
        // The height with no kind chosen; the figures after the click build on it.
        QCOMPARE(h.Panel->height(), 81);
        QVERIFY(!Shown(person->shpSzemelyTipusHiba));
        QVERIFY(!Shown(term->shpMegbizatasKezdeteHiba));
        QVERIFY(!Shown(term->shpMegbizatasIdejeHiba));
        // The error text is checked as well as the frames: the mandatory start date is missing,
        // yet nothing may be reported before the first entry.
        QCOMPARE(ShownError(term->tvdsMegbizatasKezdete), QString());

        // One click in the person part has to turn on the errors of the duration part too, though
        // no control there was touched.
        QTest::mouseClick(person->tvrbTermeszetesSzemely, Qt::LeftButton);
        d.Validate();
        // The natural person's panel adds 89: the whole grows from 81 to 170, and the duration
        // part moves down from 26 to 115 to make room for it.
        QCOMPARE(h.Panel->height(), 81 + 89);
        QCOMPARE(term->y(), 26 + 89);
        QCOMPARE(ShownError(person->TermeszetesSzemelyStripe()->tvmemNev),
                 u"A természetes személy nevének megadása kötelező."_s);
        QCOMPARE(ShownError(term->tvdsMegbizatasKezdete), u"A megbízatás kezdetének megadása kötelező."_s);
        QVERIFY(Shown(term->shpMegbizatasKezdeteHiba));
        QVERIFY(Shown(term->shpMegbizatasIdejeHiba));
        // A kind is chosen now, so the frame asking for one stays hidden while the errors inside
        // the chosen kind appear.
        QVERIFY(!Shown(person->shpSzemelyTipusHiba));
    }

    // An entry in the mandate alone shows the missing choice of the person too.
    void anEntryAnywhereShowsEveryError()
    {
        TLODocument d;
        auto *member = d.Add<TMegbízott>(u"Tag"_s);
        THostedPanel<TtvLOCommonMegbizottNincsTipus> h(member);
        TtvLOCommonMegbizatasIdeje *term = h.Panel->tvLOCommonMegbizatasIdeje;
        term->tvdsMegbizatasKezdete->setFocus();
        QTest::keyClicks(term->tvdsMegbizatasKezdete, u"20260101"_s);
        d.Validate();
        // The switch sits on the member, above both parts, which is why a date typed in one part
        // brings up the frame in the other.
        QVERIFY(member->StatusDisplayEnabled());
        QVERIFY(Shown(h.Panel->tvLOCommonSzemely->shpSzemelyTipusHiba));
        QVERIFY(Shown(term->shpMegbizatasIdejeHiba));
        // The start was the value typed, so its own frame stays off; the duration still lacks both
        // an end date and the indefinite tick.
        QVERIFY(!Shown(term->shpMegbizatasKezdeteHiba));
    }

    // The kind of a loaded mandate has no control here and stays as it was.
    void kindStaysAsLoaded()
    {
        TLODocument d;
        auto *member = d.Add<TMegbízott>(u"Tag"_s);
        // Set before the panel is bound, as a loaded file would have it.
        member->Megbízatás->MegbízatásTípusa->SetLeafText(u"Munkaviszony"_s);
        d.File->Document->StoreCurrentXML();
        THostedPanel<TtvLOCommonMegbizottNincsTipus> h(member);
        // An edit elsewhere in the same mandate, to show that writing one of its values leaves the
        // kind alone.
        QTest::mouseClick(h.Panel->tvLOCommonMegbizatasIdeje->tvcbHatarozatlan, Qt::LeftButton);
        QCOMPARE(member->Megbízatás->MegbízatásTípusa->NodeText(), u"Munkaviszony"_s);
        // The search goes through all levels of the panel. The two buttons found are those of the
        // person's kind, so a button for the mandate's kind would raise the count.
        QVERIFY(h.Panel->findChildren<TtvRadioButton *>().size() == 2);
    }

    // This panel does have buttons for the mandate's kind. Choosing one counts as the first entry,
    // so it both writes the kind and brings up the missing person and duration.
    void managingDirectorShowsPersonAndMandate()
    {
        TLODocument d;
        auto *member = d.Add<TMegbízott>(u"Ügyvezető"_s);
        THostedPanel<TtvLOCommonMegbizott> h(member);
        d.Validate();
        QCOMPARE(h.Panel->height(), 110);
        TtvLOCommonMegbizatas *mandate = h.Panel->tvLOCommonMegbizatas;
        QVERIFY(!Shown(mandate->tvLOCommonMegbizatasIdeje->shpMegbizatasIdejeHiba));
        QTest::mouseClick(mandate->tvrbMunkaviszony, Qt::LeftButton);
        d.Validate();
        QCOMPARE(member->Megbízatás->MegbízatásTípusa->NodeText(), u"Munkaviszony"_s);
        QVERIFY(Shown(h.Panel->tvLOCommonSzemely->shpSzemelyTipusHiba));
        QVERIFY(Shown(mandate->tvLOCommonMegbizatasIdeje->shpMegbizatasIdejeHiba));
        QTest::mouseClick(h.Panel->tvLOCommonSzemely->tvrbCeg, Qt::LeftButton);
        // The firm's panel adds 246 instead of 89: the height goes from 110 to 356 and the mandate
        // moves from 26 to 272.
        QCOMPARE(h.Panel->height(), 110 + 246);
        QCOMPARE(mandate->y(), 26 + 246);
    }

    void unassignLetsGoOfEveryHook()
    {
        TLODocument d;
        auto *member = d.Add<TMegbízott>(u"Tag"_s);
        THostedPanel<TtvLOCommonMegbizott> h(member);
        // Makes the inner panel first, so that unbinding also has one to remove; the height below
        // has to return from 199 to 110.
        QTest::mouseClick(h.Panel->tvLOCommonSzemely->tvrbTermeszetesSzemely, Qt::LeftButton);
        h.Panel->UnassignControls();
        // Three levels are checked one by one, since the member, its mandate and the duration can
        // each hold a hook of a different part.
        QVERIFY(!member->OnQueryState());
        QVERIFY(!member->Megbízatás->OnQueryState());
        QVERIFY(!member->Megbízatás->MegbízatásIdeje->OnQueryState());
        QCOMPARE(h.Panel->height(), 110);
        // Computes the states once more with the panel still alive but unbound.
        d.Validate();
    }

    // Freed while bound: no hook of the panel or its parts stays on the elements. For the
    // sanitizer.
    void panelFreedWhileBoundLeavesNoHook()
    {
        TLODocument d;
        auto *member = d.Add<TMegbízott>(u"Tag"_s);
        {
            // Built without the hosting helper, so that the test decides when it is deleted. The
            // document is declared outside the block and outlives it.
            auto *panel = new TtvLOCommonMegbizott;
            panel->SetNodeHandler(member);
            panel->AssignControls();
            QTest::mouseClick(panel->tvLOCommonSzemely->tvrbTermeszetesSzemely, Qt::LeftButton);
            delete panel;
        }
        QVERIFY(!member->OnQueryState());
        QVERIFY(!member->Megbízatás->OnQueryState());
        QVERIFY(!member->Megbízatás->MegbízatásIdeje->OnQueryState());
        // Changes a value and recomputes after the deletion, so that a hook left behind would be
        // called and run into freed memory.
        member->Megbízatás->MegbízatásIdeje->MegbízatásKezdete->SetLeafText(u"2026-01-01"_s);
        d.Validate();
    }
};

QTEST_MAIN(TestUtv4LO_CommonMegbizott)
#include "tst_Utv4LO_CommonMegbizott.moc"
