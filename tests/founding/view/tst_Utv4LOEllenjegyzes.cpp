/*
 * Drives the countersignature panel of a new founding document through real key events and
 * compares the result with the model. Typed text has to travel from the memo into the element
 * bound to the panel, and text already in the element has to appear in the memo without changing
 * the document. Each test makes its own document before hosting the panel on its element.
 */
#include "tst_Utv4LO_CommonFixture.h"

#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4Memo.h"
#include "founding/view/Utv4LOEllenjegyzes.h"

#include "TestSupport.h"

using namespace tv;
using namespace tv::founding;
using namespace tv::test;
using namespace Qt::StringLiterals;

class TestUtv4LOEllenjegyzes final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        StartUpFoundingTest();
        SetApplicationActiveQuery([] { return true; });
    }
    void cleanupTestCase() { ShutDownFoundingTest(); }

    void memoTakesLinesAndGrows()
    {
        TLODocument d;
        TLOParentedNodeHandler *element = d.Kft->Ellenjegyzés;
        THostedPanel<TtvLOEllenjegyzes> h(element);
        QCOMPARE(h.Panel->height(), 69);
        const int memoHeight = h.Panel->tvmemEllenjegyzes->height();
        h.Panel->tvmemEllenjegyzes->setFocus();
        TypeText(h.Panel->tvmemEllenjegyzes, u"Ellenjegyzem"_s);
        for (const QString &line : {u"dr. Kovács Éva ügyvéd"_s, u"Budapest, 2026. március 15."_s}) {
            // Ctrl+Return is the key that starts a new line here; each one becomes a single "\n"
            // in the node text.
            QTest::keyClick(h.Panel->tvmemEllenjegyzes, Qt::Key_Return, Qt::ControlModifier);
            TypeText(h.Panel->tvmemEllenjegyzes, line);
        }
        QApplication::processEvents();
        QCOMPARE(element->NodeText(), u"Ellenjegyzem\ndr. Kovács Éva ügyvéd\nBudapest, 2026. március 15."_s);
        const int grown = h.Panel->tvmemEllenjegyzes->height() - memoHeight;
        // The line height depends on the font, so growth has only a lower bound, while the panel
        // must grow by exactly the same amount.
        QVERIFY2(grown > 20, qPrintable(QString::number(grown)));
        QCOMPARE(h.Panel->height(), 69 + grown);
    }

    void loadedTextIsShownAndKept()
    {
        TLODocument d;
        TLOParentedNodeHandler *element = d.Kft->Ellenjegyzés;
        element->SetLeafText(u"első\nmásodik"_s);
        // Stores the preset text as the current state first, so the modified check below concerns
        // only what binding does.
        d.File->Document->StoreCurrentXML();
        THostedPanel<TtvLOEllenjegyzes> h(element);
        QCOMPARE(h.Panel->tvmemEllenjegyzes->toPlainText(), u"első\nmásodik"_s);
        QVERIFY(!d.File->Document->IsDocumentModified());
        h.Panel->UnassignControls();
        QVERIFY(element->XMLInputControl() == nullptr);
    }
};

QTEST_MAIN(TestUtv4LOEllenjegyzes)
#include "tst_Utv4LOEllenjegyzes.moc"
