#pragma once

// The company-form-dependent sections of a registry extract, turned into the
// "CégformátólFüggőAdatok" of a change request. Works on the plain DOM of the new
// request document: no node handler is bound while it runs.

#include "platform/xml/XMLDoc.h"

namespace tv::request {

// Kiadmány is the extract's "Kiadmány" element, Request the new
// "VáltozásbejegyzésiKérelem"; appends "CégformátólFüggőAdatok" to Request (after its
// "ÁltalánosAdatok") with only the current entries and the data elements the request
// knows, reshaped into the request's nesting. Raises tv::Exception
// "Konverziós hiba: nem törlődött egy ismeretlen csomópont" for a section that survives
// the section filter without a rule of its own.
void ConvertFirmDependentData(const tv::IXMLNode &Kiadmány, const tv::IXMLNode &Request);

} // namespace tv::request
