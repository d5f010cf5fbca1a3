#pragma once

namespace tv::request {

// Once at program start, before any request is shown: the address bands' picker
// buttons open the address pickers.
void StartUpRequestView();
// Once at program end, after the last window closed: lets go of the documents the
// pickers still read beside the request.
void ShutDownRequestView();

} // namespace tv::request
