#pragma once

// The supervisory board: its members with their mandate.

#include "founding/Utv4LONamedSequence.h"
#include "founding/Utv4LOXMLCommon.h"

#ifndef Q_MOC_RUN

namespace tv::founding {

class TFelügyelőBizottság : public TLOParentedNodeHandler
{
public:
    bool Changed() override;
    bool HasData() const override;

    TNamedSequence *FelügyelőBizottságiTag = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

} // namespace tv::founding

#endif // Q_MOC_RUN
