/*
 * Describes four optional children and marks them to be kept, so that leaving them empty neither
 * raises a missing-value message nor removes them.
 */
#include "founding/Utv4LOXMLKitolto.h"

namespace tv::founding {

namespace {

using T = TNyomtatványkitöltőAdatok;

constexpr TLOChildRow Rows[] = {
    LOOptional<&T::CégMegnevezése>(u"CégMegnevezése"),
    LOOptional<&T::AlkalmazásNeve>(u"AlkalmazásNeve"),
    LOOptional<&T::AlkalmazásVerziója>(u"AlkalmazásVerziója"),
    LOOptional<&T::XmlGenerálásIdőpontja>(u"XmlGenerálásIdőpontja"),
};

} // namespace

TLOChildTable TNyomtatványkitöltőAdatok::ChildTable() const
{
    return Rows;
}

void TNyomtatványkitöltőAdatok::CreateChildNodes()
{
    // Must come first: it creates the handlers that the loop dereferences without a null test.
    TLOParentedNodeHandler::CreateChildNodes();
    // The casts give the list one element type, as the members are of two classes.
    for (TtvNodeHandler *h : {static_cast<TtvNodeHandler *>(CégMegnevezése), static_cast<TtvNodeHandler *>(AlkalmazásNeve),
                              static_cast<TtvNodeHandler *>(AlkalmazásVerziója), static_cast<TtvNodeHandler *>(XmlGenerálásIdőpontja)})
        h->SetMustKeep(true);
}

} // namespace tv::founding
