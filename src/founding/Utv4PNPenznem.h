#pragma once

// A currency code: three capital letters, questioned when ISO 4217 does not list it.

#include "founding/Utv4LOXMLBase.h"

#ifndef Q_MOC_RUN

namespace tv::founding {

class TPNPénznem : public TLOParentedNodeHandler
{
protected:
    void DoQueryState() override;
    void DoCheckWarning() override;
};

} // namespace tv::founding

#endif // Q_MOC_RUN
