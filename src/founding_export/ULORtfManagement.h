#pragma once

// Management and representation of Bt, Kft and Zrt.
// A chapter writer takes the elements its chapter reads and the line list last, appends
// only and never changes the model; until its chapter is written it adds nothing.

#include "founding/Utv4LOXMLCommon.h"
#include "founding/Utv4LOXMLTagsag.h"
#include "founding/Utv4LOXMLVezetes.h"
#include "rtf/ULORtfLines.h"

#ifndef Q_MOC_RUN

namespace tv::founding_export {

void WriteBtLoManagement(founding::TBTTagok *Beltagok, founding::TBTTagok *Kültagok,
                         founding::TMegbízatás *ÜgyvezetésKépviselet, rtf::TLoRtfLines &Lines);
void WriteKftLoManagement(founding::TKFTÜgyvezetés *ÜgyvezetésKépviselet, rtf::TLoRtfLines &Lines);
void WriteEKftLoManagement(founding::TKFTÜgyvezetés *ÜgyvezetésKépviselet, rtf::TLoRtfLines &Lines);
void WriteZrtLoManagement(founding::TZRTÜgyvezetés *ÜgyvezetésKépviselet, rtf::TLoRtfLines &Lines);
void WriteEZrtLoManagement(founding::TZRTÜgyvezetés *ÜgyvezetésKépviselet, rtf::TLoRtfLines &Lines);

} // namespace tv::founding_export

#endif // Q_MOC_RUN
