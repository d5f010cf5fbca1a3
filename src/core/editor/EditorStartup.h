#pragma once

namespace tv {

// Start-up and shut-down of the editor's controls: called after the application object
// exists, and before it goes.
void StartUpEditor();
void ShutDownEditor();

} // namespace tv
