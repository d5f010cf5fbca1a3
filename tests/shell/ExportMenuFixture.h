#pragma once

// What the export-menu tests with the real template services share: a main window shown
// for each test function, the scripted dialog service, and a launcher and message service
// that record; the side documents' clock stands still.

#include "ShellFakes.h"
#include "TestSupport.h"

#include "core/editor/UDialogService.h"
#include "shell/UMainWindow.h"
#include "templates/URTFGeneratorTV.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace tv::test {

struct TExportMenuFixture
{
    bool StartUp()
    {
        if (!UseTemporaryHome(Home))
            return false;
        StartUpMainWindowTest(&Messages);
        SetShellLauncher(&Launcher);
        templates::SetTemplateClock([] { return QDate(2026, 1, 15); });
        return true;
    }
    void ShutDown()
    {
        templates::SetTemplateClock({});
        SetShellLauncher(nullptr);
        ShutDownMainWindowTest();
    }
    void Init()
    {
        Messages.Clear();
        Launcher.Opened.clear();
        Dialogs = std::make_unique<TScriptedDialogService>();
        SetDialogService(Dialogs.get());
        Window = std::make_unique<shell::TForm1>();
        Window->show();
    }
    void Cleanup()
    {
        Window.reset();
        SetDialogService(nullptr);
        Dialogs.reset();
    }

    QTemporaryDir Home;
    TRecordingMessageService Messages;
    TRecordingLauncher Launcher;
    std::unique_ptr<TScriptedDialogService> Dialogs;
    std::unique_ptr<shell::TForm1> Window;
};

} // namespace tv::test
