/*
 * Adapts the model-contract view to the interface the document frame drives. The page holds one
 * child view that fills it, and calls go straight through to that child, which keeps the document,
 * its file name and its modified state. The page itself stores nothing but the pointer, so there
 * is no second state to keep in step.
 */
#include "shell/UContractView.h"

#include "contract/SZMFiles.h"
#include "contract/Utv4SZM_XMLGenerator.h"
#include "contract/view/UVisualSZMDoc.h"

#include <QVBoxLayout>

namespace tv::shell {

using contract::view::TtvVisualSZMDoc;

TtvContractView::TtvContractView(QWidget *Parent) : TtvDocumentView(Parent)
{
    setObjectName(QStringLiteral("tvContractView"));
    auto *layout = new QVBoxLayout(this);
    // Without margins the child covers the whole page.
    layout->setContentsMargins(0, 0, 0, 0);
    // The page is the Qt parent and deletes the view; the view must exist before it is passed on
    // below.
    FView = new TtvVisualSZMDoc(this);
    layout->addWidget(FView);
    // The activity panels offer the request's activities through the view.
    InstallRequestActivities(this, FView);
}

TtvContractView::~TtvContractView() = default;

bool TtvContractView::NewEmptyDocument(int Kind, TFirmTypeID Form)
{
    Q_UNUSED(Form);
    // Kind arrives as a plain number and is cast to the contract type. Success needs both a true
    // answer and a document that is really there.
    return FView->NewEmptyDocument(TtvSZMType(Kind)) && FView->tvDocument();
}

bool TtvContractView::OpenFile(const QString &FileName)
{
    return FView->OpenFile(FileName);
}

bool TtvContractView::SaveFile()
{
    return FView->SaveFile();
}

bool TtvContractView::SaveFileAs()
{
    return FView->SaveFileAs();
}

bool TtvContractView::CloseDocument()
{
    return FView->CloseDocument();
}

void TtvContractView::Print()
{
    FView->Print();
}

void TtvContractView::HandleEvents(bool Value)
{
    FView->HandleEvents(Value);
}

bool TtvContractView::HandlesEvents() const
{
    return FView->HandlingEvents();
}

IXMLDocument TtvContractView::XMLDocument() const
{
    // With no document open the caller gets an empty XML document, which tests false.
    return FView->tvDocument() ? FView->tvDocument()->XMLDocument() : IXMLDocument();
}

TtvDocument *TtvContractView::tvDocument() const
{
    return FView->tvDocument();
}

QString TtvContractView::FileName() const
{
    return FView->Filename();
}

bool TtvContractView::IsDocumentModified() const
{
    return FView->IsModified();
}

void TtvContractView::StoreCurrentXML()
{
    FView->StoreCurrentXML();
}

void TtvContractView::SetPrintTEAOR(bool Value)
{
    FView->SetPrintTEAOR(Value);
}

void TtvContractView::DocumentInformation(TDocumentInformation &Info) const
{
    FView->DocumentInformation(Info);
}

TtvNodeHandler *TtvContractView::ModelRoot() const
{
    return FView->Szerződésminta();
}

contract::TSZMFile *TtvContractView::File() const
{
    return FView->File();
}

void TtvContractView::FillCounterSigner(const contract::TCounterSigner &CounterSigner)
{
    // Without a model root there is nothing to fill and the call does nothing.
    if (contract::TSzerződésminta *root = FView->Szerződésminta())
        root->FillCounterSigner(CounterSigner);
}

TtvDocumentView *CreateContractView(QWidget *Parent)
{
    return new TtvContractView(Parent);
}

} // namespace tv::shell
