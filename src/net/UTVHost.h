#pragma once

// The hosts the program talks to, and the user-agent text that every request carries:
// the maker's online service and the registry portal's document-creation service. Each
// host is read once at start-up: a file beside the program (".TV_HOSTNAME",
// ".TV_PORTALHOSTNAME") replaces the built-in one (the build settings
// TARVELLO_SERVICE_HOST, TARVELLO_PORTAL_HOST).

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

// The registry portal's host, as the online service's: the file ".TV_PORTALHOSTNAME"
// read the same way, or the built-in host.
QString DefaultPortalHostName();
void LoadPortalHostName(const QString &ProgramFolder = QString());
QString PortalHostName();
void ClearPortalHostName();

// "Tarvello/" and the program's file version.
QString UserAgentString();

} // namespace tv::net
