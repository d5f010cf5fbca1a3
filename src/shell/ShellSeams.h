#pragma once

// The seams between the online services and the main window: the timers the services
// wait with (and, from core/editor, what opens an address in the desktop's program).
// The program uses the real ones; tests install their own.

#include "core/editor/UShellLauncher.h"

#include <QString>

#include <functional>
#include <memory>

namespace tv::shell {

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
