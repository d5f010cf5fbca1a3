/*
 * Declares the children of the activities node and strips the activities already chosen from a
 * list that the caller passes in. Removal goes by name alone, and it dereferences both child
 * pointers, so the children must exist first.
 */
#include "founding/Utv4LOXMLTEAOR.h"

namespace tv::founding {

namespace {

using T = TTevékenységiKörök;

constexpr TLOChildRow Rows[] = {
    LOMandatory<&T::Főtevékenység>(u"Főtevékenység", u"A főtevékenység megadása kötelező."),
    LORun<&T::TovábbiTevékenység, TTevékenység>(u"TovábbiTevékenység", 0, LOUnbounded,
                                                u"A további tevékenység megadása kötelező, vagy az elem törlendő."),
};

void RemoveNamed(TTevékenységiKörList &List, TLOParentedNodeHandler *Activity)
{
    // Only the name is filled in; " X " in the node removes the entry "X".
    List.Remove({QString(), Activity->NodeText().trimmed()});
}

} // namespace

TLOChildTable TTevékenységiKörök::ChildTable() const
{
    return Rows;
}

void TTevékenységiKörök::RemoveFromTevékenységiKörList(TTevékenységiKörList &List)
{
    RemoveNamed(List, Főtevékenység);
    for (TLOParentedNodeHandler *item : *TovábbiTevékenység)
        RemoveNamed(List, item);
}

} // namespace tv::founding
