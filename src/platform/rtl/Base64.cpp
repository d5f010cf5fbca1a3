/*
 * Decodes strict Base64, checking length, padding and alphabet itself before Qt does the decoding.
 */
#include "platform/rtl/Base64.h"

namespace tv {

namespace {

bool IsBase64Char(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

} // namespace

std::optional<QByteArray> DecodeBase64(QByteArrayView text)
{
    const qsizetype n = text.size();
    if (n % 4 != 0)
        return std::nullopt;
    // "QQ==" has padding 2, so two characters are checked; "Q===" also counts 2 and fails on the
    // "=" at index 1. An empty text gives an empty array.
    qsizetype padding = 0;
    if (n > 0 && text[n - 1] == '=')
        padding = n > 1 && text[n - 2] == '=' ? 2 : 1;
    for (qsizetype i = 0; i < n - padding; ++i)
        if (!IsBase64Char(text[i]))
            return std::nullopt;
    auto decoded = QByteArray::fromBase64Encoding(text.toByteArray(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return std::move(decoded.decoded);
}

} // namespace tv
