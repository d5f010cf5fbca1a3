/*
 * Tests how founding documents of nine company types are created, loaded, upgraded, written and
 * exported. Most tests take rows of expected values from a matching _data slot, open or build a
 * document, and compare either the model in memory or the XML written to a shared temporary
 * directory. A recording message service is installed for the whole run and cleared before each
 * row, so a test can end by checking that nothing was reported. Writing takes the time as an
 * argument, which lets whole files be compared as text. A libxml2 hook counts documents, to show
 * how often an opening parses.
 */
#include "FoundingTestFiles.h"
#include "TestSupport.h"

#include "core/model/Utv4Document.h"
#include "core/model/UsrMessages.h"
#include "core/model/VerString.h"
#include "founding/FoundingFiles.h"
#include "core/model/Utv4XMLCleaner.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/ZStream.h"

#include <libxml/globals.h>
#include <libxml/tree.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTest>

using namespace tv;
using namespace tv::founding;
using namespace Qt::StringLiterals;

// Lets the type travel in a QVariant, which QTest::addColumn and QFETCH need. The macro has to
// stand at global scope, hence the qualified name.
Q_DECLARE_METATYPE(tv::TLOType)

namespace {

// A file that can't be opened gives an empty array, so the failure shows up in the caller's first
// check on the text.
QByteArray ReadAll(const QString &FileName)
{
    QFile f(FileName);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Lists element children in document order. Text and comments are skipped, so indentation doesn't
// matter, and local names are used, so a prefix doesn't either.
QStringList ChildNames(const IXMLNode &Node)
{
    QStringList names;
    for (IXMLNode n = Node.FirstChild(); n; n = n.NextSibling())
        if (n.NodeType() == ntElement)
            names.append(n.LocalName());
    return names;
}

// Counts the documents libxml2 makes while it lives: one per parse.
int GDocuments = 0;
// libxml2 calls this hook for each node it creates, documents included, so the type check keeps
// elements, attributes and text out of the count.
void CountDocument(xmlNodePtr Node)
{
    if (Node->type == XML_DOCUMENT_NODE)
        ++GDocuments;
}
struct TParseCounter
{
    // Registering returns the hook that was there before, which is kept for the destructor. The
    // count is global and reset here, so two counters must not overlap: the inner one would wipe
    // the outer one's count.
    TParseCounter() : Previous(xmlRegisterNodeDefault(CountDocument)) { GDocuments = 0; }
    // Puts the earlier hook back even when a failed check leaves the test function early.
    ~TParseCounter() { xmlRegisterNodeDefault(Previous); }
    int Parses() const { return GDocuments; }
    xmlRegisterNodeFunc Previous;
};

// A fixed day in UTC, so the written stamp is the same in any time zone: At(8, 5, 9) appears in
// the file as 2026-03-01T08:05:09Z.
QDateTime At(int Hour, int Minute, int Second)
{
    return QDateTime(QDate(2026, 3, 1), QTime(Hour, Minute, Second), Qt::UTC);
}

} // namespace

// Qt Test finds the private slots by name: X_data fills the table, then X runs once for each row.
// The tests share the message recorder and the directory but no documents, so any of them can be
// run alone.
class TestFoundingFiles final : public QObject
{
    Q_OBJECT

private slots:
    // A failed check here stops the run before the first test, so the tests can rely on the
    // directory being there.
    void initTestCase()
    {
        test::StartUpFoundingTest();
        SetMessageService(&FMessages);
        QVERIFY(FDir.isValid());
    }
    void cleanupTestCase()
    {
        // The service was given the address of a member, so it is withdrawn before this object is
        // destroyed.
        SetMessageService(nullptr);
        test::ShutDownFoundingTest();
    }
    // Runs before each data row, so the checks for an empty message list see just that row's
    // messages.
    void init() { FMessages.Clear(); }

    // The chapters column holds the full, ordered chapter list a new document of the type gets,
    // and the empty column the state text it shows while nothing is filled in. The order differs
    // by type: Bt and Kkt have EgyüttesKépviselet before Cégvezetők, while Kft has it after.
    void nineTypes_data()
    {
        QTest::addColumn<TLOType>("type");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QStringList>("chapters");
        QTest::addColumn<QString>("empty");
        // The wording follows the kind of deed: contract for Bt, Kft and Kkt, deed for ESzKft, EC,
        // VI and eVI, articles for the two Zrt types.
        const QString contract = u"A társasági szerződés üres."_s;
        const QString deed = u"Az alapító okirat üres."_s;
        const QString articles = u"Az alapszabály üres."_s;
        // The row tags also serve as file names in nineTypes, giving Bt.xml and again-Bt.xml, so
        // they must stay unique and free of characters a file name can't hold.
        QTest::newRow("Bt") << tlotBtTársaságiSzerződés << u"BtTársaságiSzerződés"_s
                            << QStringList{u"ÁltalánosAdatok"_s, u"Beltagok"_s, u"Kültagok"_s, u"TevékenységiKörök"_s,
                                           u"MűködésIdőtartama"_s, u"Vagyon"_s, u"Pótbefizetés"_s, u"TagokGyűlése"_s,
                                           u"ÜgyvezetésKépviselet"_s, u"EgyüttesKépviselet"_s, u"Cégvezetők"_s,
                                           u"FelügyelőBizottság"_s, u"Könyvvizsgáló"_s, u"KözleményHelye"_s, u"Kelt"_s,
                                           u"Ellenjegyzés"_s}
                            << contract;
        QTest::newRow("Kft") << tlotKftTársaságiSzerződés << u"KftTársaságiSzerződés"_s
                             << QStringList{u"ÁltalánosAdatok"_s, u"Tagok"_s, u"TevékenységiKörök"_s,
                                            u"MűködésIdőtartama"_s, u"Törzstőke"_s, u"Pótbefizetés"_s,
                                            u"KözösÜzletrész"_s, u"ÜzletrészÁtruházás"_s, u"NyereségFelosztás"_s,
                                            u"TagGyűlés"_s, u"ÜgyvezetésKépviselet"_s, u"Cégvezetők"_s,
                                            u"EgyüttesKépviselet"_s, u"FelügyelőBizottság"_s, u"Könyvvizsgáló"_s,
                                            u"KözleményHelye"_s, u"Kelt"_s, u"Ellenjegyzés"_s}
                             << contract;
        QTest::newRow("ESzKft") << tlotEgyszemélyesKftAlapítóOkirat << u"ESzKftAlapítóOkirat"_s
                                << QStringList{u"ÁltalánosAdatok"_s, u"Alapító"_s, u"TevékenységiKörök"_s,
                                               u"MűködésIdőtartama"_s, u"Törzstőke"_s, u"NyereségFelosztás"_s,
                                               u"ÜgyvezetésKépviselet"_s, u"Cégvezetők"_s, u"EgyüttesKépviselet"_s,
                                               u"FelügyelőBizottság"_s, u"Könyvvizsgáló"_s, u"KözleményHelye"_s,
                                               u"Kelt"_s, u"Ellenjegyzés"_s}
                                << deed;
        QTest::newRow("Zrt") << tlotZrtAlapszabály << u"ZrtAlapszabály"_s
                             << QStringList{u"ÁltalánosAdatok"_s, u"Részvényesek"_s, u"TevékenységiKörök"_s,
                                            u"MűködésIdőtartama"_s, u"AlapTőke"_s, u"Részvény"_s, u"Pótbefizetés"_s,
                                            u"RészvényÁtruházás"_s, u"NyereségFelosztás"_s, u"Közgyűlés"_s,
                                            u"ÜgyvezetésKépviselet"_s, u"Cégvezetők"_s, u"EgyüttesKépviselet"_s,
                                            u"FelügyelőBizottság"_s, u"Könyvvizsgáló"_s, u"KözleményHelye"_s,
                                            u"Kelt"_s, u"Ellenjegyzés"_s}
                             << articles;
        QTest::newRow("EszZrt") << tlotEgyszemélyesZrtAlapszabály << u"EszZrtAlapszabály"_s
                                << QStringList{u"ÁltalánosAdatok"_s, u"Részvényes"_s, u"TevékenységiKörök"_s,
                                               u"MűködésIdőtartama"_s, u"AlapTőke"_s, u"Részvény"_s,
                                               u"NyereségFelosztás"_s, u"ÜgyvezetésKépviselet"_s, u"Cégvezetők"_s,
                                               u"EgyüttesKépviselet"_s, u"FelügyelőBizottság"_s, u"Könyvvizsgáló"_s,
                                               u"KözleményHelye"_s, u"Kelt"_s, u"Ellenjegyzés"_s}
                                << articles;
        QTest::newRow("Kkt") << tlotKKTTársaságiSzerződés << u"KKTTársaságiSzerződés"_s
                             << QStringList{u"ÁltalánosAdatok"_s, u"Tagok"_s, u"TevékenységiKörök"_s,
                                            u"MűködésIdőtartama"_s, u"Vagyon"_s, u"Pótbefizetés"_s, u"TagokGyűlése"_s,
                                            u"ÜgyvezetésKépviselet"_s, u"EgyüttesKépviselet"_s, u"Cégvezetők"_s,
                                            u"FelügyelőBizottság"_s, u"Könyvvizsgáló"_s, u"KözleményHelye"_s, u"Kelt"_s,
                                            u"Ellenjegyzés"_s}
                             << contract;
        // This type has no KözleményHelye. The ec-kozlemeny.xml row of loadingFails depends on
        // that, since it expects the chapter to be refused.
        QTest::newRow("EC") << tlotEgyéniCégAlapítóOkirat << u"EgyéniCégAlapítóOkirat"_s
                            << QStringList{u"ÁltalánosAdatok"_s, u"Tag"_s, u"TevékenységiKörök"_s,
                                           u"MűködésIdőtartama"_s, u"Tőke"_s, u"NyereségFelosztás"_s,
                                           u"ÜgyvezetésKépviselet"_s, u"Cégvezetők"_s, u"EgyüttesKépviselet"_s,
                                           u"FelügyelőBizottság"_s, u"Könyvvizsgáló"_s, u"Kelt"_s, u"Ellenjegyzés"_s}
                            << deed;
        // The two VI types have a single Főtevékenység where the other seven have
        // TevékenységiKörök, and they have no KözleményHelye.
        QTest::newRow("VI") << tlotVégrehajtóiIrodaAlapítóOkirat << u"VégrehajtóiIrodaAlapítóOkirat"_s
                            << QStringList{u"ÁltalánosAdatok"_s, u"Tagok"_s, u"Főtevékenység"_s, u"Törzstőke"_s,
                                           u"Pótbefizetés"_s, u"KözösÜzletrész"_s, u"ÜzletrészÁtruházás"_s,
                                           u"NyereségFelosztás"_s, u"TagGyűlés"_s, u"ÜgyvezetésKépviselet"_s,
                                           u"Cégvezetők"_s, u"EgyüttesKépviselet"_s, u"FelügyelőBizottság"_s,
                                           u"Könyvvizsgáló"_s, u"Kelt"_s, u"Ellenjegyzés"_s}
                            << deed;
        QTest::newRow("eVI") << tlotEszVégrehajtóiIrodaAlapítóOkirat << u"EszVégrehajtóiIrodaAlapítóOkirat"_s
                             << QStringList{u"ÁltalánosAdatok"_s, u"Alapító"_s, u"Főtevékenység"_s, u"Törzstőke"_s,
                                            u"NyereségFelosztás"_s, u"ÜgyvezetésKépviselet"_s, u"Cégvezetők"_s,
                                            u"FelügyelőBizottság"_s, u"Könyvvizsgáló"_s, u"Kelt"_s,
                                            u"Ellenjegyzés"_s}
                             << deed;
    }

    // Takes one type through its whole life: create, check the model, fill one leaf, write, check
    // the text, reopen, and write again.
    void nineTypes()
    {
        QFETCH(TLOType, type);
        QFETCH(QString, element);
        QFETCH(QStringList, chapters);
        QFETCH(QString, empty);

        auto file = NewFoundingDocument(type);
        TLétesítőOkirat *root = file->LétesítőOkirat;
        QCOMPARE(root->LOType(), type);
        // In memory the root carries the lo prefix. The written file must have the same element
        // without it, which is checked further down.
        const IXMLNode rootNode = file->Document->XMLDocument().DocumentElement();
        QCOMPARE(rootNode.NodeName(), u"lo:LétesítőOkirat"_s);
        QCOMPARE(rootNode.NamespaceURI(), LONamespaceURI());
        // The attribute holds a pair separated by a space: the namespace, then the location of its
        // schema.
        QCOMPARE(rootNode.Attribute(u"xsi:schemaLocation"_s),
                 u"http://schema.e-cegjegyzek.hu/schema/szerzodes_minta/szerzodes_minta-20250301# "
                 u"https://schema.e-cegjegyzek.hu/schema/szerzodes_minta/szerzodes_minta-20250301.xsd"_s);
        QCOMPARE(ChildNames(rootNode), (QStringList{u"NyomtatványkitöltőAdatok"_s, element}));
        TLOParentedNodeHandler *typeElement = root->DocumentTypeElement();
        // A new document has all chapters of its type, even those still empty. They are dropped at
        // writing, not here.
        QCOMPARE(ChildNames(typeElement->XMLNode()), chapters);
        QCOMPARE(typeElement->State(), tvsError);
        QCOMPARE(typeElement->StateString(), empty);
        // A new document counts as modified although nobody has edited it, because it has not been
        // written yet. Writing clears the flag.
        QVERIFY(file->Document->IsDocumentModified());

        // Goes from the XML node back to its handler. The cast gives null if the node is missing
        // its handler or has one of another class, so it is checked before use.
        auto *kelt = dynamic_cast<TKelt *>(file->Document->GetHandler(
            typeElement->XMLNode().ChildNodes().FindNode(u"Kelt"_s)));
        QVERIFY(kelt);
        kelt->Hely->SetLeafText(u"Budapest"_s);
        // One filled leaf is enough to leave the empty state. The document is still in error, but
        // the text now names the first thing missing instead of calling the whole deed empty.
        QCOMPARE(typeElement->State(), tvsError);
        QCOMPARE(typeElement->StateString(), u"Az általános adatok kitöltése kötelező."_s);

        const QString name = FDir.filePath(QString::fromLatin1(QTest::currentDataTag()) + u".xml"_s);
        WriteFoundingFile(*file, name, At(8, 5, 9));
        QVERIFY(!file->Document->IsDocumentModified());
        const QByteArray bytes = ReadAll(name);
        const QString text = QString::fromUtf8(bytes);
        // indexOf gives -1 when the stamp is missing, so the next check covers that, and also that
        // something stands before it. The stamp must come ahead of the root element.
        const qsizetype stamp = text.indexOf(u"<!--Generated by Tarvello 4.26.2.0-->"_s);
        QVERIFY(stamp > 0);
        QVERIFY(stamp < text.indexOf(u"<LétesítőOkirat"_s));
        // The root: unprefixed in the founding-document namespace, with the schema location,
        // and declaring exactly the shared modules whose prefixes the file uses.
        const IXMLNode writtenRoot = IXMLDocument::LoadFromBytes(bytes).DocumentElement();
        QCOMPARE(writtenRoot.NodeName(), u"LétesítőOkirat"_s);
        QCOMPARE(writtenRoot.NamespaceURI(), LONamespaceURI());
        QCOMPARE(writtenRoot.Attribute(u"xmlns:xsi"_s), u"http://www.w3.org/2001/XMLSchema-instance"_s);
        QCOMPARE(writtenRoot.Attribute(u"xsi:schemaLocation"_s), rootNode.Attribute(u"xsi:schemaLocation"_s));
        // Collects the declared module prefixes: mid(6) cuts off "xmlns:", so "xmlns:tc" gives
        // "tc". An attribute that is neither a module declaration nor one of the three expected
        // names fails the test.
        QStringList modules;
        const IXMLNodeList attrs = writtenRoot.AttributeNodes();
        for (int i = 0; i < attrs.Count(); ++i) {
            const QString attr = attrs.Get(i).NodeName();
            if (attr.startsWith(u"xmlns:"_s) && attr != u"xmlns:xsi"_s)
                modules.append(attr.mid(6));
            else
                QVERIFY2(attr == u"xmlns"_s || attr == u"xmlns:xsi"_s || attr == u"xsi:schemaLocation"_s, qPrintable(attr));
        }
        // A declared prefix must open at least one element, for example "<tc:", so unused modules
        // can't slip into the root.
        for (const QString &prefix : std::as_const(modules))
            QVERIFY2(text.contains(u'<' + prefix + u':'), qPrintable(prefix));
        QVERIFY(!modules.contains(u"lo"_s));
        // The last entry expects the type element's start tag with neither prefix nor attributes.
        // It is wrapped in QString so that all entries of the list have one type, even if + yields
        // a string builder expression.
        for (const QString &s : {u"<CégMegnevezése>Vexa Kft</CégMegnevezése>"_s, u"<AlkalmazásNeve>Tarvello</AlkalmazásNeve>"_s,
                                 u"<AlkalmazásVerziója>4.26.2.0</AlkalmazásVerziója>"_s,
                                 u"<XmlGenerálásIdőpontja>2026-03-01T08:05:09Z</XmlGenerálásIdőpontja>"_s,
                                 u"<Hely>Budapest</Hely>"_s, QString(u'<' + element + u'>')})
            QVERIFY2(text.contains(s), qPrintable(s));
        // Chapters left empty are not written. Kelt stays because its Hely was filled above.
        // Pótbefizetés is a chapter of five of the nine types, the other two names are chapters of
        // them all.
        QVERIFY(!text.contains(u"Pótbefizetés"_s));
        QVERIFY(!text.contains(u"Ellenjegyzés"_s));
        QVERIFY(!text.contains(u"FelügyelőBizottság"_s));
        QVERIFY(text.contains(u"<Kelt>"_s));

        // Reopened it is not modified; written again only the time differs.
        bool upgraded = true;
        // upgraded starts as true, so the false checked next must have come from this call.
        auto reopened = test::OpenFoundingFile(name, &upgraded);
        QVERIFY(!upgraded);
        QCOMPARE(reopened->LétesítőOkirat->LOType(), type);
        QVERIFY(!reopened->Document->IsDocumentModified());
        const QString again = FDir.filePath(u"again-"_s + QString::fromLatin1(QTest::currentDataTag()) + u".xml"_s);
        // Uses another time on purpose, to show that the stamp comes from the argument and isn't
        // carried over from the loaded file.
        WriteFoundingFile(*reopened, again, At(9, 10, 11));
        QString second = QString::fromUtf8(ReadAll(again));
        QVERIFY(second.contains(u"2026-03-01T09:10:11Z"_s));
        // With the later time replaced by the earlier one, the two texts must match in full. This
        // catches any loss or reordering in a load and save round trip.
        second.replace(u"2026-03-01T09:10:11Z"_s, u"2026-03-01T08:05:09Z"_s);
        QCOMPARE(second, text);
        QVERIFY(FMessages.Messages().isEmpty());
    }

    // Loaded files are written in their type's order, the form-filler data in front,
    // comments where they stood.
    void loadingReorders_data()
    {
        // The chapter lists are shorter than in nineTypes_data, since a loaded file is expected to
        // keep the chapters it has and not gain empty ones.
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QStringList>("root");
        QTest::addColumn<QStringList>("chapters");
        const QStringList kft{u"NyomtatványkitöltőAdatok"_s, u"KftTársaságiSzerződés"_s};
        QTest::newRow("shuffled, filler last, indented")
            << u"kft-shuffled.xml"_s << kft
            << QStringList{u"ÁltalánosAdatok"_s, u"Tagok"_s, u"TevékenységiKörök"_s, u"MűködésIdőtartama"_s,
                           u"Törzstőke"_s, u"ÜzletrészÁtruházás"_s, u"NyereségFelosztás"_s, u"TagGyűlés"_s,
                           u"ÜgyvezetésKépviselet"_s, u"KözleményHelye"_s, u"Kelt"_s, u"Ellenjegyzés"_s};
        // The result must follow Bt's own order: here EgyüttesKépviselet comes before Cégvezetők,
        // the reverse of the order for a Kft.
        QTest::newRow("Bt in Kft order")
            << u"bt-kft-order.xml"_s << QStringList{u"NyomtatványkitöltőAdatok"_s, u"BtTársaságiSzerződés"_s}
            << QStringList{u"ÁltalánosAdatok"_s, u"Beltagok"_s, u"Kültagok"_s, u"TevékenységiKörök"_s,
                           u"MűködésIdőtartama"_s, u"Vagyon"_s, u"TagokGyűlése"_s, u"EgyüttesKépviselet"_s,
                           u"Cégvezetők"_s, u"KözleményHelye"_s, u"Kelt"_s};
        // The source has no form-filler element, yet the written file must have one, in first
        // place.
        QTest::newRow("no filler")
            << u"zrt-no-filler.xml"_s << QStringList{u"NyomtatványkitöltőAdatok"_s, u"ZrtAlapszabály"_s}
            << QStringList{u"ÁltalánosAdatok"_s, u"Részvényesek"_s, u"TevékenységiKörök"_s, u"MűködésIdőtartama"_s,
                           u"AlapTőke"_s, u"Részvény"_s, u"RészvényÁtruházás"_s, u"NyereségFelosztás"_s,
                           u"Közgyűlés"_s, u"ÜgyvezetésKépviselet"_s, u"KözleményHelye"_s, u"Kelt"_s};
    }

    void loadingReorders()
    {
        QFETCH(QString, fixture);
        QFETCH(QStringList, root);
        QFETCH(QStringList, chapters);
        bool upgraded = true;
        auto file = test::OpenFoundingFile(test::DataPath(u"founding/"_s + fixture), &upgraded);
        QVERIFY(!upgraded);
        // The fixture's name is reused inside the temporary directory, so the fixture itself is
        // not overwritten.
        const QString name = FDir.filePath(fixture);
        WriteFoundingFile(*file, name, At(8, 5, 9));
        // Read back as plain XML, without binding it to a model, so the order seen is that of the
        // file and not one produced by loading.
        const IXMLDocument written = IXMLDocument::LoadFromFile(name);
        const IXMLNode rootNode = written.DocumentElement();
        QCOMPARE(ChildNames(rootNode), root);
        // The last root name in each row is the type element, whose children are the chapters.
        QCOMPARE(ChildNames(rootNode.ChildNodes().FindNode(root.last())), chapters);
        QVERIFY(FMessages.Messages().isEmpty());
    }

    // Checks the tree in memory right after opening, with nothing written.
    void commentsStayPut()
    {
        auto file = test::OpenFoundingFile(test::DataPath(u"founding/kft-shuffled.xml"_s));
        const IXMLNode kft = file->LétesítőOkirat->KftTársaságiSzerződés->XMLNode();
        // Comments are never moved: the elements around them are.
        QStringList comments;
        for (IXMLNode n = kft.FirstChild(); n; n = n.NextSibling())
            if (n.NodeType() == ntComment)
                comments.append(n.Text().trimmed());
        QCOMPARE(comments, QStringList{u"a fejezetek előtt"_s});
        // Get counts nodes of every type, so these checks also require that no whitespace text is
        // left between the children, and that the comment still follows Dátum.
        const IXMLNodeList kelt = file->LétesítőOkirat->KftTársaságiSzerződés->Kelt->XMLNode().ChildNodes();
        QCOMPARE(kelt.Get(0).LocalName(), u"Hely"_s);
        QCOMPARE(kelt.Get(1).LocalName(), u"Dátum"_s);
        QCOMPARE(kelt.Get(2).NodeType(), ntComment);
        // Reads the values through the handlers, to show that the model is bound to the right
        // nodes after the reordering.
        QCOMPARE(file->LétesítőOkirat->KftTársaságiSzerződés->Kelt->Hely->NodeText(), u"Budapest"_s);
        QCOMPARE(file->LétesítőOkirat->KftTársaságiSzerződés->Ellenjegyzés->NodeText(), u"dr. Ügyvéd Anna"_s);
    }

    void loadingFails_data()
    {
        // The message names the offending element where there is one, as with a second Kelt. Stray
        // text has no name to give, so those rows expect the bare message.
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("message");
        QTest::newRow("second Kelt") << u"kft-second-kelt.xml"_s << u"Hibás XML elem: <Kelt>"_s;
        QTest::newRow("text beside Kelt's children") << u"kft-text-beside-kelt.xml"_s << u"Hibás XML elem"_s;
        QTest::newRow("text instead of Kelt's children") << u"kft-kelt-text.xml"_s << u"Hibás XML elem"_s;
        QTest::newRow("KözleményHelye of a sole proprietorship")
            << u"ec-kozlemeny.xml"_s << u"Hibás XML elem: <KözleményHelye>"_s;
        // With two type elements, the message names the Kft one.
        QTest::newRow("Kft and Zrt") << u"kft-and-zrt.xml"_s << u"Hibás XML elem: <KftTársaságiSzerződés>"_s;
        QTest::newRow("foreign root") << u"foreign-root.xml"_s << u"Hibás XML elem: <Szerződésminta>"_s;
        // When the type element is missing, there is no child to blame, so the message names the
        // root.
        QTest::newRow("no type element") << u"no-type-element.xml"_s << u"Hibás XML elem: <LétesítőOkirat>"_s;
        QTest::newRow("unknown child after a chapter's children")
            << u"chapter-with-child.xml"_s << u"Hibás XML elem: <Esedékesség>"_s;
        QTest::newRow("text instead of a run") << u"kft-text-in-run.xml"_s << u"Hibás XML elem"_s;
    }

    void loadingFails()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, message);
        // Taken before the attempt and compared after it: a load that fails must not leave its
        // document in the global list.
        const int open = DocumentList().Count();
        try {
            test::OpenFoundingFile(test::DataPath(u"founding/"_s + fixture));
            // Reached when nothing was thrown. An exception of another type isn't caught below and
            // fails the test as well.
            QFAIL("the file opened");
        } catch (const EInvalidXMLElement &e) {
            QCOMPARE(e.Message(), message);
        }
        QCOMPARE(DocumentList().Count(), open);
        QVERIFY(FMessages.Messages().isEmpty());
    }

    // Opening a file parses it once: its document information comes from the loaded
    // document. Only the chain's reload of a 4.25.1 document parses the rewritten text.
    void openingParsesOnce_data()
    {
        QTest::addColumn<QString>("fixture");
        // The enum is passed as an int, so it needs no metatype declaration of its own.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("parses");
        QTest::addColumn<bool>("modified");
        QTest::newRow("Kft of this version") << u"founding/kft-filled.xml"_s << int(dkLétesítőOkirat) << 1 << false;
        QTest::newRow("Zrt of this version") << u"founding/zrt-filled.xml"_s << int(dkLétesítőOkirat) << 1 << false;
        // Two parses: the file itself, then the text rewritten by the upgrade. The change also
        // leaves the document modified.
        QTest::newRow("Kft of 4.25.1, reloaded by the chain")
            << u"founding/kft-4.25.1-model.xml"_s << int(dkLétesítőOkirat) << 2 << true;
        // A document of another kind costs one parse to recognise, and no founding file comes
        // back.
        QTest::newRow("a model contract") << u"contract/kft.xml"_s << int(dkSzerződésminta) << 1 << false;
    }
    void openingParsesOnce()
    {
        QFETCH(QString, fixture);
        QFETCH(int, kind);
        QFETCH(int, parses);
        QFETCH(bool, modified);
        const QString name = test::DataPath(fixture);
        {
            // What the counter counts: reading the information from the file is a parse.
            TParseCounter counter;
            TDocumentInformation info;
            GetFileDocumentInformation(name, info);
            QCOMPARE(counter.Parses(), 1);
        }
        // A fresh counter starting from zero. The count is read right after the opening, because
        // the second opening further down would add to it.
        TParseCounter counter;
        TDocumentInformation info;
        auto file = OpenFoundingFile(name, info);
        QCOMPARE(counter.Parses(), parses);
        QCOMPARE(int(info.DocumentKind), kind);
        QCOMPARE(info.FileName, name);
        // For another kind the information is still filled in but the result is null, so the
        // checks below, which use it, must be skipped.
        if (kind != dkLétesítőOkirat) {
            QVERIFY(!file);
            return;
        }
        QVERIFY(file);
        QCOMPARE(file->Filename, name);
        QCOMPARE(file->Document->IsDocumentModified(), modified);
        // The same model as loading, upgrading and binding by hand.
        bool upgraded = false;
        auto byHand = test::OpenFoundingFile(name, &upgraded);
        QCOMPARE(upgraded, modified);
        QCOMPARE(file->LOType, byHand->LOType);
        QCOMPARE(file->LétesítőOkirat->State(), byHand->LétesítőOkirat->State());
        // Comparing the full XML text covers what the single checks above don't, such as element
        // order and leaf values.
        QCOMPARE(file->Document->XMLDocument().XML(), byHand->Document->XMLDocument().XML());
        QVERIFY(FMessages.Messages().isEmpty());
    }

    // Every listed version of every type goes through load, chain and bind; it opens
    // modified exactly when the chain reports a change.
    void everyListedVersionOpens_data()
    {
        // Seven versions times nine types make 63 rows, 36 of them expected to change.
        QTest::addColumn<QString>("version");
        QTest::addColumn<TLOType>("type");
        QTest::addColumn<bool>("changed");
        const QList<TLOType> types{tlotBtTársaságiSzerződés,        tlotKftTársaságiSzerződés,
                                   tlotEgyszemélyesKftAlapítóOkirat, tlotZrtAlapszabály,
                                   tlotEgyszemélyesZrtAlapszabály,   tlotKKTTársaságiSzerződés,
                                   tlotEgyéniCégAlapítóOkirat,       tlotVégrehajtóiIrodaAlapítóOkirat,
                                   tlotEszVégrehajtóiIrodaAlapítóOkirat};
        // The versions for which the chain must report a change. The three added in the loop below
        // must pass through unchanged.
        const QStringList changing{u"4.24.3"_s, u"4.24.4"_s, u"4.24.5"_s, u"4.25.1"_s};
        for (const QString &v : changing + QStringList{u"4.25.2"_s, u"4.25.3"_s, u"4.26.1"_s})
            for (TLOType t : types)
                QTest::addRow("%s %s", qPrintable(v), qPrintable(LOTypeElementName(t))) << v << t << changing.contains(v);
    }

    void everyListedVersionOpens()
    {
        QFETCH(QString, version);
        QFETCH(TLOType, type);
        QFETCH(bool, changed);
        // Up to 4.25.1 the single-member Kft element had its older name.
        QString element = LOTypeElementName(type);
        // changed can stand for "up to 4.25.1" here because the list of changing versions ends
        // with that one. Extending the list would make this condition wrong.
        if (type == tlotEgyszemélyesKftAlapítóOkirat && changed)
            element = u"EgyszemélyesKftAlapítóOkirat"_s;
        const IXMLDocument xml = IXMLDocument::LoadFromXML(
            u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><!--Generated by Tarvello "_s + version
            + u".0--><LétesítőOkirat xmlns=\""_s + LONamespaceURI() + u"\"><NyomtatványkitöltőAdatok/><"_s + element
            + u"><Kelt><Hely>Budapest</Hely></Kelt></"_s + element + u"></LétesítőOkirat>"_s);
        // Starts as the opposite of the expected value, so a call that leaves it untouched fails
        // in both cases.
        bool upgraded = !changed;
        auto file = test::OpenFoundingXML(xml, &upgraded);
        QCOMPARE(upgraded, changed);
        QCOMPARE(file->LétesítőOkirat->LOType(), type);
        QCOMPARE(file->Document->IsDocumentModified(), changed);
        QVERIFY(FMessages.Messages().isEmpty());
    }

    // The prefix rule on a test tree, and the clean export given the rows it makes.
    void prefixes()
    {
        // Works in two halves: first the prefix rule is read off a live tree, then the same
        // results are turned into a prefix map and given to the cleaner.
        auto file = NewFoundingDocument(tlotKftTársaságiSzerződés);
        TLOParentedNodeHandler *parent = file->LétesítőOkirat->DocumentTypeElement();
        // Points past the last chapter, so the two test elements are added at the end. Neither is
        // a chapter of a Kft; they are there for the variety of nested modules they bring.
        int index = parent->XMLNode().ChildNodes().Count();
        auto *firm = CreateAsMandatory<TCégmutató>(parent, u"Cégmutató"_s, index, QString());
        Create<TMoneyType>(parent, u"Összeg"_s, index);
        const QString base = u"/LétesítőOkirat/KftTársaságiSzerződés"_s;
        // Maps each element path to its prefix. Elements that share a path share one entry, the
        // last one seen.
        QHash<QString, QString> rule;
        for (TtvNodeHandler *h : file->Document->RegisteredNodes())
            if (h->XMLNode().NodeType() == ntElement)
                rule.insert(TXMLCleaner::ElementPath(h->XMLNode()), LOElementPrefix(h));
        QCOMPARE(rule.value(base + u"/Cégmutató/Székhely/TagoltCím"_s), u"tc"_s);
        QCOMPARE(rule.value(base + u"/Cégmutató/Székhely/TagoltCím/Hely"_s), u"tc"_s);
        // A nested module wins over the one around it: Ország lies inside TagoltCím but takes its
        // own prefix, while its sibling Hely takes tc.
        QCOMPARE(rule.value(base + u"/Cégmutató/Székhely/TagoltCím/Ország"_s), u"orszag"_s);
        QCOMPARE(rule.value(base + u"/Összeg/Pénznem"_s), u"pn"_s);
        QCOMPARE(rule.value(base + u"/Cégmutató/Cégjegyzékszám"_s), u"cgjsz"_s);
        QCOMPARE(rule.value(base + u"/Cégmutató/NyilvántartásiSzám"_s), u"nysz"_s);
        // value() also gives an empty string for an unknown path, so this first proves that the
        // path exists and its prefix is really empty.
        QVERIFY(rule.contains(base + u"/Cégmutató/Elnevezés"_s));
        QCOMPARE(rule.value(base + u"/Cégmutató/Elnevezés"_s), QString());
        QCOMPARE(rule.value(base + u"/Cégmutató/Székhely"_s), QString());

        // Builds rows of the form "1A2B":"tc", with the path's hash in upper-case hex and no
        // leading zeros. The quint32 cast keeps the number within 32 bits and without a sign.
        // Paths without a prefix get no row.
        QStringList members;
        for (auto it = rule.cbegin(); it != rule.cend(); ++it)
            if (!it.value().isEmpty())
                members.append(u"\""_s + QString::number(quint32(TXSDPathPrefixes::PathHash(it.key())), 16).toUpper()
                               + u"\":\""_s + it.value() + u'"');
        TXSDPathPrefixes map;
        // The rows are joined into one JSON object and compressed, the form the loader takes. They
        // come in hash order, which is arbitrary, so the map must not depend on it.
        map.LoadFromZStream(ZCompress((u'{' + members.join(u',') + u'}').toUtf8()));
        TXSDNamespacesList namespaces;
        namespaces.LoadFromZResource(u"letesitookirat_ns"_s);
        // The leaves are filled so that their elements survive the clean export, which the checks
        // on the text below rely on.
        firm->Elnevezés->SetLeafText(u"Minta Kft."_s);
        firm->Székhely->TagoltCím->Ország->SetLeafText(u"HU"_s);
        firm->Székhely->TagoltCím->Hely->SetLeafText(u"Győr"_s);
        TXMLCleaner cleaner(FoundingCleanerConfig(), namespaces, map);
        IXMLDocument clean;
        QVERIFY(cleaner.CloneToCleanXMLDocument(file->Document.get(), clean));
        const QString text = clean.XML();
        QVERIFY(text.contains(u"<tc:TagoltCím><orszag:Ország>HU</orszag:Ország><tc:Hely>Győr</tc:Hely>"_s));
        QVERIFY(text.contains(u"<Elnevezés>Minta Kft.</Elnevezés>"_s));
        const IXMLNode root = clean.DocumentElement();
        QStringList declared;
        const IXMLNodeList attrs = root.AttributeNodes();
        for (int i = 0; i < attrs.Count(); ++i)
            declared.append(attrs.Get(i).NodeName());
        // Sorted because the order of the declarations is not part of the check, while the exact
        // set is. cgjsz and nysz have rows in the map too, but their elements were given no text
        // here, and they must not be declared.
        declared.sort();
        // The new Kft's mandatory amounts bring the currency module.
        QCOMPARE(declared, (QStringList{u"xmlns"_s, u"xmlns:orszag"_s, u"xmlns:pn"_s, u"xmlns:tc"_s, u"xmlns:xsi"_s,
                                        u"xsi:schemaLocation"_s}));
        QCOMPARE(root.Attribute(u"xmlns:tc"_s),
                 u"http://schema.e-cegjegyzek.hu/schema/cegnyomtatvany/common/complex/tagoltCim-20210101#"_s);
    }

    // A missing type must be refused with a message fit for the user, not answered with a null or
    // half-built document.
    void unknownTypeBuildsNothing()
    {
        try {
            NewFoundingDocument(tlotUnknown);
            QFAIL("no exception");
        } catch (const Exception &e) {
            QCOMPARE(e.Message(), u"A dokumentum típusát meg kell adni."_s);
        }
    }

private:
    // Its address is held by the message service between initTestCase and cleanupTestCase, so it
    // must live as long as the test object.
    TRecordingMessageService FMessages;
    // Deleted with its contents when the test object goes. All tests write into it, so their file
    // names must not clash.
    QTemporaryDir FDir;
};

// Runs on a QCoreApplication, so no display is needed. The moc include below is required because
// the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestFoundingFiles)
#include "tst_FoundingFiles.moc"
