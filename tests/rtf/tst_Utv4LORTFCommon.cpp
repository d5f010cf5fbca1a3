/*
 * Compares the Hungarian number, date, currency and RTF line output with exact expected text. A
 * slot with a partner ending in _data runs once per row of that table and fetches the row's
 * columns by name. The tests of money, place and date, signatures and countersignatures build a
 * fresh founding document, set some of its nodes, then hand one node to the function under test.
 * The Write functions put their output into a TLoRtfLines, whose entries are usually compared as a
 * whole list, so an extra, lost or split entry fails just as a wrong character does.
 */
#include "FoundingTestFiles.h"
#include "ModelSupport.h"
#include "core/model/VerString.h"
#include "founding/FoundingFiles.h"
#include "rtf/Utv4LORTFCommon.h"

#include <QtTest>

using namespace tv;
using namespace tv::founding;
using namespace tv::rtf;

namespace {

// Stands between groups of three digits and between the parts of a date. It is built from its code
// since in a literal it would look like an ordinary blank, which does not compare equal to it.
const QString Nbsp(QChar(0x00a0));

} // namespace

class TestUtv4LORTFCommon : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { test::StartUpFoundingTest(); }
    void cleanupTestCase() { test::ShutDownFoundingTest(); }

    // The rows fall into three groups: plain decimals, which are regrouped digit by digit; text
    // that is no number, which only has its points turned into commas; and exponent forms, which
    // are worked out and rounded.
    void Number_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("millions") << u"1000000"_qs << u"1"_qs + Nbsp + u"000"_qs + Nbsp + u"000"_qs;
        // The closing zero has to survive: 1234.50 shows as 234,50 after the thousands, not 234,5.
        QTest::newRow("decimals kept") << u"1234.50"_qs << u"1"_qs + Nbsp + u"234,50"_qs;
        QTest::newRow("fraction") << u"0.125"_qs << u"0,125"_qs;
        QTest::newRow("negative") << u"-2500"_qs << u"-2"_qs + Nbsp + u"500"_qs;
        QTest::newRow("small") << u"999"_qs << u"999"_qs;
        QTest::newRow("blanks at the ends") << u" 42 "_qs << u"42"_qs;
        // A comma is not a decimal separator in stored text, so 12,5 is not read as a number and
        // comes back as it was. The next two rows show that points still become commas in such
        // text.
        QTest::newRow("comma does not read") << u"12,5"_qs << u"12,5"_qs;
        QTest::newRow("letters") << u"abc.d"_qs << u"abc,d"_qs;
        QTest::newRow("two points") << u"1.2.3"_qs << u"1,2,3"_qs;
        QTest::newRow("empty") << QString() << QString();
        // This value lies above 2^53 and is odd, so a double cannot hold it and would end in 566
        // or 568. The row fails if plain digits are ever passed through floating point.
        QTest::newRow("17 digits whole")
            << u"12345678901234567"_qs
            << u"12"_qs + Nbsp + u"345"_qs + Nbsp + u"678"_qs + Nbsp + u"901"_qs + Nbsp + u"234"_qs + Nbsp + u"567"_qs;
        QTest::newRow("long decimals whole") << u"0.12345678901234567"_qs << u"0,12345678901234567"_qs;
        // The number of decimals shown is the count of characters after the point in the stored
        // text, exponent included. Here that is "5e3", three characters, so 1500 gets three
        // decimals.
        QTest::newRow("exponent counts as decimals") << u"1.5e3"_qs << u"1"_qs + Nbsp + u"500,000"_qs;
        // "25e-1" has five characters after the point, so 0.125 is shown with five decimals as
        // 0,12500.
        QTest::newRow("exponent shifts the point") << u"1.25e-1"_qs << u"0,12500"_qs;
        // "99e-5" also gives five decimals, and 0.0000199 rounded to five decimals is 0,00002.
        QTest::newRow("rounded up to its decimals") << u"1.99e-5"_qs << u"0,00002"_qs;
        // Without a point there are no decimals, so 0.5 must become a whole number. Rounding half
        // to even would give 0 here; the next row checks the same rule below zero.
        QTest::newRow("half away from zero") << u"5e-1"_qs << u"1"_qs;
        QTest::newRow("negative half") << u"-5e-1"_qs << u"-1"_qs;
        // "5e-9" allows four decimals, too few for the value, so only zeros remain.
        QTest::newRow("rounded away") << u"1.5e-9"_qs << u"0,0000"_qs;
        // A double ends near 1.8e308, so this cannot be worked out and the stored text is returned
        // unchanged.
        QTest::newRow("beyond a double") << u"1e400"_qs << u"1e400"_qs;
        QTest::newRow("leading zeros") << u"0012"_qs << u"12"_qs;
        // The minus sign goes when the value is zero, while the one stored decimal stays.
        QTest::newRow("negative zero") << u"-0.0"_qs << u"0,0"_qs;
    }
    void Number()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QCOMPARE(FormatLoNumber(stored), shown);
    }

    // The short form pads month and day to two digits; the long form spells the month and writes
    // the day without a leading zero. Text that is not a valid date in year-month-day order comes
    // back unchanged from both.
    void Dates_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shortForm");
        QTest::addColumn<QString>("longForm");
        QTest::newRow("March") << u"2020-03-15"_qs << u"2020."_qs + Nbsp + u"03."_qs + Nbsp + u"15."_qs
                               << u"2020."_qs + Nbsp + u"március"_qs + Nbsp + u"15."_qs;
        QTest::newRow("December") << u"2030-12-31"_qs << u"2030."_qs + Nbsp + u"12."_qs + Nbsp + u"31."_qs
                                  << u"2030."_qs + Nbsp + u"december"_qs + Nbsp + u"31."_qs;
        // Single-digit parts are accepted on input, so 2020-3-5 gives 03. and 05. in the short
        // form but 5. in the long one.
        QTest::newRow("short parts read") << u"2020-3-5"_qs << u"2020."_qs + Nbsp + u"03."_qs + Nbsp + u"05."_qs
                                          << u"2020."_qs + Nbsp + u"március"_qs + Nbsp + u"5."_qs;
        QTest::newRow("January") << u"2021-01-02"_qs << u"2021."_qs + Nbsp + u"01."_qs + Nbsp + u"02."_qs
                                 << u"2021."_qs + Nbsp + u"január"_qs + Nbsp + u"2."_qs;
        QTest::newRow("other order stays") << u"15.03.2020"_qs << u"15.03.2020"_qs << u"15.03.2020"_qs;
        // The shape is right but February has no 30th day, so a check of the pattern alone would
        // not be enough.
        QTest::newRow("no such day") << u"2021-02-30"_qs << u"2021-02-30"_qs << u"2021-02-30"_qs;
        QTest::newRow("empty") << QString() << QString() << QString();
    }
    void Dates()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shortForm);
        QFETCH(QString, longForm);
        QCOMPARE(FormatLoDate(stored), shortForm);
        QCOMPARE(FormatLoLongDate(stored), longForm);
    }

    void MonthNames()
    {
        const QStringList names = {u"január"_qs, u"február"_qs, u"március"_qs,   u"április"_qs,
                                   u"május"_qs,  u"június"_qs,  u"július"_qs,    u"augusztus"_qs,
                                   u"szeptember"_qs, u"október"_qs, u"november"_qs, u"december"_qs};
        // Months count from 1 and the list from 0, hence the m - 1.
        for (int m = 1; m <= 12; ++m)
            QCOMPARE(HungarianMonthName(m), names[m - 1]);
    }

    // HUF is the code whose symbol differs from the code itself; the others stand for themselves.
    // A code with no known name is its own name too.
    void Currency_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("name");
        QTest::newRow("forint") << u"HUF"_qs << u"Ft"_qs << u"forint"_qs;
        QTest::newRow("franc") << u"CHF"_qs << u"CHF"_qs << u"svájci frank"_qs;
        QTest::newRow("euro") << u"EUR"_qs << u"EUR"_qs << u"euró"_qs;
        QTest::newRow("unknown") << u"XYZ"_qs << u"XYZ"_qs << u"XYZ"_qs;
        // Codes are matched with regard to case, so huf gets neither Ft nor forint.
        QTest::newRow("lower case is not HUF") << u"huf"_qs << u"huf"_qs << u"huf"_qs;
    }
    void Currency()
    {
        QFETCH(QString, code);
        QFETCH(QString, symbol);
        QFETCH(QString, name);
        QCOMPARE(LoCurrencySymbolOf(code), symbol);
        QCOMPARE(LoCurrencyNameOf(code), name);
    }

    void MoneyValue_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("joined");
        // The joined text ends in the stored code, HUF, although the symbol for the same node is
        // Ft. The blanks around the words are ordinary ones, unlike the one inside the number.
        QTest::newRow("all three") << u"500000"_qs << u"ötszázezer"_qs << u"HUF"_qs
                                   << u"500"_qs + Nbsp + u"000 (ötszázezer) HUF"_qs;
        // A missing part takes its blank and its parentheses with it, so a single part stands
        // alone without stray separators.
        QTest::newRow("currency only") << QString() << QString() << u"EUR"_qs << u"EUR"_qs;
        QTest::newRow("amount only") << u"12.5"_qs << QString() << QString() << u"12,5"_qs;
        QTest::newRow("nothing") << QString() << QString() << QString() << QString();
    }
    void MoneyValue()
    {
        QFETCH(QString, amount);
        QFETCH(QString, words);
        QFETCH(QString, currency);
        QFETCH(QString, joined);
        auto file = NewFoundingDocument(tlotKftTársaságiSzerződés);
        TMoneyType *m = file->LétesítőOkirat->KftTársaságiSzerződés->TörzsTőke->Összeg;
        // Empty columns leave the amount and words nodes as the new document made them, which
        // tests a node never set. The currency is set in any case, even to an empty text.
        if (!amount.isEmpty())
            test::Set(m->Számmal, amount);
        if (!words.isEmpty())
            test::Set(m->Betűvel, words);
        test::Set(m->Pénznem, currency);
        QCOMPARE(JoinLoThreePartValue(m), joined);
        // The symbol is derived from the row's currency, so the row without one also checks that
        // an empty code gives an empty symbol.
        QCOMPARE(LoCurrencySymbol(m), currency == u"HUF"_qs ? u"Ft"_qs : currency);
    }

    void Header()
    {
        // The generator entry below contains the program version, so it is fixed here to keep the
        // expected text independent of the build.
        SetProgramFileVersionForTests(u"4.26.2.0"_qs);
        TLoRtfLines lines;
        WriteLoRtfHeader(lines);
        // The outer brace opened by the first entry is still open after the third; the lone brace
        // from WriteLoRtfEnd closes it. The colour table starts with an empty entry, so \cf0 is
        // the default colour and \cf1, which marks filled-in values in the tests below, is the one
        // with blue 96.
        QCOMPARE(lines.Entries(),
                 (QStringList{u"{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1038\\deflangfe1038{\\fonttbl{\\f0\\froman"
                              u"\\fprq2\\fcharset238{\\*\\fname Times New Roman;}Times New Roman CE;}}\\paperw11907"
                              u"\\paperh16840\\margl1418\\margr1418\\margt1418\\margb1418"_qs,
                              u"{\\colortbl ;\\red0\\green0\\blue96;}"_qs,
                              u"{\\*\\generator Tarvello 4.26.2.0}\\viewkind1\\uc1 "_qs}));
        TLoRtfLines heading;
        WriteLoChapterHeading(u"II. A társaság tagjai"_qs, heading);
        // The heading is passed as plain text and must come out escaped, á as \'e1, with bold
        // switched off again before the paragraph ends.
        QCOMPARE(heading.Entries(),
                 QStringList{u"\\pard\\widctlpar\\sb160\\sa160\\sl405\\slmult0\\qc\\b II. A t\\'e1rsas\\'e1g tagjai\\b0\\par"_qs});
        TLoRtfLines end;
        WriteLoRtfEnd(end);
        QCOMPARE(end.Entries(), QStringList{u"}"_qs});
    }

    void PlaceAndDate_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("line");
        // The part shared by all rows ends with bold and colour switched on; its last blank only
        // ends the \cf1 control word and is not printed.
        const QString open = u"\\pard\\widctlpar\\sl405\\slmult0\\qj Kelt: \\b\\cf1 "_qs;
        // The date appears in its long form with the non-breaking blanks written as \~ and ú as
        // \'fa. The comma belongs to the pair: the rows with only a place or only a date have
        // none.
        QTest::newRow("both") << u"Budapest"_qs << u"2021-06-30"_qs
                              << open + u"Budapest, 2021.\\~j\\'fanius\\~30.\\cf0\\b0\\par"_qs;
        QTest::newRow("date only") << QString() << u"2021-06-30"_qs << open + u"2021.\\~j\\'fanius\\~30.\\cf0\\b0\\par"_qs;
        QTest::newRow("place only") << u"Budapest"_qs << QString() << open + u"Budapest\\cf0\\b0\\par"_qs;
        // With nothing to show, the switches are still written on and off, so the line keeps its
        // frame.
        QTest::newRow("neither") << QString() << QString() << open + u"\\cf0\\b0\\par"_qs;
    }
    void PlaceAndDate()
    {
        QFETCH(QString, place);
        QFETCH(QString, date);
        QFETCH(QString, line);
        auto file = NewFoundingDocument(tlotKftTársaságiSzerződés);
        TKelt *kelt = file->LétesítőOkirat->KftTársaságiSzerződés->Kelt;
        if (!place.isEmpty())
            test::Set(kelt->Hely, place);
        if (!date.isEmpty())
            test::Set(kelt->Dátum, date);
        TLoRtfLines lines;
        WriteLoPlaceAndDate(kelt, lines);
        QCOMPARE(lines.Entries(), QStringList{line});
    }

    void Signatures()
    {
        auto file = NewFoundingDocument(tlotKftTársaságiSzerződés);
        auto *member = dynamic_cast<TKFTTag *>(file->LétesítőOkirat->KftTársaságiSzerződés->Tagok->Tag->Items(0));
        // The cast gives null if the first member is of another type; QVERIFY then leaves the slot
        // before the pointer is used.
        QVERIFY(member);
        TLoRtfLines nameless;
        WriteLoSignatureName(member->SzemélyAdatok->TermészetesSzemély, nameless);
        // Without a name there is no blank after the colon and no bold or colour switch, unlike
        // the place and date line, which keeps its switches when empty.
        QCOMPARE(nameless.Entries(), QStringList{u"N\\'e9v:\\par"_qs});

        test::Set(member->SzemélyAdatok->TermészetesSzemély->Név, u"Kiss Péter"_qs);
        TLoRtfLines named;
        WriteLoSignatureName(member->SzemélyAdatok->TermészetesSzemély, named);
        QCOMPARE(named.Entries(), QStringList{u"N\\'e9v: \\b\\cf1 Kiss P\\'e9ter\\cf0\\b0\\par"_qs});

        // The firm hangs on the same member as the person above, but the two writers get separate
        // nodes, so the name set on the person must not show up here.
        TCégmutató *firm = member->SzemélyAdatok->Cégmutató;
        TLoRtfLines empty;
        WriteLoRepresentedSignature(firm, empty);
        // A firm with nothing filled in still gives the name line, while the number, seat and
        // representative lines are left out.
        QCOMPARE(empty.Entries(), QStringList{u"N\\'e9v:\\par"_qs});

        test::Set(firm->Elnevezés, u"Tag Zrt."_qs);
        test::Set(firm->Cégjegyzékszám, u"0110123456"_qs);
        test::Set(firm->NyilvántartásiSzám, u"123456"_qs);
        test::Set(firm->Székhely->TagoltCím->Hely, u"Győr"_qs);
        test::Set(firm->KépviseletreJogosult->Név, u"Nagy Éva"_qs);
        TLoRtfLines full;
        WriteLoRepresentedSignature(firm, full);
        // Both numbers are filled in, yet only NyilvántartásiSzám is printed: it takes precedence
        // over Cégjegyzékszám.
        QCOMPARE(full.Entries(), (QStringList{u"N\\'e9v: \\b\\cf1 Tag Zrt.\\cf0\\b0\\par"_qs,
                                              u"\\b\\cf1 123456\\cf0\\b0\\par"_qs,
                                              u"\\b\\cf1 Gy\\'f5r\\cf0\\b0\\par"_qs,
                                              u"K\\'e9pviselet\\'e9ben elj\\'e1r: \\b\\cf1 Nagy \\'c9va\\cf0\\b0\\par"_qs}));

        // Emptying the preferred number makes the second entry fall back to Cégjegyzékszám,
        // 0110123456.
        test::Set(firm->NyilvántartásiSzám, QString());
        TLoRtfLines company;
        WriteLoRepresentedSignature(firm, company);
        // value(1) yields an empty string if the entry is absent, so a short list fails the
        // comparison instead of stopping the program.
        QCOMPARE(company.Entries().value(1), u"\\b\\cf1 0110123456\\cf0\\b0\\par"_qs);
    }

    void Countersignature_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        // A break ends a line rather than starting one. The two breaks after a give an empty line
        // between a and b, but the break after b adds nothing.
        QTest::newRow("three lines, the last break adds none") << u"a\n\nb\n"_qs << QStringList{u"a\\par"_qs, u"\\par"_qs, u"b\\par"_qs};
        // CR LF counts as one break and a CR alone as one too; otherwise an empty \par would
        // appear after the first line.
        QTest::newRow("CR LF and CR") << u"Dr. Kő\r\nügyvéd\rBudapest"_qs
                                      << QStringList{u"Dr. K\\'f5\\par"_qs, u"\\'fcgyv\\'e9d\\par"_qs, u"Budapest\\par"_qs};
        QTest::newRow("empty") << QString() << QStringList();
    }
    void Countersignature()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        auto file = NewFoundingDocument(tlotKftTársaságiSzerződés);
        TLOParentedNodeHandler *e = file->LétesítőOkirat->KftTársaságiSzerződés->Ellenjegyzés;
        if (!text.isEmpty())
            test::Set(e, text);
        TLoRtfLines out;
        WriteLoCountersignature(e, out);
        // The heading is one entry even though it holds two \par, and it is written for an empty
        // text as well.
        const QStringList heading = {u"\\pard\\widctlpar\\sl405\\slmult0\\qj\\i (Okirati ellenjegyz\\'e9s / k\\'f6zjegyz"
                                     u"\\'f5i okirat elemei)\\i0\\par\\par"_qs};
        QCOMPARE(out.Entries(), heading + lines);
    }

    void FileBytes()
    {
        TLoRtfLines lines;
        lines << u"{\\rtf1"_qs << u"}"_qs;
        // CR LF follows each entry, the last one included, and is added only here: the entries
        // themselves carry no line ends. A list without entries gives no bytes at all.
        QCOMPARE(lines.Bytes(), QByteArray("{\\rtf1\r\n}\r\n"));
        QCOMPARE(TLoRtfLines().Bytes(), QByteArray());
    }
};

// The moc output included next refers to the class declared above, so that include has to stay
// below the class.
QTEST_MAIN(TestUtv4LORTFCommon)
#include "tst_Utv4LORTFCommon.moc"
