#pragma once

// Company managers (holders of a commercial power of attorney).

#include "founding/Utv4LONamedSequence.h"
#include "founding/Utv4LOXMLCommon.h"

#ifndef Q_MOC_RUN

namespace tv::founding {

class TCégvezető : public TLOParentedNodeHandler, public ITSzemély
{
public:
    // Enters the root's natural-person list.
    void AfterConstruction() override;
    void GetTSzemély(TTSzemély &Személy) override;
    void SetTSzemély(const TTSzemély &Személy) override;

    TCJSzovegCJSzöveg *Név = nullptr;
    TTagoltCím *Lakcím = nullptr;
    TLOXMLDate *KinevezésIdőpontja = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

class TCégvezetők : public TLOParentedNodeHandler
{
public:
    // Anything entered, or a second manager, makes every manager show its errors.
    bool Changed() override;
    bool HasData() const override;

    TNamedSequence *Cégvezető = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

class TCégvezetőkKépviseletiJogMegadható : public TCégvezetők
{
public:
    // The flag, answered either way, makes the first manager mandatory.
    bool Changed() override;

    TLOXMLBoolean *ÁltalánosKépviseletiJogBiztosítható = nullptr;

protected:
    void CreateChildNodes() override;
    // Managers without the flag are an error, whatever the state before.
    void DoQueryState() override;
};

} // namespace tv::founding

#endif // Q_MOC_RUN
