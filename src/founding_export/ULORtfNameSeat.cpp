#include "founding_export/ULORtfNameSeat.h"

namespace tv::founding_export {

void WriteLoNameAndSeat(founding::TÁltalánosAdatok *, rtf::TLoRtfLines &) {}

void WriteEcLoNameAndSeat(founding::TÁltalánosAdatok *, rtf::TLoRtfLines &) {}

void WriteVhiLoNameAndSeat(founding::TVHIÁltalánosAdatok *, rtf::TLoRtfLines &) {}

void WriteLoSites(founding::TCégTelephelyek *, rtf::TLoRtfLines &) {}

void WriteLoBranches(founding::TCégFióktelepek *, rtf::TLoRtfLines &) {}

} // namespace tv::founding_export
