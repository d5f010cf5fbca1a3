#include "founding_export/ULORtfCapital.h"

namespace tv::founding_export {

void WriteLoCapital(founding::TVagyon *, rtf::TLoRtfLines &) {}

void WriteKftLoCapital(founding::TTörzsTőke *, rtf::TLoRtfLines &) {}

void WriteEKftLoCapital(founding::TTörzsTőke *, rtf::TLoRtfLines &) {}

void WriteVhiLoCapital(founding::TTörzsTőke *, rtf::TLoRtfLines &) {}

void WriteEVhiLoCapital(founding::TTörzsTőke *, rtf::TLoRtfLines &) {}

void WriteZrtLoCapital(founding::TAlapTőke *, rtf::TLoRtfLines &) {}

void WriteEZrtLoCapital(founding::TEZRTAlapTőke *, rtf::TLoRtfLines &) {}

void WriteEcLoCapital(founding::TECTőke *, rtf::TLoRtfLines &) {}

void WriteZrtLoShares(founding::TRészvény *, rtf::TLoRtfLines &) {}

void WriteEZrtLoShares(founding::TEZRTRészvény *, rtf::TLoRtfLines &) {}

} // namespace tv::founding_export
