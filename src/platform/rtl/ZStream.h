#pragma once

#include <QByteArray>

namespace tv {

// zlib streams (RFC 1950) as used by the compressed resources and the packed
// file-information block. Decompress raises tv::Exception on damaged input, and with
// "Sérült tömörített adat" on a stream that inflates beyond maxSize: a few kilobytes
// can inflate to gigabytes, and nothing the program packs comes near the limit (the
// largest resource is under 3 MB, a file's history a few kilobytes).
inline constexpr qsizetype MaxInflatedSize = 8 * 1024 * 1024;
QByteArray ZCompress(const QByteArray &data, int level = 9);
QByteArray ZDecompress(const QByteArray &data, qsizetype maxSize = MaxInflatedSize);

} // namespace tv
