#pragma once

// Turns a company-registry extract ("Cégjegyzék") into a complete change registration
// request ("VáltozásbejegyzésiKérelem") in a new request document, before any node
// handler is bound to it.

#include "platform/xml/XMLDoc.h"

#include <QString>

namespace tv::request {

// Extract is the loaded extract; Target a new document whose "Nyomtatvány" root was
// made by CreateRootElement. True when the whole conversion ran; false when anything
// raised (no message is shown here, the caller reports the failure). The only
// question asked is the closed/public one for a company limited by shares whose
// mode nothing in the data decides.
bool ConvertCompanyExtract(const tv::IXMLDocument &Extract, const tv::IXMLDocument &Target);

// Fills the request's "Adatlap": "Cégjegyzékszám", "Név", then the seat address.
// Raises "Konverziós hiba: nem található a címadat" when the seat entry holds no address.
void FillConvertedDataSheet(const tv::IXMLNode &Request, const QString &RegistrationNumber);

// Appends "/Z" or "/Ny" to Suffix by the extract's current "RtMűködésiMód" entry;
// leaves it unchanged when the entry decides nothing.
void GetRtOperatingModeSuffix(const tv::IXMLNode &Kiadmány, QString &Suffix);

} // namespace tv::request
