#pragma once

// The memo of the attachment-list stripes; it behaves as TtvMemo.

#include "core/editor/Utv4Memo.h"

namespace tv {

class TtvMemoWithList : public TtvMemo
{
    Q_OBJECT

public:
    using TtvMemo::TtvMemo;
};

} // namespace tv
