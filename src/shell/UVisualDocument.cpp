/*
 * Shows up to three documents, a request and two side documents, as pages of one tab widget. A
 * view pointer is set while its document is open and null otherwise, and the tabs, the saving and
 * the closing all go by these pointers. Opening creates or reuses the view, loads it, and on
 * refusal frees it; then the active page is recorded, the tabs are updated and the company forms
 * are compared. A side document is also handed to the pickers through SetSecondDocument, and must
 * be withdrawn there when it closes.
 */
#include "shell/UVisualDocument.h"

#include "core/model/UsrMessages.h"
#include "request/view/Utv4AddressPicker.h"
#include "core/editor/Utv4PickLines.h"

#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tv::shell {

namespace {

// The layout without margins lets the view that CreateView adds fill the page.
QWidget *NewPage(QWidget *Parent)
{
    auto *page = new QWidget(Parent);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    return page;
}

} // namespace

TtvVisualDocument::TtvVisualDocument(QWidget *Parent) : QWidget(Parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FPageControl = new QTabWidget(this);
    FPageControl->setObjectName(QStringLiteral("tvPageControl1"));
    FPageControl->setStyleSheet(QStringLiteral("QTabBar::tab { width: 100px; height: 30px; }"));
    layout->addWidget(FPageControl);
    FTabSheet1 = NewPage(FPageControl);
    FTabSheet2 = NewPage(FPageControl);
    FTabSheet3 = NewPage(FPageControl);
    // The order of these calls fixes the indexes 0, 1 and 2 that UpdateTabs uses for the request,
    // the model contract and the founding document.
    FPageControl->addTab(FTabSheet1, QStringLiteral("Kérelem"));
    FPageControl->addTab(FTabSheet2, QStringLiteral("Szerződésminta"));
    FPageControl->addTab(FTabSheet3, QStringLiteral("Alapító okirat"));
    // No document is open yet; a tab becomes visible when its page is first activated.
    for (int i = 0; i < 3; ++i)
        FPageControl->setTabVisible(i, false);
    // Connected after the pages are added, because adding the first one changes the current index
    // and would already run PageChanged.
    connect(FPageControl, &QTabWidget::currentChanged, this, [this] { PageChanged(); });
    hide();
}

TtvVisualDocument::~TtvVisualDocument()
{
    // The pickers must not keep a document whose view goes with the frame.
    if (FtvVisualSZMDoc || FtvVisualLODoc)
        SetSecondDocument(nullptr);
}

bool TtvVisualDocument::IsRequestTabActive() const
{
    return FPageControl->currentWidget() == FTabSheet1;
}

// The page becomes the view's parent and would delete it with itself; FreeView deletes it earlier
// when the document closes.
TtvDocumentView *TtvVisualDocument::CreateView(TViewKind Kind, QWidget *Page)
{
    TtvDocumentView *view = CreateDocumentView(Kind, Page);
    Page->layout()->addWidget(view);
    return view;
}

// Takes the pointer by reference so that the member itself becomes null, which is how the other
// methods see that the document is closed. A null view is accepted.
void TtvVisualDocument::FreeView(TtvDocumentView *&View)
{
    delete View;
    View = nullptr;
}

void TtvVisualDocument::SetActivePage(QWidget *Page)
{
    // Only a page whose tab is visible can be the current one.
    const int index = FPageControl->indexOf(Page);
    // The tab is shown whether or not the page has a document, so the open methods call UpdateTabs
    // to bring the tabs back in line with the views.
    FPageControl->setTabVisible(index, true);
    FPageControl->setCurrentIndex(index);
}

// Keeps the page that resizeEvent selects again.
void TtvVisualDocument::RecordActiveTab()
{
    FActiveTab = FPageControl->currentWidget();
}

void TtvVisualDocument::UpdateTabs()
{
    // The bar needs the request together with a side document. With the request alone, tab 0
    // counts as visible and its page shows, but the bar is hidden.
    const bool two = FtvVisualFirmDoc && (FtvVisualSZMDoc || FtvVisualLODoc);
    // Showing or hiding a tab moves the current page; the active one stays. A page whose
    // document is open keeps its tab, so that it can be the current page; with one
    // document the whole bar is hidden, and no tab shows.
    QWidget *active = FPageControl->currentWidget();
    FPageControl->setTabVisible(0, FtvVisualFirmDoc != nullptr);
    FPageControl->setTabVisible(1, FtvVisualSZMDoc != nullptr);
    FPageControl->setTabVisible(2, FtvVisualLODoc != nullptr);
    FPageControl->tabBar()->setVisible(two);
    // If the active page has just lost its tab, the tab widget's own choice of a new current page
    // stands.
    if (FPageControl->isTabVisible(FPageControl->indexOf(active)))
        SetActivePage(active);
}

// Whether the tab of the page shows to the user.
bool TtvVisualDocument::IsTabShown(int Index) const
{
    // isVisibleTo asks about the bar relative to the tab widget, so the answer holds even while
    // the window itself is hidden.
    return FPageControl->tabBar()->isVisibleTo(FPageControl) && FPageControl->isTabVisible(Index);
}

// Compares the request with each open side document and reports at most one mismatch per call, the
// model contract's first. It only informs: no document is closed or changed. Without a request
// there is nothing to compare.
void TtvVisualDocument::CheckCompanyForms()
{
    if (!FtvVisualFirmDoc)
        return;
    const IXMLDocument request = FtvVisualFirmDoc->XMLDocument();
    if (FtvVisualSZMDoc && !CompanyFormsMatch(request, FtvVisualSZMDoc->XMLDocument())) {
        ShowCompanyFormMismatch();
        return;
    }
    if (FtvVisualLODoc && !CompanyFormsMatch(request, FtvVisualLODoc->XMLDocument()))
        ShowCompanyFormMismatch();
}

// The three pickers share one second document, and the side document opened last replaces the
// earlier one. Null clears all three, which has to happen before or together with the end of the
// view.
void TtvVisualDocument::SetSecondDocument(const TtvDocumentView *View)
{
    const IXMLDocument xml = View ? View->XMLDocument() : IXMLDocument();
    request::SetAddressPickerSecondXML(View ? View->tvDocument() : nullptr);
    SetPersonPickerSecondDocument(xml);
    SetFirmPickerSecondDocument(xml);
}

// Exactly the view on the current page is told to handle events, and the others are told to stop.
// The signal comes last, so its receivers find the active tab recorded and the views switched.
void TtvVisualDocument::PageChanged()
{
    RecordActiveTab();
    QWidget *page = FPageControl->currentWidget();
    if (FtvVisualFirmDoc)
        FtvVisualFirmDoc->HandleEvents(page == FTabSheet1);
    if (FtvVisualSZMDoc)
        FtvVisualSZMDoc->HandleEvents(page == FTabSheet2);
    if (FtvVisualLODoc)
        FtvVisualLODoc->HandleEvents(page == FTabSheet3);
    Q_EMIT TabChanged();
}

void TtvVisualDocument::resizeEvent(QResizeEvent *Event)
{
    QWidget::resizeEvent(Event);
    // Puts the recorded page back in front after the layout has changed.
    if (FActiveTab)
        SetActivePage(FActiveTab);
}

bool TtvVisualDocument::OpenEmptyTVDocument(int Kind, TFirmTypeID Form)
{
    if (!FtvVisualFirmDoc)
        FtvVisualFirmDoc = CreateView(TViewKind::Request, FTabSheet1);
    bool ok = false;
    try {
        // A reservation has no company form of its own here, so 0 is passed whatever the caller
        // gave.
        ok = FtvVisualFirmDoc->NewEmptyDocument(Kind, Kind == dtReservation ? 0 : Form);
    } catch (...) {
        // The view is freed before the exception goes on, so that no pointer is left to a
        // half-made document and the tabs match again.
        FreeView(FtvVisualFirmDoc);
        UpdateTabs();
        throw;
    }
    if (!ok)
        FreeView(FtvVisualFirmDoc);
    else
        SetActivePage(FTabSheet1);
    // Runs on refusal too: freeing the view may leave another page active, and UpdateTabs then
    // hides the request's tab.
    RecordActiveTab();
    UpdateTabs();
    CheckCompanyForms();
    return ok;
}

bool TtvVisualDocument::OpenEmptyLODocument(TLOType Type)
{
    return OpenEmptySideDocument(FtvVisualLODoc, TViewKind::FoundingDocument, FTabSheet3, Type);
}

bool TtvVisualDocument::OpenEmptySZMDocument(TtvSZMType Type)
{
    return OpenEmptySideDocument(FtvVisualSZMDoc, TViewKind::ModelContract, FTabSheet2, Type);
}

// The shared body for both side documents. View refers to the member itself, so creating or
// freeing it here changes the state that UpdateTabs reads.
bool TtvVisualDocument::OpenEmptySideDocument(TtvDocumentView *&View, TViewKind Kind, QWidget *Page, int Type)
{
    if (!View)
        View = CreateView(Kind, Page);
    const bool ok = View->NewEmptyDocument(Type, 0);
    if (ok) {
        // Only a document that was really made reaches the pickers.
        SetSecondDocument(View);
        SetActivePage(Page);
    } else {
        FreeView(View);
    }
    RecordActiveTab();
    UpdateTabs();
    CheckCompanyForms();
    return ok;
}

bool TtvVisualDocument::OpenKérelem(const QString &FileName)
{
    // Remembers whether the view is new: after an exception a new one is freed, while one that was
    // open before stays. A plain refusal frees it in either case.
    const bool created = !FtvVisualFirmDoc;
    if (created)
        FtvVisualFirmDoc = CreateView(TViewKind::Request, FTabSheet1);
    bool ok = false;
    try {
        ok = FtvVisualFirmDoc->OpenFile(FileName);
    } catch (...) {
        if (created)
            FreeView(FtvVisualFirmDoc);
        UpdateTabs();
        throw;
    }
    if (ok)
        SetActivePage(FTabSheet1);
    else
        FreeView(FtvVisualFirmDoc);
    RecordActiveTab();
    UpdateTabs();
    CheckCompanyForms();
    return ok;
}

bool TtvVisualDocument::ImportFile(const QString &FileName)
{
    if (!FtvVisualFirmDoc)
        FtvVisualFirmDoc = CreateView(TViewKind::Request, FTabSheet1);
    bool ok = false;
    try {
        // Unlike OpenKérelem, an exception here frees the view even when it was open before the
        // call.
        ok = FtvVisualFirmDoc->OpenAndConvertFile(FileName);
    } catch (...) {
        FreeView(FtvVisualFirmDoc);
        UpdateTabs();
        throw;
    }
    if (!ok)
        FreeView(FtvVisualFirmDoc);
    // Here the tabs are updated before the page is activated, so the new document's tab is already
    // visible when it is selected.
    UpdateTabs();
    if (ok)
        SetActivePage(FTabSheet1);
    RecordActiveTab();
    CheckCompanyForms();
    return ok;
}

bool TtvVisualDocument::OpenSZM(const QString &FileName)
{
    return OpenSideFile(FtvVisualSZMDoc, TViewKind::ModelContract, FTabSheet2, FileName);
}

bool TtvVisualDocument::OpenLO(const QString &FileName)
{
    return OpenSideFile(FtvVisualLODoc, TViewKind::FoundingDocument, FTabSheet3, FileName);
}

// Works as OpenEmptySideDocument does, but loads a file and also cleans up after an exception
// before passing it on.
bool TtvVisualDocument::OpenSideFile(TtvDocumentView *&View, TViewKind Kind, QWidget *Page, const QString &FileName)
{
    if (!View)
        View = CreateView(Kind, Page);
    bool ok = false;
    try {
        ok = View->OpenFile(FileName);
    } catch (...) {
        FreeView(View);
        UpdateTabs();
        throw;
    }
    if (ok) {
        SetActivePage(Page);
        SetSecondDocument(View);
    } else {
        FreeView(View);
    }
    RecordActiveTab();
    UpdateTabs();
    CheckCompanyForms();
    return ok;
}

// Acts on the current page alone. False means that the view reported failure or that the page has
// no document.
bool TtvVisualDocument::SaveFile()
{
    QWidget *page = FPageControl->currentWidget();
    if (page == FTabSheet1 && FtvVisualFirmDoc)
        return FtvVisualFirmDoc->SaveFile();
    if (page == FTabSheet2 && FtvVisualSZMDoc)
        return FtvVisualSZMDoc->SaveFile();
    if (page == FTabSheet3 && FtvVisualLODoc)
        return FtvVisualLODoc->SaveFile();
    return false;
}

bool TtvVisualDocument::SaveFileAs()
{
    QWidget *page = FPageControl->currentWidget();
    if (page == FTabSheet1 && FtvVisualFirmDoc)
        return FtvVisualFirmDoc->SaveFileAs();
    if (page == FTabSheet2 && FtvVisualSZMDoc)
        return FtvVisualSZMDoc->SaveFileAs();
    if (page == FTabSheet3 && FtvVisualLODoc)
        return FtvVisualLODoc->SaveFileAs();
    return false;
}

void TtvVisualDocument::PrintActiveDocument()
{
    QWidget *page = FPageControl->currentWidget();
    if (page == FTabSheet1 && FtvVisualFirmDoc)
        FtvVisualFirmDoc->Print();
    else if (page == FTabSheet2 && FtvVisualSZMDoc)
        FtvVisualSZMDoc->Print();
}

// True also when no request was open. When the view declines to close, it is kept with its tab and
// false is returned.
bool TtvVisualDocument::CloseTVDocument()
{
    bool closed = true;
    if (FtvVisualFirmDoc) {
        closed = FtvVisualFirmDoc->CloseDocument();
        if (closed) {
            FreeView(FtvVisualFirmDoc);
            UpdateTabs();
        }
    }
    // A side document that is still open takes over the events, the model contract before the
    // founding document.
    if (FtvVisualSZMDoc)
        FtvVisualSZMDoc->HandleEvents(true);
    else if (FtvVisualLODoc)
        FtvVisualLODoc->HandleEvents(true);
    return closed;
}

bool TtvVisualDocument::CloseSZMDocument()
{
    return CloseSideDocument(FtvVisualSZMDoc);
}

bool TtvVisualDocument::CloseLODocument()
{
    return CloseSideDocument(FtvVisualLODoc);
}

bool TtvVisualDocument::CloseSideDocument(TtvDocumentView *&View)
{
    bool closed = true;
    if (View) {
        closed = View->CloseDocument();
        if (closed) {
            FreeView(View);
            // The pickers must let go of the document, since its view no longer exists.
            SetSecondDocument(nullptr);
            UpdateTabs();
        }
    }
    // The request is the document left to work in, so it handles events again.
    if (FtvVisualFirmDoc)
        FtvVisualFirmDoc->HandleEvents(true);
    return closed;
}

bool TtvVisualDocument::CloseActiveDocument()
{
    QWidget *page = FPageControl->currentWidget();
    bool closed = false;
    if (page == FTabSheet1)
        closed = CloseTVDocument();
    else if (page == FTabSheet2)
        closed = CloseSZMDocument();
    else if (page == FTabSheet3)
        closed = CloseLODocument();
    if (closed) {
        // The later tests override the earlier ones: with the request and the founding document
        // left after the model contract closes, the founding document's page comes forward.
        QWidget *remaining = nullptr;
        if (FtvVisualFirmDoc)
            remaining = FTabSheet1;
        if (FtvVisualSZMDoc)
            remaining = FTabSheet2;
        if (FtvVisualLODoc)
            remaining = FTabSheet3;
        if (remaining)
            SetActivePage(remaining);
    }
    RecordActiveTab();
    return closed;
}

bool TtvVisualDocument::CloseAllDocuments()
{
    bool closed = CloseActiveDocument();
    // The first close has brought a remaining document's page forward, so the second call acts on
    // that one. A declined close stops here and gives false.
    if (closed && IsDocumentOpen())
        closed = CloseActiveDocument();
    return closed;
}

// The value goes straight to the open model contract and is not kept, so it has no effect on one
// opened later.
void TtvVisualDocument::SZMSetPrintTEAOR(bool Value)
{
    if (FtvVisualSZMDoc)
        FtvVisualSZMDoc->SetPrintTEAOR(Value);
}

} // namespace tv::shell
