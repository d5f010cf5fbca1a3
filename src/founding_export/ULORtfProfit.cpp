#include "founding_export/ULORtfProfit.h"

namespace tv::founding_export {

void WriteKftLoProfitDistribution(founding::TKFTTagok *, founding::TNyereségFelosztás *, rtf::TLoRtfLines &) {}

void WriteZrtLoProfitDistribution(founding::TZRTTagok *, founding::TNyereségFelosztás *, rtf::TLoRtfLines &) {}

void WriteVhiLoProfitDistribution(founding::TVHITagok *, founding::TNyereségFelosztás *, rtf::TLoRtfLines &) {}

void WriteEKftLoProfitDistribution(founding::TEgyszemélyesNyereségFelosztás *, rtf::TLoRtfLines &) {}

void WriteEZrtLoProfitDistribution(founding::TEgyszemélyesNyereségFelosztás *, rtf::TLoRtfLines &) {}

void WriteEVhiLoProfitDistribution(founding::TEgyszemélyesNyereségFelosztás *, rtf::TLoRtfLines &) {}

void WriteEcLoProfitDistribution(founding::TECNyereségFelosztás *, rtf::TLoRtfLines &) {}

void WriteBtLoProfitDistribution(founding::TBTTagok *, founding::TBTTagok *, rtf::TLoRtfLines &) {}

void WriteKktLoProfitDistribution(founding::TKKTTagok *, rtf::TLoRtfLines &) {}

} // namespace tv::founding_export
