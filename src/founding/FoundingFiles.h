#pragma once

// New, open, bind and save of a founding document without its view: what the view does
// with the model, in its order. Everything here raises and shows no box (but the version
// chain's own boxes); the view words the failures.

#include "core/model/UDocUtils.h"
#include "core/model/Utv4Document.h"
#include "core/model/Utv4XMLCleaner.h"
#include "founding/Utv4LOXMLSzerzodesMinta.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

#ifndef Q_MOC_RUN

namespace tv::founding {

// One open founding document as the view keeps it.
struct TFoundingFile
{
    std::unique_ptr<TtvDocument> Document;
    TLétesítőOkirat *LétesítőOkirat = nullptr;
    TLOType LOType = tlotUnknown;
    QString Filename;
};

// The title of a new document of the type ("Új társasági szerződés", ...).
QString NewDocumentTitle(TLOType ALOType);

// A new, empty document of the type, validated once; it counts as modified until saved.
// Raises "A dokumentum típusát meg kell adni." for tlotUnknown.
std::unique_ptr<TFoundingFile> NewFoundingDocument(TLOType ALOType);

// Brings an older document up to this version in place; true when it changed anything.
using TFoundingUpgrade = std::function<bool(const IXMLDocument &Document)>;
// The founding-document version chain (UpgradeLODocument).
bool FoundingVersionChain(const IXMLDocument &Document);

// Opens FileName with one parse: its document information is read from the loaded
// document, the version chain runs on it and the model binds it. Info tells what the file
// is; for anything but a founding document (dkUnknown: damaged or foreign) nothing is
// opened and the result is null. Raises what loading, the chain and binding raise.
std::unique_ptr<TFoundingFile> OpenFoundingFile(const QString &FileName, TDocumentInformation &Info,
                                               const TFoundingUpgrade &Upgrade = FoundingVersionChain);

// Binds a loaded (and upgraded) document, validates it once and, when the chain changed
// nothing, takes it as the saved state. On failure the document is freed and the
// exception passed on.
std::unique_ptr<TFoundingFile> BindFoundingDocument(const IXMLDocument &Doc, const TDocumentInformation &Info,
                                                   bool Upgraded);

// The prefix of the registry's shared schema module that declares Handler's element:
// "tc" for a structured address and everything below it except its country, "orszag"
// for a country, "pn" for a currency, "cgjsz" for a company registration number, "nysz"
// for a registration number; empty for the founding-document modules' own elements. The
// path-prefix table is generated from this rule over new documents of every type.
QString LOElementPrefix(TtvNodeHandler *Handler);

// The clean export's settings for founding documents.
TXMLCleanerConfig FoundingCleanerConfig();

// The clean copy of Source with the generator comment. Raises when the cleaner fails.
void ExportFoundingXML(TtvDocument *Source, IXMLDocument &Target);

// Fills the form-filler data (maker, program, version, UtcNow), writes the clean copy to
// FileName and takes the document as saved. Raises; nothing is taken as saved then.
void WriteFoundingFile(TFoundingFile &File, const QString &FileName, const QDateTime &UtcNow);

} // namespace tv::founding

#endif // Q_MOC_RUN
