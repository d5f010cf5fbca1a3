#include "founding_export/ULORtfTypeSpecific.h"

namespace tv::founding_export {

void WriteKftLoBusinessShare(founding::TKFTTagok *, founding::TKözösÜzletrész *, rtf::TLoRtfLines &) {}

void WriteVhiLoBusinessShare(founding::TVHITagok *, founding::TKözösÜzletrész *, rtf::TLoRtfLines &) {}

void WriteKftLoShareTransfer(founding::TÜzletrészÁtruházás *, rtf::TLoRtfLines &) {}

void WriteVhiLoShareTransfer(founding::TÜzletrészÁtruházás *, rtf::TLoRtfLines &) {}

void WriteZrtLoShareTransferRestriction(founding::TRészvényÁtruházás *, rtf::TLoRtfLines &) {}

void WriteBtLoMembersLiability(rtf::TLoRtfLines &) {}

void WriteKktLoMembersLiability(rtf::TLoRtfLines &) {}

void WriteEKftLoBusinessShare(rtf::TLoRtfLines &) {}

void WriteEVhiLoBusinessShare(rtf::TLoRtfLines &) {}

void WriteEKftLoOperation(rtf::TLoRtfLines &) {}

void WriteEVhiLoOperation(rtf::TLoRtfLines &) {}

void WriteEKftLoFounderDecision(rtf::TLoRtfLines &) {}

void WriteEVhiLoFounderDecision(rtf::TLoRtfLines &) {}

void WriteEKftLoDissolution(rtf::TLoRtfLines &) {}

} // namespace tv::founding_export
