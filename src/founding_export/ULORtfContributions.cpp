#include "founding_export/ULORtfContributions.h"

namespace tv::founding_export {

void WriteBtLoContributions(founding::TBTTagok *, founding::TBTTagok *, rtf::TLoRtfLines &) {}

void WriteKktLoContributions(founding::TKKTTagok *, rtf::TLoRtfLines &) {}

void WriteKftLoContributions(founding::TKFTTagok *, rtf::TLoRtfLines &) {}

void WriteVhiLoContributions(founding::TVHITagok *, rtf::TLoRtfLines &) {}

void WriteZrtLoContributions(founding::TZRTTagok *, rtf::TLoRtfLines &) {}

void WriteEKftLoContributions(founding::TEKFTTag *, rtf::TLoRtfLines &) {}

void WriteEVhiLoContributions(founding::TEVHITag *, rtf::TLoRtfLines &) {}

} // namespace tv::founding_export
