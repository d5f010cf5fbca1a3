/*
 * Checks how the entries of an extract are put into words. A data-driven test wraps an XML
 * fragment in an entry element and compares the one string DescribeExtractEntry returns, while a
 * second test calls DescribeExtractNode directly and looks at the list it fills. The expected
 * strings define the format: a group gives its caption and a colon, a leaf adds its text after the
 * colon, and the pieces follow document order with two blanks between them.
 */
#include "request/OConvertRelevant.h"

#include <QTest>

using namespace tv;
using namespace tv::request;

class TestOConvertRelevant final : public QObject
{
    Q_OBJECT

private slots:
    void describeEntry_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("description");
        QTest::newRow("leaves") << QStringLiteral("<Név>Minta Kft</Név><VáltozásIdőpontja>2019-05-06</VáltozásIdőpontja>")
                                << QStringLiteral("Név: Minta Kft  Változás időpontja: 2019-05-06");
        QTest::newRow("nested groups")
            << QStringLiteral("<TermészetesSzemély><Személymutató><Név>Kiss Éva</Név><AnyjaNeve>Nagy Ida</AnyjaNeve>"
                              "</Személymutató></TermészetesSzemély>")
            << QStringLiteral("Személy:  Személy adatai:  Név: Kiss Éva  Anyja neve: Nagy Ida");
        QTest::newRow("structured address with marker comment")
            << QStringLiteral("<TagoltCím><!--összetett címből--><Ország>HU</Ország><Irsz>1011</Irsz><Hely>Budapest</Hely>"
                              "<Ker>I</Ker><Terület>Fő</Terület><Jelleg>utca</Jelleg><Hsz>1</Hsz><Szint>2</Szint>"
                              "</TagoltCím>")
            << QStringLiteral("Cím:  Ország: HU  Irányítószám: 1011  Helységnév: Budapest  Kerület: I  "
                              "Közterület neve: Fő  Közterület jellege: utca  Házszám: 1  Emelet: 2");
        QTest::newRow("position") << QStringLiteral("<Tisztség><VezetőTisztségviselő>ügyvezető</VezetőTisztségviselő></Tisztség>")
                                  << QStringLiteral("Tisztség:  Vezető tisztségviselő: ügyvezető");
        QTest::newRow("shared caption of residences")
            << QStringLiteral("<Lakóhely><Hely>Eger</Hely></Lakóhely><KülföldiLakóhely><Hely>Wien</Hely></KülföldiLakóhely>")
            << QStringLiteral("Lakcím:  Helységnév: Eger  Lakcím:  Helységnév: Wien");
        QTest::newRow("only unknown element") << QStringLiteral("<E-mail>a@b.hu</E-mail>") << QString();
        // The known Név yields nothing here because its parent is unknown: an unknown element cuts
        // off its whole subtree. The sibling after it is still described.
        QTest::newRow("nothing inside an unknown element is described")
            << QStringLiteral("<Zálogkötelezett><Név>Kiss Éva</Név></Zálogkötelezett><EUID>HUOCCSZ.01</EUID>")
            << QStringLiteral("Európai Egyedi Azonosító: HUOCCSZ.01");
        QTest::newRow("names are case-sensitive") << QStringLiteral("<név>x</név><cím/>") << QString();
        QTest::newRow("empty leaf and empty group")
            << QStringLiteral("<Cégmutató/><Név/>") << QStringLiteral("Cég adatai:  Név:");
        // The text keeps its own blanks beside those of the format: one after the colon plus the
        // leading one makes two, and the trailing one plus the two-blank separator makes three
        // before "Darab".
        QTest::newRow("inner blanks of a text stay")
            << QStringLiteral("<Név> Minta  Kft </Név><Darab>3</Darab>") << QStringLiteral("Név:  Minta  Kft   Darab: 3");
        // The comment splits the text into two nodes, and both parts must end up in the
        // description.
        QTest::newRow("leaf with mixed content") << QStringLiteral("<Név>Minta<!--megj--> Kft</Név>")
                                                 << QStringLiteral("Név: Minta Kft");
        QTest::newRow("no children") << QString() << QString();
    }

    void describeEntry()
    {
        QFETCH(QString, entry);
        QFETCH(QString, description);
        // The wrapper element leaves no caption in the expected strings; the description starts
        // with its children.
        const IXMLDocument doc = IXMLDocument::LoadFromXML(
            QStringLiteral("<Alrovat sorszám=\"1\" Törölve=\"false\">%1</Alrovat>").arg(entry), true);
        QCOMPARE(DescribeExtractEntry(doc.DocumentElement()), description);
    }

    void describeNodeAppendsLines()
    {
        const IXMLDocument doc = IXMLDocument::LoadFromXML(
            QStringLiteral("<Cégmutató><Név>Minta Kft</Név><Cégjegyzékszám>01-09-123456</Cégjegyzékszám></Cégmutató>"));
        // The list starts with a line in it, so clearing it or inserting at the front would fail
        // the comparison.
        QStringList lines{QStringLiteral("előző")};
        // Here the passed node itself is described first, then its children. The 5 leaves no trace
        // in the expected lines.
        DescribeExtractNode(doc.DocumentElement(), 5, lines);
        QCOMPARE(lines, (QStringList{QStringLiteral("előző"), QStringLiteral("Cég adatai:"), QStringLiteral("Név: Minta Kft"),
                                     QStringLiteral("Cégjegyzékszám: 01-09-123456")}));
    }
};

QTEST_GUILESS_MAIN(TestOConvertRelevant)
#include "tst_OConvertRelevant.moc"
