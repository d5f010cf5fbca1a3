#pragma once

// The model-contract chain: contracts saved by any release from 4.1.0 on are rewritten, in
// memory and before a model is bound, into the layout the current contract model binds.

#include "platform/xml/XMLDoc.h"
#include "upgrade/UpgradeDispatch.h"

#include <span>

namespace tv::upgrade {

// The 52 versions of the model-contract chain in order, each with its step name and rewrite.
std::span<const TChainStep> ModelContractChainSteps();
const TVersionChain &ModelContractChain();

// Runs the model-contract chain on a loaded contract and returns whether it changed the
// document. Unlisted versions other than the program's own are refused with their message
// and EInvalidDocumentVersion (no separate refusal of "1…" versions); an unreadable version
// raises a plain Exception. Works on the raw XML: no model is needed.
bool UpgradeSZMDocument(const IXMLDocument &Doc);

} // namespace tv::upgrade
