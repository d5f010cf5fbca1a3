/*
 * Shows one model contract as a paper of stripes with a clickable chapter list beside it, and
 * opens, saves, prints and closes it. Creating or opening sets FFile first, then BuildChapters
 * makes the opening stripe and the chapters from the type's table, binds them to the document's
 * handlers and wires those that depend on each other, and ShowDocument reveals the result. FFile
 * being null means that no document is held. FItemStripes links list items to stripes by index,
 * and ClearDocument takes everything down in the order the links between stripes, list and
 * document need.
 */
#include "contract/view/UVisualSZMDoc.h"

#include "contract/view/USZMFont.h"

#include "contract/SZMFiles.h"
#include "contract/Utv4SZM_XMLGenerator.h"
#include "contract/view/USZMChapterTables.h"
#include "contract/view/USZMOpening.h"
#include "contract/view/USZMPanelClasses.h"
#include "core/editor/StateIconItems.h"
#include "core/editor/UDialogService.h"
#include "core/editor/UNavigationFilter.h"
#include "core/editor/UPrinting.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4OiletPaper.h"
#include "core/editor/Utv4PanelBuilder.h"
#include "core/model/UVisualDocCommon.h"
#include "core/model/UpgradeDocCommon.h"
#include "core/model/UsrMessages.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSplitter>
#include <QTreeWidget>

#include <algorithm>

namespace tv::contract::view {

namespace {

// The item data role that holds an item's index in FItemStripes.
constexpr int ItemRole = Qt::UserRole + 1;
constexpr int ListWidthLimit = 450;

// Stripes fill their background: on the paper they are white, as the paper.
void MakeWhite(TtvStripe *Stripe)
{
    QPalette pal = Stripe->palette();
    pal.setColor(QPalette::Window, Qt::white);
    Stripe->setPalette(pal);
}

void AddToPaper(TOiletPaper *Paper, TtvStripe *Stripe)
{
    MakeWhite(Stripe);
    Paper->AddStripe(Stripe);
}

} // namespace

// --- the chapter header

TtvSZM_Fejezet::TtvSZM_Fejezet(QWidget *AOwner) : TtvStripe(AOwner)
{
    resize(666, 50);
    tvLabel1 = new TtvLabel(this);
    tvLabel1->setObjectName(QStringLiteral("tvLabel1"));
    QFont font = SZMFont();
    font.setBold(true);
    tvLabel1->setFont(font);
    tvLabel1->setAlignment(Qt::AlignCenter);
    tvLabel1->setWordWrap(true);
    tvLabel1->setGeometry(8, 0, 650, 50);
}

void TtvSZM_Fejezet::SetPanel(TtvStripe *Panel)
{
    FPanel = Panel;
    // The header's own height is read before it grows, since it is where the panel starts. With a
    // header of 50 and a panel of 300, the panel lands at y 50 and the whole stripe becomes 350
    // high.
    const int top = height();
    Panel->setParent(this);
    Panel->move(0, top);
    resize(width(), top + Panel->height());
}

// --- the view

TtvVisualSZMDoc::TtvVisualSZMDoc(QWidget *AOwner) : QWidget(AOwner)
{
    setObjectName(QStringLiteral("tvVisualSZMDoc"));
    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setHandleWidth(10);
    Splitter1->setOpaqueResize(true);
    Splitter1->setChildrenCollapsible(false);

    OiletPaper1 = new TOiletPaper(Splitter1);
    OiletPaper1->setObjectName(QStringLiteral("OiletPaper1"));

    ListView1 = new QTreeWidget(Splitter1);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setColumnCount(1);
    ListView1->setHeaderHidden(true);
    ListView1->setRootIsDecorated(false);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setMaximumWidth(ListWidthLimit);
    ListView1->setIconSize(QSize(18, 18));
    QPalette pal = ListView1->palette();
    pal.setColor(QPalette::Base, Qt::white);
    ListView1->setPalette(pal);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(15);
    ListView1->setFont(font);
    ListView1->setCursor(Qt::PointingHandCursor);
    Splitter1->addWidget(OiletPaper1);
    Splitter1->addWidget(ListView1);
    // Extra width goes to the paper; the list keeps its size and is capped at ListWidthLimit.
    Splitter1->setStretchFactor(0, 1);
    Splitter1->setStretchFactor(1, 0);
    Splitter1->setSizes({900, ListWidthLimit});

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Splitter1);

    connect(ListView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *Item) { ScrollToItem(Item); });
    // Moving along the list with the keys moves the paper along.
    connect(ListView1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *Current) {
        // The current item also changes for reasons other than keys, such as clearing the list.
        // Without focus in the list such a change leaves the paper where it is; clicks come
        // through itemClicked.
        if (ListView1->hasFocus())
            ScrollToItem(Current);
    });

    FUpgradeService = SZMVersionChain;
    // A notch of the wheel scrolls twice its delta here: 240 pixels.
    FNavigation = new TtvNavigationFilter(this, OiletPaper1, ListView1, 2, 1,
                                          [this](QWidget *Control) { ScrollActiveControlInView(Control); });
    HandleEvents(true);
    // The view stays hidden until ShowDocument has a document to show.
    hide();
}

TtvVisualSZMDoc::~TtvVisualSZMDoc()
{
    // Detached first, so that the navigation filter is not at work while the stripes are being
    // deleted.
    HandleEvents(false);
    ClearDocument();
}

// --- what it shows

TtvDocument *TtvVisualSZMDoc::tvDocument() const
{
    // With no file held this answers null, and the getters below likewise answer an empty value or
    // tvSZMUndefined, so callers can ask at any time.
    return FFile ? FFile->Document.get() : nullptr;
}

QString TtvVisualSZMDoc::Filename() const
{
    return FFile ? FFile->FileName : QString();
}

TSzerződésminta *TtvVisualSZMDoc::Szerződésminta() const
{
    return FFile ? FFile->Root : nullptr;
}

TtvSZMType TtvVisualSZMDoc::Type() const
{
    return FFile ? FFile->Type : tvSZMUndefined;
}

QStringList TtvVisualSZMDoc::History() const
{
    return FFile ? FFile->History : QStringList();
}

bool TtvVisualSZMDoc::IsModified() const
{
    return FFile && FFile->Document->IsDocumentModified();
}

void TtvVisualSZMDoc::StoreCurrentXML()
{
    if (FFile)
        FFile->Document->StoreCurrentXML();
}

void TtvVisualSZMDoc::DocumentInformation(TDocumentInformation &AInfo) const
{
    if (FFile)
        GetDocumentInformation(FFile->Document->XMLDocument(), AInfo);
}

void TtvVisualSZMDoc::HandleEvents(bool AActive)
{
    FNavigation->SetAttached(AActive);
}

bool TtvVisualSZMDoc::HandlingEvents() const
{
    return FNavigation->Attached();
}

void TtvVisualSZMDoc::SetMainWindowActiveQuery(std::function<bool()> Query)
{
    FNavigation->SetMainWindowActiveQuery(std::move(Query));
}

TtvStripe *TtvVisualSZMDoc::PanelOf(const QTreeWidgetItem *Item) const
{
    if (!Item)
        return nullptr;
    bool ok = false;
    const int index = Item->data(0, ItemRole).toInt(&ok);
    // An item without a valid index, or whose stripe has been deleted, gives null. Index 0 is the
    // opening stripe and the chapters follow from 1 in table order.
    return ok && index >= 0 && index < FItemStripes.size() ? FItemStripes.at(index).data() : nullptr;
}

QList<TtvStripe *> TtvVisualSZMDoc::ChapterPanels() const
{
    QList<TtvStripe *> panels;
    for (const QPointer<TtvStripe> &p : FChapterPanels)
        if (p)
            panels.append(p);
    return panels;
}

// --- creating and opening

bool TtvVisualSZMDoc::NewEmptyDocument(TtvSZMType AType)
{
    // A false answer means the user cancelled or the saving failed; the present document then
    // stays as it is.
    if (FFile && !CloseDocument())
        return false;
    // If anything below throws, the half-built view is taken down again. The guard is dismissed
    // once all steps have succeeded.
    auto failed = qScopeGuard([this] { ClearDocument(); });
    // FFile must be set before the chapters are built: BuildChapters and HandlerAt reach the
    // document through it.
    FFile = NewSZMFile(AType);
    if (const TSZMTypeTable *table = SZMTypeTable(AType))
        BuildChapters(*table);
    ShowDocument();
    OiletPaper1->ForceRepairStripePosition();
    // Binding continues the lists that must hold two items: that is no change of the user's.
    StoreCurrentXML();
    failed.dismiss();
    return true;
}

bool TtvVisualSZMDoc::OpenFile(const QString &AFileName)
{
    if (FFile && !CloseDocument())
        return false;
    if (!CheckFileReadable(AFileName))
        return false;
    TDocumentInformation info;
    GetFileDocumentInformation(AFileName, info);
    switch (info.DocumentKind) {
    case dkUnknown: ShowFileDamagedOrForeign(); return false;
    case dkSzerződésminta: return OpenSZMFile(AFileName, info);
    default: return false; // a request, an extract or a founding document is not opened here
    }
}

bool TtvVisualSZMDoc::OpenSZMFile(const QString &AFileName, const TDocumentInformation &AInfo)
{
    try {
        // Declared inside the try block, so on an exception the view is cleared while the stack
        // unwinds, before the handlers below show a message or return.
        auto failed = qScopeGuard([this] { ClearDocument(); });
        FFile = contract::OpenSZMFile(AFileName, AInfo, FUpgradeService);
        if (const TSZMTypeTable *table = SZMTypeTable(FFile->Type))
            BuildChapters(*table);
        ShowDocument();
        OiletPaper1->ForceRepairStripePosition();
        // An upgraded document stays modified until it is saved.
        if (!FFile->Upgraded)
            StoreCurrentXML();
        failed.dismiss();
    } catch (const EInvalidDocumentVersion &) {
        return false; // the version chain has told the user why
    } catch (const Exception &) {
        ShowFileDamagedOrForeign();
        return false;
    }
    ShowOldSZMFormatNotice();
    return true;
}

void TtvVisualSZMDoc::ShowDocument()
{
    TSzerződésminta *root = FFile->Root;
    // State() is called for its effect, after each text change and once now for the document as it
    // stands. The plain root pointer is valid because ClearDocument removes this callback before
    // it releases the file.
    FFile->Document->SetOnNodeTextChanged([root](QObject *) { root->State(); });
    root->State();
    // Showing hands every chapter its pending resize: the paper is stacked once after
    // them all, not once for each.
    OiletPaper1->DisableAlignment();
    show();
    OiletPaper1->EnableAlignment();
    OiletPaper1->AlignPaper();
}

void TtvVisualSZMDoc::BuildChapters(const TSZMTypeTable &Table)
{
    OiletPaper1->DisableAlignment();
    // A guard, because AddChapter can throw: the paper gets its alignment back on that path too,
    // and is stacked once for all chapters.
    const auto align = qScopeGuard([this] {
        OiletPaper1->EnableAlignment();
        OiletPaper1->AlignPaper();
    });
    TtvStripe *opening = CreateSZMPanel(QString::fromLatin1(Table.OpeningClass));
    if (auto *shared = qobject_cast<TtvSSzerzodesmintaKezdete *>(opening))
        shared->SetMode(Table.OpeningMode);
    AddToPaper(OiletPaper1, opening);
    AddListItem(QString::fromUtf16(Table.ListCaption), opening);

    // A type may have no wiring; its chapters are then built and bound, but none is linked to
    // another.
    const TSZMWiring *wiring = SZMWiring(Table.Type);
    QList<TtvStripe *> panels;
    const auto count = Table.Chapters.size();
    for (size_t i = 0; i < count; ++i) {
        const TSZMChapter &chapter = Table.Chapters[i];
        // The encoding is switched on just before the last chapter is added, because AddChapter
        // binds the controls at once and they should find the element already set. With 12
        // chapters this happens at i equal to 11.
        if (i + 1 == count && wiring && wiring->Base64CounterSignature)
            FFile->Root->ÁltalánosAdatok->ZáróRendelkezések->Ellenjegyezte->SetBase64EncodeText(true);
        // A chapter without a path gets a null handler: it is shown, but has no bound controls and
        // no state icon.
        TtvNodeHandler *handler = chapter.BoundTo ? HandlerAt(QString::fromUtf16(chapter.BoundTo)) : nullptr;
        panels.append(AddChapter(chapter, handler));
    }
    if (wiring) {
        Wire(*wiring, panels);
        RelaxUncontrolled(wiring->NotRequired);
    }
}

void TtvVisualSZMDoc::RelaxUncontrolled(unsigned What)
{
    // They are still saved, empty, as before: the files keep their shape.
    TÁltalánosAdatok *general = FFile->Root->ÁltalánosAdatok;
    // What is a set of bits, so several groups can be relaxed in one call. The elements are
    // gathered first and treated alike in the loop below, which skips null ones.
    std::vector<TtvNodeHandler *> relaxed;
    if (What & nrLiability)
        relaxed.insert(relaxed.end(), {general->TagokFelelőssége, general->TagokFelelőssége->Érték});
    if ((What & nrDeputy) && general->Könyvvizsgáló)
        relaxed.push_back(general->Könyvvizsgáló->Helyettes);
    if ((What & nrZrtDeputy) && general->TársaságVagyona->Könyvvizsgáló)
        relaxed.push_back(general->TársaságVagyona->Könyvvizsgáló->Helyettes);
    if (What & nrPublication)
        relaxed.insert(relaxed.end(), {general->ZáróRendelkezések->KözzétételMódja,
                                       general->ZáróRendelkezések->KözzétételMódja->Érték});
    if (What & nrContributions)
        relaxed.push_back(general->TagokTörzsbetétje);
    for (TtvNodeHandler *h : relaxed)
        if (h) {
            // The two settings belong together: the first lets the element be empty, the second
            // keeps it in the file even so.
            h->SetMandatory(false);
            h->SetMustKeep(true);
            // An opened file's states are computed already: the ancestors' too must be again.
            h->ChildNodeChanged();
        }
}

TtvStripe *TtvVisualSZMDoc::AddChapter(const TSZMChapter &Chapter, TtvNodeHandler *Handler)
{
    const QString title = QString::fromUtf16(Chapter.Title);
    const QString className = QString::fromLatin1(Chapter.PanelClass);
    TtvStripe *panel = CreateSZMPanel(className);
    // Checked before anything is added, so an unknown class name leaves no header or list item of
    // its own behind; the exception goes up to the caller, whose guard clears the view.
    if (!panel)
        throw Exception(QStringLiteral("Ismeretlen fejezetpanel: %1").arg(className));
    MakeWhite(panel);
    auto *header = new TtvSZM_Fejezet();
    header->tvLabel1->setText(title);
    header->SetPanel(panel);
    AddToPaper(OiletPaper1, header);
    FChapterPanels.append(panel);
    // Installed before the controls are bound, because binding can change the panel's height and
    // the header has to follow.
    panel->installEventFilter(this);

    QTreeWidgetItem *item = AddListItem(title, panel);
    // Done whether or not there is a handler, and before the binding below, so that the panel
    // knows its chapter when the controls are assigned.
    if (Chapter.Fejezet)
        if (auto *activity = dynamic_cast<ISZMActivityChapter *>(panel))
            activity->SetFejezet(QString::fromUtf16(Chapter.Fejezet));
    if (Handler) {
        panel->SetNodeHandler(Handler);
        auto icon = std::make_unique<TtvIconHandler>();
        icon->SetLVListItem(std::make_unique<TtvTreeWidgetListItem>(item));
        // The handler is given a plain pointer; FIconHandlerList owns the icon handler and keeps
        // it alive until ClearDocument.
        Handler->StateChangeNotification(icon.get());
        FIconHandlerList.push_back(std::move(icon));
        panel->AssignControls();
    }
    return panel;
}

void TtvVisualSZMDoc::Wire(const TSZMWiring &Wiring, const QList<TtvStripe *> &Panels)
{
    if (Panels.isEmpty())
        return;
    // The last chapter is the one that listens, either itself or through a stripe inside it.
    TtvStripe *last = Panels.last();
    TtvNodeHandler *bound = HandlerAt(QString::fromUtf16(Wiring.TargetBoundTo));
    // Each members' chapter tells the target; the target hears once at the start.
    std::function<void(QObject *)> update;
    QObject *listener = nullptr;
    switch (Wiring.Kind) {
    case TSZMWiringKind::Signatories: {
        auto *target = last->findChild<TtvStripe *>(QString::fromLatin1(Wiring.Target));
        auto *signatories = dynamic_cast<ISZMSignatories *>(target);
        if (!signatories)
            return;
        // Set ahead of the node handler, so the minimum is known when the stripe gets its element.
        // Zero leaves the stripe's own minimum in force.
        if (Wiring.MinimumCount > 0)
            signatories->SetMinimumCount(Wiring.MinimumCount);
        target->SetNodeHandler(bound);
        listener = target;
        // The interface pointer cannot tell when its object is gone, so the stripe is watched
        // beside it and a late call does nothing.
        QPointer<TtvStripe> guard(target);
        update = [guard, signatories](QObject *Sender) {
            if (guard)
                signatories->UpdateChildren(Sender);
        };
        break;
    }
    case TSZMWiringKind::MemberName: {
        auto *name = dynamic_cast<ISZMMemberName *>(last);
        if (!name)
            return;
        // An element of another type arrives here as null through the cast.
        name->SetEcTagAdatai(dynamic_cast<TEcTagAdatai *>(bound));
        listener = last;
        QPointer<TtvStripe> guard(last);
        update = [guard, name](QObject *Sender) {
            if (guard)
                name->UpdateName(Sender);
        };
        break;
    }
    }
    for (int source : Wiring.Sources) {
        // Sources count chapters from 1 while the list counts from 0: source 2 is Panels.at(1).
        // Numbers outside the list are skipped.
        if (source < 1 || source > Panels.size())
            continue;
        auto *members = dynamic_cast<ISZMTagChangeSource *>(Panels.at(source - 1));
        if (!members)
            continue;
        members->SetTagChange(listener, update);
        // Runs after each successful registration, with a null sender. Sources 2 and 4 therefore
        // give two initial updates, and the later one already sees both chapters connected.
        update(nullptr);
    }
}

QTreeWidgetItem *TtvVisualSZMDoc::AddListItem(const QString &Caption, TtvStripe *Stripe)
{
    auto *item = new QTreeWidgetItem(ListView1, {Caption});
    // The size before the append is the index the stripe is about to get, so these two lines must
    // stay together and in this order.
    item->setData(0, ItemRole, int(FItemStripes.size()));
    FItemStripes.append(Stripe);
    return item;
}

TtvNodeHandler *TtvVisualSZMDoc::HandlerAt(const QString &Path) const
{
    TtvDocument *doc = FFile->Document.get();
    const IXMLNode root = doc->XMLDocument().DocumentElement();
    // Path starts at the document's root element; a document without a root gives null.
    return root ? tv::HandlerAt(doc->GetHandler(root), Path) : nullptr;
}

// --- saving and closing

bool TtvVisualSZMDoc::SaveDocument(const QString &AFileName)
{
    try {
        SaveSZMFile(*FFile, AFileName);
    } catch (const Exception &) {
        // The failure is reported here, so callers need do no more than pass on the false answer.
        ShowFileNotSaveable();
        return false;
    }
    return true;
}

bool TtvVisualSZMDoc::SaveFile()
{
    if (!FFile)
        return false;
    // A new document has no name yet, so its first save asks for one.
    if (FFile->FileName.isEmpty())
        return SaveFileAs();
    return SaveDocument(FFile->FileName);
}

bool TtvVisualSZMDoc::SaveFileAs()
{
    if (!FFile)
        return false;
    const QString name = DialogService().GetSaveFileName(this, QString(), FFile->FileName,
                                                         QStringLiteral("XML file-ok (*.xml)"), QStringLiteral("xml"));
    // An empty name means the dialog was cancelled; nothing is written and the answer is false.
    if (name.isEmpty())
        return false;
    return SaveDocument(name);
}

bool TtvVisualSZMDoc::CloseDocument()
{
    if (!FFile)
        return true;
    if (IsModified()) {
        switch (AskSaveChanges(FFile->Document->Title())) {
        case idYes:
            // A failed save, or a cancelled file dialog, keeps the document open, so the changes
            // are not lost. Answering no discards them, and any other answer stops the closing.
            if (!SaveFile())
                return false;
            break;
        case idNo: break;
        default: return false;
        }
    }
    ClearDocument();
    return true;
}

void TtvVisualSZMDoc::ClearDocument()
{
    if (isVisible() && focusPolicy() != Qt::NoFocus)
        setFocus();
    hide();
    // The icon handlers go before the list items they were given to draw on.
    FIconHandlerList.clear();
    // A view used again starts with an empty list.
    ListView1->clear();
    FItemStripes.clear();
    FChapterPanels.clear();
    const QList<TtvStripe *> stripes = OiletPaper1->Stripes();
    // The stripes are deleted while the document still exists, since their controls are bound to
    // its handlers. The loop walks a copy of the list, from the last stripe to the first.
    for (auto it = stripes.crbegin(); it != stripes.crend(); ++it)
        delete *it;
    // The callback holds a plain pointer to the root, so it is taken off before the file that owns
    // the root is released.
    if (FFile)
        FFile->Document->SetOnNodeTextChanged(nullptr);
    FFile.reset();
}

// --- printing

void TtvVisualSZMDoc::Print()
{
    if (!FFile)
        return;
    TtvPrinter &printer = tvPrinter();
    printer.SetPageNumbering(true);
    const QList<TtvStripe *> stripes = OiletPaper1->Stripes();
    const int pages = printer.GetNumberOfPages(stripes);
    QPrinter *device = printer.Printer();
    QPrintDialog dialog(device, this);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    // At least one page is offered, so the range stays valid when the count is 0.
    dialog.setMinMax(1, std::max(1, pages));
    device->setPrintRange(QPrinter::AllPages);
    device->setFromTo(1, std::max(1, pages));
    const bool attached = HandlingEvents();
    // The navigation filter is detached during the dialog and the printing. The guard restores the
    // earlier state, so a view that was not attached stays so.
    HandleEvents(false);
    const auto reattach = qScopeGuard([this, attached] { HandleEvents(attached); });
    if (DialogService().Exec(dialog) != QDialog::Accepted)
        return;
    FFile->Document->SetInPrintingMode(true);
    const auto normal = qScopeGuard([this] {
        if (FFile)
            FFile->Document->SetInPrintingMode(false);
    });
    printer.StartPrinting();
    // Guards run in reverse order: printing is finished first, then the document leaves printing
    // mode, then the navigation filter is put back, also when a stripe throws.
    const auto finish = qScopeGuard([&printer] { printer.FinishPrinting(); });
    if (device->printRange() == QPrinter::PageRange) {
        printer.SetPrintFromPage(device->fromPage());
        printer.SetPrintToPage(device->toPage());
    }
    for (TtvStripe *stripe : stripes) {
        const bool hidden = stripe->isHidden();
        // A hidden stripe is shown for as long as it takes to print it and then hidden again.
        stripe->setVisible(true);
        const auto restore = qScopeGuard([stripe, hidden] { stripe->setVisible(!hidden); });
        printer.PrintStripe(stripe);
    }
}

void TtvVisualSZMDoc::SetPrintTEAOR(bool AValue)
{
    // The limited companies' numbered activity panel is not looked for: their codes stay
    // unprinted.
    static const QString names[] = {QStringLiteral("TtvSZM_tevekenysegi_kor"),
                                    QStringLiteral("TtvSZM_tevekenysegi_kor_ec")};
    // The panels sit inside their chapter headers, so the children of the stripes are searched.
    // The search ends at the first panel that takes the setting.
    for (TtvStripe *stripe : OiletPaper1->Stripes())
        for (QObject *child : stripe->children()) {
            auto *panel = qobject_cast<TtvStripe *>(child);
            if (!panel || std::find(std::begin(names), std::end(names), SZMPanelClassName(panel)) == std::end(names))
                continue;
            if (auto *activity = dynamic_cast<ISZMActivityChapter *>(panel)) {
                activity->SetPrintTEAOR(AValue);
                return;
            }
        }
}

// --- navigation

void TtvVisualSZMDoc::ScrollToItem(const QTreeWidgetItem *Item)
{
    TtvStripe *panel = PanelOf(Item);
    if (!panel)
        return;
    // The panel's top on the unscrolled paper: its stripe's remembered top, plus its place
    // inside the chapter header.
    int top = 0;
    // For a panel at y 50 in a header whose Tag is 1200, top becomes 50 and then 1250; a top
    // padding of 20 scrolls to 1230. The opening stripe lies directly on the surface, so its Tag
    // alone counts.
    for (QWidget *w = panel; w && w != OiletPaper1->Surface(); w = w->parentWidget()) {
        if (w->parentWidget() == OiletPaper1->Surface()) {
            top += w->property("Tag").toInt();
            break;
        }
        top += w->y();
    }
    OiletPaper1->verticalScrollBar()->setValue(top - OiletPaper1->Padding().top());
    OiletPaper1->ForceRepairStripePosition();
}

void TtvVisualSZMDoc::ScrollActiveControlInView(QWidget *Control)
{
    if (!Control || !OiletPaper1->Surface()->isAncestorOf(Control))
        return;
    const QRect r(Control->mapTo(OiletPaper1->Surface(), QPoint(0, 0)), Control->size());
    const int view = OiletPaper1->viewport()->height();
    QScrollBar *bar = OiletPaper1->verticalScrollBar();
    // In a view 600 high, a control at 580 with height 40 ends at 619 and scrolls by 20, just
    // enough to show it. One at 100 with height 800 would need 300, but the minimum stops at 100,
    // so its top stays visible.
    if (r.top() < 0)
        bar->setValue(bar->value() + r.top());
    else if (r.bottom() >= view)
        bar->setValue(bar->value() + std::min(r.top(), r.bottom() - view + 1));
}

void TtvVisualSZMDoc::ChapterStripeAligned(TtvStripe *Panel)
{
    // A panel that changed height takes its header along and the paper re-stacks.
    if (auto *header = qobject_cast<TtvSZM_Fejezet *>(Panel->parentWidget())) {
        const int wanted = Panel->y() + Panel->height();
        // Compared first, so that a header that already fits is not resized again.
        if (header->height() != wanted)
            header->resize(header->width(), wanted);
    }
    OiletPaper1->AlignPaper();
}

bool TtvVisualSZMDoc::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() == QEvent::Resize)
        if (auto *panel = qobject_cast<TtvStripe *>(Watched); panel && FChapterPanels.contains(panel))
            ChapterStripeAligned(panel);
    // The event is passed on, so the panel still handles its own resize after its header has been
    // adjusted.
    return QWidget::eventFilter(Watched, Event);
}

} // namespace tv::contract::view
