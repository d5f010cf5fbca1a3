/*
 * Checks the choice between two places of publication in both directions. A click must store the
 * choice as its text value, and a stored value must check its button without marking the document
 * as modified. The two choices exclude each other.
 */
#include "tst_Utv4LO_CommonFixture.h"

#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4RadioButton.h"
#include "founding/view/Utv4LO_CommonKozlemenyHelye.h"

using namespace tv;
using namespace tv::founding;
using namespace tv::test;
using namespace Qt::StringLiterals;

class TestUtv4LO_CommonKozlemenyHelye final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        StartUpFoundingTest();
        SetApplicationActiveQuery([] { return true; });
    }
    void cleanupTestCase() { ShutDownFoundingTest(); }

    void choiceIsWrittenAsItsValue()
    {
        TLODocument d;
        TKözleményHelye *place = d.Kft->KözleményHelye;
        THostedPanel<TtvLOCommonKozlemenyHelye> h(place);
        QCOMPARE(h.Panel->height(), 21);
        QTest::mouseClick(h.Panel->tvrbCegkozlony, Qt::LeftButton);
        // Read without validating first: the click itself writes the value.
        QCOMPARE(place->NodeText(), u"Cégközlöny"_s);
        QVERIFY(place->IsCégközlöny());
        // The second click replaces the value instead of adding to it, and the first button must
        // lose its check.
        QTest::mouseClick(h.Panel->tvrbSajatHonlap, Qt::LeftButton);
        QCOMPARE(place->NodeText(), u"SajátHonlap"_s);
        QVERIFY(place->IsSajátHonlap());
        QVERIFY(!h.Panel->tvrbCegkozlony->Checked());
    }

    void loadedChoiceIsShown()
    {
        TLODocument d;
        TKözleményHelye *place = d.Kft->KözleményHelye;
        place->SetLeafText(u"SajátHonlap"_s);
        // Makes the preset value the unmodified baseline, so a change found after binding could
        // only come from the panel.
        d.File->Document->StoreCurrentXML();
        THostedPanel<TtvLOCommonKozlemenyHelye> h(place);
        QVERIFY(h.Panel->tvrbSajatHonlap->Checked());
        QVERIFY(!d.File->Document->IsDocumentModified());
        h.Panel->UnassignControls();
        QVERIFY(place->XMLInputControl() == nullptr);
    }
};

QTEST_MAIN(TestUtv4LO_CommonKozlemenyHelye)
#include "tst_Utv4LO_CommonKozlemenyHelye.moc"
