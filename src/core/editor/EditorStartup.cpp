#include "core/editor/EditorStartup.h"

#include "core/editor/Utv4Date.h"

#include <QFont>

namespace tv {

void StartUpEditor()
{
    // The forms ask for Windows faces. Arial and Times New Roman reach their
    // metric-compatible Liberation faces through fontconfig; Tahoma has none there.
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"));
}

void ShutDownEditor()
{
    // No handler of a closed document stays referenced.
    SetGlobalDateHandler(nullptr);
}

} // namespace tv
