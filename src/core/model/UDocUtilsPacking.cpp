/*
 * Converts texts to and from packed and Base64 forms, digests them, stamps history times and
 * spells money amounts in Hungarian. Packing takes text through Windows-1250 bytes, zlib and
 * Base64, and unpacking undoes these steps in reverse, so both sides have to change together. An
 * amount is cut into groups of three digits from the right, and each group is spelled before its
 * group word is added.
 */
#include "core/model/UDocUtilsPacking.h"

#include "platform/rtl/Base64.h"
#include "platform/rtl/CodePage.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/ZStream.h"

#include <QCryptographicHash>
#include <QtEndian>

namespace tv {

namespace {

QByteArray AnsiBytes(const QString &s)
{
    return ToWindows1250(s);
}

QString AnsiText(const QByteArray &bytes)
{
    return FromWindows1250(bytes);
}

// DecodeBase64 reports bad input as an empty optional; raising here spares UnpackText and
// DecodeBase64Text a check of their own.
QByteArray FromBase64(const QByteArray &text)
{
    std::optional<QByteArray> result = DecodeBase64(text);
    if (!result)
        throw Exception(QStringLiteral("Invalid Base64 Character"));
    return *std::move(result);
}

// Twelve characters long, the length IsFileInfoComment cuts from each end, and equal to the marker
// UVisualDocCommon.cpp writes; all of these have to change together.
const QString FileInfoMarker = QStringLiteral("RmlsZUluZm8=");

const char16_t *const Ones[10] = {u"",     u"egy", u"kettő", u"három",  u"négy",
                                  u"öt",   u"hat", u"hét",   u"nyolc",  u"kilenc"};
const char16_t *const Tens[10] = {u"",       u"tíz",    u"húsz",   u"harminc",  u"negyven",
                                  u"ötven",  u"hatvan", u"hetven", u"nyolcvan", u"kilencven"};

} // namespace

QString PackText(const QString &s)
{
    return QString::fromLatin1(ZCompress(AnsiBytes(s), 9).toBase64());
}

QString UnpackText(const QString &s)
{
    return AnsiText(ZDecompress(FromBase64(AnsiBytes(s))));
}

QString EncodeBase64Text(const QString &s, bool useUTF8)
{
    return QString::fromLatin1((useUTF8 ? s.toUtf8() : AnsiBytes(s)).toBase64());
}

QString DecodeBase64Text(const QString &s, bool useUTF8)
{
    const QByteArray bytes = FromBase64(AnsiBytes(s));
    return useUTF8 ? QString::fromUtf8(bytes) : AnsiText(bytes);
}

QString SHA1Hex(const QString &s)
{
    // Each UTF-16 code unit takes two bytes, and the fixed byte order gives the same digest on any
    // host.
    QByteArray bytes(s.size() * 2, Qt::Uninitialized);
    qToLittleEndian<char16_t>(s.utf16(), s.size(), bytes.data());
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().toUpper());
}

QString HistoryTimestamp()
{
    return HistoryTimestamp(QDateTime::currentDateTime());
}

QString HistoryTimestamp(const QDateTime &at)
{
    return at.toString(QStringLiteral("yyyy.MM.dd HH:mm:ss"));
}

bool IsFileInfoComment(const IXMLNode &node)
{
    if (!node || node.NodeType() != ntComment)
        return false;
    const QString text = node.Text();
    // The two cuts may overlap, so a comment holding a single marker passes as well.
    return text.left(12) == FileInfoMarker && text.right(12) == FileInfoMarker;
}

QString ThreeDigitsInWords(qint64 n)
{
    const int h = int(n / 100), t = int(n % 100 / 10), u = int(n % 10);
    QString s;
    if (h > 0)
        s += QString::fromUtf16(Ones[h]) + QStringLiteral("száz");
    // Tens change their form before a unit: 20 is "húsz" but 25 is "huszonöt", 10 is "tíz" but 11
    // is "tizenegy".
    if (u == 0)
        s += QString::fromUtf16(Tens[t]);
    else if (t == 1)
        s += QStringLiteral("tizen");
    else if (t == 2)
        s += QStringLiteral("huszon");
    else
        s += QString::fromUtf16(Tens[t]);
    s += QString::fromUtf16(Ones[u]);
    return s;
}

QString AmountInWords(qint64 n)
{
    static const QString GroupWords[] = {QString(), QStringLiteral("ezer"), QString(), QStringLiteral("milliárd"),
                                         QStringLiteral("billió"), QStringLiteral("billiárd")};
    // The hyphen after "millió" marks that thousands or units follow.
    const QString millionWord = n % 1000000 != 0 ? QStringLiteral("millió-") : QStringLiteral("millió");
    // The remainder above has to be taken before the loop divides n away. For 2500000 it is
    // 500000, so the groups "", "ötszázezer" and "kettőmillió-" join to "kettőmillió-ötszázezer".
    QString s, previous;
    for (int group = 0; n > 0; ++group, n /= 1000) {
        QString w = ThreeDigitsInWords(n % 1000);
        if (!w.isEmpty() && group <= 5)
            w += group == 2 ? millionWord : GroupWords[group];
        // A group that already ends in a hyphen takes no second one.
        if (!w.isEmpty() && group >= 1 && !previous.isEmpty() && n > 2000 && !w.endsWith(QLatin1Char('-')))
            w += QLatin1Char('-');
        s = w + s;
        previous = w;
    }
    return s;
}

} // namespace tv
