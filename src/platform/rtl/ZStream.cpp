/*
 * Packs and unpacks zlib streams held in memory, in one call when compressing and through a fixed
 * buffer with a limit on the total when unpacking.
 */
#include "platform/rtl/ZStream.h"

#include "platform/rtl/Exception.h"

#include <zlib.h>

namespace tv {

QByteArray ZCompress(const QByteArray &data, int level)
{
    // The bound is the worst case; compress2 overwrites size with the true length, to which out is
    // cut.
    uLongf size = compressBound(uLong(data.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    const int rc = compress2(reinterpret_cast<Bytef *>(out.data()), &size,
                             reinterpret_cast<const Bytef *>(data.constData()), uLong(data.size()), level);
    if (rc != Z_OK)
        throw Exception(QStringLiteral("zlib tömörítési hiba (%1)").arg(rc));
    out.resize(qsizetype(size));
    return out;
}

QByteArray ZDecompress(const QByteArray &data, qsizetype maxSize)
{
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        throw Exception(QStringLiteral("zlib hiba: nem indítható a kitömörítés"));
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    zs.avail_in = uInt(data.size());
    QByteArray out;
    char buf[16384];
    int rc;
    do {
        zs.next_out = reinterpret_cast<Bytef *>(buf);
        zs.avail_out = sizeof buf;
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) {
            inflateEnd(&zs);
            throw Exception(QStringLiteral("Sérült tömörített adat (zlib %1)").arg(rc));
        }
        const auto produced = qsizetype(sizeof buf - zs.avail_out);
        // Checked before the append, so out never exceeds the limit. With maxSize 20000 a first
        // full buffer of 16384 fits; a second exceeds the remaining 3616 and raises.
        if (produced > maxSize - out.size()) {
            inflateEnd(&zs);
            throw Exception(QStringLiteral("Sérült tömörített adat"));
        }
        out.append(buf, produced);
    } while (rc != Z_STREAM_END && (zs.avail_in > 0 || zs.avail_out == 0));
    inflateEnd(&zs);
    // The input ran out before the stream's end. Bytes after a complete stream are ignored.
    if (rc != Z_STREAM_END)
        throw Exception(QStringLiteral("Sérült tömörített adat: a folyam csonka"));
    return out;
}

} // namespace tv
