/*
 * Tests the format of a country code after the base state query, once ValueTestDue permits it.
 */
#include "founding/Utv4OrszagOrszag.h"

#include "core/codelists/Utv4XMLChecker.h"

namespace tv::founding {

void TOrszagOrszág::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    if (ValueTestDue() && !IsCountryCodeFormat(NodeText()))
        SetValueError(QStringLiteral("Az ország kitöltése nem megfelelő."));
}

} // namespace tv::founding
