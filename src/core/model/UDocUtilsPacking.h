#pragma once

// Small text services shared across the program: packed and Base64 texts, the SHA-1
// digest of a text, the history time stamp, the file-information comment test and
// Hungarian number words for money amounts.
// Where text becomes bytes without a stated encoding it is Windows-1250, the code
// page the program's files were written in, whatever the host's locale.

#include "platform/xml/XMLDoc.h"

#include <QDateTime>
#include <QString>

namespace tv {

// Windows-1250 zlib stream (level 9) in Base64, and back. UnpackText raises
// tv::Exception on text that is not Base64 or not a zlib stream.
QString PackText(const QString &s);
QString UnpackText(const QString &s);

// Base64 of the UTF-8 (useUTF8) or Windows-1250 bytes of s, and back. Decoding raises
// tv::Exception on text that is not Base64.
QString EncodeBase64Text(const QString &s, bool useUTF8);
QString DecodeBase64Text(const QString &s, bool useUTF8);

// SHA-1 of the UTF-16LE code units of s, as 40 upper-case hexadecimal digits.
QString SHA1Hex(const QString &s);

// Local time as "yyyy.MM.dd HH:mm:ss".
QString HistoryTimestamp();
QString HistoryTimestamp(const QDateTime &at);

// True for a comment that begins and ends with the file-information marker.
bool IsFileInfoComment(const IXMLNode &node);

// Hungarian words of 0..999 ("" for 0).
QString ThreeDigitsInWords(qint64 n);
// Hungarian words of an amount, as written in contracts; "" for zero and negatives.
QString AmountInWords(qint64 n);

} // namespace tv
