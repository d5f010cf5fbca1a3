#pragma once

// Parts of the general data: the place of central administration, the premises and the
// branches.

#include "founding/Utv4LONamedSequence.h"
#include "founding/Utv4LOXMLCommon.h"

#ifndef Q_MOC_RUN

namespace tv::founding {

class TKözpontiÜgyintézésHelye : public TLOParentedNodeHandler
{
public:
    // An untouched address here shows no errors. (HasData is the inherited one: the same
    // answer, the displays left alone.)
    bool Changed() override;

    TTrueBoolean *MegegyezikASzekhellyel = nullptr;
    TTagoltCím *Cím = nullptr;

protected:
    TLOChildTable ChildTable() const override;
    void DoQueryState() override;
};

class TFióktelep : public TLOParentedNodeHandler
{
public:
    TCJSzovegCJSzöveg *Név = nullptr;
    TTagoltCím *Cím = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

class TCégTelephelyek : public TLOParentedNodeHandler
{
public:
    bool Changed() override;
    bool HasData() const override;

    TNamedSequence *Telephely = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

class TCégFióktelepek : public TLOParentedNodeHandler
{
public:
    bool Changed() override;
    bool HasData() const override;

    TNamedSequence *Fióktelep = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

} // namespace tv::founding

#endif // Q_MOC_RUN
