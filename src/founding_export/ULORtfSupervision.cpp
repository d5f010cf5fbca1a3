#include "founding_export/ULORtfSupervision.h"

namespace tv::founding_export {

void WriteBtLoSupervisoryBoard(founding::TFelügyelőBizottság *, rtf::TLoRtfLines &) {}

void WriteKftLoSupervisoryBoard(founding::TFelügyelőBizottság *, rtf::TLoRtfLines &) {}

void WriteEKftLoSupervisoryBoard(founding::TFelügyelőBizottság *, rtf::TLoRtfLines &) {}

void WriteZrtLoSupervisoryBoard(founding::TFelügyelőBizottság *, rtf::TLoRtfLines &) {}

void WriteKktLoSupervisoryBoard(founding::TFelügyelőBizottság *, rtf::TLoRtfLines &) {}

void WriteEcLoSupervisoryBoard(founding::TFelügyelőBizottság *, rtf::TLoRtfLines &) {}

void WriteVhiLoSupervisoryBoard(founding::TFelügyelőBizottság *, rtf::TLoRtfLines &) {}

void WriteBtLoAuditor(founding::TKönyvvizsgáló *, rtf::TLoRtfLines &) {}

void WriteKftLoAuditor(founding::TKönyvvizsgáló *, rtf::TLoRtfLines &) {}

void WriteEKftLoAuditor(founding::TKönyvvizsgáló *, rtf::TLoRtfLines &) {}

void WriteZrtLoAuditor(founding::TKönyvvizsgáló *, rtf::TLoRtfLines &) {}

void WriteEZrtLoAuditor(founding::TKönyvvizsgáló *, rtf::TLoRtfLines &) {}

void WriteKktLoAuditor(founding::TKönyvvizsgáló *, rtf::TLoRtfLines &) {}

void WriteEcLoAuditor(founding::TKönyvvizsgáló *, rtf::TLoRtfLines &) {}

void WriteVhiLoAuditor(founding::TKönyvvizsgáló *, rtf::TLoRtfLines &) {}

} // namespace tv::founding_export
