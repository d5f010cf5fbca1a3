/*
 * Checks helpers that edit an XML tree in place: renaming a node, copying attributes, normalising
 * tax numbers, addresses, birth data and persons, completing an amount, deleting a child. A
 * typical test parses a literal, calls one helper on a node and compares the serialised result
 * with an expected literal, so attribute order, child order and whitespace all count. Two tests
 * are table-driven: the slot ending in _data fills the rows, and Qt Test runs the slot of the same
 * name once per row. Two rename tests also save and re-parse the document, so that namespaces are
 * checked as a later reader would resolve them.
 */
#include "core/model/UpgradeDocCommon.h"

#include "core/model/UDocUtilsPacking.h"

#include <QTest>

#include <functional>

using namespace tv;

namespace {

using Routine = std::function<void(const IXMLNode &)>;

// Serialises from the document element down, so an XML declaration or a comment before the root
// stays out of the comparison.
QString RootXML(const IXMLDocument &doc)
{
    return doc.DocumentElement().XML();
}

} // namespace

class TestUpgradeDocCommon final : public QObject
{
    Q_OBJECT

private slots:
    void renameKeepsPlaceContentAndOrder()
    {
        IXMLDocument doc = IXMLDocument::LoadFromXML(QStringLiteral(
            "<r xmlns=\"urn:r\" xmlns:x=\"urn:x\"><a/>"
            "<b z=\"1\" a=\"2\" x:t=\"3\">szöveg<!--m--><c><d>1</d></c><x:e/></b><f/></r>"));
        // This reference is used only to start the rename. The checks fetch the node again through
        // the root, so they see what the tree holds and not what the old reference points to.
        const IXMLNode b = doc.DocumentElement().ChildNodes()[1];
        RenameNode(b, QStringLiteral("Új"));
        const IXMLNode root = doc.DocumentElement();
        QCOMPARE(root.ChildNodes().Count(), 3);
        const IXMLNode renamed = root.ChildNodes()[1];
        QCOMPARE(renamed.NodeName(), QStringLiteral("Új"));
        // The new name has no prefix, so the element must resolve to the default namespace that
        // the root declares.
        QCOMPARE(renamed.NamespaceURI(), QStringLiteral("urn:r"));
        // The attributes z, a, x:t are deliberately not in alphabetical order: a rename that
        // rebuilt them sorted, or dropped the comment or the text, would fail here.
        QCOMPARE(RootXML(doc), QStringLiteral("<r xmlns=\"urn:r\" xmlns:x=\"urn:x\"><a/>"
                                              "<Új z=\"1\" a=\"2\" x:t=\"3\">szöveg<!--m--><c><d>1</d></c><x:e/></Új>"
                                              "<f/></r>"));
        // Saved and read back, every node keeps its namespace.
        const IXMLDocument again = IXMLDocument::LoadFromXML(doc.XML());
        // Index 3 counts every kind of child: the text is 0, the comment 1, c is 2 and x:e is 3.
        const IXMLNode e = again.DocumentElement().ChildNodes()[1].ChildNodes()[3];
        QCOMPARE(e.NamespaceURI(), QStringLiteral("urn:x"));
    }

    // The renamed element has a default namespace of its own, urn:q, yet ends up in its parent's,
    // urn:r. An unprefixed B in urn:r cannot keep xmlns="urn:q", so the declaration has to move
    // down to the child d, which must stay in urn:q. The prefix p must remain in scope for both
    // the attribute p:a and the child p:c.
    void renameMovesOwnDeclarations()
    {
        IXMLDocument doc = IXMLDocument::LoadFromXML(
            QStringLiteral("<r xmlns=\"urn:r\"><b xmlns=\"urn:q\" xmlns:p=\"urn:p\" p:a=\"1\"><p:c/><d/></b></r>"));
        RenameNode(doc.DocumentElement().FirstChild(), QStringLiteral("B"));
        // Parsing the saved text again makes the declarations decide the namespaces, so one lost
        // in the rename shows up here as a wrong URI.
        const IXMLDocument again = IXMLDocument::LoadFromXML(doc.XML());
        const IXMLNode b = again.DocumentElement().FirstChild();
        QCOMPARE(b.NodeName(), QStringLiteral("B"));
        QCOMPARE(b.Attribute(QStringLiteral("p:a")), QStringLiteral("1"));
        QCOMPARE(b.NamespaceURI(), QStringLiteral("urn:r"));
        QCOMPARE(b.FirstChild().NamespaceURI(), QStringLiteral("urn:p"));
        QCOMPARE(b.LastChild().NamespaceURI(), QStringLiteral("urn:q"));
    }

    void renameDocumentElement()
    {
        IXMLDocument doc = IXMLDocument::LoadFromXML(
            QStringLiteral("<?xml version=\"1.0\"?><!--előtte--><r xmlns=\"urn:r\" v=\"1\"><a/></r>"));
        RenameNode(doc.DocumentElement(), QStringLiteral("s"));
        // The XML declaration counts as a child node: it is 0, the comment 1 and the root 2. The
        // renamed root must take the old one's place and leave the other two alone.
        QCOMPARE(doc.ChildNodes().Count(), 3);
        QCOMPARE(doc.ChildNodes()[1].NodeType(), ntComment);
        QCOMPARE(RootXML(doc), QStringLiteral("<s xmlns=\"urn:r\" v=\"1\"><a/></s>"));
        // The child declares no namespace itself, so it depends on the xmlns that has to survive
        // on the renamed root.
        QCOMPARE(doc.DocumentElement().FirstChild().NamespaceURI(), QStringLiteral("urn:r"));
    }

    void copyAttributesSkipsOnlyTheDefaultDeclaration()
    {
        IXMLDocument doc = IXMLDocument::LoadFromXML(QStringLiteral(
            "<r><s xmlns=\"urn:s\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" XMLNS=\"u\" a=\"1\"/><t/></r>"));
        const IXMLNode s = doc.DocumentElement().ChildNodes()[0];
        const IXMLNode t = doc.DocumentElement().ChildNodes()[1];
        CopyAttributes(s, t, true);
        // Of four source attributes two arrive, xmlns:xsi and a. Both xmlns and XMLNS are left
        // out, so the default declaration is recognised whatever its letter case, while a prefixed
        // declaration is copied like an ordinary attribute.
        QCOMPARE(t.AttributeNodes().Count(), 2);
        QCOMPARE(t.AttributeNodes()[0].NodeName(), QStringLiteral("xmlns:xsi"));
        QCOMPARE(t.Attribute(QStringLiteral("a")), QStringLiteral("1"));
        QVERIFY(!t.HasAttribute(QStringLiteral("XMLNS")));
    }

    void treeNormalisers_data()
    {
        QTest::addColumn<int>("routine");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        // The values index the routines array in treeNormalisers, so the two must keep the same
        // order.
        enum { Tax, Address, Birth, Persons };
        // The hyphens go and the digits close up: 8 + 1 + 2 make the 11 digits of the result.
        QTest::newRow("tax number in groups") << int(Tax) << QStringLiteral("<r><a><Adószám>12345678-1-42</Adószám></a></r>")
                                              << QStringLiteral("<r><a><Adószám>12345678142</Adószám></a></r>");
        // More than 11 digits are cut from the end, so the final 9 is lost.
        QTest::newRow("tax number of twelve digits")
            << int(Tax) << QStringLiteral("<r><Adószám>123456781429</Adószám></r>")
            << QStringLiteral("<r><Adószám>12345678142</Adószám></r>");
        // Without blanks the value has 11 digits, 84310123459, and is cut to the first 10. The
        // prefix p shows that elements are matched by local name.
        QTest::newRow("tax id with blanks, prefixed")
            << int(Tax) << QStringLiteral("<r xmlns:p=\"urn:p\"><p:AdóazonosítóJel>84 3101 2345 9</p:AdóazonosítóJel></r>")
            << QStringLiteral("<r xmlns:p=\"urn:p\"><p:AdóazonosítóJel>8431012345</p:AdóazonosítóJel></r>");
        QTest::newRow("empty tax id") << int(Tax) << QStringLiteral("<r><AdóazonosítóJel/></r>")
                                      << QStringLiteral("<r><AdóazonosítóJel/></r>");
        QTest::newRow("country in structured address")
            << int(Address) << QStringLiteral("<r><x><TagoltCím><Ország>HUN</Ország><Irsz>1011</Irsz></TagoltCím></x></r>")
            << QStringLiteral("<r><x><TagoltCím><Ország>HU</Ország><Irsz>1011</Irsz></TagoltCím></x></r>");
        // HUN becomes HU only under TagoltCím. Here the parent is the root, so the value stays.
        QTest::newRow("country elsewhere") << int(Address) << QStringLiteral("<r><Ország>HUN</Ország></r>")
                                           << QStringLiteral("<r><Ország>HUN</Ország></r>");
        // The country must be a direct child of TagoltCím; one level deeper, under Más, it is left
        // as it is.
        QTest::newRow("country not descended below address")
            << int(Address) << QStringLiteral("<r><TagoltCím><Más><Ország>HUN</Ország></Más></TagoltCím></r>")
            << QStringLiteral("<r><TagoltCím><Más><Ország>HUN</Ország></Más></TagoltCím></r>");
        // The four birth elements are removed at both depths used here, directly under the root
        // and inside p, while the neighbouring Név stays.
        QTest::newRow("birth data everywhere")
            << int(Birth)
            << QStringLiteral("<r><AnyjaNeve>A</AnyjaNeve><p><Név>N</Név><SzületésiHely>B</SzületésiHely>"
                              "<SzületésiIdő>1970-01-01</SzületésiIdő></p><SzületésiHelyÉsIdő>x</SzületésiHelyÉsIdő></r>")
            << QStringLiteral("<r><p><Név>N</Név></p></r>");
        // Only the first Tisztség of a person is removed: t goes and u stays. The one outside
        // TermészetesSzemély, v, is not touched.
        QTest::newRow("position of natural persons only")
            << int(Persons)
            << QStringLiteral("<r><a><TermészetesSzemély><Név>N</Név><Tisztség>t</Tisztség><Tisztség>u</Tisztség>"
                              "</TermészetesSzemély></a><Tisztség>v</Tisztség></r>")
            << QStringLiteral("<r><a><TermészetesSzemély><Név>N</Név><Tisztség>u</Tisztség></TermészetesSzemély></a>"
                              "<Tisztség>v</Tisztség></r>");
    }

    void treeNormalisers()
    {
        QFETCH(int, routine);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        const Routine routines[] = {NormalizeTaxNumbersInTree, NormalizeAddressesInTree, NormalizeBirthDataInTree,
                                    NormalizePersonsInTree};
        IXMLDocument doc = IXMLDocument::LoadFromXML(input);
        routines[routine](doc.DocumentElement());
        QCOMPARE(RootXML(doc), expected);
    }

    void completeAmountAndCurrency_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        // The expected words come from AmountInWords itself, so these rows check where the text is
        // put, not how the number is worded.
        const QString words = AmountInWords(150000);
        QTest::newRow("integer") << QStringLiteral("<T><Összeg>150000</Összeg></T>")
                                 << QStringLiteral("<T><Összeg>150000</Összeg><Szövegesen>%1</Szövegesen>"
                                                   "<Pénznem>HUF</Pénznem></T>")
                                        .arg(words);
        // Children that already exist keep their places and only their text is replaced: Pénznem
        // stays ahead of Összeg and changes from EUR to HUF.
        QTest::newRow("existing children are reused")
            << QStringLiteral("<T><Pénznem>EUR</Pénznem><Összeg>150000</Összeg><Szövegesen>régi</Szövegesen></T>")
            << QStringLiteral("<T><Pénznem>HUF</Pénznem><Összeg>150000</Összeg><Szövegesen>%1</Szövegesen></T>").arg(words);
        // The blank inside 15 000 stops it from being read as an integer. The words element is
        // still created, but empty, and the currency is still set.
        QTest::newRow("not an integer") << QStringLiteral("<T><Összeg>15 000</Összeg></T>")
                                        << QStringLiteral("<T><Összeg>15 000</Összeg><Szövegesen/><Pénznem>HUF</Pénznem></T>");
        // An amount of blanks counts as no amount: neither element is added, and the blanks
        // themselves stay.
        QTest::newRow("blank amount") << QStringLiteral("<T><Összeg>   </Összeg></T>")
                                      << QStringLiteral("<T><Összeg>   </Összeg></T>");
        QTest::newRow("no amount") << QStringLiteral("<T/>") << QStringLiteral("<T/>");
    }

    void completeAmountAndCurrency()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        IXMLDocument doc = IXMLDocument::LoadFromXML(input, true);
        CompleteAmountAndCurrency(doc.DocumentElement(), QStringLiteral("Összeg"), QStringLiteral("Szövegesen"),
                                  QStringLiteral("Pénznem"));
        QCOMPARE(RootXML(doc), expected);
    }

    void deleteNamedChild()
    {
        IXMLDocument doc = IXMLDocument::LoadFromXML(QStringLiteral("<r><a>1</a><b/><a>2</a></r>"));
        const IXMLNode r = doc.DocumentElement();
        DeleteNamedChild(r, QStringLiteral("a"));
        // A name without a match must leave the tree unchanged. The call before it removes just
        // the first a, so the one holding 2 survives.
        DeleteNamedChild(r, QStringLiteral("nincs"));
        QCOMPARE(r.XML(), QStringLiteral("<r><b/><a>2</a></r>"));
    }

    void indexOfLocalName()
    {
        IXMLDocument doc = IXMLDocument::LoadFromXML(
            QStringLiteral("<r xmlns:lo=\"urn:lo\" lo:Attr=\"1\">x<!--Tag--><tag/><lo:Tag/><Tag/></r>"), true);
        const IXMLNode r = doc.DocumentElement();
        // The index counts all nodes: text 0, comment 1, tag 2, lo:Tag 3, Tag 4. The answer 3
        // shows that case matters, that the prefix does not, and that the first match wins.
        QCOMPARE(IndexOfLocalName(r.ChildNodes(), QStringLiteral("Tag")), 3);
        QCOMPARE(IndexOfLocalName(r.ChildNodes(), QStringLiteral("#comment")), -1);
        QCOMPARE(IndexOfLocalName(r.ChildNodes(), QStringLiteral("Más")), -1);
        // The namespace declaration xmlns:lo occupies position 0 of the attribute list, which puts
        // lo:Attr at 1.
        QCOMPARE(IndexOfLocalName(r.AttributeNodes(), QStringLiteral("Attr")), 1);
    }

    void invalidDocumentVersionCarriesNoMessage()
    {
        try {
            // Catching through the base class also proves that code handling Exception in general
            // receives this one.
            throw EInvalidDocumentVersion();
        } catch (const Exception &e) {
            QVERIFY(e.Message().isEmpty());
        }
    }
};

// The class with Q_OBJECT is defined in a .cpp, so the .moc include after this line is needed for
// its slots to be found.
QTEST_GUILESS_MAIN(TestUpgradeDocCommon)
#include "tst_UpgradeDocCommon.moc"
