#pragma once

// Management and representation: managing directors or a chief executive, office heads of
// a bailiff's office, the partners who manage a partnership, and the right of
// representation.

#include "founding/Utv4LONamedSequence.h"
#include "founding/Utv4LOXMLCommon.h"

#ifndef Q_MOC_RUN

namespace tv::founding {

// "Önálló" or "Együttes".
class TKépviseletiJog : public TLOParentedNodeHandler
{
public:
    bool IsÖnálló() const;
    bool IsEgyüttes() const;
};

// A partner's management of a Bt.
class TBTÜgyvezetés : public TLOParentedNodeHandler
{
public:
    TMegbízatás *Megbízatás = nullptr;
    TKépviseletiJog *Képviselet = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

// The same of a Kkt.
class TKKTÜgyvezetés : public TBTÜgyvezetés
{
};

class TÜgyvezető : public TMegbízott
{
public:
    bool Clear() override;

    TKépviseletiJog *KépviseletiJog = nullptr;

protected:
    void CreateChildNodes() override;
};

// As TÜgyvezető, with an optional right of representation; its Clear is TMegbízott's.
class TKFTÜgyvezető : public TMegbízott
{
public:
    TKépviseletiJog *KépviseletiJog = nullptr;

protected:
    void CreateChildNodes() override;
};

class TVezérigazgató : public TTermészetesSzemély
{
public:
    bool Clear() override;

    TMegbízatás *Megbízatás = nullptr;

protected:
    void CreateChildNodes() override;
};

// An office head of a bailiff's office; its Clear is TTermészetesSzemély's.
class TIrodavezető : public TTermészetesSzemély
{
public:
    TTagoltCím *HivataliHelyiség = nullptr;
    TMegbízatásIdeje *MegbízatásIdeje = nullptr;
    TKépviseletiJog *KépviseletiJog = nullptr;

protected:
    void CreateChildNodes() override;
};

class TKFTÜgyvezetés : public TLOParentedNodeHandler
{
public:
    TNamedSequence *Ügyvezető = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

enum TÜgyvezetőTípus { utNone, utÜgyvezető, utVezérigazgató };

// Managing directors or a chief executive: exactly one branch. The chosen branch lives
// only in memory.
class TZRTÜgyvezetés : public TLOParentedNodeHandler
{
public:
    TÜgyvezetőTípus ÜgyvezetőTípus() const { return FÜgyvezetőTípus; }
    void SetÜgyvezetőTípus(TÜgyvezetőTípus Value);
    bool Changed() override;
    bool HasData() const override;

    TNamedSequence *Ügyvezető = nullptr;
    TVezérigazgató *Vezérigazgató = nullptr;

protected:
    TLOChildTable ChildTable() const override;
    void CreateChildNodes() override;

private:
    TÜgyvezetőTípus FÜgyvezetőTípus = utNone;
};

enum TECÜgyvezetőTípus { ecutNone, ecutTag, ecutÜgyvezető };

// The owner himself with a mandate, or managing directors: exactly one branch.
class TECÜgyvezetés : public TLOParentedNodeHandler
{
public:
    TECÜgyvezetőTípus ÜgyvezetőTípus() const { return FÜgyvezetőTípus; }
    void SetÜgyvezetőTípus(TECÜgyvezetőTípus Value);
    bool Changed() override;
    bool HasData() const override;

    TMegbízatásIdeje *Megbízatás = nullptr;
    TNamedSequence *Ügyvezető = nullptr;

protected:
    TLOChildTable ChildTable() const override;
    void CreateChildNodes() override;

private:
    TECÜgyvezetőTípus FÜgyvezetőTípus = ecutNone;
};

class TVHIÜgyvezetés : public TLOParentedNodeHandler
{
public:
    TNamedSequence *Irodavezető = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

class TeVHIÜgyvezetés : public TLOParentedNodeHandler
{
public:
    TLOXMLDate *MegbízatásKezdete = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

} // namespace tv::founding

#endif // Q_MOC_RUN
