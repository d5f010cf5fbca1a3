#pragma once

// The activities: one main activity and any number of further ones.

#include "founding/Utv4LONamedSequence.h"
#include "founding/Utv4LOXMLTEAORInternal.h"

#ifndef Q_MOC_RUN

namespace tv::founding {

class TTevékenységiKörök : public TLOParentedNodeHandler
{
public:
    // Removes from the list the entries named like the main and every further activity
    // (trimmed; the list compares names exactly).
    void RemoveFromTevékenységiKörList(TTevékenységiKörList &List);

    TTevékenység *Főtevékenység = nullptr;
    TNamedSequence *TovábbiTevékenység = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

} // namespace tv::founding

#endif // Q_MOC_RUN
