#include "founding_export/ULORtfMeetings.h"

namespace tv::founding_export {

void WriteBtLoMeeting(founding::TBTTagok *, founding::TBTTagok *, founding::TTagokGyűlése *, rtf::TLoRtfLines &) {}

void WriteKktLoMeeting(founding::TKKTTagok *, founding::TTagokGyűlése *, rtf::TLoRtfLines &) {}

void WriteKftLoMeeting(founding::TKFTTagok *, founding::TTaggyűlés *, rtf::TLoRtfLines &) {}

void WriteVhiLoMeeting(founding::TVHITagok *, founding::TVHITaggyűlés *, rtf::TLoRtfLines &) {}

void WriteZrtLoMeeting(founding::TKözgyűlés *, rtf::TLoRtfLines &) {}

} // namespace tv::founding_export
