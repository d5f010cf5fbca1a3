#pragma once

// Sub-entries of the company-form sections that list persons: the members of
// partnerships, associations, joint ventures, limited-liability companies and companies
// limited by shares, the co-owners of a business share, the persons of foreign firms and
// of bailiffs' and notaries' offices, the owner of a sole proprietorship, and the pledges
// on business shares.
//
// The member classes differ only in which of a fixed, ordered set of children they hold
// and in a few switches. Each class declares the fields of the children it holds; the
// shared base TTagAlrovat builds exactly those, in the one element order of the set, and
// carries the person-or-firm check and the tax-identifier and birth-date rules.

#include "request/Utv4AlrovatKepviselo.h"
#include "request/Utv4Alrovatok.h"
#include "request/Utv4ElementTypes.h"
#include "request/Utv4ElementTypesExtra.h"
#include "request/Utv4PersonTypes.h"

// moc reads only ASCII names and has nothing to find here.
#ifndef Q_MOC_RUN

namespace tv::request {

// ---------------------------------------------------------------------------------------
// Member sub-entries

// Switches of a member class.
enum TTagFlag : unsigned {
    // Exactly one of the natural person and the firm must be given.
    tfPersonOrFirm = 1u << 0,
    // The natural person is mandatory ("A természetes személy adatainak megadása kötelező.").
    tfPersonMandatory = 1u << 1,
    // In a registration request the person's birth date is mandatory.
    tfBirthDateInRegistration = 1u << 2,
    // AdjustTaxIdNeeded sets the firm's flags too (otherwise the person's only).
    tfTaxIdFirm = 1u << 3,
    // The class has AdjustBirthdateNeeded.
    tfAdjustBirthdate = 1u << 4,
};

// The children a member class may hold, in element order.
enum class TTagChild {
    CsatlakozásIdőpontja,
    FelelősségKorlátozása,
    SzavazatiJogMértéke,
    TermészetesSzemély,
    KözjegyzőTagokAdatai,
    Cégmutató,
    KözösKépviselő,
    Jogviszony,
    VáltozásIdőpontja,
    BizalmiVagyonkezelő,
    EgyéniVállalkozóiNyilvántartásiSzám,
};

namespace detail {
// Creates Child under Owner at Position, with its default; for the person also the
// settings that Flags ask for.
TtvParentedNodeHandler *CreateTagChild(TAlrovat *Owner, TTagChild Child, int &Position, unsigned Flags);
void CheckPersonOrFirm(TAlrovat *Owner, TTermészetesSzemély *Person, TCégmutató *Firm);
} // namespace detail

// Base of the member classes. D is the member class; it declares a public field for each
// child it holds (named as the element) and calls BuildTagChildren from its constructor.
template<class D, unsigned Flags>
class TTagAlrovat : public TAlrovat
{
public:
    TTagAlrovat(TRovat *ParentRovat, int &Position) : TAlrovat(ParentRovat, Position) {}

    // Called by the section panel when it binds the sub-entry (ANotify false) and after
    // the "Törölve" mark changed (ANotify true: the persons re-evaluate at once). Needed
    // in a registration request, and in a change request while not deleted.
    void AdjustTaxIdNeeded(bool ANotify)
    {
        D *d = static_cast<D *>(this);
        if constexpr ((Flags & tfTaxIdFirm) != 0)
            AdjustPersonTaxIdNeeded(this, TNeededRule::Registration, d->TermészetesSzemély, d->Cégmutató, ANotify);
        else
            AdjustPersonTaxIdNeeded(this, TNeededRule::Registration, d->TermészetesSzemély, nullptr, ANotify);
    }
    void AdjustBirthdateNeeded(bool ANotify)
        requires((Flags & tfAdjustBirthdate) != 0)
    {
        AdjustPersonIndexBirthdateNeeded(this, TNeededRule::Registration,
                                         static_cast<D *>(this)->TermészetesSzemély->Személymutató, ANotify);
    }

protected:
    void BuildTagChildren()
    {
        D *d = static_cast<D *>(this);
        int pos = 0;
        if constexpr (requires(D *x) { x->CsatlakozásIdőpontja; })
            Build(d->CsatlakozásIdőpontja, TTagChild::CsatlakozásIdőpontja, pos);
        if constexpr (requires(D *x) { x->FelelősségKorlátozása; })
            Build(d->FelelősségKorlátozása, TTagChild::FelelősségKorlátozása, pos);
        if constexpr (requires(D *x) { x->SzavazatiJogMértéke; })
            Build(d->SzavazatiJogMértéke, TTagChild::SzavazatiJogMértéke, pos);
        Build(d->TermészetesSzemély, TTagChild::TermészetesSzemély, pos);
        if constexpr (requires(D *x) { x->KözjegyzőTagokAdatai; })
            Build(d->KözjegyzőTagokAdatai, TTagChild::KözjegyzőTagokAdatai, pos);
        if constexpr (requires(D *x) { x->Cégmutató; })
            Build(d->Cégmutató, TTagChild::Cégmutató, pos);
        if constexpr (requires(D *x) { x->KözösKépviselő; })
            Build(d->KözösKépviselő, TTagChild::KözösKépviselő, pos);
        if constexpr (requires(D *x) { x->Jogviszony; })
            Build(d->Jogviszony, TTagChild::Jogviszony, pos);
        Build(d->VáltozásIdőpontja, TTagChild::VáltozásIdőpontja, pos);
        if constexpr (requires(D *x) { x->BizalmiVagyonkezelő; })
            Build(d->BizalmiVagyonkezelő, TTagChild::BizalmiVagyonkezelő, pos);
        if constexpr (requires(D *x) { x->EgyéniVállalkozóiNyilvántartásiSzám; })
            Build(d->EgyéniVállalkozóiNyilvántartásiSzám, TTagChild::EgyéniVállalkozóiNyilvántartásiSzám, pos);
        CheckNoMoreChildren(XMLNode(), pos);
    }

    void DoQueryState() override
    {
        if constexpr ((Flags & tfPersonOrFirm) != 0) {
            D *d = static_cast<D *>(this);
            detail::CheckPersonOrFirm(this, d->TermészetesSzemély, d->Cégmutató);
        }
        TAlrovat::DoQueryState();
    }

private:
    template<class T>
    void Build(T *&Field, TTagChild Child, int &Position)
    {
        Field = static_cast<T *>(detail::CreateTagChild(this, Child, Position, Flags));
    }
};

// 1(03) "KözkeresetiTársaságTagjai": a member of a general partnership.
class TAlrovat_03_01
    : public TTagAlrovat<TAlrovat_03_01, tfPersonOrFirm | tfBirthDateInRegistration | tfTaxIdFirm | tfAdjustBirthdate>
{
public:
    TAlrovat_03_01(TRovat *ParentRovat, int &Position);

    TTermészetesSzemély *TermészetesSzemély = nullptr;
    TCégmutató *Cégmutató = nullptr;
    TJogviszony *Jogviszony = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
    TtvParentedNodeHandler *BizalmiVagyonkezelő = nullptr;
};

// 1(06) "BetétiTársaságBeltagja": a general partner of a limited partnership.
class TAlrovat_06_01
    : public TTagAlrovat<TAlrovat_06_01, tfPersonOrFirm | tfBirthDateInRegistration | tfTaxIdFirm | tfAdjustBirthdate>
{
public:
    TAlrovat_06_01(TRovat *ParentRovat, int &Position);

    TTermészetesSzemély *TermészetesSzemély = nullptr;
    TCégmutató *Cégmutató = nullptr;
    TJogviszony *Jogviszony = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
    TtvParentedNodeHandler *BizalmiVagyonkezelő = nullptr;
};

// 2(06) "BetétiTársaságKültagja": a limited partner.
class TAlrovat_06_02
    : public TTagAlrovat<TAlrovat_06_02, tfPersonOrFirm | tfBirthDateInRegistration | tfTaxIdFirm | tfAdjustBirthdate>
{
public:
    TAlrovat_06_02(TRovat *ParentRovat, int &Position);

    TTermészetesSzemély *TermészetesSzemély = nullptr;
    TCégmutató *Cégmutató = nullptr;
    TJogviszony *Jogviszony = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
    TtvParentedNodeHandler *BizalmiVagyonkezelő = nullptr;
};

// 1(07) "EgyesülésTagjai": a member of an association.
class TAlrovat_07_01 : public TTagAlrovat<TAlrovat_07_01, tfPersonOrFirm | tfTaxIdFirm>
{
public:
    TAlrovat_07_01(TRovat *ParentRovat, int &Position);

    TDátum *CsatlakozásIdőpontja = nullptr;
    TtvParentedNodeHandler *FelelősségKorlátozása = nullptr;
    TTermészetesSzemély *TermészetesSzemély = nullptr;
    TCégmutató *Cégmutató = nullptr;
    TJogviszony *Jogviszony = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
    TtvParentedNodeHandler *BizalmiVagyonkezelő = nullptr;
};

// 1(08) "KözösVállalatTagjai": a member of a joint venture.
class TAlrovat_08_01 : public TTagAlrovat<TAlrovat_08_01, tfPersonOrFirm | tfTaxIdFirm | tfAdjustBirthdate>
{
public:
    TAlrovat_08_01(TRovat *ParentRovat, int &Position);

    TDátum *CsatlakozásIdőpontja = nullptr;
    TtvParentedNodeHandler *FelelősségKorlátozása = nullptr;
    TTermészetesSzemély *TermészetesSzemély = nullptr;
    TCégmutató *Cégmutató = nullptr;
    TJogviszony *Jogviszony = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
};

// 1(09) "KftTagokAdatai": a member of a limited-liability company.
class TAlrovat_09_01
    : public TTagAlrovat<TAlrovat_09_01, tfPersonOrFirm | tfBirthDateInRegistration | tfTaxIdFirm | tfAdjustBirthdate>
{
public:
    TAlrovat_09_01(TRovat *ParentRovat, int &Position);

    TtvParentedNodeHandler *SzavazatiJogMértéke = nullptr;
    TTermészetesSzemély *TermészetesSzemély = nullptr;
    TCégmutató *Cégmutató = nullptr;
    TtvParentedNodeHandler *KözösKépviselő = nullptr;
    TJogviszony *Jogviszony = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
    TtvParentedNodeHandler *BizalmiVagyonkezelő = nullptr;
    TEgyéniVállalkozóiNyilvántartásiSzám *EgyéniVállalkozóiNyilvántartásiSzám = nullptr;
};

// 3(09) "KftKözösTulajdonúÜzletrészTulajdonosai": a co-owner of a business share. Its
// firm's tax-number checks stay off.
class TAlrovat_09_03
    : public TTagAlrovat<TAlrovat_09_03, tfPersonOrFirm | tfBirthDateInRegistration | tfAdjustBirthdate>
{
public:
    TAlrovat_09_03(TRovat *ParentRovat, int &Position);

    TTermészetesSzemély *TermészetesSzemély = nullptr;
    TCégmutató *Cégmutató = nullptr;
    TJogviszony *Jogviszony = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
    TtvParentedNodeHandler *BizalmiVagyonkezelő = nullptr;
};

// 1(10) "RészvényesekAdatai": a shareholder.
class TAlrovat_10_01
    : public TTagAlrovat<TAlrovat_10_01, tfPersonOrFirm | tfBirthDateInRegistration | tfTaxIdFirm | tfAdjustBirthdate>
{
public:
    TAlrovat_10_01(TRovat *ParentRovat, int &Position);

    TtvParentedNodeHandler *SzavazatiJogMértéke = nullptr;
    TTermészetesSzemély *TermészetesSzemély = nullptr;
    TCégmutató *Cégmutató = nullptr;
    TJogviszony *Jogviszony = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
    TtvParentedNodeHandler *BizalmiVagyonkezelő = nullptr;
};

// 3(12) "KülföldiVállalkozásKépviselője": the representative of a foreign firm. Holds a
// person and a firm without insisting on one of them.
class TAlrovat_12_03 : public TTagAlrovat<TAlrovat_12_03, 0>
{
public:
    TAlrovat_12_03(TRovat *ParentRovat, int &Position);

    TTermészetesSzemély *TermészetesSzemély = nullptr;
    TCégmutató *Cégmutató = nullptr;
    TJogviszony *Jogviszony = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
};

// 2(16) "VízgazdálkodásiTársulatEllenőrzőBizottságiTagokAdatai": a member of a water
// association's audit committee, always a natural person.
class TAlrovat_16_02 : public TTagAlrovat<TAlrovat_16_02, tfPersonMandatory>
{
public:
    TAlrovat_16_02(TRovat *ParentRovat, int &Position);

    TTermészetesSzemély *TermészetesSzemély = nullptr;
    TJogviszony *Jogviszony = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
};

// 3(17) "KülföldiVállalkozásFióktelepénekVezetőTisztségviselői": an officer of a foreign
// firm's branch.
class TAlrovat_17_03 : public TTagAlrovat<TAlrovat_17_03, 0>
{
public:
    TAlrovat_17_03(TRovat *ParentRovat, int &Position);

    TTermészetesSzemély *TermészetesSzemély = nullptr;
    TCégmutató *Cégmutató = nullptr;
    TJogviszony *Jogviszony = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
};

// 1(18) "VégrehajtóIrodaTagjai": a member of a bailiffs' office.
class TAlrovat_18_01 : public TTagAlrovat<TAlrovat_18_01, tfPersonOrFirm | tfTaxIdFirm>
{
public:
    TAlrovat_18_01(TRovat *ParentRovat, int &Position);

    TTermészetesSzemély *TermészetesSzemély = nullptr;
    TCégmutató *Cégmutató = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
    TtvParentedNodeHandler *BizalmiVagyonkezelő = nullptr;
};

// 1(19) "EuGazdaságiEgyesülésTagjai": a member of a European economic interest grouping.
class TAlrovat_19_01 : public TTagAlrovat<TAlrovat_19_01, tfPersonOrFirm | tfTaxIdFirm>
{
public:
    TAlrovat_19_01(TRovat *ParentRovat, int &Position);

    TDátum *CsatlakozásIdőpontja = nullptr;
    TtvParentedNodeHandler *FelelősségKorlátozása = nullptr;
    TTermészetesSzemély *TermészetesSzemély = nullptr;
    TCégmutató *Cégmutató = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
    TtvParentedNodeHandler *BizalmiVagyonkezelő = nullptr;
};

// 1(20) "EuRtRészvényesekAdatai": a shareholder of a European company.
class TAlrovat_20_01
    : public TTagAlrovat<TAlrovat_20_01, tfPersonOrFirm | tfBirthDateInRegistration | tfTaxIdFirm | tfAdjustBirthdate>
{
public:
    TAlrovat_20_01(TRovat *ParentRovat, int &Position);

    TtvParentedNodeHandler *SzavazatiJogMértéke = nullptr;
    TTermészetesSzemély *TermészetesSzemély = nullptr;
    TCégmutató *Cégmutató = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
    TtvParentedNodeHandler *BizalmiVagyonkezelő = nullptr;
};

// 1(21) "KözjegyzőiIrodaTagjai": a member of a notaries' office, always a natural person.
class TAlrovat_21_01 : public TTagAlrovat<TAlrovat_21_01, tfPersonMandatory>
{
public:
    TAlrovat_21_01(TRovat *ParentRovat, int &Position);

    TTermészetesSzemély *TermészetesSzemély = nullptr;
    TKözjegyzőTagokAdatai *KözjegyzőTagokAdatai = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
    TtvParentedNodeHandler *BizalmiVagyonkezelő = nullptr;
};

// 2(22) "KülföldiSzékhelyűEuGazdaságiEgyesülésKépviselete": the representative of a
// European economic interest grouping seated abroad. Its firm's tax-number checks stay off.
class TAlrovat_22_02 : public TTagAlrovat<TAlrovat_22_02, tfPersonOrFirm>
{
public:
    TAlrovat_22_02(TRovat *ParentRovat, int &Position);

    TTermészetesSzemély *TermészetesSzemély = nullptr;
    TCégmutató *Cégmutató = nullptr;
    TJogviszony *Jogviszony = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
};

// ---------------------------------------------------------------------------------------
// Owner of a sole proprietorship, member of a bailiffs' office

// 1(11) "Cégtulajdonos": the owner of a sole proprietorship. The delivery agent's
// tax-identifier requirement follows the owner's.
class TAlrovat_11_01 : public TAlrovat
{
public:
    TAlrovat_11_01(TRovat *ParentRovat, int &Position);

    void AdjustTaxIdNeeded(bool ANotify);
    void AdjustBirthdateNeeded(bool ANotify);

    TSzemélymutató *Személymutató = nullptr;
    TKézbesítésiMegbízott *KézbesítésiMegbízott = nullptr;
    TtvParentedNodeHandler *EgyéniCégTagja = nullptr;
    TEgyéniVállalkozóiNyilvántartásiSzám *EgyéniVállalkozóiNyilvántartásiSzám = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

private:
    void OwnerTaxIDNeededChanged();
    void OwnerVerifyTaxIDChanged();
};

// 2(18) "VégrehajtóIrodaÖnállóBíróságiVégrehajtóTagjánakAdatai": an independent bailiff
// member of a bailiffs' office, with the extent of the voting right in whole per cents.
class TAlrovat_18_02 : public TAlrovat
{
public:
    TAlrovat_18_02(TRovat *ParentRovat, int &Position);

    void AdjustTaxIdNeeded(bool ANotify);

    TSzemélymutató *Személymutató = nullptr;
    TtvParentedNodeHandler *SzavazatiJogTerjedelme = nullptr;
    TSzolgálatiHely *SzolgálatiHely = nullptr;
    TJogviszony *Jogviszony = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    void DoQueryState() override;
};

// ---------------------------------------------------------------------------------------
// Pledges on business shares

// 2(09) "ÜzletrészenJelzálog": a pledge on a business share. The amount and its
// currency go together.
class TAlrovat_09_02 : public TAlrovat
{
public:
    TAlrovat_09_02(TRovat *ParentRovat, int &Position);

    // The pledgor's and the pledgee's persons and firms all follow the same value.
    void AdjustTaxIdNeeded(bool ANotify);
    void AdjustBirthdateNeeded(bool ANotify);

    TZálogkötelezett *Zálogkötelezett = nullptr;
    TZálogjogosult *Zálogjogosult = nullptr;
    TtvParentedNodeHandler *Összeg = nullptr;
    TPénznem *Pénznem = nullptr;
    TtvParentedNodeHandler *ÜzletrésztTerhelőTilalomTípus = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;

protected:
    void DoQueryState() override;
};

// 4(09) "ÜzletrészenAlzálog": a sub-pledge on a business share, without amount.
class TAlrovat_09_04 : public TAlrovat
{
public:
    TAlrovat_09_04(TRovat *ParentRovat, int &Position);

    void AdjustTaxIdNeeded(bool ANotify);
    void AdjustBirthdateNeeded(bool ANotify);

    TZálogkötelezett *Zálogkötelezett = nullptr;
    TZálogjogosult *Zálogjogosult = nullptr;
    TVáltozásIdőpontja *VáltozásIdőpontja = nullptr;
    TtvParentedNodeHandler *ÜzletrésztTerhelőTilalomTípus = nullptr;
};

} // namespace tv::request

#endif // Q_MOC_RUN
