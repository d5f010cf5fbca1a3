#pragma once

// The host of the maker's online service and the user-agent text that every request
// to it carries. The host is read once at start-up: a ".TV_HOSTNAME" file beside the
// program replaces the built-in one (a build setting, TARVELLO_SERVICE_HOST).

#include <QString>

namespace tv::net {

// The built-in host.
QString DefaultServerHostName();
// Reads ".TV_HOSTNAME" in ProgramFolder (by its byte-order mark, otherwise as
// Windows-1250; trimmed of white space and control characters) or takes the built-in
// host, and keeps it as ServerHostName. An empty ProgramFolder means the program's own.
void LoadServerHostName(const QString &ProgramFolder = QString());
// The host for the run; the built-in one when LoadServerHostName has not run.
QString ServerHostName();
// Forgets the host (program end).
void ClearServerHostName();

// "Tarvello/" and the program's file version.
QString UserAgentString();

} // namespace tv::net
