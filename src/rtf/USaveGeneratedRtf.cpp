/*
 * Takes finished RTF entries to disk and to the desktop: SaveGeneratedRtf asks for a name, has
 * WriteGeneratedRtf store the bytes, and then opens the file.
 */
#include "rtf/USaveGeneratedRtf.h"

#include "core/editor/UDialogService.h"
#include "core/editor/UShellLauncher.h"
#include "platform/rtl/Exception.h"

#include <QApplication>
#include <QSaveFile>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace tv::rtf {

void WriteGeneratedRtf(const QStringList &Entries, const QString &FileName)
{
    const QByteArray bytes = RtfFileBytes(Entries);
    // If the exception below is thrown, the uncommitted file is discarded when f is destroyed.
    QSaveFile f(FileName);
    // Unbuffered: a buffered QSaveFile can miss a short write and commit a truncated file.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || f.write(bytes) != bytes.size() || !f.commit())
        throw Exception(u"A fájl nem írható: "_s + FileName + u" ("_s + f.errorString() + u')');
}

void SaveGeneratedRtf(const QStringList &Entries)
{
    if (Entries.isEmpty())
        return;
    const QString chosen =
        DialogService().GetSaveFileName(QApplication::activeWindow(), QString::fromUtf16(SaveGeneratedRtfCaption),
                                        QString(), QString::fromUtf16(SaveGeneratedRtfFilter), u"rtf"_s);
    // An empty name means the dialog gave no choice, so nothing is written or opened.
    if (chosen.isEmpty())
        return;
    // The completed name serves both writing and opening, so the two refer to the same file.
    const QString fileName = WithDefaultSuffix(chosen, u"rtf"_s);
    WriteGeneratedRtf(Entries, fileName);
    ShellLauncher()->OpenURL(QUrl::fromLocalFile(fileName).toString(QUrl::FullyEncoded));
}

} // namespace tv::rtf
