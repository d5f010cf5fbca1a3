// The management chapter of the Bt, the Kft and the Zrt: the managing members, directors
// and board members with their officer item, the company-wide mandate, the chief
// executive.

#include "LORtfChapterTestSupport.h"
#include "TestSupport.h"

#include "core/model/VerString.h"
#include "founding_export/ULORtfClauses.h"
#include "founding_export/ULORtfManagement.h"
#include "rtf/Utv4LORTFCommon.h"

#include <QtTest>

using namespace tv;
using namespace tv::founding;
using namespace tv::test;
using namespace tv::test::lortf;

namespace {

// ChapterOf gets this heading to pick out the chapter. The single-member Zrt numbers the same
// chapter X, so ChiefExecutive passes its own heading for that type.
const QString Title = u"XII. Az ügyvezetés és képviselet"_s;
// Opening paragraph settings of a sub-point such as "3.1.". The trailing space belongs to the
// prefix, because ItemNumbers cuts off exactly this many characters and expects the number to come
// next.
const QString SubPoint = u"\\pard\\widctlpar\\fi-520\\li880\\sl405\\slmult0\\qj "_s;
// Opening settings of a main point such as "2.". The indents differ from SubPoint's, so a search
// for one prefix cannot hit the other. An entry that keeps the settings of the paragraph before it
// has no such prefix and starts straight with its label.
const QString Point = u"\\pard\\widctlpar\\fi-360\\li360\\sl405\\slmult0\\qj "_s;

// Expected texts go through the same escaping function as rtf offers, so accented Hungarian can be
// written readably. A few entries spell out N\'e9v or K\'fcltag by hand, which pins the escaped
// form itself.
QString Esc(const QString &Text)
{
    return rtf::EscapeRtf(Text);
}

// An empty Management leaves the whole element out instead of writing an empty one. A partner
// without it counts as not managing and gets no item of its own. In here the name Management means
// the parameter, not the function further down.
QString BtMember(const QString &Name, const QString &Management = QString())
{
    return u"<Tag><SzemélyAdatok>"_s + NaturalPerson(Name) + u"</SzemélyAdatok>"_s +
           (Management.isEmpty() ? QString() : u"<Ügyvezetés>"_s + Management + u"</Ügyvezetés>"_s) + u"</Tag>"_s;
}

// Both partner lists are written in every case, even when their content is empty, while the
// company-wide mandate element appears only if Mandate has text. The row "empty" of
// BtCompanyMandate relies on that to test a missing element.
QString Bt(const QString &Beltagok, const QString &Kültagok, const QString &Mandate = QString())
{
    return u"<Beltagok>"_s + Beltagok + u"</Beltagok><Kültagok>"_s + Kültagok + u"</Kültagok>"_s +
           (Mandate.isEmpty() ? QString() : u"<ÜgyvezetésKépviselet>"_s + Mandate + u"</ÜgyvezetésKépviselet>"_s);
}

// Joins a finished mandate fragment with the kind of representation, giving the content that
// BtMember wraps. The parameter hides the helper function Mandate, so callers build the fragment
// before the call.
QString Management(const QString &Mandate, const QString &Representation)
{
    return Mandate + u"<Képviselet>"_s + Representation + u"</Képviselet>"_s;
}

// Wraps one or more directors in the management element. The Zrt keeps its board members in the
// same element, so RegisterNumberFirst uses this for a Zrt too.
QString KftDirectors(const QString &Directors)
{
    return u"<ÜgyvezetésKépviselet>"_s + Directors + u"</ÜgyvezetésKépviselet>"_s;
}

// The "3.N." or "2.N." numbers of the officer items, in order.
QStringList ItemNumbers(const QStringList &Entries)
{
    QStringList out;
    // Only entries with the SubPoint prefix count. For one that goes on with "3.1.\tab
    // Természetes...", the prefix is cut off and the part before the first \tab is kept, which
    // gives "3.1.".
    for (const QString &e : Entries)
        if (e.startsWith(SubPoint))
            out.append(e.mid(SubPoint.size()).section(u"\\tab"_s, 0, 0));
    return out;
}

// The entries from the one that begins with From up to the one that begins with To.
QStringList Between(const QStringList &Entries, const QString &From, const QString &To)
{
    // A negative index means that no entry begins with From, and the result is then an empty list.
    const qsizetype a = IndexStarting(Entries, From);
    // The search starts one past the first hit, so the opening entry can't end its own range even
    // if it matches To as well.
    const qsizetype b = IndexStarting(Entries, To, a + 1);
    // The entry that begins with To is left out. Without such an entry the range runs to the end
    // of the list: with 30 entries, a = 20 and b = -1, it takes the last 10.
    return a < 0 ? QStringList() : Entries.mid(a, (b < 0 ? Entries.size() : b) - a);
}

} // namespace

// The tests build an XML body, let ChapterOf turn it into the chapter's list of RTF entries, and
// compare those. Raw entries pin the exact control words, Texts gives the readable lines, Chosen
// the marked options and Values the filled-in data. Qt Test runs a function once for each row of
// the _data function that shares its name.
class TestULORtfManagement : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test and cleanupTestCase once after the last, so
    // all tests share the started state and the version set here.
    void initTestCase()
    {
        StartUpFoundingTest();
        SetProgramFileVersionForTests(u"4.26.2.0"_s);
    }
    void cleanupTestCase() { ShutDownFoundingTest(); }

    // --- Bt

    void BtManagingMembers_data()
    {
        // The column names and types must match the QFETCH calls in the test, and each row must
        // stream its values in this order.
        QTest::addColumn<QString>("beltagok");
        QTest::addColumn<QString>("kultagok");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QStringList>("chosen");
        const QString b = u"a XII. pont 3. alpontban meghatározott tag(ok) jogosult(ak)."_s;
        // Nobody has management data, yet one blank item 3.1 is still expected. The marked fixed
        // term does not come from that item but from point 2, where a missing company mandate
        // counts as fixed.
        QTest::newRow("none") << BtMember(u"Kovács Béla"_s) + BtMember(u"Szabó Ede"_s) << BtMember(u"Nagy Éva"_s)
                              << QStringList{u"3.1."_s}
                              << QStringList{u"minden beltag jogosult."_s, u"határozott időre szól."_s};
        // The first fixed-term mark is again point 2's. The indefinite mark after it belongs to
        // the partner's own item, so the list follows the order of the chapter: point 1, point 2,
        // then the items.
        QTest::newRow("one limited partner")
            << BtMember(u"Kovács Béla"_s)
            << BtMember(u"Nagy Éva"_s, Management(Mandate({}, u"2024-01-15"_s, true, {}), u"Önálló"_s))
            << QStringList{u"3.1."_s}
            << QStringList{b, u"határozott időre szól."_s, u"határozatlan időre szól."_s, u"Kültag"_s, u"önálló."_s};
        // Kovács has no management data and is skipped, so Szabó becomes 3.1 and Nagy 3.2. The
        // fixed term appears twice, once for the company mandate in point 2 and once for Szabó.
        QTest::newRow("general partners first, numbered across both lists")
            << BtMember(u"Kovács Béla"_s) +
                   BtMember(u"Szabó Ede"_s,
                            Management(Mandate(u"MegbízásiJogviszony"_s, u"2024-01-15"_s, false, u"2029-01-14"_s),
                                       u"Önálló"_s))
            << BtMember(u"Nagy Éva"_s, Management(Mandate(u"Munkaviszony"_s, {}, true, {}), u"Együttes"_s))
            << QStringList{u"3.1."_s, u"3.2."_s}
            << QStringList{b,
                           u"határozott időre szól."_s,
                           u"határozott időre szól."_s,
                           u"Beltag"_s,
                           u"önálló."_s,
                           u"megbízási jogviszonyban látja el."_s,
                           u"határozatlan időre szól."_s,
                           u"Kültag"_s,
                           u"együttes."_s,
                           u"munkaviszonyban látja el."_s};
    }
    void BtManagingMembers()
    {
        QFETCH(QString, beltagok);
        QFETCH(QString, kultagok);
        QFETCH(QStringList, items);
        QFETCH(QStringList, chosen);
        const QStringList c = ChapterOf(tlotBtTársaságiSzerződés, Bt(beltagok, kultagok), Title);
        QCOMPARE(ItemNumbers(c), items);
        QCOMPARE(Chosen(c), chosen);
        // Every item is the 24-line pattern under its heading, and point 4 follows.
        const qsizetype first = IndexStarting(c, SubPoint);
        // With two items point 4 must stand 48 entries after the first item. value() gives an
        // empty string for an index out of range, so a chapter that is too short fails the
        // comparison instead of stopping the run.
        QCOMPARE(c.value(first + 24 * items.size()), Point + u"4.\\tab "_s +
                                                         Esc(u"A társaság képviseletét az ügyvezetésre jogosult "
                                                             u"tagok látják el."_s) +
                                                         u"\\par"_s);
    }

    void BtBlankItem()
    {
        const QStringList c = ChapterOf(tlotBtTársaságiSzerződés, Bt(BtMember(u"Kovács Béla"_s), BtMember(u"Nagy Éva"_s)),
                                        Title);
        // The blank item is the only one here, so everything from the first sub-point up to point
        // 4 belongs to it.
        const QStringList item = Between(c, SubPoint, Point + u"4."_s);
        // A failed QCOMPARE leaves the test function, so this check also guards the direct
        // indexing below.
        QCOMPARE(item.size(), 24);
        QCOMPARE(item[0], SubPoint + u"3.1.\\tab "_s + Esc(u"Természetes személy ügyvezető adatai:"_s) + u"\\par"_s);
        QCOMPARE(item[1], u"\\pard\\widctlpar\\fi-360\\li1240\\sl405\\slmult0\\qj\\i a)\\i0\\tab "_s +
                              Esc(u"Természetes személy adatai:"_s) + u"\\par"_s);
        QCOMPARE(item[2], u"\\pard\\widctlpar\\fi-480\\li1720\\sl405\\slmult0\\qj\\i aa)\\i0\\tab N\\'e9v\\par"_s);
        QCOMPARE(item[11], u"\\pard\\widctlpar\\fi-480\\li1720\\sl405\\slmult0\\qj\\i ca)\\i0\\tab "_s +
                               Esc(u"határozott időre szól."_s) + u"\\par"_s);
        // There is no \pard here: the second option keeps the paragraph settings of the first, and
        // only the label is written.
        QCOMPARE(item[17], u"\\i fb)\\i0\\tab K\\'fcltag\\par"_s);
        // Labels only: no value and nothing marked, although nobody is indefinite.
        QVERIFY(Values(item).isEmpty());
        QVERIFY(Chosen(item).isEmpty());
        const QStringList t = Texts(item);
        // Texts turns \tab into a tab character and drops the formatting, which makes the label
        // and its wording comparable as plain text.
        QCOMPARE(t[15], u"f)\tA vezető tisztségviselő tagi minősége"_s);
        QCOMPARE(t[21], u"h)\tA vezető tisztségviselő a társaság ügyvezetését"_s);
    }

    void BtCompanyMandate_data()
    {
        QTest::addColumn<QString>("mandate");
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<QStringList>("values");
        // No mandate element at all still marks the fixed term, while no value is printed.
        QTest::newRow("empty") << QString() << QStringList{u"határozott időre szól."_s} << QStringList{};
        QTest::newRow("indefinite") << MandateBody({}, u"2024-03-01"_s, true, {})
                                    << QStringList{u"határozatlan időre szól."_s}
                                    << QStringList{rtf::FormatLoDate(u"2024-03-01"_s)};
        // The last day of February 2028 is a real date, as 2028 is a leap year. Both dates are
        // expected in the form that FormatLoDate gives them, start before end.
        QTest::newRow("fixed, mandate contract")
            << MandateBody(u"MegbízásiJogviszony"_s, u"2024-03-01"_s, false, u"2028-02-29"_s)
            << QStringList{u"határozott időre szól."_s, u"megbízási jogviszonyban látja el."_s}
            << QStringList{rtf::FormatLoDate(u"2024-03-01"_s), rtf::FormatLoDate(u"2028-02-29"_s)};
        // Without dates and without the indefinite flag the term falls back to fixed, and the form
        // of employment is marked independently of that.
        QTest::newRow("employment") << MandateBody(u"Munkaviszony"_s, {}, false, {})
                                    << QStringList{u"határozott időre szól."_s, u"munkaviszonyban látja el."_s}
                                    << QStringList{};
    }
    void BtCompanyMandate()
    {
        QFETCH(QString, mandate);
        QFETCH(QStringList, chosen);
        QFETCH(QStringList, values);
        const QStringList c = ChapterOf(tlotBtTársaságiSzerződés,
                                        Bt(BtMember(u"Kovács Béla"_s), BtMember(u"Nagy Éva"_s), mandate), Title);
        const QStringList point2 = Between(c, Point + u"2."_s, Point + u"3."_s);
        // Point 2 keeps its ten entries whatever the mandate holds. Missing data changes the marks
        // and values but not the number of lines.
        QCOMPARE(point2.size(), 10);
        QCOMPARE(Chosen(point2), chosen);
        QCOMPARE(Values(point2), values);
        QCOMPARE(point2[1], u"\\pard\\widctlpar\\fi-360\\li720\\sl405\\slmult0\\qj\\i a)\\i0\\tab "_s +
                                Esc(u"ügyvezetői megbízatása"_s) + u"\\par"_s);
        // Independent representation is fixed wording in point 2, not an option, so it never turns
        // up in the list of chosen texts.
        QCOMPARE(Texts(point2).value(6), u"d)\tképviseleti joga önálló."_s);
    }

    void BtOpeningAndFallbackClause()
    {
        const QStringList c = ChapterOf(tlotBtTársaságiSzerződés, Bt(BtMember(u"Kovács Béla"_s), BtMember(u"Nagy Éva"_s)),
                                        Title);
        QCOMPARE(c.value(0), Point + u"1.\\tab "_s + Esc(u"A társaság ügyvezetésére"_s) + u"\\par"_s);
        // This is the full form of a marked option: underline, bold and colour are switched on
        // before the text and off again after it. An unmarked one, like b) below, goes straight
        // from \tab to its text.
        QCOMPARE(c.value(1), u"\\pard\\widctlpar\\fi-360\\li720\\sl405\\slmult0\\qj\\i a)\\i0\\tab\\ul\\b\\cf1 "_s +
                                 Esc(u"minden beltag jogosult."_s) + u"\\cf0\\b0\\ul0\\par"_s);
        QCOMPARE(c.value(2), u"\\i b)\\i0\\tab "_s +
                                 Esc(u"a XII. pont 3. alpontban meghatározott tag(ok) jogosult(ak)."_s) + u"\\par"_s);
        // Point 5 continues point 4's paragraph settings and is the chapter's last entry.
        const QString clause = founding_export::LoClause(u"bt-no-officer-left");
        QCOMPARE(c.last(), u"5.\\tab "_s + Esc(clause) + u"\\par"_s);
        // The comparison above would also hold if LoClause returned a wrong text that the chapter
        // used as well, so the wording is checked at its start and end too.
        QVERIFY(clause.startsWith(u"Ha a társaságnak nem maradt vezető tisztségviselője,"_s));
        QVERIFY(clause.endsWith(u'.'));
        QVERIFY(!clause.contains(u'%'));
    }

    // --- Kft

    void KftDirectorChoices_data()
    {
        QTest::addColumn<QString>("director");
        QTest::addColumn<QStringList>("chosen");
        // An empty director element marks nothing, not even the missing right of representation.
        // That mark needs some data about the director, as the next row shows.
        QTest::newRow("nothing filled") << u"<Ügyvezető/>"_s << QStringList{};
        QTest::newRow("data without representation")
            << u"<Ügyvezető>"_s + NaturalPerson(u"Kiss Anna"_s) + u"</Ügyvezető>"_s
            << QStringList{u"nem rendelkezik."_s};
        // No mandate is given and no term is marked. This differs from the Bt's company mandate,
        // which falls back to the fixed term.
        QTest::newRow("independent")
            << u"<Ügyvezető>"_s + NaturalPerson(u"Kiss Anna"_s) + u"<KépviseletiJog>Önálló</KépviseletiJog></Ügyvezető>"_s
            << QStringList{u"rendelkezik."_s, u"önálló."_s};
        // The end date marks the fixed term and the flag marks the indefinite one. Neither rules
        // out the other, so contradictory data shows up as both options marked.
        QTest::newRow("indefinite and an end")
            << u"<Ügyvezető>"_s + Mandate(u"Munkaviszony"_s, u"2024-01-01"_s, true, u"2026-12-31"_s) +
                   u"<KépviseletiJog>Együttes</KépviseletiJog></Ügyvezető>"_s
            << QStringList{u"határozott időre szól."_s, u"határozatlan időre szól."_s, u"rendelkezik."_s,
                           u"együttes."_s, u"munkaviszonyban látja el."_s};
    }
    void KftDirectorChoices()
    {
        QFETCH(QString, director);
        QFETCH(QStringList, chosen);
        // Both Kft document types must give the same chapter for the same director.
        for (TLOType type : {tlotKftTársaságiSzerződés, tlotEgyszemélyesKftAlapítóOkirat}) {
            const QStringList c = ChapterOf(type, KftDirectors(director), Title);
            // One director fills the whole chapter with 24 entries, so there is no separate
            // closing point. Two directors give 48, as KftDirectorItem checks.
            QCOMPARE(c.size(), 24);
            QCOMPARE(Chosen(c), chosen);
        }
    }

    void KftDirectorItem()
    {
        const QStringList c = ChapterOf(
            tlotKftTársaságiSzerződés,
            KftDirectors(u"<Ügyvezető>"_s + NaturalPerson(u"Kiss Anna"_s) + u"</Ügyvezető><Ügyvezető>"_s +
                         Firm(u"Delta Zrt."_s, u"123"_s, u"01-10-999999"_s, u"Tóth Pál"_s) +
                         Mandate({}, u"2024-02-30"_s, false, u"2027-06-30"_s) + u"</Ügyvezető>"_s),
            Title);
        QCOMPARE(c.size(), 48);
        QCOMPARE(c[0], Point + u"1.\\tab "_s + Esc(u"A társaság ügyvezetésére jogosult ügyvezető:"_s) + u"\\par"_s);
        QCOMPARE(c[24], Point + u"2.\\tab "_s + Esc(u"A társaság ügyvezetésére jogosult ügyvezető:"_s) + u"\\par"_s);
        QCOMPARE(c[1], u"\\pard\\widctlpar\\fi-360\\li720\\sl405\\slmult0\\qj\\i a)\\i0\\tab "_s +
                           Esc(u"Természetes személy ügyvezető adatai:"_s) + u"\\par"_s);
        // A value follows its label inside the same paragraph, after \line and in bold colour, and
        // needs no entry of its own.
        QCOMPARE(c[2], u"\\pard\\widctlpar\\fi-480\\li1200\\sl405\\slmult0\\qj\\i aa)\\i0\\tab N\\'e9v\\line\\b\\cf1 "_s
                       u"Kiss Anna\\cf0\\b0\\par"_s);
        // The second director starts at entry 24, right after the 24 entries of the first.
        const QStringList t = Texts(c.mid(24));
        // A firm leaves the lines for a natural person in place as bare labels, so the lines keep
        // their positions for both kinds. The extra parentheses stop the macro from splitting the
        // list at its commas.
        QCOMPARE(t, (QStringList{u"2.\tA társaság ügyvezetésére jogosult ügyvezető:"_s,
                                 u"a)\tTermészetes személy ügyvezető adatai:"_s,
                                 u"aa)\tNév"_s,
                                 u"ab)\tLakcím"_s,
                                 u"b)\tA nem természetes személy ügyvezető adatai:"_s,
                                 u"ba)\tElnevezés\nDelta Zrt."_s,
                                 // The register number goes before the company number.
                                 u"bb)\tNyilvántartási szám (cég esetén cégjegyzékszám)\n123"_s,
                                 u"bc)\tSzékhely\nGyőr"_s,
                                 u"bd)\tKépviseletére jogosult neve\nTóth Pál"_s,
                                 u"be)\tKépviseletére jogosult lakcíme\nTata"_s,
                                 u"c)\tAz ügyvezetői megbízatás"_s,
                                 u"ca)\thatározott időre szól."_s,
                                 u"cb)\thatározatlan időre szól."_s,
                                 // A date that is none stands as stored.
                                 u"d)\tA megbízatás kezdő időpontja\n2024-02-30"_s,
                                 u"e)\tA megbízatás lejárta\n"_s + rtf::FormatLoDate(u"2027-06-30"_s),
                                 u"f)\tKépviseleti joggal"_s,
                                 u"fa)\trendelkezik."_s,
                                 u"fb)\tnem rendelkezik."_s,
                                 u"g)\tKépviseleti joga"_s,
                                 u"ga)\tönálló."_s,
                                 u"gb)\tegyüttes."_s,
                                 u"h)\tA vezető tisztségviselő a társaság ügyvezetését"_s,
                                 u"ha)\tmegbízási jogviszonyban látja el."_s,
                                 u"hb)\tmunkaviszonyban látja el."_s}));
        // The end date alone marks the fixed term. As no kind of representation is stored for this
        // director, the option without the right is marked.
        QCOMPARE(Chosen(c.mid(24)), (QStringList{u"határozott időre szól."_s, u"nem rendelkezik."_s}));
    }

    // The name holds what could upset the output: braces, which open and close groups in RTF,
    // letters beyond ASCII, and %s, which must come through as text and not act as a format mark.
    void ValuesAreEscaped()
    {
        const QStringList c = ChapterOf(
            tlotKftTársaságiSzerződés,
            KftDirectors(u"<Ügyvezető>"_s + NaturalPerson(u"Őri {Ádám} 50%s"_s) + u"</Ügyvezető>"_s), Title);
        QCOMPARE(c.value(2), u"\\pard\\widctlpar\\fi-480\\li1200\\sl405\\slmult0\\qj\\i aa)\\i0\\tab N\\'e9v\\line\\b\\cf1 "_s +
                                 Esc(u"Őri {Ádám} 50%s"_s) + u"\\cf0\\b0\\par"_s);
        // Read back through Values, the name must equal the stored one character for character.
        QCOMPARE(Values(c).value(0), u"Őri {Ádám} 50%s"_s);
    }

    // --- Zrt

    void ZrtPointOne_data()
    {
        QTest::addColumn<QString>("management");
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<QStringList>("items");
        const QString board = u"igazgatóság működik."_s;
        const QString chief = u"igazgatóság kinevezésére nem kerül sor, az igazgatóság jogait vezető "
                              u"tisztségviselőként vezérigazgató gyakorolja."_s;
        // The member has no mandate on purpose, so each one adds only two marks, for having the
        // right of representation and for its kind.
        const QString member = u"<Ügyvezető>"_s + NaturalPerson(u"Kiss Anna"_s) +
                               u"<KépviseletiJog>Önálló</KépviseletiJog></Ügyvezető>"_s;
        const QString ceo = u"<Vezérigazgató><Név>Fehér Ida</Név><Lakcím>"_s + Address(u"Vác"_s) + u"</Lakcím>"_s +
                            Mandate(u"Munkaviszony"_s, u"2024-05-01"_s, true, {}) + u"</Vezérigazgató>"_s;
        // Without board members there is no blank item under point 2, unlike the Bt's point 3. The
        // two sub-points about the chief executive stay even when there is no data.
        QTest::newRow("neither") << QString() << QStringList{} << QStringList{u"3.1."_s, u"3.2."_s};
        // A board and a chief executive together mark both options of point 1. The two members
        // become 2.1 and 2.2, and the last two marks come from the chief executive's mandate.
        QTest::newRow("board and chief executive")
            << member + member + ceo
            << QStringList{board, chief, u"rendelkezik."_s, u"önálló."_s, u"rendelkezik."_s, u"önálló."_s,
                           u"határozatlan időre szól."_s, u"munkaviszonyban látja el."_s}
            << QStringList{u"2.1."_s, u"2.2."_s, u"3.1."_s, u"3.2."_s};
        QTest::newRow("chief executive only")
            << ceo << QStringList{chief, u"határozatlan időre szól."_s, u"munkaviszonyban látja el."_s}
            << QStringList{u"3.1."_s, u"3.2."_s};
    }
    void ZrtPointOne()
    {
        QFETCH(QString, management);
        QFETCH(QStringList, chosen);
        QFETCH(QStringList, items);
        const QStringList c =
            ChapterOf(tlotZrtAlapszabály, u"<ÜgyvezetésKépviselet>"_s + management + u"</ÜgyvezetésKépviselet>"_s, Title);
        QCOMPARE(Chosen(c), chosen);
        QCOMPARE(ItemNumbers(c), items);
        // The heading of point 2 must be there even when no member follows. If it were missing,
        // the index would be negative, value() would return an empty string and the comparison
        // would fail.
        QCOMPARE(c.value(IndexStarting(c, Point + u"2."_s)), Point + u"2.\\tab "_s + Esc(u"Az igazgatóság tagjai:"_s) +
                                                                 u"\\par"_s);
    }

    void ZrtBoardMemberItem()
    {
        const QStringList c = ChapterOf(tlotZrtAlapszabály,
                                        u"<ÜgyvezetésKépviselet><Ügyvezető>"_s + NaturalPerson(u"Kiss Anna"_s) +
                                            u"</Ügyvezető></ÜgyvezetésKépviselet>"_s,
                                        Title);
        // The range ends at point 3, so it holds just this member's 24 entries and none of the
        // chief executive's lines.
        const QStringList item = Between(c, SubPoint + u"2.1."_s, Point + u"3."_s);
        QCOMPARE(item.size(), 24);
        QCOMPARE(item[0], SubPoint + u"2.1.\\tab "_s + Esc(u"Az igazgatósági tag adatai:"_s) + u"\\par"_s);
        QCOMPARE(item[1], u"\\pard\\widctlpar\\fi-360\\li1240\\sl405\\slmult0\\qj\\i a)\\i0\\tab "_s +
                              Esc(u"Természetes személy ügyvezető adatai:"_s) + u"\\par"_s);
        // The board member's f) continues e)'s paragraph.
        QCOMPARE(item[15], u"\\i f)\\i0\\tab "_s + Esc(u"Képviseleti joggal"_s) + u"\\par"_s);
        QCOMPARE(item[16], u"\\pard\\widctlpar\\fi-480\\li1720\\sl405\\slmult0\\qj\\i fa)\\i0\\tab rendelkezik.\\par"_s);
        // A name alone is enough data to mark the missing right of representation, as with a Kft
        // director, but no term is marked.
        QCOMPARE(Chosen(item), (QStringList{u"nem rendelkezik."_s}));
    }

    void ChiefExecutive_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("heading");
        QTest::newRow("Zrt") << int(tlotZrtAlapszabály) << Title << u"A vezérigazgató adatai:"_s;
        // The single-member form differs in its chapter number and in the heading, which has no
        // colon. Everything else is checked with the same expectations.
        QTest::newRow("single-member Zrt") << int(tlotEgyszemélyesZrtAlapszabály)
                                           << u"X. Az ügyvezetés és képviselet"_s << u"A vezérigazgató adatai"_s;
    }
    void ChiefExecutive()
    {
        QFETCH(int, type);
        QFETCH(QString, title);
        QFETCH(QString, heading);
        // The body is empty, so the chapter shows just its fixed skeleton.
        const QStringList c = ChapterOf(TLOType(type), QString(), title);
        // RTF control words start with a letter, so the end mark matches no entry that opens with
        // one, and the range runs to the end of the chapter.
        const QStringList chief = Between(c, Point + u"3."_s, u"\\0"_s);
        // Thirteen entries are the line of point 3, the heading 3.1, ten lines from a) to fb), and
        // 3.2. The comparison of texts below skips the first two and covers the other eleven.
        QCOMPARE(chief.size(), 13);
        QCOMPARE(chief[1], SubPoint + u"3.1.\\tab "_s + Esc(heading) + u"\\par"_s);
        QCOMPARE(chief.last(), SubPoint + u"3.2.\\tab "_s + Esc(u"A társaság képviseletét a vezérigazgató látja el."_s) +
                                   u"\\par"_s);
        QCOMPARE(Texts(chief).mid(2, 11),
                 (QStringList{u"a)\tNév"_s, u"b)\tLakcím"_s, u"c)\tAz ügyvezetői megbízatás"_s,
                              u"ca)\thatározott időre szól."_s, u"cb)\thatározatlan időre szól."_s,
                              u"d)\tA megbízatás kezdő időpontja"_s, u"e)\tA megbízatás lejárta"_s,
                              u"f)\tA vezető tisztségviselő a társaság ügyvezetését"_s,
                              u"fa)\tmegbízási jogviszonyban látja el."_s, u"fb)\tmunkaviszonyban látja el."_s,
                              u"3.2.\tA társaság képviseletét a vezérigazgató látja el."_s}));
        // The whole chapter is checked here, not only point 3: without data no option is marked
        // and no value is printed.
        QVERIFY(Chosen(c).isEmpty());
        QVERIFY(Values(c).isEmpty());
    }

    // --- the person data of every item kind

    void RegisterNumberFirst_data()
    {
        // The document type travels through the table as an int and is cast back to TLOType in the
        // test.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("inner");
        QTest::addColumn<QString>("title");
        // The firm has both a register number, 77, and a company number. The expected list holds
        // 77 right after the name and then the seat, so the company number must not come between
        // them.
        const QString firm = u"<SzemélyAdatok>"_s + Firm(u"Delta Kft."_s, u"77"_s, u"01-09-111111"_s, u"Tóth Pál"_s) +
                             u"</SzemélyAdatok>"_s;
        QTest::newRow("Bt member")
            << int(tlotBtTársaságiSzerződés)
            << Bt(u"<Tag>"_s + firm + u"<Ügyvezetés><Képviselet>Önálló</Képviselet></Ügyvezetés></Tag>"_s,
                  BtMember(u"Nagy Éva"_s))
            << Title;
        QTest::newRow("Kft director") << int(tlotKftTársaságiSzerződés)
                                      << KftDirectors(u"<Ügyvezető>"_s +
                                                      Firm(u"Delta Kft."_s, u"77"_s, u"01-09-111111"_s, u"Tóth Pál"_s) +
                                                      u"</Ügyvezető>"_s)
                                      << Title;
        QTest::newRow("Zrt board member") << int(tlotZrtAlapszabály)
                                          << KftDirectors(u"<Ügyvezető>"_s +
                                                          Firm(u"Delta Kft."_s, u"77"_s, u"01-09-111111"_s,
                                                               u"Tóth Pál"_s) +
                                                          u"</Ügyvezető>"_s)
                                          << Title;
    }
    void RegisterNumberFirst()
    {
        QFETCH(int, type);
        QFETCH(QString, inner);
        QFETCH(QString, title);
        // The firm's data come first among the values because nothing before the item prints any:
        // the Bt row passes no company mandate, whose dates would otherwise stand ahead of the
        // name.
        const QStringList v = Values(ChapterOf(TLOType(type), inner, title));
        QCOMPARE(v.mid(0, 5), (QStringList{u"Delta Kft."_s, u"77"_s, u"Győr"_s, u"Tóth Pál"_s, u"Tata"_s}));
    }
};

QTEST_GUILESS_MAIN(TestULORtfManagement)
#include "tst_ULORtfManagement.moc"
