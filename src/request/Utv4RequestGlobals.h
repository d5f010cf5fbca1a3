#pragma once

// Process-wide values of the request model, shared by every open request and used on
// the main thread only.

namespace tv::request {

// The change request registers a lowering of the registered capital: a change date in a
// capital sub-entry is then questioned. Kept by the change request; read by the capital
// sub-entries.
inline bool CapitalLoweringPending = false;

} // namespace tv::request
