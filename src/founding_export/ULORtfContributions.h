#pragma once

// The members' contributions chapter.
// A chapter writer takes the elements its chapter reads and the line list last, appends
// only and never changes the model; until its chapter is written it adds nothing.

#include "founding/Utv4LONamedSequence.h"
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

// One member's block, numbered N (the numbers of a Bt run on across both lists).
void WriteBtLoMemberContribution(founding::TBTTag *Tag, int N, rtf::TLoRtfLines &Lines);
void WriteKktLoMemberContribution(founding::TKKTTag *Tag, int N, rtf::TLoRtfLines &Lines);

// The numbered non-cash contributions of a filled sequence, each with its name and value;
// nothing for an empty one. The capital chapters without a contributions chapter use it.
void WriteLoNonCashContributions(founding::TNamedSequence *NemPénzbeliVagyoniHozzájárulás, rtf::TLoRtfLines &Lines);

} // namespace tv::founding_export

#endif // Q_MOC_RUN
