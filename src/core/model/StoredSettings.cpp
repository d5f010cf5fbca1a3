/*
 * Keeps the program's settings as one XML document in memory and as an enciphered file on disk.
 * LoadStoredSettings must come first: it sets the file name, then loads, upgrades and checks the
 * document, or sets a bad file aside and creates a new one. Changes are noticed by comparing a
 * digest of the document with the one taken at the last load or save, so callers edit the document
 * freely and then call SaveStoredSettings. All of this shares the single state object below.
 */
#include "core/model/StoredSettings.h"

#include "core/model/UDocUtils.h"
#include "core/model/VerString.h"

#include "core/model/StoredSettingsUpgrade.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace tv {

namespace {

struct TSettingsState
{
    IXMLDocument Document;
    QString FileName;
    QString SnapshotDigest;
};

TSettingsState &State()
{
    // Built at the first call, so it does not depend on the order in which static objects are
    // initialised.
    static TSettingsState state;
    return state;
}

QString SettingsBaseName()
{
    return QStringLiteral("Tarvello.dat");
}

QString RootName()
{
    return QStringLiteral("Tarvello");
}

QString ProgramVersion()
{
    return ProgramFileVersion();
}

// Creates the folder on each call if needed, so the paths built on it can be written to at once.
// The result ends in a slash, and callers append bare file names.
QString MadeFolder(const QString &RelativePath, const QString &Failure)
{
    const QString folder = CommonAppDataFolder() + RelativePath;
    if (!QDir().mkpath(folder))
        throw Exception(Failure);
    return folder + QLatin1Char('/');
}

[[noreturn]] void RaiseUnreadableEntry(const IXMLNode &Element)
{
    throw Exception(QStringLiteral("A beállítások egy eleme nem olvasható: <%1>").arg(Element.LocalName()));
}

// No element holds text beside elements: its readers take it either as a value or as a
// group of entries.
void CheckNoMixedContent(const IXMLNode &Element)
{
    bool text = false;
    bool elements = false;
    // Blank text between elements is ignored, so an indented file passes, and so are comments.
    // Child elements are checked by recursion before the verdict on this one.
    for (IXMLNode c = Element.FirstChild(); c; c = c.NextSibling()) {
        const TNodeType type = c.NodeType();
        if (type == ntElement) {
            elements = true;
            CheckNoMixedContent(c);
        } else if ((type == ntText || type == ntCData) && !IsBlankXMLText(c.Text())) {
            text = true;
        }
    }
    if (text && elements)
        RaiseUnreadableEntry(Element);
}

// A legal representative's profile holds values, some of them in the groups below.
void CheckProfile(const IXMLNode &Profile)
{
    static const QStringList groups{QStringLiteral("IrodaCíme"), QStringLiteral("Kapcsolat"),
                                    QStringLiteral("EgyéniBeállítások")};
    // Outside the three groups a field must be plain text; inside a group each child element must
    // be. Values therefore lie at most two levels below the profile.
    for (IXMLNode field = Profile.FirstChild(); field; field = field.NextSibling()) {
        if (field.NodeType() != ntElement)
            continue;
        if (!groups.contains(field.LocalName())) {
            if (!field.HoldsTextOnly())
                RaiseUnreadableEntry(field);
            continue;
        }
        for (IXMLNode value = field.FirstChild(); value; value = value.NextSibling())
            if (value.NodeType() == ntElement && !value.HoldsTextOnly())
                RaiseUnreadableEntry(value);
    }
}

// An entry that its reader would fail on makes the file unreadable: it is set aside
// at load rather than stopping the program when the entry is read.
void CheckSettingsReadable(const IXMLDocument &Document)
{
    const IXMLNode root = Document.DocumentElement();
    // Covers the whole tree, while the checks after it apply to profiles alone. Either part may be
    // absent from the file, which is no error.
    CheckNoMixedContent(root);
    // The profiles, and the stand-in profile that holds the settings of no one.
    if (const IXMLNode lawyers = root.ChildNodes().FindNode(QStringLiteral("Ügyvédek")))
        for (IXMLNode l = lawyers.FirstChild(); l; l = l.NextSibling())
            if (l.NodeType() == ntElement)
                CheckProfile(l);
    if (const IXMLNode empty = root.ChildNodes().FindNode(QStringLiteral("ÜresÜgyvéd")))
        CheckProfile(empty);
}

} // namespace

// Moves the file to a new name beside it and returns that name for display. If it cannot be moved,
// a copy will do, since the content is then kept and the original may be overwritten.
QString SetAsideUnreadableFile(const QString &FileName, const QString &Reason)
{
    const QFileInfo info(FileName);
    const QString stem = info.dir().filePath(info.completeBaseName() + QStringLiteral("-olvashatatlan-")
                                             + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    const QString suffix = QLatin1Char('.') + info.suffix();
    QString target = stem + suffix;
    // Two files set aside within the same second would get the same name; the second one gets "-2"
    // before the suffix, the next "-3".
    for (int i = 2; QFileInfo::exists(target); ++i)
        target = stem + QLatin1Char('-') + QString::number(i) + suffix;
    if (QFile::rename(FileName, target) || QFile::copy(FileName, target))
        return QDir::toNativeSeparators(target);
    // Neither way worked. Raising here also leaves LoadStoredSettings, before it can create new
    // settings over the only copy.
    throw Exception(QStringLiteral("Az adatfájl nem olvasható (%1), és nem lehet félretenni, "
                                   "ezért a program nem írja felül: %2")
                        .arg(Reason, QDir::toNativeSeparators(FileName)));
}

// ---------------------------------------------------------------------------------------
// Folders and key

QString CommonAppDataFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        throw Exception(QStringLiteral("Az alkalmazások közös adatkönyvtára elérhetetlen."));
    return folder + QLatin1Char('/');
}

QString ConfigFolder()
{
    return MadeFolder(QStringLiteral("VEXA/Tarvello/4.0"),
                      QStringLiteral("Az alkalmazás konfigurációs könyvtárát nem lehet létrehozni."));
}

QString UpdateFolder()
{
    return MadeFolder(QStringLiteral("VEXA/Tarvello/Update"),
                      QStringLiteral("Az alkalmazás frissítési könyvtárát nem lehet létrehozni."));
}

QString MRUFileName()
{
    return ConfigFolder() + QStringLiteral("TarvelloMRU.ini");
}

QString DataFileKeyFileName()
{
    return ConfigFolder() + QStringLiteral("Tarvello.key");
}

// Reads the key file on each call; the first call of an installation creates it.
TDataFileKey DataFileKey()
{
    return ReadOrCreateKeyFile(DataFileKeyFileName());
}

// ---------------------------------------------------------------------------------------
// Settings document

IXMLDocument SettingsDocument()
{
    return State().Document;
}

QString SettingsFileName()
{
    return State().FileName;
}

TSettingsLoadResult LoadStoredSettings()
{
    return LoadStoredSettings(QCoreApplication::applicationDirPath());
}

TSettingsLoadResult LoadStoredSettings(const QString &ProgramFolder)
{
    TSettingsState &s = State();
    const QString fileName = ConfigFolder() + SettingsBaseName();
    const QString oldName = QDir(ProgramFolder).filePath(SettingsBaseName());
    // A file in the program folder is taken over only while there is none in the configuration
    // folder, so it never replaces newer settings.
    if (!QFileInfo::exists(fileName) && QFileInfo::exists(oldName)) {
        // A program folder that cannot be written keeps its file; a copy is taken over.
        if (!QFile::rename(oldName, fileName))
            QFile::copy(oldName, fileName);
    }
    // Set before anything is loaded, because CreateStoredSettings saves under this name. The old
    // document is dropped so that a failed load cannot leave it in place.
    s.FileName = fileName;
    s.Document = IXMLDocument();

    TSettingsLoadResult result;
    if (QFileInfo::exists(fileName)) {
        // Fetched outside the try block: a missing or damaged key is no fault of the settings
        // file, so it goes to the caller and the file stays where it is.
        const TDataFileKey key = DataFileKey();
        try {
            IXMLDocument doc = LoadEncipheredXML(fileName, key);
            if (doc.DocumentElement().IsNull() || doc.DocumentElement().NodeName() != RootName())
                throw Exception(QStringLiteral("A fájl nem a Tarvello beállításait tartalmazza."));
            UpgradeSettings20180905(doc);
            CheckSettingsReadable(doc); // as the program reads it, upgraded
            // Assigned only after every check has passed; until then the shared document stays
            // null, which is what leads to new settings below.
            s.Document = doc;
        } catch (const std::exception &e) {
            result.Reason = QString::fromUtf8(e.what());
            result.MovedAsideTo = SetAsideUnreadableFile(fileName, result.Reason);
        }
    }
    if (s.Document.IsNull())
        CreateStoredSettings();
    // Taken after the upgrade, so what the upgrade altered does not count as a change by itself.
    TakeSettingsSnapshot();
    return result;
}

// Makes sure that a document with the right root exists and saves it. A root that already has the
// right name is kept with its content.
void CreateStoredSettings()
{
    TSettingsState &s = State();
    if (s.Document.IsNull())
        s.Document = IXMLDocument::Create(QStringLiteral("1.0"), QStringLiteral("UTF-8"));
    s.Document.SetEncoding(QStringLiteral("UTF-8"));
    const IXMLNode root = s.Document.DocumentElement();
    if (root.IsNull() || root.NodeName() != RootName()) {
        s.Document.AddChild(RootName());
        MarkSettingsUpgrade20180905(s.Document);
    }
    SaveStoredSettings();
}

void SaveStoredSettings()
{
    TSettingsState &s = State();
    // Compared before the version is written below, so a newer program alone does not cause the
    // file to be rewritten.
    if (s.Document.IsNull() || !SettingsChanged())
        return;
    s.Document.DocumentElement().SetAttribute(QStringLiteral("Verzió"), ProgramVersion());
    SaveEncipheredXML(s.Document, s.FileName, DataFileKey());
    // Comes after the version attribute, which would otherwise show up as a change next time. If
    // the save raises, the old digest stays and a later call tries again.
    TakeSettingsSnapshot();
}

// Keeps the digest; FinalizeStoredSettings clears that as well.
void ReleaseStoredSettings()
{
    State().Document = IXMLDocument();
    State().FileName.clear();
}

// Saves nothing: changes not yet written by SaveStoredSettings are lost here.
void FinalizeStoredSettings()
{
    ReleaseStoredSettings();
    State().SnapshotDigest.clear();
}

QString SettingsDigest()
{
    QBuffer stream;
    // Digests the serialised text, so putting a value back to what it was makes the document count
    // as unchanged again.
    stream.setData(State().Document.SaveToBytes(TXMLIndent::None));
    stream.open(QIODevice::ReadOnly);
    return SHA1HexOfStream(stream);
}

void TakeSettingsSnapshot()
{
    State().SnapshotDigest = SettingsDigest();
}

bool SettingsChanged()
{
    return SettingsDigest() != State().SnapshotDigest;
}

} // namespace tv
