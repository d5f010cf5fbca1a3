#pragma once

// The background update check: asks the online service for the current version and,
// when it is newer than the running one and automatic update is on, downloads the
// installer into the update folder, keeping it only when its MD5 digest matches the
// one the service announced. Nothing downloaded is ever run by the program: the user
// installs it (the notice names the file, or the address when nothing was fetched).

#include <QString>
#include <QThread>

#include <atomic>

namespace tv::net {
class THTTPCOMWrapper;
}

namespace tv::shell {

// <0, 0, >0 as A is older than, equal to or newer than B: the dot-separated parts
// compared as numbers, missing parts counting as 0, non-digits ending a part.
int CompareVersionNumbers(const QString &A, const QString &B);
// Strictly newer.
bool IsNewerVersion(const QString &Candidate, const QString &Running);

// The system's version for the query: the three numbers of the kernel version, a blank
// and the product's name.
QString OSVersionText();

// The installer's file name in an "https" address: its last path segment,
// percent-decoded; empty (refused) for any other scheme, and for an empty name, ".",
// "..", or a name holding "/", "\" or control characters.
QString InstallerFileNameFromURL(const QString &URL);

// The query address: "https://" host "/download/chkdandgtvrsn.php?szd=" and the raw
// Base64 of "tv=0.0.0.0&svi=0&os=<os>&ver=<version>".
QString UpdateQueryURL(const QString &Host, const QString &OSText, const QString &ProgramVersion);

class TUpdateThread : public QThread
{
    Q_OBJECT
public:
    explicit TUpdateThread(QObject *Parent = nullptr);
    // Stops the check and waits for the thread.
    ~TUpdateThread() override;

    // In: set before start.
    QString OldVersionNumber() const { return FOldVersionNumber; }
    void SetOldVersionNumber(const QString &Value) { FOldVersionNumber = Value; }
    bool DownloadEnabled() const { return FDownloadEnabled; }
    void SetDownloadEnabled(bool Value) { FDownloadEnabled = Value; }
    QString SavePath() const { return FSavePath; } // the update folder, with a trailing "/"
    void SetSavePath(const QString &Value);
    QString OSText() const { return FOSText; }     // OSVersionText() unless set
    void SetOSText(const QString &Value) { FOSText = Value; }
    QString Host() const { return FHost; }         // ServerHostName() unless set
    void SetHost(const QString &Value) { FHost = Value; }

    // Out: read in the termination handlers.
    QString DownloadedFileVersion() const { return FDownloadedFileVersion; }
    QString DownloadedFileLocation() const { return FDownloadedFileLocation; }
    QString DownloadedFileHash() const { return FDownloadedFileHash; }
    // The address the service named, for the notice when nothing was fetched.
    QString DownloadURL() const { return FDownloadURL; }
    bool NewUpdateAvailable() const { return FNewUpdateAvailable; }

    // Asks the check to stop; it then ends through ErrorTerminate.
    void Terminate() { FTerminated = true; }
    bool IsTerminated() const { return FTerminated; }

signals:
    // On the thread's owner's thread, after the work has ended.
    void NormalTerminate(tv::shell::TUpdateThread *Sender);
    void ErrorTerminate(tv::shell::TUpdateThread *Sender);

protected:
    void run() override;
    // For a check that stands in for this one: the out values as a check leaves them.
    void SetOutcome(const QString &Version, const QString &Location, const QString &Hash, const QString &DownloadURL,
                    bool NewUpdateAvailable)
    {
        FDownloadedFileVersion = Version;
        FDownloadedFileLocation = Location;
        FDownloadedFileHash = Hash;
        FDownloadURL = DownloadURL;
        FNewUpdateAvailable = NewUpdateAvailable;
    }

private:
    void HandleOnTerminate();
    bool QueryUpdateServer(net::THTTPCOMWrapper &Wrapper);
    void ParseUpdateReply(net::THTTPCOMWrapper &Wrapper);
    bool CanDownloadUpdate() const;
    bool SavePathWritable() const;
    void SaveDownloadedInstaller(net::THTTPCOMWrapper &Wrapper);

    QString FOldVersionNumber;
    bool FDownloadEnabled = false;
    QString FDownloadedFileVersion;
    QString FDownloadedFileLocation;
    QString FDownloadedFileHash;
    QString FDownloadURL;
    QString FURL;
    QString FFileName;
    QString FSavePath;
    QString FOSText;
    QString FHost;
    bool FNewUpdateAvailable = false;
    std::atomic<bool> FTerminated{false};
};

// Nothing installs itself on this system, so the answer is yes.
bool IsUserAdministrator();

// The stored result of an earlier check ("FrissítettVerzió", "FrissítőFájlHelye",
// "FrissítőFájlHash").
struct TStoredUpdate
{
    QString Version;
    QString Location;
    QString Hash;
};

// The start-up look at a downloaded installer. Nothing is started: a verified
// installer newer than the running program stays where it is (the other installers
// beside it go), one whose digest no longer matches is deleted and its location
// emptied. Files are touched only inside UpdateFolder. Returns the values to store;
// Changed says whether they differ from Stored.
struct TPendingUpdateResult
{
    TStoredUpdate Stored;
    bool Changed = false;
    QString VerifiedInstaller; // empty when there is none
};
TPendingUpdateResult CheckPendingUpdate(const TStoredUpdate &Stored, bool AutoUpdate, const QString &RunningVersion,
                                        const QString &UpdateFolder);
// Deletes every other "*.exe" in the installer's folder, when that is UpdateFolder.
void DeleteStaleInstallers(const QString &InstallerPath, const QString &UpdateFolder);

} // namespace tv::shell
