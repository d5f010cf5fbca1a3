#pragma once

// Transfer of business shares (pre-emption, consent for outsiders, transfer other than for
// money) and of a Zrt's shares (consent not needed, or the reasons it may be refused).

#include "founding/Utv4LONamedSequence.h"
#include "founding/Utv4LOXMLCommon.h"

#ifndef Q_MOC_RUN

namespace tv::founding {

class TÜzletrészÁtruházás : public TLOParentedNodeHandler
{
public:
    TLOXMLBoolean *ElővásárlásiJog = nullptr;
    TLOXMLBoolean *KívülállóraÁtruházáshozBelegyezésSzükséges = nullptr;
    TLOXMLBoolean *EgyébJogcímenÁtruházható = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

// Consent not needed and reasons for refusing it exclude each other; giving neither is no
// error here.
class TRészvényÁtruházás : public TLOParentedNodeHandler
{
public:
    TTrueBoolean *KívülállóraÁtruházáshozBelegyezésNemSzükséges = nullptr;
    TNamedSequence *MegtagadásOka = nullptr;

protected:
    TLOChildTable ChildTable() const override;
};

} // namespace tv::founding

#endif // Q_MOC_RUN
