#pragma once

// A country code: two capital letters.

#include "founding/Utv4LOXMLBase.h"

#ifndef Q_MOC_RUN

namespace tv::founding {

class TOrszagOrszág : public TLOParentedNodeHandler
{
protected:
    void DoQueryState() override;
};

} // namespace tv::founding

#endif // Q_MOC_RUN
