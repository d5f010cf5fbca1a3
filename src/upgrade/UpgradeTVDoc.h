#pragma once

// The request chain: requests saved by any release from 3.0.0 on are rewritten, in memory
// and before a model is bound, into the layout the current request model binds.

#include "core/model/UDocUtils.h"
#include "platform/xml/XMLDoc.h"
#include "upgrade/UpgradeDispatch.h"

#include <QString>

#include <span>

namespace tv::upgrade {

// The 59 versions of the request chain in order, each with its step name and rewrite.
std::span<const TChainStep> RequestChainSteps();
const TVersionChain &RequestChain();

// Runs the request chain on a loaded (namespace-unified) request and returns whether it
// changed the document. Requests of the first releases ("1…") and unlisted versions are
// refused with their message and EInvalidDocumentVersion; an unreadable version raises a
// plain Exception. A page list, which only the oldest requests carry, is taken out after
// their chain: the current model knows no such element.
bool UpgradeTVDocument(const IXMLDocument &Doc);

struct TRequestUpgrade
{
    bool Changed = false; // the chain rewrote the document
    QString OldVersion;   // the four-part version that saved it, read before the chain
};

// What the request view does with a file it has just read, before it builds the model:
// unifies its namespaces (Doc may then designate a rebuilt document), reads its
// information into Info, notes the version that saved it and runs the chain. Exceptions
// pass on; the messages, the history line and the saved-state snapshot are the caller's.
TRequestUpgrade PrepareLoadedRequest(IXMLDocument &Doc, TDocumentInformation &Info);

} // namespace tv::upgrade
