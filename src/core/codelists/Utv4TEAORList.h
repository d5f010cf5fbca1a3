#pragma once

#include <QByteArray>
#include <QString>

namespace tv {

// The activity classes (TEÁOR) by code and by name, loaded once at start-up from a packed
// list of "code=name" lines. Both lookups are exact: case and accents count.

// Replaces both dictionaries with the packed list of resource ResName. A repeated code
// or name, or a damaged list, raises ECodeListError and leaves the old contents.
void LoadTEAORZList(const QString &ResName);
// The same from the packed bytes of such a resource; ResName names it in errors.
void LoadTEAORZData(const QByteArray &Packed, const QString &ResName);
void ClearTEAORList();

bool TEAORExists(const QString &Code);
bool TEAORTextExists(const QString &Text);
// The name of the code; "" when it is not listed.
QString TextFromTEAOR(const QString &Code);
// The code of the name; "" when it is not listed.
QString TEAORFromText(const QString &Text);

} // namespace tv
