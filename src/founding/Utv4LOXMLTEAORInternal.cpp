/*
 * Warns about an activity name missing from the list, but only once the node counts as changed, so
 * an untouched field stays quiet.
 */
#include "founding/Utv4LOXMLTEAORInternal.h"

#include "core/codelists/Utv4TEAORList.h"

namespace tv::founding {

void TTevékenység::DoCheckWarning()
{
    if (Changed() && !TEAORTextExists(NodeText()))
        SetValueWarning(QStringLiteral("A tevékenység a megadott megnevezéssel nem ismert."));
    TCJSzovegCJSzöveg::DoCheckWarning();
}

} // namespace tv::founding
