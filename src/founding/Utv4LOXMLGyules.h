#pragma once

// Members' meetings and general meetings. A member's votes are modelled; the chapter
// classes bind, until their content models are built, an element that is empty or holds
// only text, and a child element fails as unclaimed.

#include "founding/Utv4LOXMLCommon.h"

#ifndef Q_MOC_RUN

namespace tv::founding {

// A member's votes.
class TSzavazat : public TLOParentedNodeHandler
{
public:
    TLOXMLNonNegativeInteger *SzavazatSzám = nullptr;
    TPercent *SzavazatiArány = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

class TTagokGyűlése : public TLOParentedNodeHandler
{
};

class TTaggyűlés : public TTagokGyűlése
{
};

class TVHITaggyűlés : public TTagokGyűlése
{
};

class TKözgyűlés : public TTagokGyűlése
{
};

} // namespace tv::founding

#endif // Q_MOC_RUN
