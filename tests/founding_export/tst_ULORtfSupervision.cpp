// The supervisory-board and auditor chapters of every type.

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

// A negative \fi with a positive \li makes a hanging indent: the number starts at 360 - 360 = 0
// and the text at 360.
const QString Point = u"\\pard\\widctlpar\\fi-360\\li360\\sl405\\slmult0\\qj "_s;
// The number starts at 880 - 520 = 360, exactly where the text of a Point begins, so sub-points
// sit one step in.
const QString SubPoint = u"\\pard\\widctlpar\\fi-520\\li880\\sl405\\slmult0\\qj "_s;

// Lets expected texts stay readable Hungarian. Since the expected side uses rtf::EscapeRtf itself,
// such comparisons check wording and layout, not the escape codes; NoMembers spells some codes out
// by hand.
QString Esc(const QString &Text)
{
    return rtf::EscapeRtf(Text);
}

// What differs between deed types in these two chapters. The texts are pointers to literals
// because the table is constexpr; each use turns them into a QString with fromUtf16.
struct TTypeChapters
{
    TLOType Type;
    const char16_t *Board;
    const char16_t *Auditor;
    // Opens both the choice in point 1 and the sentence of point 2 in the board chapter, so it
    // carries the ending that both sentences need.
    const char16_t *Subject;
    // Compared in full, so the closing colon that some types have and others lack is part of the
    // value.
    const char16_t *MemberHeading;
    const char16_t *AuditorHeading;
    // Fills the %1 in AuditorLabels, as Elnevezés or Elnevezése depending on the type.
    const char16_t *NameLabel;
};

// The rows of NoMembers, OneMember and EmptyAuditor come from this table, so a type added here is
// covered by all three at once. Values are positional and must follow the field order of the
// struct.
constexpr TTypeChapters Types[] = {
    {tlotBtTársaságiSzerződés, u"XV. Felügyelőbizottság", u"XVI. Könyvvizsgáló", u"A társaságnál",
     u"A felügyelőbizottsági tag adatai:", u"A társaság könyvvizsgálója:", u"Elnevezés"},
    {tlotKftTársaságiSzerződés, u"XV. Felügyelőbizottság", u"XVI. Könyvvizsgáló", u"A társaságnál",
     u"A fel ügyelőbizottsági tag adatai:", u"A társaság könyvvizsgálója:", u"Elnevezése"},
    {tlotEgyszemélyesKftAlapítóOkirat, u"XV. Felügyelőbizottság", u"XVI. Könyvvizsgáló", u"A társaságnál",
     u"A felügyelőbizottsági tag adatai:", u"A társaság könyvvizsgálója:", u"Elnevezése"},
    {tlotZrtAlapszabály, u"XV. Felügyelőbizottság", u"XVI. Könyvvizsgáló", u"A társaságnál",
     u"A felügyelőbizottsági tag adatai", u"A társaság könyvvizsgálója:", u"Elnevezése"},
    {tlotEgyszemélyesZrtAlapszabály, u"XIII. Felügyelőbizottság", u"XIV. Könyvvizsgáló", u"A társaságnál",
     u"A felügyelőbizottsági tag adatai", u"A társaság könyvvizsgálója:", u"Elnevezés"},
    {tlotKKTTársaságiSzerződés, u"XIV. Felügyelőbizottság", u"XV. Könyvvizsgáló", u"A társaságnál",
     u"A felügyelőbizottsági tag adatai", u"A társaság könyvvizsgálója:", u"Elnevezés"},
    {tlotEgyéniCégAlapítóOkirat, u"XII. Felügyelőbizottság", u"XIII. Könyvvizsgáló", u"Az egyéni cégnél",
     u"A felügyelőbizottsági tag adatai", u"Az egyéni cég könyvvizsgálója:", u"Elnevezés"},
    {tlotVégrehajtóiIrodaAlapítóOkirat, u"XV. Felügyelőbizottság", u"XVI. Könyvvizsgáló", u"A végrehajtói irodánál",
     u"A felügyelőbizottsági tag adatai:", u"A végrehajtói iroda könyvvizsgálója:", u"Elnevezés"},
    {tlotEszVégrehajtóiIrodaAlapítóOkirat, u"XIV. Felügyelőbizottság", u"XV. Könyvvizsgáló", u"A végrehajtói irodánál",
     u"A felügyelőbizottsági tag adatai:", u"A végrehajtói iroda könyvvizsgálója:", u"Elnevezés"},
};

// Returns a reference into the static table, so it stays valid for the whole run.
const TTypeChapters &TypeOf(int Type)
{
    for (const TTypeChapters &t : Types)
        if (int(t.Type) == Type)
            return t;
    // An unknown type falls back to the first row. The tests take their types from the same table
    // through AddTypeRows, so they find their own row.
    return Types[0];
}

// Rows carry the type as int, matching the column, and are named after the type's element name, so
// a failure shows which deed it belongs to.
void AddTypeRows()
{
    QTest::addColumn<int>("type");
    for (const TTypeChapters &t : Types)
        QTest::addRow("%s", qPrintable(LOTypeElementName(t.Type))) << int(t.Type);
}

QString Board(const QString &Members)
{
    return u"<FelügyelőBizottság>"_s + Members + u"</FelügyelőBizottság>"_s;
}

// Both arguments are finished XML. Without a Mandate the member has no term and no dates, which
// leaves the term choice unmarked.
QString Member(const QString &Person, const QString &Mandate = QString())
{
    return u"<FelügyelőBizottságiTag>"_s + Person + Mandate + u"</FelügyelőBizottságiTag>"_s;
}

// The 13 labels under the auditor heading, in document order. Index 5 is a template and has to be
// filled before comparing.
const QStringList AuditorLabels = {
    u"a)\tTermészetes személy könyvvizsgáló adatai:"_s,
    u"aa)\tNév"_s,
    u"ab)\tLakcím"_s,
    u"ac)\tKamarai nyilvántartási száma"_s,
    u"b)\tKönyvvizsgáló szervezet adatai:"_s,
    u"ba)\t%1"_s,
    u"bb)\tCég esetén cégjegyzékszám"_s,
    u"bc)\tSzékhely"_s,
    u"bd)\tA könyvvizsgálat elvégzéséért személyében felelős természetes személy neve"_s,
    u"be)\tA könyvvizsgálat elvégzéséért személyében felelős természetes személy lakcíme"_s,
    u"bf)\tA könyvvizsgálat elvégzéséért személyében felelős természetes személy kamarai nyilvántartási száma"_s,
    u"c)\tA megbízatás kezdő időpontja"_s,
    u"d)\tA megbízatás megszűnésének időpontja"_s,
};

} // namespace

// The table-driven tests check blank or minimal chapters for each deed type, and the others go
// through filled data on one type. ChapterOf turns an XML fragment and a heading into a list of
// RTF entries; Texts, Values and Chosen then pull out the labels, the filled-in values and the
// marked alternatives.
class TestULORtfSupervision : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, so all tests share the started environment and the fixed
    // version string.
    void initTestCase()
    {
        StartUpFoundingTest();
        SetProgramFileVersionForTests(u"4.26.2.0"_s);
    }
    void cleanupTestCase() { ShutDownFoundingTest(); }

    void NoMembers_data() { AddTypeRows(); }
    // Without board data the refusal, b), is marked and the list of members stays empty under its
    // heading.
    void NoMembers()
    {
        QFETCH(int, type);
        const TTypeChapters &t = TypeOf(type);
        const QString subject = QString::fromUtf16(t.Subject);
        const QStringList c = ChapterOf(TLOType(type), QString(), QString::fromUtf16(t.Board));
        // The whole chapter is compared, codes included. Both alternatives form one entry, split
        // by a line break, and the bold coloured run marks the chosen one. The last entry has no
        // \pard because RTF paragraph settings carry over from the one before. The parentheses
        // around the list keep the macro from splitting it at its commas.
        QCOMPARE(c, (QStringList{Point + u"1.\\tab "_s + Esc(subject + u" felügyelőbizottság választására"_s) + u"\\par"_s,
                                 u"\\pard\\widctlpar\\fi-360\\li720\\sl405\\slmult0\\qj\\i a)\\i0\\tab sor ker\\'fcl.\\par"
                                 u"\r\n\\i b)\\i0\\tab\\ul\\b\\cf1 nem ker\\'fcl sor.\\cf0\\b0\\ul0\\par"_s,
                                 Point + u"2.\\tab "_s + Esc(subject + u" nem ügydöntő felügyelőbizottság működik."_s) +
                                     u"\\par"_s,
                                 u"3.\\tab "_s + Esc(u"A felügyelőbizottság tagjai:"_s) + u"\\par"_s}));
    }

    void OneMember_data() { AddTypeRows(); }
    void OneMember()
    {
        QFETCH(int, type);
        const TTypeChapters &t = TypeOf(type);
        const QStringList c = ChapterOf(TLOType(type), Board(Member(NaturalPerson(u"Kiss Anna"_s))),
                                        QString::fromUtf16(t.Board));
        // Four entries open the chapter, and each member adds 15: a heading and 14 labels. The
        // labels for a non-natural person stay, even though this member is a person.
        QCOMPARE(c.size(), 4 + 15);
        // Only the choice in point 1 is marked, because the member has no mandate and so neither
        // term applies.
        QCOMPARE(Chosen(c), (QStringList{u"sor kerül."_s}));
        QCOMPARE(c[4], SubPoint + u"3.1.\\tab "_s + Esc(QString::fromUtf16(t.MemberHeading)) + u"\\par"_s);
        QCOMPARE(Values(c), (QStringList{u"Kiss Anna"_s, u"Szeged"_s}));
    }

    // The second member block starts at 4 + 15 = 19, so entry 19 is its heading and 20 to 33 are
    // its labels. Using a firm after a person also checks that the numbering moves on to 3.2.
    void MemberItem()
    {
        const QStringList c = ChapterOf(
            tlotKftTársaságiSzerződés,
            Board(Member(NaturalPerson(u"Kiss Anna"_s)) +
                  Member(Firm(u"Delta Kft."_s, u"55"_s, u"01-09-222222"_s, u"Tóth Pál"_s),
                         Mandate({}, u"2024-01-01"_s, false, u"2029-01-01"_s))),
            u"XV. Felügyelőbizottság"_s);
        QCOMPARE(c.size(), 4 + 2 * 15);
        QCOMPARE(c[19], SubPoint + u"3.2.\\tab "_s + Esc(u"A fel ügyelőbizottsági tag adatai:"_s) + u"\\par"_s);
        QCOMPARE(c[20], u"\\pard\\widctlpar\\fi-360\\li1240\\sl405\\slmult0\\qj\\i a)\\i0\\tab "_s +
                            Esc(u"Természetes személy felügyelőbizottsági tag(ok) adatai:"_s) + u"\\par"_s);
        QStringList labels = Texts(c.mid(20));
        // A filled entry holds its label and value separated by a line break. Keeping the part
        // before the break makes the labels comparable whatever was filled in.
        for (QString &l : labels)
            l = l.section(u'\n', 0, 0);
        QCOMPARE(labels, (QStringList{u"a)\tTermészetes személy felügyelőbizottsági tag(ok) adatai:"_s,
                                      u"aa)\tNév"_s,
                                      u"ab)\tLakcím"_s,
                                      u"b)\tA nem természetes személy felügyelőbizottsági tag(ok) adatai:"_s,
                                      u"ba)\tElnevezés"_s,
                                      u"bb)\tNyilvántartási szám (cég esetén cégjegyzékszám)"_s,
                                      u"bc)\tSzékhely"_s,
                                      u"bd)\tKépviseletére jogosult neve"_s,
                                      u"be)\tKépviseletére jogosult lakcíme"_s,
                                      u"c)\tA felügyelőbizottsági megbízatás"_s,
                                      u"ca)\thatározott időre szól."_s,
                                      u"cb)\thatározatlan időre szól."_s,
                                      u"d)\tA megbízatás kezdő időpontja"_s,
                                      u"e)\tA megbízatás lejárta"_s}));
        // The firm is built with both 55 and 01-09-222222, and only 55 is expected under bb).
        // Values follow the order of the labels, ending with the two mandate dates.
        QCOMPARE(Values(c.mid(19)), (QStringList{u"Delta Kft."_s, u"55"_s, u"Győr"_s, u"Tóth Pál"_s, u"Tata"_s,
                                                 rtf::FormatLoDate(u"2024-01-01"_s),
                                                 rtf::FormatLoDate(u"2029-01-01"_s)}));
        // An end date without the indefinite flag is enough to mark the fixed term.
        QCOMPARE(Chosen(c), (QStringList{u"sor kerül."_s, u"határozott időre szól."_s}));
    }

    // The fixed term is derived from the end date and the indefinite one from the flag,
    // independently of each other. A start date alone therefore marks nothing, and giving both
    // marks both.
    void MemberTerm_data()
    {
        QTest::addColumn<QString>("mandate");
        QTest::addColumn<QStringList>("chosen");
        QTest::newRow("neither") << Mandate({}, u"2024-01-01"_s, false, {}) << QStringList{};
        QTest::newRow("both") << Mandate({}, u"2024-01-01"_s, true, u"2029-01-01"_s)
                              << QStringList{u"határozott időre szól."_s, u"határozatlan időre szól."_s};
        QTest::newRow("indefinite") << Mandate({}, {}, true, {}) << QStringList{u"határozatlan időre szól."_s};
    }
    void MemberTerm()
    {
        QFETCH(QString, mandate);
        QFETCH(QStringList, chosen);
        const QStringList c = ChapterOf(tlotZrtAlapszabály, Board(Member(NaturalPerson(u"Kiss Anna"_s), mandate)),
                                        u"XV. Felügyelőbizottság"_s);
        // Skips the four opening entries, whose marked choice in point 1 would otherwise show up
        // in the result.
        QCOMPARE(Chosen(c.mid(4)), chosen);
    }

    void EmptyAuditor_data() { AddTypeRows(); }
    void EmptyAuditor()
    {
        QFETCH(int, type);
        const TTypeChapters &t = TypeOf(type);
        const QStringList c = ChapterOf(TLOType(type), QString(), QString::fromUtf16(t.Auditor));
        // One heading and the 13 labels: the chapter prints the full blank form when there is no
        // auditor.
        QCOMPARE(c.size(), 14);
        QCOMPARE(c[0], u"\\pard\\widctlpar\\sl405\\slmult0\\qj "_s + Esc(QString::fromUtf16(t.AuditorHeading)) +
                           u"\\par"_s);
        // Works on a copy, so the template with its %1 remains intact for the next row.
        QStringList labels = AuditorLabels;
        labels[5] = labels[5].arg(QString::fromUtf16(t.NameLabel));
        QCOMPARE(Texts(c).mid(1), labels);
        QVERIFY(Values(c).isEmpty());
        // Entry 6 is label index 5 moved on by the heading. It is checked raw because the firm's
        // first item sets its own indent.
        QCOMPARE(c[6], u"\\pard\\widctlpar\\fi-480\\li840\\sl405\\slmult0\\qj\\i ba)\\i0\\tab "_s +
                           Esc(QString::fromUtf16(t.NameLabel)) + u"\\par"_s);
    }

    // Only the firm branch is filled, so the values run from ba) to bf) and then on to the two
    // dates. The &amp; of the XML must come out as a plain & in the name.
    void AuditingFirm()
    {
        const QString firm = u"<Könyvvizsgáló><Cégmutató><Elnevezés>Audit &amp; Társa Kft.</Elnevezés>"
                             u"<Cégjegyzékszám>01-09-333333</Cégjegyzékszám><Székhely>"_s +
                             Address(u"Budapest"_s) +
                             u"</Székhely><FelelősSzemély><Név>Major Réka</Név><Lakcím>"_s + Address(u"Érd"_s) +
                             u"</Lakcím><KamaraiNyilvántartásiSzám>MKVK-1234</KamaraiNyilvántartásiSzám>"
                             u"</FelelősSzemély></Cégmutató><MegbízatásKezdete>2024-01-01</MegbízatásKezdete>"
                             u"<MegbízatásVége>2026-05-31</MegbízatásVége></Könyvvizsgáló>"_s;
        const QStringList c = ChapterOf(tlotKftTársaságiSzerződés, firm, u"XVI. Könyvvizsgáló"_s);
        QCOMPARE(Values(c), (QStringList{u"Audit & Társa Kft."_s, u"01-09-333333"_s, u"Budapest"_s, u"Major Réka"_s,
                                         u"Érd"_s, u"MKVK-1234"_s, rtf::FormatLoDate(u"2024-01-01"_s),
                                         rtf::FormatLoDate(u"2026-05-31"_s)}));
        // There is no \pard here, since the indent carries over from ba). The value stands on a
        // new line within the same paragraph, bold and coloured, and both settings are switched
        // off before the paragraph ends.
        QCOMPARE(c[7], u"\\i bb)\\i0\\tab "_s + Esc(u"Cég esetén cégjegyzékszám"_s) + u"\\line\\b\\cf1 01-09-333333\\cf0\\b0\\par"_s);
    }

    // The number 007 must keep its zeros, so it has to be handled as text.
    void NaturalPersonAuditor()
    {
        const QString auditor = u"<Könyvvizsgáló><TermészetesSzemély><Név>Fekete Lili</Név><Lakcím>"_s +
                                Address(u"Sopron"_s) +
                                u"</Lakcím><KamaraiNyilvántartásiSzám>007</KamaraiNyilvántartásiSzám>"
                                u"</TermészetesSzemély></Könyvvizsgáló>"_s;
        const QStringList c = ChapterOf(tlotEgyéniCégAlapítóOkirat, auditor, u"XIII. Könyvvizsgáló"_s);
        QCOMPARE(Values(c), (QStringList{u"Fekete Lili"_s, u"Sopron"_s, u"007"_s}));
        // The firm's labels stay in the form although only the person is filled in, so the size
        // equals that of the empty chapter.
        QCOMPARE(c.size(), 14);
    }
};

// Runs on a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TestULORtfSupervision)
#include "tst_ULORtfSupervision.moc"
