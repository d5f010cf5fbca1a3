/*
 * Checks the format tests for single fields, the web address and currency look-ups, and the street
 * type check with its suggestions. The format tests share one signature, so a single table holds a
 * function pointer, a value and the expected answer for each row. Formats look only at the
 * characters, while currencies and street types are looked up in the lists that initTestCase
 * loads. For street types, accent folding and letter filtering feed a similarity score, which
 * orders the suggestions placed in the message.
 */
#include "core/codelists/Utv4XMLChecker.h"

#include "core/codelists/Utv4CodeLists.h"

#include <QTest>

using namespace tv;

using TCheck = bool (*)(const QString &);
// QTest can keep a function pointer in a data column only if its type is declared as a metatype,
// and this has to come before the column is added.
Q_DECLARE_METATYPE(TCheck)

class TestUtv4XMLChecker final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { StartUpCodeLists(); }
    void cleanupTestCase() { ShutDownCodeLists(); }

    void patterns_data()
    {
        QTest::addColumn<TCheck>("check");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("valid");
        // Adds a row named after the check and the value. Line ends are made visible in the name
        // only; the check gets the value unchanged.
        const auto row = [](const char *name, TCheck check, const QString &value, bool valid) {
            QString shown = value;
            shown.replace(u'\r', QStringLiteral("\\r")).replace(u'\n', QStringLiteral("\\n"));
            QTest::addRow("%s %s", name, qPrintable(shown)) << check << value << valid;
        };
        // The domain needs a dot, letters must be unaccented, and a blank at the end is not
        // trimmed but refused.
        row("email", IsEmailFormat, QStringLiteral("a.b+c@sub.example.hu"), true);
        row("email", IsEmailFormat, QStringLiteral("info@example"), false);
        row("email", IsEmailFormat, QStringLiteral("árvíz@example.hu"), false);
        row("email", IsEmailFormat, QStringLiteral("info@example.hu "), false);
        // The limit is 100, with fractions allowed below it: 99.25 passes, 100.5 and 1000 do not.
        // A dot needs digits after it, and a comma is no decimal sign.
        row("percent", IsPercentFormat, QStringLiteral("100"), true);
        row("percent", IsPercentFormat, QStringLiteral("7"), true);
        row("percent", IsPercentFormat, QStringLiteral("99.25"), true);
        row("percent", IsPercentFormat, QStringLiteral("0.125"), true);
        row("percent", IsPercentFormat, QStringLiteral("100.5"), false);
        row("percent", IsPercentFormat, QStringLiteral("1000"), false);
        row("percent", IsPercentFormat, QStringLiteral("12."), false);
        row("percent", IsPercentFormat, QStringLiteral("12,5"), false);
        row("percent", IsPercentFormat, QStringLiteral("٣"), false); // digits are ASCII only
        row("currency", IsCurrencyCodeFormat, QStringLiteral("HUF"), true);
        row("currency", IsCurrencyCodeFormat, QStringLiteral("huf"), false);
        row("currency", IsCurrencyCodeFormat, QStringLiteral("HUFF"), false);
        row("EUID", IsEUIDFormat, QStringLiteral("HUONRC.0109123456"), true);
        // Neither a blank nor a line break may stand inside the identifier.
        row("EUID", IsEUIDFormat, QStringLiteral("HU ONRC.0109123456"), false);
        row("EUID", IsEUIDFormat, QStringLiteral("HUONRC.01\n09"), false);
        row("common web", IsCommonWebAddressFormat, QStringLiteral("www.example.hu"), true);
        row("common web", IsCommonWebAddressFormat, QStringLiteral("https://example.com/a?b"), true);
        // A bare example.de is refused here, while IsValidWebAddress takes a bare example.hu, so
        // the two checks cannot stand in for each other.
        row("common web", IsCommonWebAddressFormat, QStringLiteral("example.de"), false);
        row("host", IsHostNameFormat, QStringLiteral("a-b.example.hu"), true);
        // A hyphen may stand inside a part of the name but not at its start, and no part may be
        // empty.
        row("host", IsHostNameFormat, QStringLiteral("-x.hu"), false);
        row("host", IsHostNameFormat, QStringLiteral("x..hu"), false);
        // Ten digits are needed; nine and eleven fail. The first two pairs are limited as well: 20
        // passes as the first and 21 does not, 23 passes as the second and 24 does not.
        row("company reg no", IsCompanyRegNoFormat, QStringLiteral("0109123456"), true);
        row("company reg no", IsCompanyRegNoFormat, QStringLiteral("2023123456"), true);
        row("company reg no", IsCompanyRegNoFormat, QStringLiteral("2109123456"), false);
        row("company reg no", IsCompanyRegNoFormat, QStringLiteral("0124123456"), false);
        row("company reg no", IsCompanyRegNoFormat, QStringLiteral("010912345"), false);
        row("company reg no", IsCompanyRegNoFormat, QStringLiteral("01091234567"), false);
        // The two rows differ only in the first digit: 8 passes and 7 fails.
        row("tax id", IsPersonalTaxIdFormat, QStringLiteral("8123456789"), true);
        row("tax id", IsPersonalTaxIdFormat, QStringLiteral("7123456789"), false);
        row("court decision", IsCourtDecisionNoFormat, QStringLiteral("0100123456"), true);
        // The same number passes as a company registration number. Here the second pair of digits
        // must not be 09, while 00 is accepted.
        row("court decision", IsCourtDecisionNoFormat, QStringLiteral("0109123456"), false);
        // Nineteen digits pass and twenty fail.
        row("sole trader", IsSoleTraderRegNoFormat, QStringLiteral("1234567890123456789"), true);
        row("sole trader", IsSoleTraderRegNoFormat, QStringLiteral("12345678901234567890"), false);
        // Country codes are in capitals and language codes in small letters; neither check accepts
        // the other case.
        row("country", IsCountryCodeFormat, QStringLiteral("HU"), true);
        row("country", IsCountryCodeFormat, QStringLiteral("hu"), false);
        row("language", IsLanguageCodeFormat, QStringLiteral("hu"), true);
        row("language", IsLanguageCodeFormat, QStringLiteral("HU"), false);
        // A slash or a blank may join two parts but not end the value. A dot may end it but not
        // stand between digits, and a line end after the number is not overlooked.
        row("house number", IsHouseNumberFormat, QStringLiteral("12"), true);
        row("house number", IsHouseNumberFormat, QStringLiteral("12/A"), true);
        row("house number", IsHouseNumberFormat, QStringLiteral("12 A"), true);
        row("house number", IsHouseNumberFormat, QStringLiteral("12."), true);
        row("house number", IsHouseNumberFormat, QStringLiteral("Ő"), true);
        row("house number", IsHouseNumberFormat, QStringLiteral("-12"), false);
        row("house number", IsHouseNumberFormat, QStringLiteral("12-"), false);
        row("house number", IsHouseNumberFormat, QStringLiteral("12/"), false);
        row("house number", IsHouseNumberFormat, QStringLiteral("1.2"), false);
        row("house number", IsHouseNumberFormat, QStringLiteral("12\r\n"), false);
        // Accented letters and digits are accepted, a hyphen is not. Empty input is refused, so a
        // caller with an optional field has to handle that case first.
        row("building", IsBuildingFormat, QStringLiteral("Ép1"), true);
        row("building", IsBuildingFormat, QStringLiteral("A-1"), false);
        row("building", IsBuildingFormat, QString(), false);
        row("staircase", IsStaircaseFormat, QStringLiteral("II"), true);
        row("staircase", IsStaircaseFormat, QStringLiteral("B."), false);
        row("floor", IsFloorFormat, QStringLiteral("1"), true);
        // Unlike the staircase check, which refuses B., this one allows a dot after the first
        // character, but not as the first.
        row("floor", IsFloorFormat, QStringLiteral("fszt."), true);
        row("floor", IsFloorFormat, QStringLiteral("1.em"), true);
        row("floor", IsFloorFormat, QStringLiteral(".1"), false);
        row("door", IsDoorFormat, QStringLiteral("12"), true);
        row("door", IsDoorFormat, QStringLiteral("1/2"), false);
    }

    void patterns()
    {
        QFETCH(TCheck, check);
        QFETCH(QString, value);
        QFETCH(bool, valid);
        QCOMPARE(check(value), valid);
    }

    // The two answers are independent. HasWebScheme looks at the beginning only, so it can be true
    // for an address that is not valid, such as one with a user name or a blank.
    void webAddresses_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("scheme");
        QTest::newRow("no scheme") << "example.hu" << true << false;
        QTest::newRow("path and query") << "http://example.hu/a/b?c=d" << true << true;
        QTest::newRow("https, port") << "https://www.example.hu:8443" << true << true;
        // The scheme is accepted in capitals as part of a valid address, but HasWebScheme compares
        // it in small letters and says no.
        QTest::newRow("capital scheme") << "HTTP://EXAMPLE.HU" << true << false;
        QTest::newRow("ftp") << "ftp://x.hu" << false << false;
        QTest::newRow("user and password") << "http://u:p@x.hu" << false << true;
        QTest::newRow("user") << "u@x.hu" << false << false;
        QTest::newRow("blank") << "http://x.hu/a b" << false << true;
        QTest::newRow("host with hyphen first") << "http://-x.hu" << false << true;
        QTest::newRow("accented host") << "http://példa.hu" << false << true;
        // Encoding the accented letter of the host does not help: the host is refused in this form
        // too.
        QTest::newRow("encoded host") << "http://p%C3%A9lda.hu" << false << true;
    }

    void webAddresses()
    {
        QFETCH(QString, value);
        QFETCH(bool, valid);
        QFETCH(bool, scheme);
        QCOMPARE(IsValidWebAddress(value), valid);
        QCOMPARE(HasWebScheme(value), scheme);
    }

    void currencies()
    {
        // Tries all 26 x 26 x 26 = 17576 codes of three capitals and counts those listed, so an
        // added or lost currency changes the sum.
        int listed = 0;
        for (char16_t a = u'A'; a <= u'Z'; ++a) {
            for (char16_t b = u'A'; b <= u'Z'; ++b) {
                for (char16_t c = u'A'; c <= u'Z'; ++c)
                    listed += IsISO4217Currency(QString(QChar(a)) + QChar(b) + QChar(c)) ? 1 : 0;
            }
        }
        QCOMPARE(listed, 176);
        QCOMPARE(CurrencyName(QStringLiteral("HUF")), QStringLiteral("Forint"));
        QCOMPARE(CurrencyName(QStringLiteral("EUR")), QStringLiteral("Euró"));
        QCOMPARE(CurrencyName(QStringLiteral("XXX")), QStringLiteral("Nincs pénznem"));
        QVERIFY(IsISO4217Currency(QStringLiteral("VEF")));
        // Codes are compared exactly: small letters find nothing, and neither does a code with the
        // separator of the list line attached.
        QVERIFY(!IsISO4217Currency(QStringLiteral("huf")));
        QCOMPARE(CurrencyName(QStringLiteral("huf")), QString());
        QCOMPARE(CurrencyName(QStringLiteral("HUF=")), QString());
    }

    void helpers()
    {
        // Only the length mark is removed: Á becomes A and Ő becomes Ö, but Ö and Ü stay, as they
        // are letters of their own.
        QCOMPARE(FoldHungarianAccents(QStringLiteral("ÁáÉéÍíÓóŐőÚúŰűÖöÜü")), QStringLiteral("AaEeIiOoÖöUuÜüÖöÜü"));
        QCOMPARE(LettersOnly(QStringLiteral("12/Ab-c ő.")), QStringLiteral("Abcő"));
        // Blanks at both ends count as well as the one in the middle.
        QCOMPARE(CountSpaces(QStringLiteral(" a b ")), 3);
        // Zero means not similar at all. The rows cover a text longer than the street type,
        // letters in another order, a first letter in the other case, and a text with no letters.
        QCOMPARE(StreetTypeSimilarity(QStringLiteral("utcaa"), QStringLiteral("utca")), 0.0);
        QCOMPARE(StreetTypeSimilarity(QStringLiteral("tu"), QStringLiteral("utca")), 0.0);
        QCOMPARE(StreetTypeSimilarity(QStringLiteral("Ut"), QStringLiteral("utca")), 0.0);
        QCOMPARE(StreetTypeSimilarity(QStringLiteral("12"), QStringLiteral("utca")), 0.0);
        // u: j=1 k=1 adds 1; t: j=2 k=2 adds 1/4 (later starts find no t).
        QCOMPARE(StreetTypeSimilarity(QStringLiteral("ut"), QStringLiteral("utca")), 1.25);
        // Accents fold before comparing: "út" is as similar as "ut".
        QCOMPARE(StreetTypeSimilarity(QStringLiteral("Út."), QStringLiteral("Utca")), 1.25);
        // More similar first; as similar, the shorter first.
        QCOMPARE(CompareBySimilarity(QStringLiteral("ca"), QStringLiteral("csárda"), QStringLiteral("utca")), -1);
        // Both types score 1.25 against ut, so the length decides and út goes first. The next line
        // swaps the arguments and must give the opposite sign.
        QCOMPARE(CompareBySimilarity(QStringLiteral("ut"), QStringLiteral("utca"), QStringLiteral("út")), 1);
        QCOMPARE(CompareBySimilarity(QStringLiteral("ut"), QStringLiteral("út"), QStringLiteral("utca")), -1);
        // The same score and the same length give 0; there is no further rule to separate the two.
        QCOMPARE(CompareBySimilarity(QStringLiteral("ut"), QStringLiteral("utca"), QStringLiteral("utcá")), 0);
    }

    void streetTypes_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("suggestions");
        QTest::newRow("listed") << "utca" << true << "";
        QTest::newRow("other case") << "ÚT" << true << "";
        QTest::newRow("with blank") << "Alsó rakpart" << true << "";
        // Empty input counts as valid, so this check does not tell whether the field was filled
        // in.
        QTest::newRow("empty") << "" << true << "";
        QTest::newRow("nothing similar") << "xq" << false << "";
        QTest::newRow("similar") << "utc" << false << "utca, utcája";
        // At most five suggestions are shown, and the dots mean that there are more. All start
        // with u and t once accents are folded, so the shorter come first: two letters, then four,
        // then six.
        QTest::newRow("more than five") << "ut" << false << "út, utak, utca, útja, utcája...";
    }

    void streetTypes()
    {
        QFETCH(QString, value);
        QFETCH(bool, valid);
        QFETCH(QString, suggestions);
        // Starts from the opposite of the expected answer, so the test fails if CheckStreetType
        // does not set it.
        bool isValid = !valid;
        QString message = QStringLiteral("előző");
        CheckStreetType(value, isValid, message);
        QCOMPARE(isValid, valid);
        // A valid value must leave the earlier message alone. An invalid one always gets the
        // not-listed text, whose placeholder is filled with the suggestions or with nothing.
        if (valid)
            QCOMPARE(message, QStringLiteral("előző"));
        else if (suggestions.isEmpty())
            QCOMPARE(message, SStreetTypeNotListed.arg(QString()));
        else
            QCOMPARE(message, SStreetTypeNotListed.arg(SStreetTypeSuggestions.arg(suggestions)));
    }
};

QTEST_GUILESS_MAIN(TestUtv4XMLChecker)
#include "tst_Utv4XMLChecker.moc"
