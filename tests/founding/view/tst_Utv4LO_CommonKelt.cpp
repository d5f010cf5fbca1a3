/*
 * Binds the place and date of signing to their panel. An untouched element must show both errors
 * after validation, and typed values must reach the element and clear them. Tooltips are read only
 * after Validate, because the errors come from the computed state.
 */
#include "tst_Utv4LO_CommonFixture.h"

#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4DateSimple.h"
#include "core/editor/Utv4Edit.h"
#include "founding/view/Utv4LO_CommonKelt.h"

#include "TestSupport.h"

using namespace tv;
using namespace tv::founding;
using namespace tv::test;
using namespace Qt::StringLiterals;

class TestUtv4LO_CommonKelt final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        StartUpFoundingTest();
        SetApplicationActiveQuery([] { return true; });
    }
    void cleanupTestCase() { ShutDownFoundingTest(); }

    void emptySigningShowsBothErrors()
    {
        TLODocument d;
        THostedPanel<TtvLOCommonKelt> h(d.Kft->Kelt);
        // Nothing has been typed: a new document starts with neither place nor date, and both are
        // mandatory from the beginning.
        d.Validate();
        QCOMPARE(ShownError(h.Panel->tvedtHely), u"A keltezés helyének megadása kötelező."_s);
        QCOMPARE(ShownError(h.Panel->tvdsDatum), u"A keltezés dátumának megadása kötelező."_s);
        QCOMPARE(h.Panel->size(), QSize(666, 69));
        QCOMPARE(h.Panel->tvedtHely->width(), 363);
    }

    void typedPlaceAndDateReachTheElement()
    {
        TLODocument d;
        TKelt *kelt = d.Kft->Kelt;
        THostedPanel<TtvLOCommonKelt> h(kelt);
        TypeText(h.Panel->tvedtHely, u"Győr"_s);
        h.Panel->tvdsDatum->setFocus();
        // The keys go to the date control as bare digits, 20260315, and the element must hold
        // 2026-03-15.
        QTest::keyClicks(h.Panel->tvdsDatum, u"20260315"_s);
        d.Validate();
        QCOMPARE(kelt->Hely->NodeText(), u"Győr"_s);
        QCOMPARE(kelt->Dátum->NodeText(), u"2026-03-15"_s);
        QCOMPARE(ShownError(h.Panel->tvedtHely), QString());
        QCOMPARE(ShownError(h.Panel->tvdsDatum), QString());
    }
};

QTEST_MAIN(TestUtv4LO_CommonKelt)
#include "tst_Utv4LO_CommonKelt.moc"
