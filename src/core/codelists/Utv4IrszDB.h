#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tv {

// Hungarian postal codes with their settlements, and the Budapest districts by postal code,
// loaded once at start-up from packed lists of "code=value" lines. A code with several
// settlements has one line each, adjacent; a lookup by code answers from the first line
// with that code (and, for the towns, the lines right after it with the same code).

// Replace the postal-code list, respectively the district list, with the packed list of
// resource ResName; a damaged list raises ECodeListError and leaves the old contents.
void LoadZipNoList(const QString &ResName);
void LoadDistList(const QString &ResName);
// The same from the packed bytes of such a resource; ResName names it in errors.
void LoadZipNoData(const QByteArray &Packed, const QString &ResName);
void LoadDistData(const QByteArray &Packed, const QString &ResName);
void ClearZipNoLists();

// Whether the postal-code list has the line ZipNo "=" Town, without regard to case.
bool IsKnownZipNo(const QString &ZipNo, const QString &Town);
// The settlements of the postal code, in file order; empty when it is not listed.
QStringList TownsOfZipNo(const QString &ZipNo);
// The district of a Budapest postal code ("XIII."); "" when the code has no district line.
QString DistrictOfZipNo(const QString &ZipNo);

} // namespace tv
