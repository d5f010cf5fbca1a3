#pragma once

// The activities and duration chapters.
// A chapter writer takes the elements its chapter reads and the line list last, appends
// only and never changes the model; until its chapter is written it adds nothing.

#include "founding/Utv4LOXMLIdo.h"
#include "founding/Utv4LOXMLTEAOR.h"
#include "founding/Utv4LOXMLTEAORInternal.h"
#include "rtf/ULORtfLines.h"

#ifndef Q_MOC_RUN

namespace tv::founding_export {

void WriteLoActivities(founding::TTevékenységiKörök *TevékenységiKörök, rtf::TLoRtfLines &Lines);
void WriteVhiLoActivities(founding::TTevékenység *Főtevékenység, rtf::TLoRtfLines &Lines);
void WriteLoDuration(founding::TMűködésIdőtartama *MűködésIdőtartama, rtf::TLoRtfLines &Lines);
void WriteEKftLoDuration(founding::TMűködésIdőtartama *MűködésIdőtartama, rtf::TLoRtfLines &Lines);
void WriteZrtLoDuration(founding::TMűködésIdőtartama *MűködésIdőtartama, rtf::TLoRtfLines &Lines);
void WriteEZrtLoDuration(founding::TMűködésIdőtartama *MűködésIdőtartama, rtf::TLoRtfLines &Lines);
void WriteEcLoDuration(founding::TMűködésIdőtartama *MűködésIdőtartama, rtf::TLoRtfLines &Lines);
void WriteVhiLoDuration(rtf::TLoRtfLines &Lines);

} // namespace tv::founding_export

#endif // Q_MOC_RUN
