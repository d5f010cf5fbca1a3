/*
 * Checks the clean copy of a document: what is carried into an empty target, how the root and the
 * stylesheet instruction are written, and how failure is reported. The fixture loads a contract
 * file and registers a handler for its elements and attributes, because the flags set on handlers
 * decide what is kept. Each test then builds its own fixture and target, runs CleanCopyDocument
 * and inspects the target. StartUp has to run before the first test and ShutDown after the last.
 */
#include "core/model/Startup.h"
#include "core/model/Utv4CleanCopy.h"
#include "core/model/Utv4Document.h"
#include "core/model/Utv4NodeHandler.h"
#include "core/model/Utv4XMLCleaner.h"

#include "TestSupport.h"

#include <QFile>
#include <QTest>

#include <memory>

using namespace tv;

namespace {

QString DataFile(const QString &name)
{
    return tv::test::DataPath(QStringLiteral("cleaner/") + name);
}

// The model-contract fixture with a plain handler on every element and attribute; one
// mandatory element and one kept element inside an untouched section.
struct Fixture
{
    Fixture() : Doc(std::make_unique<TtvDocument>(IXMLDocument::LoadFromFile(DataFile(QStringLiteral("contract.xml")))))
    {
        // Handlers must be registered first, since H looks them up and the next lines use the
        // result at once.
        Register(Doc->XMLDocument().DocumentElement());
        H(QStringLiteral("Kötelező"))->SetMandatory(true);
        H(QStringLiteral("Tagok/Tag/Név"))->SetMustKeep(true);
    }
    // Walks the tree from the top down: the element itself, then its attributes, then its child
    // elements recursively. Namespace declarations appear in the attribute list but get no
    // handler, and text and comments are passed over.
    void Register(const IXMLNode &e)
    {
        Doc->RegisterNode(e);
        const IXMLNodeList attrs = e.AttributeNodes();
        for (int i = 0; i < attrs.Count(); ++i)
            if (attrs[i].Prefix() != QLatin1String("xmlns") && attrs[i].NodeName() != QLatin1String("xmlns"))
                Doc->RegisterNode(attrs[i]);
        for (IXMLNode c = e.FirstChild(); c; c = c.NextSibling())
            if (c.NodeType() == ntElement)
                Register(c);
    }
    // The path starts below the root, whose name is not part of it: "Tagok/Tag/Név" takes three
    // steps, each to a child found by name. The handler stays owned by the document.
    TtvNodeHandler *H(const QString &path) const
    {
        IXMLNode n = Doc->XMLDocument().DocumentElement();
        for (const QString &part : path.split(QLatin1Char('/')))
            n = n.ChildNodes().FindNode(part);
        return Doc->GetHandler(n);
    }
    std::unique_ptr<TtvDocument> Doc;
};

} // namespace

class TestUtv4CleanCopy final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { StartUp(); }
    void cleanupTestCase() { ShutDown(); }

    void versionedFormat()
    {
        QCOMPARE(SZMNamespaceURI(), QStringLiteral("Tarvello_4.26.2"));
        QCOMPARE(SZMSchemaLocation(), QStringLiteral("Tarvello_4.26.2 Szerzodesminta_4.26.2.xsd"));
        QVERIFY(SZMStylesheetHref().isEmpty());
    }

    void copyKeepsWhatMatters()
    {
        Fixture f;
        // Taken before the copy so that the last check can show the source was only read and not
        // changed.
        const QString sourceBefore = f.Doc->XMLDocument().XML();
        IXMLDocument target = IXMLDocument::Create();
        QVERIFY(CleanCopyDocument(f.Doc.get(), target, SZMNamespaceURI(), XsiNamespaceURI(), SZMSchemaLocation(),
                                  SZMStylesheetHref()));
        QFile expected(DataFile(QStringLiteral("contract-clean.xml")));
        QVERIFY(expected.open(QIODevice::ReadOnly));
        // The whole indented output is compared with the stored file, so a change in indentation
        // or line ends also fails.
        QCOMPARE(target.XML(TXMLIndent::Indented), QString::fromUtf8(expected.readAll()));
        QCOMPARE(target.DocumentElement().FirstChild().NamespaceURI(), QStringLiteral("Tarvello_4.26.2"));
        QCOMPARE(f.Doc->XMLDocument().XML(), sourceBefore);
    }

    void stylesheetFollowsTheDeclaration()
    {
        Fixture f;
        IXMLDocument target = IXMLDocument::Create();
        QVERIFY(CleanCopyDocument(f.Doc.get(), target, QStringLiteral("urn:m"), QString(), QString(),
                                  QStringLiteral("minta.xsl")));
        // The target begins with the XML declaration at 0, so the instruction sits at 1 and pushes
        // the comment to 2.
        const IXMLNode pi = target.ChildNodes()[1];
        QCOMPARE(pi.NodeName(), QStringLiteral("xml-stylesheet"));
        QCOMPARE(pi.Text(), QStringLiteral("type=\"text/xsl\" href=\"minta.xsl\""));
        QCOMPARE(target.ChildNodes()[2].NodeType(), ntComment);
        // Without xsi values the root has neither attribute.
        QCOMPARE(target.DocumentElement().AttributeNodes().Count(), 1); // xmlns="urn:m"
    }

    void failureIsReportedAsFalse()
    {
        Fixture f;
        // A default-constructed IXMLDocument holds no document to write into. The copy must answer
        // false and let no exception out.
        QVERIFY(!CleanCopyDocument(f.Doc.get(), IXMLDocument(), SZMNamespaceURI(), XsiNamespaceURI(),
                                   SZMSchemaLocation(), QString()));
    }
};

QTEST_GUILESS_MAIN(TestUtv4CleanCopy)
#include "tst_Utv4CleanCopy.moc"
