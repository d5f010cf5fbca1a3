#pragma once

// The supervisory-board and auditor chapters.
// A chapter writer takes the elements its chapter reads and the line list last, appends
// only and never changes the model.

#include "founding/Utv4LOXMLFelugyeloBizottsag.h"
#include "founding/Utv4LOXMLKonyvvizsgalo.h"
#include "rtf/ULORtfLines.h"

#include <QString>

#ifndef Q_MOC_RUN

namespace tv::founding_export {

// The supervisory-board chapter. TypeCode chooses the member item's heading (the number
// of the founding-document type, the single-member Zrt, egyéni cég and single-member
// office passing their family's); Subject opens points 1 and 2.
void WriteLoSupervisoryBoard(founding::TFelügyelőBizottság *FelügyelőBizottság, int TypeCode, rtf::TLoRtfLines &Lines,
                             const QString &Subject);
// The auditor chapter: "A " + Kind + " könyvvizsgálója:", NameLabel for the firm's name.
void WriteLoAuditor(founding::TKönyvvizsgáló *Könyvvizsgáló, rtf::TLoRtfLines &Lines, const QString &NameLabel,
                    const QString &Kind);

void WriteBtLoSupervisoryBoard(founding::TFelügyelőBizottság *FelügyelőBizottság, rtf::TLoRtfLines &Lines);
void WriteKftLoSupervisoryBoard(founding::TFelügyelőBizottság *FelügyelőBizottság, rtf::TLoRtfLines &Lines);
void WriteEKftLoSupervisoryBoard(founding::TFelügyelőBizottság *FelügyelőBizottság, rtf::TLoRtfLines &Lines);
void WriteZrtLoSupervisoryBoard(founding::TFelügyelőBizottság *FelügyelőBizottság, rtf::TLoRtfLines &Lines);
void WriteKktLoSupervisoryBoard(founding::TFelügyelőBizottság *FelügyelőBizottság, rtf::TLoRtfLines &Lines);
void WriteEcLoSupervisoryBoard(founding::TFelügyelőBizottság *FelügyelőBizottság, rtf::TLoRtfLines &Lines);
void WriteVhiLoSupervisoryBoard(founding::TFelügyelőBizottság *FelügyelőBizottság, rtf::TLoRtfLines &Lines);
void WriteBtLoAuditor(founding::TKönyvvizsgáló *Könyvvizsgáló, rtf::TLoRtfLines &Lines);
void WriteKftLoAuditor(founding::TKönyvvizsgáló *Könyvvizsgáló, rtf::TLoRtfLines &Lines);
void WriteEKftLoAuditor(founding::TKönyvvizsgáló *Könyvvizsgáló, rtf::TLoRtfLines &Lines);
void WriteZrtLoAuditor(founding::TKönyvvizsgáló *Könyvvizsgáló, rtf::TLoRtfLines &Lines);
void WriteEZrtLoAuditor(founding::TKönyvvizsgáló *Könyvvizsgáló, rtf::TLoRtfLines &Lines);
void WriteKktLoAuditor(founding::TKönyvvizsgáló *Könyvvizsgáló, rtf::TLoRtfLines &Lines);
void WriteEcLoAuditor(founding::TKönyvvizsgáló *Könyvvizsgáló, rtf::TLoRtfLines &Lines);
void WriteVhiLoAuditor(founding::TKönyvvizsgáló *Könyvvizsgáló, rtf::TLoRtfLines &Lines);

} // namespace tv::founding_export

#endif // Q_MOC_RUN
