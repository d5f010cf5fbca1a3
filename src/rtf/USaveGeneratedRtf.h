#pragma once

// The last step of every generated RTF document: ask where to save it, write it and open
// it in the desktop's program for RTF.

#include "rtf/ULORtfLines.h"

#include <QString>
#include <QStringList>

namespace tv::rtf {

inline constexpr char16_t SaveGeneratedRtfCaption[] = u"Generált dokumentum mentése...";
inline constexpr char16_t SaveGeneratedRtfFilter[] = u"Rich Text formátum (*.rtf)";

// Nothing for no entries. Otherwise the save dialog (no folder, no name; ".rtf" added to a
// name without a suffix); on a name the entries, each with CR LF, are written through a
// temporary file that replaces the target only when complete, and the file is opened (the
// launcher's answer is not asked). A failed write raises tv::Exception with the file's
// error and leaves the old file as it was; nothing is opened then.
void SaveGeneratedRtf(const QStringList &Entries);
inline void SaveGeneratedRtf(const TLoRtfLines &Lines)
{
    SaveGeneratedRtf(Lines.Entries());
}

// Writes the entries into FileName as SaveGeneratedRtf does; raises as it does.
void WriteGeneratedRtf(const QStringList &Entries, const QString &FileName);

} // namespace tv::rtf
