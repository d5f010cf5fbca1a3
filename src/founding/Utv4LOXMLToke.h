#pragma once

// Capital, assets and shares: the chapter classes the document types bind. Until their content models
// are built they bind an element that is empty or holds only text; a child element
// is left unclaimed and fails the binding.

#include "founding/Utv4LOXMLBase.h"

#ifndef Q_MOC_RUN

namespace tv::founding {

class TTörzsTőke : public TLOParentedNodeHandler
{
};

class TVagyon : public TLOParentedNodeHandler
{
};

class TAlapTőke : public TLOParentedNodeHandler
{
};

class TEZRTAlapTőke : public TLOParentedNodeHandler
{
};

class TECTőke : public TLOParentedNodeHandler
{
};

class TRészvény : public TLOParentedNodeHandler
{
};

class TEZRTRészvény : public TRészvény
{
};

} // namespace tv::founding

#endif // Q_MOC_RUN
