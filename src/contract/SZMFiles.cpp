#include "contract/SZMFiles.h"

#include "core/model/UVisualDocCommon.h"
#include "core/model/VerString.h"
#include "upgrade/UpgradeSZMDoc.h"

#include <QScopeGuard>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace tv::contract {

namespace {

bool UsesBase64CounterSignature(TtvSZMType Type)
{
    return Type == tvSZMKft || Type == tvSZM1szKft;
}

// What the view does once a model stands: the states follow every text change.
void ShowDocument(TSZMFile &File)
{
    TSzerződésminta *root = File.Root;
    File.Document->SetOnNodeTextChanged([root](QObject *) { root->State(); });
    root->State();
}

void FinishModel(TSZMFile &File)
{
    if (UsesBase64CounterSignature(File.Type))
        File.Root->ÁltalánosAdatok->ZáróRendelkezések->Ellenjegyezte->SetBase64EncodeText(true);
    ShowDocument(File);
}

[[noreturn]] void RaiseNotSaved(const QString &FileName, const QString &Reason)
{
    throw Exception(u"A fájl nem menthető: %1 (%2)"_s.arg(FileName, Reason));
}

} // namespace

bool SZMVersionChain(IXMLDocument &Document)
{
    return upgrade::UpgradeSZMDocument(Document);
}

std::unique_ptr<TSZMFile> NewSZMFile(TtvSZMType Type)
{
    auto file = std::make_unique<TSZMFile>();
    IXMLDocument xml = IXMLDocument::Create(u"1.0"_s);
    ActivateXMLDocument(xml);
    file->Document = std::make_unique<TtvDocument>(xml);
    file->Type = Type;
    file->Root = NewSZMModel(file->Document.get(), SZMTypeName(Type));
    file->Document->SetTitle(u"Új szerződésminta"_s);
    FindOrCreateFileInfoNode(xml, file->FileInfoNode);
    FinishModel(*file);
    file->Document->StoreCurrentXML();
    return file;
}

std::unique_ptr<TSZMFile> OpenSZMFile(const QString &FileName, const TDocumentInformation &Info,
                                      const TSZMUpgrade &Upgrade)
{
    auto file = std::make_unique<TSZMFile>();
    IXMLDocument xml = IXMLDocument::LoadFromFile(FileName);
    const QString oldVersion = GetDocumentVersion(xml);
    const bool upgraded = Upgrade ? Upgrade(xml) : false;
    file->Document = std::make_unique<TtvDocument>(xml);
    FindOrCreateFileInfoNode(xml, file->FileInfoNode);
    ReadFileInfoHistory(file->FileInfoNode, file->History);
    if (upgraded)
        AddHistoryUpdated(oldVersion, file->History);
    file->Document->SetDocumentType(Info.TVDocumentType);
    ActivateXMLDocument(xml);
    file->Root = OpenSZMModel(file->Document.get());
    file->Type = Info.SZMDocumentType;
    file->FileName = FileName;
    file->Upgraded = upgraded;
    file->Document->SetFilename(FileName);
    file->Document->SetTitle(FileName);
    FinishModel(*file);
    if (!upgraded)
        file->Document->StoreCurrentXML();
    return file;
}

void SaveSZMFile(TSZMFile &File, const QString &FileName, QIODevice &Device, const std::function<bool()> &Commit)
{
    IXMLDocument xml = File.Document->XMLDocument();
    IXMLDocument target = IXMLDocument::Create(u"1.0"_s);
    // The block stays out of the copy and goes back where it was, whatever happens.
    IXMLNodeList topLevel = xml.ChildNodes();
    const int blockIndex = File.FileInfoNode ? topLevel.IndexOf(File.FileInfoNode) : -1;
    if (blockIndex >= 0)
        topLevel.Remove(File.FileInfoNode);
    bool exported = false;
    {
        const auto restore = qScopeGuard([&] {
            if (blockIndex >= 0)
                topLevel.Insert(blockIndex, File.FileInfoNode);
        });
        exported = CreateSZMXMLDocument(File.Document.get(), target);
    }
    if (!exported)
        RaiseNotSaved(FileName, u"export"_s);
    // An older file may carry further blocks among its comments; the saved one has one.
    IXMLNodeList targetTop = target.ChildNodes();
    for (int i = targetTop.Count() - 1; i >= 0; --i)
        if (IsFileInfoComment(targetTop.Get(i)))
            targetTop.Delete(i);

    // The save's history line and block belong to the file being written; the live ones
    // take them only once the file is committed, so a failed save records nothing.
    QStringList history = File.History;
    AddHistoryLine(HistorySavedText(), history);
    const QString hash = SHA1Hex(target.XML());
    IXMLNode block = target.CreateComment(QString());
    WriteFileInfo(hash, QString(), EncodeFileInfoText(history), block);
    target.ChildNodes().Add(block);

    const QByteArray bytes = target.SaveToBytes();
    if (Device.write(bytes) != bytes.size() || !Commit())
        RaiseNotSaved(FileName, Device.errorString());

    File.History = history;
    if (File.FileInfoNode)
        File.FileInfoNode.SetText(block.Text());
    File.FileName = FileName;
    File.Document->SetFilename(FileName);
    File.Document->SetTitle(FileName);
    File.Document->StoreCurrentXML();
}

void SaveSZMFile(TSZMFile &File, const QString &FileName)
{
    QSaveFile f(FileName);
    // Unbuffered: a buffered QSaveFile can miss a short write and commit a truncated file.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        RaiseNotSaved(FileName, f.errorString());
    SaveSZMFile(File, FileName, f, [&f] { return f.commit(); });
}

} // namespace tv::contract
