#pragma once

#include "platform/xml/XMLDoc.h"

namespace tv::upgrade {

// A request file whose root "Nyomtatvány" holds children in another namespace than its
// own (an exported, prefixed file, for one) is rebuilt so that every element lies in the
// root's namespace, and Document then designates the rebuilt one. Any other document is
// left alone. Raises EXMLDocError for a node it cannot copy; Document is then unchanged.
void UnifyFormNamespaces(IXMLDocument &Document);

} // namespace tv::upgrade
