/*
 * Checks a document wrapper laid over an XML document: one handler per node, a modified check
 * against a stored snapshot, and who frees what. Tests build their documents from literal XML,
 * then register, free or close things and look at what the lookups still return. Some leave
 * documents on the heap on purpose: Qt Test runs the cleanup slot after each test function, and it
 * closes whatever the shared document list still holds, so nothing carries over to the next test.
 * The model is started once before the first test and shut down after the last.
 */
#include "core/model/Startup.h"
#include "core/model/Utv4Document.h"
#include "core/model/Utv4NodeHandler.h"
#include "platform/rtl/Exception.h"

#include <QTest>

using namespace tv;

class TestUtv4Document final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { StartUp(); }
    void cleanupTestCase() { ShutDown(); }
    void cleanup() { DocumentList().CloseAllDocuments(); }

    void documentElementHandlerIsRegisteredOnce()
    {
        auto *doc = new TtvDocument(IXMLDocument::LoadFromXML(QStringLiteral("<A/>")));
        TtvNodeHandler *h = doc->DocumentElementHandler();
        QVERIFY(h);
        QCOMPARE(doc->DocumentElementHandler(), h);
        QCOMPARE(h->XMLNode(), doc->XMLDocument().DocumentElement());
        QCOMPARE(h->OwnerDocument(), doc);
        // Without a root element there is nothing to bind, so the result is null and not an
        // exception. The unnamed document is left for cleanup() to close.
        QVERIFY(!(new TtvDocument(IXMLDocument::Create()))->DocumentElementHandler());
    }

    void documentTypeIsSetOnce()
    {
        TtvDocument doc(IXMLDocument::Create());
        QCOMPARE(doc.DocumentType(), dtNone);
        doc.SetDocumentType(dtChange);
        // Repeating the value already set passes quietly; only a different one raises, and the
        // type then stays dtChange.
        doc.SetDocumentType(dtChange);
        try {
            doc.SetDocumentType(dtRegistration);
            QFAIL("no exception");
        } catch (const Exception &e) {
            QCOMPARE(e.Message(), QStringLiteral("A dokumentum típusa csak egyszer állítható!"));
        }
        QCOMPARE(doc.DocumentType(), dtChange);
    }

    void modifiedFollowsTheSnapshot()
    {
        TtvDocument doc(IXMLDocument::LoadFromXML(QStringLiteral("<A><C x=\"1\"/></A>")));
        QVERIFY(doc.IsDocumentModified()); // no snapshot yet
        doc.StoreCurrentXML();
        QVERIFY(!doc.IsDocumentModified());
        // The node is a handle into the document's own XML, so a write through it is seen by the
        // document without any handler taking part.
        IXMLNode c = doc.XMLDocument().DocumentElement().ChildNodes()[0];
        c.SetAttribute(QStringLiteral("x"), QStringLiteral("2"));
        QVERIFY(doc.IsDocumentModified());
        // Writing the old value back makes the document unmodified again: 1 to 2 and back to 1
        // counts as no change, so a flag raised by the first write would fail here.
        c.SetAttribute(QStringLiteral("x"), QStringLiteral("1"));
        QVERIFY(!doc.IsDocumentModified());
    }

    void duplicateRegistrationKeepsHandlerOwnedButUnbound()
    {
        auto *doc = new TtvDocument(IXMLDocument::LoadFromXML(QStringLiteral("<A><B/></A>")));
        const IXMLNode b = doc->XMLDocument().DocumentElement().ChildNodes()[0];
        TtvNodeHandler *first = doc->RegisterNode(b);
        THandlerPointer<TtvNodeHandler> second = new TtvNodeHandler();
        // The raise must leave the first handler in the lookup and the second one without a node.
        QVERIFY_THROWS_EXCEPTION(EListError, doc->RegisterNode(b, second));
        QVERIFY(second->XMLNode().IsNull());
        QCOMPARE(doc->GetHandler(b), first);
        QCOMPARE(int(doc->RegisteredNodes().size()), 2);
        delete doc; // frees both, each once
        QVERIFY(second.isNull());
    }

    void freeingAHandlerLeavesListsAndLookup()
    {
        TtvDocument doc(IXMLDocument::LoadFromXML(QStringLiteral("<A><B/><C/></A>")));
        const IXMLNode root = doc.XMLDocument().DocumentElement();
        TtvNodeHandler *b = doc.RegisterNode(root.ChildNodes()[0]);
        TtvNodeHandler *c = doc.RegisterNode(root.ChildNodes()[1]);
        TNodeHandlerList one(&doc), two(&doc);
        one << b << c;
        two << b;
        // The lists don't own their handlers. Deleting one takes it out of both lists and out of
        // the document's lookup, so the document doesn't free it again at the end of the scope.
        delete b;
        QCOMPARE(one, QList<TtvNodeHandler *>{c});
        QVERIFY(two.isEmpty());
        QVERIFY(!doc.GetHandler(root.ChildNodes()[0]));
        doc.UnregisterNode(root.ChildNodes()[1]);
        QVERIFY(one.isEmpty());
        doc.UnregisterNode(root); // no handler: nothing happens
    }

    void handlerListOutlivingItsDocument()
    {
        auto *doc = new TtvDocument(IXMLDocument::LoadFromXML(QStringLiteral("<A/>")));
        TNodeHandlerList list(doc);
        list << doc->DocumentElementHandler();
        delete doc; // the document drops its subscribers before freeing handlers
        QVERIFY(!list.Document());
    }

    void closeAllDocumentsFreesEverything()
    {
        const IXMLDocument x1 = IXMLDocument::LoadFromXML(QStringLiteral("<A/>"));
        const IXMLDocument x2 = IXMLDocument::LoadFromXML(QStringLiteral("<B/>"));
        auto *d1 = new TtvDocument(x1);
        new TtvDocument(x2);
        THandlerPointer<TtvNodeHandler> h = d1->DocumentElementHandler();
        QCOMPARE(DocumentList().tvDocumentFromXMLDocument(x1), d1);
        QVERIFY_THROWS_EXCEPTION(EListError, TtvDocument{x1}); // one wrapper per XML document
        DocumentList().CloseAllDocuments();
        QVERIFY(!DocumentList().tvDocumentFromXMLDocument(x1));
        QVERIFY(!DocumentList().tvDocumentFromXMLDocument(x2));
        QVERIFY(h.isNull());
        QCOMPARE(DocumentList().Count(), 0);
    }
};

QTEST_GUILESS_MAIN(TestUtv4Document)
#include "tst_Utv4Document.moc"
