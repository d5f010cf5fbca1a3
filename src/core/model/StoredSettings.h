#pragma once

// The program's settings: one enciphered XML document, "Tarvello.dat" in the
// configuration folder, shared by every part of the program that owns a setting.
// Owners change SettingsDocument() in place, each under its own element, and call
// SaveStoredSettings(), which writes only when the content changed since the last
// load or save (compared by SHA-1 of the serialisation).
//
// The data-file key lives beside it in "Tarvello.key", created with a fresh random
// key on first use. An installation that must read files written with another key is
// given that key by replacing this file.
//
// A settings file that cannot be read at start (damaged, another key, not settings)
// is never overwritten: it is moved aside under a new name in the same folder, the
// program starts with new settings, and the caller tells the user where it went.

#include "core/model/Cipher.h"
#include "platform/xml/XMLDoc.h"

#include <QString>

namespace tv {

// Folders, each with a trailing "/", created with their missing parents. They raise
// Exception with the user's message when that is not possible.
QString CommonAppDataFolder(); // "Az alkalmazások közös adatkönyvtára elérhetetlen."
QString ConfigFolder();        // "Az alkalmazás konfigurációs könyvtárát nem lehet létrehozni."
QString UpdateFolder();        // "Az alkalmazás frissítési könyvtárát nem lehet létrehozni."
QString MRUFileName();         // the recent-files list in the configuration folder

// The data-file key of this installation (see ReadOrCreateKeyFile).
QString DataFileKeyFileName();
TDataFileKey DataFileKey();

// The shared settings document; null before LoadStoredSettings and after release.
IXMLDocument SettingsDocument();
QString SettingsFileName();

// Moves an unreadable data file to a new name beside it ("<name>-olvashatatlan-<time>");
// a copy stands in when it cannot be renamed, so a fresh file never destroys it.
// Returns the new name; raises Exception, leaving the file alone, when neither works.
QString SetAsideUnreadableFile(const QString &FileName, const QString &Reason);

struct TSettingsLoadResult
{
    // Where an unreadable settings file was moved to; empty when there was none.
    QString MovedAsideTo;
    // Why it could not be read.
    QString Reason;
};

// Finds the settings file (taking over one left beside the program in ProgramFolder,
// by default the program's own folder), loads and upgrades it, or creates and writes
// new settings; then takes the snapshot. Raises Exception when the folders or the key
// are not usable, when new settings cannot be written, or when an unreadable settings
// file can be neither moved nor copied aside (it is then left untouched).
TSettingsLoadResult LoadStoredSettings();
TSettingsLoadResult LoadStoredSettings(const QString &ProgramFolder);
// Makes SettingsDocument a settings document (root "Tarvello", upgrades recorded)
// unless it is one, and saves it.
void CreateStoredSettings();
// When the settings changed: stamps "Verzió" with the program version, writes the
// file and takes the snapshot. A failed write raises Exception, leaves the previous
// file whole and takes no snapshot, so the next save tries again.
void SaveStoredSettings();
// Drops the document and the file name.
void ReleaseStoredSettings();
// Clears everything, the snapshot too; called at program end.
void FinalizeStoredSettings();

QString SettingsDigest();
void TakeSettingsSnapshot();
bool SettingsChanged();

} // namespace tv
