/*
 * Adapts the founding-document view to the frame's page interface by embedding one TtvVisualLODoc
 * and passing the frame's calls on to it. The page holds no document state of its own: file name,
 * modified flag, XML and model root are read from the view at each call. The constructor creates
 * the view before anything else can run, so the methods use FView without a null check.
 */
#include "shell/UFoundingView.h"

#include "founding/Utv4LOXMLSzerzodesMinta.h"
#include "founding/view/UVisualLODoc.h"

#include <QVBoxLayout>

namespace tv::shell {

using founding::view::TtvVisualLODoc;

TtvFoundingView::TtvFoundingView(QWidget *Parent) : TtvDocumentView(Parent)
{
    setObjectName(QStringLiteral("tvVisualLODocPage"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FView = new TtvVisualLODoc(this);
    layout->addWidget(FView);
    // The activity panels offer the request's activities through the view.
    InstallRequestActivities(this, FView);
}

TtvFoundingView::~TtvFoundingView() = default;

bool TtvFoundingView::NewEmptyDocument(int Kind, TFirmTypeID Form)
{
    Q_UNUSED(Form);
    // Succeeds when the view accepts the kind and a document really exists afterwards.
    return FView->NewEmptyDocument(TLOType(Kind)) && FView->tvDocument();
}

bool TtvFoundingView::OpenFile(const QString &FileName)
{
    return FView->OpenFile(FileName);
}

bool TtvFoundingView::OpenAndConvertFile(const QString &FileName)
{
    // Conversion is refused for any file, leaving the open document untouched.
    Q_UNUSED(FileName);
    return false;
}

bool TtvFoundingView::SaveFile()
{
    return FView->SaveFile();
}

bool TtvFoundingView::SaveFileAs()
{
    return FView->SaveFileAs();
}

bool TtvFoundingView::CloseDocument()
{
    return FView->CloseDocument();
}

void TtvFoundingView::HandleEvents(bool Value)
{
    FView->HandleEvents(Value);
}

IXMLDocument TtvFoundingView::XMLDocument() const
{
    // With no document open the caller gets a null XML document, so the result has to be tested
    // before use.
    return FView->tvDocument() ? FView->tvDocument()->XMLDocument() : IXMLDocument();
}

QString TtvFoundingView::FileName() const
{
    return FView->Filename();
}

bool TtvFoundingView::IsDocumentModified() const
{
    return FView->IsModified();
}

void TtvFoundingView::StoreCurrentXML()
{
    FView->StoreCurrentXML();
}

TtvDocument *TtvFoundingView::tvDocument() const
{
    return FView->tvDocument();
}

void TtvFoundingView::DocumentInformation(TDocumentInformation &Info) const
{
    ClearDocumentInformation(Info);
    FView->DocumentInformation(Info);
}

TtvNodeHandler *TtvFoundingView::ModelRoot() const
{
    return FView->LétesítőOkirat();
}

bool TtvFoundingView::DocumentSaved() const
{
    return FView->DocumentSaved();
}

TtvState TtvFoundingView::StoredState() const
{
    return FView->StoredState();
}

TtvDocumentView *CreateFoundingView(QWidget *Parent)
{
    return new TtvFoundingView(Parent);
}

} // namespace tv::shell
