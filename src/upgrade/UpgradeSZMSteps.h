#pragma once

// The rewrites of the model-contract chain, one per version that has one, each named after
// the version that saved the contracts it takes. Each does its own rewrite only; the chain
// table (UpgradeSZMDoc) runs them in order. Only 4.24.1 touches Changed, for every type.

#include "platform/xml/XMLDoc.h"

namespace tv::upgrade {

void UpgradeSZMFrom_4_1_0(const IXMLDocument &Doc, bool &Changed);
void UpgradeSZMFrom_4_2_0(const IXMLDocument &Doc, bool &Changed);
void UpgradeSZMFrom_4_5_1(const IXMLDocument &Doc, bool &Changed);
void UpgradeSZMFrom_4_10_0(const IXMLDocument &Doc, bool &Changed);
void UpgradeSZMFrom_4_10_1(const IXMLDocument &Doc, bool &Changed);
void UpgradeSZMFrom_4_10_2(const IXMLDocument &Doc, bool &Changed);
void UpgradeSZMFrom_4_10_3(const IXMLDocument &Doc, bool &Changed);
void UpgradeSZMFrom_4_10_4(const IXMLDocument &Doc, bool &Changed);
void UpgradeSZMFrom_4_10_19(const IXMLDocument &Doc, bool &Changed);
void UpgradeSZMFrom_4_23_4(const IXMLDocument &Doc, bool &Changed);
void UpgradeSZMFrom_4_23_5(const IXMLDocument &Doc, bool &Changed);
void UpgradeSZMFrom_4_24_1(const IXMLDocument &Doc, bool &Changed);

} // namespace tv::upgrade
