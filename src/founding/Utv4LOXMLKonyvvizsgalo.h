#pragma once

// The auditor (a natural person or an audit firm, with the mandate's start and end), and
// the experts who value non-cash contributions.

#include "founding/Utv4LOXMLCommon.h"

#ifndef Q_MOC_RUN

namespace tv::founding {

class TKönyvvizsgálóTermészetesSzemély : public TTermészetesSzemély
{
public:
    bool Clear() override;

    TCJSzovegCJSzöveg *KamaraiNyilvántartásiSzám = nullptr;

protected:
    void CreateChildNodes() override;
};

// As the auditor, with an optional chamber number.
class TSzakértőTermészetesSzemély : public TTermészetesSzemély
{
public:
    bool Clear() override;

    TCJSzovegCJSzöveg *KamaraiNyilvántartásiSzám = nullptr;

protected:
    void CreateChildNodes() override;
};

// A firm with a responsible person; to the pickers both a legal person (with no
// registration number) and, as that person, a natural one.
template<typename TFelelős>
class TLOFelelősCégmutató : public TLOParentedNodeHandler, public INTSzemély, public ITSzemély
{
public:
    // Enters both of the root's person lists.
    void AfterConstruction() override;
    bool Clear() override;
    void GetNTSzemély(TNTSzemély &Személy) override;
    void SetNTSzemély(const TNTSzemély &Személy) override;
    void GetTSzemély(TTSzemély &Személy) override { FelelősSzemély->GetTSzemély(Személy); }
    void SetTSzemély(const TTSzemély &Személy) override { FelelősSzemély->SetTSzemély(Személy); }

    TCJSzovegCJSzöveg *Elnevezés = nullptr;
    TCGJSZCégjegyzékszám *Cégjegyzékszám = nullptr;
    TTagoltCím *Székhely = nullptr;
    TFelelős *FelelősSzemély = nullptr;

protected:
    TLOChildTable ChildTable() const override;
    void CreateChildNodes() override;
};

class TKönyvvizsgálóCégmutató : public TLOFelelősCégmutató<TKönyvvizsgálóTermészetesSzemély>
{
};

class TSzakértőCégmutató : public TLOFelelősCégmutató<TSzakértőTermészetesSzemély>
{
};

class TKönyvvizsgáló : public TLOParentedNodeHandler
{
public:
    TSzemélyTípus SzemélyTípus() const { return FSzemélyTípus; }
    void SetSzemélyTípus(TSzemélyTípus Value);
    // An auditor nobody touched shows no errors, although its dates are mandatory.
    bool Changed() override;
    bool HasData() const override;

    TKönyvvizsgálóTermészetesSzemély *TermészetesSzemély = nullptr;
    TKönyvvizsgálóCégmutató *Cégmutató = nullptr;
    TLOXMLDate *MegbízatásKezdete = nullptr;
    TLOXMLDate *MegbízatásVége = nullptr;

protected:
    TLOChildTable ChildTable() const override;
    void CreateChildNodes() override;

private:
    TSzemélyTípus FSzemélyTípus = sztNone;
};

extern template class TLOFelelősCégmutató<TKönyvvizsgálóTermészetesSzemély>;
extern template class TLOFelelősCégmutató<TSzakértőTermészetesSzemély>;

} // namespace tv::founding

#endif // Q_MOC_RUN
