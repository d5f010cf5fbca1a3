#pragma once

// The founding document's page in the document frame: the founding-document view itself,
// driven through the frame's view interface.

#include "shell/UDocumentView.h"

namespace tv::founding::view {
class TtvVisualLODoc;
}

namespace tv::shell {

class TtvFoundingView final : public TtvDocumentView
{
    Q_OBJECT
public:
    explicit TtvFoundingView(QWidget *Parent = nullptr);
    ~TtvFoundingView() override;

    founding::view::TtvVisualLODoc *tvVisualLODoc() const { return FView; }

    // Kind is the TLOType; Form is unused.
    bool NewEmptyDocument(int Kind, TFirmTypeID Form) override;
    bool OpenFile(const QString &FileName) override;
    bool OpenAndConvertFile(const QString &FileName) override;
    bool SaveFile() override;
    bool SaveFileAs() override;
    bool CloseDocument() override;
    void Print() override {}
    void HandleEvents(bool Value) override;
    IXMLDocument XMLDocument() const override;
    QString FileName() const override;
    bool IsDocumentModified() const override;
    void StoreCurrentXML() override;
    TtvDocument *tvDocument() const override;
    void DocumentInformation(TDocumentInformation &Info) const override;
    // The TLétesítőOkirat.
    TtvNodeHandler *ModelRoot() const override;
    bool DocumentSaved() const override;
    TtvState StoredState() const override;

private:
    founding::view::TtvVisualLODoc *FView = nullptr;
};

// The creator the program installs for the founding document's page.
TtvDocumentView *CreateFoundingView(QWidget *Parent);

} // namespace tv::shell
