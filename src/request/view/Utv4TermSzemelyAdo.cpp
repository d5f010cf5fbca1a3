#include "request/view/Utv4TermSzemelyAdo.h"

#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4ExceptionBoundary.h"

namespace tv {

QString FilterTaxNumberText(const QString &Text, int MaxLength)
{
    QString kept;
    for (const QChar c : Text) {
        if (kept.size() >= MaxLength)
            break;
        if (c.isNumber())
            kept += c;
    }
    return kept;
}

void InstallTaxNumberFilter(TtvEdit *Edit, int MaxLength)
{
    Edit->setMaxLength(32767);
    GuardedConnect(Edit, &QLineEdit::textChanged, Edit, [Edit, MaxLength](const QString &Text) {
        const QString kept = FilterTaxNumberText(Text, MaxLength);
        if (kept == Text)
            return;
        const int cursor = int(FilterTaxNumberText(Text.left(Edit->cursorPosition()), MaxLength).size());
        Edit->SetText(kept);
        Edit->setCursorPosition(cursor);
    });
}

} // namespace tv
