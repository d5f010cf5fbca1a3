#include "founding_export/ULORtfManagement.h"

namespace tv::founding_export {

void WriteBtLoManagement(founding::TBTTagok *, founding::TBTTagok *, founding::TMegbízatás *, rtf::TLoRtfLines &) {}

void WriteKftLoManagement(founding::TKFTÜgyvezetés *, rtf::TLoRtfLines &) {}

void WriteEKftLoManagement(founding::TKFTÜgyvezetés *, rtf::TLoRtfLines &) {}

void WriteZrtLoManagement(founding::TZRTÜgyvezetés *, rtf::TLoRtfLines &) {}

void WriteEZrtLoManagement(founding::TZRTÜgyvezetés *, rtf::TLoRtfLines &) {}

} // namespace tv::founding_export
