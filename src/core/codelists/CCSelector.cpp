/*
 * Keeps the list of country codes in memory, replacing it only when every line of the new data has
 * passed the check.
 */
#include "core/codelists/CCSelector.h"

#include "core/codelists/Utv4CodeLists.h"
#include "platform/rtl/Resources.h"

namespace tv {

namespace {

TCodesList GCountryCodes;

bool IsTwoCapitals(const QString &S)
{
    return S.size() == 2 && S.at(0) >= u'A' && S.at(0) <= u'Z' && S.at(1) >= u'A' && S.at(1) <= u'Z';
}

} // namespace

void TCodesList::SetDelimitedText(const QString &Text)
{
    clear();
    // Splitting an empty string would give one empty item, so empty text is left as an empty list.
    if (!Text.isEmpty())
        QStringList::operator=(Text.split(u','));
}

void LoadCodes(const QString &ResName)
{
    LoadCodesData(LoadResource(ResName), ResName);
}

void LoadCodesData(const QByteArray &Data, const QString &ResName)
{
    const QStringList lines = CodeListLines(Data, ResName);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Lookups ignore case, but the data itself must be in capitals.
        if (!IsTwoCapitals(lines.at(i)))
            RaiseBadCodeListLine(ResName, i + 1, lines.at(i));
    }
    if (lines.isEmpty())
        RaiseDamagedCodeList(ResName, QStringLiteral("üres."));
    GCountryCodes = lines;
}

const TCodesList &CountryCodes()
{
    return GCountryCodes;
}

void ClearCodes()
{
    GCountryCodes.clear();
}

} // namespace tv
