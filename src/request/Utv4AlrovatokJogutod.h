#pragma once

// Sub-entries of the general-data sections on predecessors and successors (16, 22 and the
// cross-border 63, 64), chamber membership (18), dissolution without successor (25) and
// voluntary liquidation (26).

#include "core/model/Utv4Rovat.h"

#ifndef Q_MOC_RUN

namespace tv::request {

class TCégjegyzékszám2;
class TEUID;
class TTagoltCím;
class TDátum;

// Section 16, "Jogelőd": a domestic legal predecessor.
class TAlrovat_16 : public TAlrovat
{
public:
    TAlrovat_16(TRovat *Rovat, int &Position);

    TtvParentedNodeHandler *JogutódlásTípus = nullptr;
    TCégjegyzékszám2 *Cégjegyzékszám = nullptr;
    TEUID *EUID = nullptr;
    TtvParentedNodeHandler *NincsEUID = nullptr;
    TtvParentedNodeHandler *JogelődElnevezése = nullptr;
    TTagoltCím *TagoltCím = nullptr;
    TDátum *ÁtalakulásDátuma = nullptr;

protected:
    void DoQueryState() override;
    void DoCheckWarning() override;
};

// Section 18, "KamaraiTagság": the chamber the company is a member of.
class TAlrovat_18 : public TAlrovat
{
public:
    TAlrovat_18(TRovat *Rovat, int &Position);

    TtvParentedNodeHandler *Név = nullptr;
    TtvParentedNodeHandler *Számjel = nullptr;
};

// Section 22, "Jogutód": a domestic legal successor. The registration number becomes
// mandatory once an EUID or its absence mark is given.
class TAlrovat_22 : public TAlrovat
{
public:
    TAlrovat_22(TRovat *Rovat, int &Position);

    TtvParentedNodeHandler *JogutódlásTípus = nullptr;
    TCégjegyzékszám2 *Cégjegyzékszám = nullptr;
    TEUID *EUID = nullptr;
    TtvParentedNodeHandler *NincsEUID = nullptr;
    TtvParentedNodeHandler *JogutódElnevezése = nullptr;
    TTagoltCím *TagoltCím = nullptr;
    TDátum *ÁtalakulásDátuma = nullptr;

protected:
    void DoQueryState() override;
    void DoCheckWarning() override;
};

// Section 25, "JogutódNélküliMegszűnés": when the dissolution without successor was decided.
class TAlrovat_25 : public TAlrovat
{
public:
    TAlrovat_25(TRovat *Rovat, int &Position);

    TDátum *ElhatározásDátuma = nullptr;
};

// Section 26, "Végelszámolás": voluntary liquidation.
class TAlrovat_26 : public TAlrovat
{
public:
    TAlrovat_26(TRovat *Rovat, int &Position);

    TDátum *VégelszámolásKezdete = nullptr;
    TDátum *VégelszámolásVége = nullptr;
    TtvParentedNodeHandler *TovábbiakbanNemEgyszerűsített = nullptr;
    TtvParentedNodeHandler *Fennmarad = nullptr;
};

// Section 63, "TőkeegyesítőJogelőd": a predecessor capital company of a cross-border conversion.
class TAlrovat_63 : public TAlrovat
{
public:
    TAlrovat_63(TRovat *Rovat, int &Position);

    TtvParentedNodeHandler *TőkeegyesítőJogutódlásTípus = nullptr;
    TCégjegyzékszám2 *Cégjegyzékszám = nullptr;
    TEUID *EUID = nullptr;
    TtvParentedNodeHandler *NincsEUID = nullptr;
    TtvParentedNodeHandler *KülföldiNyilvántartásiSzám = nullptr;
    TtvParentedNodeHandler *KülföldiNyilvántartóHatóságNeve = nullptr;
    TtvParentedNodeHandler *TársaságElnevezése = nullptr;
    TTagoltCím *TagoltCím = nullptr;
    TtvParentedNodeHandler *TársaságiForma = nullptr;
    TDátum *ÁtalakulásDátuma = nullptr;

protected:
    void DoQueryState() override;
    void DoCheckWarning() override;
};

// Section 64, "TőkeegyesítőJogutód": a successor capital company of a cross-border
// conversion. The registration number and the foreign registry data become mandatory once
// any identifier is given.
class TAlrovat_64 : public TAlrovat
{
public:
    TAlrovat_64(TRovat *Rovat, int &Position);

    TtvParentedNodeHandler *TőkeegyesítőJogutódlásTípus = nullptr;
    TCégjegyzékszám2 *Cégjegyzékszám = nullptr;
    TtvParentedNodeHandler *KülföldiNyilvántartásiSzám = nullptr;
    TtvParentedNodeHandler *KülföldiNyilvántartóHatóságNeve = nullptr;
    TEUID *EUID = nullptr;
    TtvParentedNodeHandler *NincsEUID = nullptr;
    TtvParentedNodeHandler *TársaságElnevezése = nullptr;
    TTagoltCím *TagoltCím = nullptr;
    TtvParentedNodeHandler *TársaságiForma = nullptr;
    TDátum *ÁtalakulásDátuma = nullptr;

protected:
    void DoQueryState() override;
    void DoCheckWarning() override;
};

} // namespace tv::request

#endif // Q_MOC_RUN
