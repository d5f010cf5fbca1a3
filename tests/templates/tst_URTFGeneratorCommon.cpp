// The template engine: loading, placeholders, plain text as RTF, the generator tag and
// joining copies.

#include "RtfReader.h"
#include "TestSupport.h"

#include "core/model/Startup.h"
#include "core/model/VerString.h"
#include "platform/rtl/Exception.h"
#include "rtf/Utv4LORTFEscape.h"
#include "templates/URTFGeneratorCommon.h"
#include "templates/URTFGeneratorTV.h"

#include <QtTest>

using namespace tv;
using namespace tv::templates;
using namespace Qt::StringLiterals;

namespace {

// A whole document of one paragraph.
QString Doc(const QString &Body)
{
    // The body stands between "\pard " and "\par", the part that JoinRtfPages takes from a second
    // copy, while everything before "\pard" counts as the head.
    return u"{\\rtf1\\ansi{\\*\\generator Tarvello}\r\n\\pard "_s + Body + u"\\par\r\n}\r\n"_s;
}

} // namespace

class TestURTFGeneratorCommon : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { StartUp(); }
    void cleanupTestCase() { ShutDown(); }

    void TextToRtfEncodes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("rtf");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("Hungarian letters") << u"Szép utca"_s << u"Sz\\'e9p utca"_s;
        QTest::newRow("long vowels") << u"Őrült Űr ő ű"_s << u"\\'d5r\\'fclt \\'dbr \\'f5 \\'fb"_s;
        QTest::newRow("braces and backslash") << u"{\\rtf1 x}"_s << u"\\{\\\\rtf1 x\\}"_s;
        // A value that looks like a placeholder is escaped, so a later replacement of <Kelt>
        // cannot hit text the user typed.
        QTest::newRow("angle brackets") << u"<Kelt>"_s << u"\\'3cKelt\\'3e"_s;
        // The blank ends the control word. Without it the reader would see "\tabb" instead of a
        // tab and the letter b.
        QTest::newRow("tab") << u"a\tb"_s << u"a\\tab b"_s;
        // CR LF makes one \par, not two. The line end after \par ends the control word and is not
        // itself text.
        QTest::newRow("CR LF") << u"a\r\nb"_s << u"a\\par\r\nb"_s;
        QTest::newRow("LF") << u"a\nb"_s << u"a\\par\r\nb"_s;
        QTest::newRow("outside the code page") << u"Ł€ж"_s << u"\\'a3\\'80\\u1078?"_s;
        QTest::newRow("above 32767") << QString(QChar(0xFB01)) << u"\\u-1279?"_s;
        QTest::newRow("surrogate pair") << u"\U0001F600"_s << u"\\u-10179?\\u-8704?"_s;
        QTest::newRow("marker inside") << u"xAaAaAaAy"_s << u"xAaAaAaAy"_s;
    }
    void TextToRtfEncodes()
    {
        QFETCH(QString, text);
        QFETCH(QString, rtf);
        QCOMPARE(TextToRtf(text), rtf);
    }

    // Every escape "\'hh" is lower-case and is the one the founding document writes.
    void TextToRtfSharesTheCodePageEscape()
    {
        for (const QChar c : u"áéíóöőúüűÁÉÍÓÖŐÚÜŰ§äß"_s)
            QCOMPARE(TextToRtf(QString(c)), rtf::CodePageEscape(c.unicode()));
    }

    void PlaceholderKeys()
    {
        // A key keeps its angle brackets, unlike a value put through TextToRtf. Only the letters
        // between them are escaped, to match the way the template spells them.
        QCOMPARE(PlaceholderKey(u"<Kelt>"), u"<Kelt>"_s);
        QCOMPARE(PlaceholderKey(u"<cjLakóhelyIrsz>"), u"<cjLak\\'f3helyIrsz>"_s);
        QCOMPARE(PlaceholderKey(u"<TársaságVagyonaBetűvel>"), u"<T\\'e1rsas\\'e1gVagyonaBet\\'fbvel>"_s);
    }

    void ReplacePlaceholderReplacesEvery()
    {
        // The value holds the placeholder itself. Inserted text is not searched again, otherwise
        // the replacement would never come to an end.
        QCOMPARE(ReplacePlaceholder(u"<A>, <A>."_s, u"<A>"_s, u"x<A>"_s), u"x<A>, x<A>."_s);
        // Case and accents must match.
        QCOMPARE(ReplacePlaceholder(u"<a> <D\\'e1tum>"_s, u"<A>"_s, u"x"_s), u"<a> <D\\'e1tum>"_s);
        // ReplacePlaceholder compares the key as given and does not escape it, so an accented name
        // has to go through PlaceholderKey first.
        QCOMPARE(ReplacePlaceholder(u"<D\\'e1tum>"_s, u"<Dátum>"_s, u"x"_s), u"<D\\'e1tum>"_s);
        QCOMPARE(ReplacePlaceholder(u"no"_s, u"<A>"_s, u"x"_s), u"no"_s);
    }

    void ReplaceSpacedPlaceholder_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("result");
        // A value of blanks counts as empty and takes the blank before the placeholder with it, so
        // "utca <Hsz>\par" leaves no gap before \par.
        QTest::newRow("blanks") << u"   "_s << u"utca\\par"_s;
        QTest::newRow("empty") << QString() << u"utca\\par"_s;
        QTest::newRow("padded") << u"  X "_s << u"utca X\\par"_s;
        // U+00A0 is not trimmed, so it is kept as part of the value after the ordinary blank.
        QTest::newRow("no-break space stays") << u"\u00a0X"_s << u"utca \u00a0X\\par"_s;
    }
    void ReplaceSpacedPlaceholder()
    {
        QFETCH(QString, value);
        QFETCH(QString, result);
        QCOMPARE(templates::ReplaceSpacedPlaceholder(u"utca <Hsz>\\par"_s, u"<Hsz>"_s, value), result);
        // Without a blank before it the placeholder stays.
        QCOMPARE(templates::ReplaceSpacedPlaceholder(u"x<Hsz>"_s, u"<Hsz>"_s, u"1"_s), u"x<Hsz>"_s);
    }

    void TrimmedKeepsNoBreakSpace()
    {
        QCOMPARE(TrimmedRtf(u"\t a \r\n"_s), u"a"_s);
        QCOMPARE(TrimmedRtf(u"\u00a0a\u00a0"_s), u"\u00a0a\u00a0"_s);
        QCOMPARE(TrimmedRtf(u"   "_s), QString());
    }

    void GeneratorTag()
    {
        SetProgramFileVersionForTests(u"4.26.2.0"_s);
        const QString tagged = InsertGeneratorTag(LoadRtfTemplate(u"09_elfogadnyilh"_s), u"4.26.2.0"_s);
        QCOMPARE(tagged.count(u"{\\*\\generator Tarvello 4.26.2.0}"_s), 1);
        QVERIFY(!tagged.contains(u"{\\*\\generator Tarvello}"_s));
        // Text without the bare generator group comes back unchanged; no tag is added.
        QCOMPARE(InsertGeneratorTag(u"{\\rtf1 x}"_s, u"1"_s), u"{\\rtf1 x}"_s);
        const test::TRtfDocument doc = test::ReadRtf(tagged.toLatin1());
        QVERIFY2(doc.Balanced, qPrintable(doc.Error));
        QCOMPARE(doc.Generator, u"Tarvello 4.26.2.0"_s);
    }

    void LoadingTakesAnyCase()
    {
        const QString text = LoadRtfTemplate(u"09_elfogadnyilh"_s);
        QVERIFY(text.startsWith(u"{\\rtf1"_s));
        QVERIFY(text.endsWith(u"}\r\n"_s));
        QCOMPARE(LoadRtfTemplate(u"09_ELFOGADNYILH"_s), text);
        // CR LF after every line, none alone.
        QCOMPARE(text.count(u'\n'), text.count(u"\r\n"_s));
        QCOMPARE(text.count(u'\r'), text.count(u"\r\n"_s));
    }

    void UnknownTemplateRaises()
    {
        // A missing template can be asked about without an exception; only loading it raises.
        QVERIFY(!RtfTemplateExists(u"09_nincsilyen"_s));
        QVERIFY_THROWS_EXCEPTION(Exception, LoadRtfTemplate(u"09_nincsilyen"_s));
        TLawyer lawyer;
        const IXMLDocument doc = IXMLDocument::LoadFromXML(u"<Nyomtatvány><CégbejegyzésiKérelem/></Nyomtatvány>"_s);
        // A supervisory-board member of a form that has no template is no document.
        QVERIFY_THROWS_EXCEPTION(Exception,
                                 GenerateSupervisoryAcceptance(doc.DocumentElement().FirstChild(), 10, lawyer));
    }

    void ExtractBody()
    {
        // The body runs from "\pard" up to the closing brace; the brace and the line end after it
        // are dropped. If either mark is missing, the result is empty.
        QCOMPARE(ExtractRtfBody(u"{\\rtf1 head\\pard body\\par}\r\n"_s), u"\\pard body\\par"_s);
        QCOMPARE(ExtractRtfBody(u"{\\rtf1 no paragraph}"_s), QString());
        QCOMPARE(ExtractRtfBody(u"\\pard no brace"_s), QString());
    }

    void JoinThreeCopies()
    {
        const QString a = Doc(u"A"_s), b = Doc(u"B"_s), c = Doc(u"C"_s);
        // The joined text again ends in a brace and a line end, so it can serve as the first
        // argument of the next join. The head, with its generator group, comes from the first copy
        // alone.
        const QString joined = JoinRtfPages(JoinRtfPages(a, b), c);
        QCOMPARE(joined, u"{\\rtf1\\ansi{\\*\\generator Tarvello}\r\n\\pard A\\par\r\n"
                         u"\\page\\pard B\\par\r\n\\page\\pard C\\par\r\n}\r\n"_s);
        QCOMPARE(joined.count(u"\\page"_s), 2);
        // If either side cannot be used the result is empty, not half a document, so a caller has
        // to check for that.
        QCOMPARE(JoinRtfPages(u"no brace"_s, b), QString());
        QCOMPARE(JoinRtfPages(a, u"{no body}"_s), QString());
    }

    void Underline()
    {
        QCOMPARE(RtfUnderline(u"x"_s), u"\\ul x\\ulnone "_s);
    }
};

QTEST_MAIN(TestURTFGeneratorCommon)
#include "tst_URTFGeneratorCommon.moc"
