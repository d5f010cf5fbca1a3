// The meetings chapter of the Bt, Kkt, Kft, office and Zrt: the convening, place and
// decision-mode alternatives, the repeated meeting, the invitations and the members' votes.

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

// The roman numeral is part of the heading and differs by type: the Kkt meeting is chapter X, the
// other four are chapter XI. The votes clause repeats the number in its cross reference, as in "a
// X. pont 9. alpontban".
const QString BtMeeting = u"XI. A tagok gyűlése"_s;
const QString KktMeeting = u"X. A tagok gyűlése"_s;
const QString KftMeeting = u"XI. A társaság taggyűlése"_s;
const QString OfficeMeeting = u"XI. Az iroda taggyűlése"_s;
const QString ZrtMeeting = u"XI. Közgyűlés"_s;
// Chosen in the Bt and the Kkt as long as no member has a vote count. Rows of these two types that
// test something else therefore still carry it in their expected list; once one member has votes,
// another clause takes its place.
const QString Equal = u"A döntések meghozatalakor minden tagnak azonos mértékű szavazata van."_s;

// Ties a deed type to the element that holds its meeting data and to the heading of its chapter.
// Tests pick an entry by its position in AllTypes, not by Type.
struct TTypeMeeting
{
    TLOType Type;
    QString Element;
    QString Heading;
};

// The positions are used as test data: 0 Bt, 1 Kkt, 2 Kft, 3 office, 4 Zrt. Reordering would
// silently point rows at another type, and NothingFilled also relies on the two types that end in
// vote items standing first. The list has to stay below the heading constants, because it copies
// them and objects of one source file are initialised in the order they are written.
const QList<TTypeMeeting> AllTypes = {
    {tlotBtTársaságiSzerződés, u"TagokGyűlése"_s, BtMeeting},
    {tlotKKTTársaságiSzerződés, u"TagokGyűlése"_s, KktMeeting},
    {tlotKftTársaságiSzerződés, u"TagGyűlés"_s, KftMeeting},
    {tlotVégrehajtóiIrodaAlapítóOkirat, u"TagGyűlés"_s, OfficeMeeting},
    {tlotZrtAlapszabály, u"Közgyűlés"_s, ZrtMeeting},
};

// Members goes in front of the meeting element as a sibling, Meeting becomes its content. Index 2
// with an empty Meeting gives <TagGyűlés></TagGyűlés>, so the element is present but empty, not
// left out. Both strings are pasted in as they are and must already be well-formed XML; Index must
// be 0 to 4.
QStringList MeetingChapter(int Index, const QString &Meeting, const QString &Members = QString())
{
    const TTypeMeeting &t = AllTypes[Index];
    return ExportChapter(t.Type, Members + u'<' + t.Element + u'>' + Meeting + u"</"_s + t.Element + u'>', t.Heading);
}

// The Bt and Kkt cases put this straight into <Tag>. In the Kft case the count sits inside
// <Szavazat> next to a ratio, so this helper does not fit there on its own.
QString Votes(int Count)
{
    return u"<SzavazatSzám>"_s + QString::number(Count) + u"</SzavazatSzám>"_s;
}

} // namespace

// Each case exports one deed from a small XML fragment and gets back the entries of its meeting
// chapter. They are checked raw for the RTF codes, through Texts for the wording, and through
// Chosen for the selected alternatives. As Chosen is given the whole chapter, a row also proves
// that points it does not mention stay unselected.
class TestULORtfMeetings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Runs once, before the first case. Start-up comes first, then the version is fixed for
        // the whole run.
        StartUpFoundingTest();
        SetProgramFileVersionForTests(u"4.26.2.0"_s);
    }
    void cleanupTestCase() { ShutDownFoundingTest(); }

    // Qt calls the function ending in _data first and then runs the test once for each row. The
    // column names and types must match the QFETCH calls exactly, or the run aborts.
    void NothingFilled_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("chosen");
        QTest::newRow("Bt") << 0 << QStringList{Equal};
        QTest::newRow("Kkt") << 1 << QStringList{Equal};
        QTest::newRow("Kft") << 2 << QStringList{};
        QTest::newRow("office") << 3 << QStringList{};
        QTest::newRow("Zrt") << 4 << QStringList{};
    }
    void NothingFilled()
    {
        QFETCH(int, index);
        QFETCH(QStringList, chosen);
        const QStringList c = MeetingChapter(index, QString());
        QCOMPARE(Chosen(c), chosen);
        // Only the chosen alternatives are marked: no value stands anywhere.
        QCOMPARE(Marked(c), chosen);
        if (index < 2) {
            // One blank vote item, labels only.
            QCOMPARE(c.mid(c.size() - 3),
                     (QStringList{u"\\pard\\widctlpar\\fi-520\\li880\\sl405\\slmult0\\qj 9.1.\\tab A tag szavazata\\par"_s,
                                  u"\\pard\\widctlpar\\fi-360\\li1240\\sl405\\slmult0\\qj\\i a)\\i0\\tab N\\'e9v "
                                  u"(Elnevez\\'e9s)\\par"_s,
                                  u"\\pard\\widctlpar\\fi-480\\li1720\\sl405\\slmult0\\qj\\i aa)\\i0\\tab "
                                  u"szavazatsz\\'e1m\\par"_s}));
        }
    }

    void Frequency_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("convening");
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<QString>("frequency");
        const QString once = u"legalább egyszer össze kell hívni."_s;
        const QString every3 = u"3 hónapi gyakorisággal össze kell hívni."_s;
        // Holds both answers at once. The month count wins: only the "3 hónapi" alternative is
        // expected as chosen, and the yearly one stays unselected.
        const QString both = u"<ÉventeEgyszer>true</ÉventeEgyszer><GyakoriságÉvente>3</GyakoriságÉvente>"_s;
        QTest::newRow("Kft both") << 2 << both << QStringList{every3} << every3;
        QTest::newRow("Zrt both") << 4 << both << QStringList{every3} << every3;
        // Alternative b) is printed even when it is not chosen, with dots in place of the missing
        // month count. The dots differ by type: the Zrt wording has three, the Bt, Kft and office
        // wordings a longer run.
        QTest::newRow("Bt once") << 0 << u"<ÉventeEgyszer>true</ÉventeEgyszer>"_s << QStringList{once, Equal}
                                 << u"........ hónapi gyakorisággal össze kell hívni."_s;
        QTest::newRow("Kft neither") << 2 << QString() << QStringList{}
                                     << u"........ hónapi gyakorisággal össze kell hívni."_s;
        QTest::newRow("office neither") << 3 << QString() << QStringList{}
                                        << u"........ hónapi gyakorisággal össze kell hívni."_s;
        QTest::newRow("Zrt neither") << 4 << QString() << QStringList{}
                                     << u"... hónapi gyakorisággal össze kell hívni."_s;
    }
    void Frequency()
    {
        QFETCH(int, index);
        QFETCH(QString, convening);
        QFETCH(QStringList, chosen);
        QFETCH(QString, frequency);
        const QStringList c = MeetingChapter(index, u"<Összehívás>"_s + convening + u"</Összehívás>"_s);
        QCOMPARE(Chosen(c), chosen);
        // The list is searched for a whole entry, so the letter, the tab and the full sentence
        // must all match.
        QVERIFY(Texts(c).contains(u"b)\t"_s + frequency));
    }

    void Place_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<QString>("address");
        const QString seat = u"a társaság székhelyére vagy telephelyére kell összehívni."_s;
        // Unlike the two frequency answers, these do not exclude each other: with both filled, the
        // seat and the address are both chosen, in document order.
        const QString both = u"<Székhely>true</Székhely><Cím>"_s + Address(u"Eger"_s) + u"</Cím>"_s;
        QTest::newRow("Kft both") << 2 << both << QStringList{seat, u"Eger címre kell összehívni."_s}
                                  << u"Eger címre kell összehívni."_s;
        // The office text names "a végrehajtói iroda" where the others say "a társaság", so this
        // row cannot share the seat constant.
        QTest::newRow("office both")
            << 3 << both
            << QStringList{u"a végrehajtói iroda székhelyére vagy telephelyére kell összehívni."_s,
                           u"Eger címre kell összehívni."_s}
            << u"Eger címre kell összehívni."_s;
        // With no address the gap is shown as dots. In the Bt and Kkt they touch the word "címre",
        // in the Zrt a blank stands between; the expected texts keep that difference.
        QTest::newRow("Bt seat") << 0 << u"<Székhely>true</Székhely>"_s << QStringList{seat, Equal}
                                 << u".........címre kell összehívni."_s;
        QTest::newRow("Kkt nothing") << 1 << QString() << QStringList{Equal} << u".........címre kell összehívni."_s;
        QTest::newRow("Zrt nothing") << 4 << QString() << QStringList{} << u"... címre kell összehívni."_s;
    }
    void Place()
    {
        QFETCH(int, index);
        QFETCH(QString, place);
        QFETCH(QStringList, chosen);
        QFETCH(QString, address);
        const QStringList c = MeetingChapter(index, u"<Helyszín>"_s + place + u"</Helyszín>"_s);
        QCOMPARE(Chosen(c), chosen);
        QVERIFY(Texts(c).contains(u"b)\t"_s + address));
    }

    void DecisionMode_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("meeting");
        QTest::addColumn<QStringList>("chosen");
        // A missing flag is not the same as false. Missing selects neither alternative, while
        // false selects the one for decisions at a meeting, as the Kft row below shows.
        QTest::newRow("Bt absent") << 0 << QString() << QStringList{Equal};
        QTest::newRow("Bt true") << 0 << u"<DöntéshozatalGyűlésenKivülIs>true</DöntéshozatalGyűlésenKivülIs>"_s
                                 << QStringList{u"ülés tartása nélkül is határozhatnak."_s, Equal};
        QTest::newRow("Kft false") << 2 << u"<DöntéshozatalGyűlésenKivülIs>false</DöntéshozatalGyűlésenKivülIs>"_s
                                   << QStringList{u"taggyűlés tartásával határozhat."_s};
        QTest::newRow("Kft true") << 2 << u"<DöntéshozatalGyűlésenKivülIs>true</DöntéshozatalGyűlésenKivülIs>"_s
                                  << QStringList{u"taggyűlés tartása nélküli (írásbeli) döntéshozatallal is határozhat."_s};
        QTest::newRow("Zrt true") << 4 << u"<DöntéshozatalGyűlésenKivülIs>true</DöntéshozatalGyűlésenKivülIs>"_s
                                  << QStringList{u"írásbeli (közgyűlés összehívása nélküli) döntéshozatallal is "
                                                 u"határozhat."_s};
        QTest::newRow("Zrt invitation absent") << 4 << QString() << QStringList{};
        QTest::newRow("Zrt by post") << 4 << u"<ElektronikusMeghívó>false</ElektronikusMeghívó>"_s
                                     << QStringList{u"A meghívót postai úton kell megküldeni minden részvényesnek."_s};
        // The day of the repeated meeting is a word, not a flag, and its element is named by type:
        // MegismételtTaggyűlésNapja in the Kft, MegismételtKözgyűlésNapja in the Zrt. A new row
        // has to pair the element with the right index.
        QTest::newRow("Kft repeated later")
            << 2 << u"<MegismételtTaggyűlésNapja>Min3Max15NappalKésőbb</MegismételtTaggyűlésNapja>"_s
            << QStringList{u"az eredeti időpontot legalább három és legfeljebb tizenöt nappal követő időpontra hívható "
                           u"össze."_s};
        QTest::newRow("Zrt repeated same day") << 4 << u"<MegismételtKözgyűlésNapja>Aznap</MegismételtKözgyűlésNapja>"_s
                                               << QStringList{u"a közgyűlés napjára is összehívható."_s};
    }
    void DecisionMode()
    {
        QFETCH(int, index);
        QFETCH(QString, meeting);
        QFETCH(QStringList, chosen);
        QCOMPARE(Chosen(MeetingChapter(index, meeting)), chosen);
    }

    void ZrtElectronicInvitation()
    {
        const QStringList c = MeetingChapter(4, u"<ElektronikusMeghívó>true</ElektronikusMeghívó>"_s);
        const QStringList chosen = Chosen(c);
        // A failed comparison leaves the function, so chosen[0] below is not read from an empty
        // list.
        QCOMPARE(chosen.size(), 1);
        // The two clauses joined: the first ends in a blank, the second follows at once.
        QVERIFY(chosen[0].startsWith(u"A részvényesnek a meghívót postai úton kell megküldeni, ha az elektronikus "
                                     u"megküldésre nincs lehetőség. A meghívót tartalmazó dokumentumot - az ügyvezetés"_s));
        const QStringList t = Texts(c);
        QCOMPARE(t.last(),
                 u"9.\tA közgyűlés határozatait egyszerű többségével hozza, amennyiben a Ptk. másként nem rendelkezik."_s);
        // A dot in the pattern does not match a line break, so this also fixes where the entry
        // breaks: everything up to "részvények" and its continuation is on the first line, and "A
        // megismételt közgyűlés" is the whole second line.
        QVERIFY(t.contains(QRegularExpression(u"^8\\.\tA közgyűlés határozatképes, ha azon a szavazásra jogosító "
                                              u"részvények.*\nA megismételt közgyűlés$"_s)));
    }

    // One vote count among three members is enough to replace the equal votes sentence with the
    // clause that points to the list in point 9.
    void BtOneLimitedPartnerVotes()
    {
        // Covers a person, a firm, and a member with both names. For the last one the item shows
        // "Nagy Béla", so the person's name is used and "Béta Bt." is not printed.
        const QString members = u"<Beltagok><Tag>"_s + Person(u"Kiss Anna"_s) + u"</Tag><Tag>"_s + Firm(u"Alfa Kft."_s) +
                                u"</Tag></Beltagok><Kültagok><Tag>"_s + Both(u"Nagy Béla"_s, u"Béta Bt."_s) + Votes(2) +
                                u"</Tag></Kültagok>"_s;
        const QStringList c = MeetingChapter(0, QString(), members);
        const QStringList chosen = Chosen(c);
        QCOMPARE(chosen.size(), 1);
        QVERIFY(chosen[0].startsWith(u"A döntések meghozatalakor a tagok a XI. pont 9. alpontban"_s));
        QVERIFY(chosen[0].endsWith(u"azzal, hogy minden tagnak legalább egy szavazata van."_s));
        const QStringList t = Texts(c);
        // The title of point 9 and its items share the same words. Comparing whole entries finds
        // "9." and not "9.1."; a missing title gives -1 and fails the check below.
        const qsizetype at = t.indexOf(u"9.\tA tag szavazata"_s);
        QVERIFY(at > 0);
        // Taking everything after the title proves that the vote items close the chapter.
        // Numbering runs on from <Beltagok> into <Kültagok>, giving 9.1 to 9.3, and a member
        // without a count keeps the bare label.
        QCOMPARE(t.mid(at + 1), (QStringList{u"9.1.\tA tag szavazata"_s, u"a)\tNév (Elnevezés)\nKiss Anna"_s,
                                             u"aa)\tszavazatszám"_s, u"9.2.\tA tag szavazata"_s,
                                             u"a)\tNév (Elnevezés)\nAlfa Kft."_s, u"aa)\tszavazatszám"_s,
                                             u"9.3.\tA tag szavazata"_s, u"a)\tNév (Elnevezés)\nNagy Béla"_s,
                                             u"aa)\tszavazatszám\n2"_s}));
    }

    void KktVotesClause()
    {
        const QString members = u"<Tagok><Tag>"_s + Person(u"Kiss Anna"_s) + Votes(1500) + u"</Tag></Tagok>"_s;
        const QStringList c = MeetingChapter(1, QString(), members);
        // value(0) yields an empty string when nothing is chosen, so the check fails instead of
        // reading past the end.
        QVERIFY(Chosen(c).value(0).startsWith(u"A döntések meghozatalakor a tagok a X. pont 9. alpontban"_s));
        // 1500 is printed with a no-break space between the thousands; an ordinary space would not
        // match.
        QVERIFY(Texts(c).contains(u"aa)\tszavazatszám\n1\u00a0500"_s));
    }

    void KftVoteItems()
    {
        // The first member has both a count and a ratio, the second has no <Szavazat> at all, so
        // filled and blank items are compared in one export.
        const QString members = u"<Tagok><Tag>"_s + Person(u"Kiss Anna"_s) +
                                u"<Szavazat><SzavazatSzám>10</SzavazatSzám><SzavazatiArány>33.33</SzavazatiArány>"
                                u"</Szavazat></Tag><Tag>"_s +
                                Person(u"Nagy Béla"_s) + u"</Tag></Tagok>"_s;
        const QStringList c = MeetingChapter(2, QString(), members);
        const QStringList t = Texts(c);
        const qsizetype at = t.indexOf(u"5.\tAz egyes tagokat megillető szavazatok megoszlás:"_s);
        QVERIFY(at > 0);
        // Two members at four entries each make the eight entries taken here, which puts the next
        // point at at + 9. The ratio is given with a decimal point and printed with a comma and a
        // percent sign: 33.33 becomes 33,33%.
        QCOMPARE(t.mid(at + 1, 8),
                 (QStringList{u"5.1.\tA tag szavazata"_s, u"a)\tNév (Elnevezés)\nKiss Anna"_s, u"aa)\tszavazatszám\n10"_s,
                              u"ab)\tszavazati arány\n33,33%"_s, u"5.2.\tA tag szavazata"_s,
                              u"a)\tNév (Elnevezés)\nNagy Béla"_s, u"aa)\tszavazatszám"_s, u"ab)\tszavazati arány"_s}));
        // Both sides are cut to 60 characters so that their lengths agree. The cut falls inside
        // the last word, after "szav", so the rest of the sentence is not compared.
        QCOMPARE(t.value(at + 9).left(60), u"6.\tA taggyűlés akkor határozatképes, ha azon a leadható szavazatok"_s.left(60));
        QVERIFY(t.contains(QRegularExpression(u"^8\\.\tA taggyűlés határozatait, ha a törvény másként nem rendelkezik,.*"_s)));
        QCOMPARE(t.last(), u"9.\tA taggyűlést az ügyvezető hívja össze."_s);
    }

    // The office chapter is set 66 units further right than the Bt and Kkt one: 880 becomes 946,
    // 1240 becomes 1306, 1720 becomes 1786. Each level still starts at its parent's left indent:
    // 786 - 360 = 426, 946 - 520 = 426, 1306 - 360 = 946, 1786 - 480 = 1306.
    void OfficeIndentsAndLimit()
    {
        const QString members = u"<Tagok><Tag><SzemélyAdatok><TermészetesSzemély><Név>Dr. Vég Ede</Név>"
                                u"</TermészetesSzemély></SzemélyAdatok></Tag></Tagok>"_s;
        // Amount and currency are separate elements but come out as one value, with no-break
        // spaces inside the number and an ordinary blank before HUF.
        const QString meeting = u"<Értékhatár><Számmal>5000000</Számmal><pn:Pénznem>HUF</pn:Pénznem></Értékhatár>"_s;
        const QStringList c = MeetingChapter(3, meeting, members);
        // The expected lines are typed in escaped form, ű as \'fb and ő as \'f5, so this case
        // checks the escaping along with the indents.
        QCOMPARE(c.value(0), u"\\pard\\widctlpar\\fi-426\\li426\\sl405\\slmult0\\qj 1.\\tab A taggy\\'fbl\\'e9s a "
                             u"v\\'e9grehajt\\'f3i iroda legf\\'f5bb szerve.\\par"_s);
        QVERIFY(c.value(2).startsWith(u"\\pard\\widctlpar\\fi-360\\li786\\sl405\\slmult0\\qj\\i a)\\i0\\tab"_s));
        QVERIFY(c.contains(u"\\pard\\widctlpar\\fi-426\\li426\\sl405\\slmult0\\qj 3.\\tab A taggy\\'fbl\\'e9st "
                           u"\\'e9vente\\par"_s));
        QVERIFY(c.contains(u"\\pard\\widctlpar\\fi-520\\li946\\sl405\\slmult0\\qj 5.1.\\tab A tag szavazata\\par"_s));
        QVERIFY(c.contains(u"\\pard\\widctlpar\\fi-360\\li1306\\sl405\\slmult0\\qj\\i a)\\i0\\tab N\\'e9v\\line\\b\\cf1 "
                           u"Dr. V\\'e9g Ede\\cf0\\b0\\par"_s));
        QVERIFY(c.contains(u"\\pard\\widctlpar\\fi-480\\li1786\\sl405\\slmult0\\qj\\i aa)\\i0\\tab "
                           u"szavazatsz\\'e1m\\par"_s));
        const QStringList t = Texts(c);
        QCOMPARE(t.last(), u"10.\tÉrtékhatár, mely felett a döntés a taggyűlés kizárólagos hatáskörébe tartozik\n"
                           u"5\u00a0000\u00a0000 HUF"_s);
        QVERIFY(t.contains(u"9.\tA taggyűlést az irodavezető hívja össze a tagoknak küldött meghívó útján."_s));
        QVERIFY(t.contains(QRegularExpression(u"^b\\)\ta Polgári Törvénykönyvről szóló 2013\\. évi V\\. törvény 3:20\\. § "
                                              u"szabályai szerint lefolytatandó,.*"_s)));
    }
};

// Picks the application class by the Qt modules the test is linked with. The moc include after it
// is needed because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestULORtfMeetings)
#include "tst_ULORtfMeetings.moc"
