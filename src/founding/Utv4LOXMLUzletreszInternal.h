#pragma once

// One jointly owned business share: its size, the names of its holders and the holders'
// joint representative.

#include "founding/Utv4LONamedSequence.h"
#include "founding/Utv4LOXMLCommon.h"

#ifndef Q_MOC_RUN

namespace tv::founding {

// The holders of a joint share: at least one "TagNév".
class TJogosultak : public TLOParentedNodeHandler
{
public:
    bool Changed() override;
    bool HasData() const override;

    TNamedSequence *TagNév = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

// The holders' joint representative: a natural person whose messages name the role.
class TKözösKépviselő : public TTermészetesSzemély
{
protected:
    void CreateChildNodes() override;
};

class TKözös : public TLOParentedNodeHandler
{
public:
    // Also shows the share's errors exactly while it carries data or is required.
    bool Changed() override;

    TPercent *ÜzletrészMértéke = nullptr;
    TJogosultak *Jogosultak = nullptr;
    TKözösKépviselő *KözösKépviselő = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

} // namespace tv::founding

#endif // Q_MOC_RUN
