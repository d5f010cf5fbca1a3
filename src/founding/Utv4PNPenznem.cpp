/*
 * Checks a currency code in two stages: a wrong format is an error, while a code unknown to ISO
 * 4217 only draws a warning.
 */
#include "founding/Utv4PNPenznem.h"

#include "core/codelists/Utv4XMLChecker.h"

namespace tv::founding {

void TPNPénznem::DoQueryState()
{
    TLOParentedNodeHandler::DoQueryState();
    if (ValueTestDue() && !IsCurrencyCodeFormat(NodeText()))
        SetValueError(QStringLiteral("A megadott pénznem formátuma nem megfelelő.\r\n"
                                     "Kérjük használja az ISO 4217 szabványnak megfelelő hárombetűs rövidítést, pl. HUF"));
}

// An unchanged field gets no warning, and the base check runs last.
void TPNPénznem::DoCheckWarning()
{
    if (Changed() && !IsISO4217Currency(NodeText()))
        SetValueWarning(QStringLiteral("A megadott pénznem nem szerepel az ISO 4217 szabványban."));
    TLOParentedNodeHandler::DoCheckWarning();
}

} // namespace tv::founding
