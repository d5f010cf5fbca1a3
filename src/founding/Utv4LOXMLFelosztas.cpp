/*
 * Lists the child elements of the profit-sharing chapters and hands them to the base class as row
 * tables. Most classes simply return their table from ChildTable; TNyereségFelosztás instead
 * builds its own row on top of the inherited ones.
 */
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

constexpr TLOChildRow EgyszemélyesNyereségFelosztásRows[] = {
    LOMandatory<&TEgyszemélyesNyereségFelosztás::OsztalékelőlegrőlÜgyvezetésHatározhat>(
        u"OsztalékelőlegrőlÜgyvezetésHatározhat", u"Az osztalékelőleg fizetésének meghatározása kötelező."),
};

constexpr TLOChildRow NyereségFelosztásRows[] = {
    LOMandatory<&TNyereségFelosztás::OsztalékraJogosult>(u"OsztalékraJogosult",
                                                        u"Az osztalékra jogosult meghatározása kötelező."),
};

// Either child may be absent, so neither row can be mandatory and neither carries a message.
constexpr TLOChildRow ECNyereségFelosztásRows[] = {
    LOOptional<&TECNyereségFelosztás::OsztalékelőlegNemAdható>(u"OsztalékelőlegNemAdható"),
    LOOptional<&TECNyereségFelosztás::OsztalékelőlegrőlÜgyvezetésHatározhat>(u"OsztalékelőlegrőlÜgyvezetésHatározhat"),
};

} // namespace

TLOChildTable TEgyszemélyesNyereségFelosztás::ChildTable() const
{
    return EgyszemélyesNyereségFelosztásRows;
}

// The inherited call builds the interim dividend child through the parent's ChildTable, and
// BuildChildren then adds the entitlement. Overriding ChildTable here instead would replace the
// parent's row and leave its field null.
void TNyereségFelosztás::CreateChildNodes()
{
    TEgyszemélyesNyereségFelosztás::CreateChildNodes();
    BuildChildren(NyereségFelosztásRows);
}

TLOChildTable TECNyereségFelosztás::ChildTable() const
{
    return ECNyereségFelosztásRows;
}

TLOChildTable TRészesedés::ChildTable() const
{
    return RészesedésRows;
}

TLOChildTable TNyereségVeszteség::ChildTable() const
{
    return NyereségVeszteségRows;
}

} // namespace tv::founding
