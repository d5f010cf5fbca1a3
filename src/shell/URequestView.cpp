/*
 * Fits the request view into the document frame: most calls pass straight to the one inner view,
 * which holds the document and its state. What is added here is keyboard focus. After a document
 * is created or opened, the focus goes to the section list, and activating an entry there moves it
 * to the first usable input of that section.
 */
#include "shell/URequestView.h"

#include "core/editor/Utv4Paper.h"
#include "core/editor/Utv4Stripe.h"
#include "request/Utv4Request.h"
#include "request/view/UVisualFirmDoc.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace tv::shell {

using request::view::TtvVisualFirmDoc;

// The inner view is a child of this widget and is deleted with it. FView is set once here and the
// other methods use it without a null test.
TtvRequestView::TtvRequestView(QWidget *Parent) : TtvDocumentView(Parent)
{
    setObjectName(QStringLiteral("tvVisualFirmDoc"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FView = new TtvVisualFirmDoc(this);
    layout->addWidget(FView);
    // Enter on an entry (and a double click) takes the user into the section.
    connect(FView->ListView(), &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem *Item) { FocusSection(Item); });
}

TtvRequestView::~TtvRequestView() = default;

// Form matters only for registration and change. An unknown Kind returns before the inner view is
// touched.
bool TtvRequestView::NewEmptyDocument(int Kind, TFirmTypeID Form)
{
    switch (Kind) {
    case dtRegistration: FView->OpenEmptyRegDocument(Form); break;
    case dtChange: FView->OpenEmptyChangeDocument(Form); break;
    case dtReservation: FView->OpenEmptyNameResDocument(); break;
    default: return false;
    }
    // The open calls' own results are not used here; success is judged by whether the view holds a
    // document afterwards.
    if (!FView->tvDocument())
        return false;
    FocusSectionList();
    return true;
}

// On failure the focus stays where it was.
bool TtvRequestView::OpenFile(const QString &FileName)
{
    if (!FView->OpenFile(FileName))
        return false;
    FocusSectionList();
    return true;
}

// Entries without a reference are passed over in tree order. Making an entry current does not
// activate it, so FocusSection is not triggered. If no entry qualifies, the list still gets the
// focus.
void TtvRequestView::FocusSectionList()
{
    // The keyboard starts at the section list, on its first section.
    QTreeWidget *list = FView->ListView();
    for (QTreeWidgetItemIterator i(list); *i; ++i)
        if (TtvVisualFirmDoc::ReferenceOf(*i)) {
            list->setCurrentItem(*i);
            break;
        }
    list->setFocus(Qt::OtherFocusReason);
}

bool TtvRequestView::OpenAndConvertFile(const QString &FileName)
{
    if (!FView->OpenAndConvertFile(FileName))
        return false;
    FocusSectionList();
    return true;
}

bool TtvRequestView::SaveFile()
{
    return FView->SaveFile();
}

bool TtvRequestView::SaveFileAs()
{
    return FView->SaveFileAs();
}

bool TtvRequestView::CloseDocument()
{
    return FView->CloseDocument();
}

void TtvRequestView::Print()
{
    FView->Print(false);
}

void TtvRequestView::PrintApeh()
{
    FView->PrintApeh();
}

void TtvRequestView::HandleEvents(bool Value)
{
    FView->HandleEvents(Value);
}

// Without an open document the result is a null handle, which callers must test.
IXMLDocument TtvRequestView::XMLDocument() const
{
    return FView->tvDocument() ? FView->tvDocument()->XMLDocument() : IXMLDocument();
}

TtvDocument *TtvRequestView::tvDocument() const
{
    return FView->tvDocument();
}

QString TtvRequestView::FileName() const
{
    return FView->Filename();
}

bool TtvRequestView::IsDocumentModified() const
{
    return FView->IsModified();
}

void TtvRequestView::StoreCurrentXML()
{
    FView->StoreCurrentXML();
}

request::TJogiKépviselőAdatai *TtvRequestView::JogiKépviselőAdatai() const
{
    return FView->JogiKépviselőAdatai();
}

QTimer *TtvRequestView::SaveTimer() const
{
    return FView->SaveTimer();
}

void TtvRequestView::DocumentInformation(TDocumentInformation &Info) const
{
    FView->DocumentInformation(Info);
}

// The registration request is preferred, then the change request; when neither is there, the
// caller gets null.
TtvNodeHandler *TtvRequestView::ModelRoot() const
{
    if (FView->CégbejegyzésiKérelem())
        return FView->CégbejegyzésiKérelem();
    return FView->VáltozásbejegyzésiKérelem();
}

bool TtvRequestView::ShouldShowSaveWarning() const
{
    return FView->ShouldShowSaveWarning();
}

void TtvRequestView::StepSaveWarningState()
{
    FView->StepSaveWarningState();
}

void TtvRequestView::SaveWarningClicked()
{
    FView->SaveWarningClicked();
}

// A false result does not mean nothing happened: once the entry has a reference, the paper is
// scrolled even if no input can take the focus.
bool TtvRequestView::FocusSection(const QTreeWidgetItem *Item)
{
    TStripeReference *ref = TtvVisualFirmDoc::ReferenceOf(Item);
    if (!ref)
        return false;
    FView->ScrollToItem(Item);
    // The focus chain is a ring through the whole window, so the search below ends when it comes
    // back to the stripe, and widgets outside the stripe have to be skipped.
    TtvStripe *stripe = ref->Stripe();
    if (!stripe)
        return false;
    // The focus chain follows the paper's tab order: its first input inside the section.
    for (QWidget *w = stripe->nextInFocusChain(); w && w != stripe; w = w->nextInFocusChain()) {
        // isVisibleTo looks only at hiding up to the stripe, so an input counts even if the stripe
        // itself is not on screen yet. The policy is tested as a bit: StrongFocus includes
        // TabFocus and passes, ClickFocus does not.
        if (stripe->isAncestorOf(w) && w->isEnabled() && w->isVisibleTo(stripe) && (w->focusPolicy() & Qt::TabFocus)) {
            // The Tab reason makes the input behave as if reached by keyboard; a line edit, for
            // example, selects its text.
            w->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return false;
}

// Parent owns the new view; with a null Parent the caller does.
TtvDocumentView *CreateRequestView(QWidget *Parent)
{
    return new TtvRequestView(Parent);
}

} // namespace tv::shell
