#pragma once

// The rewrites of the request chain, one per version that has one, each named after the
// version that saved the documents it takes. Each does its own rewrite only; the chain
// table (UpgradeTVDoc) runs them in order. Only 4.24.1, 4.24.5 and 4.25.3 touch Changed.

#include "platform/xml/XMLDoc.h"

namespace tv::upgrade {

void UpgradeTVFrom_3_1_0(const IXMLDocument &Doc, bool &Changed);
void UpgradeTVFrom_4_0_0(const IXMLDocument &Doc, bool &Changed);
void UpgradeTVFrom_4_1_1(const IXMLDocument &Doc, bool &Changed);
void UpgradeTVFrom_4_1_3(const IXMLDocument &Doc, bool &Changed);
void UpgradeTVFrom_4_2_1(const IXMLDocument &Doc, bool &Changed);
void UpgradeTVFrom_4_4_0(const IXMLDocument &Doc, bool &Changed);
void UpgradeTVFrom_4_5_0(const IXMLDocument &Doc, bool &Changed);
void UpgradeTVFrom_4_5_1(const IXMLDocument &Doc, bool &Changed);
void UpgradeTVFrom_4_7_0(const IXMLDocument &Doc, bool &Changed);
void UpgradeTVFrom_4_10_0(const IXMLDocument &Doc, bool &Changed);
void UpgradeTVFrom_4_10_5(const IXMLDocument &Doc, bool &Changed);
void UpgradeTVFrom_4_10_6(const IXMLDocument &Doc, bool &Changed);
void UpgradeTVFrom_4_10_8(const IXMLDocument &Doc, bool &Changed);
void UpgradeTVFrom_4_10_9(const IXMLDocument &Doc, bool &Changed);
void UpgradeTVFrom_4_10_12(const IXMLDocument &Doc, bool &Changed);
void UpgradeTVFrom_4_10_13(const IXMLDocument &Doc, bool &Changed);
void UpgradeTVFrom_4_10_14(const IXMLDocument &Doc, bool &Changed);
void UpgradeTVFrom_4_10_15(const IXMLDocument &Doc, bool &Changed);
void UpgradeTVFrom_4_10_16(const IXMLDocument &Doc, bool &Changed);
void UpgradeTVFrom_4_10_18(const IXMLDocument &Doc, bool &Changed);
void UpgradeTVFrom_4_10_19(const IXMLDocument &Doc, bool &Changed);
void UpgradeTVFrom_4_10_21(const IXMLDocument &Doc, bool &Changed);
void UpgradeTVFrom_4_23_1(const IXMLDocument &Doc, bool &Changed);
void UpgradeTVFrom_4_23_2(const IXMLDocument &Doc, bool &Changed);
void UpgradeTVFrom_4_23_3(const IXMLDocument &Doc, bool &Changed);
void UpgradeTVFrom_4_23_5(const IXMLDocument &Doc, bool &Changed);
void UpgradeTVFrom_4_24_1(const IXMLDocument &Doc, bool &Changed);
void UpgradeTVFrom_4_24_5(const IXMLDocument &Doc, bool &Changed);
void UpgradeTVFrom_4_25_3(const IXMLDocument &Doc, bool &Changed);

// Step 4.23.3's walk: the first "TagoltCím" of every "KépviselőAdatai" below Node goes into
// a "Lakóhely" or "KülföldiLakóhely" standing where it stood.
void WrapRepresentativeAddresses(const IXMLNode &Node);

} // namespace tv::upgrade
