#pragma once

#include <QByteArray>
#include <QString>

namespace tv {

// The activity classes (TEÁOR) by code and by name, loaded once at start-up from a packed
// list of "code=name" lines. Both lookups are exact: case and accents count.
class TTEAORFiller
{
public:
    TTEAORFiller() = delete;

    // Replaces both dictionaries with the packed list of resource ResName. A repeated code
    // or name, or a damaged list, raises ECodeListError and leaves the old contents.
    static void LoadTEAORZList(const QString &ResName);
    // The same from the packed bytes of such a resource; ResName names it in errors.
    static void LoadTEAORZData(const QByteArray &Packed, const QString &ResName);
    static void Clear();

    static bool TEAORExists(const QString &Code);
    static bool TextExists(const QString &Text);
    // The name of the code; "" when it is not listed.
    static QString TextFromTEAOR(const QString &Code);
    // The code of the name; "" when it is not listed.
    static QString TEAORFromText(const QString &Text);
};

} // namespace tv
