/*
 * Turns document text into lines, writes them as Windows-1250 bytes and hands the finished file to
 * the desktop. Text passes from SaveGeneratedRtfText through RtfTextLines to SaveGeneratedRtf,
 * where empty input, a cancelled dialog or a failed write ends the run with an empty name.
 */
#include "core/editor/USaveGeneratedRtf.h"

#include "core/editor/UDialogService.h"
#include "core/editor/UShellLauncher.h"
#include "core/model/UsrMessages.h"
#include "platform/rtl/CodePage.h"

#include <QApplication>
#include <QSaveFile>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace tv {

QStringList RtfTextLines(const QString &Text)
{
    QStringList lines;
    const qsizetype n = Text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = Text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines << Text.mid(start, i - start);
        // CR LF counts as one break: "a\r\nb" gives "a" and "b", with no empty line between them.
        if (c == u'\r' && i + 1 < n && Text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines << Text.mid(start);
    return lines;
}

bool WriteGeneratedRtf(const QStringList &Lines, const QString &FileName, QString *Error)
{
    const QByteArray bytes = ToWindows1250Lines(Lines);
    QSaveFile f(FileName);
    // Unbuffered: a buffered QSaveFile can miss a short write and commit a truncated file.
    if (f.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && f.write(bytes) == bytes.size() && f.commit())
        return true;
    // Without a successful commit the QSaveFile discards its temporary file when it goes out of
    // scope.
    if (Error)
        *Error = f.errorString();
    return false;
}

QString SaveGeneratedRtf(const QStringList &Lines)
{
    if (Lines.isEmpty())
        return QString();
    const QString chosen =
        DialogService().GetSaveFileName(QApplication::activeWindow(), QString::fromUtf16(SaveGeneratedRtfCaption),
                                        QString(), QString::fromUtf16(SaveGeneratedRtfFilter), u"rtf"_s);
    if (chosen.isEmpty())
        return QString();
    const QString fileName = WithDefaultSuffix(chosen, u"rtf"_s);
    if (!WriteGeneratedRtf(Lines, fileName)) {
        ShowFileNotSaveable();
        return QString();
    }
    // Fully encoded because the desktop launcher parses the address in strict mode, which refuses
    // a raw space in a path.
    ShellLauncher()->OpenURL(QUrl::fromLocalFile(fileName).toString(QUrl::FullyEncoded));
    return fileName;
}

QString SaveGeneratedRtfText(const QString &Text)
{
    return SaveGeneratedRtf(RtfTextLines(Text));
}

} // namespace tv
