#include "platform/rtl/Resources.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/ZStream.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>

static void InitEmbeddedResources()
{
    // The resources live in a static archive: referencing their registration keeps the
    // linker from dropping them.
    Q_INIT_RESOURCE(tarvello_resources);
}

namespace tv {

namespace {

const QHash<QString, QString> &ResourceIndex()
{
    // Built once: resource names are few and fixed at build time.
    static const QHash<QString, QString> index = [] {
        InitEmbeddedResources();
        QHash<QString, QString> h;
        QDirIterator it(QStringLiteral(":/res"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            h.insert(it.fileName().toLower(), path);
        }
        return h;
    }();
    return index;
}

} // namespace

bool ResourceExists(const QString &name)
{
    return ResourceIndex().contains(name.toLower());
}

QByteArray LoadResource(const QString &name)
{
    const QString path = ResourceIndex().value(name.toLower());
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("A(z) „%1” erőforrás nem található.").arg(name));
    return f.readAll();
}

QByteArray LoadCompressedResource(const QString &name)
{
    try {
        return ZDecompress(LoadResource(name));
    } catch (const Exception &e) {
        throw Exception(QStringLiteral("A(z) „%1” erőforrás sérült: %2").arg(name, e.Message()));
    }
}

} // namespace tv
