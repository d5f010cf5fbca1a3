/*
 * Supplies the child table for additional payments: both the highest amount and the frequency are
 * mandatory, each with its own message. The frequency is a nested handler with its own table.
 */
#include "founding/Utv4LOXMLPotbefizetes.h"

namespace tv::founding {

namespace {

constexpr TLOChildRow PótbefizetésRows[] = {
    LOMandatory<&TPótbefizetés::LegmagasabbÖsszeg>(u"LegmagasabbÖsszeg",
                                                   u"A pótbefizetés legmagasabb összegének megadása kötelező."),
    LOMandatory<&TPótbefizetés::Gyakoriság>(u"Gyakoriság", u"A pótbefizetés gyakoriságának megadása kötelező."),
};

} // namespace

TLOChildTable TPótbefizetés::ChildTable() const
{
    return PótbefizetésRows;
}

} // namespace tv::founding
