/*
 * Declares an address node whose eleven leaves can be read and written as one TCím record through
 * the ICím interface.
 */
#pragma once

// A structured address in eleven parts of the registry's shared schema module.

#include "core/model/Utv4Records.h"
#include "founding/Utv4CJSzovegCJSzoveg.h"
#include "founding/Utv4OrszagOrszag.h"

#ifndef Q_MOC_RUN

namespace tv::founding {

class TTCTagoltCím : public TLOParentedNodeHandler, public ICím
{
public:
    // True when at least one part reports that it was cleared.
    bool Clear() override;
    void GetCím(TCím &Cím) override;
    void SetCím(const TCím &Cím) override;

    // All parts are null until CreateChildNodes has run; GetCím and SetCím need them built.
    TOrszagOrszág *Ország = nullptr;
    TCJSzovegCJSzöveg *Irsz = nullptr;
    TCJSzovegCJSzöveg *Hely = nullptr;
    TCJSzovegCJSzöveg *Kerület = nullptr; // "Ker"
    TCJSzovegCJSzöveg *Terület = nullptr;
    TCJSzovegCJSzöveg *Jelleg = nullptr;
    TCJSzovegCJSzöveg *Hsz = nullptr;
    TCJSzovegCJSzöveg *Épület = nullptr;
    TCJSzovegCJSzöveg *Lépcsőház = nullptr;
    TCJSzovegCJSzöveg *Szint = nullptr;
    TCJSzovegCJSzöveg *Ajtó = nullptr;

protected:
    TLOChildTable ChildTable() const override;
    void CreateChildNodes() override;
};

} // namespace tv::founding

#endif // Q_MOC_RUN
