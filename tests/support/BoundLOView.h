#pragma once

// A founding-document view that holds a bound document and nothing more, for the tests
// that drive the main window's founding exports before the real view exists. Include it
// in a test that links tv_shell and tv_test_founding_files.

#include "FoundingTestFiles.h"

#include "founding/FoundingFiles.h"
#include "shell/UDocumentView.h"

#include <memory>

namespace tv::test {

class TBoundLOView final : public shell::TtvDocumentView
{
public:
    explicit TBoundLOView(QWidget *Parent) : TtvDocumentView(Parent) {}

    bool NewEmptyDocument(int Kind, TFirmTypeID) override
    {
        FFile = founding::NewFoundingDocument(TLOType(Kind));
        return true;
    }
    bool OpenFile(const QString &FileName) override
    {
        FFile = OpenFoundingFile(FileName);
        FFileName = FileName;
        return FFile != nullptr;
    }
    IXMLDocument XMLDocument() const override { return FFile ? FFile->Document->XMLDocument() : IXMLDocument(); }
    QString FileName() const override { return FFileName; }
    bool IsDocumentModified() const override { return FFile && FFile->Document->IsDocumentModified(); }
    void StoreCurrentXML() override
    {
        if (FFile)
            FFile->Document->StoreCurrentXML();
    }
    bool CloseDocument() override { return true; }
    bool OpenAndConvertFile(const QString &) override { return false; }
    bool SaveFile() override { return false; }
    bool SaveFileAs() override { return false; }
    void Print() override {}
    void HandleEvents(bool) override {}
    TtvDocument *tvDocument() const override { return FFile ? FFile->Document.get() : nullptr; }
    TtvNodeHandler *ModelRoot() const override { return FFile ? FFile->LétesítőOkirat : nullptr; }

private:
    std::unique_ptr<founding::TFoundingFile> FFile;
    QString FFileName;
};

} // namespace tv::test
