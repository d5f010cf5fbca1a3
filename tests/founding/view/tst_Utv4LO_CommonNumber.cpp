/*
 * Tests the panel for a plain number, given in figures and in words. Figures typed into the panel
 * write both nodes, and emptying them empties both, while binding an element writes nothing and
 * shows the states already computed for it.
 */
#include "tst_Utv4LO_CommonFixture.h"

#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4NumEdit.h"
#include "founding/view/Utv4LO_CommonNumber.h"

#include "TestSupport.h"

using namespace tv;
using namespace tv::founding;
using namespace tv::test;
using namespace Qt::StringLiterals;

class TestUtv4LO_CommonNumber final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        StartUpFoundingTest();
        SetApplicationActiveQuery([] { return true; });
    }
    void cleanupTestCase() { ShutDownFoundingTest(); }

    void figuresWriteTheirWords()
    {
        TLODocument d;
        auto *number = d.Add<TNumber>(u"Szám"_s);
        THostedPanel<TtvLOCommonNumber> h(number);
        QCOMPARE(h.Panel->size(), QSize(666, 27));
        // Typed digit by digit; the words in the node have to match the complete number and not a
        // stage such as 250.
        QTest::keyClicks(h.Panel->tvnedtSzammal, u"2500"_s);
        QCOMPARE(number->Számmal->NodeText(), u"2500"_s);
        QCOMPARE(number->Betűvel->NodeText(), u"kettőezerötszáz"_s);
        // Selects everything so that one Backspace empties the field; otherwise 250 would remain,
        // with its own words.
        h.Panel->tvnedtSzammal->selectAll();
        QTest::keyClick(h.Panel->tvnedtSzammal, Qt::Key_Backspace);
        QCOMPARE(number->Számmal->NodeText(), QString());
        QCOMPARE(number->Betűvel->NodeText(), QString());
    }

    void bindingWritesNothing()
    {
        TLODocument d;
        auto *number = d.Add<TNumber>(u"Szám"_s);
        number->Számmal->SetLeafText(u"12"_s);
        // The added word is not what the figure 12 would produce, so it would be lost if binding
        // rebuilt the text.
        number->Betűvel->SetLeafText(u"tizenkettő darab"_s);
        d.File->Document->StoreCurrentXML();
        const quint64 generation = d.Generation();
        THostedPanel<TtvLOCommonNumber> h(number);
        QCOMPARE(h.Panel->tvedtBetuvel->text(), u"tizenkettő darab"_s);
        // An unchanged generation shows that no write took place, not even one that leaves the
        // same text.
        QCOMPARE(d.Generation(), generation);
        QVERIFY(!d.File->Document->IsDocumentModified());
    }

    void boundChildrenShowTheirStates()
    {
        TLODocument d;
        auto *number = d.Add<TNumber>(u"Szám"_s);
        MakeMandatory(number, QString());
        // The states are computed before binding, so the error has to be picked up by the panel as
        // it is bound.
        d.Validate();
        THostedPanel<TtvLOCommonNumber> h(number);
        QCOMPARE(ShownError(h.Panel->tvedtBetuvel), u"Az érték szöveges megadása kötelező."_s);
    }
};

QTEST_MAIN(TestUtv4LO_CommonNumber)
#include "tst_Utv4LO_CommonNumber.moc"
