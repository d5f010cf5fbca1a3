#include "founding/Utv4LOXMLFelosztas.h"

namespace tv::founding {

namespace {

constexpr TLOChildRow RészesedésRows[] = {
    LOMandatory<&TRészesedés::Arány>(u"Arány", u"A részesedés arányának megadása kötelező."),
};

constexpr TLOChildRow NyereségVeszteségRows[] = {
    LOMandatory<&TNyereségVeszteség::NyereségArány>(u"NyereségArány", u"A nyereségarány megadása kötelező."),
    LOMandatory<&TNyereségVeszteség::VeszteségArány>(u"VeszteségArány", u"A veszteségarány megadása kötelező."),
};

} // namespace

TLOChildTable TRészesedés::ChildTable() const
{
    return RészesedésRows;
}

TLOChildTable TNyereségVeszteség::ChildTable() const
{
    return NyereségVeszteségRows;
}

} // namespace tv::founding
