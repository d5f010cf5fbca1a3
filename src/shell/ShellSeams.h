#pragma once

// The seams between the online services and the main window: what opens an address
// or a file in the desktop's program for it, and the timers the services wait with.
// The program uses the desktop's; tests install their own.

#include <QString>

#include <functional>
#include <memory>

namespace tv::shell {

// Opens an address ("https://…", "http://127.0.0.1:…") in the desktop's program for it.
class TShellLauncher
{
public:
    virtual ~TShellLauncher() = default;
    // False when no program could be started for it.
    virtual bool OpenURL(const QString &URL) = 0;
};

// The installed launcher (not owned); the desktop's until one is installed.
TShellLauncher *ShellLauncher();
void SetShellLauncher(TShellLauncher *Launcher);

// A one-shot timer of the injectable time.
class TShellTimer
{
public:
    virtual ~TShellTimer() = default;
    // (Re)starts it: OnTimeout runs once after Milliseconds, on the owner's thread.
    virtual void Start(int Milliseconds) = 0;
    virtual void Stop() = 0;
    virtual bool IsActive() const = 0;
    std::function<void()> OnTimeout;
};

class TShellClock
{
public:
    virtual ~TShellClock() = default;
    virtual std::unique_ptr<TShellTimer> CreateTimer() = 0;
};

// The installed clock (not owned); real timers until one is installed.
TShellClock *ShellClock();
void SetShellClock(TShellClock *Clock);

} // namespace tv::shell
