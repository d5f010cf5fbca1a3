#pragma once

// Opening a founding-document file as the view does it, without the view: read, classed,
// upgraded, bound.

#include "founding/FoundingFiles.h"

#include <memory>

namespace tv::test {

// Raises what the load, the chain or the binding raises; Upgraded tells what the chain said.
std::unique_ptr<founding::TFoundingFile> OpenFoundingFile(const QString &FileName, bool *Upgraded = nullptr);
// The same over a document already in memory.
std::unique_ptr<founding::TFoundingFile> OpenFoundingXML(IXMLDocument Doc, bool *Upgraded = nullptr);

// A document of Type whose document element holds Inner, the tc: and pn: prefixes bound,
// opened as above.
std::unique_ptr<founding::TFoundingFile> OpenFoundingInner(TLOType Type, const QString &Inner);

// Sets up the code lists and the documents for a founding test; ShutDownFoundingTest
// undoes it.
void StartUpFoundingTest();
void ShutDownFoundingTest();

} // namespace tv::test
