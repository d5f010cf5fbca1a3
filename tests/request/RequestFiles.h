#pragma once

// New, Open and Save of a request composed as the request view does it, in the view's
// order, without the view: for the request tests and the request benchmark.

#include "core/model/UDocUtils.h"
#include "core/model/Utv4Document.h"
#include "core/model/Utv4NodeHandler.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace tv::test {

// One open request as the view keeps it.
struct TRequestFile
{
    std::unique_ptr<TtvDocument> Document;
    TtvNodeHandler *Root = nullptr;    // handler of "Nyomtatvány"
    TtvNodeHandler *Request = nullptr; // the model root: the request element's handler
    TDocumentType Kind = dtNone;
    TFirmTypeID FirmTypeID = 0;
    IXMLNode FileInfoNode; // the file-information comment of the model document
    QStringList History;
    QString Filename;
    bool Upgraded = false; // the upgrade chain rewrote the loaded file
    QString OldVersion;    // the version that saved the loaded file
};

// A new request of the kind (the company form for registration and change), with the
// snapshot taken, as the main window leaves a fresh request.
std::unique_ptr<TRequestFile> NewRequest(TDocumentType Kind, TFirmTypeID FirmTypeID = 0);

// The loading steps up to the model: the file read, its namespaces unified, classified,
// upgraded, wrapped in a document, its history read (with the upgrade's line when the
// chain changed it) and its root element checked. Raises.
std::unique_ptr<TRequestFile> LoadRequestFile(const QString &FileName);
// Builds the model root of a loaded file, activates it and takes the snapshot, unless the
// file was upgraded: that one counts as modified. Raises;
// the document is then left to the caller.
void BuildRequest(TRequestFile &File);
// Both; on failure the document is freed before the exception leaves.
std::unique_ptr<TRequestFile> OpenRequest(const QString &FileName);

// Writes the clean registry XML with the generator comment and the file-information
// comment to FileName. Raises tv::Exception when the export fails or writing raises.
void SaveRequest(TRequestFile &File, const QString &FileName);
// SaveRequest's two halves. The clean export, with the model's file-information comment kept
// out of it and put back whatever the export did; raises tv::Exception when it fails.
IXMLDocument ExportRequest(TRequestFile &File);
// Clean written to FileName with the information block (digest, Saver, File's history),
// and File's snapshot taken.
void WriteRequest(TRequestFile &File, IXMLDocument &Clean, const QString &FileName, const QString &Saver);

// The request element's name of a request kind.
QString RequestElementName(TDocumentType Kind);

} // namespace tv::test
