#pragma once

// What the side-document dialog tests share: the scripted dialog service, a recording
// launcher and message service, a fixed clock and the legal representative, installed
// for one test function at a time, and the files a test saved.

#include "RequestBuilder.h"

#include "core/editor/UDialogService.h"
#include "core/editor/USaveGeneratedRtf.h"
#include "core/editor/UShellLauncher.h"
#include "core/model/UsrMessages.h"
#include "templates/UTemplateRecords.h"

#include <QDate>
#include <QTemporaryDir>

#include <memory>

namespace tv::test {

class TRecordingLauncher final : public TShellLauncher
{
public:
    bool OpenURL(const QString &URL) override
    {
        Opened.append(URL);
        return true;
    }
    QStringList Opened;
};

// The day the fixed clock gives.
inline const QDate FixedToday(2026, 1, 15);

// The legal representative every dialog gets.
templates::TLawyer SampleLawyer();

// Brings the program's services up once (codelists, the request model, the editor).
void StartUpForDialogs();

class TDialogTestEnv
{
public:
    TDialogTestEnv();
    ~TDialogTestEnv();
    TDialogTestEnv(const TDialogTestEnv &) = delete;
    TDialogTestEnv &operator=(const TDialogTestEnv &) = delete;

    // A name in the temporary folder.
    QString Path(const QString &Name) const { return Dir.filePath(Name); }
    // The bytes of the one file saved so far (failing the test when there is not one).
    QByteArray SavedFile() const;
    // The saved document as text (the file is 7-bit).
    QString SavedText() const { return QString::fromLatin1(SavedFile()); }
    // The files in the folder.
    QStringList Files() const;

    QTemporaryDir Dir;
    TScriptedDialogService Dialogs;
    TRecordingLauncher Launcher;
    TRecordingMessageService Messages;
};

// What a document text becomes as a saved file.
QByteArray FileBytesOf(const QString &Rtf);

} // namespace tv::test
