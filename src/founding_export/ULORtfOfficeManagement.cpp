#include "founding_export/ULORtfOfficeManagement.h"

namespace tv::founding_export {

void WriteKktLoManagement(founding::TKKTTagok *, founding::TMegbízatás *, rtf::TLoRtfLines &) {}

void WriteEcLoManagement(founding::TECÜgyvezetés *, rtf::TLoRtfLines &) {}

void WriteVhiLoManagement(founding::TVHIÜgyvezetés *, rtf::TLoRtfLines &) {}

void WriteEVhiLoManagement(founding::TeVHIÜgyvezetés *, rtf::TLoRtfLines &) {}

} // namespace tv::founding_export
