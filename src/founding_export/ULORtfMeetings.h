#pragma once

// The meetings chapter.
// A chapter writer takes the elements its chapter reads and the line list last, appends
// only and never changes the model.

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
// One member's vote, numbered "9." + N; without a member, the blank item.
void WriteBtLoMeetingVoteItem(founding::TBTTag *Tag, int N, rtf::TLoRtfLines &Lines);
void WriteKktLoMeetingVoteItem(founding::TKKTTag *Tag, int N, rtf::TLoRtfLines &Lines);

} // namespace tv::founding_export

#endif // Q_MOC_RUN
