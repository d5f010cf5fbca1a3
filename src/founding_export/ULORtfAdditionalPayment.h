#pragma once

// The additional-payment chapter.
// A chapter writer takes the elements its chapter reads and the line list last, appends
// only and never changes the model; until its chapter is written it adds nothing.

#include "founding/Utv4LOXMLPotbefizetes.h"
#include "rtf/ULORtfLines.h"

#ifndef Q_MOC_RUN

namespace tv::founding_export {

void WriteBtLoAdditionalPayment(founding::TPótbefizetés *Pótbefizetés, rtf::TLoRtfLines &Lines);
void WriteKktLoAdditionalPayment(founding::TPótbefizetés *Pótbefizetés, rtf::TLoRtfLines &Lines);
void WriteKftLoAdditionalPayment(founding::TPótbefizetés *Pótbefizetés, rtf::TLoRtfLines &Lines);
void WriteVhiLoAdditionalPayment(founding::TPótbefizetés *Pótbefizetés, rtf::TLoRtfLines &Lines);
void WriteZrtLoAdditionalPayment(founding::TPótbefizetés *Pótbefizetés, rtf::TLoRtfLines &Lines);
void WriteEKftLoAdditionalPayment(rtf::TLoRtfLines &Lines);
void WriteEZrtLoAdditionalPayment(rtf::TLoRtfLines &Lines);
void WriteEcLoAdditionalPayment(rtf::TLoRtfLines &Lines);
void WriteEVhiLoAdditionalPayment(rtf::TLoRtfLines &Lines);

// The chapter of the partnerships (members' meeting) and of the Kft and office (members'
// general meeting), which the writers above call.
void WriteBtKktLoAdditionalPayment(founding::TPótbefizetés *Pótbefizetés, rtf::TLoRtfLines &Lines);
void WriteKftVhiLoAdditionalPayment(founding::TPótbefizetés *Pótbefizetés, rtf::TLoRtfLines &Lines);

} // namespace tv::founding_export

#endif // Q_MOC_RUN
