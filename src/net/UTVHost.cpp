/*
 * Supplies the host names of two services and the user-agent text. Both Load functions go through
 * ReadHostFile and store the answer in a process-wide optional; the getters fall back to the
 * built-in host while that optional is empty. The optionals have no lock, so loading and clearing
 * must not overlap a read on another thread.
 */
#include "net/UTVHost.h"

#include "core/model/VerString.h"
#include "platform/rtl/CodePage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <optional>

namespace tv::net {

namespace {

std::optional<QString> GServerHostName;
std::optional<QString> GPortalHostName;

// Trims white space and control characters at both ends.
QString TrimControls(const QString &s)
{
    // Example: " host\r\n" has 7 characters; b stops at 1 and e at 5, which leaves "host". A text
    // of blanks alone ends with b equal to e and gives an empty string.
    qsizetype b = 0, e = s.size();
    while (b < e && s.at(b).unicode() <= 0x20)
        ++b;
    while (e > b && s.at(e - 1).unicode() <= 0x20)
        --e;
    return s.mid(b, e - b);
}

QString DecodeHostFile(const QByteArray &bytes)
{
    if (auto bom = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*bom); // drops the mark
        return decoder.decode(bytes);
    }
    return FromWindows1250(bytes);
}

// The host named by FileName in ProgramFolder (the program's own when empty), or Default.
QString ReadHostFile(const QString &ProgramFolder, const QString &FileName, const QString &Default)
{
    QString folder = ProgramFolder;
    if (folder.isEmpty())
        folder = QCoreApplication::applicationDirPath();
    QFile file(QDir(folder).filePath(FileName));
    // Default covers only a file that is missing or cannot be opened; one that opens decides the
    // host, whatever it holds.
    if (file.exists() && file.open(QIODevice::ReadOnly))
        return TrimControls(DecodeHostFile(file.readAll()));
    return Default;
}

} // namespace

QString DefaultServerHostName()
{
    return QStringLiteral(TARVELLO_SERVICE_HOST);
}

void LoadServerHostName(const QString &ProgramFolder)
{
    GServerHostName = ReadHostFile(ProgramFolder, QStringLiteral(".TV_HOSTNAME"), DefaultServerHostName());
}

QString ServerHostName()
{
    return GServerHostName ? *GServerHostName : DefaultServerHostName();
}

void ClearServerHostName()
{
    GServerHostName.reset();
}

QString DefaultPortalHostName()
{
    return QStringLiteral(TARVELLO_PORTAL_HOST);
}

void LoadPortalHostName(const QString &ProgramFolder)
{
    GPortalHostName = ReadHostFile(ProgramFolder, QStringLiteral(".TV_PORTALHOSTNAME"), DefaultPortalHostName());
}

QString PortalHostName()
{
    return GPortalHostName ? *GPortalHostName : DefaultPortalHostName();
}

void ClearPortalHostName()
{
    GPortalHostName.reset();
}

QString UserAgentString()
{
    return QStringLiteral("Tarvello/") + ProgramFileVersion();
}

} // namespace tv::net
