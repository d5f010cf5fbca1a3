/*
 * Lists the children of the two kinds of person data. Both start with a natural person, then
 * differ: one asks for the mother's name and a registration number, the other for a place of
 * service and an office address.
 */
#include "founding/Utv4LOXMLTagsagInternal.h"

namespace tv::founding {

namespace {

// Shared by both tables, so a change of wording here alters the message in both.
constexpr const char16_t *PersonData = u"A személy adatainak megadása kötelező.";

constexpr TLOChildRow SzemélyAdatokRows[] = {
    LOMandatory<&TSzemélyAdatok::TermészetesSzemély>(u"TermészetesSzemély", PersonData),
    LOMandatory<&TSzemélyAdatok::AnyjaNeve>(u"AnyjaNeve", u"A személy anyja nevének megadása kötelező."),
    LOMandatory<&TSzemélyAdatok::NyilvántartásiSzám>(u"NyilvántartásiSzám", u"A nyilvántartási szám megadása kötelező."),
};

// Kiterjesztés is the one optional child in either table, hence it carries no message.
constexpr TLOChildRow VHISzemélyAdatokRows[] = {
    LOMandatory<&TVHISzemélyAdatok::TermészetesSzemély>(u"TermészetesSzemély", PersonData),
    LOMandatory<&TVHISzemélyAdatok::SzolgálatiHely>(u"SzolgálatiHely", u"A szolgálati hely megadása kötelező."),
    LOMandatory<&TVHISzemélyAdatok::HivatalCíme>(u"HivatalCíme", u"A hivatal címének megadása kötelező."),
    LOOptional<&TVHISzemélyAdatok::Kiterjesztés>(u"Kiterjesztés"),
};

} // namespace

TLOChildTable TSzemélyAdatok::ChildTable() const
{
    return SzemélyAdatokRows;
}

TLOChildTable TVHISzemélyAdatok::ChildTable() const
{
    return VHISzemélyAdatokRows;
}

} // namespace tv::founding
