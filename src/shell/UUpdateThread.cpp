/*
 * Runs the update check on a worker thread and, at the next start, examines the installer it left.
 * The run method queries the server, ParseUpdateReply fills the out fields and decides whether a
 * download is needed, and SaveDownloadedInstaller writes the file after its digest matched. FURL
 * carries the flow: first the query address, then the download address, or empty when nothing is
 * to be fetched. FTerminated is the one atomic field; the others have no lock, so the owner sets
 * them before start and reads them after the end. CheckPendingUpdate works without the thread, on
 * stored values alone.
 */
#include "shell/UUpdateThread.h"

#include "net/UHTTPCOMWrapper.h"
#include "net/UTVHost.h"

#include "core/model/Cipher.h"
#include "platform/rtl/CodePage.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/IniText.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSysInfo>
#include <QUrl>

namespace tv::shell {

namespace {

// Each part keeps its leading ASCII digits, and a part without any counts as 0: "4.12b.x" gives 4,
// 12, 0.
QList<qulonglong> VersionParts(const QString &v)
{
    QList<qulonglong> parts;
    for (const QString &p : v.trimmed().split(QLatin1Char('.'))) {
        qsizetype n = 0;
        // The bound of 128 is needed because isDigit also accepts the digits of other scripts.
        while (n < p.size() && p.at(n).isDigit() && p.at(n).unicode() < 128)
            ++n;
        // At most 18 digits are taken, which always fit in 64 bits; a longer run would overflow
        // and convert to 0.
        parts.append(p.left(qMin<qsizetype>(n, 18)).toULongLong());
    }
    return parts;
}

} // namespace

int CompareVersionNumbers(const QString &A, const QString &B)
{
    const auto a = VersionParts(A), b = VersionParts(B);
    // Runs to the longer list, with 0 for parts past the end of the shorter: "1.2" equals "1.2.0",
    // and "1.10" is newer than "1.9" because 10 > 9.
    for (qsizetype i = 0; i < qMax(a.size(), b.size()); ++i) {
        const qulonglong x = a.value(i, 0), y = b.value(i, 0);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

bool IsNewerVersion(const QString &Candidate, const QString &Running)
{
    return !Candidate.trimmed().isEmpty() && CompareVersionNumbers(Candidate, Running) > 0;
}

QString OSVersionText()
{
    static const QRegularExpression three(QStringLiteral("^(\\d+)\\.(\\d+)\\.(\\d+)"));
    const auto m = three.match(QSysInfo::kernelVersion());
    // A kernel version such as "6.8.0-45-generic" is cut to "6.8.0"; one that does not begin with
    // three numbers is used whole.
    const QString numbers = m.hasMatch() ? m.captured(0) : QSysInfo::kernelVersion();
    return QString(numbers + QLatin1Char(' ') + QSysInfo::prettyProductName()).trimmed();
}

QString InstallerFileNameFromURL(const QString &URL)
{
    const QUrl url(URL, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return QString();
    // The path is split while still encoded and decoded afterwards. An encoded slash thus stays in
    // the segment: "b%2Fc.exe" decodes to "b/c.exe" and is refused below instead of passing as
    // "c.exe".
    const QString encodedPath = url.path(QUrl::FullyEncoded);
    const QString lastSegment = encodedPath.mid(encodedPath.lastIndexOf(QLatin1Char('/')) + 1);
    const QString name = QUrl::fromPercentEncoding(lastSegment.toLatin1());
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    for (const QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7F
            || c.category() == QChar::Other_Control)
            return QString();
    return name;
}

QString UpdateQueryURL(const QString &Host, const QString &OSText, const QString &ProgramVersion)
{
    const QString query = QStringLiteral("tv=0.0.0.0&svi=0&os=") + OSText + QStringLiteral("&ver=") + ProgramVersion;
    return QStringLiteral("https://") + Host + QStringLiteral("/download/chkdandgtvrsn.php?szd=")
        + Base64EncodeString(query);
}

bool IsUserAdministrator()
{
    return true;
}

TUpdateThread::TUpdateThread(QObject *Parent) : QThread(Parent)
{
    // finished is emitted on the worker; this object lives on the owner's thread, so the
    // handler runs there, after the work.
    connect(this, &QThread::finished, this, &TUpdateThread::HandleOnTerminate, Qt::QueuedConnection);
}

TUpdateThread::~TUpdateThread()
{
    // The thread must have ended before the fields it uses are destroyed. A finished event still
    // queued goes with the object, so neither termination signal follows.
    FTerminated = true;
    wait();
}

void TUpdateThread::SetSavePath(const QString &Value)
{
    FSavePath = Value;
    // File names are appended directly to this path. An empty one stays empty, since "/" would
    // mean the root folder.
    if (!FSavePath.isEmpty() && !FSavePath.endsWith(QLatin1Char('/')))
        FSavePath += QLatin1Char('/');
}

void TUpdateThread::HandleOnTerminate()
{
    // The flag covers a requested stop, a failed query and an exception. A download that fails or
    // does not match leaves it unset, so that check ends normally without a new file location.
    // Nothing resets the flag, so an object serves one check once it is set.
    if (FTerminated)
        emit ErrorTerminate(this);
    else
        emit NormalTerminate(this);
}

void TUpdateThread::run()
{
    try {
        if (FOSText.isEmpty())
            FOSText = OSVersionText();
        if (FHost.isEmpty())
            FHost = net::ServerHostName();
        FURL = UpdateQueryURL(FHost, FOSText, FOldVersionNumber);
        net::THTTPCOMWrapper wrapper(net::UserAgentString());
        wrapper.SetOnCheckTerminated([this] { return FTerminated.load(); });
        if (!FTerminated && !QueryUpdateServer(wrapper))
            FTerminated = true;
        if (!FTerminated)
            ParseUpdateReply(wrapper);
        if (!FTerminated && CanDownloadUpdate()) {
            // The same wrapper makes both requests; the version reply has been parsed by now and
            // is no longer needed.
            wrapper.CleanSlate();
            wrapper.SetURL(FURL);
            if (wrapper.Send() == 200 && !FTerminated)
                SaveDownloadedInstaller(wrapper);
        }
    } catch (const std::exception &) {
        // An exception that left run would end the whole program, so it is turned into a failed
        // check.
        FTerminated = true;
    }
}

bool TUpdateThread::QueryUpdateServer(net::THTTPCOMWrapper &Wrapper)
{
    Wrapper.SetURL(FURL);
    Wrapper.SetHTTPMethod(QStringLiteral("GET"));
    return Wrapper.Send() == 200;
}

void TUpdateThread::ParseUpdateReply(net::THTTPCOMWrapper &Wrapper)
{
    const TIniText ini(FromWindows1250(Wrapper.ResponseBytes()));
    const QString tarvello = QStringLiteral("Tarvello");
    FDownloadedFileVersion = ini.ReadString(QStringLiteral("CurrentVersions"), tarvello);
    FNewUpdateAvailable = IsNewerVersion(FDownloadedFileVersion, FOldVersionNumber);
    FDownloadURL = ini.ReadString(QStringLiteral("DownloadURL"), tarvello);
    // Digests are compared as plain text, hence one letter case here and in CheckPendingUpdate.
    FDownloadedFileHash = ini.ReadString(QStringLiteral("FileHash"), tarvello).toUpper();
    FFileName = InstallerFileNameFromURL(FDownloadURL);
    // The query address must go before the early returns, or CanDownloadUpdate would take it for a
    // download address.
    FURL.clear();
    if (FFileName.isEmpty() || FSavePath.isEmpty())
        return; // nothing that could be fetched safely: the notice gives the address
    const QString existing = FSavePath + FFileName;
    if (QFileInfo(existing).isFile()) {
        try {
            // A file already there with the announced digest is reused, and the empty FURL
            // prevents a second download. One that cannot be read counts as different, and the
            // download goes ahead.
            if (MD5HexOfFile(existing) == FDownloadedFileHash) {
                FDownloadedFileLocation = existing;
                return;
            }
        } catch (const Exception &) {
        }
    }
    FURL = FDownloadURL;
}

bool TUpdateThread::CanDownloadUpdate() const
{
    // Evaluated from left to right, so the folder is created and probed before the switch and the
    // version are looked at.
    return IsUserAdministrator() && SavePathWritable() && FDownloadEnabled && !FURL.isEmpty() && FNewUpdateAvailable;
}

bool TUpdateThread::SavePathWritable() const
{
    if (FSavePath.isEmpty() || !QDir().mkpath(FSavePath))
        return false;
    // The random number is padded to seven hexadecimal digits: 255 gives "~00000FF".
    const QString probe = FSavePath + QStringLiteral("~")
        + QStringLiteral("%1").arg(QRandomGenerator::global()->bounded(0x7FFFFFFF), 7, 16, QLatin1Char('0')).toUpper();
    QFile f(probe);
    // NewOnly fails on an existing file, so the probe can neither overwrite nor later remove a
    // file that was there before.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    f.close();
    f.remove();
    return true;
}

void TUpdateThread::SaveDownloadedInstaller(net::THTTPCOMWrapper &Wrapper)
{
    // The digest is taken from the reply in memory, so a mismatching download does not reach the
    // disk.
    if (MD5HexOfStream(Wrapper.ResponseStream()) != FDownloadedFileHash)
        return;
    const QString target = FSavePath + FFileName;
    QSaveFile file(target);
    // QSaveFile writes to a temporary file and puts it in place at commit. If a step fails, the
    // target keeps its earlier content, or stays absent.
    if (QDir().mkpath(FSavePath) && file.open(QIODevice::WriteOnly)
        && file.write(Wrapper.ResponseBytes()) == Wrapper.ResponseBytes().size() && file.commit())
        FDownloadedFileLocation = target;
    else
        FDownloadedFileLocation.clear();
}

namespace {

// Whether Path names a file directly inside Folder.
bool IsInFolder(const QString &Path, const QString &Folder)
{
    if (Path.isEmpty() || Folder.isEmpty())
        return false;
    // Canonical paths resolve links and "..", so two spellings of one folder compare equal. A
    // folder that does not exist gives an empty path, which counts as outside, and so does a file
    // in a subfolder.
    const QString dir = QFileInfo(Path).absoluteDir().canonicalPath();
    return !dir.isEmpty() && dir == QDir(Folder).canonicalPath();
}

} // namespace

void DeleteStaleInstallers(const QString &InstallerPath, const QString &UpdateFolder)
{
    if (!IsInFolder(InstallerPath, UpdateFolder))
        return;
    const QFileInfo installer(InstallerPath);
    QDir dir = installer.absoluteDir();
    // The pattern ignores letter case, so "OLD.EXE" is listed too.
    const QStringList names = dir.entryList({QStringLiteral("*.exe")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names)
        if (name != installer.fileName())
            dir.remove(name);
}

TPendingUpdateResult CheckPendingUpdate(const TStoredUpdate &Stored, bool AutoUpdate, const QString &RunningVersion,
                                        const QString &UpdateFolder)
{
    TPendingUpdateResult result;
    result.Stored = Stored;
    if (!AutoUpdate || !IsNewerVersion(Stored.Version, RunningVersion) || Stored.Location.isEmpty())
        return result;
    // A path outside the update folder was not written by the download: nothing there is
    // touched, and the setting is forgotten.
    if (!IsInFolder(Stored.Location, UpdateFolder)) {
        result.Stored.Location.clear();
        result.Changed = true;
        return result;
    }
    // A missing file leaves the stored values as they are, and Changed stays false.
    if (!QFileInfo(Stored.Location).isFile())
        return result;
    bool matches = false;
    try {
        matches = MD5HexOfFile(Stored.Location) == Stored.Hash.toUpper();
    } catch (const Exception &) {
    }
    if (matches) {
        DeleteStaleInstallers(Stored.Location, UpdateFolder);
        result.VerifiedInstaller = Stored.Location;
        return result;
    }
    // Reached on a different digest and on a file that could not be read. The version and the
    // digest stay stored; the emptied location alone ends the matter at later starts.
    QFile::remove(Stored.Location);
    result.Stored.Location.clear();
    result.Changed = true;
    return result;
}

} // namespace tv::shell
