#pragma once

// The registry's free text: the allowed character set, no leading blank, and a length
// limit where the schema sets one.

#include "founding/Utv4LOXMLBase.h"

#ifndef Q_MOC_RUN

namespace tv::founding {

class TCJSzovegCJSzöveg : public TLOParentedNodeHandler
{
public:
    // 0: no limit.
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int Value) { FMaxLength = Value; }

protected:
    void DoQueryState() override;

private:
    int FMaxLength = 0;
};

} // namespace tv::founding

#endif // Q_MOC_RUN
