/*
 * Shows one founding document at a time as a column of stripes on paper, with a list beside it for
 * jumping to chapters. Creating and opening both close the current document first, then lay out
 * the stripes from the table of the document's type, bind them to the handlers of the XML
 * elements, and validate from the root once the icons are subscribed. Stripes, list entries and
 * icon handlers all point into the document that FFile holds, so ClearView removes them before it
 * releases the document. Closing ends there, and so does a layout that fails while creating or
 * opening.
 */
#include "founding/view/UVisualLODoc.h"

#include "core/editor/StateIconItems.h"
#include "core/editor/UDialogService.h"
#include "core/editor/UNavigationFilter.h"
#include "core/editor/Utv4OiletPaper.h"
#include "core/model/UVisualDocCommon.h"
#include "core/model/UpgradeDocCommon.h"
#include "core/model/UsrMessages.h"
#include "founding/FoundingFiles.h"
#include "founding/view/ULOChapterTables.h"
#include "founding/view/ULOPanelRegistry.h"
#include "founding/view/ULOStripes.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSplitter>
#include <QTreeWidget>

namespace tv::founding::view {

using namespace Qt::StringLiterals;

namespace {

// The first element child of Node, resp. the next element after Node.
IXMLNode FirstElement(const IXMLNode &Node)
{
    IXMLNode child = Node.FirstChild();
    // Text and comment nodes between elements are passed over. When no element is left the result
    // is an empty node, which LayOut tests for.
    while (child && child.NodeType() != ntElement)
        child = child.NextSibling();
    return child;
}

IXMLNode NextElement(const IXMLNode &Node)
{
    IXMLNode next = Node.NextSibling();
    while (next && next.NodeType() != ntElement)
        next = next.NextSibling();
    return next;
}

} // namespace

TtvVisualLODoc::TtvVisualLODoc(QWidget *AOwner) : QWidget(AOwner)
{
    setObjectName(u"tvVisualLODoc"_s);
    setFocusPolicy(Qt::ClickFocus);

    SplitterLO = new QSplitter(Qt::Horizontal, this);
    SplitterLO->setObjectName(u"SplitterLO"_s);
    SplitterLO->setHandleWidth(10);
    SplitterLO->setOpaqueResize(true);
    SplitterLO->setChildrenCollapsible(false);

    OiletPaperLO = new TOiletPaper(SplitterLO);
    OiletPaperLO->setObjectName(u"OiletPaperLO"_s);
    // The padding is added so that a stripe of full width fits between the paper's margins
    // exactly.
    OiletPaperLO->SetPaperWidth(LOStripeWidth + OiletPaperLO->Padding().left() + OiletPaperLO->Padding().right());

    ListViewLO = new QTreeWidget(SplitterLO);
    ListViewLO->setObjectName(u"ListViewLO"_s);
    ListViewLO->setColumnCount(1);
    ListViewLO->setHeaderHidden(true);
    ListViewLO->setColumnWidth(0, 428);
    ListViewLO->setRootIsDecorated(false);
    ListViewLO->setItemsExpandable(false);
    ListViewLO->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListViewLO->setSelectionMode(QAbstractItemView::SingleSelection);
    ListViewLO->setIconSize(QSize(18, 18));
    ListViewLO->setMouseTracking(true);
    ListViewLO->setCursor(Qt::PointingHandCursor);
    QFont font(u"Arial"_s);
    font.setPixelSize(14);
    ListViewLO->setFont(font);
    // Hot tracking: the entry under the mouse is underlined, on white.
    ListViewLO->setStyleSheet(u"QTreeWidget { background: white; } QTreeWidget::item:hover { text-decoration: "
                              u"underline; }"_s);
    // The splitter never gives the list more than this.
    ListViewLO->setMaximumWidth(ListWidthLimit);

    SplitterLO->addWidget(OiletPaperLO);
    SplitterLO->addWidget(ListViewLO);
    // Extra width goes to the paper alone; the list keeps its own.
    SplitterLO->setStretchFactor(0, 1);
    SplitterLO->setStretchFactor(1, 0);
    SplitterLO->setSizes({900, ListWidthLimit});

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(SplitterLO);

    connect(ListViewLO, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *Current) { ListViewLOChange(Current); });
    // Clicking the entry that is already current raises no currentItemChanged, so this second
    // connection lets the user return to a chapter after scrolling away.
    connect(ListViewLO, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *Item) { ScrollToItem(Item); });

    // A notch of the wheel scrolls twice its delta here.
    ApplicationEventsLO = new TtvNavigationFilter(this, OiletPaperLO, ListViewLO, 2, 1,
                                                  [this](QWidget *Control) { ScrollInView(Control); });
    // The wheel over the paper is the navigation's alone: while it is detached, or a combo
    // box keeps the wheel, the paper does not scroll by itself either.
    OiletPaperLO->viewport()->installEventFilter(this);
    // WriteCleanFile asks this for the time it hands on when saving; replacing the function gives
    // saves a fixed time.
    FClock = [] { return QDateTime::currentDateTimeUtc(); };
}

bool TtvVisualLODoc::eventFilter(QObject *Watched, QEvent *Event)
{
    // Returning true ends the event here, so the paper's own scrolling never sees it.
    if (Watched == OiletPaperLO->viewport() && Event->type() == QEvent::Wheel)
        return true;
    return QWidget::eventFilter(Watched, Event);
}

TtvVisualLODoc::~TtvVisualLODoc()
{
    // The stripes are child widgets, which Qt would delete only after this class's members, FFile
    // among them, are gone. Clearing here keeps them from outliving the handlers they are bound
    // to.
    HandleEvents(false);
    ClearView();
}

TtvDocument *TtvVisualLODoc::tvDocument() const
{
    // The pointer is borrowed: it is null without an open document and dangles once ClearView has
    // run.
    return FFile ? FFile->Document.get() : nullptr;
}

TLétesítőOkirat *TtvVisualLODoc::LétesítőOkirat() const
{
    return FFile ? FFile->LétesítőOkirat : nullptr;
}

// --- creating

bool TtvVisualLODoc::NewEmptyDocument(TLOType ALOType)
{
    // A new document takes the place of the open one only once that one is closed.
    if (FFile && !CloseDocument())
        return false;
    // Set before the build; if that fails, ClearView puts it back to tlotUnknown.
    FLOType = ALOType;
    try {
        FFile = NewFoundingDocument(ALOType);
        LayOut(ALOType);
        OiletPaperLO->ForceRepairStripePosition();
        ShowBuiltDocument();
        FFile->LétesítőOkirat->State();
        return true;
    } catch (...) {
        // Nothing is built and nothing is told; the stripes go before the handlers they show.
        ClearView();
        return false;
    }
}

// These lay out the stripes of a fixed type over the document already held, and do nothing when
// there is none. They add to the stripes present and do not clear them.
void TtvVisualLODoc::OpenNewBt() { LayOut(tlotBtTársaságiSzerződés); }
void TtvVisualLODoc::OpenNewKft() { LayOut(tlotKftTársaságiSzerződés); }
void TtvVisualLODoc::OpenNew1SzKft() { LayOut(tlotEgyszemélyesKftAlapítóOkirat); }
void TtvVisualLODoc::OpenNewZrt() { LayOut(tlotZrtAlapszabály); }
void TtvVisualLODoc::OpenNew1SzZrt() { LayOut(tlotEgyszemélyesZrtAlapszabály); }
void TtvVisualLODoc::OpenNewKkt() { LayOut(tlotKKTTársaságiSzerződés); }
void TtvVisualLODoc::OpenNewEC() { LayOut(tlotEgyéniCégAlapítóOkirat); }
void TtvVisualLODoc::OpenNewVI() { LayOut(tlotVégrehajtóiIrodaAlapítóOkirat); }
void TtvVisualLODoc::OpeNew1SzVI() { LayOut(tlotEszVégrehajtóiIrodaAlapítóOkirat); }

void TtvVisualLODoc::LayOut(TLOType Type)
{
    // An unknown type is refused even when no document is open, because this test comes before the
    // one for FFile.
    const TLOLayout *layout = LOLayoutOf(Type);
    if (!layout)
        throw Exception(u"A dokumentum típusát meg kell adni."_s);
    LayOut(*layout);
}

void TtvVisualLODoc::LayOut(const TLOLayout &Layout)
{
    if (!FFile)
        return;
    TLOParentedNodeHandler *element = FFile->LétesítőOkirat->DocumentTypeElement();
    // Aligning is held back while stripes are added, so the paper is arranged once at the end and
    // not after each stripe.
    OiletPaperLO->DisableAlignment();
    const auto align = qScopeGuard([this] { OiletPaperLO->EnableAlignment(); });
    // The opening stripe's entry shows the whole document element's state.
    AddStripe(QString::fromLatin1(Layout.OpeningStripe), element, QString::fromUtf16(Layout.Caption));
    // The n-th chapter shows the n-th child of the document element.
    IXMLNode child = element ? FirstElement(element->XMLNode()) : IXMLNode();
    // Rows and elements are paired by position alone, so the table must follow the order of the
    // elements. With three rows and two child elements the third row still gets its title and
    // panel, but with a null handler; elements beyond the last row are not shown.
    for (const TLOChapterRow &row : Layout.Chapters) {
        TtvNodeHandler *handler = child ? FFile->Document->GetHandler(child) : nullptr;
        AddChapterTitle(handler, QString::fromUtf16(row.Title));
        // The empty caption keeps the panel out of the list: a chapter has one entry, which leads
        // to its title stripe.
        AddStripe(QString::fromLatin1(row.PanelClass), handler, QString());
        if (child)
            child = NextElement(child);
    }
    OiletPaperLO->EnableAlignment();
    OiletPaperLO->AlignPaper();
}

TtvStripe *TtvVisualLODoc::AddStripe(const QString &ClassName, TtvNodeHandler *Handler, const QString &Caption)
{
    // An unregistered name throws here, before the paper or the list has been touched for this
    // stripe.
    TtvStripe *stripe = CreateLOPanel(ClassName);
    stripe->setObjectName(QString());
    FStripes.append(stripe);
    OiletPaperLO->AddStripe(stripe);
    // A stripe that changes its height has the whole paper aligned again, so that those below it
    // move.
    stripe->SetOnStripeAlignment([this](QObject *) { OiletPaperLO->AlignPaper(); });
    QTreeWidgetItem *item = nullptr;
    if (!Caption.isEmpty()) {
        item = new QTreeWidgetItem(ListViewLO, {Caption});
        FItemStripes.insert(item, stripe);
    }
    if (Handler) {
        // Binding comes before AssignControls, which reads the bound handler to subscribe the
        // stripe's controls.
        stripe->SetNodeHandler(Handler);
        if (item) {
            // FIconHandlerList owns the icon handler. The dictionary and the document's handler
            // get only its plain pointer, and it in turn refers to the list entry, which is why
            // ClearView has to keep a strict order.
            auto icon = std::make_unique<TtvIconHandler>();
            icon->SetLVListItem(std::make_unique<TtvTreeWidgetListItem>(item));
            Handler->StateChangeNotification(icon.get());
            FListItemIconHandlerDict.insert(item, icon.get());
            FIconHandlerList.push_back(std::move(icon));
        }
    }
    stripe->AssignControls();
    stripe->show();
    return stripe;
}

void TtvVisualLODoc::AddChapterTitle(TtvNodeHandler *Handler, const QString &Title)
{
    TtvStripe *stripe = AddStripe(u"TtvLOFejezetCim"_s, Handler, Title);
    // The registry may hold another class under this name; such a stripe stays without title text,
    // though its list entry still has it.
    if (auto *title = dynamic_cast<TtvLOFejezetCim *>(stripe))
        title->SetTitle(Title);
}

void TtvVisualLODoc::ShowBuiltDocument()
{
    TtvDocument *document = FFile->Document.get();
    TLétesítőOkirat *root = FFile->LétesítőOkirat;
    document->SetXMLInputErrorsDisplayed(true);
    // Every change revalidates from the root, so every icon follows.
    document->SetOnNodeTextChanged([root](QObject *) { root->State(); });
    // This first validation must follow the layout: the icons are subscribed by now and so receive
    // their initial states.
    root->State();
    OiletPaperLO->AlignPaper();
    show();
}

// --- opening

bool TtvVisualLODoc::OpenFile(const QString &AFileName)
{
    // The current document is closed before the file is read, so a file that then proves
    // unreadable leaves the view empty.
    if (FFile && !CloseDocument())
        return false;
    IXMLDocument xml;
    TDocumentInformation info;
    try {
        xml = IXMLDocument::LoadFromFile(AFileName);
    } catch (...) {
        ShowFileDamagedOrForeign();
        return false;
    }
    GetDocumentInformation(xml, info);
    info.FileName = AFileName;
    if (info.DocumentKind == dkUnknown) {
        ShowFileDamagedOrForeign();
        return false;
    }
    // A known document of another kind is turned down without a message; the caller learns it only
    // from the result.
    if (info.DocumentKind != dkLétesítőOkirat)
        return false;
    return OpenLOFile(xml, info);
}

bool TtvVisualLODoc::OpenLOFile(const IXMLDocument &Doc, const TDocumentInformation &Info)
{
    // After OpenFile this finds nothing open; it serves callers that come here directly with a
    // loaded document.
    if (FFile && !CloseDocument())
        return false;
    try {
        const bool upgraded = FoundingVersionChain(Doc);
        // Bound as changed: the saved state is taken once the panels have bound, since a
        // panel may normalise what it shows while it binds.
        FFile = BindFoundingDocument(Doc, Info, true);
        FLOType = FFile->LOType;
        LayOut(FLOType);
        OiletPaperLO->AlignPaper();
        FFilename = Info.FileName;
        FFile->Document->SetTitle(Info.FileName);
        ShowBuiltDocument();
        OiletPaperLO->ForceRepairStripePosition();
        // An upgraded document skips this and so stays changed, as it was bound, because it no
        // longer matches its file.
        if (!upgraded)
            StoreCurrentXML();
        return true;
    } catch (const EInvalidDocumentVersion &) {
        // The chain has told the user why.
        ClearView();
        return false;
    } catch (...) {
        ClearView();
        ShowFileDamagedOrForeign();
        return false;
    }
}

// --- saving

bool TtvVisualLODoc::SaveFile()
{
    if (!FFile)
        return false;
    // A new document has no name yet, so its first save asks for one.
    if (FFilename.isEmpty())
        return SaveFileAs();
    return WriteCleanFile(FFilename);
}

bool TtvVisualLODoc::SaveFileAs()
{
    if (!FFile)
        return false;
    const QString name = DialogService().GetSaveFileName(this, QString(), FFilename, u"XML file-ok (*.xml)"_s, u"xml"_s);
    // A cancelled dialog counts as not saved, which also makes CloseDocument keep the document
    // open.
    if (name.isEmpty())
        return false;
    return WriteCleanFile(name);
}

bool TtvVisualLODoc::WriteCleanFile(const QString &FileName)
{
    try {
        // On failure the old name and stored state remain, so a failed Save As does not redirect
        // later saves to the new name.
        WriteFoundingFile(*FFile, FileName, FClock());
    } catch (...) {
        ShowFileNotSaveable();
        return false;
    }
    // The document takes the name only once it is written there.
    FFilename = FileName;
    FStoredState = FFile->LétesítőOkirat->State();
    return true;
}

// --- closing

bool TtvVisualLODoc::IsModified() const
{
    return FFile && FFile->Document->IsDocumentModified();
}

bool TtvVisualLODoc::DocumentSaved() const
{
    // A new document is never reported as saved, even when unmodified, because it has no file
    // name.
    return !FFilename.isEmpty() && FFile && !IsModified();
}

void TtvVisualLODoc::StoreCurrentXML()
{
    if (!FFile)
        return;
    FFile->Document->StoreCurrentXML();
    FStoredState = FFile->LétesítőOkirat->State();
}

bool TtvVisualLODoc::CloseDocument()
{
    if (IsModified()) {
        // Yes closes only after a successful save, No drops the changes, and every other answer,
        // such as cancelling, leaves the document open.
        switch (AskSaveChanges(FFile->Document->Title())) {
        case idYes:
            if (!SaveFile())
                return false;
            break;
        case idNo: break;
        default: return false;
        }
    }
    ClearView();
    return true;
}

void TtvVisualLODoc::ClearView()
{
    // Focus leaves the panel's control while its stripe and the document still exist, so whatever
    // the control does on losing focus finds them alive.
    if (isVisible() && focusPolicy() != Qt::NoFocus)
        setFocus();
    hide();
    // What shows the document goes before the document: the list entries and their icon
    // handlers, then the stripes from the last, each letting go of its handlers first.
    FListItemIconHandlerDict.clear();
    // Emptied before the list, because clearing the list can change its current entry;
    // ListViewLOChange then finds no stripe and does not scroll.
    FItemStripes.clear();
    FIconHandlerList.clear();
    ListViewLO->clear();
    while (!FStripes.isEmpty()) {
        // The guarded pointer is null for a stripe already deleted elsewhere, which is skipped.
        QPointer<TtvStripe> stripe = FStripes.takeLast();
        if (!stripe)
            continue;
        // Called explicitly, because a virtual call made from a base class's destructor would no
        // longer reach the override of the derived stripe.
        stripe->UnassignControls();
        delete stripe.data();
    }
    // The callback holds a plain pointer to the root element, so it is taken off before the
    // document goes. FFile may be null here, when building failed early.
    if (FFile && FFile->Document)
        FFile->Document->SetOnNodeTextChanged(nullptr);
    FFile.reset();
    FFilename.clear();
    FLOType = tlotUnknown;
    FStoredState = tvsIrrelevant;
    OiletPaperLO->SetVScrollPos(0);
}

void TtvVisualLODoc::DocumentInformation(TDocumentInformation &Info) const
{
    // Without an open document Info is left as the caller passed it.
    if (FFile)
        GetDocumentInformation(FFile->Document->XMLDocument(), Info);
}

// --- navigation

void TtvVisualLODoc::HandleEvents(bool Value)
{
    ApplicationEventsLO->SetAttached(Value);
}

bool TtvVisualLODoc::HandlingEvents() const
{
    return ApplicationEventsLO->Attached();
}

void TtvVisualLODoc::SetMainWindowActiveQuery(std::function<bool()> Query)
{
    ApplicationEventsLO->SetMainWindowActiveQuery(std::move(Query));
}

TtvStripe *TtvVisualLODoc::StripeOf(const QTreeWidgetItem *Item) const
{
    return FItemStripes.value(Item).data();
}

TtvIconHandler *TtvVisualLODoc::IconHandlerOf(const QTreeWidgetItem *Item) const
{
    return FListItemIconHandlerDict.value(Item);
}

QList<TtvStripe *> TtvVisualLODoc::Stripes() const
{
    QList<TtvStripe *> stripes;
    for (const QPointer<TtvStripe> &stripe : FStripes)
        if (stripe)
            stripes.append(stripe.data());
    return stripes;
}

void TtvVisualLODoc::ListViewLOChange(QTreeWidgetItem *Current)
{
    if (Current && StripeOf(Current))
        ScrollToItem(Current);
}

void TtvVisualLODoc::ScrollToItem(const QTreeWidgetItem *Item)
{
    TtvStripe *stripe = StripeOf(Item);
    if (!stripe)
        return;
    // The stripe's place on the paper, less the paper's top padding.
    const int top = stripe->property("Tag").toInt() - OiletPaperLO->BorderAroundPaper() - OiletPaperLO->Padding().top();
    // A stripe at the very top can give a negative place, which is raised to 0.
    OiletPaperLO->SetVScrollPos(std::max(0, top));
    OiletPaperLO->ForceRepairStripePosition();
}

void TtvVisualLODoc::ScrollInView(QWidget *Control)
{
    QWidget *surface = OiletPaperLO->Surface();
    // Controls outside the paper, such as the list itself, are left alone.
    if (!Control || !surface->isAncestorOf(Control))
        return;
    const int top = Control->mapTo(surface, QPoint(0, 0)).y();
    const int bottom = top + Control->height();
    QScrollBar *bar = OiletPaperLO->verticalScrollBar();
    // A control above the view scrolls up by what is hidden. One below scrolls down by its
    // overflow, but no further than its own top: in a height of 500, top 450 and height 100 scroll
    // by 50, while top 100 and height 600 scroll by 100, not 200, so the start of a tall control
    // stays visible.
    if (top < 0)
        bar->setValue(bar->value() + top);
    else if (bottom > surface->height())
        bar->setValue(bar->value() + std::min(top, bottom - surface->height()));
}

} // namespace tv::founding::view
