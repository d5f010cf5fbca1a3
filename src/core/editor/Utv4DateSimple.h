#pragma once

// A date in ten boxes, year–month–day, with en dashes between the groups.

#include "core/editor/Utv4FramedBoxes.h"

namespace tv {

class TtvDateSimple : public TFramedBoxes
{
    Q_OBJECT

public:
    explicit TtvDateSimple(QWidget *AOwner = nullptr);
    // Reading the value also tells the subscribers and OnChange.
    QString GetXMLValue() override;

protected:
    void Change() override;

private:
    bool FRunningOnChange = false;
};

} // namespace tv
