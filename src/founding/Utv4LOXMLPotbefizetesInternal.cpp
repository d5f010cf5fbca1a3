/*
 * Lists the two forms of frequency as optional, so leaving either of them empty raises no
 * missing-value message.
 */
#include "founding/Utv4LOXMLPotbefizetesInternal.h"

namespace tv::founding {

namespace {

constexpr TLOChildRow GyakoriságRows[] = {
    LOOptional<&TLOGyakoriság::EgyAlkalommal>(u"EgyAlkalommal"),
    LOOptional<&TLOGyakoriság::ÜzletiÉvenként>(u"ÜzletiÉvenként"),
};

} // namespace

TLOChildTable TLOGyakoriság::ChildTable() const
{
    return GyakoriságRows;
}

} // namespace tv::founding
