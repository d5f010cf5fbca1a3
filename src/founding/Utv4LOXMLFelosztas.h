#pragma once

// Distribution of profit: a member's shares of profit and loss, whether the management may
// decide on an interim dividend, and which members are entitled to the dividend.

#include "founding/Utv4LOXMLCommon.h"
#include "founding/Utv4LOXMLFelosztasInternal.h"

#ifndef Q_MOC_RUN

namespace tv::founding {

// A member's share of profit where it differs from the capital share.
class TRészesedés : public TLOParentedNodeHandler
{
public:
    TPercent *Arány = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

// A partner's share of profit and of loss.
class TNyereségVeszteség : public TLOParentedNodeHandler
{
public:
    TPercent *NyereségArány = nullptr;
    TPercent *VeszteségArány = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

// The profit chapter of the single-member documents: only the interim dividend.
class TEgyszemélyesNyereségFelosztás : public TLOParentedNodeHandler
{
public:
    TLOXMLBoolean *OsztalékelőlegrőlÜgyvezetésHatározhat = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

class TNyereségFelosztás : public TEgyszemélyesNyereségFelosztás
{
public:
    TOsztalékraJogosult *OsztalékraJogosult = nullptr;

protected:
    void CreateChildNodes() override;
};

// The sole proprietorship's: no interim dividend, or whether the management decides on it;
// exactly one of the two (a rule of the table of rules).
class TECNyereségFelosztás : public TLOParentedNodeHandler
{
public:
    TTrueBoolean *OsztalékelőlegNemAdható = nullptr;
    TLOXMLBoolean *OsztalékelőlegrőlÜgyvezetésHatározhat = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

} // namespace tv::founding

#endif // Q_MOC_RUN
