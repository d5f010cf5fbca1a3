/*
 * Provides a document view without any editing, which holds an XML document, its file name and a
 * flag for unsaved changes. A document comes in through NewEmptyDocument or OpenFile, both of
 * which clear the flag. Touch sets it, and CloseDocument then asks whether to save, going through
 * SaveFile and, for a document without a name, SaveFileAs. The kind given to the constructor
 * decides which empty document is built and which files are accepted.
 */
#pragma once

// A document view for the main-window tests that need a page of their own: it opens a
// file of its kind, keeps its XML unchanged, saves it as it was and asks the save
// question once it was touched.

#include "core/model/UsrMessages.h"
#include "founding/Utv4LOXMLSzerzodesMinta.h"
#include "request/Utv4Request.h"
#include "shell/UDocumentView.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QVBoxLayout>

namespace tv::test {

class TPlainDocumentView : public tv::shell::TtvDocumentView
{
public:
    TPlainDocumentView(tv::shell::TViewKind Kind, QWidget *Parent) : TtvDocumentView(Parent), FKind(Kind)
    {
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(this));
        // Lets the view take the keyboard focus both by a click and by the Tab key, which a plain
        // widget does not do.
        setFocusPolicy(Qt::StrongFocus);
    }

    // The meaning of Kind depends on the view: a dt value for requests, a TtvSZMType for model
    // contracts, a TLOType for founding documents. Form is used only for registration and change
    // requests.
    bool NewEmptyDocument(int Kind, TFirmTypeID Form) override
    {
        IXMLDocument xml = IXMLDocument::Create();
        switch (FKind) {
        case tv::shell::TViewKind::Request: {
            const IXMLNode root = xml.AddChild(QStringLiteral("Nyomtatvány"), request::FormNamespaceURI());
            if (Kind == dtRegistration) {
                root.AddChild(QStringLiteral("CégbejegyzésiKérelem"))
                    .AddChild(QStringLiteral("ÁltalánosAdatok"))
                    .AddChild(QStringLiteral("Cégforma"))
                    .AddChild(QStringLiteral("CégformaMegnevezés"));
                SetCompanyForm(xml, Form);
            } else if (Kind == dtChange) {
                root.AddChild(QStringLiteral("VáltozásbejegyzésiKérelem"));
                SetCompanyForm(xml, Form);
            } else {
                root.AddChild(QStringLiteral("NévfoglalásiKérelem"));
            }
            break;
        }
        case tv::shell::TViewKind::ModelContract: {
            const IXMLNode root = xml.AddChild(QStringLiteral("SzerződésMinta"));
            root.AddChild(QStringLiteral("ÁltalánosAdatok"))
                .AddChild(QStringLiteral("CégTípus"))
                .SetText(SZMTypeName(TtvSZMType(Kind)));
            break;
        }
        case tv::shell::TViewKind::FoundingDocument:
            xml.AddChild(QStringLiteral("LétesítőOkirat")).AddChild(founding::LOTypeElementName(TLOType(Kind)));
            break;
        }
        // The document is built in a local variable and takes the place of the current one here.
        // Clearing the name makes the next SaveFile ask for one.
        FXML = xml;
        FFileName.clear();
        FTouched = false;
        return true;
    }
    bool OpenFile(const QString &FileName) override
    {
        TDocumentInformation info;
        GetFileDocumentInformation(FileName, info);
        // The kind is checked before any field is set, so a refused file leaves the open document,
        // its name and its flag as they were.
        if (info.DocumentKind != KindOfView())
            return false;
        FXML = IXMLDocument::LoadFromFile(FileName, true);
        FFileName = FileName;
        FTouched = false;
        return true;
    }
    bool OpenAndConvertFile(const QString &) override { return false; }
    bool SaveFile() override
    {
        // SaveFile and SaveFileAs call each other, but only once: SaveFileAs returns here with a
        // name that is not empty.
        if (FFileName.isEmpty())
            return SaveFileAs();
        try {
            FXML.SaveToFile(FFileName);
        } catch (const std::exception &) {
            // The flag stays set after a failed save, so closing asks again.
            ShowFileNotSaveable();
            return false;
        }
        FTouched = false;
        return true;
    }
    bool SaveFileAs() override
    {
        const QString name = QFileDialog::getSaveFileName(this, QString(), FFileName, QStringLiteral("XML (*.xml)"));
        if (name.isEmpty())
            return false;
        FFileName = name;
        return SaveFile();
    }
    // Returns true when the view may close. An untouched document closes without a question.
    bool CloseDocument() override
    {
        if (!FTouched)
            return true;
        switch (AskSaveChanges(QFileInfo(FFileName).fileName())) {
        // The result of the save is passed on, so a failed save or a cancelled file dialog keeps
        // the document open.
        case idYes: return SaveFile();
        case idNo: return true;
        // An answer other than yes or no, such as cancel, stops the closing.
        default: return false;
        }
    }
    void Print() override {}
    void HandleEvents(bool Value) override { FHandlesEvents = Value; }
    IXMLDocument XMLDocument() const override { return FXML; }
    QString FileName() const override { return FFileName; }
    bool IsDocumentModified() const override { return FTouched; }
    // No edits are held outside FXML, so there is nothing to copy and only the flag is cleared.
    void StoreCurrentXML() override { FTouched = false; }

    bool HandlesEvents() const { return FHandlesEvents; }
    // Marks the document as changed, as an edit in a real view would.
    void Touch() { FTouched = true; }

private:
    TDocumentKind KindOfView() const
    {
        switch (FKind) {
        case tv::shell::TViewKind::Request: return dkKérelem;
        case tv::shell::TViewKind::ModelContract: return dkSzerződésminta;
        case tv::shell::TViewKind::FoundingDocument: return dkLétesítőOkirat;
        }
        // Reached only if FKind holds a value outside the three cases.
        return dkUnknown;
    }

    tv::shell::TViewKind FKind;
    IXMLDocument FXML;
    QString FFileName;
    bool FTouched = false;
    bool FHandlesEvents = true;
};

} // namespace tv::test
