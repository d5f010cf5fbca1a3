/*
 * Supplies the two optional child rows for dividend entitlement, so neither a missing flag nor a
 * missing day raises a mandatory message.
 */
#include "founding/Utv4LOXMLFelosztasInternal.h"

namespace tv::founding {

namespace {

constexpr TLOChildRow OsztalékraJogosultRows[] = {
    LOOptional<&TOsztalékraJogosult::DöntéskorTagságiJog>(u"DöntéskorTagságiJog"),
    LOOptional<&TOsztalékraJogosult::DátumigTagságiJog>(u"DátumigTagságiJog"),
};

} // namespace

TLOChildTable TOsztalékraJogosult::ChildTable() const
{
    return OsztalékraJogosultRows;
}

} // namespace tv::founding
