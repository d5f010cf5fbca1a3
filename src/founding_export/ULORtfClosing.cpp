#include "founding_export/ULORtfClosing.h"

namespace tv::founding_export {

void WriteBtLoOtherProvisions(founding::TKözleményHelye *, rtf::TLoRtfLines &) {}

void WriteKftLoOtherProvisions(founding::TKözleményHelye *, rtf::TLoRtfLines &) {}

void WriteEKftLoOtherProvisions(founding::TKözleményHelye *, rtf::TLoRtfLines &) {}

void WriteZrtLoOtherProvisions(founding::TKözleményHelye *, rtf::TLoRtfLines &) {}

void WriteEZrtLoOtherProvisions(founding::TKözleményHelye *, rtf::TLoRtfLines &) {}

void WriteKktLoOtherProvisions(founding::TKözleményHelye *, rtf::TLoRtfLines &) {}

void WriteEcLoOtherProvisions(rtf::TLoRtfLines &) {}

void WriteVhiLoOtherProvisions(rtf::TLoRtfLines &) {}

void WriteEVhiLoOtherProvisions(rtf::TLoRtfLines &) {}

void WriteBtLoSignatures(founding::TBTTagok *, rtf::TLoRtfLines &) {}

void WriteKftLoSignatures(founding::TKFTTagok *, rtf::TLoRtfLines &) {}

void WriteZrtLoSignatures(founding::TZRTTagok *, rtf::TLoRtfLines &) {}

void WriteKktLoSignatures(founding::TKKTTagok *, rtf::TLoRtfLines &) {}

void WriteVhiLoSignatures(founding::TVHITagok *, rtf::TLoRtfLines &) {}

void WriteEKftLoSignatures(founding::TEKFTTag *, rtf::TLoRtfLines &) {}

void WriteEZrtLoSignatures(founding::TEZRTTag *, rtf::TLoRtfLines &) {}

void WriteEcLoSignatures(founding::TECTag *, rtf::TLoRtfLines &) {}

void WriteEVhiLoSignatures(founding::TEVHITag *, rtf::TLoRtfLines &) {}

} // namespace tv::founding_export
