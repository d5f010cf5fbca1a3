#pragma once

// The registration number of a legal person that is not a company: registry text of at
// most 50 characters.

#include "founding/Utv4CJSzovegCJSzoveg.h"

#ifndef Q_MOC_RUN

namespace tv::founding {

class TNYSZNyilvántartásiSzám : public TCJSzovegCJSzöveg
{
public:
    TNYSZNyilvántartásiSzám() { SetMaxLength(50); }
};

} // namespace tv::founding

#endif // Q_MOC_RUN
