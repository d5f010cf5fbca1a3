#pragma once

// Stand-ins for the shell's seams: a launcher that records what it was asked to open,
// and a clock whose timers fire only when the test moves time on.

#include "core/editor/EditorStartup.h"
#include "core/model/Startup.h"
#include "core/model/StoredSettings.h"
#include "core/model/UsrMessages.h"
#include "request/RequestStartup.h"
#include "request/view/RequestViewStartup.h"
#include "shell/ShellSeams.h"
#include "shell/UMainWindowServices.h"

#include <QList>
#include <QStringList>

#include <algorithm>
#include <functional>

namespace tv::test {

class TRecordingLauncher final : public tv::TShellLauncher
{
public:
    bool OpenURL(const QString &URL) override
    {
        Opened.append(URL);
        if (OnOpen)
            OnOpen(URL);
        return Result;
    }
    QStringList Opened;
    bool Result = true; // false: as if no program could be started
    std::function<void(const QString &)> OnOpen;
};

class TFakeClock final : public tv::shell::TShellClock
{
public:
    class TTimer final : public tv::shell::TShellTimer
    {
    public:
        explicit TTimer(TFakeClock *Clock) : FClock(Clock) { FClock->FTimers.append(this); }
        ~TTimer() override { FClock->FTimers.removeAll(this); }
        void Start(int Milliseconds) override
        {
            FActive = true;
            FDue = FClock->FNow + Milliseconds;
        }
        void Stop() override { FActive = false; }
        bool IsActive() const override { return FActive; }

    private:
        friend class TFakeClock;
        TFakeClock *FClock;
        bool FActive = false;
        qint64 FDue = 0;
    };

    std::unique_ptr<tv::shell::TShellTimer> CreateTimer() override { return std::make_unique<TTimer>(this); }

    // Moves time on, firing each timer that falls due, in order.
    void Advance(qint64 Milliseconds)
    {
        const qint64 end = FNow + Milliseconds;
        for (;;) {
            TTimer *next = nullptr;
            for (TTimer *t : FTimers)
                if (t->FActive && t->FDue <= end && (!next || t->FDue < next->FDue))
                    next = t;
            if (!next)
                break;
            FNow = std::max(FNow, next->FDue);
            next->FActive = false;
            if (next->OnTimeout)
                next->OnTimeout();
        }
        FNow = end;
    }

private:
    qint64 FNow = 0;
    QList<TTimer *> FTimers;
};

// The units a main window needs, started, and its services set so that showing one starts
// no update check, welcome window or notice; messages go to Messages.
inline void StartUpMainWindowTest(tv::TMessageService *Messages)
{
    tv::StartUp();
    tv::request::StartUpRequest();
    tv::StartUpEditor();
    tv::request::StartUpRequestView();
    tv::SetMessageService(Messages);
    tv::shell::SetUpdateThreadFactory([](QObject *) { return nullptr; });
    tv::shell::SetWelcomeWindowFactory([](QWidget *) { return tv::shell::TStartWindow(); });
    tv::shell::SetDataProtectionNoticeFactory([](QWidget *) { return tv::shell::TStartWindow(); });
    tv::LoadStoredSettings();
}

inline void ShutDownMainWindowTest()
{
    tv::SetMessageService(nullptr);
    tv::shell::SetUpdateThreadFactory({});
    tv::shell::SetWelcomeWindowFactory({});
    tv::shell::SetDataProtectionNoticeFactory({});
    tv::ReleaseStoredSettings();
    tv::ShutDownEditor();
    tv::ShutDown();
}

} // namespace tv::test
