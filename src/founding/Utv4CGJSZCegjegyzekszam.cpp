/*
 * Computes the inherited state of a company registration number first, then tests the number's
 * format where a value test is due.
 */
#include "founding/Utv4CGJSZCegjegyzekszam.h"

#include "core/codelists/Utv4XMLChecker.h"

namespace tv::founding {

void TCGJSZCégjegyzékszám::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    if (State() == tvsIrrelevant)
        SetErrorSource(false);
    if (ValueTestDue() && !IsCompanyRegNoFormat(NodeText()))
        SetValueError(QStringLiteral("A cégjegyzékszám kitöltése nem megfelelő."));
}

} // namespace tv::founding
