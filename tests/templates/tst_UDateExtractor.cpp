/*
 * Runs DateFromText over a table of Hungarian texts and checks both the returned flag and the date
 * it writes out. An invalid QDate in the table stands for a refusal, so hits and misses share one
 * slot. A second slot covers a date that already held a value before a failing call.
 */
#include "templates/UDateExtractor.h"

#include <QTest>

using tv::templates::DateFromText;

class tst_UDateExtractor : public QObject
{
    Q_OBJECT
private slots:
    void readings_data();
    void readings();
    void untouchedOnFailure();
};

void tst_UDateExtractor::readings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("expected"); // invalid: no date found

    QTest::newRow("dotted") << "2021.06.30." << QDate(2021, 6, 30);
    QTest::newRow("town and month name") << "Budapest, 2021. március 5." << QDate(2021, 3, 5);
    QTest::newRow("roman, suffix") << "2021. VI. 30-án" << QDate(2021, 6, 30);
    QTest::newRow("abbreviated") << "2021. jún. 30" << QDate(2021, 6, 30);
    QTest::newRow("capitals") << "2021. MÁRCIUS 15." << QDate(2021, 3, 15);
    QTest::newRow("one-digit parts") << "2021.6.5" << QDate(2021, 6, 5);
    QTest::newRow("no month 13") << "2021. 13. 01" << QDate();
    QTest::newRow("no 30 February") << "2021. feb. 30" << QDate();
    QTest::newRow("year last") << "30.06.2021" << QDate();
    QTest::newRow("case number") << "ügyszám 12345" << QDate();
    // 65537 is 65536 + 1, so a month cut to 16 bits would turn into 1 and pass as 5 January 2021.
    QTest::newRow("month beyond 16 bits") << "2021. 65537. 5." << QDate();
    QTest::newRow("small roman") << "2021. vi. 30." << QDate();
    QTest::newRow("not a roman month") << "2021. XIII. 30." << QDate();
    QTest::newRow("empty") << "" << QDate();
}

void tst_UDateExtractor::readings()
{
    QFETCH(QString, text);
    QFETCH(QDate, expected);
    QDate found;
    QCOMPARE(DateFromText(text, found), expected.isValid());
    QCOMPARE(found, expected);
}

void tst_UDateExtractor::untouchedOnFailure()
{
    // Must start valid: readings() starts from an invalid date, which cannot tell an untouched
    // date from one reset to QDate().
    QDate date(1999, 1, 2);
    QVERIFY(!DateFromText(QStringLiteral("2021. feb. 30"), date));
    QCOMPARE(date, QDate(1999, 1, 2));
}

QTEST_GUILESS_MAIN(tst_UDateExtractor)
#include "tst_UDateExtractor.moc"
