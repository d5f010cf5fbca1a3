/*
 * Checks the XML wrapper by driving it through its public calls and comparing what it reports with
 * a second way of getting the same answer. Most input comes from short XML literals loaded through
 * IXMLDocument, which hands out node and list handles that the tests edit, reread and serialise.
 * The slots share no state, so they can run in any order, and a slot whose name ends in _data
 * fills the rows that the slot of the same name fetches. Failures of the wrapper are expected as
 * EXMLDocError, and a list index out of range as EListError.
 */
#include "platform/xml/XMLDoc.h"

#include <QHash>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace tv;
using namespace Qt::StringLiterals;

namespace {

// The children as the sibling links have them, the reference for the indexed list.
QList<IXMLNode> Siblings(const IXMLNode &parent)
{
    QList<IXMLNode> list;
    // The walk ends when NextSibling returns a null node, which tests false. It uses no index and
    // no node list, so a mistake in the positions a list keeps cannot show up here as well and
    // hide itself.
    for (IXMLNode c = parent.FirstChild(); c; c = c.NextSibling())
        list.append(c);
    return list;
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them one after another. A
// failed QCOMPARE or QVERIFY returns from its slot, so the later checks of that slot are skipped
// while the other slots still run.
class TestXMLDoc final : public QObject
{
    Q_OBJECT

private slots:
    // Indexed reads, appends, inserts, moves and removals in random order: the list
    // always agrees with the sibling links, whatever positions it has remembered.
    void nodeListsAgreeWithSiblingsUnderEdits()
    {
        auto doc = IXMLDocument::LoadFromXML(QStringLiteral("<?xml version=\"1.0\"?><!--top--><R><A/><B/></R>"));
        const IXMLNode root = doc.DocumentElement();
        // The handles to A and B stay in use for the whole loop, even after a random Delete on the
        // root has taken one of them out of the tree. Edits on a detached element must keep its
        // list and its sibling links in step too.
        const IXMLNode a = root.ChildNodes().FindNode(QStringLiteral("A"));
        const IXMLNode b = root.ChildNodes().FindNode(QStringLiteral("B"));
        const QList<IXMLNode> parents{root, a, b, doc.Node()};
        // The fixed seed makes the sequence of edits the same on each run, so a failing step can
        // be reproduced. Adding or removing a draw changes what follows it.
        QRandomGenerator random(12);
        // The running number gives each comment its own text, which helps tell nodes apart when a
        // comparison fails.
        int made = 0;
        for (int step = 0; step < 4000; ++step) {
            const IXMLNode parent = parents[random.bounded(3)]; // elements only; the document below
            IXMLNodeList list = parent.ChildNodes();
            // Taken before the edit and used as the bound for the positions below. Insert accepts
            // count itself as a position, meaning after the last node, hence bounded(count + 1),
            // while reads and deletes use bounded(count) and need count above 0.
            const int count = list.Count();
            switch (random.bounded(8)) {
            case 0: list.Add(doc.CreateComment(QString::number(made++))); break;
            case 1: list.Insert(int(random.bounded(count + 1)), doc.CreateComment(QString::number(made++))); break;
            case 2: list.Insert(int(random.bounded(count + 1)), doc.CreateTextNode(QStringLiteral("t"))); break;
            case 3:
                if (count > 0)
                    list.Delete(int(random.bounded(count)));
                break;
            case 4: {
                // A move from another list, or within this one.
                IXMLNodeList from = parents[random.bounded(3)].ChildNodes();
                // The source may be the same list as the target, so moving a node can shift the
                // positions behind it while the insert is under way.
                const int n = from.Count();
                if (n > 0) {
                    const IXMLNode moved = from.Get(int(random.bounded(n)));
                    // A and B are never moved, as an element could otherwise end up inside itself
                    // or its own descendant. What remains to be moved are comments and text nodes,
                    // which have no children.
                    if (moved != a && moved != b)
                        list.Insert(int(random.bounded(count + 1)), moved);
                }
                break;
            }
            case 5:
                if (count > 0) {
                    const int i = int(random.bounded(count));
                    // A single read at a random place, followed by a lookup of another random
                    // node, makes the list jump between positions right after edits. Here the
                    // lookup needs only to find the node; the full check further down compares the
                    // exact index.
                    QCOMPARE(list.Get(i), Siblings(parent).at(i));
                    QCOMPARE(list.IndexOf(Siblings(parent).at(int(random.bounded(count)))) >= 0, true);
                }
                break;
            case 6:
                if (count > 0 && list.Get(count - 1).NodeType() == ntComment)
                    list.Remove(list.Get(count - 1));
                break;
            case 7:
                // Runs in about one of twenty draws of this case, so the lists have time to grow
                // in between. The root is left out because setting its text would take A and B
                // away from it.
                if (random.bounded(20) == 0 && parent != root)
                    parent.SetText(QStringLiteral("x")); // drops every child at once
                break;
            }
            // The full check runs at steps 0, 7, 14 and so on. The last step, 3999, leaves a
            // remainder of 2 when divided by 7, so it is named separately to have the final state
            // checked.
            if (step % 7 != 0 && step != 3999)
                continue; // the positions the edits left behind are read on by the next ones
            // The first three entries are the elements the loop edits. The document node, the
            // fourth, is left out because its list is tested on its own after the loop.
            for (const IXMLNode &p : parents.first(3)) {
                const QList<IXMLNode> expected = Siblings(p);
                const IXMLNodeList l = p.ChildNodes();
                QCOMPARE(l.Count(), int(expected.size()));
                // Backwards, forwards and by node, as the callers read lists.
                for (int i = int(expected.size()) - 1; i >= 0; --i)
                    QCOMPARE(l.Get(i), expected[i]);
                for (int i = 0; i < int(expected.size()); ++i)
                    QCOMPARE(l.IndexOf(expected[i]), i);
            }
        }
        // The document's list counts the declaration as node 0.
        IXMLNodeList top = doc.ChildNodes();
        // The document starts with three top-level nodes: the declaration at 0, the comment at 1
        // and R at 2. The fifty comments take positions 3 to 52, so the count is 53 and the node
        // at 52 holds the text 49.
        for (int i = 0; i < 50; ++i)
            top.Add(doc.CreateComment(QString::number(i)));
        QCOMPARE(top.Count(), 53);
        QCOMPARE(top.Get(0).NodeName(), QStringLiteral("xml"));
        QCOMPARE(top.IndexOf(doc.DocumentElement()), 2);
        QCOMPARE(top.Get(52).Text(), QStringLiteral("49"));
        QCOMPARE(top.IndexOf(top.Last()), 52);
        // Add returns the index of the new node, which equals the count before the call.
        QCOMPARE(top.Add(doc.CreateComment(QStringLiteral("end"))), 53);
        // A node that belongs to another list is answered with -1, not with its position over
        // there.
        QCOMPARE(root.ChildNodes().IndexOf(top.Last()), -1);
    }

    // The one-pass form gives what SetAttribute one by one gives.
    void setAttributesAsOneByOne()
    {
        const QString xml = QStringLiteral("<R xmlns:p=\"urn:p\"><E xmlns:q=\"urn:q\" a=\"1\" q:b=\"2\"/></R>");
        // The order of the pairs matters. The prefix s is declared before s:f uses it, q is
        // declared anew after q:b was set, and c comes twice. Further cases are p, declared on the
        // parent element, x, declared nowhere, and the reserved prefix xml used as a declared
        // name.
        const QList<std::pair<QString, QString>> attributes{
            {QStringLiteral("a"), QStringLiteral("new")},        {QStringLiteral("c"), QStringLiteral("3")},
            {QStringLiteral("q:b"), QStringLiteral("b2")},       {QStringLiteral("p:d"), QStringLiteral("4")},
            {QStringLiteral("x:e"), QStringLiteral("5")},        {QStringLiteral("xmlns:s"), QStringLiteral("urn:s")},
            {QStringLiteral("s:f"), QStringLiteral("6 & <7>")},  {QStringLiteral("xmlns:q"), QStringLiteral("urn:q2")},
            {QStringLiteral("xmlns"), QStringLiteral("urn:d")},  {QStringLiteral("c"), QStringLiteral("last")},
            {QStringLiteral("xmlns:xml"), QStringLiteral("urn:x")},
        };
        // Two separate documents are parsed from the same text, so both calls start from an equal
        // tree and the results can be compared as strings.
        auto one = IXMLDocument::LoadFromXML(xml);
        auto all = IXMLDocument::LoadFromXML(xml);
        const IXMLNode e1 = one.DocumentElement().FirstChild();
        const IXMLNode e2 = all.DocumentElement().FirstChild();
        for (const auto &[name, value] : attributes)
            e1.SetAttribute(name, value);
        e2.SetAttributes(attributes);
        // The serialised text shows the order of attributes and declarations as well as their
        // values, so a bulk call that gave the right values in another order would fail here.
        QCOMPARE(all.XML(), one.XML());
        QCOMPARE(e2.AttributeNodes().Count(), e1.AttributeNodes().Count());
        QCOMPARE(e2.Attribute(QStringLiteral("s:f")), QStringLiteral("6 & <7>"));
        // An attribute made by the bulk call must belong to the document of its element, as one
        // made by a single call does.
        QCOMPARE(e2.AttributeNodes().FindNode(QStringLiteral("c")).OwnerDocument(), all);
    }

    // Values are taken as they stand: "&" and "<" are text, never markup.
    void valuesAreLiteral_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("ampersand") << QStringLiteral("Kiss & Társa");
        // Each reference in this value looks like one a parser would resolve. If the text were
        // read as markup, the numeric one would come back as the letter A, and the undeclared x
        // would be an error or be lost.
        QTest::newRow("entity-like") << QStringLiteral("A &amp; B &#65; &x;");
        QTest::newRow("markup") << QStringLiteral("<c> \"q\" 'a'");
    }
    void valuesAreLiteral()
    {
        QFETCH(QString, value);
        auto doc = IXMLDocument::LoadFromXML(QStringLiteral("<a x=\"1\"><b>t</b><c/></a>"));
        const IXMLNode a = doc.DocumentElement();
        // The value goes in by four routes: the text of an existing attribute node, SetAttribute
        // with a new name, an element that already has text, and an element that is empty. Each
        // route has to do the escaping by itself.
        a.AttributeNodes().FindNode(QStringLiteral("x")).SetText(value);
        a.SetAttribute(QStringLiteral("y"), value);
        a.ChildNodes().FindNode(QStringLiteral("b")).SetText(value);
        a.ChildNodes().FindNode(QStringLiteral("c")).SetText(value);
        // Reloading the saved bytes shows that the escaping is neither missing nor done twice.
        // With a missing one the load would fail or the value would change, and with a double one
        // the reread value would show an extra entity.
        const auto reloaded = IXMLDocument::LoadFromBytes(doc.SaveToBytes()); // well-formed
        const IXMLNode r = reloaded.DocumentElement();
        QCOMPARE(a.Attribute(QStringLiteral("x")), value);
        QCOMPARE(r.Attribute(QStringLiteral("x")), value);
        QCOMPARE(r.Attribute(QStringLiteral("y")), value);
        QCOMPARE(r.ChildNodes().FindNode(QStringLiteral("b")).Text(), value);
        QCOMPARE(r.ChildNodes().FindNode(QStringLiteral("c")).Text(), value);
    }

    void attributeListsAgreeUnderEdits()
    {
        // Three entries exist at the start, with the namespace declaration first: xmlns:p, a and
        // p:b.
        auto doc = IXMLDocument::LoadFromXML(QStringLiteral("<R xmlns:p=\"urn:p\" a=\"1\" p:b=\"2\"/>"));
        IXMLNode root = doc.DocumentElement();
        for (int i = 0; i < 30; ++i) {
            root.SetAttribute(QStringLiteral("n%1").arg(i), QString::number(i));
            IXMLNodeList attrs = root.AttributeNodes();
            // After the pass with number i there are three original entries and i + 1 new ones, so
            // i + 4 in total, with the newest at i + 3. In the first pass that is a count of 4
            // with n0 at index 3.
            QCOMPARE(attrs.Count(), i + 4);
            QCOMPARE(attrs.Get(i + 3).NodeName(), QStringLiteral("n%1").arg(i));
            QCOMPARE(attrs.IndexOf(attrs.Get(i + 3)), i + 3);
            if (i % 5 == 0) {
                // A new declaration goes behind the existing declarations and before the ordinary
                // attributes, so it appears at index 1 and shifts the rest up by one. The list was
                // fetched before this call and must still show the new entry.
                root.DeclareNamespace(QStringLiteral("q%1").arg(i), QStringLiteral("urn:q"));
                QCOMPARE(attrs.Get(1).NodeName(), QStringLiteral("xmlns:q%1").arg(i));
                // Taking the declaration out again restores the count that the next pass expects.
                // It also tests removal from the part of the list that holds declarations.
                attrs.Remove(attrs.Get(1));
            }
        }
        const IXMLNodeList attrs = root.AttributeNodes();
        QStringList names;
        for (int i = 0; i < attrs.Count(); ++i)
            names.append(attrs.Get(i).NodeName());
        QCOMPARE(names.first(4), (QStringList{QStringLiteral("xmlns:p"), QStringLiteral("a"), QStringLiteral("p:b"),
                                               QStringLiteral("n0")}));
        // The 3 original entries and the 30 added ones; the six temporary declarations have left
        // nothing behind.
        QCOMPARE(names.size(), 33);
    }

    void prettyPrintedFileLoadsWithoutWhitespaceText()
    {
        auto doc = IXMLDocument::LoadFromXML(QStringLiteral("<?xml version=\"1.0\"?>\n<A>\n  <B>x</B>\n  <C>  </C>\n</A>\n"));
        const IXMLNode a = doc.DocumentElement();
        // The line breaks and indentation around B and C are dropped on load, which leaves the two
        // elements. C holds nothing but two blanks and ends up without children as well.
        QCOMPARE(a.ChildNodes().Count(), 2);
        QVERIFY(a.ChildNodes()[0].IsTextElement());
        QCOMPARE(a.ChildNodes()[1].HasChildNodes(), false);
        // Asked for, whitespace stays.
        auto kept = IXMLDocument::LoadFromXML(QStringLiteral("<A>\n  <B/>\n</A>"), true);
        // With the second argument set to true, the whitespace before and after B stays as two
        // text nodes, so A has three children.
        QCOMPARE(kept.DocumentElement().ChildNodes().Count(), 3);
    }

    void declarationIsTopLevelNodeZero()
    {
        auto doc = IXMLDocument::LoadFromXML(QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?><!--c--><A/>"));
        const IXMLNodeList top = doc.ChildNodes();
        // The declaration is counted along with the comment and the root element. Code that looks
        // for the root by position must therefore not assume index 0; DocumentElement gives it
        // directly.
        QCOMPARE(top.Count(), 3);
        QCOMPARE(top[0].NodeType(), ntProcessingInstr);
        QCOMPARE(top[0].NodeName(), QStringLiteral("xml"));
        QCOMPARE(top[1].NodeType(), ntComment);
        QCOMPARE(top[2], doc.DocumentElement());
        QCOMPARE(doc.Encoding(), QStringLiteral("ISO-8859-2"));
        QVERIFY(doc.XML().startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?>")));
        auto bare = IXMLDocument::LoadFromXML(QStringLiteral("<A/>"));
        // Without a declaration in the source none is made up, neither in the list nor in the
        // output, so the root is the only node.
        QCOMPARE(bare.ChildNodes().Count(), 1);
        QVERIFY(!bare.XML().startsWith(QStringLiteral("<?xml")));
    }

    void identityIsStableAndHashable()
    {
        auto doc = IXMLDocument::LoadFromXML(QStringLiteral("<A><B/><C x=\"1\"/></A>"));
        const IXMLNode a = doc.DocumentElement();
        QHash<IXMLNode, int> h;
        // The keys are handles obtained by index, while the lookups below use handles obtained by
        // name. This works only if equality and hash follow the node and not the handle object,
        // for elements and attributes alike.
        h.insert(a.ChildNodes()[0], 1);
        h.insert(a.ChildNodes()[1].AttributeNodes()[0], 2);
        QCOMPARE(h.value(a.ChildNodes().FindNode(QStringLiteral("B"))), 1);
        QCOMPARE(h.value(a.ChildNodes()[1].AttributeNodes().FindNode(QStringLiteral("x"))), 2);
        QVERIFY(a.ChildNodes()[0] != a.ChildNodes()[1]);
        // Attributes have no parent.
        QVERIFY(a.ChildNodes()[1].AttributeNodes()[0].ParentNode().IsNull());
        QCOMPARE(a.ChildNodes()[0].ParentNode(), a);
        QCOMPARE(a.ParentNode().NodeType(), ntDocument);
    }

    void namedLookupCreatesFindNodeDoesNot()
    {
        auto doc = IXMLDocument::LoadFromXML(QStringLiteral("<A/>"));
        IXMLNode a = doc.DocumentElement();
        // FindNode answers a missing name with a null node and leaves the tree alone, which the
        // count of 0 confirms. GetOrCreate adds the node on the first call and returns the same
        // one on the second, so the count stays at 1.
        QVERIFY(a.ChildNodes().FindNode(QStringLiteral("B")).IsNull());
        QCOMPARE(a.ChildNodes().Count(), 0);
        IXMLNode b = a.ChildNodes().GetOrCreate(QStringLiteral("B"));
        QCOMPARE(b.NodeName(), QStringLiteral("B"));
        QCOMPARE(a.ChildNodes().GetOrCreate(QStringLiteral("B")), b);
        QCOMPARE(a.ChildNodes().Count(), 1);
        // On an attribute list the same call adds an attribute with empty text. Merely asking by
        // this method changes the document, so use FindNode where reading must have no effect.
        IXMLNode attr = a.AttributeNodes().GetOrCreate(QStringLiteral("x"));
        QCOMPARE(attr.Text(), QString());
        QVERIFY(a.HasAttribute(QStringLiteral("x")));
    }

    void namespacesAndDeclarationsAsAttributes()
    {
        auto doc = IXMLDocument::LoadFromXML(QStringLiteral(
            "<r:Root xmlns:r=\"urn:r\" xmlns=\"urn:d\" a=\"1\"><r:Child/><Plain/></r:Root>"));
        IXMLNode root = doc.DocumentElement();
        const IXMLNodeList attrs = root.AttributeNodes();
        // Both declarations count as attributes and come before a. Plain carries no prefix and so
        // falls under the default declaration, urn:d.
        QCOMPARE(attrs.Count(), 3);
        QCOMPARE(attrs[0].NodeName(), QStringLiteral("xmlns:r"));
        QCOMPARE(attrs[0].Text(), QStringLiteral("urn:r"));
        QCOMPARE(attrs[1].NodeName(), QStringLiteral("xmlns"));
        QCOMPARE(attrs[2].NodeName(), QStringLiteral("a"));
        QCOMPARE(root.ChildNodes()[1].NamespaceURI(), QStringLiteral("urn:d"));
        // An unprefixed new child takes its parent's namespace.
        IXMLNode added = root.AddChild(QStringLiteral("New"));
        // The namespace comes from the parent element and not from the default declaration in
        // scope, which would have been urn:d. The output therefore shows the new element with the
        // prefix r.
        QCOMPARE(added.NamespaceURI(), QStringLiteral("urn:r"));
        // A namespace given explicitly that has no declaration yet is declared on the new element
        // itself, as the serialised text below shows.
        IXMLNode inNs = root.AddChild(QStringLiteral("x:Other"), QStringLiteral("urn:x"));
        QCOMPARE(inNs.NamespaceURI(), QStringLiteral("urn:x"));
        QCOMPARE(inNs.Prefix(), QStringLiteral("x"));
        const QString xml = doc.XML();
        QVERIFY(xml.contains(QStringLiteral("<r:New/>")));
        QVERIFY(xml.contains(QStringLiteral("<x:Other xmlns:x=\"urn:x\"/>")));
        // A declaration written as an attribute declares the namespace.
        IXMLNode plain = IXMLDocument::Create().AddChild(QStringLiteral("P"));
        // This must come before the attribute that uses the prefix, as xsi:schemaLocation gets its
        // namespace from a declaration in scope. The declaration takes index 0, so the attribute
        // is read at index 1.
        plain.SetAttribute(QStringLiteral("xmlns:xsi"), QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"));
        plain.SetAttribute(QStringLiteral("xsi:schemaLocation"), QStringLiteral("a b"));
        QCOMPARE(plain.AttributeNodes()[1].NamespaceURI(), QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"));
        QVERIFY(plain.OwnerDocument().XML().contains(
            QStringLiteral("<P xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:schemaLocation=\"a b\"/>")));
    }

    void movingANodeToAnIndex()
    {
        auto doc = IXMLDocument::LoadFromXML(QStringLiteral("<P><C/><A/></P>"));
        IXMLNode p = doc.DocumentElement();
        IXMLNode a = p.ChildNodes()[1];
        // Inserting a node that is already in the tree moves it instead of copying it: C, A
        // becomes A, C. The handle a still names the same node afterwards.
        p.ChildNodes().Insert(0, a);
        QCOMPARE(p.ChildNodes()[0], a);
        p.ChildNodes().Insert(1, p.ChildNodes()[1]); // onto itself: nothing
        // The second argument is the position, so B goes between A and C.
        p.AddChild(QStringLiteral("B"), 1);
        QCOMPARE(doc.XML(), QStringLiteral("<P><A/><B/><C/></P>\n"));
        // A removed node keeps working through its handle and can come back.
        IXMLNode b = p.ChildNodes()[1];
        // Remove returns the index the node had, here 1 in A, B, C. Adding the node back puts it
        // at the end, which gives A, C, B.
        QCOMPARE(p.ChildNodes().Remove(b), 1);
        QVERIFY(b.ParentNode().IsNull());
        QCOMPARE(b.NodeName(), QStringLiteral("B"));
        p.ChildNodes().Add(b);
        QCOMPARE(doc.XML(), QStringLiteral("<P><A/><C/><B/></P>\n"));
    }

    void textValues()
    {
        auto doc = IXMLDocument::LoadFromXML(QStringLiteral("<A><B>v</B><C/><D><E/></D></A>"));
        // The list is live: the same object is read again after the edits below and shows the
        // changed elements.
        IXMLNodeList kids = doc.DocumentElement().ChildNodes();
        QCOMPARE(kids[0].Text(), QStringLiteral("v"));
        QCOMPARE(kids[1].Text(), QString());
        // D has an element as its child, so it has no text value and reading it raises instead of
        // returning an empty string. The empty element C, in contrast, gives an empty string
        // without an error.
        QVERIFY_THROWS_EXCEPTION(EXMLDocError, kids[2].Text());
        QCOMPARE(kids.At(2), kids[2]);
        QVERIFY(kids.At(3).IsNull() && kids.At(-1).IsNull()); // At answers null where Get raises
        QVERIFY_THROWS_EXCEPTION(EListError, kids.Get(3));
        IXMLNode b = kids[0];
        const IXMLNode textNode = b.ChildNodes()[0];
        b.SetText(QStringLiteral("Őrsi"));
        QCOMPARE(b.ChildNodes()[0], textNode); // the text node is updated in place
        QCOMPARE(b.Text(), QStringLiteral("Őrsi"));
        // Setting an empty value removes the text node rather than leaving one without content, so
        // the element is childless again. Setting text on the empty C creates the node.
        b.SetText(QString());
        QVERIFY(!b.HasChildNodes());
        kids[1].SetText(QStringLiteral("w"));
        QVERIFY(kids[1].IsTextElement());
    }

    // An element's text is all of its character data, however the file split it; an
    // element among the children is no text, and the error says so in the program's words.
    void textInPieces_data()
    {
        QTest::addColumn<QString>("xml");
        // Where this is false the text column is not used, because reading the text is expected to
        // raise.
        QTest::addColumn<bool>("textOnly");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << u"<A/>"_s << true << QString();
        QTest::newRow("cdata") << u"<A><![CDATA[Minta Kft]]></A>"_s << true << u"Minta Kft"_s;
        QTest::newRow("text and cdata") << u"<A>Kiss <![CDATA[& Társa]]></A>"_s << true << u"Kiss & Társa"_s;
        QTest::newRow("comment inside") << u"<A>Kiss<!--x--> Péter</A>"_s << true << u"Kiss Péter"_s;
        QTest::newRow("comment only") << u"<A><!--x--></A>"_s << true << QString();
        QTest::newRow("instruction") << u"<A>a<?p q?>b</A>"_s << true << u"ab"_s;
        QTest::newRow("element inside") << u"<A>Kiss és Társa<b/></A>"_s << false << QString();
        QTest::newRow("element only") << u"<A><b/></A>"_s << false << QString();
    }
    void textInPieces()
    {
        QFETCH(QString, xml);
        QFETCH(bool, textOnly);
        QFETCH(QString, text);
        const IXMLNode a = IXMLDocument::LoadFromXML(xml).DocumentElement();
        QCOMPARE(a.HoldsTextOnly(), textOnly);
        // HoldsTextOnly is what a caller can ask first to avoid the exception. Comments and
        // processing instructions do not make it false and add nothing to the text.
        if (textOnly) {
            QCOMPARE(a.Text(), text);
            QVERIFY(a.TextEquals(text));
            return;
        }
        try {
            a.Text();
            QFAIL("no error");
        } catch (const EXMLDocError &e) {
            QCOMPARE(e.Message(), u"Az elem nem csak szöveget tartalmaz: <A>"_s);
        }
    }

    // A new value takes the place of the old pieces; comments stay where they were.
    void settingTextInPiecesKeepsComments()
    {
        const IXMLDocument doc = IXMLDocument::LoadFromXML(u"<R><A>Kiss<!--x--> <![CDATA[Péter]]></A><B><![CDATA[c]]></B></R>"_s);
        const IXMLNode a = doc.DocumentElement().FirstChild();
        // A starts with four children: text, a comment, a blank and a CDATA section. The new value
        // stands where the first piece was, before the comment, and the pieces after the comment
        // disappear.
        a.SetText(u"Nagy Anna"_s);
        QCOMPARE(a.Text(), u"Nagy Anna"_s);
        QCOMPARE(a.XML(), u"<A>Nagy Anna<!--x--></A>"_s);
        a.SetText(QString());
        QCOMPARE(a.XML(), u"<A><!--x--></A>"_s);
        // With the comment as the only child left, there is no old piece whose place could be
        // taken, so the new text goes behind the comment.
        a.SetText(u"új"_s);
        QCOMPARE(a.XML(), u"<A><!--x-->új</A>"_s);
        const IXMLNode b = a.NextSibling();
        b.SetText(u"d"_s);
        QCOMPARE(b.Text(), u"d"_s);
        // Saving, loading and saving again must give the same bytes, so the edited tree holds
        // nothing that its own output would read back differently.
        QCOMPARE(doc.SaveToBytes(), IXMLDocument::LoadFromBytes(doc.SaveToBytes()).SaveToBytes());
    }

    // A lone surrogate has no UTF-8 form: it is kept as a character no XML text may hold,
    // not turned into "?".
    void loneSurrogateIsNotAQuestionMark_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("stored");
        // A high surrogate with no low one after it is replaced by a single U+FFFF, and the
        // characters around it stay. The last row is a proper pair for one character outside the
        // basic plane and must pass unchanged.
        QTest::newRow("high") << u"a"_s + QChar(0xD800) + u"b"_s << u"a\uFFFFb"_s;
        QTest::newRow("low at end") << u"ab"_s + QChar(0xDC00) << u"ab\uFFFF"_s;
        QTest::newRow("pair") << u"a\U0001F600b"_s << u"a\U0001F600b"_s;
    }
    void loneSurrogateIsNotAQuestionMark()
    {
        QFETCH(QString, value);
        QFETCH(QString, stored);
        IXMLDocument doc = IXMLDocument::LoadFromXML(u"<A x=\"\"><B/></A>"_s);
        const IXMLNode b = doc.DocumentElement().FirstChild();
        b.SetText(value);
        QCOMPARE(b.Text(), stored);
        doc.DocumentElement().SetAttribute(u"x"_s, value);
        QCOMPARE(doc.DocumentElement().Attribute(u"x"_s), stored);
        // Element text, attribute values and newly created text nodes are separate ways into the
        // tree, and the replacement has to be the same in all three.
        QCOMPARE(doc.CreateTextNode(value).Text(), stored);
    }

    // TextEquals and HasLocalName answer as Text() == value and LocalName() == name do.
    void textEqualsIsTextCompared()
    {
        auto doc = IXMLDocument::LoadFromXML(
            QStringLiteral("<A a=\"\" b=\"Őr\" c=\"x&amp;y\"><B>Őrsi</B><C/><D><![CDATA[<z>]]></D><E>1<F/></E><!--m--></A>"));
        const IXMLNode root = doc.DocumentElement();
        IXMLNodeList kids = root.ChildNodes();
        // The fourth child, E, is left out because it mixes text with an element and Text would
        // raise; it has its own check at the end. The nodes listed cover attributes, elements with
        // text, CDATA and no content, a text node and a comment.
        const QList<IXMLNode> nodes{root.AttributeNodes()[0], root.AttributeNodes()[1], root.AttributeNodes()[2],
                                    kids[0],                  kids[1],                  kids[2],
                                    kids[0].ChildNodes()[0],  kids[4]};
        // Some values are beginnings of others, such as the one ending in s beside the full name
        // with a final i. A comparison that stopped at the end of the shorter string would wrongly
        // call them equal.
        const QStringList values{QString(), QStringLiteral("Őr"), QStringLiteral("Őrsi"), QStringLiteral("x&y"),
                                 QStringLiteral("<z>"), QStringLiteral("m"), QStringLiteral("Őrs")};
        for (const IXMLNode &n : nodes)
            for (const QString &v : values)
                QCOMPARE(n.TextEquals(v), n.Text() == v);
        for (const IXMLNode &n : nodes)
            for (const QString &name : {QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("#text"), QString()})
                QCOMPARE(n.HasLocalName(name), n.LocalName() == name);
        QVERIFY_THROWS_EXCEPTION(EXMLDocError, kids[3].TextEquals(QString())); // mixed content, as Text()
    }

    void roundTripKeepsCommentsPisAndNamespaces()
    {
        const QString src = QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<?xml-stylesheet type=\"text/xsl\" href=\"a.xsl\"?>\n"
            "<!--Generated by X-->\n"
            "<n:Root xmlns:n=\"urn:n\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
            "<!--inner--><n:A>é</n:A></n:Root>\n<!--trailer-->\n");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.xml"));
        // The source is written the way XML() lays out top-level nodes, with a line break after
        // each, so the text read back can be compared to it exactly.
        IXMLDocument::LoadFromXML(src).SaveToFile(path);
        auto again = IXMLDocument::LoadFromFile(path);
        QCOMPARE(again.XML(), src);
        // The declaration, the stylesheet instruction, the first comment, the root and the
        // trailing comment make five top-level nodes, at indexes 0 to 4. The inner comment belongs
        // to the root and is not counted.
        QCOMPARE(again.ChildNodes().Count(), 5);
        QCOMPARE(again.ChildNodes()[1].NodeName(), QStringLiteral("xml-stylesheet"));
        QCOMPARE(again.ChildNodes()[4].Text(), QStringLiteral("trailer"));
    }

    void externalEntitiesAreNeverFetched()
    {
        QTemporaryDir dir;
        const QString secret = dir.filePath(QStringLiteral("secret.txt"));
        QFile f(secret);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("TOPSECRET");
        f.close();
        // The general entity points to a real, readable file, so its content would show up if it
        // were resolved. The parameter entity names a network resource instead. The load must
        // succeed with both left unfetched, as the check of the root name shows.
        const QString xml = QStringLiteral("<?xml version=\"1.0\"?><!DOCTYPE A [<!ENTITY e SYSTEM \"file://%1\">"
                                           "<!ENTITY % p SYSTEM \"http://127.0.0.1:9/x.dtd\"> %p;]><A>&e;</A>")
                                .arg(secret);
        IXMLDocument doc = IXMLDocument::LoadFromXML(xml);
        QVERIFY(!doc.XML().contains(QStringLiteral("TOPSECRET")));
        QCOMPARE(doc.DocumentElement().NodeName(), QStringLiteral("A"));
    }

    // The message names the first fault, not what the parser tripped over after it.
    void malformedInputRaisesWithLineAndReason_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("reason");
        QTest::newRow("tag mismatch") << QByteArray("<A>\n<B>\n</A>") << QStringLiteral("3. sor")
                                      << QStringLiteral("Opening and ending tag mismatch: B line 2 and A");
        // The byte C3 opens a two-byte UTF-8 sequence, but 28 is an opening bracket and no
        // continuation byte. It stands on the second line, which the message has to report.
        QTest::newRow("not UTF-8") << QByteArray("<A>\n<B>\xC3\x28</B>\n</A>") << QStringLiteral("2. sor")
                                   << QStringLiteral("Input is not proper UTF-8");
        // The entity references cut the text into short runs, yet together they make over ten
        // million characters in one node, libxml2's default limit. The limit thus has to hold for
        // the node as a whole, and the next row asks the same of many small CDATA sections.
        QTest::newRow("huge text node") << "<A>" + QByteArray("xxxxxxxxxxxxxxx&amp;").repeated(700 * 1024) + "</A>"
                                        << QStringLiteral("1. sor") << QStringLiteral("huge text node");
        QTest::newRow("huge text node in sections")
            << "<A>" + QByteArray("<![CDATA[xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx]]>").repeated(300 * 1024) + "</A>"
            << QStringLiteral("1. sor") << QStringLiteral("huge text node");
        QTest::newRow("unclosed") << QByteArray("<A><B></B>") << QStringLiteral("1. sor")
                                  << QStringLiteral("Premature end of data in tag A");
    }
    void malformedInputRaisesWithLineAndReason()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, line);
        QFETCH(QString, reason);
        try {
            IXMLDocument::LoadFromBytes(bytes);
            QFAIL("no exception");
        } catch (const EXMLDocError &e) {
            QVERIFY2(e.Message().contains(line), qPrintable(e.Message()));
            QVERIFY2(e.Message().contains(reason), qPrintable(e.Message()));
            QVERIFY2(!e.Message().contains(QStringLiteral("Extra content")), qPrintable(e.Message()));
        }
    }

    // Entities are replaced while parsing: their text is kept, and expansion stays
    // within the parser's limits.
    void internalEntitiesAreReplacedOnLoad()
    {
        // The ampersand in the entity's value is itself written as a reference, so it takes two
        // steps to reach the plain character. On saving, the replaced text is escaped again and
        // the reference to e does not return.
        const auto doc = IXMLDocument::LoadFromBytes(
            "<!DOCTYPE A [<!ENTITY e \"Őrsi &amp; Társa\">]><A x=\"&e;!\"><B>&e;</B></A>");
        const IXMLNode b = doc.DocumentElement().ChildNodes().FindNode(QStringLiteral("B"));
        QCOMPARE(b.Text(), QStringLiteral("Őrsi & Társa"));
        QCOMPARE(doc.DocumentElement().Attribute(QStringLiteral("x")), QStringLiteral("Őrsi & Társa!"));
        QVERIFY(doc.SaveToBytes().contains("<B>Őrsi &amp; Társa</B>"));
    }
    void entityExpansionIsBounded_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The first entity has 10 characters and each further level repeats the one before it ten
        // times. The entity l1 stands for 100 characters and l9 for ten billion, from an input of
        // a few hundred bytes.
        QByteArray laughs = "<!DOCTYPE A [<!ENTITY l0 \"hahahahaha\">";
        for (int i = 1; i <= 9; ++i)
            laughs += QByteArray("<!ENTITY l") + QByteArray::number(i) + " \""
                      + QByteArray("&l").append(QByteArray::number(i - 1)).append(';').repeated(10) + "\">";
        QTest::newRow("nested, in an element") << laughs + "]><A>&l9;</A>";
        QTest::newRow("nested, in an attribute") << laughs + "]><A x=\"&l9;\"/>";
        // There is no nesting here: 102400 bytes referenced 20000 times make about two billion. A
        // limit on depth alone would not stop this one.
        const QByteArray big = "<!DOCTYPE A [<!ENTITY e \"" + QByteArray(100 * 1024, 'x') + "\">]>";
        QTest::newRow("big entity, many references in an attribute")
            << big + "<A x=\"" + QByteArray("&e;").repeated(20000) + "\"/>";
    }
    void entityExpansionIsBounded()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY_THROWS_EXCEPTION(EXMLDocError, IXMLDocument::LoadFromBytes(bytes));
    }

    void encodingsOfFiles()
    {
        // Bytes in the declared encoding are decoded by it and written back in it.
        QByteArray latin2 = "<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?><A>\xd5rsi</A>";
        auto doc = IXMLDocument::LoadFromBytes(latin2);
        QCOMPARE(doc.DocumentElement().Text(), QStringLiteral("Őrsi"));
        QVERIFY(doc.SaveToBytes().contains("\xd5rsi"));
    }

    void normalisedFormIgnoresHowTheTreeWasBuilt()
    {
        auto built = IXMLDocument::Create();
        IXMLNode a = built.AddChild(QStringLiteral("A"));
        a.AddChild(QStringLiteral("B")).SetText(QStringLiteral("1"));
        auto loaded = IXMLDocument::LoadFromXML(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<A>\n <B>1</B>\n</A>"));
        // One tree was built by calls without a declaration or whitespace, the other loaded from
        // indented text with both. Only the normalised form may be compared like this.
        QCOMPARE(built.NormalizedXML(), loaded.NormalizedXML());
        QCOMPARE(FormatXMLData(QStringLiteral("<A><B/></A>")), QStringLiteral("<A>\n  <B/>\n</A>\n"));
    }

    void cloneAndImport()
    {
        auto src = IXMLDocument::LoadFromXML(QStringLiteral("<p:A xmlns:p=\"urn:p\"><p:B x=\"1\">t</p:B></p:A>"));
        auto dst = IXMLDocument::Create();
        IXMLNode root = dst.AddChild(QStringLiteral("R"));
        // The prefix p is declared on the parent of B, which is not copied. The import has to
        // bring the declaration along on the copy, or its name would have no namespace in the new
        // document.
        IXMLNode copy = dst.ImportNode(src.DocumentElement().ChildNodes()[0], true);
        root.ChildNodes().Add(copy);
        QCOMPARE(copy.NamespaceURI(), QStringLiteral("urn:p"));
        QVERIFY(dst.XML().contains(QStringLiteral("<p:B xmlns:p=\"urn:p\" x=\"1\">t</p:B>")));
        // A shallow clone keeps the attributes and leaves out the children, including the text.
        IXMLNode shallow = src.DocumentElement().ChildNodes()[0].CloneNode(false);
        QCOMPARE(shallow.Attribute(QStringLiteral("x")), QStringLiteral("1"));
        QVERIFY(!shallow.HasChildNodes());
    }

    // The fingerprint text stands for the unindented serialisation: here it is the same
    // bytes, on markup that needs escaping, namespaces, CDATA, comments and PIs (markup
    // characters in a namespace URI are escaped, which libxml2's versions do differently).
    void fingerprintTextIsTheSerialisation_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::newRow("plain") << QStringLiteral("<A><B>x</B><C/><D></D></A>");
        QTest::newRow("declaration") << QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><A/>");
        // Line feed, carriage return and tab are given as references inside the attribute, because
        // a parser turns the literal characters into blanks there. Both outputs must therefore
        // treat attribute values and element text by different rules.
        QTest::newRow("escaping") << QStringLiteral(
            "<A a=\"&amp;&lt;&gt;&quot;'&#10;&#13;&#9;ő\">&amp;&lt;&gt;\"'&#13;\n\tő <B b='\"'/></A>");
        QTest::newRow("namespaces") << QStringLiteral(
            "<p:A xmlns:p=\"urn:p\" xmlns=\"urn:d\" p:x=\"1\"><B xmlns:q=\"urn:q\" q:y=\"2\"><q:C/></B></p:A>");
        // The first two sections together hold a]]>b<&, split because a section cannot contain its
        // own end mark. An empty section and an instruction without data follow as further edge
        // cases.
        QTest::newRow("other nodes") << QStringLiteral(
            "<?pi first?><!--c--><A><![CDATA[a]]]]><![CDATA[>b<&]]><![CDATA[]]><!-- x --><?t d?><?e?></A><!--after-->");
    }
    void fingerprintTextIsTheSerialisation()
    {
        QFETCH(QString, xml);
        const IXMLDocument doc = IXMLDocument::LoadFromXML(xml);
        QByteArray serialised;
        // The output arrives through a callback as data with a length, and the test joins the
        // pieces. Only the joined bytes are compared, so the two writers may cut their output at
        // different places.
        doc.WriteUTF8([&serialised](const char *data, int length) { serialised.append(data, length); }, TXMLIndent::None);
        QByteArray fingerprint;
        doc.WriteFingerprintText([&fingerprint](const char *data, int length) { fingerprint.append(data, length); });
        QCOMPARE(fingerprint, serialised);
    }

    // Trees that serialise alike have one fingerprint text (two text nodes side by side
    // and their joined text), and a value written and written back leaves it as it was.
    void fingerprintTextFollowsTheSerialisation()
    {
        const auto text = [](const IXMLDocument &d) {
            QByteArray out;
            d.WriteFingerprintText([&out](const char *data, int length) { out.append(data, length); });
            return out;
        };
        IXMLDocument split = IXMLDocument::Create();
        IXMLNode a = split.AddChild(QStringLiteral("A"));
        // Two text nodes are added side by side and stay separate in the tree, while the other
        // document has a single node with x&y. Writing both gives x&amp;y inside A.
        a.ChildNodes().Add(split.CreateTextNode(QStringLiteral("x&")));
        a.ChildNodes().Add(split.CreateTextNode(QStringLiteral("y")));
        IXMLDocument joined = IXMLDocument::Create();
        joined.AddChild(QStringLiteral("A")).SetText(QStringLiteral("x&y"));
        QCOMPARE(text(split), text(joined));
        QCOMPARE(split.XML(), joined.XML());

        const QByteArray before = text(joined);
        IXMLNode b = joined.DocumentElement().AddChild(QStringLiteral("B"));
        b.SetAttribute(QStringLiteral("v"), QStringLiteral("1"));
        // The added element has to change the text, otherwise the equality after its removal would
        // prove nothing.
        QVERIFY(text(joined) != before);
        joined.DocumentElement().ChildNodes().Remove(b);
        QCOMPARE(text(joined), before);
    }

    // What the document model builds on: the streamed normalised form, the modification
    // generation with its hook, and the data slots that copies do not take along.
    void modelSupport()
    {
        auto doc = IXMLDocument::LoadFromXML(
            QStringLiteral("<?xml version=\"1.0\"?><A xmlns:p=\"urn:p\" a=\"1\"><B>x</B><C/></A>"));
        QByteArray streamed;
        doc.WriteUTF8([&streamed](const char *data, int length) { streamed.append(data, length); }, TXMLIndent::Indented);
        QCOMPARE(streamed, doc.NormalizedXMLBytes());
        streamed.clear();
        doc.WriteUTF8([&streamed](const char *data, int length) { streamed.append(data, length); }, TXMLIndent::None);
        QCOMPARE(streamed, doc.XML().toUtf8());

        QList<const void *> told;
        // The hook takes a plain function pointer, so the lambda captures nothing and gets the
        // list through the context argument.
        doc.SetChangeHook([](void *context, const void *node) { static_cast<QList<const void *> *>(context)->append(node); },
                          &told);
        const IXMLNode a = doc.DocumentElement();
        const IXMLNode b = a.FirstChild();
        const IXMLNode c = b.NextSibling();
        // Four edits of different kinds follow, and each must raise the generation by exactly one
        // and call the hook once.
        const quint64 before = doc.ModificationGeneration();
        b.SetText(QStringLiteral("y"));
        a.AttributeNodes().FindNode(QStringLiteral("a")).SetText(QStringLiteral("2"));
        c.AddChild(QStringLiteral("D"));
        a.ChildNodes().Remove(b);
        QCOMPARE(doc.ModificationGeneration(), before + 4);
        QCOMPARE(told.size(), 4);
        // The hook is told the node whose content changed: the element for new text, the attribute
        // for a new attribute value, and the parent for a child added or removed.
        QCOMPARE(told.at(0), b.Raw());
        QCOMPARE(told.at(1), a.AttributeNodes().FindNode(QStringLiteral("a")).Raw());
        QCOMPARE(told.at(2), c.Raw());
        QCOMPARE(told.at(3), a.Raw());
        // On raw nodes the parent of an attribute is its element, although ParentNode on the
        // attribute's handle is null. This lets a hook climb from a changed attribute to the
        // element that holds it.
        QCOMPARE(XMLRaw::Parent(told.at(1)), a.Raw());
        // The list is declared after the document and so is destroyed before it. Clearing the hook
        // keeps the document from holding a pointer to a list that no longer exists.
        doc.SetChangeHook(nullptr, nullptr);

        int marker = 0;
        // The slot stores the bare pointer, and only its address is compared. Handle and raw
        // access must read the same slot.
        QVERIFY(c.SetData(&marker));
        QCOMPARE(c.Data(), static_cast<void *>(&marker));
        QCOMPARE(XMLRaw::Data(c.Raw()), static_cast<void *>(&marker));
        QVERIFY(!c.CloneNode(true).Data());
        QVERIFY(!doc.ImportNode(c, true).Data());
        // The entry at index 0 is the declaration of p. It appears in the attribute list but has
        // no raw node behind it, so it cannot carry data and SetData returns false.
        const IXMLNode declaration = a.AttributeNodes().Get(0);
        QVERIFY(!declaration.Raw());
        QVERIFY(!declaration.SetData(&marker));
        QVERIFY(XMLRaw::HasNamespaceDeclarations(a.Raw()));
        // Raw attributes leave the declarations out.
        QCOMPARE(XMLRaw::FirstAttribute(a.Raw()), a.AttributeNodes().FindNode(QStringLiteral("a")).Raw());
    }
};

// This main sets up an application object without a GUI. The class is defined in a source file, so
// the generated meta-object code has to be included after it for the slots to be found and linked.
QTEST_GUILESS_MAIN(TestXMLDoc)
#include "tst_XMLDoc.moc"
