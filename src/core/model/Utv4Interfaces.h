#pragma once

// The shared enumerations of the document model and the interfaces through which
// controls, panels and views talk to node handlers.

namespace tv {

// The kind of registry request a document holds; dtNone for model contracts,
// founding documents and a request whose kind is not yet set.
enum TDocumentType { dtNone, dtRegistration, dtChange, dtReservation };

// Loading state, kept for the views.
enum TDocumentState { dlsNotLoaded, dlsLoading, dlsLoaded };

// Validation state of a node handler.
enum TtvState { tvsIrrelevant, tvsOK, tvsWarning, tvsError };

// Whether a handler created its element or found it in the loaded document.
enum TCreationMethod { xcmUnknown, xcmCreated, xcmLoaded };

} // namespace tv
