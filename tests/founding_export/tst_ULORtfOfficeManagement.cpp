// The management chapter of the Kkt, the sole proprietorship and both bailiff's offices:
// the managing members, executive officers and office heads.

#include "LORtfChapterTestSupport.h"
#include "TestSupport.h"

#include "core/model/VerString.h"
#include "rtf/Utv4LORTFCommon.h"

#include <QtTest>

using namespace tv;
using namespace tv::founding;
using namespace tv::test;
using namespace tv::test::lortf;

namespace {

// The Kkt rows repeat this number in the clause "a XI. pont 3. alpontban", so a renumbered chapter
// means changing the heading and those rows together.
const QString KktTitle = u"XI. Az ügyvezetés és képviselet"_s;
const QString EcTitle = u"IX. Az ügyvezetés és képviselet"_s;
// Opens the numbered sub-points 3.1, 3.2 and so on. It serves both as expected text and as the
// pattern by which ItemHeadings and From recognise an item, so a changed indent makes items
// disappear from their results. The blank at the end separates the last RTF code from the text and
// belongs to the prefix.
const QString SubPoint = u"\\pard\\widctlpar\\fi-520\\li880\\sl405\\slmult0\\qj "_s;
const QString Point = u"\\pard\\widctlpar\\fi-360\\li360\\sl405\\slmult0\\qj "_s;

// Expected text goes through the same escaping as the exporter's helper provides, so comparisons
// built with it fix wording and layout, not the escaping itself.
QString Esc(const QString &Text)
{
    return rtf::EscapeRtf(Text);
}

// An empty Management leaves out <Ügyvezetés> altogether. That matters, because in the rows below
// the members with this element are the ones listed as managing.
QString KktMember(const QString &Name, const QString &Management = QString())
{
    return u"<Tag><SzemélyAdatok>"_s + NaturalPerson(Name) + u"</SzemélyAdatok>"_s +
           (Management.isEmpty() ? QString() : u"<Ügyvezetés>"_s + Management + u"</Ügyvezetés>"_s) + u"</Tag>"_s;
}

// Mandate is the mandate of the company as a whole, next to the member list, while the one given
// to KktMember belongs to a single member. When empty, its element is left out as well.
QString Kkt(const QString &Members, const QString &Mandate = QString())
{
    return u"<Tagok>"_s + Members + u"</Tagok>"_s +
           (Mandate.isEmpty() ? QString() : u"<ÜgyvezetésKépviselet>"_s + Mandate + u"</ÜgyvezetésKépviselet>"_s);
}

// Keeps the entries that open a sub-point and cuts off the layout codes, so that "3.2" and its
// title can be compared directly. An empty result means that no item was written.
QStringList ItemHeadings(const QStringList &Entries)
{
    QStringList out;
    for (const QString &e : Entries)
        if (e.startsWith(SubPoint))
            out.append(e.mid(SubPoint.size()));
    return out;
}

// Returns everything from the first entry with this prefix to the end of the chapter. The result
// is a single item only if the chapter has just one; without a match it is empty, and the size
// checks in the callers then fail before an entry is read by index.
QStringList From(const QStringList &Entries, const QString &Prefix)
{
    const qsizetype at = IndexStarting(Entries, Prefix);
    return at < 0 ? QStringList() : Entries.mid(at);
}

} // namespace

// The four deed types share the pattern of numbered points with lettered alternatives but differ
// in wording, count and numbering. The cases therefore address entries by fixed position and check
// the size of the chapter or item, so an added or dropped line shows up.
class TestULORtfOfficeManagement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        StartUpFoundingTest();
        SetProgramFileVersionForTests(u"4.26.2.0"_s);
    }
    void cleanupTestCase() { ShutDownFoundingTest(); }

    // --- Kkt

    void KktManagingMembers_data()
    {
        QTest::addColumn<QString>("members");
        QTest::addColumn<QStringList>("headings");
        QTest::addColumn<QStringList>("chosen");
        const QString heading = u".\\tab "_s + Esc(u"Természetes személy ügyvezető adatai:"_s) + u"\\par"_s;
        // The term element is present but empty, and the item is still expected to choose
        // "határozott időre szól.", so a fixed term is the default once a member has a mandate.
        const QString managing = u"<Megbízatás><MegbízatásIdeje/></Megbízatás><Képviselet>Együttes</Képviselet>"_s;
        // With no managing member all members are entitled, and one blank item 3.1 is written. The
        // single "határozott időre szól." comes from the company mandate in point 2; the blank
        // item selects nothing.
        QTest::newRow("none") << KktMember(u"Kovács Béla"_s) + KktMember(u"Nagy Éva"_s)
                              << QStringList{u"3.1"_s + heading}
                              << QStringList{u"minden tag jogosult."_s, u"határozott időre szól."_s};
        // Items are numbered by the member's place in the full list, not by a count of managing
        // members: only the second one manages, so the sole item is 3.2. Of the two fixed terms
        // expected, the first belongs to point 2 and the second to this item.
        QTest::newRow("the second of three")
            << KktMember(u"Kovács Béla"_s) + KktMember(u"Nagy Éva"_s, managing) + KktMember(u"Szabó Ede"_s)
            << QStringList{u"3.2"_s + heading}
            << QStringList{u"a XI. pont 3. alpontban meghatározott tag(ok) jogosult(ak)."_s,
                           u"határozott időre szól."_s, u"határozott időre szól."_s, u"együttes."_s};
        // Members one and three give items 3.1 and 3.3, with no 3.2 between them. The selections
        // follow document order: the clause of point 1, the term of point 2, two for the first
        // member, then three for the third, who also has a legal relationship filled in.
        QTest::newRow("the first and the third")
            << KktMember(u"Kovács Béla"_s, managing) + KktMember(u"Nagy Éva"_s) +
                   KktMember(u"Szabó Ede"_s,
                             Mandate(u"Munkaviszony"_s, u"2024-01-01"_s, true, {}) +
                                 u"<Képviselet>Önálló</Képviselet>"_s)
            << QStringList{u"3.1"_s + heading, u"3.3"_s + heading}
            << QStringList{u"a XI. pont 3. alpontban meghatározott tag(ok) jogosult(ak)."_s,
                           u"határozott időre szól."_s,
                           u"határozott időre szól."_s,
                           u"együttes."_s,
                           u"határozatlan időre szól."_s,
                           u"önálló."_s,
                           u"munkaviszonyban látja el."_s};
    }
    void KktManagingMembers()
    {
        QFETCH(QString, members);
        QFETCH(QStringList, headings);
        QFETCH(QStringList, chosen);
        const QStringList c = ChapterOf(tlotKKTTársaságiSzerződés, Kkt(members), KktTitle);
        QCOMPARE(ItemHeadings(c), headings);
        QCOMPARE(Chosen(c), chosen);
        // Points 1 and 2 take 14 entries, then 21 lines per item.
        QCOMPARE(c.size(), 14 + 21 * headings.size());
    }

    void KktBlankItem()
    {
        const QStringList c =
            ChapterOf(tlotKKTTársaságiSzerződés, Kkt(KktMember(u"Kovács Béla"_s) + KktMember(u"Nagy Éva"_s)), KktTitle);
        // Two members without a mandate still give one blank item, so the rest of the chapter from
        // here on is exactly that item.
        const QStringList item = From(c, SubPoint);
        QCOMPARE(item.size(), 21);
        QVERIFY(Chosen(item).isEmpty());
        QVERIFY(Values(item).isEmpty());
        const QStringList t = Texts(item);
        // Positions within an item: 0 is the numbered title, 1 opens a), 15 opens f) and 18 opens
        // g). Each of the last two is followed by two alternatives, which ends the item at 20.
        QCOMPARE(t[1], u"a)\tTermészetes személy adatai:"_s);
        QCOMPARE(t[15], u"f)\tKépviseleti joga"_s);
        QCOMPARE(t[18], u"g)\tA vezető tisztségviselő a társaság ügyvezetését"_s);
        QCOMPARE(item[1], u"\\pard\\widctlpar\\fi-360\\li1240\\sl405\\slmult0\\qj\\i a)\\i0\\tab "_s +
                              Esc(u"Természetes személy adatai:"_s) + u"\\par"_s);
        // The last alternative has no \pard of its own, because in RTF a paragraph keeps the
        // previous layout until it is reset.
        QCOMPARE(item[20], u"\\i gb)\\i0\\tab "_s + Esc(u"munkaviszonyban látja el."_s) + u"\\par"_s);
    }

    void KktCompanyMandate_data()
    {
        QTest::addColumn<QString>("mandate");
        QTest::addColumn<QStringList>("chosen");
        // No mandate at all still selects the fixed term, but no legal relationship.
        QTest::newRow("empty") << QString() << QStringList{u"határozott időre szól."_s};
        QTest::newRow("indefinite, mandate contract")
            << MandateBody(u"MegbízásiJogviszony"_s, u"2024-01-01"_s, true, {})
            << QStringList{u"határozatlan időre szól."_s, u"megbízási jogviszonyban látja el."_s};
    }
    void KktCompanyMandate()
    {
        QFETCH(QString, mandate);
        QFETCH(QStringList, chosen);
        const QStringList c = ChapterOf(tlotKKTTársaságiSzerződés, Kkt(KktMember(u"Kovács Béla"_s), mandate), KktTitle);
        // Entries 0 to 2 are point 1, 3 to 12 are point 2, and 13 opens point 3. Cutting out point
        // 2 keeps the selections of the other points out of the comparison.
        const QStringList point2 = c.mid(3, 10);
        QCOMPARE(point2[0], Point + u"2.\\tab "_s + Esc(u"A társaság ügyvezetésére jogosult minden tag"_s) + u"\\par"_s);
        QCOMPARE(Chosen(point2), chosen);
        QCOMPARE(c[13], Point + u"3.\\tab "_s + Esc(u"A társaság ügyvezetésére és képviseletére jogosult tag(ok):"_s) +
                            u"\\par"_s);
    }

    // --- egyéni cég

    void EcPointOne_data()
    {
        QTest::addColumn<QString>("management");
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<QStringList>("headings");
        // An own mandate with a start date and the indefinite flag. The officer below has the flag
        // off and an expiry date instead, so the selections of the two can be told apart.
        const QString own = u"<Megbízatás><MegbízatásKezdete>2024-01-01</MegbízatásKezdete>"
                            u"<Határozatlan>true</Határozatlan></Megbízatás>"_s;
        const QString officer = u"<Ügyvezető>"_s + NaturalPerson(u"Kiss Anna"_s) +
                                Mandate(u"MegbízásiJogviszony"_s, {}, false, u"2027-01-01"_s) +
                                u"<KépviseletiJog>Önálló</KépviseletiJog></Ügyvezető>"_s;
        const QString a = u"az egyéni cégben fennálló tagsági jogviszony keretében a tag látja el."_s;
        const QString b = u"vezető tisztségviselő látja el."_s;
        // With nothing filled neither alternative of point 1 is selected, yet one blank item is
        // written under point 3.
        QTest::newRow("neither") << QString() << QStringList{} << QStringList{u"3.1.\\par"_s};
        // The own mandate and the officers do not exclude each other, so a) and b) are both
        // chosen. The indefinite term comes from the own mandate; after it each of the two
        // officers adds the same three selections.
        QTest::newRow("both")
            << own + officer + officer
            << QStringList{a, b, u"határozatlan időre szól."_s, u"határozott időre szól."_s, u"önálló."_s,
                           u"megbízási jogviszonyban látja el."_s, u"határozott időre szól."_s, u"önálló."_s,
                           u"megbízási jogviszonyban látja el."_s}
            << QStringList{u"3.1.\\par"_s, u"3.2.\\par"_s};
        // The indefinite flag is missing here, and the expiry date gives a fixed term. With no
        // officer, item 3.1 stays blank.
        QTest::newRow("own mandate, fixed")
            << u"<Megbízatás><MegbízatásKezdete>2024-01-01</MegbízatásKezdete>"
               u"<MegbízatásLejárta>2026-01-01</MegbízatásLejárta></Megbízatás>"_s
            << QStringList{a, u"határozott időre szól."_s} << QStringList{u"3.1.\\par"_s};
    }
    void EcPointOne()
    {
        QFETCH(QString, management);
        QFETCH(QStringList, chosen);
        QFETCH(QStringList, headings);
        const QStringList c = ChapterOf(tlotEgyéniCégAlapítóOkirat,
                                        u"<ÜgyvezetésKépviselet>"_s + management + u"</ÜgyvezetésKépviselet>"_s, EcTitle);
        QCOMPARE(Chosen(c), chosen);
        QCOMPARE(ItemHeadings(c), headings);
        // Points 1 to 3 take 11 entries, then 21 lines per item.
        QCOMPARE(c.size(), 11 + 21 * headings.size());
        QCOMPARE(c[10], Point + u"3.\\tab "_s + Esc(u"Az egyéni cég ügyvezetésére jogosult ügyvezető:"_s) + u"\\par"_s);
        // Point 2 takes entries 3 to 9. Its closing line reads "önálló." in every row, even with
        // nothing filled, and does not appear among the selections of the empty row, so it is
        // plain text and not an alternative.
        QCOMPARE(Texts(c.mid(3, 7)).last(), u"d)\tképviseleti joga önálló."_s);
    }

    // The lettering of an item goes from f) straight to h), and the sub-letters follow with ha)
    // and hb). The gap is expected here; the Kkt item has g) in the same place.
    void EcItemSkipsG()
    {
        const QStringList c = ChapterOf(tlotEgyéniCégAlapítóOkirat, QString(), EcTitle);
        const QStringList item = From(c, SubPoint);
        QCOMPARE(item.size(), 21);
        // Unlike in the Kkt, the item title is the bare number. The description moves down to a),
        // which still leaves 21 entries.
        QCOMPARE(item[0], SubPoint + u"3.1.\\par"_s);
        const QStringList t = Texts(item);
        QCOMPARE(t[0], u"3.1."_s);
        QCOMPARE(t[1], u"a)\tTermészetes személy ügyvezető adatai:"_s);
        QCOMPARE(t.mid(15), (QStringList{u"f)\tKépviseleti joga"_s, u"fa)\tönálló."_s, u"fb)\tegyüttes."_s,
                                         u"h)\tA vezető tisztségviselő az egyéni cég ügyvezetését"_s,
                                         u"ha)\tmegbízási jogviszonyban látja el."_s,
                                         u"hb)\tmunkaviszonyban látja el."_s}));
        QCOMPARE(item[18], u"\\pard\\widctlpar\\fi-360\\li1240\\sl405\\slmult0\\qj\\i h)\\i0\\tab "_s +
                               Esc(u"A vezető tisztségviselő az egyéni cég ügyvezetését"_s) + u"\\par"_s);
    }

    // --- végrehajtói iroda

    void OfficeHeads_data()
    {
        QTest::addColumn<QString>("heads");
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<QStringList>("values");
        // An empty <Irodavezető/> yields the full block of labels with no value and no selection.
        QTest::newRow("no data") << u"<Irodavezető/>"_s << QStringList{} << QStringList{};
        // An indefinite flag and an expiry date are given together. Neither wins: both terms are
        // chosen and both dates are printed.
        QTest::newRow("both term values")
            << u"<Irodavezető><Név>Bíró Géza</Név><Lakcím>"_s + Address(u"Eger"_s) + u"</Lakcím><HivataliHelyiség>"_s +
                   Address(u"Hatvan"_s) + u"</HivataliHelyiség>"_s + Term(u"2024-01-01"_s, true, u"2030-01-01"_s) +
                   u"<KépviseletiJog>Önálló</KépviseletiJog></Irodavezető>"_s
            << QStringList{u"határozott időre szól."_s, u"határozatlan időre szól."_s, u"önálló."_s}
            << QStringList{u"Bíró Géza"_s, u"Eger"_s, u"Hatvan"_s, rtf::FormatLoDate(u"2024-01-01"_s),
                           rtf::FormatLoDate(u"2030-01-01"_s)};
    }
    void OfficeHeads()
    {
        QFETCH(QString, heads);
        QFETCH(QStringList, chosen);
        QFETCH(QStringList, values);
        const QStringList c =
            ChapterOf(tlotVégrehajtóiIrodaAlapítóOkirat,
                      u"<ÜgyvezetésKépviselet>"_s + heads + u"</ÜgyvezetésKépviselet>"_s, u"XII. Az irodavezető"_s);
        // One title, twelve entries for the office head, and the closing point 2.
        QCOMPARE(c.size(), 14);
        QCOMPARE(c[0], Point + u"1.\\tab "_s +
                           Esc(u"A végrehajtó iroda ügyvezetésére jogosult irodavezető végrehajtó:"_s) + u"\\par"_s);
        QCOMPARE(c[1], u"\\pard\\widctlpar\\fi-360\\li720\\sl405\\slmult0\\qj 1.\\tab "_s + Esc(u"Irodavezető adatai"_s) +
                           u"\\par"_s);
        QVERIFY(c[2].startsWith(u"\\pard\\widctlpar\\fi-360\\li1080\\sl405\\slmult0\\qj\\i a)\\i0\\tab N\\'e9v"_s));
        // The row data has no column for the fixed term, so the number of selections stands in for
        // it: 0 in the empty row, 3 in the filled one. A new row that selects two or more
        // alternatives without the fixed term would need a different condition.
        QCOMPARE(c[6], u"\\pard\\widctlpar\\fi-480\\li1560\\sl405\\slmult0\\qj\\i da)\\i0\\tab"_s +
                           rtf::LoChoiceStart(chosen.size() > 1) + u' ' + Esc(u"határozott időre szól."_s) +
                           rtf::LoChoiceEnd(chosen.size() > 1) + u"\\par"_s);
        QCOMPARE(c.last(), Point + u"2.\\tab "_s +
                               Esc(u"A végrehajtói iroda képviseletét az ügyvezetésre jogosult irodavezető(k) "
                                   u"látja(ák) el."_s) +
                               u"\\par"_s);
        QCOMPARE(Chosen(c), chosen);
        QCOMPARE(Values(c), values);
        // Leaves out the opening and closing points, entries 0 and 13. A filled entry holds its
        // value after a line break, so keeping the first line lets the filled and the empty row
        // share one list of labels.
        QStringList labels = Texts(c).mid(1, 12);
        for (QString &l : labels)
            l = l.section(u'\n', 0, 0);
        QCOMPARE(labels,
                 (QStringList{u"1.\tIrodavezető adatai"_s, u"a)\tNév"_s, u"b)\tLakcím"_s, u"c)\tHivatali helyiség címe"_s,
                              u"d)\tAz irodavezetői megbízatás"_s, u"da)\thatározott időre szól."_s,
                              u"db)\thatározatlan időre szól."_s, u"e)\tA megbízatás kezdő időpontja"_s,
                              u"f)\tA megbízatás lejárta"_s, u"g)\tKépviseleti joga"_s, u"ga)\tönálló."_s,
                              u"gb)\tegyüttes."_s}));
    }

    // The sole member manages the office, so there are no alternatives and no items, just four
    // points. With a start date alone, point 3 states an indefinite term.
    void SingleMemberOffice()
    {
        const QStringList c = ChapterOf(
            tlotEszVégrehajtóiIrodaAlapítóOkirat,
            u"<ÜgyvezetésKépviselet><MegbízatásKezdete>2024-06-01</MegbízatásKezdete></ÜgyvezetésKépviselet>"_s,
            u"XII. Az irodavezető és képviselet"_s);
        QCOMPARE(c.size(), 4);
        QCOMPARE(c[0], Point + u"1.\\tab "_s + Esc(u"A végrehajtói iroda ügyvezetésére és képviseletére a tag jogosult."_s) +
                           u"\\par"_s);
        // Points 3 and 4 carry no \pard and go on in the layout set before them, so the expected
        // text begins with the number.
        QCOMPARE(c[2], u"3.\\tab "_s + Esc(u"Az irodavezető megbízatása határozatlan időre szól."_s) + u"\\par"_s);
        QCOMPARE(c[3], u"4.\\tab "_s + Esc(u"Az irodavezetői megbízatás kezdő időpontja"_s) + u"\\line\\b\\cf1 "_s +
                           Esc(rtf::FormatLoDate(u"2024-06-01"_s)) + u"\\cf0\\b0\\par"_s);
    }
};

// Runs on a core application without a window system, which suffices as these cases only compare
// text.
QTEST_GUILESS_MAIN(TestULORtfOfficeManagement)
#include "tst_ULORtfOfficeManagement.moc"
