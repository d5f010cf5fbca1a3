#include "contract/view/Utv4SZMNamePicker.h"
#include "core/codelists/Utv4CodeLists.h"
#include "core/clients/ClientBase.h"
#include "core/editor/EditorStartup.h"
#include "core/editor/QtMessageService.h"
#include "core/editor/Utv4ExceptionBoundary.h"
#include "core/model/Startup.h"
#include "core/model/StoredSettings.h"
#include "core/model/UsrMessages.h"
#include "request/RequestStartup.h"
#include "request/view/RequestViewStartup.h"
#include "shell/UMainWindow.h"
#include "shell/UStartupCheck.h"
#include "net/UTVHost.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QStandardPaths>
#include <QTranslator>

int main(int argc, char *argv[])
{
    tv::StartUp();
    tv::StartUpCodeLists();
    tv::request::StartUpRequest();
    int result = 0;
    {
        tv::TtvApplication app(argc, argv);
        QApplication::setApplicationName(QStringLiteral("Tarvello"));
        // Qt's own texts (Igen/Nem, the file and print dialogs) in Hungarian, as ours are.
        QTranslator qtTexts;
        if (qtTexts.load(QLocale(QLocale::Hungarian, QLocale::Hungary), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&qtTexts);
        // ".TV_HOSTNAME" and ".TV_PORTALHOSTNAME" beside the program name the service and
        // portal hosts of this installation.
        tv::net::LoadServerHostName(QCoreApplication::applicationDirPath());
        tv::net::LoadPortalHostName(QCoreApplication::applicationDirPath());
        tv::TQtMessageService messages;
        tv::SetMessageService(&messages);
        tv::StartUpEditor();
        tv::request::StartUpRequestView();
        tv::contract::view::InstallSZMNamePickers();
        try {
            const tv::TSettingsLoadResult settings = tv::LoadStoredSettings();
            if (!settings.MovedAsideTo.isEmpty())
                tv::ShowDataFileSetAside(tv::SettingsFileName(), settings.MovedAsideTo, settings.Reason);
            // Held until the program ends: a second instance leaves a pending installer alone.
            const std::unique_ptr<QLockFile> instance = tv::shell::AcquireRunningInstanceLock(
                QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
            // A verified installer only stays where it is: the package system installs.
            // A check that fails (no update folder) does not keep the window from opening.
            try {
                tv::shell::CheckPendingUpdateAtStart(QCoreApplication::applicationDirPath(), !instance);
            } catch (const std::exception &) {
            }
            tv::LoadClientBase();
            QStringList args = QApplication::arguments();
            args.removeFirst();
            tv::shell::TForm1 window(args);
            // Without a window manager nothing maximises the window: it takes the screen.
            if (QScreen *screen = QGuiApplication::primaryScreen())
                window.setGeometry(screen->availableGeometry());
            window.showMaximized();
            result = QApplication::exec();
        } catch (...) {
            tv::ReportCurrentException();
            result = 1;
        }
        tv::request::ShutDownRequestView();
        tv::ReleaseStoredSettings();
        tv::ShutDownEditor();
        tv::SetMessageService(nullptr);
        tv::net::ClearServerHostName();
        tv::net::ClearPortalHostName();
    }
    tv::ShutDownCodeLists();
    tv::ShutDown();
    return result;
}
