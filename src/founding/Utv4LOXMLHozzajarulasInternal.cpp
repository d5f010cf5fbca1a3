/*
 * Supplies the child table that gives the base handler its three share counts: for the cash part,
 * for the non-cash part and in total. Each count is mandatory in its own right and carries its own
 * message.
 */
#include "founding/Utv4LOXMLHozzajarulasInternal.h"

namespace tv::founding {

namespace {

using T = TRészvények;

constexpr TLOChildRow Rows[] = {
    LOMandatory<&T::PénzbeliVagyoniHozzájárulásUtán>(
        u"PénzbeliVagyoniHozzájárulásUtán", u"A pénzbeli vagyoni hozzájárulás utáni részvények darabszámának megadása kötelező."),
    LOMandatory<&T::NemPénzbeliVagyoniHozzájárulásUtán>(
        u"NemPénzbeliVagyoniHozzájárulásUtán",
        u"A nem pénzbeli vagyoni hozzájárulás utáni részvények darabszámának megadása kötelező."),
    LOMandatory<&T::Összesen>(u"Összesen", u"A részvények összesített darabszámának megadása kötelező."),
};

} // namespace

TLOChildTable TRészvények::ChildTable() const
{
    return Rows;
}

} // namespace tv::founding
