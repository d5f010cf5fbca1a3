/*
 * Checks the mandate panel: the kind of mandate as a pair of radio buttons, and the error frames
 * of the term panel nested in it. The kind is tested from click to element and from element to
 * button. The other cases turn on when errors may be seen: an optional mandate keeps them hidden
 * until something is entered, while a mandatory one shows them at the first validation.
 */
#include "tst_Utv4LO_CommonFixture.h"

#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4DateSimple.h"
#include "core/editor/Utv4RadioButton.h"
#include "founding/view/Utv4LO_CommonMegbizatas.h"
#include "founding/view/Utv4LO_CommonMegbizatasIdeje.h"

using namespace tv;
using namespace tv::founding;
using namespace tv::test;
using namespace Qt::StringLiterals;

class TestUtv4LO_CommonMegbizatas final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        StartUpFoundingTest();
        SetApplicationActiveQuery([] { return true; });
    }
    void cleanupTestCase() { ShutDownFoundingTest(); }

    void kindIsWrittenAsItsValue_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("value");
        QTest::newRow("munkaviszony") << u"tvrbMunkaviszony"_s << u"Munkaviszony"_s;
        QTest::newRow("megbízási jogviszony") << u"tvrbMegbizasiJogviszony"_s << u"MegbízásiJogviszony"_s;
    }
    void kindIsWrittenAsItsValue()
    {
        QFETCH(QString, button);
        QFETCH(QString, value);
        TLODocument d;
        auto *mandate = d.Add<TMegbízatás>(u"Megbízatás"_s);
        THostedPanel<TtvLOCommonMegbizatas> h(mandate);
        // The button is found by its object name, because the data rows are made before any panel
        // exists and can only carry text. The names in the rows must therefore equal the object
        // names.
        QTest::mouseClick(h.Panel->findChild<TtvRadioButton *>(button), Qt::LeftButton);
        QCOMPARE(mandate->MegbízatásTípusa->NodeText(), value);
        // Only the kind's own state is checked; the mandate as a whole may still miss its term.
        QVERIFY(mandate->MegbízatásTípusa->State() != tvsError);
    }

    void loadedKindIsShown()
    {
        TLODocument d;
        auto *mandate = d.Add<TMegbízatás>(u"Megbízatás"_s);
        mandate->MegbízatásTípusa->SetLeafText(u"Munkaviszony"_s);
        // Stored before binding so that showing the loaded kind can be told apart from changing
        // it.
        d.File->Document->StoreCurrentXML();
        THostedPanel<TtvLOCommonMegbizatas> h(mandate);
        QVERIFY(h.Panel->tvrbMunkaviszony->Checked());
        QVERIFY(!h.Panel->tvrbMegbizasiJogviszony->Checked());
        QVERIFY(!d.File->Document->IsDocumentModified());
        QCOMPARE(h.Panel->height(), 84);
    }

    // An optional mandate nobody touched shows no errors; one keystroke shows them all.
    void optionalMandateShowsItsErrorsOnceTouched()
    {
        TLODocument d;
        auto *mandate = d.Add<TMegbízatás>(u"Megbízatás"_s);
        THostedPanel<TtvLOCommonMegbizatas> h(mandate);
        TtvLOCommonMegbizatasIdeje *term = h.Panel->tvLOCommonMegbizatasIdeje;
        d.Validate();
        // Display is switched off for the whole mandate, which is why both frames stay hidden
        // although the term is empty.
        QVERIFY(!mandate->StatusDisplayEnabled());
        QVERIFY(!Shown(term->shpMegbizatasKezdeteHiba));
        QVERIFY(!Shown(term->shpMegbizatasIdejeHiba));
        // The click fills in the kind only, yet the frames of the start and the term appear: one
        // entry anywhere turns on the display for the whole mandate.
        QTest::mouseClick(h.Panel->tvrbMunkaviszony, Qt::LeftButton);
        d.Validate();
        QVERIFY(mandate->StatusDisplayEnabled());
        QVERIFY(Shown(term->shpMegbizatasKezdeteHiba));
        QVERIFY(Shown(term->shpMegbizatasIdejeHiba));
        // Taking the only entry back hides them again.
        QTest::mouseClick(h.Panel->tvrbMunkaviszony, Qt::LeftButton);
        d.Validate();
        // Clicking the checked button again clears it and empties the element, so the mandate
        // counts as untouched once more.
        QCOMPARE(mandate->MegbízatásTípusa->NodeText(), QString());
        QVERIFY(!Shown(term->shpMegbizatasIdejeHiba));
    }

    void mandatoryMandateShowsItsErrorsAtOnce()
    {
        TLODocument d;
        // The only difference from the optional case is that the element is made mandatory; no
        // click follows, and one validation is enough to show both frames.
        auto *mandate = d.AddMandatory<TMegbízatás>(u"Megbízatás"_s, u"A megbízatás megadása kötelező."_s);
        THostedPanel<TtvLOCommonMegbizatas> h(mandate);
        d.Validate();
        QVERIFY(Shown(h.Panel->tvLOCommonMegbizatasIdeje->shpMegbizatasKezdeteHiba));
        QVERIFY(Shown(h.Panel->tvLOCommonMegbizatasIdeje->shpMegbizatasIdejeHiba));
    }
};

QTEST_MAIN(TestUtv4LO_CommonMegbizatas)
#include "tst_Utv4LO_CommonMegbizatas.moc"
