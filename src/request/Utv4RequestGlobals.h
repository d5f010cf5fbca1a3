#pragma once

// Process-wide values of the request model, shared by every open request and used on
// the main thread only. All are false at program start.

namespace tv::request {

// The change request registers a lowering of the registered capital: a change date in a
// capital sub-entry is then questioned. Kept by the change request; read by the capital
// sub-entries.
inline bool CapitalLoweringPending = false;

// Sections 16 (domestic predecessors) and 63 (cross-border predecessors) are both filled.
// The general data keeps the two equal; each is read by the sub-entries of its section.
inline bool JogelődConflict16 = false;
inline bool JogelődConflict63 = false;
// Sections 22 (domestic successors) and 64 (cross-border successors) are both filled.
inline bool JogutódConflict22 = false;
inline bool JogutódConflict64 = false;

} // namespace tv::request
