#include "platform/xml/XMLDoc.h"

#include <QHash>
#include <QTemporaryDir>
#include <QTest>

using namespace tv;

class TestXMLDoc final : public QObject
{
    Q_OBJECT

private slots:
    void prettyPrintedFileLoadsWithoutWhitespaceText()
    {
        auto doc = IXMLDocument::LoadFromXML(QStringLiteral("<?xml version=\"1.0\"?>\n<A>\n  <B>x</B>\n  <C>  </C>\n</A>\n"));
        const IXMLNode a = doc.DocumentElement();
        QCOMPARE(a.ChildNodes().Count(), 2);
        QVERIFY(a.ChildNodes()[0].IsTextElement());
        QCOMPARE(a.ChildNodes()[1].HasChildNodes(), false);
        // Asked for, whitespace stays.
        auto kept = IXMLDocument::LoadFromXML(QStringLiteral("<A>\n  <B/>\n</A>"), true);
        QCOMPARE(kept.DocumentElement().ChildNodes().Count(), 3);
    }

    void declarationIsTopLevelNodeZero()
    {
        auto doc = IXMLDocument::LoadFromXML(QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?><!--c--><A/>"));
        const IXMLNodeList top = doc.ChildNodes();
        QCOMPARE(top.Count(), 3);
        QCOMPARE(top[0].NodeType(), ntProcessingInstr);
        QCOMPARE(top[0].NodeName(), QStringLiteral("xml"));
        QCOMPARE(top[1].NodeType(), ntComment);
        QCOMPARE(top[2], doc.DocumentElement());
        QCOMPARE(doc.Encoding(), QStringLiteral("ISO-8859-2"));
        QVERIFY(doc.XML().startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?>")));
        auto bare = IXMLDocument::LoadFromXML(QStringLiteral("<A/>"));
        QCOMPARE(bare.ChildNodes().Count(), 1);
        QVERIFY(!bare.XML().startsWith(QStringLiteral("<?xml")));
    }

    void identityIsStableAndHashable()
    {
        auto doc = IXMLDocument::LoadFromXML(QStringLiteral("<A><B/><C x=\"1\"/></A>"));
        const IXMLNode a = doc.DocumentElement();
        QHash<IXMLNode, int> h;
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
        QVERIFY(a.ChildNodes().FindNode(QStringLiteral("B")).IsNull());
        QCOMPARE(a.ChildNodes().Count(), 0);
        IXMLNode b = a.ChildNodes()[QStringLiteral("B")];
        QCOMPARE(b.NodeName(), QStringLiteral("B"));
        QCOMPARE(a.ChildNodes()[QStringLiteral("B")], b);
        QCOMPARE(a.ChildNodes().Count(), 1);
        IXMLNode attr = a.AttributeNodes()[QStringLiteral("x")];
        QCOMPARE(attr.Text(), QString());
        QVERIFY(a.HasAttribute(QStringLiteral("x")));
    }

    void namespacesAndDeclarationsAsAttributes()
    {
        auto doc = IXMLDocument::LoadFromXML(QStringLiteral(
            "<r:Root xmlns:r=\"urn:r\" xmlns=\"urn:d\" a=\"1\"><r:Child/><Plain/></r:Root>"));
        IXMLNode root = doc.DocumentElement();
        const IXMLNodeList attrs = root.AttributeNodes();
        QCOMPARE(attrs.Count(), 3);
        QCOMPARE(attrs[0].NodeName(), QStringLiteral("xmlns:r"));
        QCOMPARE(attrs[0].Text(), QStringLiteral("urn:r"));
        QCOMPARE(attrs[1].NodeName(), QStringLiteral("xmlns"));
        QCOMPARE(attrs[2].NodeName(), QStringLiteral("a"));
        QCOMPARE(root.ChildNodes()[1].NamespaceURI(), QStringLiteral("urn:d"));
        // An unprefixed new child takes its parent's namespace.
        IXMLNode added = root.AddChild(QStringLiteral("New"));
        QCOMPARE(added.NamespaceURI(), QStringLiteral("urn:r"));
        IXMLNode inNs = root.AddChild(QStringLiteral("x:Other"), QStringLiteral("urn:x"));
        QCOMPARE(inNs.NamespaceURI(), QStringLiteral("urn:x"));
        QCOMPARE(inNs.Prefix(), QStringLiteral("x"));
        const QString xml = doc.XML();
        QVERIFY(xml.contains(QStringLiteral("<r:New/>")));
        QVERIFY(xml.contains(QStringLiteral("<x:Other xmlns:x=\"urn:x\"/>")));
        // A declaration written as an attribute declares the namespace.
        IXMLNode plain = IXMLDocument::Create().AddChild(QStringLiteral("P"));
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
        p.ChildNodes().Insert(0, a);
        QCOMPARE(p.ChildNodes()[0], a);
        p.ChildNodes().Insert(1, p.ChildNodes()[1]); // onto itself: nothing
        p.AddChild(QStringLiteral("B"), 1);
        QCOMPARE(doc.XML(), QStringLiteral("<P><A/><B/><C/></P>\n"));
        // A removed node keeps working through its handle and can come back.
        IXMLNode b = p.ChildNodes()[1];
        QCOMPARE(p.ChildNodes().Remove(b), 1);
        QVERIFY(b.ParentNode().IsNull());
        QCOMPARE(b.NodeName(), QStringLiteral("B"));
        p.ChildNodes().Add(b);
        QCOMPARE(doc.XML(), QStringLiteral("<P><A/><C/><B/></P>\n"));
    }

    void textValues()
    {
        auto doc = IXMLDocument::LoadFromXML(QStringLiteral("<A><B>v</B><C/><D><E/></D></A>"));
        IXMLNodeList kids = doc.DocumentElement().ChildNodes();
        QCOMPARE(kids[0].Text(), QStringLiteral("v"));
        QCOMPARE(kids[1].Text(), QString());
        QVERIFY_THROWS_EXCEPTION(EXMLDocError, kids[2].Text());
        IXMLNode b = kids[0];
        const IXMLNode textNode = b.ChildNodes()[0];
        b.SetText(QStringLiteral("Őrsi"));
        QCOMPARE(b.ChildNodes()[0], textNode); // the text node is updated in place
        QCOMPARE(b.Text(), QStringLiteral("Őrsi"));
        b.SetText(QString());
        QVERIFY(!b.HasChildNodes());
        kids[1].SetText(QStringLiteral("w"));
        QVERIFY(kids[1].IsTextElement());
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
        IXMLDocument::LoadFromXML(src).SaveToFile(path);
        auto again = IXMLDocument::LoadFromFile(path);
        QCOMPARE(again.XML(), src);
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
        const QString xml = QStringLiteral("<?xml version=\"1.0\"?><!DOCTYPE A [<!ENTITY e SYSTEM \"file://%1\">"
                                           "<!ENTITY % p SYSTEM \"http://127.0.0.1:9/x.dtd\"> %p;]><A>&e;</A>")
                                .arg(secret);
        IXMLDocument doc = IXMLDocument::LoadFromXML(xml);
        QVERIFY(!doc.XML().contains(QStringLiteral("TOPSECRET")));
        QCOMPARE(doc.DocumentElement().NodeName(), QStringLiteral("A"));
    }

    void malformedInputRaisesWithLineAndReason()
    {
        try {
            IXMLDocument::LoadFromXML(QStringLiteral("<A>\n<B>\n</A>"));
            QFAIL("no exception");
        } catch (const EXMLDocError &e) {
            QVERIFY2(e.Message().contains(QStringLiteral("3. sor")), qPrintable(e.Message()));
            QVERIFY2(e.Message().contains(QStringLiteral("tag A")), qPrintable(e.Message()));
        }
        QVERIFY_THROWS_EXCEPTION(EXMLDocError, IXMLDocument::LoadFromBytes("<A><B></B>"));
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
        QCOMPARE(built.NormalizedXML(), loaded.NormalizedXML());
        QCOMPARE(FormatXMLData(QStringLiteral("<A><B/></A>")), QStringLiteral("<A>\n  <B/>\n</A>\n"));
    }

    void cloneAndImport()
    {
        auto src = IXMLDocument::LoadFromXML(QStringLiteral("<p:A xmlns:p=\"urn:p\"><p:B x=\"1\">t</p:B></p:A>"));
        auto dst = IXMLDocument::Create();
        IXMLNode root = dst.AddChild(QStringLiteral("R"));
        IXMLNode copy = dst.ImportNode(src.DocumentElement().ChildNodes()[0], true);
        root.ChildNodes().Add(copy);
        QCOMPARE(copy.NamespaceURI(), QStringLiteral("urn:p"));
        QVERIFY(dst.XML().contains(QStringLiteral("<p:B xmlns:p=\"urn:p\" x=\"1\">t</p:B>")));
        IXMLNode shallow = src.DocumentElement().ChildNodes()[0].CloneNode(false);
        QCOMPARE(shallow.Attribute(QStringLiteral("x")), QStringLiteral("1"));
        QVERIFY(!shallow.HasChildNodes());
    }

    // What the document model builds on: the streamed normalised form, the modification
    // generation with its hook, and the data slots that copies do not take along.
    void modelSupport()
    {
        auto doc = IXMLDocument::LoadFromXML(
            QStringLiteral("<?xml version=\"1.0\"?><A xmlns:p=\"urn:p\" a=\"1\"><B>x</B><C/></A>"));
        QByteArray streamed;
        doc.WriteNormalizedXML([&streamed](const char *data, int length) { streamed.append(data, length); });
        QCOMPARE(streamed, doc.NormalizedXMLBytes());

        QList<const void *> told;
        doc.SetChangeHook([](void *context, const void *node) { static_cast<QList<const void *> *>(context)->append(node); },
                          &told);
        const IXMLNode a = doc.DocumentElement();
        const IXMLNode b = a.FirstChild();
        const IXMLNode c = b.NextSibling();
        const quint64 before = doc.ModificationGeneration();
        b.SetText(QStringLiteral("y"));
        a.AttributeNodes().FindNode(QStringLiteral("a")).SetText(QStringLiteral("2"));
        c.AddChild(QStringLiteral("D"));
        a.ChildNodes().Remove(b);
        QCOMPARE(doc.ModificationGeneration(), before + 4);
        QCOMPARE(told.size(), 4);
        QCOMPARE(told.at(0), b.Raw());
        QCOMPARE(told.at(1), a.AttributeNodes().FindNode(QStringLiteral("a")).Raw());
        QCOMPARE(told.at(2), c.Raw());
        QCOMPARE(told.at(3), a.Raw());
        QCOMPARE(XMLRaw::Parent(told.at(1)), a.Raw());
        doc.SetChangeHook(nullptr, nullptr);

        int marker = 0;
        QVERIFY(c.SetData(&marker));
        QCOMPARE(c.Data(), static_cast<void *>(&marker));
        QCOMPARE(XMLRaw::Data(c.Raw()), static_cast<void *>(&marker));
        QVERIFY(!c.CloneNode(true).Data());
        QVERIFY(!doc.ImportNode(c, true).Data());
        const IXMLNode declaration = a.AttributeNodes().Get(0);
        QVERIFY(!declaration.Raw());
        QVERIFY(!declaration.SetData(&marker));
        QVERIFY(XMLRaw::HasNamespaceDeclarations(a.Raw()));
        // Raw attributes leave the declarations out.
        QCOMPARE(XMLRaw::FirstAttribute(a.Raw()), a.AttributeNodes().FindNode(QStringLiteral("a")).Raw());
    }
};

QTEST_GUILESS_MAIN(TestXMLDoc)
#include "tst_XMLDoc.moc"
