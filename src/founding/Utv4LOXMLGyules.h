#pragma once

// Members' meetings and general meetings: the chapter classes the document types bind. Until their content models
// are built they bind an element that is empty or holds only text; a child element
// is left unclaimed and fails the binding.

#include "founding/Utv4LOXMLBase.h"

#ifndef Q_MOC_RUN

namespace tv::founding {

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
