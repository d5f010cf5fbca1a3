// The profit-distribution chapter of every type: the proportional or deviating shares with
// the member blocks, the dividend entitlement and its day, the interim dividend, and the
// profit and loss ratios of the partnerships.

#include "LoChapterTests.h"
#include "TestSupport.h"

#include "core/model/VerString.h"

#include <QRegularExpression>
#include <QtTest>

using namespace tv;
using namespace tv::founding;
using namespace tv::test;
using namespace tv::test::lochapter;

namespace {

// Heading passed to ExportChapter as its last argument. The single-member Zrt, the sole trader and
// the partnerships number or word this chapter differently, so their rows and tests spell out
// their own heading.
const QString Profit = u"X. A nyereség felosztása"_s;
// Expected texts of the marked choices are compared whole with the output of Chosen, so every
// letter and the closing full stop count.
const QString Proportional = u"a törzsbetétek arányában oszlik meg."_s;
const QString Deviating = u"nem a törzsbetétek arányban oszlik meg."_s;
const QString AtDecision = u"az osztalékfizetésről szóló döntés meghozatalának időpontjában a társasággal szemben a "
                           u"tagsági jogai gyakorlására jogosult."_s;
// Starts with a dash because the supervisory-board condition opens the sentence. The Zrt row of
// SingleMemberTexts appends one more sentence to it, while the bailiff's office has a wording of
// its own and cannot reuse it.
const QString InterimYes = u"- ha a társaságnál felügyelőbizottság működik, a felügyelőbizottság jóváhagyása mellett "
                           u"- jogosult osztalékelőleg fizetéséről határozni."_s;
const QString InterimNo = u"nem jogosult osztalékelőleg fizetéséről határozni."_s;

// Data must be finished XML, since it is pasted in without escaping. An empty Share leaves the
// whole Részesedés element out rather than writing an empty one, which is how a member without a
// deviating share is described.
QString Member(const QString &Data, const QString &Share = QString())
{
    QString s = u"<Tag>"_s + Data;
    if (!Share.isEmpty())
        s += u"<Részesedés><Arány>"_s + Share + u"</Arány></Részesedés>"_s;
    return s + u"</Tag>"_s;
}

// The element is written even for an empty Inner, so a test can tell an untouched distribution
// block from an absent one.
QString Distribution(const QString &Inner)
{
    return u"<NyereségFelosztás>"_s + Inner + u"</NyereségFelosztás>"_s;
}

// Nests the entitlement inside Distribution, so the result can be handed to ExportChapter as it
// is. Entitled with an empty string gives two empty nested elements.
QString Entitled(const QString &Inner)
{
    return Distribution(u"<OsztalékraJogosult>"_s + Inner + u"</OsztalékraJogosult>"_s);
}

// Each ratio is left out on its own when empty, so a row can give a loss ratio without a profit
// ratio. Inside this function the parameter Profit hides the chapter heading of the same name.
QString Ratios(const QString &Profit, const QString &Loss)
{
    QString s = u"<Részesedés>"_s;
    if (!Profit.isEmpty())
        s += u"<NyereségArány>"_s + Profit + u"</NyereségArány>"_s;
    if (!Loss.isEmpty())
        s += u"<VeszteségArány>"_s + Loss + u"</VeszteségArány>"_s;
    return s + u"</Részesedés>"_s;
}

// The entries from the member blocks of point 4 up to point 5.
QStringList Blocks(const QStringList &Chapter)
{
    // The lookup matches a complete entry, so the heading has to be given in its escaped RTF form.
    // In it \'e9 stands for é and \'e1 for á.
    const qsizetype from = Chapter.indexOf(P + u"4.\\tab Az eredm\\'e9ny feloszt\\'e1sa\\par"_s);
    qsizetype to = from + 1;
    while (to < Chapter.size() && !Chapter[to].startsWith(P + u"5."_s))
        ++to;
    // With point 4 at index 3 and point 5 at index 13 this takes the 9 entries from 4 to 12.
    // Without a point 5 the rest of the chapter is returned. Without a point 4 from is -1, the
    // scan above still runs harmlessly from index 0, and an empty list is returned.
    return from < 0 ? QStringList{} : Chapter.mid(from + 1, to - from - 1);
}

} // namespace

// Qt Test calls the slot ending in _data first to fill a table, then runs the matching test once
// per row. A test puts an XML fragment into a deed of the wanted type, exports one chapter as a
// list of RTF entries, and checks it three ways: Texts for the readable wording, Chosen for the
// marked alternatives, and raw entries where the layout codes matter. Column names and types must
// agree between addColumn, the rows and QFETCH.
class TestULORtfProfit : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test, so the start-up and the fixed version string
    // hold for all tests of the class.
    void initTestCase()
    {
        StartUpFoundingTest();
        SetProgramFileVersionForTests(u"4.26.2.0"_s);
    }
    void cleanupTestCase() { ShutDownFoundingTest(); }

    // A single deviating share changes the whole chapter: the choice in point 3 switches, and
    // every member gets a numbered block, even those without a share. If nobody has one, a single
    // blank block is expected.
    void KftShares_data()
    {
        QTest::addColumn<QString>("members");
        QTest::addColumn<QString>("split");
        QTest::addColumn<QStringList>("blocks");
        // The blank form and the filled list open with the same 4.1 line, but their labels differ:
        // in the blank block they end in a colon, in a filled one they do not.
        const QString empty = u"4.1.\tA tagot megillető, a törzsbetét arányától eltérő részesedés:"_s;
        QTest::newRow("no member") << QString() << Proportional
                                   << QStringList{empty, u"a)\tA tag neve (elnevezése):"_s,
                                                  u"b)\tA tag részesedésének mértéke:"_s};
        // Kiss Anna is in the data, yet her name is not expected in the output, because without
        // any deviating share the block stays blank.
        QTest::newRow("no share") << Member(Person(u"Kiss Anna"_s)) << Proportional
                                  << QStringList{empty, u"a)\tA tag neve (elnevezése):"_s,
                                                 u"b)\tA tag részesedésének mértéke:"_s};
        // The decimal point of 33.33 in the XML becomes a comma and gets a percent sign, 33,33%.
        // Members one and three have no share, so their label b) stands without a value. The third
        // is built from a person and a firm, and the person's name is the one expected.
        QTest::newRow("one share")
            << Member(Person(u"Kiss Anna"_s)) + Member(Firm(u"Alfa Kft."_s), u"33.33"_s) +
                   Member(Both(u"Nagy Béla"_s, u"Béta Bt."_s))
            << Deviating
            << QStringList{empty,
                           u"a)\tA tag neve (elnevezése)\nKiss Anna"_s,
                           u"b)\tA tag részesedésének mértéke"_s,
                           u"4.2.\tA tagot megillető, a törzsbetét arányától eltérő részesedés:"_s,
                           u"a)\tA tag neve (elnevezése)\nAlfa Kft."_s,
                           u"b)\tA tag részesedésének mértéke\n33,33%"_s,
                           u"4.3.\tA tagot megillető, a törzsbetét arányától eltérő részesedés:"_s,
                           u"a)\tA tag neve (elnevezése)\nNagy Béla"_s,
                           u"b)\tA tag részesedésének mértéke"_s};
    }
    void KftShares()
    {
        QFETCH(QString, members);
        QFETCH(QString, split);
        QFETCH(QStringList, blocks);
        // An empty members string omits the Tagok element altogether, so the first row covers a
        // deed with no member list, not one with an empty list.
        const QString inner = members.isEmpty() ? QString() : u"<Tagok>"_s + members + u"</Tagok>"_s;
        const QStringList c = ExportChapter(tlotKftTársaságiSzerződés, inner, Profit);
        // Comparing against a one-element list also proves that the opposite alternative is not
        // marked.
        QCOMPARE(Chosen(c), QStringList{split});
        QCOMPARE(Texts(Blocks(c)), blocks);
        // Both sides are cut to 45 characters, which ends right after \qj, so this pins the
        // paragraph layout. The number 4.1. is covered by the text comparison above. Using
        // value(0) yields an empty string for an empty list instead of reading out of range.
        QCOMPARE(Blocks(c).value(0).left(45), u"\\pard\\widctlpar\\fi-520\\li880\\sl405\\slmult0\\qj 4.1.\\tab"_s.left(45));
        // Points 1 and 2 are the clauses, 3 the choice.
        const QStringList t = Texts(c);
        QVERIFY(t[0].startsWith(u"1.\tA társaság saját tőkéjéből a tagok javára, azok tagsági jogviszonyára figyelemmel"_s));
        QVERIFY(t[1].startsWith(u"2.\tA tagot a társaságnak a tag javára történő kifizetések céljából"_s));
        QCOMPARE(t[2], u"3.\tAz eredmény a tagok között"_s);
    }

    // Qt Test checks the type of each streamed value against its column, so the enumerators go in
    // as int and the test casts them back to TLOType.
    void Entitlement_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("entitled");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("chosen");
        // Has no leading space: in the dotted line the dots run straight into it, and the dated
        // line brings its own space.
        const QString tail = u"napjáig a társasággal szemben a tagsági jogai gyakorlására jogosult volt."_s;
        // The blank form has 11 dots for the month and 10 for the day, with no spaces around them.
        // The Zrt wording below uses three dots with spaces instead, so the two cannot share a
        // string.
        const QString dots = u"b)\ta tárgyév"_s + QString(11, u'.') + u"hónap"_s + QString(10, u'.') + tail;
        // The XML date has the month-and-day form --MM-DD. Leading zeros are dropped in print, so
        // --03-15 reads 3. hónap 15.
        const QString given = u"a tárgyév 3. hónap 15. "_s + tail;
        const int kft = tlotKftTársaságiSzerződés;
        QTest::newRow("nothing") << kft << QString() << dots << QStringList{Proportional};
        QTest::newRow("date") << kft << u"<DátumigTagságiJog>--03-15</DátumigTagságiJog>"_s << u"b)\t"_s + given
                              << QStringList{Proportional, given};
        // The two entitlement conditions do not exclude each other. With both given, both are
        // marked, in the order of the document.
        QTest::newRow("both") << kft
                              << u"<DöntéskorTagságiJog>true</DöntéskorTagságiJog><DátumigTagságiJog>--03-15"
                                 u"</DátumigTagságiJog>"_s
                              << u"b)\t"_s + given << QStringList{Proportional, AtDecision, given};
        // An empty date element has to behave like a missing one: the dotted line stays and
        // alternative b) is not marked.
        QTest::newRow("empty date") << kft << u"<DátumigTagságiJog></DátumigTagságiJog>"_s << dots
                                    << QStringList{Proportional};
        // 30 February exists in no year, so the value is treated as no date at all and must not
        // appear in the text.
        QTest::newRow("invalid date") << kft << u"<DátumigTagságiJog>--02-30</DátumigTagságiJog>"_s << dots
                                      << QStringList{Proportional};
        const QString zrtTail = u" napjáig a társasággal szemben a részvényesi jogai gyakorlására jogosult volt."_s;
        QTest::newRow("Zrt date") << int(tlotZrtAlapszabály) << u"<DátumigTagságiJog>--03-15</DátumigTagságiJog>"_s
                                  << u"b)\ta tárgyév 3. hónap 15."_s + zrtTail
                                  << QStringList{u"a részvény névértékével arányosan oszlik meg."_s,
                                                 u"a tárgyév 3. hónap 15."_s + zrtTail};
        QTest::newRow("Zrt no date") << int(tlotZrtAlapszabály) << QString()
                                     << u"b)\ta tárgyév ... hónap ... napjáig a társasággal szemben a részvényesi "
                                        u"jogai gyakorlására jogosult volt."_s
                                     << QStringList{u"a részvény névértékével arányosan oszlik meg."_s};
        // Here --12-01 shows the zero being dropped from the day while a two-digit month stays
        // whole. The sentence names the office in place of the company, which is why the shared
        // tail does not fit.
        QTest::newRow("office date")
            << int(tlotVégrehajtóiIrodaAlapítóOkirat) << u"<DátumigTagságiJog>--12-01</DátumigTagságiJog>"_s
            << u"b)\ta tárgyév 12. hónap 1. napjáig a végrehajtói irodával szemben a tagsági jogai gyakorlására "
               u"jogosult volt."_s
            << QStringList{Proportional, u"a tárgyév 12. hónap 1. napjáig a végrehajtói irodával szemben a tagsági "
                                         u"jogai gyakorlására jogosult volt."_s};
    }
    void Entitlement()
    {
        QFETCH(int, type);
        QFETCH(QString, entitled);
        QFETCH(QString, line);
        QFETCH(QStringList, chosen);
        const QStringList c = ExportChapter(TLOType(type), Entitled(entitled), Profit);
        const QStringList t = Texts(c);
        // The pattern has to match a complete entry, and the dot does not match a line break, so
        // this finds the one-line entry of point 5.
        const qsizetype at = t.indexOf(QRegularExpression(u"^5\\.\t.*"_s));
        QVERIFY(at > 0);
        // Alternative a) follows point 5 directly and b) comes after it, hence the offset of 2. If
        // the chapter is too short, value returns an empty string and the comparison fails
        // cleanly.
        QCOMPARE(t.value(at + 2), line);
        QCOMPARE(Chosen(c), chosen);
    }

    // A three-state flag: true marks the permission, false marks the refusal, and an empty value
    // marks neither. The types with several members also show the choice on proportional shares,
    // because Distribution carries no deviating share.
    void Interim_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("chosen");
        const int kft = tlotKftTársaságiSzerződés;
        QTest::newRow("Kft true") << kft << Profit << u"true"_s << QStringList{Proportional, InterimYes};
        QTest::newRow("Kft false") << kft << Profit << u"false"_s << QStringList{Proportional, InterimNo};
        QTest::newRow("Kft neither") << kft << Profit << QString() << QStringList{Proportional};
        // With one member there is nothing to divide between members, so Proportional is missing
        // from the expected list here and in the other single-member rows.
        QTest::newRow("single-member Kft") << int(tlotEgyszemélyesKftAlapítóOkirat) << Profit << u"true"_s
                                           << QStringList{InterimYes};
        QTest::newRow("single-member Kft neither") << int(tlotEgyszemélyesKftAlapítóOkirat) << Profit << QString()
                                                   << QStringList{};
        QTest::newRow("single-member Zrt") << int(tlotEgyszemélyesZrtAlapszabály) << u"VIII. A nyereség felosztása"_s
                                           << u"false"_s << QStringList{InterimNo};
        QTest::newRow("single-member office")
            << int(tlotEszVégrehajtóiIrodaAlapítóOkirat) << Profit << u"true"_s
            << QStringList{u"- ha a végrehajtói irodánál felügyelőbizottság működik, a felügyelőbizottság jóváhagyása "
                           u"mellett - jogosult osztalékelőleg fizetéséről határozni."_s};
    }
    void Interim()
    {
        QFETCH(int, type);
        QFETCH(QString, heading);
        QFETCH(QString, value);
        QFETCH(QStringList, chosen);
        // The element is written for every row, so the rows without a value test an empty flag
        // rather than a missing one.
        const QString element = u"<OsztalékelőlegrőlÜgyvezetésHatározhat>"_s + value +
                                u"</OsztalékelőlegrőlÜgyvezetésHatározhat>"_s;
        QCOMPARE(Chosen(ExportChapter(TLOType(type), Distribution(element), heading)), chosen);
    }

    // The lines are openings, not full texts, so a long clause can be pinned by its first words.
    // There must still be one line for each entry of the chapter, in order.
    void SingleMemberTexts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("single-member Kft")
            << int(tlotEgyszemélyesKftAlapítóOkirat) << Profit
            << QStringList{u"1.\tA társaság saját tőkéjéből a tag javára, annak tagsági jogviszonyára figyelemmel"_s,
                           u"2.\tAz ügyvezető"_s, u"a)\t"_s + InterimYes, u"b)\t"_s + InterimNo};
        QTest::newRow("single-member office")
            << int(tlotEszVégrehajtóiIrodaAlapítóOkirat) << Profit
            << QStringList{u"1.\tA végrehajtói iroda saját tőkéjéből a tag javára,"_s, u"2.\tAz irodavezető"_s,
                           u"a)\t- ha a végrehajtói irodánál"_s, u"b)\t"_s + InterimNo};
        // The Zrt has one more entry than the other two, a separate point on the dividend, which
        // moves the management's choice from point 2 to point 3.
        QTest::newRow("single-member Zrt")
            << int(tlotEgyszemélyesZrtAlapszabály) << u"VIII. A nyereség felosztása"_s
            << QStringList{u"1.\tA részvénytársaság saját tőkéjéből a részvényes javára, annak tagsági jogviszonyára "
                           u"figyelemmel"_s,
                           u"2.\tA részvényest a részvénytársaságnak a felosztható és felosztani rendelt eredményéből "
                           u"meghatározott osztalék illeti meg."_s,
                           u"3.\tAz ügyvezetés"_s,
                           u"a)\t"_s + InterimYes + u" Az osztalékelőleg kifizetésével kapcsolatban az ügyvezetés "
                                                    u"jogosult közbenső mérleg elfogadására."_s,
                           u"b)\t"_s + InterimNo};
    }
    void SingleMemberTexts()
    {
        QFETCH(int, type);
        QFETCH(QString, heading);
        QFETCH(QStringList, lines);
        const QStringList c = ExportChapter(TLOType(type), QString(), heading);
        const QStringList t = Texts(c);
        // Must come before the loop, which indexes lines by the size of t. QCOMPARE leaves the
        // function on failure, so a mismatch never reaches lines[i].
        QCOMPARE(t.size(), lines.size());
        for (qsizetype i = 0; i < t.size(); ++i)
            QVERIFY2(t[i].startsWith(lines[i]), qPrintable(t[i]));
        // The office's management point opens in full.
        if (type == tlotEszVégrehajtóiIrodaAlapítóOkirat)
            QCOMPARE(c[1], P + u"2.\\tab Az irodavezet\\'f5\\par"_s);
    }

    // The sole trader's chapter has an outer choice, whether an interim dividend is possible at
    // all, and an inner one on the management's right to decide.
    void SoleTraderInterim_data()
    {
        QTest::addColumn<QString>("inner");
        QTest::addColumn<QStringList>("chosen");
        QTest::newRow("untouched") << QString() << QStringList{};
        // The management's flag alone is enough to mark the outer choice as possible, even when
        // its value is false: false only refuses the decision to the management.
        QTest::newRow("only the management's flag")
            << u"<OsztalékelőlegrőlÜgyvezetésHatározhat>false</OsztalékelőlegrőlÜgyvezetésHatározhat>"_s
            << QStringList{u"sor kerülhet."_s, InterimNo};
        // Ruling the interim dividend out marks just the negative outer choice and leaves the
        // management's alternatives unmarked.
        QTest::newRow("may not") << u"<OsztalékelőlegNemAdható>true</OsztalékelőlegNemAdható>"_s
                                 << QStringList{u"nem kerülhet sor."_s};
    }
    void SoleTraderInterim()
    {
        QFETCH(QString, inner);
        QFETCH(QStringList, chosen);
        const QStringList c = ExportChapter(tlotEgyéniCégAlapítóOkirat, Distribution(inner), u"VII. A nyereség felosztása"_s);
        // The marks change from row to row but the entries do not: seven are expected whatever was
        // chosen.
        QCOMPARE(c.size(), 7);
        QCOMPARE(Chosen(c), chosen);
        QCOMPARE(Texts(c).value(1), u"2.\tOsztalékelőleg fizetésére"_s);
    }

    // One agreed ratio, for profit or loss and for any partner, switches the choice to the agreed
    // split and lists all partners. Without one, a single nameless block with dots is expected,
    // even if partners are known.
    void Partnerships_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("inner");
        QTest::addColumn<bool>("agreed");
        QTest::addColumn<QStringList>("items");
        const QString tenDots = QString(10, u'.');
        QTest::newRow("Bt none") << int(tlotBtTársaságiSzerződés)
                                 << u"<Beltagok>"_s + Member(Person(u"Kiss Anna"_s)) + u"</Beltagok>"_s << false
                                 << QStringList{u"3.1.\t"_s + tenDots + u"tag"_s, u"a)\tnyereség megosztásának aránya"_s,
                                                u"b)\tveszteség viselésének aránya"_s};
        // Only the limited partner has a ratio, and only for loss, yet all three partners are
        // listed. Numbering runs on from the Beltagok to the Kültagok, so Nagy Béla becomes 3.3.
        QTest::newRow("Bt limited partner's loss")
            << int(tlotBtTársaságiSzerződés)
            << u"<Beltagok>"_s + Member(Person(u"Kiss Anna"_s)) + Member(Firm(u"Alfa Kft."_s)) +
                   u"</Beltagok><Kültagok><Tag>"_s + Person(u"Nagy Béla"_s) + Ratios(QString(), u"33.33"_s) +
                   u"</Tag></Kültagok>"_s
            << true
            << QStringList{u"3.1.\tKiss Anna tag"_s,   u"a)\tnyereség megosztásának aránya"_s,
                           u"b)\tveszteség viselésének aránya"_s,
                           u"3.2.\tAlfa Kft. tag"_s,   u"a)\tnyereség megosztásának aránya"_s,
                           u"b)\tveszteség viselésének aránya"_s,
                           u"3.3.\tNagy Béla tag"_s,   u"a)\tnyereség megosztásának aránya"_s,
                           u"b)\tveszteség viselésének aránya\n33,33%"_s};
        QTest::newRow("Kkt none") << int(tlotKKTTársaságiSzerződés) << QString() << false
                                  << QStringList{u"3.1.\t"_s + tenDots + u"tag"_s, u"a)\tnyereség megosztásának aránya"_s,
                                                 u"b)\tveszteség viselésének aránya"_s};
        // Whole ratios print without decimals, 60 as 60%, unlike 33.33, which prints as 33,33%.
        QTest::newRow("Kkt profit ratio")
            << int(tlotKKTTársaságiSzerződés)
            << u"<Tagok><Tag>"_s + Person(u"Kiss Anna"_s) + Ratios(u"60"_s, u"40"_s) + u"</Tag></Tagok>"_s << true
            // A Kkt holds two members at least: the second, without a name, gets the dotted block.
            << QStringList{u"3.1.\tKiss Anna tag"_s, u"a)\tnyereség megosztásának aránya\n60%"_s,
                           u"b)\tveszteség viselésének aránya\n40%"_s, u"3.2.\t"_s + tenDots + u"tag"_s,
                           u"a)\tnyereség megosztásának aránya"_s, u"b)\tveszteség viselésének aránya"_s};
    }
    void Partnerships()
    {
        QFETCH(int, type);
        QFETCH(QString, inner);
        QFETCH(bool, agreed);
        QFETCH(QStringList, items);
        const bool bt = type == tlotBtTársaságiSzerződés;
        const QStringList c = ExportChapter(TLOType(type), inner,
                                            bt ? u"X. A nyereség felosztása, a veszteség viselése"_s
                                               : u"IX. A nyereség felosztása, a veszteség viselése"_s);
        // Guards the direct indexing of c[2] and c[4] below.
        QVERIFY(c.size() > 4);
        // Both alternatives in one entry; exactly one marked.
        QVERIFY(c[2].contains(u"\\par\r\n\\i b)\\i0\\tab"_s));
        const QStringList chosen = Chosen(c);
        QCOMPARE(chosen.size(), 1);
        // The comparison works in both directions: if agreed is true the marked text must be the
        // one referring to point 3, and if false it must be the other alternative.
        QCOMPARE(chosen[0].startsWith(bt ? u"A nyereség és a veszteség a tagok között a X. pont 3. alpontjában"_s
                                         : u"A nyereség és a veszteség a tagok között a IX. pont 3. alpontjában"_s),
                 agreed);
        QCOMPARE(Texts(c.mid(3)).first(),
                 bt ? u"3.\tA nyereség és a veszteség tagok közötti megoszlása:"_s
                    : u"3.\tA nyereség és a veszteség tagok közötti megoszlása"_s);
        // Index 2 holds both alternatives and index 3 the heading of point 3, so the partner
        // blocks start at 4 with three entries for each partner.
        QCOMPARE(Texts(c.mid(4)), items);
        QVERIFY(c[4].startsWith(u"\\pard\\widctlpar\\fi-520\\li880\\sl405\\slmult0\\qj 3.1.\\tab"_s));
        // The dots are plain text, while a name is bold and coloured. In the named form the first
        // space after \b0 only ends the control word and RTF swallows it; the second is the
        // visible gap between the name and the word tag.
        if (!agreed)
            QCOMPARE(c[4], u"\\pard\\widctlpar\\fi-520\\li880\\sl405\\slmult0\\qj 3.1.\\tab..........tag\\par"_s);
        else
            QVERIFY(c[4].endsWith(u"\\cf0\\b0  tag\\par"_s));
    }
};

// The moc include has to follow because the Q_OBJECT class is defined in this source file, not in
// a header.
QTEST_MAIN(TestULORtfProfit)
#include "tst_ULORtfProfit.moc"
