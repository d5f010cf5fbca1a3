#pragma once

// What the firm stripes hand to the client base when the user saves the shown firm.

#include "platform/xml/XMLDoc.h"

namespace tv {

// The "Cégmutató" of a stripe's "CégAzonosító". Where the identifier sits in another
// element (a delivery agent's "KézbesítésiMegbízott"), the base would take that element
// for an entry of no kind it knows: it gets a detached "Cégmutató" holding a copy of the
// identifier instead, so the firm is stored and listed like every other.
IXMLNode FirmClientBaseEntry(const IXMLNode &FirmId);
// The "Személy mentése adatbázisba" action of the stripes showing a "CégAzonosító".
void SaveFirmIdToClientBase(const IXMLNode &FirmId);

} // namespace tv
