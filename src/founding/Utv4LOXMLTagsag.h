#pragma once

// The members: partners of a Bt, members of a Kft or Kkt, shareholders of a Zrt, the single
// founders, the owner of a sole proprietorship and the bailiffs, each with person data,
// contribution and, by company form, votes, business share, profit share and management.

#include "founding/Utv4LONamedSequence.h"
#include "founding/Utv4LOXMLFelosztas.h"
#include "founding/Utv4LOXMLGyules.h"
#include "founding/Utv4LOXMLHozzajarulas.h"
#include "founding/Utv4LOXMLTagsagInternal.h"
#include "founding/Utv4LOXMLUzletresz.h"
#include "founding/Utv4LOXMLVezetes.h"

#ifndef Q_MOC_RUN

namespace tv::founding {

// The partner of a Bt.
class TBTTag : public TLOParentedNodeHandler
{
public:
    TSzemély *SzemélyAdatok = nullptr;
    TVagyoniHozzájárulás *TörzsBetét = nullptr;
    TLOXMLNonNegativeInteger *SzavazatSzám = nullptr;
    TNyereségVeszteség *Részesedés = nullptr;
    TBTÜgyvezetés *Ügyvezetés = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

// The member of a Kkt.
class TKKTTag : public TLOParentedNodeHandler
{
public:
    TSzemély *SzemélyAdatok = nullptr;
    TVagyoniHozzájárulás *TörzsBetét = nullptr;
    TLOXMLNonNegativeInteger *SzavazatSzám = nullptr;
    TNyereségVeszteség *Részesedés = nullptr;
    TKKTÜgyvezetés *Ügyvezetés = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

// The member of a Kft.
class TKFTTag : public TLOParentedNodeHandler
{
public:
    TSzemély *SzemélyAdatok = nullptr;
    TTörzsBetét *TörzsBetét = nullptr;
    TÖnálló *Üzletrész = nullptr;
    TRészesedés *Részesedés = nullptr;
    TSzavazat *Szavazat = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

// The member of a bailiff's office: the vote before the business share.
class TVHITag : public TLOParentedNodeHandler
{
public:
    TVHISzemélyAdatok *SzemélyAdatok = nullptr;
    TTörzsBetét *TörzsBetét = nullptr;
    TSzavazat *Szavazat = nullptr;
    TÖnálló *Üzletrész = nullptr;
    TRészesedés *Részesedés = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

// The shareholder of a Zrt.
class TZRTTag : public TLOParentedNodeHandler
{
public:
    TSzemély *SzemélyAdatok = nullptr;
    TZrtVagyoniHozzájárulás *TörzsBetét = nullptr;
    TRészesedés *Részesedés = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

// The founder of a single-member Kft.
class TEKFTTag : public TLOParentedNodeHandler
{
public:
    TSzemély *SzemélyAdatok = nullptr;
    TETörzsBetét *TörzsBetét = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

// The founder of a single-member Zrt.
class TEZRTTag : public TLOParentedNodeHandler
{
public:
    TSzemély *SzemélyAdatok = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

// The founder of a single-member bailiff's office.
class TEVHITag : public TLOParentedNodeHandler
{
public:
    TVHISzemélyAdatok *SzemélyAdatok = nullptr;
    TETörzsBetét *TörzsBetét = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

// The owner of a sole proprietorship.
class TECTag : public TLOParentedNodeHandler
{
public:
    TSzemélyAdatok *SzemélyAdatok = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

// A run of at least 1 "Tag".
class TBTTagok : public TLOParentedNodeHandler
{
public:
    bool Changed() override;

    TNamedSequence *Tag = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

// A run of at least 2 "Tag".
class TKFTTagok : public TLOParentedNodeHandler
{
public:
    bool Changed() override;

    TNamedSequence *Tag = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

// A run of at least 2 "Tag".
class TKKTTagok : public TLOParentedNodeHandler
{
public:
    bool Changed() override;

    TNamedSequence *Tag = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

// A run of at least 2 "Tag".
class TVHITagok : public TLOParentedNodeHandler
{
public:
    bool Changed() override;

    TNamedSequence *Tag = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

// A run of at least 2 "Részvényes".
class TZRTTagok : public TLOParentedNodeHandler
{
public:
    bool Changed() override;

    TNamedSequence *Részvényes = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

} // namespace tv::founding

#endif // Q_MOC_RUN
