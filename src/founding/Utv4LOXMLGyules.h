#pragma once

// Members' meetings and general meetings: a member's votes, and the decision-making body of
// the partnerships, the Kft, the bailiff's office and the Zrt.

#include "founding/Utv4LOXMLCommon.h"
#include "founding/Utv4LOXMLGyulesInternal.h"

#ifndef Q_MOC_RUN

namespace tv::founding {

// A member's votes.
class TSzavazat : public TLOParentedNodeHandler
{
public:
    TLOXMLNonNegativeInteger *SzavazatSzám = nullptr;
    TPercent *SzavazatiArány = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

// The partners' meeting of a Bt or Kkt, and what every other meeting has.
class TTagokGyűlése : public TLOParentedNodeHandler
{
public:
    TLOXMLBoolean *DöntéshozatalGyűlésenKivülIs = nullptr;
    TÖsszehívás *Összehívás = nullptr;
    THelyszín *Helyszín = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

// The members' meeting of a Kft.
class TTaggyűlés : public TTagokGyűlése
{
public:
    TMegismételtTaggyűlésNapja *MegismételtTaggyűlésNapja = nullptr;

protected:
    void CreateChildNodes() override;
};

// The members' meeting of a bailiff's office with several members.
class TVHITaggyűlés : public TTagokGyűlése
{
public:
    TMegismételtTaggyűlésNapja *MegismételtTaggyűlésNapja = nullptr;
    TMoneyType *Értékhatár = nullptr;

protected:
    void CreateChildNodes() override;
};

// The general meeting of a Zrt.
class TKözgyűlés : public TTagokGyűlése
{
public:
    TMegismételtKözgyűlésNapja *MegismételtKözgyűlésNapja = nullptr;
    TLOXMLBoolean *ElektronikusMeghívó = nullptr;

protected:
    void CreateChildNodes() override;
};

} // namespace tv::founding

#endif // Q_MOC_RUN
