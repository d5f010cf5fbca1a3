/*
 * Lists both children as optional, since a valid element leaves one empty; the ExactlyOne rule for
 * this class does the rest.
 */
#include "founding/Utv4LOXMLIdo.h"

namespace tv::founding {

namespace {

constexpr TLOChildRow Rows[] = {
    LOOptional<&TMűködésIdőtartama::Határozatlan>(u"Határozatlan"),
    LOOptional<&TMűködésIdőtartama::VégDátum>(u"VégDátum"),
};

} // namespace

TLOChildTable TMűködésIdőtartama::ChildTable() const
{
    return Rows;
}

} // namespace tv::founding
