#pragma once

// The capital and shares chapters.
// A chapter writer takes the elements its chapter reads and the line list last, appends
// only and never changes the model; until its chapter is written it adds nothing.

#include "founding/Utv4LOXMLToke.h"
#include "rtf/ULORtfLines.h"

#ifndef Q_MOC_RUN

namespace tv::founding_export {

void WriteLoCapital(founding::TVagyon *Vagyon, rtf::TLoRtfLines &Lines);
void WriteKftLoCapital(founding::TTörzsTőke *TörzsTőke, rtf::TLoRtfLines &Lines);
void WriteEKftLoCapital(founding::TTörzsTőke *TörzsTőke, rtf::TLoRtfLines &Lines);
void WriteVhiLoCapital(founding::TTörzsTőke *TörzsTőke, rtf::TLoRtfLines &Lines);
void WriteEVhiLoCapital(founding::TTörzsTőke *TörzsTőke, rtf::TLoRtfLines &Lines);
void WriteZrtLoCapital(founding::TAlapTőke *AlapTőke, rtf::TLoRtfLines &Lines);
void WriteEZrtLoCapital(founding::TEZRTAlapTőke *AlapTőke, rtf::TLoRtfLines &Lines);
void WriteEcLoCapital(founding::TECTőke *Tőke, rtf::TLoRtfLines &Lines);
void WriteZrtLoShares(founding::TRészvény *Részvény, rtf::TLoRtfLines &Lines);
void WriteEZrtLoShares(founding::TEZRTRészvény *Részvény, rtf::TLoRtfLines &Lines);

} // namespace tv::founding_export

#endif // Q_MOC_RUN
