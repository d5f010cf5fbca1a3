#pragma once

// Members and founders: the chapter classes the document types bind. Until their content models
// are built they bind an element that is empty or holds only text; a child element
// is left unclaimed and fails the binding.

#include "founding/Utv4LOXMLBase.h"

#ifndef Q_MOC_RUN

namespace tv::founding {

class TBTTagok : public TLOParentedNodeHandler
{
};

class TKFTTagok : public TLOParentedNodeHandler
{
};

class TKKTTagok : public TLOParentedNodeHandler
{
};

class TVHITagok : public TLOParentedNodeHandler
{
};

class TZRTTagok : public TLOParentedNodeHandler
{
};

class TEKFTTag : public TLOParentedNodeHandler
{
};

class TEZRTTag : public TLOParentedNodeHandler
{
};

class TEVHITag : public TLOParentedNodeHandler
{
};

class TECTag : public TLOParentedNodeHandler
{
};

} // namespace tv::founding

#endif // Q_MOC_RUN
