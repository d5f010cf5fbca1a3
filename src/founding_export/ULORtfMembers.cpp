#include "founding_export/ULORtfMembers.h"

namespace tv::founding_export {

void WriteBtLoMembers(founding::TBTTagok *, const QString &, rtf::TLoRtfLines &) {}

void WriteKftLoMembers(founding::TKFTTagok *, rtf::TLoRtfLines &) {}

void WriteZrtLoMembers(founding::TZRTTagok *, rtf::TLoRtfLines &) {}

void WriteKktLoMembers(founding::TKKTTagok *, rtf::TLoRtfLines &) {}

void WriteVhiLoMembers(founding::TVHITagok *, rtf::TLoRtfLines &) {}

void WriteEKftLoMembers(founding::TEKFTTag *, rtf::TLoRtfLines &) {}

void WriteEZrtLoMembers(founding::TEZRTTag *, rtf::TLoRtfLines &) {}

void WriteEcLoMembers(founding::TECTag *, rtf::TLoRtfLines &) {}

void WriteEVhiLoMembers(founding::TEVHITag *, rtf::TLoRtfLines &) {}

} // namespace tv::founding_export
