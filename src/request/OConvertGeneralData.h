#pragma once

// The company-form-independent sections of a registry extract, turned into the
// general data ("ÁltalánosAdatok") of a change request. Works on the plain DOM of
// the new request document: no node handler is bound while it runs.

#include "platform/xml/XMLDoc.h"

namespace tv::request {

// Kiadmány is the extract's "Kiadmány" element, Request the new
// "VáltozásbejegyzésiKérelem"; appends "ÁltalánosAdatok" to Request with only the
// current entries and the data elements the request knows. Raises tv::Exception
// "Konverziós hiba: nem törlődött egy ismeretlen csomópont" when a section the
// request does not know survives the section filter.
void ConvertGeneralData(const tv::IXMLNode &Kiadmány, const tv::IXMLNode &Request);

} // namespace tv::request
