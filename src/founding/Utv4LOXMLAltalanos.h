#pragma once

// General data of the company: names, seat, place of central administration, premises
// and branches; the short names in every type but the bailiff's offices.

#include "founding/Utv4LOXMLAltalanosInternal.h"

#ifndef Q_MOC_RUN

namespace tv::founding {

class TVHIÁltalánosAdatok : public TLOParentedNodeHandler
{
public:
    TCJSzovegCJSzöveg *Cégnév = nullptr;
    TCJSzovegCJSzöveg *CégIdegenNeve = nullptr;
    TTagoltCím *Székhely = nullptr;
    TKözpontiÜgyintézésHelye *KözpontiÜgyintézésHelye = nullptr;
    TCégTelephelyek *CégTelephelyek = nullptr;
    TCégFióktelepek *CégFióktelepek = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

// The short names stand after the branches: loading moves them there.
class TÁltalánosAdatok : public TVHIÁltalánosAdatok
{
public:
    TCJSzovegCJSzöveg *CégRövidNeve = nullptr;
    TCJSzovegCJSzöveg *CégIdegenRövidNeve = nullptr;

protected:
    void CreateChildNodes() override;
};

} // namespace tv::founding

#endif // Q_MOC_RUN
