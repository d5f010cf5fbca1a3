#pragma once

// How often an additional payment may be required: at most once a business year, or a
// number of times a business year. Only the panel keeps the two exclusive; the model
// accepts either, both or neither.

#include "founding/Utv4LOXMLCommon.h"

#ifndef Q_MOC_RUN

namespace tv::founding {

class TLOGyakoriság : public TLOParentedNodeHandler
{
public:
    TTrueBoolean *EgyAlkalommal = nullptr;
    TLOXMLPositiveInteger *ÜzletiÉvenként = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

} // namespace tv::founding

#endif // Q_MOC_RUN
