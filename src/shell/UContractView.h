#pragma once

// The model contract's page in the document frame, over the contract model and its
// files: it creates, opens and saves a model contract, fills in the countersignature and
// asks the save question once the contract changed. The contract's own paper is not
// built yet; the page shows which contract is open.

#include "shell/UDocumentView.h"

#include <memory>

class QLabel;

namespace tv::contract {
struct TCounterSigner;
struct TSZMFile;
} // namespace tv::contract

namespace tv::shell {

class TtvContractView final : public TtvDocumentView
{
    Q_OBJECT
public:
    explicit TtvContractView(QWidget *Parent = nullptr);
    ~TtvContractView() override;

    bool NewEmptyDocument(int Kind, TFirmTypeID Form) override;
    bool OpenFile(const QString &FileName) override;
    bool OpenAndConvertFile(const QString &) override { return false; }
    bool SaveFile() override;
    bool SaveFileAs() override;
    bool CloseDocument() override;
    void Print() override {}
    void HandleEvents(bool Value) override { FHandlesEvents = Value; }
    IXMLDocument XMLDocument() const override;
    QString FileName() const override;
    bool IsDocumentModified() const override;
    void StoreCurrentXML() override;
    void SetPrintTEAOR(bool Value) override { FPrintTEAOR = Value; }
    TtvDocument *tvDocument() const override;

    bool PrintTEAOR() const { return FPrintTEAOR; }
    bool HandlesEvents() const { return FHandlesEvents; }
    contract::TSZMFile *File() const { return FFile.get(); }
    void FillCounterSigner(const contract::TCounterSigner &CounterSigner);

private:
    void ShowInformation();

    std::unique_ptr<contract::TSZMFile> FFile;
    QLabel *FLabel = nullptr;
    bool FPrintTEAOR = false;
    bool FHandlesEvents = true;
};

TtvDocumentView *CreateContractView(QWidget *Parent);

} // namespace tv::shell
