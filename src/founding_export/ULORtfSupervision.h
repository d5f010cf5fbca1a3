#pragma once

// The supervisory-board and auditor chapters.
// A chapter writer takes the elements its chapter reads and the line list last, appends
// only and never changes the model; until its chapter is written it adds nothing.

#include "founding/Utv4LOXMLFelugyeloBizottsag.h"
#include "founding/Utv4LOXMLKonyvvizsgalo.h"
#include "rtf/ULORtfLines.h"

#ifndef Q_MOC_RUN

namespace tv::founding_export {

void WriteBtLoSupervisoryBoard(founding::TFelügyelőBizottság *FelügyelőBizottság, rtf::TLoRtfLines &Lines);
void WriteKftLoSupervisoryBoard(founding::TFelügyelőBizottság *FelügyelőBizottság, rtf::TLoRtfLines &Lines);
void WriteEKftLoSupervisoryBoard(founding::TFelügyelőBizottság *FelügyelőBizottság, rtf::TLoRtfLines &Lines);
void WriteZrtLoSupervisoryBoard(founding::TFelügyelőBizottság *FelügyelőBizottság, rtf::TLoRtfLines &Lines);
void WriteKktLoSupervisoryBoard(founding::TFelügyelőBizottság *FelügyelőBizottság, rtf::TLoRtfLines &Lines);
void WriteEcLoSupervisoryBoard(founding::TFelügyelőBizottság *FelügyelőBizottság, rtf::TLoRtfLines &Lines);
void WriteVhiLoSupervisoryBoard(founding::TFelügyelőBizottság *FelügyelőBizottság, rtf::TLoRtfLines &Lines);
void WriteBtLoAuditor(founding::TKönyvvizsgáló *Könyvvizsgáló, rtf::TLoRtfLines &Lines);
void WriteKftLoAuditor(founding::TKönyvvizsgáló *Könyvvizsgáló, rtf::TLoRtfLines &Lines);
void WriteEKftLoAuditor(founding::TKönyvvizsgáló *Könyvvizsgáló, rtf::TLoRtfLines &Lines);
void WriteZrtLoAuditor(founding::TKönyvvizsgáló *Könyvvizsgáló, rtf::TLoRtfLines &Lines);
void WriteEZrtLoAuditor(founding::TKönyvvizsgáló *Könyvvizsgáló, rtf::TLoRtfLines &Lines);
void WriteKktLoAuditor(founding::TKönyvvizsgáló *Könyvvizsgáló, rtf::TLoRtfLines &Lines);
void WriteEcLoAuditor(founding::TKönyvvizsgáló *Könyvvizsgáló, rtf::TLoRtfLines &Lines);
void WriteVhiLoAuditor(founding::TKönyvvizsgáló *Könyvvizsgáló, rtf::TLoRtfLines &Lines);

} // namespace tv::founding_export

#endif // Q_MOC_RUN
