// The supervisory board in the view: each member's row shows the person choice and the
// duration of the mandate, without the kind of mandate.

#include "tst_Utv4LOVezetesFixture.h"

#include "core/editor/Utv4DateSimple.h"
#include "core/editor/Utv4RadioButton.h"
#include "founding/Utv4LONamedSequence.h"
#include "founding/Utv4LOXMLFelugyeloBizottsag.h"
#include "founding/view/ULORepeatStripes.h"
#include "founding/view/Utv4LOFelugyeloBizottsag.h"
#include "founding/view/Utv4LO_CommonMegbizatasIdeje.h"
#include "founding/view/Utv4LO_CommonMegbizottNincsTipus.h"
#include "founding/view/Utv4LO_CommonSzemely.h"

using namespace tv;
using namespace tv::founding;
using namespace tv::founding::view;
using namespace tv::test;
using namespace Qt::StringLiterals;

class TestUtv4LOFelugyeloBizottsag final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(UseTemporaryHome(FHome));
        StartUpFoundingTest();
        SetApplicationActiveQuery([] { return true; });
    }
    void cleanupTestCase() { ShutDownFoundingTest(); }

    void memberRowShowsPersonAndDuration()
    {
        TLOView v(tlotZrtAlapszabály);
        auto *panel = v.Panel<TtvLOFelugyeloBizottsagFelugyeloBizottsag>();
        QVERIFY(panel);
        QCOMPARE(panel->size(), QSize(666, 83));
        TtvLORSFelugyeloBizottsagFelugyeloBizottsagiTag *row = panel->tvLORSFelugyeloBizottsagiTag;
        TtvLOCommonMegbizottNincsTipus *member = row->tvLOCommonMegbizottNincsTipus;
        TFelügyelőBizottság *board = v.Root()->ZrtAlapszabály->FelügyelőBizottság;
        QCOMPARE(member->Megbízott(), board->FelügyelőBizottságiTag->Items(0));
        QVERIFY(member->tvLOCommonSzemely->isVisible());
        QVERIFY(member->tvLOCommonMegbizatasIdeje->isVisible());
        // Only the person choice's two buttons: no buttons for the kind of mandate.
        QCOMPARE(row->findChildren<TtvRadioButton *>().size(), 2);
        QCOMPARE(panel->tvLORSCFelugyelobizottsagiTag->RSWarningNaming(), u"A felügyelőbizottsági tag"_s);
        // An untouched optional member shows nothing; a start date shows the rest.
        QVERIFY(!Shown(member->tvLOCommonSzemely->shpSzemelyTipusHiba));
        member->tvLOCommonMegbizatasIdeje->tvdsMegbizatasKezdete->setFocus();
        QTest::keyClicks(member->tvLOCommonMegbizatasIdeje->tvdsMegbizatasKezdete, u"20260101"_s);
        v.Validate();
        auto *item = static_cast<TMegbízott *>(board->FelügyelőBizottságiTag->Items(0));
        QCOMPARE(item->Megbízatás->MegbízatásIdeje->MegbízatásKezdete->NodeText(), u"2026-01-01"_s);
        QVERIFY(Shown(member->tvLOCommonSzemely->shpSzemelyTipusHiba));
        QVERIFY(Shown(member->tvLOCommonMegbizatasIdeje->shpMegbizatasIdejeHiba));
        // The row grows with the chosen person.
        QTest::mouseClick(member->tvLOCommonSzemely->tvrbTermeszetesSzemely, Qt::LeftButton);
        v.Validate();
        QCOMPARE(row->height(), 83 + 89);
        QCOMPARE(panel->height(), 83 + 89);
    }

private:
    QTemporaryDir FHome;
};

QTEST_MAIN(TestUtv4LOFelugyeloBizottsag)
#include "tst_Utv4LOFelugyeloBizottsag.moc"
