#pragma once

// Business shares. A member's own share is modelled; the chapter class binds, until its
// content model is built, an element that is empty or holds only text, and a child
// element fails as unclaimed.

#include "founding/Utv4LOXMLCommon.h"

#ifndef Q_MOC_RUN

namespace tv::founding {

// A member's own business share.
class TÖnálló : public TLOParentedNodeHandler
{
public:
    TPercent *ÜzletrészMértéke = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

class TKözösÜzletrész : public TLOParentedNodeHandler
{
};

} // namespace tv::founding

#endif // Q_MOC_RUN
