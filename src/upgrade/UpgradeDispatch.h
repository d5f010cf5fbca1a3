#pragma once

// The version dispatch that every document chain shares. A chain is an ordered table of
// exact version texts, each with the rewrite that takes a document saved by that version
// one version further; entering the table at the saved version runs that row's rewrite and
// every later row's. Versions are only ever compared as whole texts, never parsed or
// ordered, so a version that is not in the table is refused rather than guessed at.

#include "platform/xml/XMLDoc.h"

#include <QString>
#include <QStringView>

#include <span>

namespace tv::upgrade {

// One version's own rewrite; it may only set Changed, never clear it.
using TUpgradeRewrite = void (*)(const IXMLDocument &Doc, bool &Changed);

struct TChainStep
{
    QStringView Version;     // "4.10.3"
    const char *Name;        // the step's name, "UpgradeTVFrom_4_10_3"
    TUpgradeRewrite Rewrite; // null for a step that only hands over
};

struct TVersionChain
{
    std::span<const TChainStep> Steps;
    // Refuse every version whose first character (blanks trimmed) is "1" as incompatible:
    // the request chain's rule for files of the first releases.
    bool RefuseLeadingOne = false;
};

// The row whose version equals Version letter for letter, the first such; -1 when none.
int FindChainStep(const TVersionChain &Chain, const QString &Version);

// Runs the rewrite of row Index and of every later row, in order, on Doc.
void RunChainFrom(const TVersionChain &Chain, int Index, const IXMLDocument &Doc, bool &Changed);

struct TDispatchResult
{
    bool Changed = false; // what the rewrites reported
    bool Entered = false; // a listed version's rows ran
};

// The dispatch rule, on the version GetDocumentVersion3 reads from Doc:
// - "0.0.0" (nothing readable): raises a plain tv::Exception with an empty message;
// - with RefuseLeadingOne, a version beginning with "1": the incompatible-version box,
//   then EInvalidDocumentVersion;
// - a listed version: its rows run;
// - the program's own version: nothing happens;
// - any other: the newer-version box, then EInvalidDocumentVersion.
// A refused document is left untouched. An exception raised by a rewrite leaves at once,
// the document rewritten as far as the chain had got.
TDispatchResult DispatchVersion(const TVersionChain &Chain, const IXMLDocument &Doc);

} // namespace tv::upgrade
