#include "founding_export/ULORtfActivities.h"

namespace tv::founding_export {

void WriteLoActivities(founding::TTevékenységiKörök *, rtf::TLoRtfLines &) {}

void WriteVhiLoActivities(founding::TTevékenység *, rtf::TLoRtfLines &) {}

void WriteLoDuration(founding::TMűködésIdőtartama *, rtf::TLoRtfLines &) {}

void WriteEKftLoDuration(founding::TMűködésIdőtartama *, rtf::TLoRtfLines &) {}

void WriteZrtLoDuration(founding::TMűködésIdőtartama *, rtf::TLoRtfLines &) {}

void WriteEZrtLoDuration(founding::TMűködésIdőtartama *, rtf::TLoRtfLines &) {}

void WriteEcLoDuration(founding::TMűködésIdőtartama *, rtf::TLoRtfLines &) {}

void WriteVhiLoDuration(rtf::TLoRtfLines &) {}

} // namespace tv::founding_export
