#pragma once

// The company registration number: court, company form and serial number in boxes of
// two, two and six, with en dashes between that the XML value does not carry.

#include "core/editor/Utv4FramedBoxes.h"

namespace tv {

class TtvFirmRegNo : public TFramedBoxes
{
    Q_OBJECT

public:
    explicit TtvFirmRegNo(QWidget *AOwner = nullptr);
};

} // namespace tv
