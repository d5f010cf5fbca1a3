#pragma once

// Management of Kkt, sole proprietorship and offices.
// A chapter writer takes the elements its chapter reads and the line list last, appends
// only and never changes the model; until its chapter is written it adds nothing.

#include "founding/Utv4LOXMLCommon.h"
#include "founding/Utv4LOXMLTagsag.h"
#include "founding/Utv4LOXMLVezetes.h"
#include "rtf/ULORtfLines.h"

#ifndef Q_MOC_RUN

namespace tv::founding_export {

void WriteKktLoManagement(founding::TKKTTagok *Tagok, founding::TMegbízatás *ÜgyvezetésKépviselet,
                          rtf::TLoRtfLines &Lines);
void WriteEcLoManagement(founding::TECÜgyvezetés *ÜgyvezetésKépviselet, rtf::TLoRtfLines &Lines);
void WriteVhiLoManagement(founding::TVHIÜgyvezetés *ÜgyvezetésKépviselet, rtf::TLoRtfLines &Lines);
void WriteEVhiLoManagement(founding::TeVHIÜgyvezetés *ÜgyvezetésKépviselet, rtf::TLoRtfLines &Lines);

} // namespace tv::founding_export

#endif // Q_MOC_RUN
