#pragma once

// What each member brings into the company: the total, a cash part and any number of
// non-cash contributions. The element is "TörzsBetét" in every member; its class depends
// on the company form.

#include "founding/Utv4LONamedSequence.h"
#include "founding/Utv4LOXMLCommon.h"
#include "founding/Utv4LOXMLHozzajarulasInternal.h"

#ifndef Q_MOC_RUN

namespace tv::founding {

// At foundation, or by a date: exactly one.
class TRendelkezésreBocsátás : public TLOParentedNodeHandler
{
public:
    TTrueBoolean *Alapításkor = nullptr;
    TLOXMLDate *Dátumig = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

// Where the cash is paid.
class TBefizetésHelye : public TLOParentedNodeHandler
{
public:
    bool IsPénzforgalmiSzámla() const;
    bool IsHáziPénztár() const;
};

class TPénzbeliVagyoniBetét : public TLOParentedNodeHandler
{
public:
    TMoneyType *Összeg = nullptr;
    TMoneyType *BejegyzésigSzolgáltatandóÖsszeg = nullptr;
    TLOXMLDate *FennmaradóÖsszegBefizetésiHatáridő = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

class TPénzbeliVagyoniBetétBefizetésHelyével : public TPénzbeliVagyoniBetét
{
public:
    TBefizetésHelye *BefizetésHelye = nullptr;

protected:
    void CreateChildNodes() override;
};

class TPénzbeliVagyoniBetétRendelkezésreBocsátással : public TLOParentedNodeHandler
{
public:
    TMoneyType *Összeg = nullptr;
    TBefizetésHelye *BefizetésHelye = nullptr;
    TLOXMLDate *RendelkezésreBocsátás = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

namespace Hozzajarulas {

// A non-cash contribution: what and how much.
class TNemPénzbeliVagyoniHozzájárulás : public TLOParentedNodeHandler
{
public:
    TCJSzovegCJSzöveg *Megnevezés = nullptr;
    TMoneyType *Érték = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

} // namespace Hozzajarulas

class TNemPénzbeliVagyoniHozzájárulásRendelkezésreBocsátással : public Hozzajarulas::TNemPénzbeliVagyoniHozzájárulás
{
public:
    TRendelkezésreBocsátás *RendelkezésreBocsátás = nullptr;

protected:
    void CreateChildNodes() override;
};

// A Bt or Kkt partner's: handed over at a date.
class TTagNemPénzbeliVagyoniHozzájárulás : public Hozzajarulas::TNemPénzbeliVagyoniHozzájárulás
{
public:
    TLOXMLDate *RendelkezésreBocsátás = nullptr;

protected:
    void CreateChildNodes() override;
};

// Members of a Kft or bailiff's office.
class TTörzsBetét : public TLOParentedNodeHandler
{
public:
    bool Changed() override;

    TMoneyType *Összeg = nullptr;
    TPénzbeliVagyoniBetétBefizetésHelyével *PénzbeliVagyoniBetét = nullptr;
    TNamedSequence *NemPénzbeliVagyoniHozzájárulás = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

// Single founders of a Kft or bailiff's office.
class TETörzsBetét : public TLOParentedNodeHandler
{
public:
    bool Changed() override;

    TMoneyType *Összeg = nullptr;
    TPénzbeliVagyoniBetétBefizetésHelyével *PénzbeliVagyoniBetét = nullptr;
    TNamedSequence *NemPénzbeliVagyoniHozzájárulás = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

// Partners of a Bt and members of a Kkt; the amount is "Összege" here.
class TVagyoniHozzájárulás : public TLOParentedNodeHandler
{
public:
    bool Changed() override;

    TMoneyType *Összege = nullptr;
    TPénzbeliVagyoniBetétRendelkezésreBocsátással *PénzbeliVagyoniBetét = nullptr;
    TNamedSequence *NemPénzbeliVagyoniHozzájárulás = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

// Shareholders of a Zrt.
class TZrtVagyoniHozzájárulás : public TLOParentedNodeHandler
{
public:
    bool Changed() override;

    TMoneyType *Összeg = nullptr;
    TPénzbeliVagyoniBetét *PénzbeliVagyoniBetét = nullptr;
    TNamedSequence *NemPénzbeliVagyoniHozzájárulás = nullptr;
    TRészvények *Részvények = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

} // namespace tv::founding

#endif // Q_MOC_RUN
