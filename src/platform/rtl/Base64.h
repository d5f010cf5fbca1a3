#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace tv {

// Standard Base64 (A-Z, a-z, 0-9, "+", "/"), completed with "=" to whole groups of
// four, no line breaks. Anything else, also a truncated text ("Q", an unpadded "QQ")
// or "=" inside the text, gives nothing, so that a cut-off text never passes as a
// shorter valid one.
std::optional<QByteArray> DecodeBase64(QByteArrayView text);

} // namespace tv
