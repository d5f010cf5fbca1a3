/*
 * Declares the writers that end the founding document, with separate functions for each company
 * form so that a caller picks the pair matching its form. The provisions writers come in two
 * shapes: some read the publication-place element, the others need just the line list. The
 * signature writers take a member list for forms with several members and one member element for
 * the single-member forms. Since lines are appended, the order of calls is the order of the text.
 */
#pragma once

// The other-provisions chapter and the signatures.
// A chapter writer takes the elements its chapter reads and the line list last, appends
// only and never changes the model.

#include "founding/Utv4LOXMLCommon.h"
#include "founding/Utv4LOXMLTagsag.h"
#include "rtf/ULORtfLines.h"

#ifndef Q_MOC_RUN

namespace tv::founding_export {

void WriteBtLoOtherProvisions(founding::TKözleményHelye *KözleményHelye, rtf::TLoRtfLines &Lines);
void WriteKftLoOtherProvisions(founding::TKözleményHelye *KözleményHelye, rtf::TLoRtfLines &Lines);
void WriteEKftLoOtherProvisions(founding::TKözleményHelye *KözleményHelye, rtf::TLoRtfLines &Lines);
void WriteZrtLoOtherProvisions(founding::TKözleményHelye *KözleményHelye, rtf::TLoRtfLines &Lines);
void WriteEZrtLoOtherProvisions(founding::TKözleményHelye *KözleményHelye, rtf::TLoRtfLines &Lines);
void WriteKktLoOtherProvisions(founding::TKözleményHelye *KözleményHelye, rtf::TLoRtfLines &Lines);
// No model element here: the text cannot depend on the model through the arguments.
void WriteEcLoOtherProvisions(rtf::TLoRtfLines &Lines);
void WriteVhiLoOtherProvisions(rtf::TLoRtfLines &Lines);
void WriteEVhiLoOtherProvisions(rtf::TLoRtfLines &Lines);
// Takes just the Beltagok list; Kültagok are not passed in.
void WriteBtLoSignatures(founding::TBTTagok *Beltagok, rtf::TLoRtfLines &Lines);
void WriteKftLoSignatures(founding::TKFTTagok *Tagok, rtf::TLoRtfLines &Lines);
void WriteZrtLoSignatures(founding::TZRTTagok *Részvényesek, rtf::TLoRtfLines &Lines);
void WriteKktLoSignatures(founding::TKKTTagok *Tagok, rtf::TLoRtfLines &Lines);
void WriteVhiLoSignatures(founding::TVHITagok *Tagok, rtf::TLoRtfLines &Lines);
void WriteEKftLoSignatures(founding::TEKFTTag *Alapító, rtf::TLoRtfLines &Lines);
void WriteEZrtLoSignatures(founding::TEZRTTag *Részvényes, rtf::TLoRtfLines &Lines);
void WriteEcLoSignatures(founding::TECTag *Tag, rtf::TLoRtfLines &Lines);
void WriteEVhiLoSignatures(founding::TEVHITag *Alapító, rtf::TLoRtfLines &Lines);

} // namespace tv::founding_export

#endif // Q_MOC_RUN
