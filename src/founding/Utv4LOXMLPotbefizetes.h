#pragma once

// Additional payments: the highest amount the members may be required to pay and how often.

#include "founding/Utv4LOXMLCommon.h"
#include "founding/Utv4LOXMLPotbefizetesInternal.h"

#ifndef Q_MOC_RUN

namespace tv::founding {

class TPótbefizetés : public TLOParentedNodeHandler
{
public:
    TMoneyType *LegmagasabbÖsszeg = nullptr;
    TLOGyakoriság *Gyakoriság = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

} // namespace tv::founding

#endif // Q_MOC_RUN
