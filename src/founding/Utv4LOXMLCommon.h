#pragma once

// Structured elements that many chapters reuse: persons (natural or legal), persons with a
// mandate, the mandate and its duration, amounts, numbers in figures and words,
// percentages, addresses, the place of publication, the date and place of signing.
// Natural and legal persons register with the root so that the pickers can offer them.

#include "core/model/Utv4Records.h"
#include "founding/Utv4CGJSZCegjegyzekszam.h"
#include "founding/Utv4CJSzovegCJSzoveg.h"
#include "founding/Utv4LOXMLBuiltinTypes.h"
#include "founding/Utv4NYSZNyilvantartasiSzam.h"
#include "founding/Utv4PNPenznem.h"
#include "founding/Utv4TCTagoltCim.h"

#ifndef Q_MOC_RUN

namespace tv::founding {

// A flag that is either absent or "true". "1" is read as "true"; an empty element (a new
// document creates it so) stays empty; any other text ends the binding.
class TTrueBoolean : public TLOParentedNodeHandler
{
public:
    void AfterConstruction() override;
    bool IsTrue() const;
    // Sends no change report: the caller does.
    void SetTrue();
};

// A percentage: a decimal of at most four digits, two after the point, from 0 to 100.
class TPercent : public TLOXMLDecimal
{
protected:
    void DoQueryState() override;
};

class TKözleményHelye : public TLOParentedNodeHandler
{
public:
    bool IsCégközlöny() const;
    bool IsSajátHonlap() const;

protected:
    void DoQueryState() override;
};

class TMegbízatásTípusa : public TLOParentedNodeHandler
{
public:
    bool IsMegbízásiJogviszony() const;
    bool IsMunkaviszony() const;

protected:
    void DoQueryState() override;
};

// An address wrapper: its mandatory message is its inner address's.
class TTagoltCím : public TLOParentedNodeHandler
{
public:
    QString GetMandatoryMessage() const override;
    void SetMandatoryMessage(const QString &Value) override;

    TTCTagoltCím *TagoltCím = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

class TTermészetesSzemély : public TLOParentedNodeHandler, public ITSzemély
{
public:
    // Enters the root's natural-person list.
    void AfterConstruction() override;
    bool Clear() override;
    void GetTSzemély(TTSzemély &Személy) override;
    void SetTSzemély(const TTSzemély &Személy) override;

    TCJSzovegCJSzöveg *Név = nullptr;
    TTagoltCím *Lakcím = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

class TCégmutató : public TLOParentedNodeHandler, public INTSzemély
{
public:
    // Enters the root's legal-person list.
    void AfterConstruction() override;
    bool Clear() override;
    void GetNTSzemély(TNTSzemély &Személy) override;
    void SetNTSzemély(const TNTSzemély &Személy) override;

    TCJSzovegCJSzöveg *Elnevezés = nullptr;
    TNYSZNyilvántartásiSzám *NyilvántartásiSzám = nullptr;
    TCGJSZCégjegyzékszám *Cégjegyzékszám = nullptr;
    TTagoltCím *Székhely = nullptr;
    TTermészetesSzemély *KépviseletreJogosult = nullptr;

protected:
    TLOChildTable ChildTable() const override;
    void DoQueryState() override;
};

enum TSzemélyTípus { sztNone, sztTermészetesSzemély, sztCégmutató };

// A natural or a legal person; which one the user chose lives only in memory.
class TSzemély : public TLOParentedNodeHandler
{
public:
    TSzemélyTípus SzemélyTípus() const { return FSzemélyTípus; }
    // Choosing the kind alone makes the element count as filled in.
    void SetSzemélyTípus(TSzemélyTípus Value);
    bool Changed() override;
    bool Clear() override;

    TTermészetesSzemély *TermészetesSzemély = nullptr;
    TCégmutató *Cégmutató = nullptr;

protected:
    TLOChildTable ChildTable() const override;
    void CreateChildNodes() override;
    void DoQueryState() override;

private:
    TSzemélyTípus FSzemélyTípus = sztNone;
};

class TMegbízatásIdeje : public TLOParentedNodeHandler
{
public:
    bool Clear() override;

    TLOXMLDate *MegbízatásKezdete = nullptr;
    TTrueBoolean *Határozatlan = nullptr;
    TLOXMLDate *MegbízatásLejárta = nullptr;

protected:
    TLOChildTable ChildTable() const override;
    void DoQueryState() override;
};

class TMegbízatás : public TLOParentedNodeHandler
{
public:
    bool Clear() override;

    TMegbízatásTípusa *MegbízatásTípusa = nullptr;
    TMegbízatásIdeje *MegbízatásIdeje = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

// A person with a mandate.
class TMegbízott : public TSzemély
{
public:
    bool Clear() override;

    TMegbízatás *Megbízatás = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

class TMoneyType : public TLOParentedNodeHandler
{
public:
    TLOXMLDecimal *Számmal = nullptr;
    TCJSzovegCJSzöveg *Betűvel = nullptr;
    TPNPénznem *Pénznem = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

class TNumber : public TLOParentedNodeHandler
{
public:
    TLOXMLDecimal *Számmal = nullptr;
    TCJSzovegCJSzöveg *Betűvel = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

class TKelt : public TLOParentedNodeHandler
{
public:
    TCJSzovegCJSzöveg *Hely = nullptr;
    TLOXMLDate *Dátum = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

} // namespace tv::founding

#endif // Q_MOC_RUN
