#pragma once

namespace tv {

// What the program's units set up before anything else runs, and free at the end,
// in this order. main() and test set-up call these.
void StartUp();
void ShutDown();

} // namespace tv
