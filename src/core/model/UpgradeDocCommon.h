#pragma once

#include "platform/xml/XMLDoc.h"

namespace tv {

// XML tree helpers of the upgrade chains.

// Copies every attribute of Source to Target by name and value; with SkipXmlns the
// default-namespace declaration ("xmlns", any case) is left out, prefixed ones are not.
void CopyAttributes(const IXMLNode &Source, const IXMLNode &Target, bool SkipXmlns);
// Deep-copies the child nodes of Source to the end of Target's children. Elements take
// Target's namespace with UseParentNamespace, else their source parent's. Raises
// EXMLDocError "Hibás XML node típus." for a node type it does not copy.
void CopyChildNodes(const IXMLNode &Source, const IXMLNode &Target, bool UseParentNamespace);

} // namespace tv
