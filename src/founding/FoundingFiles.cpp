/*
 * Creates, opens, binds, exports and saves founding documents, keeping the document and its root
 * handler together in a TFoundingFile. Opening loads the XML, identifies it, runs the upgrade on
 * it and then binds the model. New and opened documents both end in Activate, which computes the
 * root's state and has it computed again after text changes. StoreCurrentXML marks the saved
 * state: it is called after binding a file the upgrade left alone and after a completed write.
 */
#include "founding/FoundingFiles.h"

#include "core/model/Utv4XMLGenerator.h"
#include "core/model/VerString.h"
#include "upgrade/UpgradeLODoc.h"

namespace tv::founding {

using namespace Qt::StringLiterals;

namespace {

// The document of a model, showing its input errors: set before any handler is
// registered, the setting has no handler to tell.
std::unique_ptr<TtvDocument> ModelDocument(const IXMLDocument &Doc)
{
    auto document = std::make_unique<TtvDocument>(Doc);
    document->SetXMLInputErrorsDisplayed(true);
    return document;
}

// The view reads the root's state after every change, so every subscriber follows.
void Activate(TFoundingFile &File)
{
    TLétesítőOkirat *root = File.LétesítőOkirat;
    // The callback keeps a plain pointer to the root handler, so the root must not be freed while
    // the document can still report changes.
    File.Document->SetOnNodeTextChanged([root](QObject *) { root->State(); });
    root->State();
}

} // namespace

QString NewDocumentTitle(TLOType ALOType)
{
    switch (ALOType) {
    case tlotBtTársaságiSzerződés:
    case tlotKftTársaságiSzerződés: return u"Új társasági szerződés"_s;
    case tlotEgyszemélyesKftAlapítóOkirat: return u"Új alapító okirat"_s;
    case tlotZrtAlapszabály: return u"Új ZRT alapszabály"_s;
    case tlotEgyszemélyesZrtAlapszabály: return u"Új eZRT alapszabály"_s;
    case tlotKKTTársaságiSzerződés: return u"Új KKT társasági szerződés"_s;
    case tlotEgyéniCégAlapítóOkirat: return u"Új EC alapító okirat"_s;
    case tlotVégrehajtóiIrodaAlapítóOkirat: return u"Új VI alapító okirat"_s;
    case tlotEszVégrehajtóiIrodaAlapítóOkirat: return u"Új eVI alapító okirat"_s;
    // Listed without a default label; the type falls through to the empty title.
    case tlotUnknown: break;
    }
    return QString();
}

std::unique_ptr<TFoundingFile> NewFoundingDocument(TLOType ALOType)
{
    auto file = std::make_unique<TFoundingFile>();
    IXMLDocument xml = IXMLDocument::Create(u"1.0"_s);
    ActivateXMLDocument(xml);
    file->Document = ModelDocument(xml);
    // Raised before the root handler is built; the unique_ptr frees the half-made file.
    if (ALOType == tlotUnknown)
        throw Exception(u"A dokumentum típusát meg kell adni."_s);
    file->LOType = ALOType;
    file->LétesítőOkirat = new TLétesítőOkirat(file->Document.get(), ALOType);
    file->Document->SetTitle(NewDocumentTitle(ALOType));
    Activate(*file);
    return file;
}

bool FoundingVersionChain(const IXMLDocument &Document)
{
    return upgrade::UpgradeLODocument(Document);
}

std::unique_ptr<TFoundingFile> OpenFoundingFile(const QString &FileName, TDocumentInformation &Info,
                                               const TFoundingUpgrade &Upgrade)
{
    // GetFileDocumentInformation would parse the file a second time.
    ClearDocumentInformation(Info);
    const IXMLDocument xml = IXMLDocument::LoadFromFile(FileName);
    GetDocumentInformation(xml, Info);
    Info.FileName = FileName;
    // Info is already filled here, so the caller can still tell what the file is when the result
    // is null.
    if (Info.DocumentKind != dkLétesítőOkirat)
        return nullptr;
    // An empty Upgrade is allowed and counts as no change. Info was read before the chain runs, so
    // the type passed to the binding is the one found in the file as loaded.
    const bool upgraded = Upgrade ? Upgrade(xml) : false;
    return BindFoundingDocument(xml, Info, upgraded);
}

std::unique_ptr<TFoundingFile> BindFoundingDocument(const IXMLDocument &Doc, const TDocumentInformation &Info,
                                                   bool Upgraded)
{
    auto file = std::make_unique<TFoundingFile>();
    file->Document = ModelDocument(Doc);
    // ActivateXMLDocument takes a non-const reference, which the const parameter cannot give.
    IXMLDocument xml = Doc;
    ActivateXMLDocument(xml);
    file->LétesítőOkirat = new TLétesítőOkirat(file->Document.get(), Info.LODocumentType);
    // The type is taken from the bound root rather than from Info, so LOType agrees with the
    // model.
    file->LOType = file->LétesítőOkirat->LOType();
    file->Filename = Info.FileName;
    file->Document->SetTitle(Info.FileName);
    Activate(*file);
    // An upgraded document differs from its file, so it is not taken as the saved state and still
    // counts as modified.
    if (!Upgraded)
        file->Document->StoreCurrentXML();
    return file;
}

QString LOElementPrefix(TtvNodeHandler *Handler)
{
    // These class tests must precede the walk up the parents: a country inside a structured
    // address would otherwise get "tc" instead of "orszag".
    if (dynamic_cast<TOrszagOrszág *>(Handler))
        return u"orszag"_s;
    if (dynamic_cast<TPNPénznem *>(Handler))
        return u"pn"_s;
    if (dynamic_cast<TCGJSZCégjegyzékszám *>(Handler))
        return u"cgjsz"_s;
    if (dynamic_cast<TNYSZNyilvántartásiSzám *>(Handler))
        return u"nysz"_s;
    // The walk starts at Handler itself, so the address element gets the same prefix as everything
    // nested in it, at any depth.
    for (TtvNodeHandler *h = Handler; h; h = h->ParentNode())
        if (dynamic_cast<TTCTagoltCím *>(h))
            return u"tc"_s;
    return QString();
}

TXMLCleanerConfig FoundingCleanerConfig()
{
    TXMLCleanerConfig config;
    config.DocumentNamespace = LONamespaceURI();
    config.XSDLocation = LOSchemaLocation();
    config.NamespacesListResource = u"letesitookirat_ns"_s;
    config.PathPrefixesResource = u"letesitookirat_pm"_s;
    return config;
}

void ExportFoundingXML(TtvDocument *Source, IXMLDocument &Target)
{
    TXMLCleaner cleaner(FoundingCleanerConfig());
    if (!cleaner.CloneToCleanXMLDocument(Source, Target))
        throw Exception(u"Az alapító okirat nem exportálható."_s);
    // The stamp goes on the finished copy; Source is not stamped.
    StampGeneratorComment(Target);
}

void WriteFoundingFile(TFoundingFile &File, const QString &FileName, const QDateTime &UtcNow)
{
    // Through the handlers, so that each element's state follows its new text.
    TNyomtatványkitöltőAdatok *filler = File.LétesítőOkirat->NyomtatványkitöltőAdatok;
    filler->CégMegnevezése->SetLeafText(u"Vexa Kft"_s);
    filler->AlkalmazásNeve->SetLeafText(u"Tarvello"_s);
    filler->AlkalmazásVerziója->SetLeafText(ProgramFileVersion());
    filler->XmlGenerálásIdőpontja->SetLeafText(UtcTimestampISO(UtcNow));
    IXMLDocument clean;
    ExportFoundingXML(File.Document.get(), clean);
    // Name, title and saved state change only after the save has returned; an exception here
    // leaves all three as they were.
    clean.SaveToFile(FileName);
    File.Filename = FileName;
    File.Document->SetTitle(FileName);
    File.Document->StoreCurrentXML();
}

} // namespace tv::founding
