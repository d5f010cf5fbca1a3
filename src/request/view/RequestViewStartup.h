#pragma once

namespace tv::request {

// Once at program start, before any request is shown: the address bands' picker
// buttons open the address pickers.
void StartUpRequestView();

} // namespace tv::request
