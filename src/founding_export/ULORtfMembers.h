#pragma once

// The members chapter.
// A chapter writer takes the elements its chapter reads and the line list last, appends
// only and never changes the model; until its chapter is written it adds nothing.

#include "founding/Utv4LOXMLTagsag.h"
#include "rtf/ULORtfLines.h"

#include <QString>

#ifndef Q_MOC_RUN

namespace tv::founding_export {

void WriteBtLoMembers(founding::TBTTagok *Beltagok, const QString &Kind, rtf::TLoRtfLines &Lines);
void WriteKftLoMembers(founding::TKFTTagok *Tagok, rtf::TLoRtfLines &Lines);
void WriteZrtLoMembers(founding::TZRTTagok *Részvényesek, rtf::TLoRtfLines &Lines);
void WriteKktLoMembers(founding::TKKTTagok *Tagok, rtf::TLoRtfLines &Lines);
void WriteVhiLoMembers(founding::TVHITagok *Tagok, rtf::TLoRtfLines &Lines);
void WriteEKftLoMembers(founding::TEKFTTag *Alapító, rtf::TLoRtfLines &Lines);
void WriteEZrtLoMembers(founding::TEZRTTag *Részvényes, rtf::TLoRtfLines &Lines);
void WriteEcLoMembers(founding::TECTag *Tag, rtf::TLoRtfLines &Lines);
void WriteEVhiLoMembers(founding::TEVHITag *Alapító, rtf::TLoRtfLines &Lines);

} // namespace tv::founding_export

#endif // Q_MOC_RUN
