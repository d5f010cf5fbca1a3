/*
 * Describes the sequence of signing groups and adds it to what the base handler reports about
 * changes and data.
 */
#include "founding/Utv4LOXMLKepviselet.h"

namespace tv::founding {

namespace {

// The minimum of 0 makes having no group at all valid.
constexpr TLOChildRow Rows[] = {
    LODisplayedRun<&TKépviselet::Együttes, TEgyüttes>(
        u"Együttes", 0, LOUnbounded, u"A további cégjegyzésre jogosultak neveinek megadása kötelező, vagy az elem törlendő."),
};

} // namespace

TLOChildTable TKépviselet::ChildTable() const
{
    return Rows;
}

bool TKépviselet::Changed()
{
    return ChangedWithSequence(this, TLOParentedNodeHandler::Changed(), Együttes);
}

bool TKépviselet::HasData() const
{
    // Until the sequence exists, the base's answer stands alone.
    return TLOParentedNodeHandler::HasData() || (Együttes && Együttes->HasData());
}

} // namespace tv::founding
