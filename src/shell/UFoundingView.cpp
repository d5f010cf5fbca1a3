#include "shell/UFoundingView.h"

#include "core/editor/Utv4TEAORToolbar.h"
#include "founding/Utv4LOXMLSzerzodesMinta.h"
#include "founding/view/UVisualLODoc.h"
#include "request/Utv4GeneralData.h"
#include "request/Utv4Request.h"
#include "shell/UVisualDocument.h"

#include <QVBoxLayout>

namespace tv::shell {

using founding::view::TtvVisualLODoc;

namespace {

// Section 9 of the new-company registration request open in the same frame, if any.
request::TRovat_09 *RegistrationActivities(const QWidget *Page)
{
    for (QWidget *w = Page->parentWidget(); w; w = w->parentWidget())
        if (auto *frame = qobject_cast<TtvVisualDocument *>(w)) {
            if (!frame->IsTVDocumentOpen())
                return nullptr;
            auto *registration = dynamic_cast<request::TCégbejegyzésiKérelem *>(frame->tvVisualFirmDoc()->ModelRoot());
            return registration && registration->ÁltalánosAdatok ? registration->ÁltalánosAdatok->Rovat_09 : nullptr;
        }
    return nullptr;
}

} // namespace

TtvFoundingView::TtvFoundingView(QWidget *Parent) : TtvDocumentView(Parent)
{
    setObjectName(QStringLiteral("tvVisualLODocPage"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FView = new TtvVisualLODoc(this);
    layout->addWidget(FView);
    // The activity panels offer the request's activities through the view.
    InstallTEAORSource(FView, {.Available = [this] { return RegistrationActivities(this) != nullptr; },
                               .AddToTevékenységiKörList = [this](TTevékenységiKörList &List) {
                                   if (request::TRovat_09 *activities = RegistrationActivities(this))
                                       activities->AddToTevékenységiKörList(List);
                               }});
}

TtvFoundingView::~TtvFoundingView() = default;

bool TtvFoundingView::NewEmptyDocument(int Kind, TFirmTypeID Form)
{
    Q_UNUSED(Form);
    return FView->NewEmptyDocument(TLOType(Kind)) && FView->tvDocument();
}

bool TtvFoundingView::OpenFile(const QString &FileName)
{
    return FView->OpenFile(FileName);
}

bool TtvFoundingView::OpenAndConvertFile(const QString &FileName)
{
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
