#pragma once

// The procurist and joint-representation chapters.
// A chapter writer takes the elements its chapter reads and the line list last, appends
// only and never changes the model.

#include "founding/Utv4LOXMLKepviselet.h"
#include "founding/Utv4LOXMLVezeto.h"
#include "rtf/ULORtfLines.h"

#include <QString>

#ifndef Q_MOC_RUN

namespace tv::founding_export {

// The procurist chapter; Subject opens point 1 ("A társaságnál").
void WriteLoProcurist(founding::TCégvezetők *Cégvezetők, rtf::TLoRtfLines &Lines, const QString &Subject);
// The same for a capital company, with point 3 on the general right of representation.
void WriteLoCapitalCompanyProcurist(founding::TCégvezetőkKépviseletiJogMegadható *Cégvezetők,
                                    rtf::TLoRtfLines &Lines);
// The groups of joint representatives, each closed by its sentence.
void WriteLoJointRepresentation(founding::TKépviselet *EgyüttesKépviselet, rtf::TLoRtfLines &Lines);

void WriteBtLoProcurist(founding::TCégvezetők *Cégvezetők, rtf::TLoRtfLines &Lines);
void WriteKktLoProcurist(founding::TCégvezetők *Cégvezetők, rtf::TLoRtfLines &Lines);
void WriteEcLoProcurist(founding::TCégvezetők *Cégvezetők, rtf::TLoRtfLines &Lines);
void WriteVhiLoProcurist(founding::TCégvezetők *Cégvezetők, rtf::TLoRtfLines &Lines);
void WriteKftLoProcurist(founding::TCégvezetőkKépviseletiJogMegadható *Cégvezetők, rtf::TLoRtfLines &Lines);
void WriteEKftLoProcurist(founding::TCégvezetőkKépviseletiJogMegadható *Cégvezetők, rtf::TLoRtfLines &Lines);
void WriteZrtLoProcurist(founding::TCégvezetőkKépviseletiJogMegadható *Cégvezetők, rtf::TLoRtfLines &Lines);
void WriteBtLoJointRepresentation(founding::TKépviselet *EgyüttesKépviselet, rtf::TLoRtfLines &Lines);
void WriteVhiLoJointRepresentation(founding::TKépviselet *EgyüttesKépviselet, rtf::TLoRtfLines &Lines);
void WriteKftLoJointRepresentation(founding::TKépviselet *EgyüttesKépviselet, rtf::TLoRtfLines &Lines);
void WriteEKftLoJointRepresentation(founding::TKépviselet *EgyüttesKépviselet, rtf::TLoRtfLines &Lines);
void WriteZrtLoJointRepresentation(founding::TKépviselet *EgyüttesKépviselet, rtf::TLoRtfLines &Lines);
void WriteKktLoJointRepresentation(founding::TKépviselet *EgyüttesKépviselet, rtf::TLoRtfLines &Lines);
void WriteEcLoJointRepresentation(founding::TKépviselet *EgyüttesKépviselet, rtf::TLoRtfLines &Lines);

} // namespace tv::founding_export

#endif // Q_MOC_RUN
