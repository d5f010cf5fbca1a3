#pragma once

#include <QByteArray>
#include <QString>

namespace tv {

// The program's embedded resources (compiled in from resources/ with Qt's resource
// system under ":/res/"). Names are matched without regard to case, as the program
// always looked them up. Raises tv::Exception when there is no such resource.
QByteArray LoadResource(const QString &name);
bool ResourceExists(const QString &name);
// A zlib-compressed resource, decompressed.
QByteArray LoadCompressedResource(const QString &name);

} // namespace tv
