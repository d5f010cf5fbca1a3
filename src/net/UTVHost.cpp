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

// Trims white space and control characters at both ends.
QString TrimControls(const QString &s)
{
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

} // namespace

QString DefaultServerHostName()
{
    return QStringLiteral(TARVELLO_SERVICE_HOST);
}

void LoadServerHostName(const QString &ProgramFolder)
{
    QString folder = ProgramFolder;
    if (folder.isEmpty())
        folder = QCoreApplication::applicationDirPath();
    QFile file(QDir(folder).filePath(QStringLiteral(".TV_HOSTNAME")));
    if (file.exists() && file.open(QIODevice::ReadOnly))
        GServerHostName = TrimControls(DecodeHostFile(file.readAll()));
    else
        GServerHostName = DefaultServerHostName();
}

QString ServerHostName()
{
    return GServerHostName ? *GServerHostName : DefaultServerHostName();
}

void ClearServerHostName()
{
    GServerHostName.reset();
}

QString UserAgentString()
{
    return QStringLiteral("Tarvello/") + ProgramFileVersion();
}

} // namespace tv::net
