#pragma once

// A company registration number: ten digits, court 01-20, company form 00-23.

#include "founding/Utv4LOXMLBase.h"

#ifndef Q_MOC_RUN

namespace tv::founding {

class TCGJSZCégjegyzékszám : public TLOParentedNodeHandler
{
protected:
    void DoQueryState() override;
};

} // namespace tv::founding

#endif // Q_MOC_RUN
