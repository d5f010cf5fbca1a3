#pragma once

#include <QByteArray>

namespace tv {

// zlib streams (RFC 1950) as used by the compressed resources and the packed
// file-information block. Decompress raises tv::Exception on damaged input.
QByteArray ZCompress(const QByteArray &data, int level = 9);
QByteArray ZDecompress(const QByteArray &data);

} // namespace tv
