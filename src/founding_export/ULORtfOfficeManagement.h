#pragma once

// Management of Kkt, sole proprietorship and offices.
// A chapter writer takes the elements its chapter reads and the line list last, appends
// only and never changes the model.

#include "founding/Utv4LOXMLCommon.h"
#include "founding/Utv4LOXMLTagsag.h"
#include "founding/Utv4LOXMLVezetes.h"
#include "rtf/ULORtfLines.h"

#ifndef Q_MOC_RUN

namespace tv::founding_export {

void WriteKktLoManagement(founding::TKKTTagok *Tagok, founding::TMegbízatás *ÜgyvezetésKépviselet,
                          rtf::TLoRtfLines &Lines);
// One item of point 3 of the Kkt; without a member, the blank item.
void WriteKktLoManagerItem(founding::TKKTTag *Tag, int N, rtf::TLoRtfLines &Lines);
void WriteEcLoManagement(founding::TECÜgyvezetés *ÜgyvezetésKépviselet, rtf::TLoRtfLines &Lines);
// One executive officer's item of point 3 of the sole proprietorship; without one, the blank item.
void WriteEcLoManagerItem(founding::TÜgyvezető *Ügyvezető, int N, rtf::TLoRtfLines &Lines);
void WriteVhiLoManagement(founding::TVHIÜgyvezetés *ÜgyvezetésKépviselet, rtf::TLoRtfLines &Lines);
void WriteEVhiLoManagement(founding::TeVHIÜgyvezetés *ÜgyvezetésKépviselet, rtf::TLoRtfLines &Lines);

} // namespace tv::founding_export

#endif // Q_MOC_RUN
