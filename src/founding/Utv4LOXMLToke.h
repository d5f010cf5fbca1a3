#pragma once

// The capital chapter: registered capital, assets, share capital with the issued shares,
// and the capital of a sole proprietorship, each split into a cash and a non-cash part;
// the valuation of non-cash contributions to a single-member Zrt.

#include "founding/Utv4LOXMLHozzajarulas.h"
#include "founding/Utv4LOXMLKonyvvizsgalo.h"

#ifndef Q_MOC_RUN

namespace tv::founding {

namespace Toke {

// The non-cash part of the capital: an amount and its percentage.
class TNemPénzbeliVagyoniHozzájárulás : public TLOParentedNodeHandler
{
public:
    TMoneyType *Összege = nullptr;
    TPercent *Aránya = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

} // namespace Toke

// Who valued the non-cash contributions: an expert person or an expert firm. The choice
// lives only in memory; an untouched valuation shows no state.
class TNemPénzbeliVagyoniHozzájárulásÉrtékelése : public TLOParentedNodeHandler
{
public:
    TSzemélyTípus SzemélyTípus() const { return FSzemélyTípus; }
    void SetSzemélyTípus(TSzemélyTípus Value);
    bool Changed() override;
    // A chosen kind of expert is data, as in Changed.
    bool HasData() const override;

    TSzakértőTermészetesSzemély *TermészetesSzemély = nullptr;
    TSzakértőCégmutató *Cégmutató = nullptr;

protected:
    TLOChildTable ChildTable() const override;
    void CreateChildNodes() override;

private:
    TSzemélyTípus FSzemélyTípus = sztNone;
};

class TZrtNemPénzbeliVagyoniHozzájárulás : public TLOParentedNodeHandler
{
public:
    TMoneyType *Összege = nullptr;
    TPercent *Aránya = nullptr;
    TNemPénzbeliVagyoniHozzájárulásÉrtékelése *Értékelése = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

class TTörzsTőke : public TLOParentedNodeHandler
{
public:
    TMoneyType *Összeg = nullptr;
    TMoneyType *PénzbeliVagyoniBetétÖsszege = nullptr;
    Toke::TNemPénzbeliVagyoniHozzájárulás *NemPénzbeliVagyoniHozzájárulás = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

// The assets of a Bt or Kkt: the non-cash part is a plain amount.
class TVagyon : public TLOParentedNodeHandler
{
public:
    TMoneyType *Összeg = nullptr;
    TMoneyType *PénzbeliVagyoniBetétÖsszege = nullptr;
    TMoneyType *NemPénzbeliVagyoniHozzájárulás = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

class TAlapTőke : public TLOParentedNodeHandler
{
public:
    TMoneyType *Összeg = nullptr;
    TMoneyType *PénzbeliVagyoniBetétÖsszege = nullptr;
    TZrtNemPénzbeliVagyoniHozzájárulás *NemPénzbeliVagyoniHozzájárulás = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

class TEZRTAlapTőke : public TLOParentedNodeHandler
{
public:
    TMoneyType *Összeg = nullptr;
    TPénzbeliVagyoniBetét *PénzbeliVagyoniHozzájárulás = nullptr;
    TNamedSequence *NemPénzbeliVagyoniHozzájárulás = nullptr;
    TNemPénzbeliVagyoniHozzájárulásÉrtékelése *Értékelés = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

class TECTőke : public TLOParentedNodeHandler
{
public:
    TMoneyType *Összeg = nullptr;
    TMoneyType *PénzbeliVagyoniBetétÖsszege = nullptr;
    TNamedSequence *NemPénzbeliVagyoniHozzájárulás = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

// "Nyomdai" or "Dematerializált".
class TRészvényElőállítása : public TLOParentedNodeHandler
{
public:
    bool IsNyomdai() const;
    bool IsDematerializált() const;
};

class TRészvény : public TLOParentedNodeHandler
{
public:
    TNumber *Darabszám = nullptr;
    TMoneyType *Névérték = nullptr;
    TMoneyType *KibocsátásiÉrték = nullptr;
    TRészvényElőállítása *Előállítása = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

class TEZRTRészvény : public TRészvény
{
public:
    TNumber *PénzbeliVagyoniHozzájárulásUtán = nullptr;
    TNumber *NemPénzbeliVagyoniHozzájárulásUtán = nullptr;

protected:
    void CreateChildNodes() override;
};

} // namespace tv::founding

#endif // Q_MOC_RUN
