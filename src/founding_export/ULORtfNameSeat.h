#pragma once

// The name, seat, sites and branches chapter.
// A chapter writer takes the elements its chapter reads and the line list last, appends
// only and never changes the model; until its chapter is written it adds nothing.

#include "founding/Utv4LOXMLAltalanos.h"
#include "founding/Utv4LOXMLAltalanosInternal.h"
#include "rtf/ULORtfLines.h"

#ifndef Q_MOC_RUN

namespace tv::founding_export {

void WriteLoNameAndSeat(founding::TÁltalánosAdatok *ÁltalánosAdatok, rtf::TLoRtfLines &Lines);
void WriteEcLoNameAndSeat(founding::TÁltalánosAdatok *ÁltalánosAdatok, rtf::TLoRtfLines &Lines);
void WriteVhiLoNameAndSeat(founding::TVHIÁltalánosAdatok *ÁltalánosAdatok, rtf::TLoRtfLines &Lines);
void WriteLoSites(founding::TCégTelephelyek *CégTelephelyek, rtf::TLoRtfLines &Lines);
void WriteLoBranches(founding::TCégFióktelepek *CégFióktelepek, rtf::TLoRtfLines &Lines);

} // namespace tv::founding_export

#endif // Q_MOC_RUN
