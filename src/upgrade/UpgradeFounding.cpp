/*
 * Takes a document from its recorded version to the end of a list of rows, in a single function
 * that checks the version, runs the rewrites and reports a change.
 */
#include "upgrade/UpgradeFounding.h"

#include "core/model/UpgradeDocCommon.h"
#include "core/model/UsrMessages.h"
#include "core/model/VerString.h"

namespace tv::upgrade {

bool RunUpgradeChain(const IXMLDocument &Doc, std::span<const TUpgradeVersionRow> Rows, bool RefuseVersionOne)
{
    const QString version = GetDocumentVersion3(Doc);
    bool changed = false;
    if (version == QStringLiteral("0.0.0"))
        throw Exception(QString());
    if (RefuseVersionOne && version.trimmed().startsWith(QLatin1Char('1'))) {
        ShowFileVersionIncompatible(version);
        throw EInvalidDocumentVersion();
    }
    for (size_t i = 0; i < Rows.size(); ++i) {
        if (version != QStringView(Rows[i].Version))
            continue;
        // Starts at the matching row itself; a null rewrite is passed over. The return after it
        // keeps a second row with the same version from starting another run.
        for (size_t j = i; j < Rows.size(); ++j)
            if (Rows[j].Rewrite)
                Rows[j].Rewrite(Doc, changed);
        return changed;
    }
    if (version != ProgramVersion3()) {
        ShowFileNeedsNewerVersion(version);
        throw EInvalidDocumentVersion();
    }
    return changed;
}

} // namespace tv::upgrade
