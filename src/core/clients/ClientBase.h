#pragma once

#include "platform/xml/XMLDoc.h"

namespace tv {

// The user's enciphered store of natural and legal persons ("Cb.dat" in the
// configuration folder), held in memory as one document the whole program shares.

IXMLDocument &ClientBaseDocument();
const QString &ClientBaseFileName();

// Reads the base; a missing file gives a new base, written at once. A file that cannot
// be read (damaged, or enciphered with another key) is put aside under a new name and
// the user is told where; a new base takes its place.
void LoadClientBase();
void NewClientBase();
void SaveClientBase();
void ClearClientBase();
void ReloadClientBase();
// Merges the persons and firms of another base file that are not in the base yet.
// The chosen file is only read.
void ImportClientBase(const QString &FileName);

IXMLNode FindClientEntry(const IXMLNode &Entry);
bool IsNewClientEntry(const IXMLNode &Entry);
void AppendClientEntry(const IXMLNode &Entry);
void CopyClientEntry(const IXMLNode &Source, const IXMLNode &Target);
void CopyPersonEntry(const IXMLNode &Source, const IXMLNode &Target);
void CopyFirmEntry(const IXMLNode &Source, const IXMLNode &Target);
void CopyChildTexts(const IXMLNode &Source, const IXMLNode &Target);
bool TaxIdsDiffer(const IXMLNode &A, const IXMLNode &B, QString &TextA, QString &TextB);
bool IsPersonDataComplete(const QString &Name, const QString &MotherName, const QString &Address,
                          const QString &ForeignAddress);
bool IsFirmDataComplete(const QString &Name, const QString &Address, const QString &TaxNumber,
                        const QString &ForeignTaxNumber, const QString &Country);
// The "Személy mentése adatbázisba" action of the person and firm stripes.
void SaveEntryToClientBase(const IXMLNode &Entry);

} // namespace tv
