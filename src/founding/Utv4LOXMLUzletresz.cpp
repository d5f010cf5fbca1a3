#include "founding/Utv4LOXMLUzletresz.h"

namespace tv::founding {

namespace {

constexpr TLOChildRow ÖnállóRows[] = {
    LOMandatory<&TÖnálló::ÜzletrészMértéke>(u"ÜzletrészMértéke", u"Az üzletrész mértékének megadása kötelező."),
};

} // namespace

TLOChildTable TÖnálló::ChildTable() const
{
    return ÖnállóRows;
}

} // namespace tv::founding
