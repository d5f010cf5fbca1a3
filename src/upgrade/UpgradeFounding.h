#pragma once

// The dispatch rule that the version chains share: the recorded version picks the row
// to enter, and entering a row runs its rewrite and every later row's.

#include "platform/xml/XMLDoc.h"

#include <span>

namespace tv::upgrade {

// One rewrite of a chain: it only ever sets Changed.
using TUpgradeRewrite = void (*)(const IXMLDocument &Doc, bool &Changed);

// A listed version, the name of its step and its rewrite (null for a step that only hands
// over to the next one).
struct TUpgradeVersionRow
{
    const char16_t *Version;
    const char16_t *StepName;
    TUpgradeRewrite Rewrite;
};

// Reads the recorded version; "0.0.0" raises a plain tv::Exception with an empty
// message. With RefuseVersionOne, a version beginning with "1" shows the incompatible-
// version box and raises EInvalidDocumentVersion. A listed version (compared as whole
// text, in list order) runs its row and every later one; the program's own version runs
// nothing; any other shows the newer-version box and raises EInvalidDocumentVersion.
// Returns whether a rewrite reported a change.
bool RunUpgradeChain(const IXMLDocument &Doc, std::span<const TUpgradeVersionRow> Rows, bool RefuseVersionOne);

} // namespace tv::upgrade
