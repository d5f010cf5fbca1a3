#pragma once

// What the program decides at start about a downloaded installer, and the settings the
// update check keeps ("ProgramBeállításai" of the settings document). The decision is
// only reported: on this system software is installed through the package system, so the
// program never starts an installer and always opens its window.

#include "shell/UUpdateThread.h"

#include <QLockFile>
#include <QString>

#include <memory>

namespace tv::shell {

// "AutomatikusFrissítés" (read by AutoUpdateEnabled of the program options).
void SetAutoUpdateEnabled(bool Value);
// "FrissítettVerzió", "FrissítőFájlHelye", "FrissítőFájlHash".
TStoredUpdate StoredUpdaterSettings();
// Writes the three values and saves the settings.
void StoreUpdaterSettings(const TStoredUpdate &Values);

// The lock that marks a running instance, in the runtime folder, held for the process's
// life. Null when a live process holds it; a dead process's lock is taken over.
std::unique_ptr<QLockFile> AcquireRunningInstanceLock(const QString &RuntimeFolder);

struct TStartupDecision
{
    QString InstallerPath;       // empty: nothing to install
    QString InstallerParameters; // the installer's switches, empty for its interactive run
};

// Over the loaded settings: checks a pending installer unless another instance runs
// (digest, deletion of a mismatching file and of the stale installers beside a verified
// one, inside UpdateFolder only), and reads the marker files ".RunInstallAsUsually" and
// ".DontRunInstall" of ProgramFolder.
TStartupDecision CheckPendingUpdateAtStart(const QString &ProgramFolder, bool OtherInstanceRuns);

} // namespace tv::shell
