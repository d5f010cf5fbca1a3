#include "founding_export/ULORtfProcurist.h"

namespace tv::founding_export {

void WriteBtLoProcurist(founding::TCégvezetők *, rtf::TLoRtfLines &) {}

void WriteKktLoProcurist(founding::TCégvezetők *, rtf::TLoRtfLines &) {}

void WriteEcLoProcurist(founding::TCégvezetők *, rtf::TLoRtfLines &) {}

void WriteVhiLoProcurist(founding::TCégvezetők *, rtf::TLoRtfLines &) {}

void WriteKftLoProcurist(founding::TCégvezetőkKépviseletiJogMegadható *, rtf::TLoRtfLines &) {}

void WriteEKftLoProcurist(founding::TCégvezetőkKépviseletiJogMegadható *, rtf::TLoRtfLines &) {}

void WriteZrtLoProcurist(founding::TCégvezetőkKépviseletiJogMegadható *, rtf::TLoRtfLines &) {}

void WriteBtLoJointRepresentation(founding::TKépviselet *, rtf::TLoRtfLines &) {}

void WriteVhiLoJointRepresentation(founding::TKépviselet *, rtf::TLoRtfLines &) {}

void WriteKftLoJointRepresentation(founding::TKépviselet *, rtf::TLoRtfLines &) {}

void WriteEKftLoJointRepresentation(founding::TKépviselet *, rtf::TLoRtfLines &) {}

void WriteZrtLoJointRepresentation(founding::TKépviselet *, rtf::TLoRtfLines &) {}

void WriteKktLoJointRepresentation(founding::TKépviselet *, rtf::TLoRtfLines &) {}

void WriteEcLoJointRepresentation(founding::TKépviselet *, rtf::TLoRtfLines &) {}

} // namespace tv::founding_export
