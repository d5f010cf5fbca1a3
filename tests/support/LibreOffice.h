#pragma once

// Opens documents in LibreOffice without a screen, as a reader of the generated files
// would: many files per call, once to UTF-8 text and once to PDF, with a profile of its
// own in a temporary folder, so that runs in parallel do not meet.

#include <QString>
#include <QStringList>

namespace tv::test {

struct TLibreOfficeResult
{
    // Empty when every file converted; else what went wrong.
    QString Error;
    // For each input, in order: the text file and the PDF file written into OutDir.
    QStringList TextFiles;
    QStringList PdfFiles;
};

// Fails when soffice is missing, exits with an error or ends by its time-out, or when an
// output is missing or empty.
TLibreOfficeResult ConvertWithLibreOffice(const QStringList &Files, const QString &OutDir);

} // namespace tv::test
