#pragma once

// The form-filler data: which program wrote the file, and when. The save fills them; each
// is exported even when empty.

#include "founding/Utv4CJSzovegCJSzoveg.h"

#ifndef Q_MOC_RUN

namespace tv::founding {

class TNyomtatványkitöltőAdatok : public TLOParentedNodeHandler
{
public:
    TCJSzovegCJSzöveg *CégMegnevezése = nullptr;
    TCJSzovegCJSzöveg *AlkalmazásNeve = nullptr;
    TCJSzovegCJSzöveg *AlkalmazásVerziója = nullptr;
    TLOParentedNodeHandler *XmlGenerálásIdőpontja = nullptr;

protected:
    TLOChildTable ChildTable() const override;
    void CreateChildNodes() override;
};

} // namespace tv::founding

#endif // Q_MOC_RUN
