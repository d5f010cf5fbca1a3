/*
 * Keeps the update check's results as child nodes of one settings node and turns them into a
 * decision at start. Reads go through Value and writes through SetValue, both over the loaded
 * settings document, and the public setters save it once afterwards. CheckPendingUpdateAtStart
 * hands the stored values to CheckPendingUpdate, stores what that changed and reports the verified
 * installer, so the settings must be loaded first.
 */
#include "shell/UStartupCheck.h"

#include "core/model/StoredSettings.h"
#include "core/model/VerString.h"
#include "shell/UProgramOptions.h"

#include <QDir>
#include <QFileInfo>

#include <chrono>

namespace tv::shell {

namespace {

const QString sProgramSettings = QStringLiteral("ProgramBeállításai");
const QString sAutoUpdate = QStringLiteral("AutomatikusFrissítés");
const QString sOff = QStringLiteral("Kikapcsolva");
const QString sOn = QStringLiteral("Bekapcsolva");
const QString sVersion = QStringLiteral("FrissítettVerzió");
const QString sLocation = QStringLiteral("FrissítőFájlHelye");
const QString sHash = QStringLiteral("FrissítőFájlHash");

// Create decides what a missing node means: a writer gets it made, a reader gets a null node and
// leaves the document unchanged. Without a document or a root element both get null.
IXMLNode ProgramSettings(bool Create)
{
    const IXMLDocument doc = SettingsDocument();
    const IXMLNode root = doc ? doc.DocumentElement() : IXMLNode();
    if (!root)
        return IXMLNode();
    return Create ? root.ChildNodes().GetOrCreate(sProgramSettings) : root.ChildNodes().FindNode(sProgramSettings);
}

// A missing setting and an empty one both read as an empty string.
QString Value(const QString &Name)
{
    const IXMLNode settings = ProgramSettings(false);
    const IXMLNode node = settings ? settings.ChildNodes().FindNode(Name) : IXMLNode();
    return node ? node.Text() : QString();
}

void SetValue(const QString &Name, const QString &Text)
{
    const IXMLNode settings = ProgramSettings(true);
    if (settings)
        settings.ChildNodes().GetOrCreate(Name).SetText(Text);
}

} // namespace

void SetAutoUpdateEnabled(bool Value)
{
    SetValue(sAutoUpdate, Value ? sOn : sOff);
    SaveStoredSettings();
}

TStoredUpdate StoredUpdaterSettings()
{
    return {Value(sVersion), Value(sLocation), Value(sHash)};
}

void StoreUpdaterSettings(const TStoredUpdate &Values)
{
    SetValue(sVersion, Values.Version);
    SetValue(sLocation, Values.Location);
    SetValue(sHash, Values.Hash);
    SaveStoredSettings();
}

std::unique_ptr<QLockFile> AcquireRunningInstanceLock(const QString &RuntimeFolder)
{
    QDir().mkpath(RuntimeFolder);
    auto lock = std::make_unique<QLockFile>(QDir(RuntimeFolder).filePath(QStringLiteral("Tarvello.lock")));
    // A dead holder makes the lock stale; its age hardly ever does, an instance runs for days.
    lock->setStaleLockTime(std::chrono::hours(24 * 365));
    // Zero means no waiting: null comes back at once, also when the lock file cannot be created.
    // The returned object releases the lock when destroyed, so the caller has to keep it.
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}

TStartupDecision CheckPendingUpdateAtStart(const QString &ProgramFolder, bool OtherInstanceRuns)
{
    TStartupDecision decision;
    // Leaves before any file or setting is touched.
    if (OtherInstanceRuns)
        return decision;
    const QDir folder(ProgramFolder);
    const bool runSilently = !QFileInfo::exists(folder.filePath(QStringLiteral(".RunInstallAsUsually")));
    const bool mayRun = !QFileInfo::exists(folder.filePath(QStringLiteral(".DontRunInstall")));
    const TStoredUpdate stored = StoredUpdaterSettings();
    const TPendingUpdateResult result =
        CheckPendingUpdate(stored, AutoUpdateEnabled(), ProgramFileVersion(), UpdateFolder());
    // Stored before the marker counts, so a deleted installer's location is forgotten even when
    // ".DontRunInstall" is present.
    if (result.Changed)
        StoreUpdaterSettings(result.Stored);
    if (!mayRun || result.VerifiedInstaller.isEmpty())
        return decision;
    decision.InstallerPath = result.VerifiedInstaller;
    if (runSilently) {
        QString dir = QDir::toNativeSeparators(folder.absolutePath());
        // A root folder already ends in the separator. For /opt/tv the parameters end in
        // "/DIR=/opt/tv/".
        if (!dir.endsWith(QDir::separator()))
            dir += QDir::separator();
        decision.InstallerParameters = QStringLiteral(" /SP- /NOCANCEL /SILENT \"/DIR=") + dir + QStringLiteral("\"");
    }
    return decision;
}

} // namespace tv::shell
