/*
 * Rewrites the lawyer profiles of a loaded settings document in place and leaves an empty marker
 * element, which the conditional entry point looks for before doing any work. Nothing here writes
 * the file, so the rewrite and its marker last only when the caller saves the document.
 */
#include "core/model/StoredSettingsUpgrade.h"

namespace tv {

namespace {

QString SettingsUpgradesName()
{
    return QStringLiteral("SettingsUpgrades");
}

QString Upgrade20180905Name()
{
    return QStringLiteral("Upgrade20180905");
}

} // namespace

void UpgradeSettings20180905(const IXMLDocument &Doc)
{
    IXMLNode upgrades = Doc.DocumentElement().ChildNodes().GetOrCreate(SettingsUpgradesName());
    if (upgrades.ChildNodes().FindNode(Upgrade20180905Name()).IsNull())
        ApplySettingsUpgrade20180905(Doc);
}

void ApplySettingsUpgrade20180905(const IXMLDocument &Doc)
{
    const IXMLNodeList profiles = Doc.DocumentElement().ChildNodes().GetOrCreate(QStringLiteral("Ügyvédek")).ChildNodes();
    for (int i = 0; i < profiles.Count(); ++i) {
        IXMLNode profile = profiles.Get(i);
        if (profile.NodeType() != ntElement || profile.NodeName() != QStringLiteral("Ügyvéd"))
            continue;
        IXMLNodeList children = profile.ChildNodes();
        const IXMLNode chamber = children.FindNode(QStringLiteral("Kamara"));
        if (chamber.IsNull())
            continue;
        // Read before the block is removed. A "Kamara" without the number yields empty text, and
        // the new element is still added, empty.
        const QString number = chamber.ChildNodes().GetOrCreate(QStringLiteral("KamaraiNyilvántartásiSzám")).Text();
        profile.AddChild(QStringLiteral("KamaraiAzonosítóSzám")).SetText(number);
        children.Remove(chamber);
        const IXMLNode entry = children.FindNode(QStringLiteral("Belépés"));
        if (!entry.IsNull())
            children.Remove(entry);
    }
    // Marked last: if the loop raises, the document stays unmarked, and a repeated run skips
    // profiles that no longer have a "Kamara".
    MarkSettingsUpgrade20180905(Doc);
}

void MarkSettingsUpgrade20180905(const IXMLDocument &Doc)
{
    Doc.DocumentElement().ChildNodes().GetOrCreate(SettingsUpgradesName()).AddChild(Upgrade20180905Name());
}

} // namespace tv
