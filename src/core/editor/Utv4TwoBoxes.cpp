/*
 * Gives a framed-box input exactly two columns and fixes its width on loading.
 */
#include "core/editor/Utv4TwoBoxes.h"

namespace tv {

TtvTwoBoxes::TtvTwoBoxes(QWidget *AOwner) : TFramedBoxes(AOwner)
{
    SetColCount(2);
}

void TtvTwoBoxes::Loaded()
{
    resize(ColCount() * DefaultColWidth() + 1, height());
    TFramedBoxes::Loaded();
}

} // namespace tv
