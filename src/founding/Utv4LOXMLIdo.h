#pragma once

// Duration of operation: indefinite, or until a date (exactly one of the two).

#include "founding/Utv4LOXMLCommon.h"

#ifndef Q_MOC_RUN

namespace tv::founding {

class TMűködésIdőtartama : public TLOParentedNodeHandler
{
public:
    TTrueBoolean *Határozatlan = nullptr;
    TLOXMLDate *VégDátum = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

} // namespace tv::founding

#endif // Q_MOC_RUN
