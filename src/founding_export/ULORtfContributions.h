#pragma once

// The members' contributions chapter.
// A chapter writer takes the elements its chapter reads and the line list last, appends
// only and never changes the model; until its chapter is written it adds nothing.

#include "founding/Utv4LOXMLTagsag.h"
#include "rtf/ULORtfLines.h"

#ifndef Q_MOC_RUN

namespace tv::founding_export {

void WriteBtLoContributions(founding::TBTTagok *Beltagok, founding::TBTTagok *Kültagok, rtf::TLoRtfLines &Lines);
void WriteKktLoContributions(founding::TKKTTagok *Tagok, rtf::TLoRtfLines &Lines);
void WriteKftLoContributions(founding::TKFTTagok *Tagok, rtf::TLoRtfLines &Lines);
void WriteVhiLoContributions(founding::TVHITagok *Tagok, rtf::TLoRtfLines &Lines);
void WriteZrtLoContributions(founding::TZRTTagok *Részvényesek, rtf::TLoRtfLines &Lines);
void WriteEKftLoContributions(founding::TEKFTTag *Alapító, rtf::TLoRtfLines &Lines);
void WriteEVhiLoContributions(founding::TEVHITag *Alapító, rtf::TLoRtfLines &Lines);

} // namespace tv::founding_export

#endif // Q_MOC_RUN
