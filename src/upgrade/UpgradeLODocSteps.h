#pragma once

// The rewrites of the founding-document chain, each doing only its own; the chain runs
// every later one after it. Elements are found by local name (IndexOfLocalName) and never
// created by looking; a missing one skips the rewrite that needs it.

#include "platform/xml/XMLDoc.h"

namespace tv::upgrade {

// Drops the multi-member limited company's Üzletrész/TagokTörzsbetétjéhezIgazodik.
void UpgradeLOFrom_4_24_3(const IXMLDocument &Doc, bool &Changed);
// The nineteen rewrites of the limited-company documents, then a reload; always a change.
void UpgradeLOFrom_4_25_1(const IXMLDocument &Doc, bool &Changed);
// Drops the mandate type of supervisory-board members, in every type.
void UpgradeLOFrom_4_25_2(const IXMLDocument &Doc, bool &Changed);

} // namespace tv::upgrade
