/*
 * Checks the look-ups from postal code to towns and from postal code to Budapest district, first
 * on the built-in lists and then on small ones made for the test. The two lists are separate, and
 * the first test ties them together by asking the town list about each code that has a district.
 * The loaders replace shared lists, so the test that uses its own data loads the built-in ones
 * again at the end.
 */
#include "core/codelists/Utv4IrszDB.h"

#include "core/codelists/Utv4CodeLists.h"
#include "platform/rtl/ZStream.h"

#include <QTest>

using namespace tv;

namespace {

// Builds data in the form LoadZipNoData takes: compressed, with a byte-order mark so that the
// accented town names are read as UTF-8.
QByteArray Packed(const QString &text)
{
    return ZCompress(QByteArray("\xEF\xBB\xBF") + text.toUtf8());
}

} // namespace

class TestUtv4IrszDB final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { StartUpCodeLists(); }
    void cleanupTestCase() { ShutDownCodeLists(); }

    void budapestDistricts()
    {
        // Counting the hits keeps the loop from passing when no code has a district, as codes
        // without one are skipped.
        int listed = 0;
        for (int code = 1000; code < 1300; ++code) {
            const QString district = DistrictOfZipNo(QString::number(code));
            if (district.isEmpty())
                continue;
            ++listed;
            QVERIFY(district.endsWith(u'.'));
            QVERIFY2(IsKnownZipNo(QString::number(code), QStringLiteral("Budapest")), qPrintable(QString::number(code)));
        }
        QCOMPARE(listed, 160);
        QCOMPARE(DistrictOfZipNo(QStringLiteral("1011")), QStringLiteral("I."));
        QCOMPARE(DistrictOfZipNo(QStringLiteral("1139")), QStringLiteral("XIII."));
        QCOMPARE(DistrictOfZipNo(QStringLiteral("1188")), QStringLiteral("XVIII."));
        QCOMPARE(DistrictOfZipNo(QStringLiteral("1239")), QStringLiteral("XXIII."));
        QCOMPARE(DistrictOfZipNo(QStringLiteral("1187")), QString());
        QCOMPARE(DistrictOfZipNo(QStringLiteral("9983")), QString());
    }

    void compiledInTowns()
    {
        QCOMPARE(TownsOfZipNo(QStringLiteral("1007")), QStringList{QStringLiteral("Budapest")});
        QCOMPARE(TownsOfZipNo(QStringLiteral("9983")),
                 (QStringList{QStringLiteral("Alsószölnök"), QStringLiteral("Szakonyfalu")}));
        // Town names match whatever their case, accented letters included, but only under their
        // own code: Alsószölnök belongs to 9983, so it is refused for 9985.
        QVERIFY(IsKnownZipNo(QStringLiteral("9983"), QStringLiteral("SZAKONYFALU")));
        QVERIFY(IsKnownZipNo(QStringLiteral("9985"), QStringLiteral("felsőszölnök")));
        QVERIFY(!IsKnownZipNo(QStringLiteral("9985"), QStringLiteral("Alsószölnök")));
        // The code must match whole; 998 does not find the towns of 9983 or 9985.
        QVERIFY(TownsOfZipNo(QStringLiteral("998")).isEmpty());
    }

    // The first line with a code counts, and for the towns the lines right after it.
    void firstMatchingLineRule()
    {
        LoadZipNoData(Packed(QStringLiteral("7000=Elsőfalu\r\n7000=Másodfalu\r\n7000=Harmadfalu\r\n"
                                            "8000=Egy\r\n7000=Másik\r\n")),
                      RIRSZ);
        LoadDistData(ZCompress("1011=I.\r\n1011=II.\r\n"), RKER);
        QCOMPARE(TownsOfZipNo(QStringLiteral("7000")),
                 (QStringList{QStringLiteral("Elsőfalu"), QStringLiteral("Másodfalu"), QStringLiteral("Harmadfalu")}));
        // TownsOfZipNo stops at the 8000 line and so leaves out Másik, but IsKnownZipNo looks past
        // it and accepts the town.
        QVERIFY(IsKnownZipNo(QStringLiteral("7000"), QStringLiteral("Másik")));
        QCOMPARE(DistrictOfZipNo(QStringLiteral("1011")), QStringLiteral("I."));
        // Puts the built-in lists back; the check after it proves that 7000 no longer gives the
        // three made-up towns.
        LoadZipNoList(RIRSZ);
        LoadDistList(RKER);
        QCOMPARE(TownsOfZipNo(QStringLiteral("7000")), QStringList{QStringLiteral("Sárbogárd")});
    }
};

QTEST_GUILESS_MAIN(TestUtv4IrszDB)
#include "tst_Utv4IrszDB.moc"
