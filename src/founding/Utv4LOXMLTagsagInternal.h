/*
 * Two separate person data nodes, each naming its children through its own table; the pointers
 * start as null and point to the child nodes once these are created.
 */
#pragma once

// Person data of a sole proprietor and of the bailiffs.

#include "founding/Utv4LOXMLCommon.h"

#ifndef Q_MOC_RUN

namespace tv::founding {

class TSzemélyAdatok : public TLOParentedNodeHandler
{
public:
    TTermészetesSzemély *TermészetesSzemély = nullptr;
    TCJSzovegCJSzöveg *AnyjaNeve = nullptr;
    TNYSZNyilvántartásiSzám *NyilvántartásiSzám = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

// Shares just the natural person with the class above and does not derive from it, so a change
// there has no effect here.
class TVHISzemélyAdatok : public TLOParentedNodeHandler
{
public:
    TTermészetesSzemély *TermészetesSzemély = nullptr;
    TCJSzovegCJSzöveg *SzolgálatiHely = nullptr;
    TTagoltCím *HivatalCíme = nullptr;
    TCJSzovegCJSzöveg *Kiterjesztés = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

} // namespace tv::founding

#endif // Q_MOC_RUN
