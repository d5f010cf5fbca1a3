/*
 * Checks the export that turns a document with handlers into a clean XML copy with namespaces,
 * prefixes and a schema location. The prefixes come from two compressed JSON tables: one gives the
 * namespace of a prefix, the other the prefix for the hash of an element's path. Fixture binds
 * handlers to a request file, a TXMLCleaner is made from a configuration and the tables, and the
 * target document is compared as text or node by node. Further tests feed the table readers good
 * and damaged input, and the last one checks the resources that ship with the program.
 */
#include "core/model/Startup.h"
#include "core/model/Utv4Document.h"
#include "core/model/Utv4NodeHandler.h"
#include "core/model/Utv4XMLCleaner.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/ZStream.h"

#include "TestSupport.h"

#include <QFile>
#include <QTest>

#include <memory>

using namespace tv;

namespace {

QByteArray ReadFixture(const QString &name)
{
    QFile f(tv::test::DataPath(QStringLiteral("cleaner/") + name));
    // Ends the whole test program, since no result means anything without the fixtures.
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return f.readAll();
}

TXSDNamespacesList TestNamespaces()
{
    TXSDNamespacesList list;
    // The loader takes zlib streams only, so the readable JSON fixture is compressed here first.
    list.LoadFromZStream(ZCompress(ReadFixture(QStringLiteral("namespaces.json"))));
    return list;
}

TXSDPathPrefixes TestPaths()
{
    TXSDPathPrefixes map;
    map.LoadFromZStream(ZCompress(ReadFixture(QStringLiteral("paths.json"))));
    return map;
}

TXMLCleanerConfig TestConfig()
{
    TXMLCleanerConfig c;
    c.DocumentNamespace = QStringLiteral("urn:doc");
    c.XSDLocation = QStringLiteral("nyomtatvany.xsd");
    c.StylesheetURL = QStringLiteral("nyomtatvany.xsl");
    return c;
}

// The request fixture with a plain handler on every element and attribute except those
// named "Kezeletlen"; one mandatory element, two marked to keep.
struct Fixture
{
    Fixture()
        : Doc(std::make_unique<TtvDocument>(
            IXMLDocument::LoadFromFile(tv::test::DataPath(QStringLiteral("cleaner/request.xml")))))
    {
        // Must run before the lines below, because H looks up handlers that Register has created.
        Register(Doc->XMLDocument().DocumentElement());
        H(QStringLiteral("Kérelem/Kötelező"))->SetMandatory(true);
        H(QStringLiteral("Kérelem/Megtartott"))->SetMustKeep(true);
        H(QStringLiteral("Kérelem/Opcionális/Belső"))->SetMustKeep(true);
    }
    void Register(const IXMLNode &e)
    {
        // Returns before the children are visited, so everything below such an element has no
        // handler either.
        if (e.LocalName() == QLatin1String("Kezeletlen"))
            return;
        Doc->RegisterNode(e);
        const IXMLNodeList attrs = e.AttributeNodes();
        // Namespace declarations appear among the attributes but are not form data, so those with
        // the xmlns prefix get no handler.
        for (int i = 0; i < attrs.Count(); ++i)
            if (attrs[i].Prefix() != QLatin1String("xmlns") && attrs[i].LocalName() != QLatin1String("Kezeletlen"))
                Doc->RegisterNode(attrs[i]);
        for (IXMLNode c = e.FirstChild(); c; c = c.NextSibling())
            if (c.NodeType() == ntElement)
                Register(c);
    }
    // Takes names from below the document element, parted by slashes: "Kérelem/Kötelező" starts at
    // a child of the root. The path must exist in the fixture.
    TtvNodeHandler *H(const QString &path) const
    {
        IXMLNode n = Doc->XMLDocument().DocumentElement();
        for (const QString &part : path.split(QLatin1Char('/')))
            n = n.ChildNodes().FindNode(part);
        return Doc->GetHandler(n);
    }
    std::unique_ptr<TtvDocument> Doc;
};

QByteArray Json(const char *text)
{
    // The text ends at its first zero byte and must be UTF-8, unless the test wants a damaged
    // stream.
    return ZCompress(QByteArray(text));
}

} // namespace

class TestUtv4XMLCleaner final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { StartUp(); }
    void cleanupTestCase() { ShutDown(); }

    void pathHash_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<quint32>("hash");
        QTest::newRow("registration") << QStringLiteral("/Nyomtatvány/CégbejegyzésiKérelem") << 0x54B58186u;
        QTest::newRow("data sheet") << QStringLiteral("/Nyomtatvány/CégbejegyzésiKérelem/Adatlap") << 0xB7ECA4D0u;
        QTest::newRow("change") << QStringLiteral("/Nyomtatvány/VáltozásbejegyzésiKérelem") << 0xD98CC8FAu;
        QTest::newRow("reservation") << QStringLiteral("/Nyomtatvány/NévfoglalásiKérelem") << 0xD77A4920u;
        QTest::newRow("company form") << QStringLiteral("/Nyomtatvány/CégbejegyzésiKérelem/ÁltalánosAdatok/Cégforma")
                                      << 0x62C2AD84u;
        // Block boundaries: no bytes, exactly one 12-byte block, exactly two.
        QTest::newRow("empty") << QString() << 0xDEADBEEFu;
        // The byte counts follow from UTF-16: six characters make 12 bytes, and the twelve of
        // "/Nyomtatvány" make 24.
        QTest::newRow("12 bytes") << QStringLiteral("/Nyomt") << 0x7A16B0C5u;
        QTest::newRow("24 bytes") << QStringLiteral("/Nyomtatvány") << 0xA19CF4D1u;
    }
    void pathHash()
    {
        QFETCH(QString, path);
        QFETCH(quint32, hash);
        // PathHash returns a signed value. The table is unsigned for easier reading, and the cast
        // turns values from 0x80000000 up, such as 0xD98CC8FA, into the negative numbers it gives.
        QCOMPARE(TXSDPathPrefixes::PathHash(path), qint32(hash));
    }

    void cleanCopyOfABoundDocument()
    {
        Fixture f;
        // Kept to prove at the end that cleaning reads the source document and does not change it.
        const QString sourceBefore = f.Doc->XMLDocument().XML();
        TXMLCleaner cleaner(TestConfig(), TestNamespaces(), TestPaths());
        IXMLDocument target;
        QVERIFY(cleaner.CloneToCleanXMLDocument(f.Doc.get(), target));
        const QString clean = target.XML(TXMLIndent::Indented);
        QCOMPARE(clean, QString::fromUtf8(ReadFixture(QStringLiteral("request-clean.xml"))));
        // Prefixed elements really are in their modules' namespaces.
        const IXMLNode adatlap = target.DocumentElement().FirstChild().ChildNodes().FindNode(QStringLiteral("Adatlap"));
        QCOMPARE(adatlap.NamespaceURI(), QStringLiteral("urn:zeta#"));
        // An attribute without a prefix is in no namespace, even on an element that has one.
        QCOMPARE(adatlap.AttributeNodes().FindNode(QStringLiteral("Kód")).NamespaceURI(), QString());
        // Not in the path table, so it takes the document's namespace and not that of Adatlap, the
        // element around it.
        QCOMPARE(adatlap.ChildNodes().FindNode(QStringLiteral("Mélyen")).NamespaceURI(), QStringLiteral("urn:doc"));

        // A second run with the same cleaner must give the same text, so nothing may be carried
        // over from the first. The inequality below shows that the target is a new document.
        IXMLDocument again;
        QVERIFY(cleaner.CloneToCleanXMLDocument(f.Doc.get(), again));
        QCOMPARE(again.XML(), target.XML());
        QVERIFY(again != target);
        QCOMPARE(f.Doc->XMLDocument().XML(), sourceBefore);
    }

    // The copy is the tree a parse of its own text gives: blank text is left out; text a
    // parse would refuse fails the export, as a reader would fail on the file.
    void copyReadsBackAsBuilt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("exported");
        QTest::addColumn<bool>("empty");
        // Exported, but the element ends up without children, as the column "empty" expects.
        QTest::newRow("blank") << QStringLiteral(" \t\r\n ") << true << true;
        QTest::newRow("spaced") << QStringLiteral(" x ") << true << false;
        // Below U+0020, XML 1.0 allows just tab, line feed and carriage return. U+FFFE and half of
        // a surrogate pair are excluded too.
        QTest::newRow("control character") << QStringLiteral("a\u0001b") << false << false;
        QTest::newRow("non-character") << QStringLiteral("a\uFFFEb") << false << false;
        QTest::newRow("lone surrogate") << QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b") << false << false;
    }
    void copyReadsBackAsBuilt()
    {
        QFETCH(QString, text);
        QFETCH(bool, exported);
        QFETCH(bool, empty);
        Fixture f;
        // Set directly on the node, without a parser that could refuse the text, so it is the
        // export that has to notice.
        f.H(QStringLiteral("Kérelem/Adatlap/Név"))->XMLNode().SetText(text);
        IXMLDocument target;
        QCOMPARE(TXMLCleaner(TestConfig(), TestNamespaces(), TestPaths()).CloneToCleanXMLDocument(f.Doc.get(), target),
                 exported);
        if (!exported)
            return;
        // Saves the copy, parses it and compares the texts. A blank text node left in the copy
        // could be lost here and make the two differ.
        QCOMPARE(target.XML(), IXMLDocument::LoadFromBytes(target.SaveToBytes()).XML());
        const IXMLNode név =
            target.DocumentElement().FirstChild().ChildNodes().FindNode(QStringLiteral("Adatlap")).ChildNodes().FindNode(
                QStringLiteral("Név"));
        QVERIFY(név);
        QCOMPARE(!név.HasChildNodes(), empty);
    }

    // A text element's text reaches the copy however the file split it: a CDATA section is
    // text, and so is text around a comment, which stays.
    void textInPiecesIsCopied_data()
    {
        QTest::addColumn<QString>("pieces");
        QTest::addColumn<QString>("copied");
        // The section markers go but the content stays, so the ampersand now has to be written as
        // an entity.
        QTest::newRow("cdata") << QStringLiteral("<![CDATA[Minta & Kft]]>") << QStringLiteral("Minta &amp; Kft");
        QTest::newRow("text and cdata") << QStringLiteral("Minta <![CDATA[Kft]]>") << QStringLiteral("Minta Kft");
        QTest::newRow("comment") << QStringLiteral("Minta<!--m--> Kft") << QStringLiteral("Minta<!--m--> Kft");
        // Unlike the comment, the processing instruction is dropped, and the text on both sides of
        // it runs together.
        QTest::newRow("instruction") << QStringLiteral("Minta<?p q?> Kft") << QStringLiteral("Minta Kft");
    }
    void textInPiecesIsCopied()
    {
        QFETCH(QString, pieces);
        QFETCH(QString, copied);
        Fixture f;
        const IXMLNode név = f.H(QStringLiteral("Kérelem/Adatlap/Név"))->XMLNode();
        // Parsed as a document of its own so that the parser itself makes the text, CDATA and
        // comment nodes.
        const IXMLDocument parsed =
            IXMLDocument::LoadFromXML(QStringLiteral("<Név>") + pieces + QStringLiteral("</Név>"));
        // Removes the fixture's own text, otherwise it would stand before the pieces.
        név.SetText(QString());
        IXMLDocument source = f.Doc->XMLDocument();
        for (IXMLNode c = parsed.DocumentElement().FirstChild(); c; c = c.NextSibling())
            név.ChildNodes().Add(source.ImportNode(c, true));
        IXMLDocument target;
        QVERIFY(TXMLCleaner(TestConfig(), TestNamespaces(), TestPaths()).CloneToCleanXMLDocument(f.Doc.get(), target));
        const IXMLNode copy =
            target.DocumentElement().FirstChild().ChildNodes().FindNode(QStringLiteral("Adatlap")).ChildNodes().FindNode(
                QStringLiteral("Név"));
        QVERIFY(copy);
        // Cuts out the content: from "<Név>Minta Kft</Név>" the first section keeps what follows
        // the first ">", and the second what precedes "</", leaving "Minta Kft". Later ">" signs,
        // as in a comment, are kept.
        QCOMPARE(copy.XML().section(u'>', 1, -1).section(QStringLiteral("</"), 0, 0), copied);
        QCOMPARE(target.XML(), IXMLDocument::LoadFromBytes(target.SaveToBytes()).XML());
    }

    void schemaLocationNeedsNamespaceAndLocation_data()
    {
        QTest::addColumn<QString>("ns");
        QTest::addColumn<QString>("xsd");
        QTest::addColumn<QString>("location"); // empty: no xsi:schemaLocation
        QTest::newRow("both") << QStringLiteral("urn:doc") << QStringLiteral("d.xsd") << QStringLiteral("urn:doc d.xsd");
        QTest::newRow("no location") << QStringLiteral("urn:doc") << QString() << QString();
        QTest::newRow("no namespace") << QString() << QStringLiteral("d.xsd") << QString();
    }
    void schemaLocationNeedsNamespaceAndLocation()
    {
        QFETCH(QString, ns);
        QFETCH(QString, xsd);
        QFETCH(QString, location);
        Fixture f;
        // No stylesheet is set, which is why no xml-stylesheet instruction may appear in the copy.
        TXMLCleanerConfig config;
        config.DocumentNamespace = ns;
        config.XSDLocation = xsd;
        IXMLDocument target;
        QVERIFY(TXMLCleaner(config, TestNamespaces(), TestPaths()).CloneToCleanXMLDocument(f.Doc.get(), target));
        const IXMLNode root = target.DocumentElement();
        QCOMPARE(root.NamespaceURI(), ns);
        // The xsi prefix is declared in all three rows, including those that get no
        // schemaLocation.
        QCOMPARE(root.Attribute(QStringLiteral("xmlns:xsi")), XsiNamespaceURI());
        QCOMPARE(root.HasAttribute(QStringLiteral("xsi:schemaLocation")), !location.isEmpty());
        QCOMPARE(root.Attribute(QStringLiteral("xsi:schemaLocation")), location);
        QVERIFY(!target.XML().contains(QStringLiteral("xml-stylesheet")));
        // An unmapped element is in the root's default namespace, or in none.
        QCOMPARE(root.FirstChild().ChildNodes().FindNode(QStringLiteral("Kötelező")).NamespaceURI(), ns);
    }

    void pathPrefixMapReading()
    {
        TXSDPathPrefixes map;
        // An empty map answers with an empty prefix and does not raise, the same as for a path it
        // does not know.
        QCOMPARE(map.PrefixOf(QStringLiteral("/Nyomtatvány/CégbejegyzésiKérelem")), QString());
        // Hashes from 80000000 up are negative; leading zeros and lower case read the same
        // hash, and the first member of a hash stays.
        map.LoadFromZStream(Json("{\"D98CC8FA\": \"vk\", \"54B58186\": \"ck\", \"0054b58186\": \"x\", \"1\": \"egy\"}"));
        QCOMPARE(map.Count(), 3);
        QCOMPARE(map.PrefixOf(QStringLiteral("/Nyomtatvány/VáltozásbejegyzésiKérelem")), QStringLiteral("vk"));
        QCOMPARE(map.PrefixOf(QStringLiteral("/Nyomtatvány/CégbejegyzésiKérelem")), QStringLiteral("ck"));
        QCOMPARE(map.PrefixOf(QStringLiteral("/Nyomtatvány")), QString());

        TXSDNamespacesList list;
        list.append({QStringLiteral("old"), QStringLiteral("urn:old")});
        list.LoadFromZStream(Json(" { \"z\" : \"urn:z\\u0023\", \"a\":\"urn:a\\\"q\" } "));
        QCOMPARE(list, (TXSDNamespacesList{{QStringLiteral("z"), QStringLiteral("urn:z#")},
                                           {QStringLiteral("a"), QStringLiteral("urn:a\"q")}}));
    }

    void damagedResourcesRaise_data()
    {
        QTest::addColumn<QByteArray>("stream");
        // True where the JSON itself is sound but a name cannot be a hash; as a namespace list the
        // same stream is valid.
        QTest::addColumn<bool>("pathsOnly");
        QTest::newRow("not zlib") << QByteArray("{\"a\": \"b\"}") << false;
        QTest::newRow("array") << Json("[\"a\"]") << false;
        QTest::newRow("number value") << Json("{\"a\": 1}") << false;
        QTest::newRow("text after") << Json("{\"a\": \"b\"} x") << false;
        QTest::newRow("unterminated") << Json("{\"a\": \"b") << false;
        // A lone byte E9 followed by a quote is not a valid UTF-8 sequence.
        QTest::newRow("not utf-8") << Json("{\"a\": \"\xE9\"}") << false;
        QTest::newRow("name not hex") << Json("{\"54B5818G\": \"ck\"}") << true;
        // The value decides, not the number of digits: these nine exceed 32 bits, while the ten of
        // "0054b58186" are accepted because of the leading zeros.
        QTest::newRow("name over 32 bits") << Json("{\"154B58186\": \"ck\"}") << true;
        QTest::newRow("empty name") << Json("{\"\": \"ck\"}") << true;
    }
    void damagedResourcesRaise()
    {
        QFETCH(QByteArray, stream);
        QFETCH(bool, pathsOnly);
        TXSDPathPrefixes map;
        QVERIFY_THROWS_EXCEPTION(Exception, map.LoadFromZStream(stream));
        TXSDNamespacesList list;
        if (pathsOnly)
            list.LoadFromZStream(stream);
        else
            QVERIFY_THROWS_EXCEPTION(Exception, list.LoadFromZStream(stream));
    }

    void missingResourceStopsTheCleaner()
    {
        TXMLCleanerConfig config;
        // This resource exists, so the exception has to come from the path prefixes named next.
        config.NamespacesListResource = QStringLiteral("cegnyomtatvany_ns");
        config.PathPrefixesResource = QStringLiteral("nincs_ilyen");
        // The braces matter: with round brackets the statement would declare a variable named
        // config instead of building a cleaner.
        QVERIFY_THROWS_EXCEPTION(Exception, TXMLCleaner{config});
    }

    void failureIsReportedAsFalse()
    {
        // A prefix the namespace list does not give cannot be written.
        Fixture f;
        // The list knows just "a", while the path table gives other prefixes for elements of the
        // fixture. The call must return false and let no exception out.
        TXSDNamespacesList list;
        list.LoadFromZStream(Json("{\"a\": \"urn:a#\"}"));
        IXMLDocument target;
        QVERIFY(!TXMLCleaner(TestConfig(), list, TestPaths()).CloneToCleanXMLDocument(f.Doc.get(), target));
    }

    void shippedResourcesLoad()
    {
        TXMLCleanerConfig request;
        request.NamespacesListResource = QStringLiteral("cegnyomtatvany_ns");
        request.PathPrefixesResource = QStringLiteral("cegnyomtatvany_pm");
        TXMLCleaner cleaner(request);
        // The configuration above sets no encoding, so this is the default.
        QCOMPARE(cleaner.Config().DocumentEncoding, QStringLiteral("UTF-8"));

        TXSDNamespacesList ns;
        // Written in capitals here and in small letters above: resource names are found regardless
        // of case.
        ns.LoadFromZResource(QStringLiteral("CEGNYOMTATVANY_NS"));
        // The exact count and the first and last prefix pin the shipped table, so a change to the
        // resource has to be followed here.
        QCOMPARE(ns.size(), 138);
        QCOMPARE(ns.first().Prefix, QStringLiteral("afa"));
        QCOMPARE(ns.last().Prefix, QStringLiteral("vk"));
        TXSDNamespacesList founding;
        founding.LoadFromZResource(QStringLiteral("letesitookirat_ns"));
        QCOMPARE(founding.size(), 25);
        for (const TXSDNamespacesList &list : {ns, founding}) {
            QSet<QString> uris;
            for (const TXSDNamespace &n : list) {
                QVERIFY2(n.NamespaceURI.startsWith(QStringLiteral("http://schema.e-cegjegyzek.hu/schema/"))
                             && n.NamespaceURI.endsWith(QLatin1Char('#')),
                         qPrintable(n.NamespaceURI));
                uris.insert(n.NamespaceURI);
            }
            // A set drops repeats, so equal sizes mean that no two prefixes of a list share a
            // namespace.
            QCOMPARE(uris.size(), list.size());
        }
        // Gives an empty string for an unknown prefix, so a missing entry shows up as a failed
        // comparison.
        const auto uriOf = [&](const QString &prefix) {
            for (const TXSDNamespace &n : std::as_const(ns))
                if (n.Prefix == prefix)
                    return n.NamespaceURI;
            return QString();
        };
        QCOMPARE(uriOf(QStringLiteral("ck")),
                 QStringLiteral("http://schema.e-cegjegyzek.hu/schema/cegnyomtatvany/cegbejegyzesiKerelem-20260101#"));
        QCOMPARE(uriOf(QStringLiteral("nysz")),
                 QStringLiteral("http://schema.e-cegjegyzek.hu/schema/cegnyomtatvany/common/simple/"
                                "nyilvantartasiSzam-20210401.xsd#"));

        const TXSDPathPrefixes pm(QStringLiteral("CEGNYOMTATVANY_PM"));
        QCOMPARE(pm.PrefixOf(QStringLiteral("/Nyomtatvány/CégbejegyzésiKérelem/Adatlap")), QStringLiteral("ck"));
        // A deeper path has a prefix of its own, different from the "ck" of the form around it.
        QCOMPARE(pm.PrefixOf(QStringLiteral("/Nyomtatvány/CégbejegyzésiKérelem/CégformátólFüggőAdatok/KftTagokAdatai")),
                 QStringLiteral("r0109"));
        QCOMPARE(pm.PrefixOf(QStringLiteral("/Nyomtatvány")), QString());
        const TXSDPathPrefixes lo(QStringLiteral("LETESITOOKIRAT_PM"));
        QVERIFY(lo.Count() > 0);
        QCOMPARE(lo.PrefixOf(QStringLiteral("/LétesítőOkirat/KftTársaságiSzerződés/ÁltalánosAdatok/Székhely/TagoltCím")),
                 QStringLiteral("tc"));
        // A path is looked up exactly as given: TagoltCím has a prefix, but its parent Székhely
        // gains none from that.
        QCOMPARE(lo.PrefixOf(QStringLiteral("/LétesítőOkirat/KftTársaságiSzerződés/ÁltalánosAdatok/Székhely")), QString());
    }
};

QTEST_GUILESS_MAIN(TestUtv4XMLCleaner)
#include "tst_Utv4XMLCleaner.moc"
