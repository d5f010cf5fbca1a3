#include "request/RequestStartup.h"

#include "request/Utv4ElementTypes.h"
#include "request/Utv4RequestGlobals.h"

namespace tv::request {

void StartUpRequest()
{
    InitVáltozásIdőpontjai();
    CapitalLoweringPending = false;
}

} // namespace tv::request
