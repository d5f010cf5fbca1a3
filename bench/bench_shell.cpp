// The program's start and its first command, on the offscreen platform with a temporary
// home. "StartToWindow" is the first start of the process, once: the code lists, the
// request model's tables, the settings, the client base and the profiles loaded and the
// main window shown. "WindowOpen" repeats what each start does after the process-wide
// tables (settings, client base, window). "NewKft" is the menu command "Korlátolt
// felelősségű társaság" of the registration submenu, to the request shown. Each stands
// beside a bare libxml2 parse of the saved new Kft registration ("xBare").
// Targets: StartToWindow under 1.5 s; NewKft under 300 ms.
#include "core/clients/ClientBase.h"
#include "core/codelists/Utv4CodeLists.h"
#include "core/editor/EditorStartup.h"
#include "core/model/StoredSettings.h"
#include "core/model/Startup.h"
#include "core/model/UsrMessages.h"
#include "request/RequestStartup.h"
#include "request/view/RequestViewStartup.h"
#include "core/editor/UDialogService.h"
#include "shell/UMainWindow.h"
#include "shell/UMainWindowServices.h"
#include "shell/UVisualDocument.h"

#include <benchmark/benchmark.h>
#include <libxml/parser.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <chrono>
#include <memory>

using namespace tv;
using namespace tv::shell;

namespace {

using TClock = std::chrono::steady_clock;

QByteArray SavedKft;
// Every box gets its default answer; none is shown.
TRecordingMessageService Messages;
double StartSeconds = 0;

double Seconds(TClock::time_point Start)
{
    return std::chrono::duration<double>(TClock::now() - Start).count();
}

double BareSeconds()
{
    static const double seconds = [] {
        const int rounds = 50;
        const auto start = TClock::now();
        for (int i = 0; i < rounds; ++i)
            xmlFreeDoc(xmlReadMemory(SavedKft.constData(), int(SavedKft.size()), "kft.xml", nullptr, 0));
        return Seconds(start) / rounds;
    }();
    return seconds;
}

void ShowWindow(TForm1 &Window)
{
    Window.show();
    QCoreApplication::processEvents();
}

void BM_StartToWindow(benchmark::State &state)
{
    for (auto _ : state)
        state.SetIterationTime(StartSeconds);
    state.counters["xBare"] = StartSeconds / BareSeconds();
}
BENCHMARK(BM_StartToWindow)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_WindowOpen(benchmark::State &state)
{
    double total = 0;
    long n = 0;
    for (auto _ : state) {
        const auto start = TClock::now();
        LoadStoredSettings();
        LoadClientBase();
        {
            TForm1 window;
            ShowWindow(window);
            total += Seconds(start);
        }
        ReleaseStoredSettings();
        ++n;
    }
    state.counters["xBare"] = total / double(n) / BareSeconds();
}
BENCHMARK(BM_WindowOpen)->Unit(benchmark::kMillisecond);

void BM_NewKft(benchmark::State &state)
{
    LoadStoredSettings();
    TForm1 window;
    ShowWindow(window);
    double total = 0;
    long n = 0;
    for (auto _ : state) {
        const auto start = TClock::now();
        window.CompanyFormItem(true, 7)->trigger();
        QCoreApplication::processEvents();
        const double took = Seconds(start);
        state.PauseTiming();
        total += took;
        ++n;
        window.ActFileCloseExecute();
        state.ResumeTiming();
    }
    state.counters["xBare"] = total / double(n) / BareSeconds();
    ReleaseStoredSettings();
}
BENCHMARK(BM_NewKft)->Unit(benchmark::kMillisecond);

// The saved form of a new Kft registration, the baseline's input.
QByteArray SaveNewKft(const QString &Folder)
{
    TForm1 window;
    window.ÚjBejegyzés(7);
    tv::TScriptedDialogService dialogs;
    const tv::TDialogServiceGuard guard(dialogs);
    const QString path = Folder + QStringLiteral("/kft.xml");
    dialogs.AnswerFile(path);
    Messages.SetNextAnswer(idOK); // the request is not complete
    window.tvVisualDocument()->SaveFile();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);

    const auto start = TClock::now();
    StartUp();
    StartUpCodeLists();
    request::StartUpRequest();
    int result = 0;
    {
        QApplication app(argc, argv);
        SetMessageService(&Messages);
        // No update check against the service, and no welcome window or notice to wait on.
        SetUpdateThreadFactory([](QObject *) { return nullptr; });
        SetWelcomeWindowFactory([](QWidget *) { return TStartWindow(); });
        SetDataProtectionNoticeFactory([](QWidget *) { return TStartWindow(); });
        StartUpEditor();
        request::StartUpRequestView();
        LoadStoredSettings();
        LoadClientBase();
        {
            TForm1 window;
            ShowWindow(window);
            StartSeconds = Seconds(start);
            ReleaseStoredSettings();
        }
        LoadStoredSettings();
        SavedKft = SaveNewKft(home.path());
        ReleaseStoredSettings();
        if (SavedKft.isEmpty())
            return 1;
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        ShutDownEditor();
        SetUpdateThreadFactory({});
        SetWelcomeWindowFactory({});
        SetDataProtectionNoticeFactory({});
        SetMessageService(nullptr);
    }
    ShutDownCodeLists();
    ShutDown();
    return result;
}
