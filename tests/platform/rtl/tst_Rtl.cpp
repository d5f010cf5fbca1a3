/*
 * Checks small helpers: zlib packing with a size cap, conversion to and from Windows-1250, strict
 * Base64 decoding and resource lookup. The tests share no state and can run in any order. Bad
 * input shows in two ways: ZDecompress and LoadResource throw Exception, while DecodeBase64
 * returns an empty optional.
 */
#include "platform/rtl/Base64.h"
#include "platform/rtl/CodePage.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Resources.h"
#include "platform/rtl/ZStream.h"

#include <QTest>

using namespace tv;

class TestRtl final : public QObject
{
    Q_OBJECT

private slots:
    void zlibRoundTripAndDamage()
    {
        const QByteArray text = QStringLiteral("Őrsi Ágnes ").repeated(100).toUtf8();
        const QByteArray packed = ZCompress(text);
        // The usual first byte of a zlib header, which raw deflate data or a gzip file would not
        // have.
        QCOMPARE(quint8(packed.at(0)), quint8(0x78));
        QCOMPARE(ZDecompress(packed), text);
        QVERIFY_THROWS_EXCEPTION(Exception, ZDecompress("not zlib at all"));
        // The first half is sound up to the cut, so the missing end itself must be noticed instead
        // of partial text being returned.
        QVERIFY_THROWS_EXCEPTION(Exception, ZDecompress(packed.left(packed.size() / 2)));
    }

    void inflatedSizeIsCapped()
    {
        // The cap is inclusive: exactly MaxInflatedSize bytes still pass.
        const QByteArray zeros(MaxInflatedSize, '\0');
        QCOMPARE(ZDecompress(ZCompress(zeros)).size(), MaxInflatedSize);
        // One byte more: a bomb of a few kilobytes is refused, not inflated.
        const QByteArray bomb = ZCompress(zeros + '\0');
        // Shows that the refusal depends on the inflated size, since the packed input is small.
        QVERIFY(bomb.size() < 20000);
        try {
            ZDecompress(bomb);
            QFAIL("no exception");
        } catch (const Exception &e) {
            QCOMPARE(e.Message(), QStringLiteral("Sérült tömörített adat"));
        }
        // The second argument sets a cap of its own: six bytes fit into 6 but not into 5.
        QCOMPARE(ZDecompress(ZCompress("abcdef"), 6), QByteArray("abcdef"));
        QVERIFY_THROWS_EXCEPTION(Exception, ZDecompress(ZCompress("abcdef"), 5));
    }

    // The column back differs from text where a character had no byte and became a question mark.
    void windows1250_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("back");
        QTest::newRow("Hungarian letters") << QStringLiteral("ŐőŰűÁé") << QByteArray("\xD5\xF5\xDB\xFB\xC1\xE9")
                                           << QStringLiteral("ŐőŰűÁé");
        QTest::newRow("euro and quotes") << QStringLiteral("€„”") << QByteArray("\x80\x84\x94") << QStringLiteral("€„”");
        // One "?" per code point: the emoji is two UTF-16 units but one character.
        QTest::newRow("not in the code page") << QStringLiteral("Ж😀") << QByteArray("??") << QStringLiteral("??");
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + u'a' << QByteArray("?a") << QStringLiteral("?a");
        QTest::newRow("a control stays itself") << QString(QChar(0x1A)) << QByteArray("\x1A") << QString(QChar(0x1A));
        // Byte 81 has no character in Windows-1250, so it maps to the code point of the same
        // number and survives both directions.
        QTest::newRow("unassigned byte") << QString(QChar(0x81)) << QByteArray("\x81") << QString(QChar(0x81));
    }
    void windows1250()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, back);
        QCOMPARE(ToWindows1250(text), bytes);
        QCOMPARE(FromWindows1250(bytes), back);
    }

    // Valid text comes in groups of four, padded only at the end. In QQ== each Q stands for
    // 010000; the first eight bits, 01000001, give A and the four left over are zero.
    void base64IsStrict_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray() << true << QByteArray();
        QTest::newRow("one byte") << QByteArray("QQ==") << true << QByteArray("A");
        QTest::newRow("two bytes") << QByteArray("QUI=") << true << QByteArray("AB");
        QTest::newRow("three bytes") << QByteArray("QUJD") << true << QByteArray("ABC");
        QTest::newRow("one character") << QByteArray("Q") << false << QByteArray();
        QTest::newRow("unpadded") << QByteArray("QQ") << false << QByteArray();
        QTest::newRow("half padded") << QByteArray("QQ=") << false << QByteArray();
        QTest::newRow("group cut off") << QByteArray("QUJDQQ") << false << QByteArray();
        QTest::newRow("padding inside") << QByteArray("QQ==QUJD") << false << QByteArray();
        // The length is right, but one character carries only 6 bits, too few for a byte.
        QTest::newRow("three padding") << QByteArray("Q===") << false << QByteArray();
        QTest::newRow("line break") << QByteArray("QUJD\nQUJD") << false << QByteArray();
        // Right in length as well; only the characters - and _ rule it out.
        QTest::newRow("URL alphabet") << QByteArray("-_-_") << false << QByteArray();
    }
    void base64IsStrict()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, valid);
        QFETCH(QByteArray, bytes);
        const std::optional<QByteArray> decoded = DecodeBase64(text);
        // Checked before the bytes, because empty input is valid and decodes to an empty array,
        // which must not be confused with a failure.
        QCOMPARE(decoded.has_value(), valid);
        if (valid)
            QCOMPARE(*decoded, bytes);
    }

    // Two spellings must reach the same resource, and an unknown name throws instead of giving
    // empty data.
    void resourcesAreFoundWithoutRegardToCase()
    {
        QVERIFY(ResourceExists(QStringLiteral("TARVELLO.TXT")));
        QCOMPARE(LoadResource(QStringLiteral("Tarvello.txt")).trimmed(), QByteArray("Tarvello"));
        QVERIFY_THROWS_EXCEPTION(Exception, LoadResource(QStringLiteral("nincs-ilyen")));
    }
};

QTEST_GUILESS_MAIN(TestRtl)
#include "tst_Rtl.moc"
