/*
 * Tests the helpers that reshape extract XML into the form a request expects, from single lookups
 * and copies up to walks over a whole tree. Most tests parse a small fragment, run one helper that
 * changes the tree in place, and compare the serialised children with an expected string, so
 * element order and blanks count. The section and whole-tree tests load their input from data
 * files instead. Address conversion is tested by itself first and then again as a step within
 * person and firm normalisation, so a change in its output shows up in several tests.
 */
#include "request/OConvertTypes.h"

#include "ModelSupport.h"
#include "TestSupport.h"
#include "platform/xml/XMLDoc.h"

#include <QTest>

using namespace tv;
using namespace tv::request;
using namespace Qt::StringLiterals;
using tv::test::ChildNames;

namespace {

// A detached fragment: the first element under a throw-away root.
IXMLNode Fragment(const QString &xml, IXMLDocument &doc)
{
    // The document goes back through the reference parameter, so it stays in scope with the
    // returned node. Callers also use its root: moving or copying needs a parent outside the
    // fragment.
    doc = IXMLDocument::LoadFromXML(QStringLiteral("<r>%1</r>").arg(xml));
    return doc.DocumentElement().FirstChild();
}

QString InnerXML(const IXMLNode &node)
{
    // The node's own tag and attributes are left out, so comparisons made with this cover its
    // children alone.
    QString s;
    for (IXMLNode c = node.FirstChild(); c; c = c.NextSibling())
        s += c.XML();
    return s;
}

QStringList AttributeNames(const IXMLNode &node)
{
    // Names come in list order, so the tests that use this also pin the order of the attributes.
    QStringList names;
    const IXMLNodeList list = node.AttributeNodes();
    for (int i = 0; i < list.Count(); ++i)
        names << list[i].NodeName();
    return names;
}

// This must match the comment the conversion writes character for character, as it is compared as
// serialised XML.
const QString sComment = QStringLiteral("<!--Konvertált ÖsszetettCím-->");

} // namespace

class TestOConvertTypes final : public QObject
{
    Q_OBJECT

private slots:
    void childLookups();
    void copyNodeAs();
    void deleteUnlistedNodes();
    void convertSectionAndRemoveEmpty();
    void moveNodeInto();
    void findPostalCode_data();
    void findPostalCode();
    void convertCompositeAddress_data();
    void convertCompositeAddress();
    void normalizePersonIndex_data();
    void normalizePersonIndex();
    void normalizePosition_data();
    void normalizePosition();
    void normalizeFirmId_data();
    void normalizeFirmId();
    void walksOverWholeTree();
};

void TestOConvertTypes::childLookups()
{
    IXMLDocument doc;
    const IXMLNode n = Fragment(QStringLiteral("<a><!--c--><p:B xmlns:p=\"urn:p\"/><B>1</B><B>2</B></a>"), doc);
    // Exact node names: the prefixed element does not count as "B".
    QCOMPARE(HasChild(n, QStringLiteral("B")).Text(), QStringLiteral("1"));
    // A failed HasChild must not create anything: the count after it is still the original four,
    // made up of the comment, the prefixed element and two B elements.
    QVERIFY(!HasChild(n, QStringLiteral("C")));
    QCOMPARE(n.ChildNodes().Count(), 4);
    // ChildOf, by contrast, adds the element when it is absent, at the end of the children. When
    // the name exists, as for B below, it returns the first match.
    const IXMLNode c = ChildOf(n, QStringLiteral("C"));
    QCOMPARE(n.LastChild(), c);
    QCOMPARE(ChildOf(n, QStringLiteral("B")).Text(), QStringLiteral("1"));

    // Renaming keeps the text and the place among the siblings, and touches the first match alone:
    // the second B is still there in the list below.
    const IXMLNode renamed = RenameFirstChild(n, QStringLiteral("B"), QStringLiteral("D"));
    QCOMPARE(renamed.Text(), QStringLiteral("1"));
    QCOMPARE(ChildNames(n), (QStringList{u"#comment"_s, u"p:B"_s, u"D"_s, u"B"_s, u"C"_s}));
    // Without a match the result is null.
    QVERIFY(!RenameFirstChild(n, QStringLiteral("X"), QStringLiteral("Y")));
}

void TestOConvertTypes::copyNodeAs()
{
    const IXMLDocument extract = IXMLDocument::LoadFromXML(
        u"<Cégjegyzék xmlns=\"urn:kivonat\"><Kiadmány>"_s
        u"<Adatok xmlns:k=\"urn:deklaralt\" rovat=\"1\"><!--megjegyzés-->"_s
        u"<Név>első<![CDATA[második]]></Név><Cím><Hely>Pécs</Hely></Cím></Adatok>"_s
        u"</Kiadmány></Cégjegyzék>"_s);
    // Two steps down from the root: past Kiadmány to Adatok, which declares a namespace of its own
    // inside the default one of the extract.
    const IXMLNode source = extract.DocumentElement().FirstChild().FirstChild();

    IXMLDocument target = IXMLDocument::Create();
    const IXMLNode root = target.AddChild(QStringLiteral("Nyomtatvány"), QStringLiteral("urn:kerelem"));
    // The copy takes its namespace from the target parent, not from the source. Attributes,
    // comments and nested elements come along, and nested elements get the target's namespace too.
    const IXMLNode copy = CopyNodeAs(source, root, QStringLiteral("ÁltalánosAdatok"));
    QCOMPARE(root.FirstChild(), copy);
    QCOMPARE(copy.NodeName(), QStringLiteral("ÁltalánosAdatok"));
    QCOMPARE(copy.NamespaceURI(), QStringLiteral("urn:kerelem"));
    QCOMPARE(copy.Attribute(QStringLiteral("rovat")), QStringLiteral("1"));
    QCOMPARE(ChildNames(copy), (QStringList{u"#comment"_s, u"Név"_s, u"Cím"_s}));
    QCOMPARE(copy.FirstChild().Text(), QStringLiteral("megjegyzés"));
    // Of several texts the last one wins; a CDATA section counts as text.
    QCOMPARE(HasChild(copy, QStringLiteral("Név")).Text(), QStringLiteral("második"));
    const IXMLNode place = HasChild(HasChild(copy, QStringLiteral("Cím")), QStringLiteral("Hely"));
    QCOMPARE(place.Text(), QStringLiteral("Pécs"));
    QCOMPARE(place.NamespaceURI(), QStringLiteral("urn:kerelem"));
    // The source's namespace declarations stay behind.
    QVERIFY(!target.XML().contains(QStringLiteral("urn:kivonat")));
    QVERIFY(!target.XML().contains(QStringLiteral("urn:deklaralt")));

    // Without a new name the source's own name is kept; a comment copies as a comment.
    QCOMPARE(CopyNodeAs(source, root).NodeName(), QStringLiteral("Adatok"));
    // The source's first child is the comment node. Copies are appended, so it must now be the
    // last child of the root.
    const IXMLNode comment = CopyNodeAs(source.FirstChild(), root);
    QCOMPARE(comment.NodeType(), ntComment);
    QCOMPARE(root.LastChild(), comment);

    // Mixed content keeps its elements when a later text arrives.
    IXMLDocument doc;
    // Traced: "a" is set as text, b is added, then "c" replaces "a" without removing b. That
    // leaves b followed by "c".
    const IXMLNode mixed = Fragment(QStringLiteral("<m>a<b>x</b>c</m>"), doc);
    const IXMLNode mixedCopy = CopyNodeAs(mixed, doc.DocumentElement());
    QCOMPARE(InnerXML(mixedCopy), QStringLiteral("<b>x</b>c"));
}

void TestOConvertTypes::deleteUnlistedNodes()
{
    IXMLDocument doc;
    // Text and comments count as unlisted and go together with B. Both A elements stay, since the
    // list filters names and not duplicates, while x:A goes because the full prefixed name is
    // compared.
    const IXMLNode n = Fragment(QStringLiteral("<e>text<A/><!--c--><B/><C/><A>2</A><x:A xmlns:x=\"urn:x\"/></e>"), doc);
    DeleteUnlistedNodes(n.ChildNodes(), {QStringLiteral("A"), QStringLiteral("C")});
    QCOMPARE(InnerXML(n), QStringLiteral("<A/><C/><A>2</A>"));
}

void TestOConvertTypes::convertSectionAndRemoveEmpty()
{
    const IXMLDocument doc = IXMLDocument::LoadFromFile(tv::test::DataPath(QStringLiteral("extract/section.xml")));
    const IXMLNode general = doc.DocumentElement().FirstChild().FirstChild();
    const IXMLNode name = HasChild(general, QStringLiteral("Cégnév"));
    // The order of this list has no effect on the result: the two entries checked below hold the
    // same two elements in opposite orders, and both orders survive.
    ConvertSection(name, {QStringLiteral("Név"), QStringLiteral("VáltozásIdőpontja")});

    QCOMPARE(AttributeNames(name), (QStringList{u"rovat"_s, u"fejléc"_s}));
    QCOMPARE(ChildNames(name), (QStringList{u"Alrovat"_s, u"Alrovat"_s}));
    // The first entry left is number 2, so entries are not renumbered when others are dropped.
    const IXMLNode current = name.FirstChild();
    QCOMPARE(current.Attribute(QStringLiteral("sorszám")), QStringLiteral("2"));
    QCOMPARE(AttributeNames(current), (QStringList{u"sorszám"_s, u"AktuálisSorszám"_s, u"Törölve"_s}));
    // Kept in the entry's own order; the comment goes with the unlisted elements.
    QCOMPARE(ChildNames(current), (QStringList{u"Név"_s, u"VáltozásIdőpontja"_s}));
    // An entry without a status counts as current.
    QCOMPARE(AttributeNames(current.NextSibling()), (QStringList{u"sorszám"_s, u"attrib"_s}));
    QCOMPARE(ChildNames(current.NextSibling()), (QStringList{u"VáltozásIdőpontja"_s, u"Név"_s}));

    // The status is compared exactly: u"hatályos"_s is not current, and the section empties.
    const IXMLNode shortName = HasChild(general, QStringLiteral("CégRövidNeve"));
    ConvertSection(shortName, {QStringLiteral("Név")});
    // The section element itself stays behind with no children; taking it out is left to
    // RemoveEmptySections.
    QVERIFY(!shortName.HasChildNodes());
    // This gives the cleanup a section that was empty from the start beside the one emptied by the
    // conversion. Both must go, and the filled one must stay.
    general.AddChild(QStringLiteral("Üres"));
    RemoveEmptySections(general);
    QCOMPARE(ChildNames(general), (QStringList{u"Cégnév"_s}));
}

void TestOConvertTypes::moveNodeInto()
{
    IXMLDocument doc;
    const IXMLNode n = Fragment(QStringLiteral("<e><A a=\"1\"><B>b</B></A><W><X/><Y/></W></e>"), doc);
    const IXMLNode a = n.FirstChild();
    const IXMLNode w = n.LastChild();
    // The index counts from zero among the target's children, so 1 puts A between X and Y.
    // Attributes and children move along, and A is gone from its old parent.
    const IXMLNode moved = MoveNodeInto(a, w, 1);
    QCOMPARE(InnerXML(n), QStringLiteral("<W><X/><A a=\"1\"><B>b</B></A><Y/></W>"));
    QCOMPARE(w.ChildNodes()[1], moved);
    // An index of -1 appends: X leaves W and lands behind it. Moving a node up to an ancestor of
    // its parent works the same way.
    MoveNodeInto(HasChild(w, QStringLiteral("X")), n, -1);
    QCOMPARE(ChildNames(n), (QStringList{u"W"_s, u"X"_s}));
}

void TestOConvertTypes::findPostalCode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    // Positions count from 1, which leaves 0 free to mean that no code was found.
    QTest::newRow("leading") << u"1052 Budapest, Fő utca 1."_s << 1;
    // The run at the start begins with zero, and the 123 after it is one digit short. The search
    // goes on to 1052, whose first digit is the tenth character.
    QTest::newRow("zero first skipped") << u"0123 Kft 1052"_s << 10;
    // A longer run of digits is not rejected: the first four that fit, 1234, start at character 2.
    QTest::newRow("inside longer run") << u"x12345"_s << 2;
    QTest::newRow("none") << u"Budapest"_s << 0;
    QTest::newRow("three digits") << u"105"_s << 0;
    QTest::newRow("exactly four at end") << u"Pécs 7621"_s << 6;
    QTest::newRow("empty") << u""_s << 0;
    // These are the Arabic-Indic digits for 1052. Unicode classes them as digits, so a check with
    // QChar::isDigit would accept them; the search must take ASCII digits alone.
    QTest::newRow("non-ASCII digits") << u"\u0661\u0660\u0665\u0662"_s << 0;
}

void TestOConvertTypes::findPostalCode()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QCOMPARE(FindPostalCode(text), position);
}

void TestOConvertTypes::convertCompositeAddress_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("with code") << u"1052 Budapest, Fő utca 1."_s
                               << sComment + u"<Irsz>1052</Irsz><Hely>Budapest, Fő utca 1.</Hely>"_s;
    QTest::newRow("place only") << u"Budapest"_s << sComment + u"<Hely>Budapest</Hely>"_s;
    // Cutting out 6720 leaves the blank before it and the blank after it, hence two blanks in the
    // place name. The outer blanks are trimmed.
    QTest::newRow("code in the middle") << u" Szeged 6720 Tisza u. 1. "_s
                                        << sComment + u"<Irsz>6720</Irsz><Hely>Szeged  Tisza u. 1.</Hely>"_s;
    // An empty address still gives the marker comment and an empty Hely, but no Irsz.
    QTest::newRow("empty") << u""_s << sComment + u"<Hely/>"_s;
}

void TestOConvertTypes::convertCompositeAddress()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    IXMLDocument doc;
    const IXMLNode n = Fragment(QStringLiteral("<p><A/><ÖsszetettCím/><B/></p>"), doc);
    // The text is set on the node instead of being parsed with the fragment, so the outer blanks
    // in the rows do not depend on how the loader treats white space.
    n.ChildNodes()[1].SetText(text);
    const IXMLNode structured = ConvertCompositeAddress(n.ChildNodes()[1]);
    // The new element takes the exact place of the old one, and the returned node is that element.
    QCOMPARE(ChildNames(n), (QStringList{u"A"_s, u"TagoltCím"_s, u"B"_s}));
    QCOMPARE(n.ChildNodes()[1], structured);
    QCOMPARE(InnerXML(structured), expected);
}

void TestOConvertTypes::normalizePersonIndex_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    // No country is given here, and the rows below expect such an address to count as a home
    // address.
    const QString hu = QStringLiteral("<TagoltCím><Hely>Pécs</Hely></TagoltCím>");
    // The country is compared without regard to case or outer blanks, yet its text is not
    // rewritten: " hu " appears unchanged in the expected output.
    const QString huByCountry = QStringLiteral("<TagoltCím><Ország> hu </Ország><Hely>Győr</Hely></TagoltCím>");
    const QString at = QStringLiteral("<TagoltCím><Ország>AT</Ország><Hely>Wien</Hely></TagoltCím>");
    const QString de = QStringLiteral("<TagoltCím><Ország>DE</Ország><Hely>Berlin</Hely></TagoltCím>");

    QTest::newRow("empty") << u""_s << u""_s;
    // The country is dropped because it is the home one, and the number is reduced to its digits:
    // " 8123-456-789 " becomes 8123456789, which passes the check and keeps its element name.
    QTest::newRow("hu country dropped, tax id digits")
        << u"<Név>N</Név><SzületésiIdő>1980-01-01</SzületésiIdő><AnyjaNeve>M</AnyjaNeve>"_s
           u"<AdóazonosítóJel> 8123-456-789 </AdóazonosítóJel><AdóazonosítóJelOrszág>hu</AdóazonosítóJelOrszág>"_s
        << u"<Név>N</Név><SzületésiIdő>1980-01-01</SzületésiIdő><AnyjaNeve>M</AnyjaNeve>"_s
           u"<AdóazonosítóJel>8123456789</AdóazonosítóJel>"_s;
    // A foreign country settles the matter without a look at the number: the letters and the
    // hyphen stay, and both elements are renamed.
    QTest::newRow("foreign tax id kept unvalidated")
        << u"<Név>N</Név><AdóazonosítóJel>DE-12</AdóazonosítóJel><AdóazonosítóJelOrszág>DE</AdóazonosítóJelOrszág>"_s
        << u"<Név>N</Név><KülföldiAdóazonosítóJel>DE-12</KülföldiAdóazonosítóJel><Ország>DE</Ország>"_s;
    // This value also has ten digits but starts with 7 where the accepted one starts with 8. It is
    // moved to the foreign element and not thrown away, even with no country given.
    QTest::newRow("invalid tax id becomes foreign")
        << u"<Név>N</Név><AdóazonosítóJel>7123456789</AdóazonosítóJel>"_s
        << u"<Név>N</Név><KülföldiAdóazonosítóJel>7123456789</KülföldiAdóazonosítóJel>"_s;
    // An empty number is no invalid number: it must not turn into a foreign one.
    QTest::newRow("blank tax id untouched")
        << u"<AdóazonosítóJel/><NincsAdóazonosítóJel>true</NincsAdóazonosítóJel>"_s
        << u"<AdóazonosítóJel/><NincsAdóazonosítóJel>true</NincsAdóazonosítóJel>"_s;
    // Bare addresses get a wrapper chosen by country: the one without a country goes into
    // Lakóhely, the one with AT into KülföldiLakóhely.
    QTest::newRow("home then foreign") << u"<Név>N</Név>"_s + hu + at
                                       << u"<Név>N</Név><Lakóhely>"_s + hu + u"</Lakóhely><KülföldiLakóhely>"_s + at
                                              + u"</KülföldiLakóhely>"_s;
    QTest::newRow("hu country is home") << huByCountry << u"<Lakóhely>"_s + huByCountry + u"</Lakóhely>"_s;
    // The home residence must come first in the result, even when the foreign one stands first in
    // the input. A wrapper that is already there is not wrapped again.
    QTest::newRow("wrapped foreign then home")
        << u"<Név>N</Név><KülföldiLakóhely>"_s + at + u"</KülföldiLakóhely>"_s + hu
        << u"<Név>N</Név><Lakóhely>"_s + hu + u"</Lakóhely><KülföldiLakóhely>"_s + at + u"</KülföldiLakóhely>"_s;
    // One residence of each kind is kept; the DE address is dropped because AT has already filled
    // the foreign place.
    QTest::newRow("two foreign keep the first")
        << at + de << u"<KülföldiLakóhely>"_s + at + u"</KülföldiLakóhely>"_s;
    // Two steps follow each other: the composite text is split into a structured address, which
    // then has no country and so is wrapped as the home residence.
    QTest::newRow("composite address wrapped")
        << u"<Név>N</Név><ÖsszetettCím>7621 Pécs, Fő tér 1.</ÖsszetettCím>"_s
        << u"<Név>N</Név><Lakóhely><TagoltCím>"_s + sComment
               + u"<Irsz>7621</Irsz><Hely>Pécs, Fő tér 1.</Hely></TagoltCím></Lakóhely>"_s;
    QTest::newRow("composite inside foreign residence")
        << u"<KülföldiLakóhely><ÖsszetettCím>Wien</ÖsszetettCím></KülföldiLakóhely>"_s
        << u"<KülföldiLakóhely><TagoltCím>"_s + sComment + u"<Hely>Wien</Hely></TagoltCím></KülföldiLakóhely>"_s;
    // Once both residences are in place, whatever follows them is removed, including elements that
    // are not addresses.
    QTest::newRow("rest after two residences dropped")
        << hu + at + u"<Egyéb>x</Egyéb>"_s + de
        << u"<Lakóhely>"_s + hu + u"</Lakóhely><KülföldiLakóhely>"_s + at + u"</KülföldiLakóhely>"_s;
}

void TestOConvertTypes::normalizePersonIndex()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    IXMLDocument doc;
    const IXMLNode person = Fragment(u"<Személymutató>"_s + input + u"</Személymutató>"_s, doc);
    NormalizePersonIndex(person);
    QCOMPARE(InnerXML(person), expected);
}

void TestOConvertTypes::normalizePosition_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("accepted kept")
        << u"<VezetőTisztségviselő>ügyvezető</VezetőTisztségviselő><Tisztségviselő>cégvezető</Tisztségviselő>"_s
        << u"<VezetőTisztségviselő>ügyvezető</VezetőTisztségviselő><Tisztségviselő>cégvezető</Tisztségviselő>"_s;
    // The match is exact in case, so "Ügyvezető" goes. The accepted words also depend on the
    // element: "ügyvezető" is valid under VezetőTisztségviselő but not under Tisztségviselő.
    // Nested Tisztség elements go whether empty or filled, and other elements stay.
    QTest::newRow("unknown texts and nested positions go")
        << u"<Tisztség/><VezetőTisztségviselő>Ügyvezető</VezetőTisztségviselő><Tisztség><x/></Tisztség>"_s
           u"<Tisztségviselő>ügyvezető</Tisztségviselő><Egyéb>e</Egyéb>"_s
        << u"<Egyéb>e</Egyéb>"_s;
    // The unknown "x" is removed, but "y" is not examined and stays, although it is no accepted
    // word either.
    QTest::newRow("only the first of each is checked")
        << u"<Tisztségviselő>x</Tisztségviselő><Tisztségviselő>y</Tisztségviselő>"_s
        << u"<Tisztségviselő>y</Tisztségviselő>"_s;
}

void TestOConvertTypes::normalizePosition()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    IXMLDocument doc;
    const IXMLNode position = Fragment(u"<Tisztség>"_s + input + u"</Tisztség>"_s, doc);
    NormalizePosition(position);
    QCOMPARE(InnerXML(position), expected);
}

void TestOConvertTypes::normalizeFirmId_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    // Blanks and hyphens are stripped, which leaves eleven digits: 12345678, 2 and 41 joined.
    QTest::newRow("tax number digits") << u"<Név>F</Név><Adószám> 12345678-2-41 </Adószám>"_s
                                       << u"<Név>F</Név><Adószám>12345678241</Adószám>"_s;
    // One digit fewer than in the row above fails the check, so the value moves to the foreign
    // element.
    QTest::newRow("ten digits become foreign") << u"<Adószám>1234567824</Adószám>"_s
                                               << u"<KülföldiAdószám>1234567824</KülföldiAdószám>"_s;
    // The country is matched without regard to case. Dropping it comes first, and the number then
    // goes through the same check as one without a country.
    QTest::newRow("hu country dropped, then checked")
        << u"<Adószám>12345678-2-41</Adószám><AdószámOrszág>Hu</AdószámOrszág>"_s
        << u"<Adószám>12345678241</Adószám>"_s;
    // With a foreign country the value is kept as written, letters included.
    QTest::newRow("foreign country") << u"<Adószám>ATU123</Adószám><AdószámOrszág>AT</AdószámOrszág>"_s
                                     << u"<KülföldiAdószám>ATU123</KülföldiAdószám><Ország>AT</Ország>"_s;
    QTest::newRow("empty tax number") << u"<Adószám/>"_s << u"<Adószám/>"_s;
    // Unlike in a person, the structured address stays directly under the firm, without a
    // residence wrapper.
    QTest::newRow("composite address")
        << u"<Név>F</Név><ÖsszetettCím>Szeged</ÖsszetettCím>"_s
        << u"<Név>F</Név><TagoltCím>"_s + sComment + u"<Hely>Szeged</Hely></TagoltCím>"_s;
}

void TestOConvertTypes::normalizeFirmId()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    IXMLDocument doc;
    const IXMLNode firm = Fragment(u"<CégAzonosító>"_s + input + u"</CégAzonosító>"_s, doc);
    NormalizeFirmId(firm);
    QCOMPARE(InnerXML(firm), expected);
}

void TestOConvertTypes::walksOverWholeTree()
{
    const IXMLDocument doc = IXMLDocument::LoadFromFile(tv::test::DataPath(QStringLiteral("extract/normalise.xml")));
    const IXMLDocument expected =
        IXMLDocument::LoadFromFile(tv::test::DataPath(QStringLiteral("extract/normalise-expected.xml")));
    const IXMLNode root = doc.DocumentElement();
    // The first and third walk also convert the composite addresses inside persons and firms, so
    // the last call is left with those that stand elsewhere.
    NormalizePersonIndexes(root);
    NormalizePositions(root);
    NormalizeFirmIds(root);
    ConvertCompositeAddresses(root);
    // Both sides are compared in normalised form, so the expected file need not match in details
    // that normalising evens out.
    QCOMPARE(doc.NormalizedXML(), expected.NormalizedXML());
}

QTEST_GUILESS_MAIN(TestOConvertTypes)
#include "tst_OConvertTypes.moc"
