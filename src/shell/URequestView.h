#pragma once

// The request's page in the document frame: the request view itself, driven through the
// frame's view interface. Enter on an entry of the section list puts the focus on the
// first input of that section, from where Tab walks the paper.

#include "shell/UDocumentView.h"

class QTreeWidgetItem;

namespace tv::request::view {
class TtvVisualFirmDoc;
}

namespace tv::shell {

class TtvRequestView final : public TtvDocumentView
{
    Q_OBJECT
public:
    explicit TtvRequestView(QWidget *Parent = nullptr);
    ~TtvRequestView() override;

    request::view::TtvVisualFirmDoc *tvVisualFirmDoc() const { return FView; }

    bool NewEmptyDocument(int Kind, TFirmTypeID Form) override;
    bool OpenFile(const QString &FileName) override;
    bool OpenAndConvertFile(const QString &FileName) override;
    bool SaveFile() override;
    bool SaveFileAs() override;
    bool CloseDocument() override;
    void Print() override;
    void PrintApeh() override;
    void HandleEvents(bool Value) override;
    IXMLDocument XMLDocument() const override;
    QString FileName() const override;
    bool IsDocumentModified() const override;
    void StoreCurrentXML() override;
    request::TJogiKépviselőAdatai *JogiKépviselőAdatai() const override;
    TtvDocument *tvDocument() const override;
    QTimer *SaveTimer() const override;
    void DocumentInformation(TDocumentInformation &Info) const override;
    TtvNodeHandler *ModelRoot() const override;
    bool ShouldShowSaveWarning() const override;
    void StepSaveWarningState() override;
    void SaveWarningClicked() override;

    // Moves the focus to the first input of the entry's section; false when it has none.
    bool FocusSection(const QTreeWidgetItem *Item);

private:
    void FocusSectionList();

    request::view::TtvVisualFirmDoc *FView = nullptr;
};

// The creator the program installs for the request's page.
TtvDocumentView *CreateRequestView(QWidget *Parent);

} // namespace tv::shell
