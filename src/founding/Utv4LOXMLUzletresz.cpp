/*
 * Describes a member's own share and the run of joint shares, which may be empty; the latter's
 * Changed and HasData take the run into account explicitly.
 */
#include "founding/Utv4LOXMLUzletresz.h"

namespace tv::founding {

namespace {

constexpr TLOChildRow ÖnállóRows[] = {
    LOMandatory<&TÖnálló::ÜzletrészMértéke>(u"ÜzletrészMértéke", u"Az üzletrész mértékének megadása kötelező."),
};

constexpr TLOChildRow KözösÜzletrészRows[] = {
    LODisplayedRun<&TKözösÜzletrész::Üzletrész, TKözös>(
        u"Üzletrész", 0, LOUnbounded, u"A további közös üzletrész adatainak megadása kötelező, vagy az elem törlendő."),
};

} // namespace

TLOChildTable TÖnálló::ChildTable() const
{
    return ÖnállóRows;
}

TLOChildTable TKözösÜzletrész::ChildTable() const
{
    return KözösÜzletrészRows;
}

bool TKözösÜzletrész::Changed()
{
    return ChangedWithSequence(this, TLOParentedNodeHandler::Changed(), Üzletrész);
}

// A run that holds data is enough, even if the base class finds none; a null run counts as empty.
bool TKözösÜzletrész::HasData() const
{
    return TLOParentedNodeHandler::HasData() || (Üzletrész && Üzletrész->HasData());
}

} // namespace tv::founding
