#pragma once

// Management and representation of Bt, Kft and Zrt.
// A chapter writer takes the elements its chapter reads and the line list last, appends
// only and never changes the model.

#include "founding/Utv4LOXMLCommon.h"
#include "founding/Utv4LOXMLTagsag.h"
#include "founding/Utv4LOXMLVezetes.h"
#include "rtf/ULORtfLines.h"

#ifndef Q_MOC_RUN

namespace tv::founding_export {

void WriteBtLoManagement(founding::TBTTagok *Beltagok, founding::TBTTagok *Kültagok,
                         founding::TMegbízatás *ÜgyvezetésKépviselet, rtf::TLoRtfLines &Lines);
// One managing member's item of point 3; without a member, the blank item.
void WriteBtLoManagerItem(founding::TBTTag *Tag, int N, bool Beltag, rtf::TLoRtfLines &Lines);
void WriteKftLoManagement(founding::TKFTÜgyvezetés *ÜgyvezetésKépviselet, rtf::TLoRtfLines &Lines);
void WriteEKftLoManagement(founding::TKFTÜgyvezetés *ÜgyvezetésKépviselet, rtf::TLoRtfLines &Lines);
// The board or the chief executive; a single-member Zrt's chief executive heading has no colon.
void WriteLoBoardManagement(founding::TZRTÜgyvezetés *ÜgyvezetésKépviselet, rtf::TLoRtfLines &Lines,
                            bool SingleMember);
// One board member's item of point 2.
void WriteLoBoardMemberItem(founding::TÜgyvezető *Ügyvezető, int N, rtf::TLoRtfLines &Lines);
void WriteZrtLoManagement(founding::TZRTÜgyvezetés *ÜgyvezetésKépviselet, rtf::TLoRtfLines &Lines);
void WriteEZrtLoManagement(founding::TZRTÜgyvezetés *ÜgyvezetésKépviselet, rtf::TLoRtfLines &Lines);

} // namespace tv::founding_export

#endif // Q_MOC_RUN
