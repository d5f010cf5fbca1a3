#pragma once

// The layout of the nine founding-document types as data: per type its opening stripe,
// the caption of the first list entry and the chapters (title, panel class) in the order
// of the document element's children. One builder reads them (TtvVisualLODoc).

#include "core/model/UDocUtils.h"

#include <span>

namespace tv::founding::view {

struct TLOChapterRow
{
    const char16_t *Title;
    const char *PanelClass;
};

struct TLOLayout
{
    TLOType Type;
    const char *OpeningStripe;
    const char16_t *Caption;
    std::span<const TLOChapterRow> Chapters;
};

// The nine layouts, in the order of the menu's types (Bt first, single-member bailiff's
// office last).
std::span<const TLOLayout> LOLayouts();
// The layout of a type; null for tlotUnknown.
const TLOLayout *LOLayoutOf(TLOType Type);

} // namespace tv::founding::view
