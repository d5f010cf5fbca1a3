#pragma once

namespace tv::request {

// Process-wide values of the request model back to their start-of-program values.
void StartUpRequest();

} // namespace tv::request
