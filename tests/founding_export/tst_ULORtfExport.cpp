// The founding document as RTF: the nine types' skeletons (title, preamble, headings,
// fixed chapters, closing blocks), the file's form, and that exporting changes nothing.

#include "FoundingTestFiles.h"
#include "ModelSupport.h"
#include "RtfReader.h"
#include "TestSupport.h"

#include "core/editor/UDialogService.h"
#include "core/editor/UShellLauncher.h"
#include "core/model/VerString.h"
#include "founding/FoundingFiles.h"
#include "founding_export/ULORtfClauses.h"
#include "founding_export/ULORtfExport.h"
#include "rtf/Utv4LORTFEscape.h"

#include <QSet>
#include <QtTest>

using namespace tv;
using namespace tv::founding;
using namespace tv::founding_export;
using namespace tv::test;

namespace {

// Used as a prefix to pick headings out of the entries. The \sb160 tells them apart from the
// title, which has \sb100, and the space at the end closes the control word \b so that the
// heading's text does not run into it.
const QString HeadingOpening = u"\\pard\\widctlpar\\sb160\\sa160\\sl405\\slmult0\\qc\\b "_qs;
// Compared as a complete entry, with no text and no trailing space. It is not a prefix of
// HeadingOpening, because the spacing codes there come straight after \widctlpar.
const QString CentredOpening = u"\\pard\\widctlpar\\sl405\\slmult0\\qc"_qs;

// A fixed chapter: its heading, and the first and last words of its text.
struct TFixed
{
    // Must be the same string as in TExpected::Headings, numeral included, since the chapter is
    // found by an exact match of the paragraph's text.
    QString Heading;
    QString First;
    // A null string means that only the final full stop is checked. Otherwise the words are looked
    // for with a space before them, so they have to start at a word boundary.
    QString Last;
};

// The strings are plain text. NewDocuments passes them through EscapeRtf to compare them with the
// raw entries and uses them unchanged against the text read back.
struct TExpected
{
    TLOType Type;
    QString Title;
    QString Preamble;
    // In document order with their Roman numerals, so adding or removing a chapter means
    // renumbering the ones that follow.
    QStringList Headings;
    QList<TFixed> Fixed;
};

// The list is built anew on each call, and a test row refers to its element by position. Data
// function and test therefore depend on the same order, but new types can be inserted anywhere
// without further changes.
QList<TExpected> ExpectedTypes()
{
    // These shared strings are openings only. The wording after them may differ by type: the two
    // single-member types that use creditors or office also give their own last words, such as "a
    // részvényest illeti meg."
    const QString partnershipMembership = u"A tagsági jogviszony a Polgári Törvénykönyvről szóló 2013. évi V. törvényben"_qs;
    const QString partnershipEnd = u"A társaság jogutód nélküli megszűnése esetén a tartozások kiegyenlítése után"_qs;
    const QString creditors = u"A társaság jogutód nélküli megszűnése esetében a hitelezők kielégítése után"_qs;
    const QString office = u"A végrehajtói iroda jogutód nélküli megszűnése esetében"_qs;
    // Initialised by position, so the order of the values has to follow the members of TExpected.
    // The number of headings varies with the type, from 15 for the egyéni cég to 19 for the Bt;
    // the single-member office has 17 because it has no chapter "Együttes képviselet". An empty
    // last list, as for the single-member Kft, skips the checks of fixed text and leaves the
    // others in force.
    return {
        {tlotBtTársaságiSzerződés,
         u"Társasági szerződés"_qs,
         u"Alulírott tagok, a következők szerint állapítják meg az alábbi betéti társaság társasági szerződését:"_qs,
         {u"I. A társaság cégneve, székhelye, telephelye(i), fióktelepe(i)"_qs, u"II. A társaság beltagja(i)"_qs,
          u"III. A társaság kültagja(i)"_qs, u"IV. A társaság tevékenységi köre(i)"_qs,
          u"V. A társaság működésének időtartama"_qs, u"VI. A tagok felelőssége"_qs, u"VII. A társaság vagyona"_qs,
          u"VIII. Az egyes tagok vagyoni hozzájárulása"_qs, u"IX. Pótbefizetés"_qs,
          u"X. A nyereség felosztása, a veszteség viselése"_qs, u"XI. A tagok gyűlése"_qs,
          u"XII. Az ügyvezetés és képviselet"_qs, u"XIII. Cégvezető"_qs, u"XIV. Együttes képviselet"_qs,
          u"XV. Felügyelőbizottság"_qs, u"XVI. Könyvvizsgáló"_qs, u"XVII. A tagsági jogviszony megszűnése"_qs,
          u"XVIII. A társaság megszűnése"_qs, u"XIX. Vegyes és záró rendelkezések, nyilatkozatok"_qs},
         {{u"XVII. A tagsági jogviszony megszűnése"_qs, partnershipMembership, QString()},
          {u"XVIII. A társaság megszűnése"_qs, partnershipEnd, QString()}}},
        {tlotKftTársaságiSzerződés,
         u"Társasági szerződés"_qs,
         u"Alulírott tagok, a következők szerint állapítják meg az alábbi korlátolt felelősségű társaság társasági szerződését:"_qs,
         {u"I. A társaság cégneve, székhelye, telephelye(i), fióktelepe(i)"_qs, u"II. A társaság tagjai"_qs,
          u"III. A társaság tevékenységi köre(i)"_qs, u"IV. A társaság működésének időtartama"_qs,
          u"V. A társaság törzstőkéje"_qs, u"VI. Az egyes tagok törzsbetétje"_qs, u"VII. Pótbefizetés"_qs,
          u"VIII. Üzletrész"_qs, u"IX. Az üzletrészek átruházása, felosztása"_qs, u"X. A nyereség felosztása"_qs,
          u"XI. A társaság taggyűlése"_qs, u"XII. Az ügyvezetés és képviselet"_qs, u"XIII. Cégvezető"_qs,
          u"XIV. Együttes képviselet"_qs, u"XV. Felügyelőbizottság"_qs, u"XVI. Könyvvizsgáló"_qs,
          u"XVII. A társaság megszűnése"_qs, u"XVIII. Egyéb rendelkezések"_qs},
         {{u"XVII. A társaság megszűnése"_qs, creditors, QString()}}},
        {tlotEgyszemélyesKftAlapítóOkirat,
         u"Alapító okirat"_qs,
         u"Alulírott alapító, a következők szerint állapítja meg az alábbi korlátolt felelősségű társaság alapító okiratát:"_qs,
         {u"I. A társaság cégneve, székhelye, telephelye(i), fióktelepe(i)"_qs, u"II. A társaság alapítója"_qs,
          u"III. A társaság tevékenységi köre(i)"_qs, u"IV. A társaság működésének időtartama"_qs,
          u"V. A társaság törzstőkéje"_qs, u"VI. A tag törzsbetétje"_qs, u"VII. A pótbefizetés"_qs,
          u"VIII. Üzletrész"_qs, u"IX. Az egyszemélyes társaság működése"_qs, u"X. A nyereség felosztása"_qs,
          u"XI. Az alapítói határozat"_qs, u"XII. Az ügyvezetés és képviselet"_qs, u"XIII. Cégvezető"_qs,
          u"XIV. Együttes képviselet"_qs, u"XV. Felügyelőbizottság"_qs, u"XVI. Könyvvizsgáló"_qs,
          u"XVII. A társaság megszűnése"_qs, u"XVIII. Egyéb rendelkezések"_qs},
         {}},
        {tlotZrtAlapszabály,
         u"Alapszabály"_qs,
         u"Alulírott részvényesek, a következők szerint állapítják meg az alábbi zártkörűen működő részvénytársaság alapszabályát:"_qs,
         {u"I. A társaság cégneve, székhelye, telephelye(i), fióktelepe(i)"_qs, u"II. A társaság részvényesei"_qs,
          u"III. A társaság tevékenységi köre(i)"_qs, u"IV. A társaság működésének időtartama"_qs,
          u"V. A társaság alaptőkéje"_qs, u"VI. A társaság részvényei"_qs,
          u"VII. Az alaptőke rendelkezésre bocsátása, a részvényeknek a részvényesek közötti megoszlása"_qs,
          u"VIII. Pótbefizetés"_qs, u"IX. A részvény átruházásának korlátozása"_qs, u"X. A nyereség felosztása"_qs,
          u"XI. Közgyűlés"_qs, u"XII. Az ügyvezetés és képviselet"_qs, u"XIII. Cégvezető"_qs,
          u"XIV. Együttes képviselet"_qs, u"XV. Felügyelőbizottság"_qs, u"XVI. Könyvvizsgáló"_qs,
          u"XVII. A társaság megszűnése"_qs, u"XVIII. Egyéb rendelkezések"_qs},
         {{u"XVII. A társaság megszűnése"_qs, creditors, QString()}}},
        {tlotEgyszemélyesZrtAlapszabály,
         u"Alapszabály"_qs,
         u"Alulírott részvényes, a következők szerint állapítja meg az alábbi egyszemélyes zártkörűen működő részvénytársaság alapszabályát:"_qs,
         {u"I. A társaság cégneve, székhelye, telephelye(i), fióktelepe(i)"_qs, u"II. A társaság részvényese"_qs,
          u"III. A társaság tevékenységi köre(i)"_qs, u"IV. A társaság működésének időtartama"_qs,
          u"V. A társaság alaptőkéje, az alaptőke rendelkezésre bocsátása"_qs, u"VI. A társaság részvényei"_qs,
          u"VII. Pótbefizetés"_qs, u"VIII. A nyereség felosztása"_qs, u"IX. Az alapítói (részvényesi) határozat"_qs,
          u"X. Az ügyvezetés és képviselet"_qs, u"XI. Cégvezető"_qs, u"XII. Együttes képviselet"_qs,
          u"XIII. Felügyelőbizottság"_qs, u"XIV. Könyvvizsgáló"_qs, u"XV. A társaság megszűnése"_qs,
          u"XVI. Egyéb rendelkezések"_qs},
         {{u"IX. Az alapítói (részvényesi) határozat"_qs,
           u"A közgyűlés hatáskörét az alapító gyakorolja. A közgyűlés hatáskörébe tartozó kérdésekben az alapító írásban határoz"_qs,
           QString()},
          {u"XV. A társaság megszűnése"_qs, creditors, u"a részvényest illeti meg."_qs}}},
        {tlotKKTTársaságiSzerződés,
         u"Társasági szerződés"_qs,
         u"Alulírott tagok, a következők szerint állapítják meg az alábbi közkereseti társaság társasági szerződését:"_qs,
         {u"I. A társaság cégneve, székhelye, telephelye(i), fióktelepe(i)"_qs, u"II. A társaság tagjai"_qs,
          u"III. A társaság tevékenységi köre(i)"_qs, u"IV. A társaság működésének időtartama"_qs,
          u"V. A tagok felelőssége"_qs, u"VI. A társaság vagyona"_qs, u"VII. Az egyes tagok vagyoni hozzájárulása"_qs,
          u"VIII. Pótbefizetés"_qs, u"IX. A nyereség felosztása, a veszteség viselése"_qs, u"X. A tagok gyűlése"_qs,
          u"XI. Az ügyvezetés és képviselet"_qs, u"XII. Cégvezető"_qs, u"XIII. Együttes képviselet"_qs,
          u"XIV. Felügyelőbizottság"_qs, u"XV. Könyvvizsgáló"_qs, u"XVI. A tagsági jogviszony megszűnése"_qs,
          u"XVII. A társaság megszűnése"_qs, u"XVIII. Vegyes és záró rendelkezések, nyilatkozatok"_qs},
         {{u"XVI. A tagsági jogviszony megszűnése"_qs, partnershipMembership, QString()},
          {u"XVII. A társaság megszűnése"_qs, partnershipEnd, QString()}}},
        {tlotEgyéniCégAlapítóOkirat,
         u"Alapító okirat"_qs,
         u"Alulírott tag, a következők szerint állapítja meg az alábbi egyéni cég alapító okiratát:"_qs,
         {u"I. Az egyéni cég cégneve, székhelye, telephelye(i), fióktelepe(i)"_qs, u"II. Az egyéni cég tagja"_qs,
          u"III. Az egyéni cég tevékenységi köre(i)"_qs, u"IV. Az egyéni cég működésének időtartama"_qs,
          u"V. Az egyéni cég jegyzett tőkéje, a tag vagyoni betétjének összege, a jegyzett tőke rendelkezésre bocsátása"_qs,
          u"VI. A pótbefizetés"_qs, u"VII. A nyereség felosztása"_qs, u"VIII. Az alapítói határozat"_qs,
          u"IX. Az ügyvezetés és képviselet"_qs, u"X. Cégvezető"_qs, u"XI. Együttes képviselet"_qs,
          u"XII. Felügyelőbizottság"_qs, u"XIII. Könyvvizsgáló"_qs, u"XIV. Az egyéni cég megszűnése"_qs,
          u"XV. Egyéb rendelkezések"_qs},
         {{u"VIII. Az alapítói határozat"_qs,
           u"1.\tA legfőbb szerv hatáskörébe tartozó kérdésekben a tag írásban határoz"_qs, QString()},
          {u"XIV. Az egyéni cég megszűnése"_qs, u"Az egyéni cég jogutód nélküli megszűnése esetében"_qs,
           u"a tagot illeti meg."_qs}}},
        {tlotVégrehajtóiIrodaAlapítóOkirat,
         u"Alapító okirat"_qs,
         u"Alulírott tagok, a következők szerint állapítják meg az alábbi végrehajtói iroda alapító okiratát:"_qs,
         {u"I. Az iroda cégneve, székhelye, telephelye(i), fióktelepe(i)"_qs, u"II. Az iroda tagjai"_qs,
          u"III. Az iroda tevékenységi köre"_qs, u"IV. Az iroda működésének időtartama"_qs,
          u"V. Az iroda törzstőkéje"_qs, u"VI. Az egyes tagok törzsbetétje"_qs, u"VII. Pótbefizetés"_qs,
          u"VIII. Üzletrész"_qs, u"IX. Az üzletrészek átruházása, felosztása"_qs, u"X. A nyereség felosztása"_qs,
          u"XI. Az iroda taggyűlése"_qs, u"XII. Az irodavezető"_qs, u"XIII. Cégvezető"_qs,
          u"XIV. Együttes képviselet"_qs, u"XV. Felügyelőbizottság"_qs, u"XVI. Könyvvizsgáló"_qs,
          u"XVII. Az iroda megszűnése"_qs, u"XVIII. Egyéb rendelkezések"_qs},
         {{u"XVII. Az iroda megszűnése"_qs, office, QString()}}},
        {tlotEszVégrehajtóiIrodaAlapítóOkirat,
         u"Alapító okirat"_qs,
         u"Alulírott alapító, a következők szerint állapítja meg az alábbi végrehajtói iroda alapító okiratát:"_qs,
         {u"I. Az iroda cégneve, székhelye, telephelye(i), fióktelepe(i)"_qs, u"II. Az iroda alapítója"_qs,
          u"III. Az iroda tevékenységi köre"_qs, u"IV. Az iroda működésének időtartama"_qs,
          u"V. Az iroda törzstőkéje"_qs, u"VI. A tag törzsbetétje"_qs, u"VII. A pótbefizetés"_qs,
          u"VIII. Üzletrész"_qs, u"IX. Az iroda működése"_qs, u"X. A nyereség felosztása"_qs,
          u"XI. Az alapítói határozat"_qs, u"XII. Az irodavezető és képviselet"_qs, u"XIII. Cégvezető"_qs,
          u"XIV. Felügyelőbizottság"_qs, u"XV. Könyvvizsgáló"_qs, u"XVI. Az iroda megszűnése"_qs,
          u"XVII. Egyéb rendelkezések"_qs},
         {{u"XVI. Az iroda megszűnése"_qs, office, u"az alapítót illeti meg."_qs}}},
    };
}

// The paragraph texts that follow the heading with Title.
QStringList TextsAfterHeading(const TRtfDocument &Doc, const QString &Title)
{
    // Stays empty if the heading is not found or is directly followed by another centred
    // paragraph. The caller treats both as a failure before it looks at the first and last text.
    QStringList after;
    for (qsizetype i = 0; i < Doc.Paragraphs.size(); ++i) {
        const TRtfParagraph &p = Doc.Paragraphs[i];
        // Both conditions are needed, as the same words could also occur in a justified paragraph
        // of the body.
        if (p.Text() == Title && p.Alignment == u"qc"_qs) {
            // The next centred paragraph, normally the next heading, ends the chapter. For the
            // last chapter this would run on through the place and date up to the signatures, so
            // the list of fixed chapters names only earlier ones.
            for (qsizetype j = i + 1; j < Doc.Paragraphs.size() && Doc.Paragraphs[j].Alignment != u"qc"_qs; ++j)
                after.append(Doc.Paragraphs[j].Text());
            break;
        }
    }
    return after;
}

} // namespace

// The export is checked on two levels: the entries collected in TLoRtfLines are compared
// literally, and the bytes made from them are decoded by ReadRtf and compared as text. The literal
// comparison catches changed formatting codes, the decoded one catches text that was escaped
// wrongly. Reader tests the decoder by itself, because the second level is worth nothing if it
// misreads.
class TestULORtfExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        StartUpFoundingTest();
        // NewDocuments expects exactly this number in the generator tag, so the two have to be
        // changed together.
        SetProgramFileVersionForTests(u"4.26.2.0"_qs);
    }
    void cleanupTestCase() { ShutDownFoundingTest(); }

    // A row holds just an index, and the element name of the type becomes the row's name, so that
    // a failure tells which type it concerns.
    void NewDocuments_data()
    {
        QTest::addColumn<int>("index");
        const QList<TExpected> types = ExpectedTypes();
        for (int i = 0; i < types.size(); ++i)
            QTest::newRow(qPrintable(LOTypeElementName(types[i].Type))) << i;
    }
    void NewDocuments()
    {
        // Nothing is filled in here, so the entries are the skeleton of the type: fixed wording
        // and empty fields.
        QFETCH(int, index);
        const TExpected expected = ExpectedTypes()[index];
        auto file = NewFoundingDocument(expected.Type);
        rtf::TLoRtfLines lines;
        WriteLoDocumentRtf(file->LétesítőOkirat, lines);
        const QStringList &e = lines.Entries();
        // Covers the fixed indexes below, from the start of the list and from its end, in case the
        // writer produced next to nothing.
        QVERIFY(e.size() > 10);

        // Header, title and preamble.
        QVERIFY(e[0].startsWith(u"{\\rtf1\\ansi\\ansicpg1250"_qs));
        QCOMPARE(e[2], u"{\\*\\generator Tarvello 4.26.2.0}\\viewkind1\\uc1 "_qs);
        // Font sizes are in half-points: \fs32 is 16 points, and the \fs27 of the preamble is
        // 13.5. Expected and actual text may share a mistake in EscapeRtf, which the comparison
        // with the decoded paragraphs further down would show.
        QCOMPARE(e[3], u"\\pard\\widctlpar\\sb100\\sa75\\qc\\fs32\\b "_qs + rtf::EscapeRtf(expected.Title) + u"\\par"_qs);
        QCOMPARE(e[4], u"\\pard\\widctlpar\\sb100\\sl405\\slmult0\\qj\\b0\\fs27 "_qs + rtf::EscapeRtf(expected.Preamble) +
                           u"\\par"_qs);

        // Every heading, in order, exactly.
        QStringList headings;
        // The title and the opening of the signatures are centred too, but their codes differ from
        // HeadingOpening and they are not collected.
        for (const QString &entry : e)
            if (entry.startsWith(HeadingOpening))
                headings.append(entry);
        QStringList expectedHeadings;
        // \b0 and \par belong to the same entry as the heading, so bold ends before the next
        // paragraph starts. Comparing the complete lists also finds a heading that is extra,
        // repeated or out of place.
        for (const QString &h : expected.Headings)
            expectedHeadings.append(HeadingOpening + rtf::EscapeRtf(h) + u"\\b0\\par"_qs);
        QCOMPARE(headings, expectedHeadings);

        // The file: ASCII only, balanced, the generator tag, "}" CR LF last.
        const QByteArray bytes = lines.Bytes();
        // The cast matters where char is signed: a byte such as 0xE1 would be negative there and
        // pass as less than 0x80.
        for (const char c : bytes)
            QVERIFY(uchar(c) < 0x80);
        QVERIFY(bytes.endsWith("}\r\n"));
        // The closing brace is an entry of its own, the last one. Bytes must not add another,
        // which would leave the groups unbalanced.
        QVERIFY(!bytes.endsWith("}\r\n}\r\n"));
        QVERIFY(bytes.contains("{\\*\\generator Tarvello 4.26.2.0}"));
        // From here on the checks no longer depend on how the text is divided into entries.
        const TRtfDocument doc = ReadRtf(bytes);
        QVERIFY2(doc.Balanced, qPrintable(doc.Error));
        QCOMPARE(doc.Generator, u"Tarvello 4.26.2.0"_qs);

        // Read back: title, preamble and headings as text.
        QVERIFY(doc.Paragraphs.size() > 2);
        QCOMPARE(doc.Paragraphs[0].Text(), expected.Title);
        QCOMPARE(doc.Paragraphs[0].Alignment, u"qc"_qs);
        QCOMPARE(doc.Paragraphs[1].Text(), expected.Preamble);
        QStringList readHeadings;
        // A heading has to come back as one bold run; a \b0 inside it would split it and drop it
        // from the list. Paragraphs not among the expected headings are passed over, which is
        // acceptable because the comparison of the raw entries has already ruled out extra ones.
        for (const TRtfParagraph &p : doc.Paragraphs)
            if (p.Alignment == u"qc"_qs && p.Runs.size() == 1 && p.Runs[0].Bold && expected.Headings.contains(p.Text()))
                readHeadings.append(p.Text());
        QCOMPARE(readHeadings, expected.Headings);

        // The fixed chapters: their first (and last) words, as complete sentences.
        for (const TFixed &f : expected.Fixed) {
            // Uses the decoded text, where \tab has become a tab character; the egyéni cég's
            // "1.\tA legfőbb szerv" relies on that.
            const QStringList texts = TextsAfterHeading(doc, f.Heading);
            QVERIFY2(!texts.isEmpty(), qPrintable(f.Heading));
            QVERIFY2(texts[0].startsWith(f.First), qPrintable(texts[0]));
            // A text cut short would usually lack its full stop, so this is checked even where no
            // last words are given.
            QVERIFY2(texts.last().endsWith(u'.'), qPrintable(texts.last()));
            if (!f.Last.isEmpty())
                QVERIFY2(texts.last().endsWith(u' ' + f.Last), qPrintable(texts.last()));
        }

        // The closing blocks: place and date, the centred paragraph of the signatures
        // (once, also for the Bt's two lists), the countersignature heading, "\par" and "}".
        const qsizetype kelt = e.indexOf(u"\\pard\\widctlpar\\sl405\\slmult0\\qj Kelt: \\b\\cf1 \\cf0\\b0\\par"_qs);
        // Rules out both -1 for not found and 0, for which e[kelt - 1] would be out of range.
        QVERIFY(kelt > 0);
        QCOMPARE(e[kelt - 1], u"\\par"_qs);
        // One entry that holds two paragraph ends, so the signatures begin at kelt + 2 and not at
        // kelt + 3.
        QCOMPARE(e[kelt + 1], u"\\par\\par"_qs);
        // Only entries equal to the bare opening are counted; the chapter headings have text and
        // other codes and do not add to it.
        QCOMPARE(e.count(CentredOpening), 1);
        QCOMPARE(e[kelt + 2], CentredOpening);
        QCOMPARE(e[kelt + 3], u"\\par"_qs);
        // Counted from the end, because the number of signature blocks before it depends on the
        // type. The prefix stops at "ellenjegyz" since the ő that follows is not ASCII and is
        // written as an escape.
        QVERIFY(e[e.size() - 3].startsWith(u"\\pard\\widctlpar\\sl405\\slmult0\\qj\\i (Okirati ellenjegyz"_qs));
        QCOMPARE(e[e.size() - 2], u"\\par"_qs);
        QCOMPARE(e.last(), u"}"_qs);
    }

    // The entry of each type is the type's own; no type, no root: nothing, and no dialog.
    void NothingToWrite()
    {
        rtf::TLoRtfLines lines;
        // Without a root not even the RTF header is written, so an empty list tells the caller
        // that there is nothing to save.
        WriteLoDocumentRtf(nullptr, lines);
        QVERIFY(lines.IsEmpty());
        TScriptedDialogService dialogs; // raises when asked
        // Declared after dialogs and therefore destroyed before it, so the guard never outlives
        // the service it was given.
        TDialogServiceGuard guard(dialogs);
        ExportLoDocumentRtf(nullptr);
        QVERIFY(dialogs.Shown.isEmpty());
    }

    // Exporting reads the model: the reopened filled document stays as it was.
    void NoChange()
    {
        // A filled document is used so that the export reads real values, among them the place and
        // date looked for at the end.
        auto file = OpenFoundingFile(DataPath(u"founding/kft-filled.xml"_qs));
        QVERIFY(file && file->LétesítőOkirat);
        // Without this the check at the end would say nothing, as the document could already have
        // been marked as modified by opening it.
        QVERIFY(!file->Document->IsDocumentModified());
        // The text is kept from before the export, because the modified flag alone would not
        // reveal a change that failed to set it.
        const QString before = file->Document->XMLDocument().XML();
        rtf::TLoRtfLines lines;
        WriteLoDocumentRtf(file->LétesítőOkirat, lines);
        // Shows that the export did run. A null root writes nothing and would leave the XML
        // unchanged as well.
        QVERIFY(!lines.IsEmpty());
        QCOMPARE(file->Document->XMLDocument().XML(), before);
        QVERIFY(!file->Document->IsDocumentModified());
        // The place and date read from it.
        QVERIFY(lines.Entries().contains(u"\\pard\\widctlpar\\sl405\\slmult0\\qj Kelt: \\b\\cf1 Budapest, "
                                         u"2026.\\~febru\\'e1r\\~27.\\cf0\\b0\\par"_qs));
    }

    // The reader the checks rely on: what it decodes, skips and refuses.
    void Reader()
    {
        const TRtfDocument doc = ReadRtf(
            "{\\rtf1{\\fonttbl{\\f0 Times;}}{\\colortbl ;\\red0\\green0\\blue96;}{\\*\\generator Tarvello 1.2}\\uc1 \r\n"
            "\\pard\\qc\\b F\\'f5 c\\'edm\\b0\\par\r\n"
            "\\pard\\fi-360\\li720\\qj\\i a)\\i0\\tab N\\'e9v:\\line\\b\\cf1 Dvo\\'f8\\'e1k\\~\\u248?\\cf0\\b0\\par\r\n"
            "{\\*\\unknown hidden}\\ul\\b\\cf1 v\\'e1lasztott\\cf0\\b0\\ul0  \\{x\\}\\par\r\n}\r\n");
        QVERIFY2(doc.Balanced, qPrintable(doc.Error));
        QCOMPARE(doc.Generator, u"Tarvello 1.2"_qs);
        QCOMPARE(doc.Texts(), (QStringList{u"Fő cím"_qs, u"a)\tNév:\nDvořák\u00a0ø"_qs, u"választott {x}"_qs}));
        QCOMPARE(doc.Paragraphs[0].Alignment, u"qc"_qs);
        QVERIFY(doc.Paragraphs[0].Runs[0].Bold);
        QCOMPARE(doc.Paragraphs[1].Alignment, u"qj"_qs);
        QCOMPARE(doc.Paragraphs[1].LeftIndent, 720);
        QCOMPARE(doc.Paragraphs[1].FirstIndent, -360);
        QVERIFY(doc.Paragraphs[1].Runs[0].Italic);
        // The marked text is the part between \b\cf1 and \cf0\b0, the form in which the export
        // writes filled-in values; the label "Név:" is not part of it.
        QCOMPARE(doc.Paragraphs[1].MarkedText(), u"Dvořák\u00a0ø"_qs);
        QVERIFY(doc.Paragraphs[2].Runs[0].Underline);
        QVERIFY(!doc.Paragraphs[2].Runs.last().Underline);
        // Three ways to be unbalanced: a group left open, one closing brace too many, and text
        // after the outermost group has ended.
        QVERIFY(!ReadRtf("{\\rtf1 {x}").Balanced);
        QVERIFY(!ReadRtf("{\\rtf1 x}}").Balanced);
        QVERIFY(!ReadRtf("{\\rtf1 x}y").Balanced);
    }

    void Clauses()
    {
        QSet<QString> keys;
        // Goes through the complete table, so a new clause is checked without a change here unless
        // it is an exception to the rules on first letter and full stop.
        for (const TLoClause &c : LoClauses()) {
            // Given no length, fromUtf16 reads up to the terminating zero, so Key and Text have to
            // be zero-terminated.
            const QString key = QString::fromUtf16(c.Key);
            const QString text = QString::fromUtf16(c.Text);
            // Keys must be unique, since a lookup by key gives back a single text.
            QVERIFY2(!keys.contains(key), qPrintable(key));
            keys.insert(key);
            // An alternative's clause continues its point's sentence in lower case; the
            // pre-emption clause runs on into its alternatives.
            static const QSet<QString> Alternatives = {u"zrt-transfer-consent"_qs, u"vhi-meeting-written"_qs};
            // A clause that deliberately ends without a full stop has to be listed here, and one
            // that begins in lower case in Alternatives.
            static const QSet<QString> RunOn = {u"kft-transfer-outsider"_qs, u"vhi-transfer-outsider"_qs};
            // Comes before text[0] is read, so an empty text fails here instead of being indexed.
            QVERIFY2(text.size() > 20, qPrintable(key));
            QVERIFY2(Alternatives.contains(key) ? text[0].isLower() : text[0].isUpper(), qPrintable(key));
            // The != acts as an exclusive or: a clause ends with a full stop exactly when its key
            // is not in RunOn. For "kft-transfer-outsider" the right side is true, so the text
            // must not end with one.
            QVERIFY2(text.endsWith(u'.') != RunOn.contains(key), qPrintable(key));
            QCOMPARE(LoClause(key), text);
            // Accented letters have to be single code points. An o followed by a combining accent
            // looks the same on screen, but it would compare as different and be escaped as two
            // characters.
            QCOMPARE(text.normalized(QString::NormalizationForm_C), text);
        }
        // An unknown key gives an empty text and not some other clause.
        QVERIFY(LoClause(u"no such clause").isEmpty());
    }
};

// Supplies main() and runs the slots of the class; the .moc is included after it because the class
// with Q_OBJECT is declared in this .cpp.
QTEST_MAIN(TestULORtfExport)
#include "tst_ULORtfExport.moc"
