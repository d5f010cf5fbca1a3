#pragma once

// Who is entitled to the dividend: whoever may exercise the membership rights at the time
// of the decision, or up to a day of the business year. Only the panel keeps the two
// exclusive; the model accepts either, both or neither.

#include "founding/Utv4LOXMLCommon.h"

#ifndef Q_MOC_RUN

namespace tv::founding {

class TOsztalékraJogosult : public TLOParentedNodeHandler
{
public:
    TTrueBoolean *DöntéskorTagságiJog = nullptr;
    TLOXMLGMonthDay *DátumigTagságiJog = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

} // namespace tv::founding

#endif // Q_MOC_RUN
