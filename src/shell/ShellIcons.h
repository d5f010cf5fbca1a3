#pragma once

// The icons of the main window's commands and start page: Tango icons compiled into the
// program (16, 22 and 32 pixels), so they look the same on every desktop.

#include <QIcon>
#include <QString>

namespace tv::shell {

// The icon of the Tango name ("document-open"); a null icon for a name not compiled in.
QIcon CommandIcon(const QString &Name);

// The legend of the request's state icons: each icon with what it means, on white.
QPixmap StateIconLegend();

} // namespace tv::shell
