#include "request/view/Utv4TermSzemelyAdo.h"

#include "core/editor/Utv4Edit.h"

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
    // Only what the user types or pastes is filtered: a value read from the file is shown
    // as it stands, so that what the model says of it can be seen and mended.
    Edit->SetInputFilter([MaxLength](const QString &Text) { return FilterTaxNumberText(Text, MaxLength); });
}

} // namespace tv
