/*
 * Pins how the address, person, legal person and activity records become text, when they count as
 * empty, and how an address is read out of XML. Each test fills its own records and compares them
 * with literal expected values, so no test depends on another. The file-local Address helper
 * supplies the short addresses the person tests need.
 */
#include "core/model/Utv4Records.h"

#include <QTest>

using namespace tv;
using namespace Qt::StringLiterals;

namespace {

// Sets country and place and leaves the other parts empty, so the text is the place alone, or "AT-
// Wien" with a foreign country.
TCím Address(const QString &ország, const QString &hely)
{
    TCím c;
    c.Ország = ország;
    c.Hely = hely;
    return c;
}

} // namespace

class TestUtv4Records final : public QObject
{
    Q_OBJECT

private slots:
    void addressAsString()
    {
        TCím c;
        QVERIFY(c.IsEmpty());
        c.Irsz = u"1051"_s;
        c.Hely = u"Budapest"_s;
        c.Kerület = u"V."_s;
        c.Terület = u"Nádor"_s;
        c.Jelleg = u"utca"_s;
        c.Hsz = u"7."_s;
        c.Lépcsőház = u"A"_s;
        c.Szint = u"2."_s;
        c.Ajtó = u"3"_s;
        // "ker.", "lph.", "em." and "ajtó" come from AsString; the dots after V, 7 and 2 are part
        // of the stored values.
        QCOMPARE(c.AsString(), u"1051 Budapest V. ker. Nádor utca 7. A lph. 2. em. 3 ajtó"_s);
        QVERIFY(!c.IsEmpty());
        c.Clear();
        QCOMPARE(c.AsString(), QString());
        // Blanks alone are no address.
        c.Hely = u"  "_s;
        QVERIFY(c.IsEmpty());
    }

    void addressIsHungarian_data()
    {
        // Qt Test calls the slot of the same name once per row. A missing country counts as
        // Hungarian and case is ignored, but "HUN" must fail, which rules out a prefix test.
        QTest::addColumn<QString>("country");
        QTest::addColumn<bool>("hungarian");
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("HU") << u"HU"_s << true;
        QTest::newRow("hu") << u"hu"_s << true;
        QTest::newRow("AT") << u"AT"_s << false;
        QTest::newRow("HUN") << u"HUN"_s << false;
    }
    void addressIsHungarian()
    {
        QFETCH(QString, country);
        QFETCH(bool, hungarian);
        QCOMPARE(Address(country, u"X"_s).IsHungarian(), hungarian);
    }

    void readAddressNode()
    {
        // The first TagoltCím holds a blank only and is passed over; the second is taken, without
        // its unknown element. Reading on into the third would leave Eger as the place.
        auto doc = IXMLDocument::LoadFromXML(
            u"<Személymutató a=\"1\"><Név>Kiss Anna</Név>"
            "<Lakóhely><TagoltCím><Hely> </Hely></TagoltCím></Lakóhely>"
            "<KülföldiLakóhely><!--k--><TagoltCím><Ország>AT</Ország><Hely> Wien </Hely><Ker>1</Ker>"
            "<Ismeretlen>x</Ismeretlen><Hsz>1</Hsz><Hsz>2</Hsz></TagoltCím></KülföldiLakóhely>"
            "<Harmadik><TagoltCím><Hely>Eger</Hely></TagoltCím></Harmadik>"
            "</Személymutató>"_s);
        const IXMLNode person = doc.DocumentElement();
        TCím c = Address(u"HU"_s, u"régi"_s);
        ReadAddressNode(person, c);
        // The first structured address that holds anything, trimmed, later parts overwriting.
        QCOMPARE(c.Ország, u"AT"_s);
        QCOMPARE(c.Hely, u"Wien"_s);
        QCOMPARE(c.Kerület, u"1"_s);
        QCOMPARE(c.Hsz, u"2"_s);
        QCOMPARE(c.AsString(), u"AT- Wien 1 ker. 2"_s);

        // Text and attribute nodes hold no address; the record is emptied all the same.
        ReadAddressNode(person.ChildNodes()[0].ChildNodes()[0], c);
        QVERIFY(c.IsEmpty());
        c.Hely = u"régi"_s;
        ReadAddressNode(person.AttributeNodes()[0], c);
        QVERIFY(c.IsEmpty());
        c.Hely = u"régi"_s;
        // Lakóhely has a structured address but a blank one, so nothing is found and the record
        // still ends up empty.
        ReadAddressNode(person.ChildNodes()[1], c);
        QVERIFY(c.IsEmpty());
    }

    void naturalPersonAsString()
    {
        TTSzemély p;
        p.Név = u"Kiss Anna"_s;
        // An empty address must leave no trace, not even a doubled separator, in either text
        // below.
        p.AddCím(TCím());
        p.AddCím(Address({}, u"Eger"_s));
        p.AddCím(Address(u"AT"_s, u"Wien"_s));
        QCOMPARE(p.AsString(), u"Kiss Anna; Eger; AT- Wien"_s);
        QCOMPARE(p.CímekAsString(), u"Eger\r\nAT- Wien"_s);
        QVERIFY(!p.IsEmpty());
        // Addresses follow a name only.
        p.Név.clear();
        // The text is empty while the record is not: the addresses are still there. Callers cannot
        // take an empty text for an empty record.
        QCOMPARE(p.AsString(), QString());
        QVERIFY(!p.IsEmpty());
        p.Clear();
        QVERIFY(p.IsEmpty());
        QVERIFY(p.Címek.isEmpty());
    }

    void legalPersonAsString()
    {
        TNTSzemély f;
        QVERIFY(f.IsEmpty());
        f.NyilvántartásiSzám = u"123"_s;
        f.Székhely = Address({}, u"Eger"_s);
        QCOMPARE(f.AsString(), QString());
        QVERIFY(!f.IsEmpty());
        f.Elnevezés = u"Minta Alapítvány"_s;
        f.KépviseletreJogosult.AddCím(Address({}, u"Pécs"_s)); // no name: not shown
        QCOMPARE(f.AsString(), u"Minta Alapítvány; ny. sz.: 123; Eger"_s);
        f.Cégjegyzékszám = u"01-09-000001"_s;
        f.KépviseletreJogosult.Név = u"Kiss Anna"_s;
        // The representative's own text is nested whole, so its address follows the name after the
        // same "; ".
        QCOMPARE(f.AsString(), u"Minta Alapítvány; ny. sz.: 123; cjsz.: 01-09-000001; Eger; képv.: Kiss Anna; Pécs"_s);
        f.Clear();
        QVERIFY(f.IsEmpty());
        QVERIFY(f.KépviseletreJogosult.Címek.isEmpty());
    }

    void activityListOrdering()
    {
        TTevékenységiKörList list;
        list.Add({u"6201"_s, u"számítógépes programozás"_s});
        list.Add({u"4791"_s, u"Ékszer-kiskereskedelem"_s});
        list.Add({u"7022"_s, u"Üzletviteli tanácsadás"_s});
        list.Add({u"6920"_s, u"Számviteli tevékenység"_s});
        list.Add({u"4110"_s, u"Épületépítési projekt szervezése"_s});
        list.Sort();
        // Ordinal, case-sensitive: capitals first, accented capitals after z.
        QStringList order;
        // The codes stand for the names here: S, s, É before k, É before p, Ü gives 6920, 6201,
        // 4791, 4110, 7022.
        for (const TRTevékenységiKör &k : list)
            order << k.TEÁOR;
        QCOMPARE(order, (QStringList{u"6920"_s, u"6201"_s, u"4791"_s, u"4110"_s, u"7022"_s}));

        // Equality is by name alone, exactly.
        QVERIFY(list.Contains({QString(), u"Számviteli tevékenység"_s}));
        QVERIFY(!list.Contains({u"6920"_s, u"számviteli tevékenység"_s}));
        // Remove returns the index the entry had, here the last of five, and -1 when no name
        // matches.
        QCOMPARE(list.Remove({QString(), u"Üzletviteli tanácsadás"_s}), 4);
        QCOMPARE(list.Remove({QString(), u"Üzletviteli tanácsadás"_s}), -1);
        QCOMPARE(list.Count(), 4);
    }
};

// The class with Q_OBJECT is defined in a source file, so the moc output has to be included after
// it.
QTEST_GUILESS_MAIN(TestUtv4Records)
#include "tst_Utv4Records.moc"
