#include "request/RequestStartup.h"

namespace tv::request {

void StartUpRequest()
{
}

} // namespace tv::request
