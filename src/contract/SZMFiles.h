#pragma once

// The file half of the model-contract view: a new contract of a type, opening and saving
// a file with its history and file-information block. The view shows what these build
// and reports their failures.

#include "contract/Utv4SZM_XMLGenerator.h"

#include "core/model/UDocUtils.h"

#include <QStringList>

#include <functional>
#include <memory>

class QIODevice;

#ifndef Q_MOC_RUN

namespace tv::contract {

struct TSZMFile
{
    std::unique_ptr<TtvDocument> Document;
    TSzerződésminta *Root = nullptr; // belongs to Document
    TtvSZMType Type = tvSZMUndefined;
    IXMLNode FileInfoNode;           // the live document's block
    QStringList History;
    QString FileName;                // empty until saved or opened
    bool Upgraded = false;           // the version chain rewrote it on opening
};

// Brings an older document up to this version in place; true when it changed anything.
// Opening takes the model-contract version chain here.
using TSZMUpgrade = std::function<bool(IXMLDocument &Document)>;
// The model-contract version chain (UpgradeSZMDocument): refuses what it cannot take.
bool SZMVersionChain(IXMLDocument &Document);

// A new, empty contract of Type, not modified.
std::unique_ptr<TSZMFile> NewSZMFile(TtvSZMType Type);
// Opens a file that Info (GetFileDocumentInformation) says is a model contract. Raises
// for damaged or foreign content; nothing is left behind then. An upgraded document
// counts as modified until saved.
std::unique_ptr<TSZMFile> OpenSZMFile(const QString &FileName, const TDocumentInformation &Info,
                                      const TSZMUpgrade &Upgrade = SZMVersionChain);
// Writes the saved copy with its block to FileName through QSaveFile. Raises when the
// export or the write fails; the history, the block, the file name and an existing file
// stay as they were then.
void SaveSZMFile(TSZMFile &File, const QString &FileName);
// The same through a device the caller opened; Commit finishes the write (false: failed).
void SaveSZMFile(TSZMFile &File, const QString &FileName, QIODevice &Device, const std::function<bool()> &Commit);

} // namespace tv::contract

#endif // Q_MOC_RUN
