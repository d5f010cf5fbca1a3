#pragma once

// One group of persons who sign for the company jointly: at least two names.

#include "founding/Utv4LONamedSequence.h"
#include "founding/Utv4LOXMLCommon.h"

#ifndef Q_MOC_RUN

namespace tv::founding {

class TEgyüttes : public TLOParentedNodeHandler
{
public:
    bool Changed() override;
    bool HasData() const override;

    TNamedSequence *Név = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

} // namespace tv::founding

#endif // Q_MOC_RUN
