#pragma once

// A two-digit number in two boxes.

#include "core/editor/Utv4FramedBoxes.h"

namespace tv {

class TtvTwoBoxes : public TFramedBoxes
{
    Q_OBJECT

public:
    explicit TtvTwoBoxes(QWidget *AOwner = nullptr);
    // The boxes keep their width whatever width the layout gave.
    void Loaded() override;
};

} // namespace tv
