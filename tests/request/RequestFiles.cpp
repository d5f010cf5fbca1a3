/*
 * Composes the create, open and save steps of a request over one shared TRequestFile, without a
 * view. Root comes from CreateFormDocument or GetFormRoot, BuildRoot hangs the request handler
 * under it, and Activate then ties document changes to the root's state; that order is fixed,
 * since each step uses what the one before it stored. Saving works on a separate clean document:
 * ExportRequest produces it, and WriteRequest signs it with a digest, adds the file-information
 * comment and writes it out.
 */
#include "RequestFiles.h"

#include "core/model/UDocUtilsPacking.h"
#include "core/model/UVisualDocCommon.h"
#include "core/model/Utv4XMLGenerator.h"
#include "platform/rtl/Exception.h"
#include "request/Utv4DataSheet.h"
#include "request/Utv4Request.h"
#include "upgrade/UpgradeTVDoc.h"

#include <QScopeGuard>
#include <QStringDecoder>

namespace tv::test {

using namespace tv::request;

namespace {

// The view reads the root's state on every change, which recomputes what is pending.
void Activate(TRequestFile &File)
{
    // The callback holds the bare root pointer, not File, so Root must be set before this call and
    // must outlive any change the document can still report.
    TtvNodeHandler *root = File.Root;
    File.Document->SetOnNodeTextChanged([root](QObject *) { root->State(); });
    root->State();
}

void BuildRoot(TRequestFile &File)
{
    int pos = 0;
    const QString name = RequestElementName(File.Kind);
    switch (File.Kind) {
    case dtRegistration: File.Request = new TCégbejegyzésiKérelem(File.Root, name, pos, File.FirmTypeID); break;
    case dtChange: File.Request = new TVáltozásbejegyzésiKérelem(File.Root, name, pos, File.FirmTypeID); break;
    case dtReservation: File.Request = new TNévfoglalásiKérelem(File.Root, name, pos); break;
    case dtNone: throw Exception(QStringLiteral("A fájl nem kérelem."));
    }
}

TJogiKépviselőAdatai *LegalRepresentative(const TRequestFile &File)
{
    // Request has the base handler type, so the kind is found by casting. An unbuilt, null Request
    // fails all three casts and gives nullptr.
    if (auto *r = dynamic_cast<TCégbejegyzésiKérelem *>(File.Request))
        return r->Adatlap->JogiKépviselőAdatai;
    if (auto *r = dynamic_cast<TVáltozásbejegyzésiKérelem *>(File.Request))
        return r->Adatlap->JogiKépviselőAdatai;
    if (auto *r = dynamic_cast<TNévfoglalásiKérelem *>(File.Request))
        return r->Adatlap->JogiKépviselőAdatai;
    return nullptr;
}

QString SaverText(const TRequestFile &File)
{
    const TJogiKépviselőAdatai *jk = LegalRepresentative(File);
    // Without a representative the text still has three fields, all empty, so its shape does not
    // change.
    if (!jk)
        return EncodeFileInfoText({QString(), QString(), QString()});
    return EncodeFileInfoText({jk->Név->XMLNode().Text(), QString(), jk->KamaraiAzonosítóSzám->XMLNode().Text()});
}

} // namespace

QString RequestElementName(TDocumentType Kind)
{
    switch (Kind) {
    case dtRegistration: return QStringLiteral("CégbejegyzésiKérelem");
    case dtChange: return QStringLiteral("VáltozásbejegyzésiKérelem");
    case dtReservation: return QStringLiteral("NévfoglalásiKérelem");
    case dtNone: break;
    }
    return QString();
}

std::unique_ptr<TRequestFile> NewRequest(TDocumentType Kind, TFirmTypeID FirmTypeID)
{
    auto file = std::make_unique<TRequestFile>();
    IXMLDocument xml = IXMLDocument::Create(QStringLiteral("1.0"));
    file->Document = std::make_unique<TtvDocument>(xml);
    file->Document->SetXMLInputErrorsDisplayed(true);
    ActivateXMLDocument(xml);
    file->Kind = Kind;
    file->FirmTypeID = FirmTypeID;
    // Fills Root, the parent under which BuildRoot creates the request handler.
    CreateFormDocument(file->Document.get(), Kind, file->Root);
    BuildRoot(*file);
    FindOrCreateFileInfoNode(xml, file->FileInfoNode);
    AddHistoryCreated(file->History);
    Activate(*file);
    // Taken last, so that what building and the first state computation put into the document
    // belongs to the snapshot.
    file->Document->StoreCurrentXML();
    return file;
}

std::unique_ptr<TRequestFile> LoadRequestFile(const QString &FileName)
{
    IXMLDocument xml = IXMLDocument::LoadFromFile(FileName);
    WarnNotKeptOnSave(xml);
    TDocumentInformation info;
    const upgrade::TRequestUpgrade upgraded = upgrade::PrepareLoadedRequest(xml, info);
    auto file = std::make_unique<TRequestFile>();
    file->Upgraded = upgraded.Changed;
    file->OldVersion = upgraded.OldVersion;
    file->Document = std::make_unique<TtvDocument>(xml);
    file->Document->SetXMLInputErrorsDisplayed(true);
    FindOrCreateFileInfoNode(xml, file->FileInfoNode);
    ReadFileInfoHistory(file->FileInfoNode, file->History);
    if (file->Upgraded)
        AddHistoryUpdated(file->OldVersion, file->History);
    file->Kind = info.TVDocumentType;
    file->FirmTypeID = info.FirmTypeID;
    file->Document->SetDocumentType(file->Kind);
    ActivateXMLDocument(xml);
    // Root is set now, but Request stays null until BuildRequest runs.
    GetFormRoot(file->Document.get(), file->Root);
    return file;
}

void BuildRequest(TRequestFile &File)
{
    BuildRoot(File);
    Activate(File);
    if (!File.Upgraded)
        File.Document->StoreCurrentXML();
}

std::unique_ptr<TRequestFile> OpenRequest(const QString &FileName)
{
    std::unique_ptr<TRequestFile> file = LoadRequestFile(FileName);
    BuildRequest(*file); // a failure frees the file and its document on the way out
    // LoadRequestFile leaves Filename empty, so a caller using the two halves separately has to
    // set it.
    file->Filename = FileName;
    return file;
}

IXMLDocument ExportRequest(TRequestFile &File)
{
    IXMLNodeList top = File.Document->XMLDocument().ChildNodes();
    // -1 means there was nothing to take out, and the guard then inserts nothing. The inner block
    // makes the guard run before the check on exported, so the model is whole again when the
    // exception leaves.
    const int index = File.FileInfoNode ? top.Remove(File.FileInfoNode) : -1;
    IXMLDocument clean;
    bool exported = false;
    {
        const auto restore = qScopeGuard([&] {
            if (index >= 0)
                top.Insert(index, File.FileInfoNode);
        });
        exported = ExportRegistryXML(File.Document.get(), clean, QString());
    }
    if (!exported)
        throw Exception(QStringLiteral("A kérelem nem exportálható."));
    return clean;
}

void WriteRequest(TRequestFile &File, IXMLDocument &Clean, const QString &FileName, const QString &Saver)
{
    // The digest is taken over the export as a fresh, white-space-keeping parse writes it,
    // its bytes read as ANSI text.
    const IXMLDocument reparsed = IXMLDocument::LoadFromBytes(Clean.SaveToBytes(), true);
    // Decoding as windows-1250 turns a UTF-8 "é", bytes C3 A9, into the two characters "Ă©";
    // hashing the properly decoded text would give another digest.
    QStringDecoder ansi("windows-1250");
    const QString hash = SHA1Hex(ansi(reparsed.SaveToBytes()));
    WriteFileInfo(hash, Saver, EncodeFileInfoText(File.History), File.FileInfoNode);
    // Added only after the hash is computed, so the digest does not cover the block that carries
    // it.
    Clean.ChildNodes().Add(Clean.CreateComment(File.FileInfoNode ? File.FileInfoNode.Text() : EmptyFileInfoBlock()));
    Clean.SaveToFile(FileName);
    // Reached only when the file was written; if SaveToFile raises, the old name and snapshot
    // stay.
    File.Filename = FileName;
    File.Document->StoreCurrentXML();
}

void SaveRequest(TRequestFile &File, const QString &FileName)
{
    IXMLDocument clean = ExportRequest(File);
    // Comes after the export, so a failed export records no save, and before WriteRequest, which
    // encodes History into the file.
    AddHistoryLine(HistorySavedText(), File.History);
    WriteRequest(File, clean, FileName, SaverText(File));
}

} // namespace tv::test
