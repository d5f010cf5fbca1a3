#pragma once

// The last step of every generated RTF document, whoever wrote it: ask where to save it,
// write it and open it in the desktop's program for RTF.

#include <QString>
#include <QStringList>

namespace tv {

inline constexpr char16_t SaveGeneratedRtfCaption[] = u"Generált dokumentum mentése...";
inline constexpr char16_t SaveGeneratedRtfFilter[] = u"Rich Text formátum (*.rtf)";

// The lines of a document text, split at CR LF, CR or LF; a line break at the end closes
// the last line and starts no new one.
QStringList RtfTextLines(const QString &Text);

// Writes the lines into FileName (ToWindows1250Lines) through a temporary file that
// replaces the target only when complete. False when that failed (the old file is left as it was); Error, when
// given, then gets the file's error.
bool WriteGeneratedRtf(const QStringList &Lines, const QString &FileName, QString *Error = nullptr);

// Nothing for no lines. Otherwise the save dialog (no folder, no name; ".rtf" added to a
// name without a suffix before any question about replacing a file); on a name the lines
// are written and the file opened (the launcher's answer is not asked). A failed write
// shows ShowFileNotSaveable and opens nothing. The file written, empty when cancelled
// or failed.
QString SaveGeneratedRtf(const QStringList &Lines);
// The same for a whole document text (RtfTextLines).
QString SaveGeneratedRtfText(const QString &Text);

} // namespace tv
