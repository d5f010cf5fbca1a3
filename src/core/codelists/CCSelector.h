#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tv {

// A list of codes that reads and writes itself as comma-separated text. Items are split
// at commas only, never at blanks, and kept as they are (not trimmed). Lookups ignore case.
class TCodesList : public QStringList
{
public:
    using QStringList::QStringList;
    TCodesList() = default;
    TCodesList(const QStringList &Other) : QStringList(Other) {}

    QString DelimitedText() const { return join(u','); }
    void SetDelimitedText(const QString &Text);
    bool Has(const QString &Code) const { return contains(Code, Qt::CaseInsensitive); }
};

// The country codes of the member states of the European Union other than Hungary, with
// XI for Northern Ireland, in the resource's order; loaded at start-up.
void LoadCodes(const QString &ResName);
// The same from the bytes of such a resource; ResName names it in errors.
void LoadCodesData(const QByteArray &Data, const QString &ResName);
const TCodesList &CountryCodes();
void ClearCodes();

} // namespace tv
