#pragma once

// What the three-tab frame needs of a document view: the request view, the model-contract
// view and the founding-document view, each made by its creator (tests install their own).

#include "core/model/UDocUtils.h"
#include "core/model/Utv4Document.h"
#include "core/model/Utv4Intf.h"
#include "platform/xml/XMLDoc.h"

#include <QString>
#include <QWidget>

#include <functional>

class QTimer;

namespace tv {
class TtvNodeHandler;
}
namespace tv::request {
class TJogiKépviselőAdatai;
}

namespace tv::shell {

class TtvDocumentView : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

    // A new document. For a request Kind is the TDocumentType and Form the company form;
    // for a model contract or founding document Kind is its type and Form unused.
    virtual bool NewEmptyDocument(int Kind, TFirmTypeID Form) = 0;
    virtual bool OpenFile(const QString &FileName) = 0;
    // Converts a registry extract into a new change request (request view only).
    virtual bool OpenAndConvertFile(const QString &FileName) = 0;
    virtual bool SaveFile() = 0;
    virtual bool SaveFileAs() = 0;
    // Asks whether to save when modified; false when the user keeps the document.
    virtual bool CloseDocument() = 0;
    virtual void Print() = 0;
    virtual void PrintApeh() {}
    // Whether the view takes the wheel and the keys.
    virtual void HandleEvents(bool Value) = 0;
    virtual IXMLDocument XMLDocument() const = 0;
    virtual QString FileName() const = 0;
    virtual bool IsDocumentModified() const = 0;
    // Takes the snapshot the modified test compares with.
    virtual void StoreCurrentXML() = 0;
    virtual void SetPrintTEAOR(bool) {}
    // The document's model; null while none is open.
    virtual TtvDocument *tvDocument() const { return nullptr; }
    // The request's legal representative; null for other documents.
    virtual request::TJogiKépviselőAdatai *JogiKépviselőAdatai() const { return nullptr; }
    // The request's save-reminder timer; null for other documents.
    virtual QTimer *SaveTimer() const { return nullptr; }

    // What the exports read. The information of the document as it stands.
    virtual void DocumentInformation(TDocumentInformation &Info) const;
    // The model's root handler: the request's TCégbejegyzésiKérelem or
    // TVáltozásbejegyzésiKérelem, the TSzerződésminta, the TLétesítőOkirat; null in a
    // view without a model (and for a name reservation).
    virtual TtvNodeHandler *ModelRoot() const { return nullptr; }
    // Has a file name and no unsaved changes.
    virtual bool DocumentSaved() const { return !FileName().isEmpty() && !IsDocumentModified(); }
    // The state the document had when it was last saved.
    virtual TtvState StoredState() const { return tvsIrrelevant; }

    // The save reminder of a request view: whether it is due and its steps.
    virtual bool ShouldShowSaveWarning() const { return false; }
    virtual void StepSaveWarningState() {}
    virtual void SaveWarningClicked() {}

    bool IsRegRequest() const;
};

// Lets the activity editors of View, shown by Page, offer the activities of the
// new-company registration request open in the same frame; looked up on each use, so a
// request closed or replaced meanwhile is never read.
void InstallRequestActivities(TtvDocumentView *Page, QWidget *View);

enum class TViewKind { Request, ModelContract, FoundingDocument };

using TViewCreator = std::function<TtvDocumentView *(QWidget *Parent)>;

// Installs the creator of a kind of view; an empty one goes back to the default: the
// request view, the model-contract view or the founding-document view.
void SetViewCreator(TViewKind Kind, TViewCreator Creator);
TtvDocumentView *CreateDocumentView(TViewKind Kind, QWidget *Parent);

} // namespace tv::shell
