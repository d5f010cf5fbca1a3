/*
 * Resets shared state in place: InitVáltozásIdőpontjai runs first, then the pending and conflict
 * flags are cleared.
 */
#include "request/RequestStartup.h"

#include "request/Utv4ElementTypes.h"
#include "request/Utv4RequestGlobals.h"

namespace tv::request {

void StartUpRequest()
{
    InitVáltozásIdőpontjai();
    CapitalLoweringPending = false;
    JogelődConflict16 = JogelődConflict63 = false;
    JogutódConflict22 = JogutódConflict64 = false;
}

} // namespace tv::request
