#pragma once

// The see-through container of the main tool bar (the legal-representative box): it
// fills no background, so the tool bar shows through, and prints its printable
// children in place.

#include "core/editor/Utv4Panel.h"

namespace tv::shell {

class TtvTransPanel : public TtvPanel
{
    Q_OBJECT

public:
    explicit TtvTransPanel(QWidget *Parent = nullptr);
};

} // namespace tv::shell
