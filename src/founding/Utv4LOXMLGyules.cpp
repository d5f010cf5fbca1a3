#include "founding/Utv4LOXMLGyules.h"

namespace tv::founding {

namespace {

constexpr TLOChildRow SzavazatRows[] = {
    LOMandatory<&TSzavazat::SzavazatSzám>(u"SzavazatSzám", u"A szavazatszám megadása kötelező."),
    LOMandatory<&TSzavazat::SzavazatiArány>(u"SzavazatiArány", u"A szavazati arány megadása kötelező."),
};

} // namespace

TLOChildTable TSzavazat::ChildTable() const
{
    return SzavazatRows;
}

} // namespace tv::founding
