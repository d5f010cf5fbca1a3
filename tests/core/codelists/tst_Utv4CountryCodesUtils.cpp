/*
 * Checks two country lists: the short one of 27 codes from CountryCodes(), with the normalizing of
 * comma-separated text, and the long one of 251 codes with Hungarian names. Both are read from the
 * lists that initTestCase loads, and no test here changes them. The order of entries is part of
 * what is checked, since neither list is strictly alphabetical.
 */
#include "core/codelists/Utv4CountryCodesUtils.h"

#include "core/codelists/CCSelector.h"
#include "core/codelists/Utv4CodeLists.h"

#include <QTest>

using namespace tv;

class TestUtv4CountryCodesUtils final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { StartUpCodeLists(); }
    void cleanupTestCase() { ShutDownCodeLists(); }

    void countryCodesInFileOrder()
    {
        const QStringList expected = QStringLiteral(
            "AT,BE,BG,CY,CZ,DK,XI,EE,FI,FR,GR,NL,HR,IE,PL,LV,LT,LU,MT,DE,IT,PT,RO,ES,SE,SK,SI").split(u',');
        QCOMPARE(QStringList(CountryCodes()), expected);
    }

    void normalizeCountryCodes_data()
    {
        QTest::addColumn<QString>("codes");
        QTest::addColumn<QString>("normalized");
        // The text splits at commas into de, HU, AT, an empty part and de. Parts are put in upper
        // case, HU is dropped as it is not among the 27 codes, and so are the empty part and the
        // second DE. The order of first appearance stays: DE,AT.
        QTest::newRow("lower, HU, repeat, empty") << "de,HU,AT,,de" << "DE,AT";
        QTest::newRow("blanks trimmed, not split") << " at , sk" << "AT,SK";
        // The whole text is one part, AT SK, which matches no code, so nothing is left.
        QTest::newRow("blank is no delimiter") << "AT SK" << "";
        QTest::newRow("empty") << "" << "";
    }

    void normalizeCountryCodes()
    {
        QFETCH(QString, codes);
        QFETCH(QString, normalized);
        QCOMPARE(NormalizeCountryCodes(codes), normalized);
    }

    void allCountryCodes()
    {
        const QList<TCountryName> &all = AllCountryCodes();
        QCOMPARE(all.size(), 251);
        QCOMPARE(all.first(), (TCountryName{QStringLiteral("AD"), QStringLiteral("Andorra")}));
        QVERIFY(all.contains(TCountryName{QStringLiteral("HU"), QStringLiteral("Magyarország")}));
        QVERIFY(all.contains(TCountryName{QStringLiteral("XK"), QStringLiteral("Koszovó")}));
        // If CZ were missing, cz would stay -1 and the comparison below would look at entry 0,
        // Andorra, and fail.
        qsizetype cz = -1;
        for (qsizetype i = 0; i < all.size(); ++i) {
            if (all.at(i).Code == u"CZ")
                cz = i;
        }
        QCOMPARE(all.at(cz + 1), (TCountryName{QStringLiteral("CS"), QStringLiteral("Szerbia és Montenegró")}));

        QVERIFY(IsKnownCountryCode(QStringLiteral("hu")));
        QVERIFY(IsKnownCountryCode(QStringLiteral("CS")));
        QVERIFY(!IsKnownCountryCode(QStringLiteral("XX")));
        QVERIFY(!IsKnownCountryCode(QString()));

        // Both lists start with an old item to show that CountryListItems replaces the content:
        // the size must be 251, not 252. The two lists run in parallel, so the index of HU in
        // values finds its display line in lines.
        QStringList lines{QStringLiteral("régi")}, values{QStringLiteral("régi")};
        CountryListItems(lines, values);
        QCOMPARE(lines.size(), 251);
        QCOMPARE(values.size(), 251);
        const qsizetype hu = values.indexOf(QStringLiteral("HU"));
        QCOMPARE(lines.at(hu), QStringLiteral("HU - Magyarország"));
    }
};

QTEST_GUILESS_MAIN(TestUtv4CountryCodesUtils)
#include "tst_Utv4CountryCodesUtils.moc"
