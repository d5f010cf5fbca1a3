/*
 * Brings a loaded request up to date before the rest of the program uses it. Loading goes through
 * PrepareLoadedRequest, which first unifies the namespaces, then records what the file says about
 * itself and only then lets the version chain rewrite it. The chain is a table whose row order is
 * the order of the rewrites; a null rewrite marks a known version that needs none. A request saved
 * by 4.23.3, for example, passes through five: those of 4.23.3, 4.23.5, 4.24.1, 4.24.5 and 4.25.3.
 */
#include "upgrade/UpgradeTVDoc.h"

#include "core/model/VerString.h"
#include "upgrade/UpgradeNamespaces.h"
#include "upgrade/UpgradeTVSteps.h"
#include "upgrade/UpgradeTVTerms.h"

namespace tv::upgrade {

namespace {

// Nothing was listed between 4.10.21 and 4.23.1: no release of that range saved requests.
constexpr TChainStep RequestSteps[] = {
    {u"3.0.0", "UpgradeTVFrom_3_0_0", nullptr},
    {u"3.0.1", "UpgradeTVFrom_3_0_1", nullptr},
    {u"3.1.0", "UpgradeTVFrom_3_1_0", UpgradeTVFrom_3_1_0},
    {u"3.2.0", "UpgradeTVFrom_3_2_0", nullptr},
    {u"4.0.0", "UpgradeTVFrom_4_0_0", UpgradeTVFrom_4_0_0},
    {u"4.0.1", "UpgradeTVFrom_4_0_1", nullptr},
    {u"4.0.2", "UpgradeTVFrom_4_0_2", nullptr},
    {u"4.1.0", "UpgradeTVFrom_4_1_0", nullptr},
    {u"4.1.1", "UpgradeTVFrom_4_1_1", UpgradeTVFrom_4_1_1},
    {u"4.1.2", "UpgradeTVFrom_4_1_2", nullptr},
    {u"4.1.3", "UpgradeTVFrom_4_1_3", UpgradeTVFrom_4_1_3},
    {u"4.2.0", "UpgradeTVFrom_4_2_0", nullptr},
    {u"4.2.1", "UpgradeTVFrom_4_2_1", UpgradeTVFrom_4_2_1},
    {u"4.3.0", "UpgradeTVFrom_4_3_0", nullptr},
    {u"4.4.0", "UpgradeTVFrom_4_4_0", UpgradeTVFrom_4_4_0},
    {u"4.5.0", "UpgradeTVFrom_4_5_0", UpgradeTVFrom_4_5_0},
    {u"4.5.1", "UpgradeTVFrom_4_5_1", UpgradeTVFrom_4_5_1},
    {u"4.6.0", "UpgradeTVFrom_4_6_0", nullptr},
    {u"4.7.0", "UpgradeTVFrom_4_7_0", UpgradeTVFrom_4_7_0},
    {u"4.7.1", "UpgradeTVFrom_4_7_1", nullptr},
    {u"4.7.2", "UpgradeTVFrom_4_7_2", nullptr},
    {u"4.8.0", "UpgradeTVFrom_4_8_0", nullptr},
    {u"4.9.0", "UpgradeTVFrom_4_9_0", nullptr},
    {u"4.10.0", "UpgradeTVFrom_4_10_0", UpgradeTVFrom_4_10_0},
    {u"4.10.1", "UpgradeTVFrom_4_10_1", nullptr},
    {u"4.10.2", "UpgradeTVFrom_4_10_2", nullptr},
    {u"4.10.3", "UpgradeTVFrom_4_10_3", nullptr},
    {u"4.10.4", "UpgradeTVFrom_4_10_4", nullptr},
    {u"4.10.5", "UpgradeTVFrom_4_10_5", UpgradeTVFrom_4_10_5},
    {u"4.10.6", "UpgradeTVFrom_4_10_6", UpgradeTVFrom_4_10_6},
    {u"4.10.7", "UpgradeTVFrom_4_10_7", nullptr},
    {u"4.10.8", "UpgradeTVFrom_4_10_8", UpgradeTVFrom_4_10_8},
    {u"4.10.9", "UpgradeTVFrom_4_10_9", UpgradeTVFrom_4_10_9},
    {u"4.10.10", "UpgradeTVFrom_4_10_10", nullptr},
    {u"4.10.11", "UpgradeTVFrom_4_10_11", nullptr},
    {u"4.10.12", "UpgradeTVFrom_4_10_12", UpgradeTVFrom_4_10_12},
    {u"4.10.13", "UpgradeTVFrom_4_10_13", UpgradeTVFrom_4_10_13},
    {u"4.10.14", "UpgradeTVFrom_4_10_14", UpgradeTVFrom_4_10_14},
    {u"4.10.15", "UpgradeTVFrom_4_10_15", UpgradeTVFrom_4_10_15},
    {u"4.10.16", "UpgradeTVFrom_4_10_16", UpgradeTVFrom_4_10_16},
    {u"4.10.17", "UpgradeTVFrom_4_10_17", nullptr},
    {u"4.10.18", "UpgradeTVFrom_4_10_18", UpgradeTVFrom_4_10_18},
    {u"4.10.19", "UpgradeTVFrom_4_10_19", UpgradeTVFrom_4_10_19},
    {u"4.10.20", "UpgradeTVFrom_4_10_20", nullptr},
    {u"4.10.21", "UpgradeTVFrom_4_10_21", UpgradeTVFrom_4_10_21},
    {u"4.23.1", "UpgradeTVFrom_4_23_1", UpgradeTVFrom_4_23_1},
    {u"4.23.2", "UpgradeTVFrom_4_23_2", UpgradeTVFrom_4_23_2},
    {u"4.23.3", "UpgradeTVFrom_4_23_3", UpgradeTVFrom_4_23_3},
    {u"4.23.4", "UpgradeTVFrom_4_23_4", nullptr},
    {u"4.23.5", "UpgradeTVFrom_4_23_5", UpgradeTVFrom_4_23_5},
    {u"4.24.1", "UpgradeTVFrom_4_24_1", UpgradeTVFrom_4_24_1},
    {u"4.24.2", "UpgradeTVFrom_4_24_2", nullptr},
    {u"4.24.3", "UpgradeTVFrom_4_24_3", nullptr},
    {u"4.24.4", "UpgradeTVFrom_4_24_4", nullptr},
    {u"4.24.5", "UpgradeTVFrom_4_24_5", UpgradeTVFrom_4_24_5},
    {u"4.25.1", "UpgradeTVFrom_4_25_1", nullptr},
    {u"4.25.2", "UpgradeTVFrom_4_25_2", nullptr},
    {u"4.25.3", "UpgradeTVFrom_4_25_3", UpgradeTVFrom_4_25_3},
    {u"4.26.1", "UpgradeTVFrom_4_26_1", nullptr},
};

} // namespace

// Points into the static table, so the view never outlives its rows.
std::span<const TChainStep> RequestChainSteps()
{
    return RequestSteps;
}

// One chain object, built on first use, serves every caller.
const TVersionChain &RequestChain()
{
    static const TVersionChain chain{RequestSteps, true};
    return chain;
}

bool UpgradeTVDocument(const IXMLDocument &Doc)
{
    // Where GetDocumentVersion finds a page list: inside the first child of the root.
    const IXMLNode root = Doc.DocumentElement();
    // Fetched before the chain runs and used again after it, so the clean-up below works on the
    // node that was first at loading.
    const IXMLNode first = root ? root.FirstChild() : IXMLNode();
    const QString pageList = QStringLiteral("LapLista");
    // Must be noted before the rewrites run: a page list that appears only in their course is not
    // removed afterwards.
    const bool hasPageList = bool(Child(first, pageList));
    const TDispatchResult result = DispatchVersion(RequestChain(), Doc);
    // Both conditions count: a request that did not enter the chain keeps its page list.
    if (result.Entered && hasPageList)
        RemoveEvery(first, pageList);
    return result.Changed;
}

TRequestUpgrade PrepareLoadedRequest(IXMLDocument &Doc, TDocumentInformation &Info)
{
    // Comes first because it may put another document in Doc, and every later call has to work on
    // that one. An exception from it goes straight to the caller, before any rewrite has begun.
    UnifyFormNamespaces(Doc);
    GetDocumentInformation(Doc, Info);
    TRequestUpgrade result;
    // The version and Info are read ahead of the upgrade, so both describe the request as it was
    // saved, not as the chain leaves it.
    result.OldVersion = GetDocumentVersion(Doc);
    result.Changed = UpgradeTVDocument(Doc);
    return result;
}

} // namespace tv::upgrade
