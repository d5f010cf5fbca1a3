#pragma once

// The profit-distribution chapter.
// A chapter writer takes the elements its chapter reads and the line list last, appends
// only and never changes the model.

#include "founding/Utv4LOXMLFelosztas.h"
#include "founding/Utv4LOXMLTagsag.h"
#include "rtf/ULORtfLines.h"

#ifndef Q_MOC_RUN

namespace tv::founding_export {

void WriteKftLoProfitDistribution(founding::TKFTTagok *Tagok, founding::TNyereségFelosztás *NyereségFelosztás,
                                  rtf::TLoRtfLines &Lines);
void WriteZrtLoProfitDistribution(founding::TZRTTagok *Részvényesek, founding::TNyereségFelosztás *NyereségFelosztás,
                                  rtf::TLoRtfLines &Lines);
void WriteVhiLoProfitDistribution(founding::TVHITagok *Tagok, founding::TNyereségFelosztás *NyereségFelosztás,
                                  rtf::TLoRtfLines &Lines);
void WriteEKftLoProfitDistribution(founding::TEgyszemélyesNyereségFelosztás *NyereségFelosztás,
                                   rtf::TLoRtfLines &Lines);
void WriteEZrtLoProfitDistribution(founding::TEgyszemélyesNyereségFelosztás *NyereségFelosztás,
                                   rtf::TLoRtfLines &Lines);
void WriteEVhiLoProfitDistribution(founding::TEgyszemélyesNyereségFelosztás *NyereségFelosztás,
                                   rtf::TLoRtfLines &Lines);
void WriteEcLoProfitDistribution(founding::TECNyereségFelosztás *NyereségFelosztás, rtf::TLoRtfLines &Lines);
void WriteBtLoProfitDistribution(founding::TBTTagok *Beltagok, founding::TBTTagok *Kültagok, rtf::TLoRtfLines &Lines);
void WriteKktLoProfitDistribution(founding::TKKTTagok *Tagok, rtf::TLoRtfLines &Lines);
// One member's profit and loss ratios, numbered "3." + N; without a member, the blank block.
void WriteLoProfitShareItem(founding::TBTTag *Tag, int N, rtf::TLoRtfLines &Lines);
void WriteLoProfitShareItem(founding::TKKTTag *Tag, int N, rtf::TLoRtfLines &Lines);

} // namespace tv::founding_export

#endif // Q_MOC_RUN
