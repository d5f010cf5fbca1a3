// The last chapter (declarations, place of publication, applicable law) and the signature
// blocks after the place and date.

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

// Signatures looks for this as a complete entry, not as a prefix, so a centred paragraph that
// carries text in the same entry does not match. The 405 is in twips, 20.25 points, and \slmult0
// makes it a line height rather than a multiple of single spacing.
const QString Centred = u"\\pard\\widctlpar\\sl405\\slmult0\\qc"_s;
// Serves two checks in Publication: alone as the expected chosen alternative, and behind "a)\t" as
// the full text of the first point. A change of the clause's wording must therefore be made here
// only; Website works the same way for "b)\t".
const QString Gazette = u"a Cégközlönyben tesz eleget."_s;
const QString Website = u"a társaság honlapján tesz eleget."_s;

// The entries from the centred opening of the signatures up to the countersignature or the
// closing brace.
QStringList Signatures(const QStringList &Entries)
{
    // The search starts from the place and date because a centred entry earlier in the document
    // must not be taken for the signatures. If no entry begins with "Kelt: " in this form, i runs
    // to the end, the next two loops do nothing and the result is an empty list.
    qsizetype i = 0;
    while (i < Entries.size() && !Entries[i].startsWith(u"\\pard\\widctlpar\\sl405\\slmult0\\qj Kelt: "_s))
        ++i;
    // The entry found here is kept, so in a good result element 0 is Centred and the blocks start
    // after it. The bound is tested before the index in each of the three loops, which keeps
    // Entries[i] in range when a marker is absent.
    while (i < Entries.size() && Entries[i] != Centred)
        ++i;
    QStringList out;
    // Two entries can end the signatures: the italic paragraph of the countersignature or the
    // document's closing brace. Neither goes into the result, so the expected lists finish with
    // the "\par" of the last block.
    for (; i < Entries.size() && Entries[i] != u"}"_s &&
           !Entries[i].startsWith(u"\\pard\\widctlpar\\sl405\\slmult0\\qj\\i "_s);
         ++i)
        out.append(Entries[i]);
    return out;
}

// Inner is the XML placed in a new document of this type, and the whole document is exported, not
// one chapter. When Open yields nothing the list is empty; since the expected lists below have at
// least the opening entry, such a failure shows up as a mismatch instead of a null access.
QStringList SignaturesOf(TLOType Type, const QString &Inner)
{
    auto file = Open(Type, Inner);
    return file ? Signatures(Export(*file)) : QStringList{};
}

// Data goes in as raw XML without escaping, so a name with "&" or "<" has to be escaped by the
// caller.
QString Member(const QString &Data)
{
    return u"<Tag>"_s + Data + u"</Tag>"_s;
}

} // namespace

// Two ways lead to the text under test. Publication and Provisions export the last chapter by its
// heading and compare paragraph texts, while the signature tests export the complete document and
// compare raw RTF entries cut out by Signatures. A change in the chapter's numbering or headings
// touches the first pair, a change in the RTF codes of the blocks touches the others.
class TestULORtfClosing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt Test runs this once before the test functions and skips them if it fails. The version
        // is set to a fixed value so that the exported text does not vary with the build.
        StartUpFoundingTest();
        SetProgramFileVersionForTests(u"4.26.2.0"_s);
    }
    void cleanupTestCase() { ShutDownFoundingTest(); }

    // Qt Test pairs this with Publication by the _data suffix. Column names and types have to
    // agree with the QFETCH lines there; the document type travels as an int and is cast back to
    // TLOType before use.
    void Publication_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<QString>("sentence");
        const QString kft = u"XVIII. Egyéb rendelkezések"_s;
        QTest::newRow("Kft website") << int(tlotKftTársaságiSzerződés) << kft << u"SajátHonlap"_s
                                     << QStringList{Website}
                                     << u"1.\tAzokban az esetekben, amikor a Polgári Törvénykönyvről szóló 2013. évi V. "
                                        u"törvény (Ptk.) a társaságot"_s;
        // The later Kft rows give only the first words of the sentence, as the row above already
        // covers its longer opening.
        QTest::newRow("Kft gazette") << int(tlotKftTársaságiSzerződés) << kft << u"Cégközlöny"_s
                                     << QStringList{Gazette} << u"1.\tAzokban az esetekben"_s;
        // With no place set, neither alternative is marked as chosen, yet Publication still
        // expects both a) and b) to be printed.
        QTest::newRow("Kft empty") << int(tlotKftTársaságiSzerződés) << kft << QString() << QStringList{}
                                   << u"1.\tAzokban az esetekben"_s;
        // The sentences are compared letter by letter and differ between types: this row has
        // "amikor Ptk.", the next "amikor a Ptk.", and the Kft rows spell out the Civil Code's
        // full title. That is why the sentence is a column and not a constant.
        QTest::newRow("Zrt") << int(tlotZrtAlapszabály) << kft << u"SajátHonlap"_s << QStringList{Website}
                             << u"1.\tAzokban az esetekben, amikor Ptk. a társaságot"_s;
        QTest::newRow("single-member Zrt") << int(tlotEgyszemélyesZrtAlapszabály) << u"XVI. Egyéb rendelkezések"_s
                                           << u"Cégközlöny"_s << QStringList{Gazette}
                                           << u"1.\tAzokban az esetekben, amikor a Ptk. a társaságot"_s;
        QTest::newRow("single-member Kft") << int(tlotEgyszemélyesKftAlapítóOkirat) << kft << u"SajátHonlap"_s
                                           << QStringList{Website}
                                           << u"1.\tAzokban az esetekben, amikor a Polgári Törvénykönyvről"_s;
        // The point has number 3 here and for the Kkt, because two declarations by the members
        // come before it; the other rows have it as point 1.
        QTest::newRow("Bt") << int(tlotBtTársaságiSzerződés) << u"XIX. Vegyes és záró rendelkezések, nyilatkozatok"_s
                            << u"SajátHonlap"_s << QStringList{Website}
                            << u"3.\tAzokban az esetekben, amikor a Ptk. a társaságot"_s;
        QTest::newRow("Kkt") << int(tlotKKTTársaságiSzerződés) << u"XVIII. Vegyes és záró rendelkezések, nyilatkozatok"_s
                             << u"Cégközlöny"_s << QStringList{Gazette}
                             << u"3.\tAzokban az esetekben, amikor a Ptk. a társaságot"_s;
    }
    void Publication()
    {
        QFETCH(int, type);
        QFETCH(QString, heading);
        QFETCH(QString, place);
        QFETCH(QStringList, chosen);
        QFETCH(QString, sentence);
        // An empty place leaves the element out altogether, so the "Kft empty" row tests an absent
        // value and not an element with empty content.
        const QString inner = place.isEmpty() ? QString() : u"<KözleményHelye>"_s + place + u"</KözleményHelye>"_s;
        const QStringList c = ExportChapter(TLOType(type), inner, heading);
        // The chosen texts are expected without their "a)\t" or "b)\t" label, and an empty list
        // means that nothing was marked.
        QCOMPARE(Chosen(c), chosen);
        const QStringList t = Texts(c);
        // The number is matched by pattern because it is 1 or 3 depending on the type.
        // QStringList::indexOf accepts a regular expression only if it matches the complete
        // string, hence the ".*" at the end.
        const qsizetype at = t.indexOf(QRegularExpression(u"^\\d\\.\tAzokban.*"_s));
        // Has to come before t[at]: indexOf gives -1 when the sentence is missing.
        QVERIFY(at >= 0);
        QVERIFY2(t[at].startsWith(sentence), qPrintable(t[at]));
        // The sentence breaks off here on purpose and is completed by whichever of the points a)
        // and b) applies, so it has no full stop.
        QVERIFY(t[at].endsWith(u"a társaság e kötelezettségének"_s));
        // value() returns an empty string past the end, so a missing point fails the comparison
        // instead of reading out of range.
        QCOMPARE(t.value(at + 1), u"a)\t"_s + Gazette);
        QCOMPARE(t.value(at + 2), u"b)\t"_s + Website);
    }

    // Each string is only the beginning of a paragraph, and "a)" or "1.\tAzokban" is enough where
    // Publication checks the wording. The number of strings matters as much as their content,
    // since Provisions uses it to find where the chapter ends.
    void Provisions_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QStringList>("points");
        QTest::newRow("Bt") << int(tlotBtTársaságiSzerződés) << u"XIX. Vegyes és záró rendelkezések, nyilatkozatok"_s
                            << QStringList{u"1.\tA természetes személy tagok kijelentik, hogy nagykorúak, továbbá a "
                                           u"beltag(ok) kijelenti(k),"_s,
                                           u"2.\tAz ügyvezetésre és a képviseletre jogosult tagok kijelentik,"_s,
                                           u"3.\tAzokban"_s, u"a)"_s, u"b)"_s,
                                           u"4.\tA jelen társasági szerződésben nem szabályozott kérdésekben a Ptk. "
                                           u"rendelkezéseit kell alkalmazni."_s};
        QTest::newRow("Kkt") << int(tlotKKTTársaságiSzerződés) << u"XVIII. Vegyes és záró rendelkezések, nyilatkozatok"_s
                             << QStringList{u"1.\tA természetes személy tagok kijelentik, hogy nagykorúak, továbbá nem "
                                            u"tagjai olyan más gazdasági társaságnak,"_s,
                                            u"2.\tAz ügyvezetésre"_s, u"3.\tAzokban"_s, u"a)"_s, u"b)"_s, u"4.\tA jelen"_s};
        // Between the publication point and the closing reference to the Ptk. the Kft has a clause
        // on becoming a single-member company, which moves that reference to number 3. The
        // single-member Kft and the Zrt lack the clause and have the reference as number 2.
        QTest::newRow("Kft") << int(tlotKftTársaságiSzerződés) << u"XVIII. Egyéb rendelkezések"_s
                             << QStringList{u"1.\tAzokban"_s, u"a)"_s, u"b)"_s,
                                            u"2.\tEgyszemélyes társaság jön létre, ha egy többszemélyes korlátolt "
                                            u"felelősségű társaság valamennyi üzletrészét ugyanaz a tag szerzi meg."_s,
                                            u"3.\tA jelen társasági szerződésben nem szabályozott kérdésekben a Ptk. "
                                            u"rendelkezéseit kell alkalmazni."_s};
        QTest::newRow("single-member Kft")
            << int(tlotEgyszemélyesKftAlapítóOkirat) << u"XVIII. Egyéb rendelkezések"_s
            << QStringList{u"1.\tAzokban"_s, u"a)"_s, u"b)"_s,
                           u"2.\tA jelen alapító okiratban nem szabályozott kérdésekben a Ptk. rendelkezéseit kell "
                           u"alkalmazni."_s};
        QTest::newRow("Zrt") << int(tlotZrtAlapszabály) << u"XVIII. Egyéb rendelkezések"_s
                             << QStringList{u"1.\tAzokban"_s, u"a)"_s, u"b)"_s,
                                            u"2.\tA jelen alapszabályban nem szabályozott kérdésekben a Ptk. "
                                            u"rendelkezéseit kell alkalmazni."_s};
        // No publication point is expected for this type or for the two offices, so the numbering
        // starts with another clause.
        QTest::newRow("egyéni cég")
            << int(tlotEgyéniCégAlapítóOkirat) << u"XV. Egyéb rendelkezések"_s
            << QStringList{u"1.\tAz egyéni cég kötelezettségeiért elsősorban az egyéni cég felel vagyonával."_s,
                           u"2.\tA jelen alapító okiratban nem szabályozott kérdésekben az egyéni vállalkozóról és az "
                           u"egyéni cégről szóló 2009. évi CXV. törvény,"_s};
        QTest::newRow("office")
            << int(tlotVégrehajtóiIrodaAlapítóOkirat) << u"XVIII. Egyéb rendelkezések"_s
            << QStringList{u"1.\tEgyszemélyes végrehajtói iroda jön létre, ha egy többszemélyes végrehajtói iroda "
                           u"valamennyi üzletrészét ugyanaz a tag szerzi meg."_s,
                           u"2.\tA jelen alapítói okiratban nem szabályozott kérdésekben a Polgári Törvénykönyvről "
                           u"szóló 2013. évi V. törvénynek"_s};
        // The only paragraph of this chapter, and therefore without a number.
        QTest::newRow("single-member office")
            << int(tlotEszVégrehajtóiIrodaAlapítóOkirat) << u"XVII. Egyéb rendelkezések"_s
            << QStringList{u"A jelen alapító okiratban nem szabályozott kérdésekben a Polgári Törvénykönyvről szóló "
                           u"2013. évi V. törvénynek"_s};
    }
    // The document is exported with no data filled in, so what is compared is the fixed wording of
    // the type.
    void Provisions()
    {
        QFETCH(int, type);
        QFETCH(QString, heading);
        QFETCH(QStringList, points);
        const QStringList c = ExportChapter(TLOType(type), QString(), heading);
        // The chapter runs to the end of the document: its points come before the place and date.
        const QStringList t = Texts(c).mid(0, points.size());
        // A chapter that is too short gives an empty string from value(), which fails startsWith
        // for the first missing point.
        for (qsizetype i = 0; i < points.size(); ++i)
            QVERIFY2(t.value(i).startsWith(points[i]), qPrintable(t.value(i)));
        // The chapter has one entry per paragraph, so the entry right after the points must be the
        // blank one before the place and date. For the Kft row with its five points that is c[5];
        // an additional paragraph would push "\par" further down and fail here.
        QCOMPARE(c.value(points.size()), u"\\par"_s);
    }

    // General and limited partners come from two separate lists but sign under one centred
    // opening, three blocks and then two.
    void BtFiveBlocksOneOpening()
    {
        QString general, limited;
        for (int k = 1; k <= 3; ++k)
            general += Member(Person(u"Beltag %1"_s.arg(k)));
        for (int k = 1; k <= 2; ++k)
            limited += Member(Person(u"Kültag %1"_s.arg(k)));
        const QStringList s = SignaturesOf(tlotBtTársaságiSzerződés,
                                           u"<Beltagok>"_s + general + u"</Beltagok><Kültagok>"_s + limited +
                                               u"</Kültagok>"_s);
        QCOMPARE(s.count(Centred), 1);
        QCOMPARE(s.value(1), u"\\par"_s);
        // One dotted line per signatory, 3 + 2 = 5; only entries that consist of just the dots are
        // counted.
        QCOMPARE(s.count(u"....\\par"_s), 5);
        QStringList names;
        // Picking out the name entries lets the comparison below prove the order too: general
        // partners first, then limited ones, each in the order of the XML.
        for (const QString &e : s)
            if (e.startsWith(u"N\\'e9v: "_s))
                names.append(e);
        // Letters outside ASCII appear as Windows-1250 byte escapes, \'e9 for é and \'fc for ü.
        // The label is plain, while the filled-in name stands between \b\cf1 and \cf0\b0.
        QCOMPARE(names, (QStringList{u"N\\'e9v: \\b\\cf1 Beltag 1\\cf0\\b0\\par"_s, u"N\\'e9v: \\b\\cf1 Beltag 2\\cf0\\b0\\par"_s,
                                     u"N\\'e9v: \\b\\cf1 Beltag 3\\cf0\\b0\\par"_s,
                                     u"N\\'e9v: \\b\\cf1 K\\'fcltag 1\\cf0\\b0\\par"_s,
                                     u"N\\'e9v: \\b\\cf1 K\\'fcltag 2\\cf0\\b0\\par"_s}));
    }

    // A company signs with two more lines than a person: its registration number, without a label,
    // and the representative's name. The exact list has 2 opening entries, 5 for the company and 3
    // for the person, so an extra or missing line in either block is caught.
    void KftLegalPersonBlock()
    {
        const QString firm = u"<SzemélyAdatok><Cégmutató><Elnevezés>Alfa Kft.</Elnevezés><Cégjegyzékszám>01-09-123456"
                             u"</Cégjegyzékszám><KépviseletreJogosult><Név>Kiss Anna</Név></KépviseletreJogosult>"
                             u"</Cégmutató></SzemélyAdatok>"_s;
        const QStringList s = SignaturesOf(tlotKftTársaságiSzerződés,
                                           u"<Tagok>"_s + Member(firm) + Member(Person(u"Nagy Béla"_s)) + u"</Tagok>"_s);
        QCOMPARE(s, (QStringList{Centred, u"\\par"_s, u"....\\par"_s, u"N\\'e9v: \\b\\cf1 Alfa Kft.\\cf0\\b0\\par"_s,
                                 u"\\b\\cf1 01-09-123456\\cf0\\b0\\par"_s,
                                 u"K\\'e9pviselet\\'e9ben elj\\'e1r: \\b\\cf1 Kiss Anna\\cf0\\b0\\par"_s, u"\\par"_s,
                                 u"....\\par"_s, u"N\\'e9v: \\b\\cf1 Nagy B\\'e9la\\cf0\\b0\\par"_s, u"\\par"_s}));
    }

    void EmptySignatories_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("inner");
        QTest::addColumn<QStringList>("signatures");
        // The single signatory's dotted line has three dots, whereas the blocks of the types with
        // several members have four. The entries are compared exactly, so the two must not be
        // merged.
        const QStringList single = {Centred, u"\\par"_s, u"...\\par"_s, u"N\\'e9v:\\par"_s, u"\\par"_s};
        // A Kft, a Zrt and an office hold two members at least.
        const QStringList emptyBlock = {u"....\\par"_s, u"N\\'e9v:\\par"_s, u"\\par"_s};
        // An empty name leaves "Név:" followed directly by "\par", without the bold markup or a
        // space. The + binds more tightly than <<, so the lists are joined into one value of 2 + 3
        // + 3 = 8 entries before the row takes it.
        QTest::newRow("Kft members with nothing")
            << int(tlotKftTársaságiSzerződés) << u"<Tagok><Tag/><Tag/></Tagok>"_s
            << QStringList{Centred, u"\\par"_s} + emptyBlock + emptyBlock;
        QTest::newRow("Zrt no members") << int(tlotZrtAlapszabály) << QString()
                                        << QStringList{Centred, u"\\par"_s} + emptyBlock + emptyBlock;
        QTest::newRow("Bt no members") << int(tlotBtTársaságiSzerződés) << QString()
                                       << QStringList{Centred, u"\\par"_s} + emptyBlock + emptyBlock;
        QTest::newRow("single-member Kft") << int(tlotEgyszemélyesKftAlapítóOkirat) << QString() << single;
        // Only the mother's name is filled in, and the block still comes out like that of an empty
        // signatory.
        QTest::newRow("egyéni cég, other data only")
            << int(tlotEgyéniCégAlapítóOkirat)
            << u"<Tag><SzemélyAdatok><AnyjaNeve>Kiss Mária</AnyjaNeve></SzemélyAdatok></Tag>"_s << single;
        QTest::newRow("single-member office") << int(tlotEszVégrehajtóiIrodaAlapítóOkirat) << QString() << single;
        // Written out rather than using single, because this type has four dots although it has
        // one signatory.
        QTest::newRow("single-member Zrt")
            << int(tlotEgyszemélyesZrtAlapszabály) << QString()
            << QStringList{Centred, u"\\par"_s, u"....\\par"_s, u"N\\'e9v:\\par"_s, u"\\par"_s};
        // One member is given, and an empty second block makes up the minimum of two.
        QTest::newRow("office member")
            << int(tlotVégrehajtóiIrodaAlapítóOkirat)
            << u"<Tagok><Tag><SzemélyAdatok><TermészetesSzemély><Név>Dr. Vég Ede</Név></TermészetesSzemély>"
               u"</SzemélyAdatok></Tag></Tagok>"_s
            << QStringList{Centred, u"\\par"_s, u"....\\par"_s, u"N\\'e9v: \\b\\cf1 Dr. V\\'e9g Ede\\cf0\\b0\\par"_s,
                           u"\\par"_s} + emptyBlock;
    }
    void EmptySignatories()
    {
        QFETCH(int, type);
        QFETCH(QString, inner);
        QFETCH(QStringList, signatures);
        QCOMPARE(SignaturesOf(TLOType(type), inner), signatures);
    }
};

// Creates the application object and runs the slots. The class is declared in a .cpp file, so the
// generated .moc has to be included after it for the meta-object code to be compiled.
QTEST_MAIN(TestULORtfClosing)
#include "tst_ULORtfClosing.moc"
