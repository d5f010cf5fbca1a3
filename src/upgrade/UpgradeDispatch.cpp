/*
 * Reads a document's version, finds its row in the given chain and runs the rewrites from there to
 * the end. The refusals raise before any rewrite is called, and the rewrites report through the
 * one Changed flag of the result.
 */
#include "upgrade/UpgradeDispatch.h"

#include "core/model/UpgradeDocCommon.h"
#include "core/model/UsrMessages.h"
#include "core/model/VerString.h"
#include "platform/rtl/Exception.h"

namespace tv::upgrade {

int FindChainStep(const TVersionChain &Chain, const QString &Version)
{
    for (std::size_t i = 0; i < Chain.Steps.size(); ++i)
        if (Chain.Steps[i].Version == Version)
            return int(i);
    return -1;
}

void RunChainFrom(const TVersionChain &Chain, int Index, const IXMLDocument &Doc, bool &Changed)
{
    // Index must not be negative: it is converted to an unsigned type, so FindChainStep's -1 has
    // to be caught first.
    for (std::size_t i = std::size_t(Index); i < Chain.Steps.size(); ++i)
        if (const TUpgradeRewrite rewrite = Chain.Steps[i].Rewrite)
            rewrite(Doc, Changed);
}

TDispatchResult DispatchVersion(const TVersionChain &Chain, const IXMLDocument &Doc)
{
    const QString version = GetDocumentVersion3(Doc);
    TDispatchResult result;
    if (version == QLatin1String("0.0.0"))
        throw Exception(QString());
    if (Chain.RefuseLeadingOne && version.trimmed().startsWith(QLatin1Char('1'))) {
        ShowFileVersionIncompatible(version);
        throw EInvalidDocumentVersion();
    }
    const int index = FindChainStep(Chain, version);
    if (index >= 0) {
        RunChainFrom(Chain, index, Doc, result.Changed);
        result.Entered = true;
    } else if (version != ProgramVersion3()) {
        ShowFileNeedsNewerVersion(version);
        throw EInvalidDocumentVersion();
    }
    return result;
}

} // namespace tv::upgrade
