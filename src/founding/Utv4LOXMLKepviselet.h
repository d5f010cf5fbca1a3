#pragma once

// Joint representation: the groups of persons who sign for the company jointly.

#include "founding/Utv4LOXMLKepviseletInternal.h"

#ifndef Q_MOC_RUN

namespace tv::founding {

class TKépviselet : public TLOParentedNodeHandler
{
public:
    bool Changed() override;
    bool HasData() const override;

    TNamedSequence *Együttes = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

} // namespace tv::founding

#endif // Q_MOC_RUN
