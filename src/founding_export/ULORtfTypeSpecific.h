#pragma once

// The chapters only some types have: liability, business share, share transfer, and the
// single-member company's operation, founder's decision and dissolution.
// A chapter writer takes the elements its chapter reads and the line list last, appends
// only and never changes the model.

#include "founding/Utv4LOXMLAtruhazas.h"
#include "founding/Utv4LOXMLTagsag.h"
#include "founding/Utv4LOXMLUzletresz.h"
#include "rtf/ULORtfLines.h"

#ifndef Q_MOC_RUN

namespace tv::founding_export {

void WriteKftLoBusinessShare(founding::TKFTTagok *Tagok, founding::TKözösÜzletrész *KözösÜzletrész,
                             rtf::TLoRtfLines &Lines);
void WriteVhiLoBusinessShare(founding::TVHITagok *Tagok, founding::TKözösÜzletrész *KözösÜzletrész,
                             rtf::TLoRtfLines &Lines);
void WriteKftLoShareTransfer(founding::TÜzletrészÁtruházás *ÜzletrészÁtruházás, rtf::TLoRtfLines &Lines);
void WriteVhiLoShareTransfer(founding::TÜzletrészÁtruházás *ÜzletrészÁtruházás, rtf::TLoRtfLines &Lines);
void WriteZrtLoShareTransferRestriction(founding::TRészvényÁtruházás *RészvényÁtruházás, rtf::TLoRtfLines &Lines);
void WriteBtLoMembersLiability(rtf::TLoRtfLines &Lines);
void WriteKktLoMembersLiability(rtf::TLoRtfLines &Lines);
void WriteEKftLoBusinessShare(rtf::TLoRtfLines &Lines);
void WriteEVhiLoBusinessShare(rtf::TLoRtfLines &Lines);
void WriteEKftLoOperation(rtf::TLoRtfLines &Lines);
void WriteEVhiLoOperation(rtf::TLoRtfLines &Lines);
void WriteEKftLoFounderDecision(rtf::TLoRtfLines &Lines);
void WriteEVhiLoFounderDecision(rtf::TLoRtfLines &Lines);
void WriteEKftLoDissolution(rtf::TLoRtfLines &Lines);

} // namespace tv::founding_export

#endif // Q_MOC_RUN
