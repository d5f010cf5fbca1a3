/*
 * Binds a company's general data to XML through constant child tables. The base class hands over
 * its table through ChildTable; the derived class adds the short names as a second batch on the
 * same running index.
 */
#include "founding/Utv4LOXMLAltalanos.h"

namespace tv::founding {

namespace {

using V = TVHIÁltalánosAdatok;
using A = TÁltalánosAdatok;

constexpr TLOChildRow VHIRows[] = {
    LOMandatory<&V::Cégnév>(u"Cégnév", u"A társaság cégnevének megadása kötelező."),
    LOOptional<&V::CégIdegenNeve>(u"CégIdegenNeve"),
    LOMandatory<&V::Székhely>(u"Székhely", u"A társaság székhelyének megadása kötelező."),
    LOMandatory<&V::KözpontiÜgyintézésHelye>(u"KözpontiÜgyintézésHelye", u"A központi ügyintézés helyének megadása kötelező."),
    LOOptional<&V::CégTelephelyek>(u"CégTelephelyek"),
    LOOptional<&V::CégFióktelepek>(u"CégFióktelepek"),
};

constexpr TLOChildRow ShortNameRows[] = {
    LOOptional<&A::CégRövidNeve>(u"CégRövidNeve"),
    LOOptional<&A::CégIdegenRövidNeve>(u"CégIdegenRövidNeve"),
};

} // namespace

TLOChildTable TVHIÁltalánosAdatok::ChildTable() const
{
    return VHIRows;
}

void TÁltalánosAdatok::CreateChildNodes()
{
    // Comes first because it resets the running index to 0; called after the short names, it would
    // start the base rows at the front again.
    TVHIÁltalánosAdatok::CreateChildNodes();
    BuildChildren(ShortNameRows);
}

} // namespace tv::founding
