/*
 * Declares the page that lets the document frame handle a model contract like its other documents.
 * The frame works through the overridden virtual methods, while callers that know the concrete
 * type can also reach the inner view, its file and the countersigner data.
 */
#pragma once

// The model contract's page in the document frame: the model-contract view itself, driven
// through the frame's view interface.

#include "shell/UDocumentView.h"

namespace tv::contract {
// Forward declarations suffice, since the types appear here just as pointers and references.
struct TCounterSigner;
struct TSZMFile;
} // namespace tv::contract
namespace tv::contract::view {
class TtvVisualSZMDoc;
}

namespace tv::shell {

class TtvContractView final : public TtvDocumentView
{
    Q_OBJECT
public:
    explicit TtvContractView(QWidget *Parent = nullptr);
    ~TtvContractView() override;

    contract::view::TtvVisualSZMDoc *tvVisualSZMDoc() const { return FView; }

    bool NewEmptyDocument(int Kind, TFirmTypeID Form) override;
    bool OpenFile(const QString &FileName) override;
    // A model contract has no conversion, so the answer is false whatever the name.
    bool OpenAndConvertFile(const QString &) override { return false; }
    bool SaveFile() override;
    bool SaveFileAs() override;
    bool CloseDocument() override;
    void Print() override;
    void HandleEvents(bool Value) override;
    IXMLDocument XMLDocument() const override;
    QString FileName() const override;
    bool IsDocumentModified() const override;
    void StoreCurrentXML() override;
    void SetPrintTEAOR(bool Value) override;
    TtvDocument *tvDocument() const override;
    void DocumentInformation(TDocumentInformation &Info) const override;
    TtvNodeHandler *ModelRoot() const override;

    // From here on the methods are not in the base interface and need a TtvContractView pointer.
    bool HandlesEvents() const;
    contract::TSZMFile *File() const;
    void FillCounterSigner(const contract::TCounterSigner &CounterSigner);

private:
    // Set in the constructor and owned through the Qt parent, so the methods use it without a null
    // test.
    contract::view::TtvVisualSZMDoc *FView = nullptr;
};

TtvDocumentView *CreateContractView(QWidget *Parent);

} // namespace tv::shell
