/*
 * Reads and writes the program's options as child elements of one node in the shared settings
 * document, and puts the user manual on disk. Readers look elements up without creating them,
 * while writers create what is missing. Switches and updater values are saved to the file at once.
 * The two hiding marks work by mere presence and stay in memory until some later save.
 */
#include "shell/UProgramOptions.h"

#include "core/editor/Utv4Flasher.h"
#include "core/model/StoredSettings.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Resources.h"
#include "shell/ShellSeams.h"

#include <QAction>
#include <QFile>
#include <QSaveFile>
#include <QUrl>

namespace tv::shell {

namespace {

const QString On = QStringLiteral("Bekapcsolva");
const QString Off = QStringLiteral("Kikapcsolva");

const QString sProgramSettings = QStringLiteral("ProgramBeállításai");

// For the writers: the option's element, created when missing.
IXMLNode Option(const QString &Name)
{
    // Both levels are created on demand, so the call alone leaves the element behind; the hiding
    // functions rely on that and ignore the result.
    return SettingsDocument().DocumentElement().ChildNodes().GetOrCreate(sProgramSettings).ChildNodes().GetOrCreate(
        Name);
}

// For the readers, which leave a settings document without the option as it is: null when
// it is missing.
IXMLNode FindOption(const QString &Name)
{
    // Each step passes a null on, so a missing document, root or options node ends in the same
    // null as a missing option.
    const IXMLDocument doc = SettingsDocument();
    const IXMLNode root = doc ? doc.DocumentElement() : IXMLNode();
    const IXMLNode options = root ? root.ChildNodes().FindNode(sProgramSettings) : IXMLNode();
    return options ? options.ChildNodes().FindNode(Name) : IXMLNode();
}

// A missing element and an empty one both read as empty text; callers that must tell them apart
// use Exists.
QString OptionText(const QString &Name)
{
    const IXMLNode node = FindOption(Name);
    return node ? node.Text() : QString();
}

// Whether a switch whose default is Default is on. A stored text that is neither switch
// value is rewritten in its normalised form; a missing element stays missing.
bool ReadSwitch(const QString &Name, bool Default)
{
    // Only the exact text of the non-default state departs from the default. With Default true,
    // "Kikapcsolva" gives off, but "kikapcsolva" gives on and is rewritten as "Bekapcsolva".
    const IXMLNode node = FindOption(Name);
    const QString other = Default ? Off : On;
    const bool on = node && node.Text() == other ? !Default : Default;
    const QString text = on ? On : Off;
    // The comparison leaves an already normal document untouched.
    if (node && node.Text() != text)
        node.SetText(text);
    return on;
}

// A null Item is stored as off.
void StoreSwitch(const QString &Name, const QAction *Item)
{
    Option(Name).SetText(Item && Item->isChecked() ? On : Off);
    SaveStoredSettings();
}

bool Exists(const QString &Name)
{
    return !FindOption(Name).IsNull();
}

const QString AutoUpdate = QStringLiteral("AutomatikusFrissítés");
const QString Flashing = QStringLiteral("VillogóHibajelzés");
const QString PrintTEAOR = QStringLiteral("TEÁORNyomtatásaSzerződésmintára");
const QString WelcomeHidden = QStringLiteral("ÜdvözlőAblakRejtése");
const QString NoticeHidden = QStringLiteral("AdatvédelmiFigyelmeztetésRejtése");

} // namespace

bool AutoUpdateEnabled()
{
    return ReadSwitch(AutoUpdate, true);
}

void ShowAutoUpdateSetting(QAction *Item)
{
    Item->setChecked(AutoUpdateEnabled());
}

void StoreAutoUpdateSetting(const QAction *Item)
{
    StoreSwitch(AutoUpdate, Item);
}

// Puts the stored state into effect as well as into the menu, so calling it at start-up is enough
// to set the pulsing.
void ShowFlashingSetting(QAction *Item)
{
    const bool on = ReadSwitch(Flashing, false);
    Item->setChecked(on);
    SetErrorFlashing(on);
}

void StoreFlashingSetting(const QAction *Item)
{
    StoreSwitch(Flashing, Item);
}

// Item must not be null here, although the storing half would accept it.
void FlashingSettingClicked(const QAction *Item)
{
    StoreFlashingSetting(Item);
    SetErrorFlashing(Item->isChecked());
}

void ShowPrintTEAORSetting(QAction *Item)
{
    Item->setChecked(ReadSwitch(PrintTEAOR, false));
}

void StorePrintTEAORSetting(const QAction *Item)
{
    StoreSwitch(PrintTEAOR, Item);
}

bool WelcomeWindowEnabled()
{
    return !Exists(WelcomeHidden);
}

// The element gets no text, and calling this again changes nothing.
void HideWelcomeWindow()
{
    Option(WelcomeHidden);
}

bool DataProtectionNoticeEnabled()
{
    return !Exists(NoticeHidden);
}

void HideDataProtectionNotice()
{
    Option(NoticeHidden);
}

QString ReadUpdatedVersion()
{
    return OptionText(QStringLiteral("FrissítettVerzió"));
}

QString ReadUpdaterFilePath()
{
    return OptionText(QStringLiteral("FrissítőFájlHelye"));
}

QString ReadUpdaterFileHash()
{
    return OptionText(QStringLiteral("FrissítőFájlHash"));
}

// With the item unticked or null, a stored installer path is held back but not erased.
QString PendingInstallerIfAutoUpdate(const QAction *AutoUpdateItem)
{
    return AutoUpdateItem && AutoUpdateItem->isChecked() ? ReadUpdaterFilePath() : QString();
}

// The three values describe one installer, so all are set before the single save; the file never
// gets a new path with an old hash from here.
void StoreUpdaterSettings(const QString &Version, const QString &Path, const QString &Digest)
{
    Option(QStringLiteral("FrissítettVerzió")).SetText(Version);
    Option(QStringLiteral("FrissítőFájlHelye")).SetText(Path);
    Option(QStringLiteral("FrissítőFájlHash")).SetText(Digest);
    SaveStoredSettings();
}

// File names are appended directly, so ConfigFolder has to end with a separator. A page already
// present is returned as it is, without loading the resource.
QString ExtractHelpFile()
{
    const QString folder = ConfigFolder();
    QFile::remove(folder + QStringLiteral("Help.doc"));
    const QString page = folder + QStringLiteral("Tarvello.html");
    if (!QFile::exists(page)) {
        const QByteArray bytes = LoadResource(QStringLiteral("TARVELLO_HELP"));
        // QSaveFile writes to a temporary file and puts it in place only on commit. A failed write
        // therefore leaves no partial page that the existence test would accept next time.
        QSaveFile f(page);
        // Unbuffered: a buffered QSaveFile can miss a short write and commit a truncated file.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || f.write(bytes) != bytes.size() || !f.commit())
            throw Exception(QStringLiteral("A fájl nem írható: %1 (%2)").arg(page, f.errorString()));
    }
    return page;
}

// The address is fully encoded, so a space in the folder's path becomes %20. If extraction raises,
// the launcher is not called.
void OpenUserManual()
{
    ShellLauncher()->OpenURL(QUrl::fromLocalFile(ExtractHelpFile()).toString(QUrl::FullyEncoded));
}

} // namespace tv::shell
