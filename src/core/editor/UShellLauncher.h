#pragma once

// What opens an address or a file in the desktop's program for it. The program uses the
// desktop's; tests install their own.

#include <QString>

namespace tv {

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

} // namespace tv
