#pragma once

// Sub-entries of the company-form sections that do not list persons: the type or form of
// the enterprise, share and bond data, the publication of announcements, the type of
// management, a transfer restriction, a foreign firm with its registering authority, a
// previous seat and the sports-branch designation of a foreign firm's branch.
//
// These classes only build their children; their state comes from the children and from
// the sub-entry's own check.

#include "request/Utv4Alrovatok.h"
#include "request/Utv4ElementTypes.h"
#include "request/Utv4PersonTypes.h"

// moc reads only ASCII names and has nothing to find here.
#ifndef Q_MOC_RUN

namespace tv::request {

// ---------------------------------------------------------------------------------------
// One mandatory value followed by the change date

// 1(01) "VállalatTípusa": the type of the enterprise.
class TAlrovat_01_01 : public TAlrovat
{
public:
    TAlrovat_01_01(TRovat *ParentRovat, int &Position);

    TtvParentedNodeHandler *VállalatTípus = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
};

// 2(01) "VállalatIrányításiForma": the form of its management.
class TAlrovat_01_02 : public TAlrovat
{
public:
    TAlrovat_01_02(TRovat *ParentRovat, int &Position);

    TtvParentedNodeHandler *Forma = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
};

// 3(10) "Részvényátruházás": a restriction on transferring shares.
class TAlrovat_10_03 : public TAlrovat
{
public:
    TAlrovat_10_03(TRovat *ParentRovat, int &Position);

    TtvParentedNodeHandler *Korlátozás = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
};

// 4(10) "BemutatóraSzólóRészvények": bearer shares.
class TAlrovat_10_04 : public TAlrovat
{
public:
    TAlrovat_10_04(TRovat *ParentRovat, int &Position);

    TRészvény *Részvény = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
};

// 5(10) "NévreSzólóRészvények": registered shares.
class TAlrovat_10_05 : public TAlrovat
{
public:
    TAlrovat_10_05(TRovat *ParentRovat, int &Position);

    TRészvény *Részvény = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
};

// 6(10) "ÁtváltoztathatóKötvények": convertible bonds.
class TAlrovat_10_06 : public TAlrovat
{
public:
    TAlrovat_10_06(TRovat *ParentRovat, int &Position);

    TKötvény *Kötvény = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
};

// 7(10) "JegyzésiJogotBiztosítóKötvények": bonds with subscription rights.
class TAlrovat_10_07 : public TAlrovat
{
public:
    TAlrovat_10_07(TRovat *ParentRovat, int &Position);

    TKötvény *Kötvény = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
};

// 8(10) "HirdetményekKözzététele": how announcements are published.
class TAlrovat_10_08 : public TAlrovat
{
public:
    TAlrovat_10_08(TRovat *ParentRovat, int &Position);

    TtvParentedNodeHandler *KözzétételMódja = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
};

// 9(10) "ÜgyvezetésTípusa": the type of management.
class TAlrovat_10_09 : public TAlrovat
{
public:
    TAlrovat_10_09(TRovat *ParentRovat, int &Position);

    TtvParentedNodeHandler *RtÜgyvezetésTípusa = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
};

// 10(10) "RészvényekSzámaNévértéke": number and face value of the shares.
class TAlrovat_10_10 : public TAlrovat
{
public:
    TAlrovat_10_10(TRovat *ParentRovat, int &Position);

    TRészvényX *RészvényAdatok = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
};

// 1(16) "VízgazdálkodásiTársulatTípusa": the type of a water association.
class TAlrovat_16_01 : public TAlrovat
{
public:
    TAlrovat_16_01(TRovat *ParentRovat, int &Position);

    TtvParentedNodeHandler *VízgazdálkodásiTársulatTípus = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
};

// 3(20) "EuRtRészvény": the shares of a European company.
class TAlrovat_20_03 : public TAlrovat
{
public:
    TAlrovat_20_03(TRovat *ParentRovat, int &Position);

    TRészvényX *RészvényAdatok = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
};

// 4(20) "EuRtÁtváltoztathatóKötvény": its convertible bonds.
class TAlrovat_20_04 : public TAlrovat
{
public:
    TAlrovat_20_04(TRovat *ParentRovat, int &Position);

    TKötvény *Kötvény = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
};

// 5(20) "EuRtJegyzésiKötvény": its bonds with subscription rights.
class TAlrovat_20_05 : public TAlrovat
{
public:
    TAlrovat_20_05(TRovat *ParentRovat, int &Position);

    TKötvény *Kötvény = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
};

// 6(20) "EuRtHirdetményekKözzététele": how its announcements are published.
class TAlrovat_20_06 : public TAlrovat
{
public:
    TAlrovat_20_06(TRovat *ParentRovat, int &Position);

    TtvParentedNodeHandler *KözzétételMódja = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
};

// 8(20) "EuRtÜgyvezetésTípusa": its type of management.
class TAlrovat_20_08 : public TAlrovat
{
public:
    TAlrovat_20_08(TRovat *ParentRovat, int &Position);

    TtvParentedNodeHandler *RtÜgyvezetésTípusa = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
};

// 10(20) "RészvényÁtruházás": a restriction on transferring its shares.
class TAlrovat_20_10 : public TAlrovat
{
public:
    TAlrovat_20_10(TRovat *ParentRovat, int &Position);

    TtvParentedNodeHandler *Korlátozás = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
};

// 2(23) "EuSzövÜgyvezetésTípusa": the type of management of a European cooperative
// society (the element is "Típus" here).
class TAlrovat_23_02 : public TAlrovat
{
public:
    TAlrovat_23_02(TRovat *ParentRovat, int &Position);

    TtvParentedNodeHandler *Típus = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
};

// ---------------------------------------------------------------------------------------
// Foreign firm and its registering authority

// 1(12) "KülföldiVállalkozásAdatai": the foreign firm.
class TAlrovat_12_01 : public TAlrovat
{
public:
    TAlrovat_12_01(TRovat *ParentRovat, int &Position);

    TCégmutató *Cégmutató = nullptr;
    TtvParentedNodeHandler *KülföldiCégforma = nullptr;
    TNyilvántartóHatóság *NyilvántartóHatóság = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
};

// 1(17) "KülföldiVállalkozásFióktelepeAdatai": the foreign firm of a branch.
class TAlrovat_17_01 : public TAlrovat
{
public:
    TAlrovat_17_01(TRovat *ParentRovat, int &Position);

    TCégmutató *Cégmutató = nullptr;
    TtvParentedNodeHandler *KülföldiCégforma = nullptr;
    TNyilvántartóHatóság *NyilvántartóHatóság = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
};

// 1(22) "KülföldiSzékhelyűEuGazdaságiEgyesülés": a European economic interest grouping
// seated abroad.
class TAlrovat_22_01 : public TAlrovat
{
public:
    TAlrovat_22_01(TRovat *ParentRovat, int &Position);

    TCégmutató *Cégmutató = nullptr;
    TNyilvántartóHatóság *NyilvántartóHatóság = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
};

// 2(12) "KülföldiVállalkozástNyilvántartóHatóság": the foreign firm's registering authority.
class TAlrovat_12_02 : public TAlrovat
{
public:
    TAlrovat_12_02(TRovat *ParentRovat, int &Position);

    TtvParentedNodeHandler *Név = nullptr;
    TTagoltCím *TagoltCím = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
};

// 2(17) "KülföldiVállalkozásFióktelepétNyilvántartóHatóság": the authority registering the
// foreign firm of a branch.
class TAlrovat_17_02 : public TAlrovat
{
public:
    TAlrovat_17_02(TRovat *ParentRovat, int &Position);

    TtvParentedNodeHandler *Név = nullptr;
    TTagoltCím *TagoltCím = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
};

// ---------------------------------------------------------------------------------------
// Previous seat after a transfer of seat

// 2(19) "EuGazdaságiEgyesülésElőzőSzékhelyAdatai": the previous seat of a European economic
// interest grouping.
class TAlrovat_19_02 : public TAlrovat
{
public:
    TAlrovat_19_02(TRovat *ParentRovat, int &Position);

    TTagoltCím *TagoltCím = nullptr;
    TNyilvántartóHatóság *NyilvántartóHatóság = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
};

// 7(20) "EuRtElőzőSzékhelySzerintiAdatok": the previous seat of a European company.
class TAlrovat_20_07 : public TAlrovat
{
public:
    TAlrovat_20_07(TRovat *ParentRovat, int &Position);

    TTagoltCím *TagoltCím = nullptr;
    TNyilvántartóHatóság *NyilvántartóHatóság = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
};

// 1(23) "EuSzövSzékhelyÁthelyezés": the previous seat of a European cooperative society.
class TAlrovat_23_01 : public TAlrovat
{
public:
    TAlrovat_23_01(TRovat *ParentRovat, int &Position);

    TTagoltCím *TagoltCím = nullptr;
    TNyilvántartóHatóság *NyilvántartóHatóság = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
};

// ---------------------------------------------------------------------------------------
// Sports branch

// 4(17) "KülföldiVállalkozásFióktelepSportfióktelepMegjelölés": the sports-branch
// designation of a foreign firm's branch; no change date.
class TAlrovat_17_04 : public TAlrovat
{
public:
    TAlrovat_17_04(TRovat *ParentRovat, int &Position);

    TtvParentedNodeHandler *SportfióktelepMegjelölés = nullptr;
};

} // namespace tv::request

#endif // Q_MOC_RUN
