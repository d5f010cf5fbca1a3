#pragma once

// The meetings chapter.
// A chapter writer takes the elements its chapter reads and the line list last, appends
// only and never changes the model; until its chapter is written it adds nothing.

#include "founding/Utv4LOXMLGyules.h"
#include "founding/Utv4LOXMLTagsag.h"
#include "rtf/ULORtfLines.h"

#ifndef Q_MOC_RUN

namespace tv::founding_export {

void WriteBtLoMeeting(founding::TBTTagok *Beltagok, founding::TBTTagok *Kültagok, founding::TTagokGyűlése *TagokGyűlése,
                      rtf::TLoRtfLines &Lines);
void WriteKktLoMeeting(founding::TKKTTagok *Tagok, founding::TTagokGyűlése *TagokGyűlése, rtf::TLoRtfLines &Lines);
void WriteKftLoMeeting(founding::TKFTTagok *Tagok, founding::TTaggyűlés *Taggyűlés, rtf::TLoRtfLines &Lines);
void WriteVhiLoMeeting(founding::TVHITagok *Tagok, founding::TVHITaggyűlés *TagGyűlés, rtf::TLoRtfLines &Lines);
void WriteZrtLoMeeting(founding::TKözgyűlés *Közgyűlés, rtf::TLoRtfLines &Lines);

} // namespace tv::founding_export

#endif // Q_MOC_RUN
