#pragma once

// The program options kept under "ProgramBeállításai" of the settings document, the
// self-update hand-over values, the marks that stop the welcome window and the
// data-protection notice, and the user manual written into the configuration folder.
// Switches are the texts "Bekapcsolva" and "Kikapcsolva", compared exactly; readers
// normalise the document in memory, which reaches the file with the next save.

#include <QString>

class QAction;

namespace tv::shell {

// "AutomatikusFrissítés": on unless exactly "Kikapcsolva"; rewritten "Bekapcsolva" when
// it is neither.
bool AutoUpdateEnabled();
void ShowAutoUpdateSetting(QAction *Item);
void StoreAutoUpdateSetting(const QAction *Item);

// "VillogóHibajelzés": off unless exactly "Bekapcsolva"; showing it also switches the
// pulsing of error borders.
void ShowFlashingSetting(QAction *Item);
void StoreFlashingSetting(const QAction *Item);
// The menu item's click: stores the tick and switches the pulsing with it.
void FlashingSettingClicked(const QAction *Item);

// "TEÁORNyomtatásaSzerződésmintára": off unless exactly "Bekapcsolva".
void ShowPrintTEAORSetting(QAction *Item);
void StorePrintTEAORSetting(const QAction *Item);

// While the element exists, in any form, the window or notice is not shown. The
// tests create nothing but "ProgramBeállításai"; the writers do not save.
bool WelcomeWindowEnabled();
void HideWelcomeWindow();
bool DataProtectionNoticeEnabled();
void HideDataProtectionNotice();

QString ReadUpdatedVersion();
QString ReadUpdaterFilePath();
QString ReadUpdaterFileHash();
// The installer's path when the automatic-update item is ticked, else empty.
QString PendingInstallerIfAutoUpdate(const QAction *AutoUpdateItem);
void StoreUpdaterSettings(const QString &Version, const QString &Path, const QString &Digest);

// The user manual: "Help.doc" left by old versions is deleted, "Tarvello.html" written
// from the resource when missing; returns its path. Raises Exception when the
// configuration folder cannot be created or the page cannot be written.
QString ExtractHelpFile();
// "&Felhasználói kézikönyv...": extracts the page and hands its address to the launcher.
void OpenUserManual();

} // namespace tv::shell
