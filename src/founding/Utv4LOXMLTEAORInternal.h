#pragma once

// One activity: registry text holding the official name of an activity class.

#include "core/model/Utv4Records.h"
#include "founding/Utv4CJSzovegCJSzoveg.h"

#ifndef Q_MOC_RUN

namespace tv::founding {

class TTevékenység : public TCJSzovegCJSzöveg
{
protected:
    // A name the activity list does not hold, compared exactly and untrimmed, is a warning.
    void DoCheckWarning() override;
};

} // namespace tv::founding

#endif // Q_MOC_RUN
