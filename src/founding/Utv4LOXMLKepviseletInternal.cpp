/*
 * Describes the sequence of names in one signing group and adds it to what the base handler
 * reports.
 */
#include "founding/Utv4LOXMLKepviseletInternal.h"

namespace tv::founding {

namespace {

// The minimum is 2, so a group with one name is still incomplete.
constexpr TLOChildRow Rows[] = {
    LODisplayedRun<&TEgyüttes::Név, TCJSzovegCJSzöveg>(
        u"Név", 2, LOUnbounded, u"A további cégjegyzésre jogosultak neveinek megadása kötelező, vagy az elem törlendő."),
};

} // namespace

TLOChildTable TEgyüttes::ChildTable() const
{
    return Rows;
}

bool TEgyüttes::Changed()
{
    return ChangedWithSequence(this, TLOParentedNodeHandler::Changed(), Név);
}

bool TEgyüttes::HasData() const
{
    // The null test covers calls made before the sequence is created.
    return TLOParentedNodeHandler::HasData() || (Név && Név->HasData());
}

} // namespace tv::founding
