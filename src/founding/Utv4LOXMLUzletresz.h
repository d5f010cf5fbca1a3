#pragma once

// Business shares: a member's own share, and the shares that several members hold jointly.

#include "founding/Utv4LONamedSequence.h"
#include "founding/Utv4LOXMLCommon.h"
#include "founding/Utv4LOXMLUzletreszInternal.h"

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

// The jointly owned shares: any number of "Üzletrész", whose status displays follow the run.
class TKözösÜzletrész : public TLOParentedNodeHandler
{
public:
    bool Changed() override;
    bool HasData() const override;

    TNamedSequence *Üzletrész = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

} // namespace tv::founding

#endif // Q_MOC_RUN
