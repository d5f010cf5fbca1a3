#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace tv {

// Windows-1250, the code page the program's files and packed texts are written in,
// whatever the host's locale. A character the code page lacks becomes one "?" per
// code point (a lone surrogate counts as one), never the control byte 0x1A, which
// XML forbids. Every byte decodes, the five unassigned ones to the C1 controls of
// the same value.
QByteArray ToWindows1250(QStringView text);
QString FromWindows1250(const QByteArray &bytes);
// The lines, each followed by CR LF, in Windows-1250 without a byte-order mark: the bytes
// of every text file the program generates line by line.
QByteArray ToWindows1250Lines(const QStringList &lines);

} // namespace tv
