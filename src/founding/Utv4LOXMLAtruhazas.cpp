/*
 * Describes the transfer of business shares and of company shares as child tables, which the
 * inherited construction turns into handlers. Row order is the order of the elements in the
 * document.
 */
#include "founding/Utv4LOXMLAtruhazas.h"

namespace tv::founding {

namespace {

// A missing answer is an error for these three, so "no" has to be stated as a value and cannot be
// expressed by leaving the element empty.
constexpr TLOChildRow ÜzletrészÁtruházásRows[] = {
    LOMandatory<&TÜzletrészÁtruházás::ElővásárlásiJog>(u"ElővásárlásiJog", u"Az elővásárlási jog meghatározása kötelező."),
    LOMandatory<&TÜzletrészÁtruházás::KívülállóraÁtruházáshozBelegyezésSzükséges>(
        u"KívülállóraÁtruházáshozBelegyezésSzükséges", u"A taggyűlés beleegyezésének meghatározása kötelező."),
    LOMandatory<&TÜzletrészÁtruházás::EgyébJogcímenÁtruházható>(
        u"EgyébJogcímenÁtruházható", u"A pénzszolgáltatás nélküli átruházás meghatározása kötelező."),
};

// The reasons run from 0 upwards without a limit, so an empty list is accepted; the message
// belongs to an added item that is left blank.
constexpr TLOChildRow RészvényÁtruházásRows[] = {
    LOOptional<&TRészvényÁtruházás::KívülállóraÁtruházáshozBelegyezésNemSzükséges>(
        u"KívülállóraÁtruházáshozBelegyezésNemSzükséges"),
    LORun<&TRészvényÁtruházás::MegtagadásOka, TCJSzovegCJSzöveg>(
        u"MegtagadásOka", 0, LOUnbounded, u"A megtagadás további okának megadása kötelező, vagy az elem törlendő."),
};

} // namespace

TLOChildTable TÜzletrészÁtruházás::ChildTable() const
{
    return ÜzletrészÁtruházásRows;
}

TLOChildTable TRészvényÁtruházás::ChildTable() const
{
    return RészvényÁtruházásRows;
}

} // namespace tv::founding
