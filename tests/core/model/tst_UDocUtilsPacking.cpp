/*
 * Checks the helpers for Hungarian amount words, zlib packing inside Base64, Base64 in two
 * encodings, digests, marked comments and history stamps. Each slot ending in _data fills a table,
 * and Qt Test runs the slot of the same name once per row, where QFETCH picks up the columns. The
 * slots share no state, so they can run singly. Bad input has to end in an exception, and its
 * message is compared where the cause matters.
 */
#include "core/model/UDocUtilsPacking.h"

#include "platform/rtl/Exception.h"

#include <QRegularExpression>
#include <QTest>

using namespace tv;

class TestUDocUtilsPacking final : public QObject
{
    Q_OBJECT

private slots:
    void amountInWords_data()
    {
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<QString>("words");
        QTest::newRow("zero") << qint64(0) << QString();
        QTest::newRow("negative") << qint64(-2500) << QString();
        QTest::newRow("1") << qint64(1) << QStringLiteral("egy");
        QTest::newRow("10") << qint64(10) << QStringLiteral("tíz");
        QTest::newRow("12") << qint64(12) << QStringLiteral("tizenkettő");
        QTest::newRow("25") << qint64(25) << QStringLiteral("huszonöt");
        QTest::newRow("100") << qint64(100) << QStringLiteral("egyszáz");
        QTest::newRow("310") << qint64(310) << QStringLiteral("háromszáztíz");
        QTest::newRow("1000") << qint64(1000) << QStringLiteral("egyezer");
        QTest::newRow("1001") << qint64(1001) << QStringLiteral("egyezeregy");
        QTest::newRow("2500") << qint64(2500) << QStringLiteral("kettőezerötszáz");
        QTest::newRow("2000000") << qint64(2000000) << QStringLiteral("kettőmillió");
        QTest::newRow("3000000") << qint64(3000000) << QStringLiteral("hárommillió");
        QTest::newRow("1500000") << qint64(1500000) << QStringLiteral("egymillió-ötszázezer");
        // The digits split into 2, 001 and 500, and a hyphen stands after the million and the
        // thousand because something follows each. 2500 has no million group and gets no hyphen;
        // 2000000 drops it because nothing follows.
        QTest::newRow("2001500") << qint64(2001500) << QStringLiteral("kettőmillió-egyezer-ötszáz");
        // The million group ends in its own hyphen; the separator rule adds none to it.
        QTest::newRow("3001001000") << qint64(3001001000) << QStringLiteral("hárommilliárdegymillió-egyezer");
        QTest::newRow("billiárd") << qint64(7000000000000000) << QStringLiteral("hétbilliárd");
        QTest::newRow("1e18 has no group word") << qint64(1000000000000000000) << QStringLiteral("egy");
    }

    void amountInWords()
    {
        QFETCH(qint64, amount);
        QFETCH(QString, words);
        QCOMPARE(AmountInWords(amount), words);
    }

    void amountInWordsNeverDoublesHyphens()
    {
        // Five values in four places give 625 amounts up to 999999999999. The zeros empty groups
        // in each place, as in 2000000015, where a separator could be doubled or left hanging.
        const qint64 digits[] = {0, 1, 2, 15, 999};
        for (qint64 a : digits)
            for (qint64 b : digits)
                for (qint64 c : digits)
                    for (qint64 d : digits) {
                        const qint64 n = ((a * 1000 + b) * 1000 + c) * 1000 + d;
                        const QString words = AmountInWords(n);
                        QVERIFY2(!words.contains(QStringLiteral("--")), qPrintable(words));
                        QVERIFY2(!words.endsWith(QLatin1Char('-')), qPrintable(words));
                    }
    }

    void packRoundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("accented") << QStringLiteral("Árvíztűrő tükörfúrógép ŐŰőű");
        QTest::newRow("lines") << QStringLiteral("első sor\r\nmásodik sor\r\n").repeated(50);
    }

    void packRoundTrip()
    {
        QFETCH(QString, text);
        const QString packed = PackText(text);
        QVERIFY(!packed.isEmpty());
        // This alphabet has no hyphen, so packed text can stand inside an XML comment, which
        // forbids two in a row.
        QVERIFY(QRegularExpression(QStringLiteral("^[A-Za-z0-9+/]+=*$")).match(packed).hasMatch());
        QCOMPARE(UnpackText(packed), text);
    }

    void packedEmptyTextIsAnEmptyZlibStream()
    {
        // A round trip would also pass with another compression level; the exact text fixes the
        // stream itself.
        QCOMPARE(PackText(QString()), QStringLiteral("eNoDAAAAAAE="));
    }

    void unpackRejectsBadInput()
    {
        try {
            UnpackText(QStringLiteral("eNo*AAAAAAE="));
            QFAIL("no exception");
        } catch (const Exception &e) {
            QCOMPARE(e.Message(), QStringLiteral("Invalid Base64 Character"));
        }
        // The Base64 is valid here, so the exception has to come from the unpacking step.
        QVERIFY_THROWS_EXCEPTION(Exception, UnpackText(EncodeBase64Text(QStringLiteral("nem zlib"), false)));
    }

    void base64TextByEncoding()
    {
        // The flag picks the byte encoding: true is UTF-8, where this letter takes two bytes and
        // needs one padding sign; false is Windows-1250, with one byte and two signs. Text must be
        // read with the flag it was written with.
        QCOMPARE(EncodeBase64Text(QStringLiteral("Ő"), true), QStringLiteral("xZA="));
        QCOMPARE(EncodeBase64Text(QStringLiteral("Ő"), false), QStringLiteral("1Q=="));
        QCOMPARE(DecodeBase64Text(QStringLiteral("xZA="), true), QStringLiteral("Ő"));
        QCOMPARE(DecodeBase64Text(QStringLiteral("1Q=="), false), QStringLiteral("Ő"));
        QVERIFY_THROWS_EXCEPTION(Exception, DecodeBase64Text(QStringLiteral("ő?"), true));
        // A truncated text is refused, not read as a shorter one.
        QVERIFY_THROWS_EXCEPTION(Exception, DecodeBase64Text(QStringLiteral("Q"), false));
        QVERIFY_THROWS_EXCEPTION(Exception, DecodeBase64Text(QStringLiteral("QQ"), true));
        QVERIFY_THROWS_EXCEPTION(Exception, UnpackText(PackText(QStringLiteral("abc")).chopped(2)));
    }

    void unpackRefusesABomb()
    {
        // 67108864 equal characters pack to fewer than 200000, so the input's length gives no
        // warning. The refusal has to rest on what the data expands to.
        const QString bomb = PackText(QString(64 * 1024 * 1024, u'a'));
        QVERIFY(bomb.size() < 200000);
        try {
            UnpackText(bomb);
            QFAIL("no exception");
        } catch (const Exception &e) {
            QCOMPARE(e.Message(), QStringLiteral("Sérült tömörített adat"));
        }
    }

    void charactersOutsideTheCodePageBecomeQuestionMarks()
    {
        // XML forbids the 0x1A a converter would put there; a later save must stay well-formed.
        QCOMPARE(UnpackText(PackText(QStringLiteral("Ж😀"))), QStringLiteral("??"));
        // The emoji is two UTF-16 units but becomes one question mark: five units go in, four
        // characters come out. The last letter survives because Windows-1250 has it.
        QCOMPARE(DecodeBase64Text(EncodeBase64Text(QStringLiteral("aЖ😀ő"), false), false), QStringLiteral("a??ő"));
    }

    void sha1DigestsUtf16()
    {
        QCOMPARE(SHA1Hex(QStringLiteral("Árvíz")), QStringLiteral("807F1B9831DF0520263FF0009A65439F5018C8E7"));
    }

    void fileInfoComment()
    {
        const IXMLDocument doc = IXMLDocument::LoadFromXML(
            QStringLiteral("<r><!--RmlsZUluZm8=QUJDRA==RmlsZUluZm8=--><!--RmlsZUluZm8=--><!--RmlsZUluZm8=QUJD-->"
                           "<!--Rmls--><e>RmlsZUluZm8=</e></r>"));
        const IXMLNodeList nodes = doc.DocumentElement().ChildNodes();
        // The marker must both start and end a comment. Node 1 passes because one marker does
        // both; node 2 lacks the closing one, node 3 is shorter than the marker, and node 4 is an
        // element.
        QVERIFY(IsFileInfoComment(nodes[0]));
        QVERIFY(IsFileInfoComment(nodes[1]));
        QVERIFY(!IsFileInfoComment(nodes[2]));
        QVERIFY(!IsFileInfoComment(nodes[3]));
        QVERIFY(!IsFileInfoComment(nodes[4]));
    }

    void historyTimestamp()
    {
        // Zero padding keeps the stamp at 19 characters, whatever the date.
        QCOMPARE(HistoryTimestamp(QDateTime(QDate(2025, 3, 4), QTime(17, 5, 9))), QStringLiteral("2025.03.04 17:05:09"));
    }
};

QTEST_GUILESS_MAIN(TestUDocUtilsPacking)
#include "tst_UDocUtilsPacking.moc"
