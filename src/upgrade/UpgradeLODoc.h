#pragma once

// The version chain of founding documents: 4.24.3 to 4.26.1.

#include "platform/xml/XMLDoc.h"

namespace tv::upgrade {

// Rewrites a founding document that an older release saved into the current form, in
// place, and returns whether it changed anything. Raises as DispatchVersion does (no
// refusal of versions beginning with "1").
bool UpgradeLODocument(const IXMLDocument &Doc);

} // namespace tv::upgrade
