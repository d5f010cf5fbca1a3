#pragma once

// The parts of a meeting: how often it is convened, where it is held, and the day a
// repeated meeting may be held. The convening and the place keep their two children
// exclusive only in the panel.

#include "founding/Utv4LOXMLCommon.h"

#ifndef Q_MOC_RUN

namespace tv::founding {

// At least once a year, or every so many months.
class TÖsszehívás : public TLOParentedNodeHandler
{
public:
    TTrueBoolean *ÉventeEgyszer = nullptr;
    TLOXMLPositiveInteger *GyakoriságÉvente = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

// At the seat or a premises, or at an address.
class THelyszín : public TLOParentedNodeHandler
{
public:
    // An untouched address shows no state: its display follows whether it carries data.
    // (HasData is the inherited one: the same answer, the display left alone.)
    bool Changed() override;

    TTrueBoolean *Székhely = nullptr;
    TTagoltCím *Cím = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

// When a repeated members' meeting may be held (a rule of the table of rules holds the text
// to the three values).
class TMegismételtTaggyűlésNapja : public TLOParentedNodeHandler
{
public:
    bool IsAznap() const;
    bool IsMax15NappalKésőbb() const;
    bool IsMin3Max15NappalKésőbb() const;
};

// The same of a general meeting, whose periods are of 21 days.
class TMegismételtKözgyűlésNapja : public TLOParentedNodeHandler
{
public:
    bool IsAznap() const;
    bool IsMax21NappalKésőbb() const;
    bool IsMin3Max21NappalKésőbb() const;
};

} // namespace tv::founding

#endif // Q_MOC_RUN
