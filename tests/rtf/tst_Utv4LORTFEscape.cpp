/*
 * Checks how text is turned into RTF that contains nothing but printable ASCII. The table of
 * single cases covers the possible outcomes: a character is kept, dropped, escaped with a
 * backslash, written as a code page byte or written as a Unicode number. The other slots go
 * through the fixed character tables, the upper half of Windows-1250 and a wide sample of Unicode,
 * so a wrong table entry shows up even where no single case names it.
 */
#include "platform/rtl/CodePage.h"
#include "rtf/Utv4LORTFEscape.h"

#include <QtTest>

using namespace tv;
using namespace tv::rtf;

class TestUtv4LORTFEscape : public QObject
{
    Q_OBJECT

private slots:
    void Escape_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("rtf");
        // The forms the documents always had.
        QTest::newRow("plain") << u"Kelt: "_qs << u"Kelt: "_qs;
        QTest::newRow("é") << u"Név: "_qs << u"N\\'e9v: "_qs;
        QTest::newRow("ő") << u"Fő utca 1."_qs << u"F\\'f5 utca 1."_qs;
        QTest::newRow("braces") << u"{x}"_qs << u"\\{x\\}"_qs;
        // Braces are kept with a backslash before them, but a backslash in the text is removed,
        // not doubled.
        QTest::newRow("backslash dropped") << u"a\\b"_qs << u"ab"_qs;
        QTest::newRow("grave dropped") << u"a`b"_qs << u"ab"_qs;
        // Breaks vanish without leaving a blank, so the words on both sides run together; a caller
        // that wants lines has to split the text first.
        QTest::newRow("CR LF dropped") << u"egy\r\nkettő"_qs << u"egykett\\'f5"_qs;
        QTest::newRow("tab dropped") << u"a\tb"_qs << u"ab"_qs;
        QTest::newRow("other controls dropped") << u"a\u0001\u007f\u0085b"_qs << u"ab"_qs;
        QTest::newRow("nbsp") << u"\u00a0"_qs << u"\\~"_qs;
        QTest::newRow("§") << u"§ 5"_qs << u"\\'a7 5"_qs;
        QTest::newRow("percent slot kept") << u"50%s"_qs << u"50%s"_qs;
        QTest::newRow("empty") << QString() << QString();
        // Letters the table lacked, kept now.
        QTest::newRow("ô beside é") << u"ôé"_qs << u"\\'f4\\'e9"_qs;
        QTest::newRow("Czech name") << u"Dvořák"_qs << u"Dvo\\'f8\\'e1k"_qs;
        QTest::newRow("Hungarian quotes") << u"„Alfa” Kft."_qs << u"\\'84Alfa\\'94 Kft."_qs;
        // The escape takes exactly two hex digits, so in \'962 the 2 is ordinary text and needs no
        // separator.
        QTest::newRow("en dash") << u"1–2"_qs << u"1\\'962"_qs;
        QTest::newRow("ø outside the code page") << u"ø"_qs << u"\\u248?"_qs;
        QTest::newRow("euro") << u"5 €"_qs << u"5 \\'80"_qs;
        // RTF takes the number as a signed 16-bit value, one per UTF-16 unit. The pair is 0xd83d
        // and 0xde00, so 55357 - 65536 = -10179 and 56832 - 65536 = -8704.
        QTest::newRow("astral, two units") << u"\U0001F600"_qs << u"\\u-10179?\\u-8704?"_qs;
        // The letter and its mark are joined before the lookup; taken singly, the mark has no byte
        // in the code page.
        QTest::newRow("combining diaeresis composed") << u"o\u0308"_qs << u"\\'f6"_qs;
        QTest::newRow("combining double acute composed") << u"O\u030b"_qs << u"\\'d5"_qs;
        QTest::newRow("Greek") << u"Ω"_qs << u"\\u937?"_qs;
        QTest::newRow("unit above 0x7fff") << u"\uff21"_qs << u"\\u-223?"_qs;
    }
    void Escape()
    {
        QFETCH(QString, text);
        QFETCH(QString, rtf);
        QCOMPARE(EscapeRtf(text), rtf);
    }

    // The 116 fixed entries keep their outputs.
    void FixedEntries()
    {
        const QString plain = QString::fromUtf16(RtfPlainCharacters);
        // The sizes are checked so that an entry lost from a table is noticed, since the loop
        // alone would pass with fewer characters.
        QCOMPARE(plain.size(), 91);
        for (const QChar c : plain)
            QCOMPARE(EscapeRtf(QString(c)), QString(c));
        const QString letters = QString::fromUtf16(RtfHungarianLetters);
        QCOMPARE(letters.size(), 22);
        for (const QChar c : letters) {
            const QByteArray byte = ToWindows1250(QString(c));
            QCOMPARE(byte.size(), 1);
            // The cast matters where char is signed: a byte such as 0xe9 would otherwise be
            // converted as a negative number.
            const QString expected = u"\\'"_qs + QString::number(uchar(byte[0]), 16).rightJustified(2, u'0');
            QCOMPARE(EscapeRtf(QString(c)), expected);
        }
        QCOMPARE(EscapeRtf(u"ÁÉÍÓŐÖÚŰÜáéíóőöúűüäÄß§"_qs),
                 u"\\'c1\\'c9\\'cd\\'d3\\'d5\\'d6\\'da\\'db\\'dc\\'e1\\'e9\\'ed\\'f3\\'f5\\'f6\\'fa\\'fb\\'fc\\'e4\\'c4"
                 u"\\'df\\'a7"_qs);
    }

    // Every character of the code page above ASCII gets its own byte back; the constant
    // table agrees with the platform's code page.
    void CodePageAgrees()
    {
        for (int b = 0x80; b <= 0xff; ++b) {
            const QString c = FromWindows1250(QByteArray(1, char(b)));
            QCOMPARE(c.size(), 1);
            const char16_t u = c[0].unicode();
            if (u >= 0x80 && u <= 0x9f) { // unassigned byte: decodes to a control
                // An empty result means that the character has no byte in the code page. EscapeRtf
                // then drops it here, because it is a control.
                QVERIFY(CodePageEscape(u).isEmpty());
                QCOMPARE(EscapeRtf(c), QString());
                continue;
            }
            const QString hex = u"\\'"_qs + QString::number(b, 16);
            QCOMPARE(CodePageEscape(u), hex);
            // The non-breaking blank has the byte a0, but EscapeRtf prefers \~ for it.
            if (u != 0xa0)
                QCOMPARE(EscapeRtf(c), hex);
        }
        QVERIFY(CodePageEscape(u'a').isEmpty());
        QVERIFY(CodePageEscape(0x00f8).isEmpty());
    }

    // The output is ASCII whatever comes in.
    void AlwaysAscii()
    {
        QString all;
        // Steps of 7 from 1 sample controls, Latin, Greek and further ranges up to 0x2fff without
        // trying each code.
        for (int u = 1; u < 0x3000; u += 7)
            all.append(QChar(char16_t(u)));
        all.append(QChar(char16_t(0xd800))); // a lone surrogate
        const QString out = EscapeRtf(all);
        // The bounds leave out the controls below the blank and 0x7f; on failure the message gives
        // the offending unit in hex.
        for (const QChar c : out)
            QVERIFY2(c.unicode() >= 0x20 && c.unicode() < 0x7f, qPrintable(QString::number(c.unicode(), 16)));
    }
};

QTEST_APPLESS_MAIN(TestUtv4LORTFEscape)
#include "tst_Utv4LORTFEscape.moc"
