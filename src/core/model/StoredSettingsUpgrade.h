#pragma once

// The one upgrade of the settings document from its 2018 layout: a legal
// representative's "Kamara" block became the single "KamaraiAzonosítóSzám" element,
// and the "Belépés" element went away. Applied upgrades are recorded as empty
// children of "SettingsUpgrades", so each runs once.

#include "platform/xml/XMLDoc.h"

namespace tv {

// Applies the upgrade unless the document records it already.
void UpgradeSettings20180905(const IXMLDocument &Doc);
// For each "Ügyvéd" under "Ügyvédek" that has a "Kamara": appends
// "KamaraiAzonosítóSzám" with the text of "Kamara"/"KamaraiNyilvántartásiSzám",
// removes "Kamara" and the first "Belépés"; then records the upgrade.
void ApplySettingsUpgrade20180905(const IXMLDocument &Doc);
// Records the upgrade as applied (new settings files are born upgraded).
void MarkSettingsUpgrade20180905(const IXMLDocument &Doc);

} // namespace tv
