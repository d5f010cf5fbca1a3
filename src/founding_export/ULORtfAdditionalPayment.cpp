#include "founding_export/ULORtfAdditionalPayment.h"

namespace tv::founding_export {

void WriteBtLoAdditionalPayment(founding::TPótbefizetés *, rtf::TLoRtfLines &) {}

void WriteKktLoAdditionalPayment(founding::TPótbefizetés *, rtf::TLoRtfLines &) {}

void WriteKftLoAdditionalPayment(founding::TPótbefizetés *, rtf::TLoRtfLines &) {}

void WriteVhiLoAdditionalPayment(founding::TPótbefizetés *, rtf::TLoRtfLines &) {}

void WriteZrtLoAdditionalPayment(founding::TPótbefizetés *, rtf::TLoRtfLines &) {}

void WriteEKftLoAdditionalPayment(rtf::TLoRtfLines &) {}

void WriteEZrtLoAdditionalPayment(rtf::TLoRtfLines &) {}

void WriteEcLoAdditionalPayment(rtf::TLoRtfLines &) {}

void WriteEVhiLoAdditionalPayment(rtf::TLoRtfLines &) {}

} // namespace tv::founding_export
