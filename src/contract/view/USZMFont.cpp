/*
 * Gives the text widgets placed directly on a panel one shared typeface; only widgets that exist
 * at the time of the call are reached.
 */
#include "contract/view/USZMFont.h"

#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"

namespace tv::contract::view {

QFont SZMFont()
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(16);
    return f;
}

void ApplySZMFont(QWidget *Frame)
{
    // Direct children only: labels and memos nested inside a child widget keep their own fonts.
    for (QWidget *w : Frame->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<TtvLabel *>(w))
            w->setFont(SZMFont());
        if (auto *memo = qobject_cast<TtvMemo *>(w)) {
            memo->setFont(SZMFont());
            memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        }
    }
}

} // namespace tv::contract::view
