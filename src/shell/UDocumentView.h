#pragma once

// What the three-tab frame needs of a document view: the request view, the model-contract
// view and the founding-document view each come from a creator the program installs.
// Until a view is installed, a plain one stands in: it opens a file of its kind, keeps its
// XML unchanged, saves it as it was and asks the save question once it was touched.

#include "core/model/UDocUtils.h"
#include "core/model/Utv4Document.h"
#include "core/model/Utv4Intf.h"
#include "platform/xml/XMLDoc.h"

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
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
    // The document's model; null while a stand-in shows it.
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

enum class TViewKind { Request, ModelContract, FoundingDocument };

using TViewCreator = std::function<TtvDocumentView *(QWidget *Parent)>;

// Installs the creator of a kind of view; an empty one goes back to the default: the
// request view, the model-contract view, and the stand-in for founding documents.
void SetViewCreator(TViewKind Kind, TViewCreator Creator);
TtvDocumentView *CreateDocumentView(TViewKind Kind, QWidget *Parent);

// The stand-in view.
class TtvStandInView : public TtvDocumentView
{
    Q_OBJECT
public:
    TtvStandInView(TViewKind Kind, QWidget *Parent);

    bool NewEmptyDocument(int Kind, TFirmTypeID Form) override;
    bool OpenFile(const QString &FileName) override;
    bool OpenAndConvertFile(const QString &FileName) override;
    bool SaveFile() override;
    bool SaveFileAs() override;
    bool CloseDocument() override;
    void Print() override {}
    void HandleEvents(bool Value) override { FHandlesEvents = Value; }
    IXMLDocument XMLDocument() const override { return FXML; }
    QString FileName() const override { return FFileName; }
    bool IsDocumentModified() const override { return FTouched; }
    void StoreCurrentXML() override { FTouched = false; }

    bool HandlesEvents() const { return FHandlesEvents; }
    // Marks the document as changed, as an edit in a real view would.
    void Touch() { FTouched = true; }

private:
    void ShowInformation();

    TViewKind FKind;
    IXMLDocument FXML;
    QString FFileName;
    TDocumentInformation FInfo;
    bool FTouched = false;
    bool FHandlesEvents = true;
    QLabel *FLabel = nullptr;
};

} // namespace tv::shell
