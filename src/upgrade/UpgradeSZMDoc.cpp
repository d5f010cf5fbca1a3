/*
 * Holds the ordered list of contract versions and feeds it to the shared dispatcher, which does
 * the running. Each row ties a saved version to a step name and a rewrite; a null rewrite marks a
 * version that is accepted but whose layout needs no step of its own. Row order is the order of
 * the rewrites, so 4.10.10 must follow 4.10.9 although it sorts before it as text. A contract
 * saved by 4.10.1, for example, goes through eight rewrites, from that of 4.10.1 to that of
 * 4.24.1.
 */
#include "upgrade/UpgradeSZMDoc.h"

#include "upgrade/UpgradeSZMSteps.h"

namespace tv::upgrade {

namespace {

// No release between 4.10.21 and 4.23.1 saved model contracts.
constexpr TChainStep ModelContractSteps[] = {
    {u"4.1.0", "UpgradeSZMFrom_4_1_0", UpgradeSZMFrom_4_1_0},
    {u"4.1.1", "UpgradeSZMFrom_4_1_1", nullptr},
    {u"4.1.2", "UpgradeSZMFrom_4_1_2", nullptr},
    {u"4.1.3", "UpgradeSZMFrom_4_1_3", nullptr},
    {u"4.2.0", "UpgradeSZMFrom_4_2_0", UpgradeSZMFrom_4_2_0},
    {u"4.2.1", "UpgradeSZMFrom_4_2_1", nullptr},
    {u"4.3.0", "UpgradeSZMFrom_4_3_0", nullptr},
    {u"4.4.0", "UpgradeSZMFrom_4_4_0", nullptr},
    {u"4.5.0", "UpgradeSZMFrom_4_5_0", nullptr},
    {u"4.5.1", "UpgradeSZMFrom_4_5_1", UpgradeSZMFrom_4_5_1},
    {u"4.6.0", "UpgradeSZMFrom_4_6_0", nullptr},
    {u"4.7.0", "UpgradeSZMFrom_4_7_0", nullptr},
    {u"4.7.1", "UpgradeSZMFrom_4_7_1", nullptr},
    {u"4.7.2", "UpgradeSZMFrom_4_7_2", nullptr},
    {u"4.8.0", "UpgradeSZMFrom_4_8_0", nullptr},
    {u"4.9.0", "UpgradeSZMFrom_4_9_0", nullptr},
    {u"4.10.0", "UpgradeSZMFrom_4_10_0", UpgradeSZMFrom_4_10_0},
    {u"4.10.1", "UpgradeSZMFrom_4_10_1", UpgradeSZMFrom_4_10_1},
    {u"4.10.2", "UpgradeSZMFrom_4_10_2", UpgradeSZMFrom_4_10_2},
    {u"4.10.3", "UpgradeSZMFrom_4_10_3", UpgradeSZMFrom_4_10_3},
    {u"4.10.4", "UpgradeSZMFrom_4_10_4", UpgradeSZMFrom_4_10_4},
    {u"4.10.5", "UpgradeSZMFrom_4_10_5", nullptr},
    {u"4.10.6", "UpgradeSZMFrom_4_10_6", nullptr},
    {u"4.10.7", "UpgradeSZMFrom_4_10_7", nullptr},
    {u"4.10.8", "UpgradeSZMFrom_4_10_8", nullptr},
    {u"4.10.9", "UpgradeSZMFrom_4_10_9", nullptr},
    {u"4.10.10", "UpgradeSZMFrom_4_10_10", nullptr},
    {u"4.10.11", "UpgradeSZMFrom_4_10_11", nullptr},
    {u"4.10.12", "UpgradeSZMFrom_4_10_12", nullptr},
    {u"4.10.13", "UpgradeSZMFrom_4_10_13", nullptr},
    {u"4.10.14", "UpgradeSZMFrom_4_10_14", nullptr},
    {u"4.10.15", "UpgradeSZMFrom_4_10_15", nullptr},
    {u"4.10.16", "UpgradeSZMFrom_4_10_16", nullptr},
    {u"4.10.17", "UpgradeSZMFrom_4_10_17", nullptr},
    {u"4.10.18", "UpgradeSZMFrom_4_10_18", nullptr},
    {u"4.10.19", "UpgradeSZMFrom_4_10_19", UpgradeSZMFrom_4_10_19},
    {u"4.10.20", "UpgradeSZMFrom_4_10_20", nullptr},
    {u"4.10.21", "UpgradeSZMFrom_4_10_21", nullptr},
    {u"4.23.1", "UpgradeSZMFrom_4_23_1", nullptr},
    {u"4.23.2", "UpgradeSZMFrom_4_23_2", nullptr},
    {u"4.23.3", "UpgradeSZMFrom_4_23_3", nullptr},
    {u"4.23.4", "UpgradeSZMFrom_4_23_4", UpgradeSZMFrom_4_23_4},
    {u"4.23.5", "UpgradeSZMFrom_4_23_5", UpgradeSZMFrom_4_23_5},
    {u"4.24.1", "UpgradeSZMFrom_4_24_1", UpgradeSZMFrom_4_24_1},
    {u"4.24.2", "UpgradeSZMFrom_4_24_2", nullptr},
    {u"4.24.3", "UpgradeSZMFrom_4_24_3", nullptr},
    {u"4.24.4", "UpgradeSZMFrom_4_24_4", nullptr},
    {u"4.24.5", "UpgradeSZMFrom_4_24_5", nullptr},
    {u"4.25.1", "UpgradeSZMFrom_4_25_1", nullptr},
    {u"4.25.2", "UpgradeSZMFrom_4_25_2", nullptr},
    {u"4.25.3", "UpgradeSZMFrom_4_25_3", nullptr},
    {u"4.26.1", "UpgradeSZMFrom_4_26_1", nullptr},
};

} // namespace

// The view points into a table with static storage, so callers may keep it for the whole run of
// the program.
std::span<const TChainStep> ModelContractChainSteps()
{
    return ModelContractSteps;
}

// Built on the first call and shared by later ones, so the reference stays valid. The request
// chain passes true as its second value where this one passes false.
const TVersionChain &ModelContractChain()
{
    static const TVersionChain chain{ModelContractSteps, false};
    return chain;
}

// Doc is a handle to the document, which is why a const reference can still be rewritten in place.
// From 4.24.2 on the rows hold no rewrite, so no step raises the change flag for such a contract.
bool UpgradeSZMDocument(const IXMLDocument &Doc)
{
    return DispatchVersion(ModelContractChain(), Doc).Changed;
}

} // namespace tv::upgrade
