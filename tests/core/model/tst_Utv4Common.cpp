/*
 * Checks small conversions and the link between node handlers and input controls. The conversion
 * tests run tables over text-node detection and two different ways of turning a number into
 * letters. The handler tests build a document with two elements, register a handler for each, and
 * see that one control can serve both and that references notice when a handler is freed. Handlers
 * need StartUp to have run, which initTestCase does once for the class.
 */
#include "core/model/Startup.h"
#include "core/model/Utv4Common.h"
#include "core/model/Utv4Document.h"
#include "core/model/Utv4NodeHandler.h"

#include "FakeControls.h"

#include <QTest>

using namespace tv;

class TestUtv4Common final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { StartUp(); }
    void cleanupTestCase() { ShutDown(); }

    // An element qualifies when it is empty or holds text only. A single child element
    // disqualifies it, even next to text.
    void textValueNodes_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<bool>("expected");
        QTest::newRow("empty element") << "<A/>" << true;
        QTest::newRow("text element") << "<A>x</A>" << true;
        QTest::newRow("mixed") << "<A>x<B/></A>" << false;
        QTest::newRow("structured") << "<A><B/></A>" << false;
    }
    void textValueNodes()
    {
        QFETCH(QString, xml);
        QFETCH(bool, expected);
        QCOMPARE(IsTextValueNode(IXMLDocument::LoadFromXML(xml).DocumentElement()), expected);
    }
    // The question is not limited to elements: an attribute and a text node qualify, a comment and
    // a null node do not.
    void textValueNodeKinds()
    {
        const IXMLNode a = IXMLDocument::LoadFromXML(QStringLiteral("<A x=\"1\"><!--c-->t</A>")).DocumentElement();
        QVERIFY(IsTextValueNode(a.AttributeNodes()[0]));
        QVERIFY(!IsTextValueNode(a.ChildNodes()[0]));
        QVERIFY(IsTextValueNode(a.ChildNodes()[1]));
        QVERIFY(!IsTextValueNode(IXMLNode()));
    }

    // Counts from 0 as a base-26 number with a = 0 and z = 25. So 26 = 1·26 + 0 gives "ba", 675 =
    // 25·26 + 25 gives "zz", and a negative number keeps its sign.
    void intToLetters_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("letters");
        QTest::newRow("0") << 0 << "a";
        QTest::newRow("25") << 25 << "z";
        QTest::newRow("26") << 26 << "ba";
        QTest::newRow("27") << 27 << "bb";
        QTest::newRow("675") << 675 << "zz";
        QTest::newRow("676") << 676 << "baa";
        QTest::newRow("-1") << -1 << "-b";
    }
    void intToLetters()
    {
        QFETCH(int, n);
        QFETCH(QString, letters);
        QCOMPARE(IntToLetters(n), letters);
    }

    // Counts from 1 and has no zero digit, like spreadsheet columns. So 27 = 1·26 + 1 gives "aa",
    // 52 = 1·26 + 26 gives "az", and 703 = 676 + 26 + 1 gives "aaa". Below 1 there is no label,
    // and the result is empty.
    void numberToLetterLabel_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("label");
        QTest::newRow("1") << 1 << "a";
        QTest::newRow("26") << 26 << "z";
        QTest::newRow("27") << 27 << "aa";
        QTest::newRow("52") << 52 << "az";
        QTest::newRow("53") << 53 << "ba";
        QTest::newRow("702") << 702 << "zz";
        QTest::newRow("703") << 703 << "aaa";
        QTest::newRow("0") << 0 << "";
        QTest::newRow("-3") << -3 << "";
    }
    void numberToLetterLabel()
    {
        QFETCH(int, n);
        QFETCH(QString, label);
        QCOMPARE(NumberToLetterLabel(n), label);
    }

    void oneControlTwoHandlers()
    {
        TtvDocument doc(IXMLDocument::LoadFromXML(QStringLiteral("<A><B/><C/></A>")));
        const IXMLNode root = doc.XMLDocument().DocumentElement();
        TtvNodeHandler *b = doc.RegisterNode(root.ChildNodes()[0]);
        TtvNodeHandler *c = doc.RegisterNode(root.ChildNodes()[1]);
        tv::test::TFakeInputControl edit;
        TTextChangeNotificationList none;
        // Notifying a list without subscribers must simply do nothing.
        none.TextChanged();
        b->SetXMLInputControl(&edit);
        // Attaching the second handler must not push out the first: text typed once has to reach
        // both nodes.
        c->SetXMLInputControl(&edit);
        edit.Type(QStringLiteral("v"));
        QCOMPARE(b->XMLNode().Text(), QStringLiteral("v"));
        QCOMPARE(c->XMLNode().Text(), QStringLiteral("v"));
    }

    // A control's list and weak references outlive handlers that go first.
    void freedHandlersReadAsGone()
    {
        TtvDocument doc(IXMLDocument::LoadFromXML(QStringLiteral("<A><B/><C/></A>")));
        const IXMLNode root = doc.XMLDocument().DocumentElement();
        TtvNodeHandler *b = doc.RegisterNode(root.ChildNodes()[0]);
        TtvNodeHandler *c = doc.RegisterNode(root.ChildNodes()[1]);
        THandlerPointer<TtvNodeHandler> weak(b);
        THandlerPointer<TtvNodeHandler> copy = weak;
        // Moving hands the reference on and leaves copy null, which is checked further down.
        THandlerPointer<TtvNodeHandler> moved = std::move(copy);
        TTextChangeNotificationList list;
        list.Subscribe(b);
        list.Subscribe(c);
        list.Subscribe(b); // once
        QCOMPARE(list.Count(), 2);
        // Unregistering frees the handler. Both weak and moved must turn null by themselves, and b
        // must not be used through its raw pointer from here on.
        doc.UnregisterNode(root.ChildNodes()[0]);
        QVERIFY(weak.isNull());
        QVERIFY(!moved);
        QVERIFY(copy.isNull());
        list.TextChanged(); // only c is told; the freed b leaves the list
        QCOMPARE(list.Count(), 1);
        // A reference that has gone null can be pointed at another live handler.
        weak = c;
        QCOMPARE(weak.data(), c);
        weak.clear();
        QVERIFY(weak.isNull());
    }
};

QTEST_GUILESS_MAIN(TestUtv4Common)
#include "tst_Utv4Common.moc"
