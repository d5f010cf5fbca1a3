/*
 * Tests the pick lists of persons and firms gathered from an XML document. A walk goes through the
 * elements, builds a display text for each usable one and adds it to a TtvPickLines, which sorts
 * the texts and ties each to its element. The first test fills the list directly, the next three
 * run the walks on small documents built here, and the last covers the second documents held for
 * the two pickers, which stay set until they are released.
 */
#include "core/editor/Utv4PickLines.h"

#include "core/model/UDocUtils.h"

#include <QTest>

using namespace tv;
using namespace Qt::Literals::StringLiterals;

namespace {

// A request person: the display text needs the five children the format reads.
QString Person(const QString &name, const QString &mother = u"Anya"_s, const QString &extra = {})
{
    // All three values go in with one arg call, so a % in a name is not taken for a placeholder.
    // The extra XML lands inside the person element, which lets a test nest one person in another.
    return u"<Személymutató><Név>%1</Név><SzületésiIdő/><AnyjaNeve>%2</AnyjaNeve>"
           "<Lakóhely><TagoltCím><Hely>Pécs</Hely></TagoltCím></Lakóhely>"
           "<KülföldiLakóhely><TagoltCím/></KülföldiLakóhely>%3</Személymutató>"_s.arg(name, mother, extra);
}

QString Firm(const QString &name, const QString &town)
{
    return u"<Cégmutató><CégAzonosító><Cégjegyzékszám/><NyilvántartásiSzám/><KülföldiNyilvántartásiSzám/>"
           "<KülföldiNyilvántartóHatóságNeve/><Név>%1</Név><TagoltCím><Hely>%2</Hely></TagoltCím>"
           "</CégAzonosító></Cégmutató>"_s.arg(name, town);
}

} // namespace

class TestUtv4PickLines final : public QObject
{
    Q_OBJECT

private slots:
    void linesFollowTheHungarianOrderAndKeepTheFirstOfEqualTexts()
    {
        TtvPickLines lines;
        const IXMLDocument doc = IXMLDocument::LoadFromXML(u"<A><B/><C/><D/><E/><F/><G/><H/></A>"_s);
        const IXMLNodeList kids = doc.DocumentElement().ChildNodes();
        // The nodes only serve as distinct identities. kids[5] is held back for the rejected
        // duplicate, so a lookup that returned it would show that the wrong element was kept.
        QVERIFY(lines.Add(u"zoltán"_s, kids[0]));
        QVERIFY(lines.Add(u"Ödön"_s, kids[1]));
        QVERIFY(lines.Add(u"Csaba"_s, kids[2]));
        QVERIFY(lines.Add(u"Dénes"_s, kids[3]));
        QVERIFY(lines.Add(u"Ottó"_s, kids[4]));
        QVERIFY(lines.Add(u"cukor"_s, kids[6]));
        // Equal without regard to case: the first element stays.
        QVERIFY(!lines.Add(u"ZOLTÁN"_s, kids[5]));
        // "Cs" is a letter of its own after "C", "Ö" one after "O".
        QCOMPARE(lines.Texts(), (QStringList{u"cukor"_s, u"Csaba"_s, u"Dénes"_s, u"Ottó"_s, u"Ödön"_s, u"zoltán"_s}));
        QCOMPARE(lines.ElementOf(u"zoltán"_s), kids[0]);
        // Lookup goes by the exact stored text, unlike Add, which ignores case when it looks for a
        // duplicate.
        QVERIFY(lines.ElementOf(u"ZOLTÁN"_s).IsNull());
        lines.Clear();
        QCOMPARE(lines.Count(), 0);
    }

    void personWalkSkipsBlankNamesAndDoesNotDescendIntoAPerson()
    {
        // Six person elements yield two lines. The blank name and the missing Név give none, the
        // second Kiss Éva repeats the first once the replace has made the mothers' names equal,
        // and the nested person sits where the walk does not go.
        const IXMLDocument doc = IXMLDocument::LoadFromXML(
            u"<Kérelem><Rovat>"_s + Person(u"Kiss Éva"_s, u"Első"_s) + u"<!-- x -->"_s + Person(u"  "_s)
            + u"</Rovat><Más>"_s + Person(u"Kiss Éva"_s, u"Második"_s).replace(u"<AnyjaNeve>Második"_s, u"<AnyjaNeve>Első"_s)
            + u"<Személymutató><AnyjaNeve>Névtelen</AnyjaNeve></Személymutató>"_s
            + Person(u"Ábel Béla"_s, u"Harmadik"_s, Person(u"Belső"_s)) + u"</Más></Kérelem>"_s);
        TtvPickLines lines;
        AddPersonLines(doc.DocumentElement(), lines);
        QCOMPARE(lines.Count(), 2);
        QVERIFY(lines.Texts().at(0).startsWith(u"Ábel Béla; an.: Harmadik"_s));
        QVERIFY(lines.Texts().at(1).startsWith(u"Kiss Éva; an.: Első"_s));
        // Of the two equal texts, the one found first in document order.
        const IXMLNode first = doc.DocumentElement().FirstChild().FirstChild();
        QCOMPARE(lines.Element(1), first);
    }

    void firmWalkNeedsANameAndASeat()
    {
        const IXMLDocument doc = IXMLDocument::LoadFromXML(u"<Ügyféladatbázis>"_s + Firm(u"Alfa Kft."_s, u"Győr"_s)
                                                            + Firm(u" "_s, u"Győr"_s) + Firm(u"Béta Kft."_s, u" "_s)
                                                            + u"</Ügyféladatbázis>"_s);
        TtvPickLines lines;
        AddFirmLines(doc.DocumentElement(), lines);
        QCOMPARE(lines.Count(), 1);
        // Compared with the formatter's own output, so this test fixes which firm is listed and
        // not how its text is worded.
        QCOMPARE(lines.Texts().at(0), FormatCompanyNode(doc.DocumentElement().FirstChild()));
    }

    void foundingDocumentLines()
    {
        const IXMLDocument doc = IXMLDocument::LoadFromXML(
            u"<LétesítőOkirat><Tagok><TermészetesSzemély><Név>Nagy Ádám</Név>"
            "<Lakcím><TagoltCím><Ország>AT</Ország><Hely>Wien</Hely></TagoltCím></Lakcím></TermészetesSzemély>"
            "<Cégvezető><Név>Kovács Pál</Név></Cégvezető><KépviseletreJogosult><Név></Név></KépviseletreJogosult>"
            "<Cégmutató><Elnevezés> Gamma Zrt. </Elnevezés><NyilvántartásiSzám>77</NyilvántartásiSzám>"
            "<Cégjegyzékszám>01-10-123456</Cégjegyzékszám><Székhely><TagoltCím><Hely>Eger</Hely></TagoltCím>"
            "</Székhely></Cégmutató><Cégmutató><Elnevezés>Delta</Elnevezés></Cégmutató></Tagok></LétesítőOkirat>"_s);
        QVERIFY(IsFoundingDocument(doc));
        QVERIFY(!IsModelContractDocument(doc));
        TtvPickLines persons;
        AddFoundingPersonLines(doc.DocumentElement(), persons);
        const QString wien = FormatAddressNode(doc.DocumentElement().FirstChild().FirstChild().ChildNodes()
                                                   .FindNode(u"Lakcím"_s).FirstChild());
        QVERIFY(!wien.isEmpty());
        // The Cégvezető has no address, so that line ends after the name without a separator. The
        // empty Név of the KépviseletreJogosult gives no line.
        QCOMPARE(persons.Texts(), (QStringList{u"Kovács Pál"_s, u"Nagy Ádám; "_s + wien}));
        TtvPickLines firms;
        AddFoundingFirmLines(doc.DocumentElement(), firms);
        QCOMPARE(firms.Count(), 1);
        // The blanks around the name are trimmed. Delta, which has a name but neither numbers nor
        // a seat, is the firm missing from the count above.
        QVERIFY(firms.Texts().at(0).startsWith(u"Gamma Zrt.; ny. sz.: 77; cjsz.: 01-10-123456; "_s));
        QVERIFY(firms.Texts().at(0).contains(u"Eger"_s));
    }

    void secondDocumentsAreHeldUntilReleased()
    {
        // Holds only if nothing earlier in this process has left a document set; the release below
        // restores that state.
        QVERIFY(PersonPickerSecondDocument().IsNull());
        const IXMLDocument contract = IXMLDocument::LoadFromXML(u"<SzerződésMinta/>"_s);
        SetPersonPickerSecondDocument(contract);
        SetFirmPickerSecondDocument(contract);
        QVERIFY(IsModelContractDocument(PersonPickerSecondDocument()));
        QCOMPARE(FirmPickerSecondDocument(), contract);
        ReleasePickerSecondDocuments();
        QVERIFY(PersonPickerSecondDocument().IsNull());
        QVERIFY(FirmPickerSecondDocument().IsNull());
    }
};

QTEST_MAIN(TestUtv4PickLines)
#include "tst_Utv4PickLines.moc"
