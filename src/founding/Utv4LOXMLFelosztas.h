#pragma once

// Distribution of profit. A member's shares of profit and loss are modelled; the chapter
// classes bind, until their content models are built, an element that is empty or holds
// only text, and a child element fails as unclaimed.

#include "founding/Utv4LOXMLCommon.h"

#ifndef Q_MOC_RUN

namespace tv::founding {

// A member's share of profit where it differs from the capital share.
class TRészesedés : public TLOParentedNodeHandler
{
public:
    TPercent *Arány = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

// A partner's share of profit and of loss.
class TNyereségVeszteség : public TLOParentedNodeHandler
{
public:
    TPercent *NyereségArány = nullptr;
    TPercent *VeszteségArány = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

class TEgyszemélyesNyereségFelosztás : public TLOParentedNodeHandler
{
};

class TNyereségFelosztás : public TEgyszemélyesNyereségFelosztás
{
};

class TECNyereségFelosztás : public TLOParentedNodeHandler
{
};

} // namespace tv::founding

#endif // Q_MOC_RUN
