/*
 * Runs the request view: it creates, opens, converts, prints, saves and closes one request at a
 * time. Creating, opening and converting each prepare an XML document and FRoot, then go through
 * BuildRequest, which makes the model and turns the section tables into stripes on the paper and
 * entries in the list, and end in Activate, which evaluates the state and hooks text changes. The
 * document, FRoot, the request pointers, the icon handlers and the history are shared by these
 * paths, and ClearView drops them together in a fixed order. Saving works on an exported copy and
 * touches the view's own records after the file is committed.
 */
#include "request/view/UVisualFirmDoc.h"

#include "core/editor/StateIconItems.h"
#include "core/editor/UMainWindowRef.h"
#include "core/editor/Utv4MemoWithList.h"
#include "core/editor/Utv4Paper.h"
#include "core/editor/Utv4Section.h"
#include "core/editor/Utv4ExceptionBoundary.h"
#include "core/model/UDocUtils.h"
#include "core/model/UDocUtilsPacking.h"
#include "core/model/UVisualDocCommon.h"
#include "core/model/UsrMessages.h"
#include "core/model/UpgradeDocCommon.h"
#include "core/model/Utv4Rovat.h"
#include "core/model/Utv4XMLGenerator.h"
#include "core/model/VerString.h"
#include "platform/rtl/Exception.h"
#include "request/Utv4Alrovatok.h"
#include "request/Utv4CegformaRovatok.h"
#include "request/Utv4DataSheet.h"
#include "request/Utv4ElementTypes.h"
#include "request/Utv4GeneralData.h"
#include "request/Utv4Request.h"
#include "core/editor/UPrinting.h"
#include "request/OnlineConverter.h"
#include "request/view/OConvertGUI.h"
#include "request/view/PrintChoice.h"
#include "request/view/PrintGroups.h"
#include "request/view/UPanelClasses.h"
#include "core/editor/UDialogService.h"
#include "request/view/USectionLists.h"
#include "request/view/Utv4Fejlec.h"
#include "upgrade/UpgradeNamespaces.h"
#include "upgrade/UpgradeTVDoc.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QSaveFile>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSplitter>
#include <QStringDecoder>
#include <QTimer>
#include <QTreeWidget>
#include <QWheelEvent>

#include <utility>

namespace tv::request::view {

namespace {

// Role under which a list item keeps the address of its stripe reference as a quintptr.
// ReferenceOf reads it back, and an item without it, such as a group caption, gives nullptr.
constexpr int ReferenceRole = Qt::UserRole + 1;

// The same name is used to create a request and later to find a name reservation under FRoot, so
// both must come from here. dtNone gives an empty string, which BuildRequest does not use because
// it throws for that kind.
QString RequestElementName(TDocumentType Kind)
{
    switch (Kind) {
    case dtRegistration: return QStringLiteral("CégbejegyzésiKérelem");
    case dtChange: return QStringLiteral("VáltozásbejegyzésiKérelem");
    case dtReservation: return QStringLiteral("NévfoglalásiKérelem");
    case dtNone: break;
    }
    return QString();
}

// Stand-in headers and the fee band of a name reservation have no section of their own.
bool ReportsNoSection(const QString &ClassName)
{
    // The prefix test covers TtvFejlec, TtvFejlecAlt and TtvFejlecCegf at once. A new panel class
    // whose name starts this way would get no state icon either.
    return ClassName.startsWith(QLatin1String("TtvFejlec")) || ClassName == QLatin1String("TtvAdatlap4N");
}

TRovat *GeneralRovat(TÁltalánosAdatokBase *A, int Number)
{
    // Maps the number of a table row to the model's field. The numbers handled in this switch are
    // in the common base; 9 exists in a registration alone and 22, 25, 26 and 64 in a change
    // alone, so they need the cast to the concrete type. Asking a registration for 22 gives
    // nullptr. Section 1 is absent because its row is bound by handler.
    switch (Number) {
    case 2: return A->Rovat_02;
    case 3: return A->Rovat_03;
    case 4: return A->Rovat_04;
    case 5: return A->Rovat_05;
    case 6: return A->Rovat_06;
    case 7: return A->Rovat_07;
    case 8: return A->Rovat_08;
    case 10: return A->Rovat_10;
    case 11: return A->Rovat_11;
    case 13: return A->Rovat_13;
    case 14: return A->Rovat_14;
    case 15: return A->Rovat_15;
    case 16: return A->Rovat_16;
    case 18: return A->Rovat_18;
    case 45: return A->Rovat_45;
    case 46: return A->Rovat_46;
    case 47: return A->Rovat_47;
    case 48: return A->Rovat_48;
    case 50: return A->Rovat_50;
    case 51: return A->Rovat_51;
    case 52: return A->Rovat_52;
    case 53: return A->Rovat_53;
    case 54: return A->Rovat_54;
    case 56: return A->Rovat_56;
    case 63: return A->Rovat_63;
    default: break;
    }
    // The static type is the base class, so the concrete kind is found at run time. With 9 on a
    // change request the cast fails and the search runs on to nullptr.
    if (auto *b = dynamic_cast<TÁltalánosAdatokBejegyzés *>(A); b && Number == 9)
        return b->Rovat_09;
    if (auto *v = dynamic_cast<TÁltalánosAdatokVáltozás *>(A)) {
        switch (Number) {
        case 22: return v->Rovat_22;
        case 25: return v->Rovat_25;
        case 26: return v->Rovat_26;
        case 64: return v->Rovat_64;
        default: break;
        }
    }
    return nullptr;
}

bool KindHolds(TKindCondition Condition, bool Change)
{
    // Both holds whatever Change is; otherwise the condition must name the kind at hand. With
    // Change true, Registration gives false.
    return Condition == TKindCondition::Both || (Change ? Condition == TKindCondition::Change
                                                        : Condition == TKindCondition::Registration);
}

} // namespace

// --- the reminder's timer

TtvSaveTimer::TtvSaveTimer(QObject *Parent) : QObject(Parent), FTimer(new QTimer(this))
{
    // On the real clock the inner timer's tick is passed on as this object's signal. On the manual
    // clock the inner timer stands still and Advance emits the signal.
    connect(FTimer, &QTimer::timeout, this, &TtvSaveTimer::timeout);
}

void TtvSaveTimer::setInterval(int Milliseconds)
{
    // On the manual clock this leaves a due time already set as it is; the new interval counts
    // from the next start or tick.
    FInterval = Milliseconds;
    FTimer->setInterval(Milliseconds);
}

bool TtvSaveTimer::isActive() const { return FManual ? FManualActive : FTimer->isActive(); }

void TtvSaveTimer::start()
{
    // The due time is counted from now, so starting a running manual timer drops the time already
    // waited.
    if (FManual) {
        FManualActive = true;
        FDue = FNow + FInterval;
    } else {
        FTimer->start();
    }
}

void TtvSaveTimer::stop()
{
    // Clears both clocks, so it works in either mode.
    FManualActive = false;
    FTimer->stop();
}

void TtvSaveTimer::UseManualClock()
{
    // Must be read before FManual is set, since isActive answers for the clock in force. A running
    // timer is started again on the manual clock with a full interval; what had passed on the real
    // one is lost.
    const bool active = isActive();
    FTimer->stop();
    FManual = true;
    if (active)
        start();
}

void TtvSaveTimer::Advance(qint64 Milliseconds)
{
    // Moves the manual clock and fires the ticks that fall due on the way. With interval 100, now
    // 0 and due 100, advancing by 250 ticks at 100 and 200 and ends with now 250 and due 300. A
    // zero interval is kept out of the loop, as it would never end.
    const qint64 target = FNow + Milliseconds;
    // A tick's handler may restart the timer with another interval: the next due time is
    // read again after each tick.
    while (FManual && FManualActive && FInterval > 0 && FDue <= target) {
        // The clock stands at the moment of the tick while the handler runs, so a restart from it
        // counts from there and not from the target. The next due time is set before the signal,
        // so that such a restart can replace it.
        FNow = FDue;
        FDue = FNow + FInterval;
        emit timeout();
    }
    FNow = target;
}

// --- the view

TtvVisualFirmDoc::TtvVisualFirmDoc(QWidget *AOwner) : QWidget(AOwner)
{
    FSplitter = new QSplitter(Qt::Horizontal, this);
    FSplitter->setHandleWidth(10);
    FSplitter->setOpaqueResize(true);
    // Keeps the user from dragging either pane down to nothing.
    FSplitter->setChildrenCollapsible(false);

    FPaper = new TtvPaper(FSplitter);
    FPaper->setObjectName(QStringLiteral("Paper"));
    FPaper->SetPaperWidth(900);
    FPaper->SetPadding(QMargins(106, 96, FPaper->Padding().right(), 96));

    ListView1 = new QTreeWidget(FSplitter);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setColumnCount(1);
    ListView1->setHeaderHidden(true);
    ListView1->setRootIsDecorated(false);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setMaximumWidth(450);
    ListView1->setIconSize(QSize(16, 16));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(15);
    ListView1->setFont(font);
    ListView1->setCursor(Qt::PointingHandCursor);
    FSplitter->addWidget(FPaper);
    FSplitter->addWidget(ListView1);
    // Extra width goes to the paper; the list keeps its size, up to its maximum width.
    FSplitter->setStretchFactor(0, 1);
    FSplitter->setStretchFactor(1, 0);
    FSplitter->setSizes({900, 450});

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FSplitter);

    // Needed besides the change of the current item below: clicking the entry that is already
    // current changes nothing there, yet should bring the paper back to its section after the user
    // has scrolled away.
    connect(ListView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) { ScrollToItem(item); });
    // The keys of the list move the paper along; an entry chosen for the user (the first
    // section of a request as it opens) leaves the paper at its top.
    connect(ListView1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *current) {
        if (ListView1->hasFocus())
            ScrollToItem(current);
    });

    TmrSaveTimer = new TtvSaveTimer(this);
    TmrSaveTimer->setInterval(SaveWarningHiddenInterval);
    TmrSaveTimer->start();

    // This service and the file name query below are replaceable functions, and both may be empty.
    // Without the service a file counts as not upgraded; without the query Save As ends as if
    // cancelled.
    FUpgradeService = [](const IXMLDocument &Document) { return upgrade::UpgradeTVDocument(Document); };
    FSaveFileNameQuery = [this](const QString &Suggested) {
        return DialogService().GetSaveFileName(this, QString(), Suggested, QStringLiteral("XML file-ok (*.xml)"),
                                              QStringLiteral("xml"));
    };
    // A notch of the wheel scrolls half its delta here.
    FNavigation = new TtvNavigationFilter(this, FPaper, ListView1, 1, 2,
                                          [this](QWidget *Control) { FPaper->ScrollInView(Control); });
    HandleEvents(true);
}

TtvVisualFirmDoc::~TtvVisualFirmDoc()
{
    // ClearView has to run here, while paper and list still exist. Members are destroyed before
    // the QWidget base deletes its child widgets, so the document would otherwise go before the
    // stripes bound to its model.
    HandleEvents(false);
    ClearView();
}

// --- creating

void TtvVisualFirmDoc::OpenEmptyRegDocument(TFirmTypeID FirmTypeID) { NewDocument(dtRegistration, FirmTypeID); }
void TtvVisualFirmDoc::OpenEmptyChangeDocument(TFirmTypeID FirmTypeID) { NewDocument(dtChange, FirmTypeID); }
void TtvVisualFirmDoc::OpenEmptyNameResDocument() { NewDocument(dtReservation, 0); }

void TtvVisualFirmDoc::NewDocument(TDocumentType Kind, TFirmTypeID FirmTypeID)
{
    // Drops whatever is open without a question; a caller that wants the user asked about unsaved
    // changes calls CloseDocument first.
    ClearView();
    IXMLDocument xml = IXMLDocument::Create(QStringLiteral("1.0"));
    FtvDocument = std::make_unique<TtvDocument>(xml);
    FtvDocument->SetXMLInputErrorsDisplayed(true);
    ActivateXMLDocument(xml);
    // If building throws, the half-made request is cleared and the exception goes on to the
    // caller. The guard is dismissed after Activate, once the view is complete.
    auto failed = qScopeGuard([this] { ClearView(); });
    CreateFormDocument(FtvDocument.get(), Kind, FRoot);
    FindOrCreateFileInfoNode(xml, FFileInfoNode);
    AddHistoryCreated(FHistory);
    BuildRequest(Kind, FirmTypeID);
    switch (Kind) {
    case dtRegistration: SetTitle(QStringLiteral("Új cégbejegyzési kérelem")); break;
    case dtChange: SetTitle(QStringLiteral("Új változásbejegyzési kérelem")); break;
    default: SetTitle(QStringLiteral("Új névfoglalási kérelem")); break;
    }
    Activate();
    failed.dismiss();
}

void TtvVisualFirmDoc::BuildRequest(TDocumentType Kind, TFirmTypeID FirmTypeID)
{
    // FRoot and the document must be in place before this, and FirmTypeID selects the bands. The
    // lock and the sorting guard work to the end of the method, on an exception too; being
    // declared later, the guard turns sorting back on before the lock is released.
    TPaperUpdateLock lock(*FPaper);
    FPaper->StripeReferenceList().DisableSorting();
    const auto sorting = qScopeGuard([this] { FPaper->StripeReferenceList().EnableSorting(); });
    int pos = 0;
    const QString name = RequestElementName(Kind);
    switch (Kind) {
    case dtRegistration:
        FDocumentMode = dmRegister;
        // Made before the sections, which read their handlers from it. The view keeps a plain
        // pointer and never deletes through it; ClearView merely sets it to null.
        FCégbejegyzésiKérelem = new TCégbejegyzésiKérelem(FRoot, name, pos, FirmTypeID);
        // The order of these three calls fixes the top-level indexes 0, 1 and 2 of the list, which
        // Print converts directly to its print groups. Swapping them would put sections under the
        // wrong group there.
        AddDataSheetSections(false);
        AddGeneralSections(false, FirmTypeID);
        AddFormDependentSections(false, FirmTypeID);
        break;
    case dtChange:
        FDocumentMode = dmChange;
        FVáltozásbejegyzésiKérelem = new TVáltozásbejegyzésiKérelem(FRoot, name, pos, FirmTypeID);
        AddDataSheetSections(true);
        AddGeneralSections(true, FirmTypeID);
        AddFormDependentSections(true, FirmTypeID);
        break;
    case dtReservation:
        FDocumentMode = dmReserve;
        // No pointer is kept. AddNameResSections and JogiKépviselőAdatai find the request again
        // through FRoot by its element name.
        new TNévfoglalásiKérelem(FRoot, name, pos);
        AddNameResSections();
        break;
    case dtNone: throw Exception(QStringLiteral("A fájl nem kérelem."));
    }
    FPaper->AutoAdjustPaperSize();
}

void TtvVisualFirmDoc::Activate()
{
    // The callback holds a copy of the root pointer, so it must not outlive the model; ClearView
    // takes it off before the document goes. It is set after building, so text changes made while
    // the request is being built do not run it. State is called for the evaluation, and its result
    // is dropped.
    TtvNodeHandler *root = FRoot;
    FtvDocument->SetOnNodeTextChanged([root](QObject *) { root->State(); });
    root->State();
    show();
}

// --- opening

bool TtvVisualFirmDoc::OpenFile(const QString &FileName)
{
    // The request already open is closed before the new file is looked at, so a file refused
    // further down leaves the view empty and not with the earlier request.
    if (FtvDocument && !CloseDocument())
        return false;
    if (!CheckFileReadable(FileName))
        return false;
    TDocumentInformation info;
    GetFileDocumentInformation(FileName, info);
    if (info.DocumentKind == dkUnknown) {
        ShowFileDamagedOrForeign();
        return false;
    }
    // A recognised file of another kind is declined without a message, unlike an unknown one. The
    // caller sees false in both cases.
    if (info.DocumentKind != dkKérelem)
        return false;
    // The refusal concerns registrations alone; a change request for form 1, 9, 12 or 13 goes on
    // to be loaded.
    if (info.TVDocumentType == dtRegistration &&
        (info.FirmTypeID == 1 || info.FirmTypeID == 9 || info.FirmTypeID == 12 || info.FirmTypeID == 13)) {
        ShowFormNotRegistrable();
        return false;
    }
    try {
        LoadFile(FileName);
    } catch (const EInvalidDocumentVersion &) {
        ClearView(); // the chain has told the user
        return false;
    } catch (const Exception &) {
        ClearView();
        ShowFileDamagedOrForeign();
        return false;
    } catch (...) {
        // Not the file's fault: told as the program's.
        ClearView();
        ReportCurrentException();
        return false;
    }
    return true;
}

void TtvVisualFirmDoc::LoadFile(const QString &FileName)
{
    // The steps depend on their order. Namespaces are unified before the document's kind and form
    // are read, and the version is read before the upgrade, so that the history line can name the
    // version the file had. The upgrade works on the bare XML, before a TtvDocument is made on it.
    // Exceptions are left to OpenFile, which clears what was built so far.
    IXMLDocument xml = IXMLDocument::LoadFromFile(FileName);
    WarnNotKeptOnSave(xml);
    upgrade::UnifyFormNamespaces(xml);
    TDocumentInformation info;
    GetDocumentInformation(xml, info);
    const QString oldVersion = GetDocumentVersion(xml);
    const bool upgraded = FUpgradeService ? FUpgradeService(xml) : false;
    FtvDocument = std::make_unique<TtvDocument>(xml);
    FtvDocument->SetXMLInputErrorsDisplayed(true);
    FindOrCreateFileInfoNode(xml, FFileInfoNode);
    ReadFileInfoHistory(FFileInfoNode, FHistory);
    if (upgraded)
        AddHistoryUpdated(oldVersion, FHistory);
    FtvDocument->SetDocumentType(info.TVDocumentType);
    ActivateXMLDocument(xml);
    GetFormRoot(FtvDocument.get(), FRoot);
    BuildRequest(info.TVDocumentType, info.FirmTypeID);
    // What no handler took would be dropped by the next save: such a file is refused.
    CheckEveryElementClaimed(*FtvDocument);
    FFilename = FileName;
    SetTitle(FileName);
    Activate();
    // The snapshot marks the request as unmodified. An upgraded one gets none and so, like a
    // converted one, counts as modified until it is saved.
    if (!upgraded)
        FtvDocument->StoreCurrentXML();
}

// --- converting an extract

bool TtvVisualFirmDoc::OpenAndConvertFile(const QString &FileName)
{
    // Works in two stages: first the extract is converted into a fresh change request and the user
    // chooses what to keep, then the view is built from the result. The two flags tell a failure,
    // which is reported, from the user's own cancel, which is not.
    if (FtvDocument && !CloseDocument())
        return false;
    FDocumentMode = dmNone;
    TDocumentInformation info;
    GetFileDocumentInformation(FileName, info);
    if (info.DocumentKind != dkKiadmány) {
        ShowFileNotImportable();
        return false;
    }
    bool converted = false;
    bool cancelled = false;
    try {
        IXMLDocument xml = IXMLDocument::Create(QStringLiteral("1.0"));
        FtvDocument = std::make_unique<TtvDocument>(xml);
        FtvDocument->SetXMLInputErrorsDisplayed(true);
        FindOrCreateFileInfoNode(xml, FFileInfoNode);
        FtvDocument->SetDocumentType(dtChange);
        ActivateXMLDocument(xml);
        IXMLNode root;
        CreateRootElement(xml, root);
        const IXMLDocument extract = IXMLDocument::LoadFromFile(FileName);
        if (ConvertCompanyExtract(extract, xml)) {
            // The first child may be something other than an element, such as a comment; the
            // dialog needs the request element itself.
            IXMLNode request = root.FirstChild();
            while (request && request.NodeType() != ntElement)
                request = request.NextSibling();
            // The view's event handling is off while the modal dialog runs. It then returns to the
            // state it had, so it is not switched on if it was off before.
            const bool attached = FNavigation->Attached();
            HandleEvents(false);
            const auto reattach = qScopeGuard([this, attached] { HandleEvents(attached); });
            TFrmConvertGUI dialog(window(), request);
            converted = DialogService().Exec(dialog) == QDialog::Accepted;
            cancelled = !converted;
            if (converted)
                dialog.DeleteUnkept();
        }
    } catch (const Exception &) {
        // The exception may come after the dialog was accepted, while unkept parts are being
        // deleted. Resetting both flags skips the second stage and lets the failure be reported.
        converted = false;
        cancelled = false;
    } catch (...) {
        ClearView();
        ReportCurrentException();
        return false;
    }
    if (converted) {
        try {
            TDocumentInformation built;
            // Read from the converted document, since the information taken earlier describes the
            // extract and not the request made from it.
            GetDocumentInformation(FtvDocument->XMLDocument(), built);
            GetFormRoot(FtvDocument.get(), FRoot);
            BuildRequest(dtChange, built.FirmTypeID);
            // With an empty name the first SaveFile goes on to ask for one.
            FFilename.clear();
            SetTitle(QStringLiteral("Új változásbejegyzési kérelem"));
            AddHistoryCreatedOnline(FHistory);
            Activate();
            // No snapshot: a converted request counts as modified until it is saved.
            return true;
        } catch (const Exception &) {
        } catch (...) {
            ClearView();
            ReportCurrentException();
            return false;
        }
    }
    // Reached after a cancel, a failed conversion or an Exception while building the view. In the
    // last case cancelled is still false, so the message appears.
    ClearView();
    if (!cancelled)
        ShowImportFailed();
    return false;
}

// --- printing

void TtvVisualFirmDoc::Print(bool PrintingApeh)
{
    if (!FtvDocument)
        return;
    tvPrinter().SetPageNumbering(false);
    TfrmPrintPageChoice dialog(window());
    dialog.SettvDocument(FtvDocument.get());
    dialog.ClearList();
    // Choosing a section in the dialog scrolls the paper behind it to that section.
    dialog.SetOnItemClick([this](TStripeReference *Reference) { ScrollToReference(Reference); });
    const auto add = [&dialog](TfrmPrintPageChoice::TGroup Group, const QTreeWidgetItem *Item) {
        // Ticked: the section has a state other than irrelevant, so it shows an icon.
        dialog.AddItem(Group, Item->text(0), Item->icon(0), ReferenceOf(Item), !Item->icon(0).isNull());
    };
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
        // A name reservation has its entries at the top level, so each item is added itself. The
        // other kinds have group captions there and the entries below them, and the index of the
        // caption serves as the print group.
        const QTreeWidgetItem *top = ListView1->topLevelItem(i);
        if (FDocumentMode == dmReserve)
            add(grNévfoglalás, top);
        else if (i <= grCégforma)
            for (int j = 0; j < top->childCount(); ++j)
                add(static_cast<TfrmPrintPageChoice::TGroup>(i), top->child(j));
    }
    dialog.AssignSRList(&FPaper->StripeReferenceList());
    // As with the conversion dialog, event handling is suspended and afterwards put back to what
    // it was.
    const bool attached = FNavigation->Attached();
    HandleEvents(false);
    const auto reattach = qScopeGuard([this, attached] { HandleEvents(attached); });
    dialog.SetPrintingApeh(PrintingApeh);
    if (PrintingApeh)
        dialog.PrintDeclaration();
    else
        DialogService().Exec(dialog);
}

// --- saving

namespace {
// The local name of the first element (or attribute) whose value no XML file can hold,
// "" when there is none.
QString UnwritableFieldName(const IXMLNode &Node)
{
    // Goes through the tree in document order and stops at the first hit. For each child element
    // its attributes are tested before its content. A bad attribute is reported by its own name,
    // bad text by the name of the element around it.
    for (IXMLNode c = Node.FirstChild(); c; c = c.NextSibling()) {
        switch (c.NodeType()) {
        case ntElement: {
            const IXMLNodeList attrs = c.AttributeNodes();
            for (int i = 0, n = attrs.Count(); i < n; ++i)
                if (!IsXMLCharacterData(attrs.Get(i).Text()))
                    return attrs.Get(i).LocalName();
            if (QString name = UnwritableFieldName(c); !name.isEmpty())
                return name;
            break;
        }
        case ntText:
        case ntCData:
            if (!IsXMLCharacterData(c.Text()))
                return Node.LocalName();
            break;
        default: break;
        }
    }
    return {};
}

QString UnwritableFieldName(const IXMLDocument &Document)
{
    // A document without a root element has nothing to report and gives "".
    const IXMLNode root = Document.DocumentElement();
    return root ? UnwritableFieldName(root) : QString();
}

// A value as the model reads it; "" for an element that holds elements.
QString ValueText(const IXMLNode &Node)
{
    return IsTextValueNode(Node) ? Node.Text() : QString();
}
} // namespace

bool TtvVisualFirmDoc::IsFaulty() const
{
    // With no model there is nothing to fault, so the answer is false. Of the states, warning and
    // error count.
    const TtvState state = FRoot ? FRoot->State() : tvsOK;
    return state == tvsWarning || state == tvsError;
}

bool TtvVisualFirmDoc::SaveFile()
{
    if (!FtvDocument)
        return false;
    // Handed over before the question about faults, because SaveFileAs asks it too; the user meets
    // it once.
    if (FFilename.isEmpty())
        return SaveFileAs();
    if (IsFaulty() && !ConfirmSaveFaultyDocument())
        return false;
    return WriteFile();
}

bool TtvVisualFirmDoc::SaveFileAs()
{
    if (!FtvDocument)
        return false;
    if (IsFaulty() && !ConfirmSaveFaultyDocument())
        return false;
    // The current name is offered as the suggestion; an empty answer means the user cancelled.
    const QString name = FSaveFileNameQuery ? FSaveFileNameQuery(FFilename) : QString();
    if (name.isEmpty())
        return false;
    // A save that fails keeps the document under the name it had.
    const QString previous = std::exchange(FFilename, name);
    // WriteFile takes its target from FFilename, which is why the new name is set before the call
    // and put back if it fails.
    if (WriteFile())
        return true;
    FFilename = previous;
    return false;
}

bool TtvVisualFirmDoc::WriteFile()
{
    // The save's history line goes only into the block being written; the view keeps it
    // once the file is committed, so a failed save leaves the history as it was.
    const QString oldBlock = FFileInfoNode ? FFileInfoNode.Text() : QString();
    try {
        IXMLNodeList top = FtvDocument->XMLDocument().ChildNodes();
        // The file information block is taken out so that the export runs without the old one. The
        // index is kept to put the node back in the same place; -1 means there was none.
        const int index = FFileInfoNode ? top.Remove(FFileInfoNode) : -1;
        IXMLDocument clean;
        bool exported = false;
        {
            // Runs at the end of this inner block, also when the export throws, so the live
            // document gets its block back before anything else is done.
            const auto restore = qScopeGuard([&] {
                if (index >= 0)
                    top.Insert(index, FFileInfoNode);
            });
            exported = ExportRegistryXML(FtvDocument.get(), clean, QString());
        }
        if (!exported) {
            // A field holding what no XML file can (a pasted control character): the
            // user is told which one, not that the medium is read-only.
            if (const QString field = UnwritableFieldName(FtvDocument->XMLDocument()); !field.isEmpty()) {
                ShowFieldNotSaveable(field);
                return false;
            }
            throw Exception(QStringLiteral("A kérelem nem exportálható."));
        }

        // A copy is extended; FHistory takes it over after the commit.
        QStringList history = FHistory;
        AddHistoryLine(HistorySavedText(), history);
        // The hash is taken from the export read back and saved again, and before the information
        // comment is added, so it does not cover the block that carries it.
        const IXMLDocument reparsed = IXMLDocument::LoadFromBytes(clean.SaveToBytes(), true);
        QStringDecoder ansi("windows-1250");
        const QString hash = SHA1Hex(ansi(reparsed.SaveToBytes()));
        const TJogiKépviselőAdatai *jk = JogiKépviselőAdatai();
        // Three fields: name, an empty one, chamber number. Without a legal representative all
        // three are empty, which keeps the number of fields the same.
        const QString saver = jk ? EncodeFileInfoText({ValueText(jk->Név->XMLNode()), QString(),
                                                       ValueText(jk->KamaraiAzonosítóSzám->XMLNode())})
                                 : EncodeFileInfoText({QString(), QString(), QString()});
        WriteFileInfo(hash, saver, EncodeFileInfoText(history), FFileInfoNode);
        // The block's node belongs to the live document, so a new comment with the same text is
        // made in the exported one. It is added after the other top-level nodes.
        clean.ChildNodes().Add(clean.CreateComment(FFileInfoNode ? FFileInfoNode.Text() : EmptyFileInfoBlock()));

        const QByteArray bytes = clean.SaveToBytes();
        // QSaveFile writes to a temporary file and replaces the target on commit, so a failed
        // write leaves the earlier file as it was. A short write is treated as a failure as well.
        QSaveFile file(FFilename);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size() ||
            !file.commit())
            throw Exception(QStringLiteral("A fájl nem írható: %1 (%2)").arg(FFilename, file.errorString()));

        // From here on the save has succeeded, and the view's records follow: history, snapshot,
        // reminder and title. Done earlier, a failed write would leave the request marked as
        // saved.
        FHistory = history;
        FtvDocument->StoreCurrentXML();
        SetSaveWarning(false);
        SetTitle(FFilename);
        return true;
    } catch (const Exception &) {
        // The block in the live document may already hold the new history and hash; its earlier
        // text is put back so that it matches the file on disk.
        if (FFileInfoNode)
            FFileInfoNode.SetText(oldBlock);
        ShowFileNotSaveable();
        return false;
    } catch (...) {
        // Not the medium's fault: told as the program's.
        if (FFileInfoNode)
            FFileInfoNode.SetText(oldBlock);
        ReportCurrentException();
        return false;
    }
}

TJogiKépviselőAdatai *TtvVisualFirmDoc::JogiKépviselőAdatai() const
{
    // At most one of the two request pointers is set. A name reservation has no pointer in the
    // view and is looked up under FRoot instead. With nothing open the result is nullptr, which
    // WriteFile allows for.
    if (FCégbejegyzésiKérelem)
        return FCégbejegyzésiKérelem->Adatlap->JogiKépviselőAdatai;
    if (FVáltozásbejegyzésiKérelem)
        return FVáltozásbejegyzésiKérelem->Adatlap->JogiKépviselőAdatai;
    if (FRoot && FDocumentMode == dmReserve) {
        int pos = 0;
        if (TtvNodeHandler *r = FRoot->GetChild(RequestElementName(dtReservation), pos))
            if (auto *n = dynamic_cast<TNévfoglalásiKérelem *>(r->GetComponent()))
                return n->Adatlap->JogiKépviselőAdatai;
    }
    return nullptr;
}

// --- closing

bool TtvVisualFirmDoc::IsModified() const { return FtvDocument && FtvDocument->IsDocumentModified(); }

void TtvVisualFirmDoc::StoreCurrentXML()
{
    if (FtvDocument)
        FtvDocument->StoreCurrentXML();
}

bool TtvVisualFirmDoc::CloseDocument()
{
    // False means the request stays open. That is the result of a cancel, of a save that failed or
    // was itself cancelled after "yes", and of an unexpected answer. An unmodified request closes
    // without a question.
    if (IsModified()) {
        switch (AskSaveChanges(FTitle)) {
        case idCancel: return false;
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

void TtvVisualFirmDoc::ClearView()
{
    // Takes the focus from a control on the paper before that control is destroyed; skipped when
    // the view is hidden or cannot hold the focus. The method may also be called with nothing
    // open.
    if (isVisible() && focusPolicy() != Qt::NoFocus)
        setFocus();
    // The order goes from users to what they use. Icon handlers wrap list items, so they go before
    // the list is cleared, and the stripes go before the document whose model they are bound to.
    FIconHandlerList.clear();
    ListView1->clear();
    FPaper->Clear();
    // The callback holds the root pointer, so it is taken off before the document is destroyed.
    if (FtvDocument)
        FtvDocument->SetOnNodeTextChanged(nullptr);
    FtvDocument.reset();
    // These pointed into the model that has just been dropped; IsFaulty and JogiKépviselőAdatai
    // take null to mean that nothing is open.
    FRoot = nullptr;
    FCégbejegyzésiKérelem = nullptr;
    FVáltozásbejegyzésiKérelem = nullptr;
    FFileInfoNode = IXMLNode();
    FFilename.clear();
    FHistory.clear();
    FDocumentMode = dmNone;
}

void TtvVisualFirmDoc::DocumentInformation(TDocumentInformation &Info) const
{
    // With nothing open Info is left as the caller passed it.
    if (FtvDocument)
        GetDocumentInformation(FtvDocument->XMLDocument(), Info);
}

void TtvVisualFirmDoc::SetTitle(const QString &Value)
{
    // The signal goes out on a real change alone; saving again under the same name emits nothing.
    if (FTitle == Value)
        return;
    FTitle = Value;
    emit TitleChanged(FTitle);
}

// --- the save reminder

bool TtvVisualFirmDoc::ShouldShowSaveWarning() const { return FShowingSaveWarning && IsModified(); }

void TtvVisualFirmDoc::SetSaveWarning(bool Shown)
{
    // Stopping and starting around the new interval gives the phase its full length, whatever was
    // left of the previous one.
    TmrSaveTimer->stop();
    FShowingSaveWarning = Shown;
    TmrSaveTimer->setInterval(Shown ? SaveWarningShownInterval : SaveWarningHiddenInterval);
    TmrSaveTimer->start();
}

// Flips the phase. SetSaveWarning chooses the interval that belongs to the new one.
void TtvVisualFirmDoc::StepSaveWarningState() { SetSaveWarning(!FShowingSaveWarning); }

// A click hides the reminder and starts a new hidden phase; it does not save, so the reminder can
// return with the next step.
void TtvVisualFirmDoc::SaveWarningClicked() { SetSaveWarning(false); }

// --- the lists

QTreeWidgetItem *TtvVisualFirmDoc::AddListGroup(const QString &Header)
{
    auto *group = new QTreeWidgetItem(ListView1, {Header});
    QFont bold = ListView1->font();
    bold.setBold(true);
    group->setFont(0, bold);
    // Enabled but not selectable, so a caption cannot become a chosen section. It holds no stripe
    // reference, so a click on it scrolls nowhere.
    group->setFlags(Qt::ItemIsEnabled);
    group->setExpanded(true);
    return group;
}

QTreeWidgetItem *TtvVisualFirmDoc::AddListItem(const QString &Caption, QTreeWidgetItem *Group)
{
    // The parent item or the list owns the new item, and clearing the list deletes it. Without a
    // group the item goes to the top level, as in a name reservation.
    if (Group)
        return new QTreeWidgetItem(Group, {Caption});
    return new QTreeWidgetItem(ListView1, {Caption});
}

TStripeReference *TtvVisualFirmDoc::ReferenceOf(const QTreeWidgetItem *Item)
{
    // An unset role converts to 0 and so to nullptr; callers need no separate test for captions.
    // The address is good while the paper keeps its references, and ClearView empties list and
    // paper together.
    return Item ? reinterpret_cast<TStripeReference *>(Item->data(0, ReferenceRole).value<quintptr>()) : nullptr;
}

void TtvVisualFirmDoc::CreateListIconHandler(QTreeWidgetItem *Item, TtvNodeHandler *Handler)
{
    // A section without a handler gets no icon, and Print then offers it unticked.
    if (!Item || !Handler)
        return;
    auto icon = std::make_unique<TtvIconHandler>();
    icon->SetLVListItem(std::make_unique<TtvTreeWidgetListItem>(Item));
    // The handler is given a plain pointer while FIconHandlerList owns the object. Moving the
    // unique_ptr into the list does not change the object's address, so registering first is fine.
    Handler->StateChangeNotification(icon.get());
    FIconHandlerList.push_back(std::move(icon));
}

TtvStripe *TtvVisualFirmDoc::AddHeaderStripe(const QString &ClassName, TtvNodeHandler *Handler, QTreeWidgetItem *Item)
{
    // Appends a finished stripe, whereas AddSectionReference appends a reference and works through
    // that. The reference stored in the list item therefore has to be looked up from the stripe
    // here.
    TtvStripe *stripe = FPaper->AppendStripeOfClass(PanelClass(ClassName), Handler, false);
    if (Item) {
        TStripeReference *ref = FPaper->StripeReferenceList().StripeReferenceOf(stripe);
        Item->setData(0, ReferenceRole, QVariant::fromValue(reinterpret_cast<quintptr>(ref)));
        if (auto *section = qobject_cast<TtvSection *>(stripe); section && !ReportsNoSection(ClassName))
            CreateListIconHandler(Item, section->SectionNodeHandler());
    }
    return stripe;
}

TStripeReference *TtvVisualFirmDoc::AddSectionReference(const QString &ClassName, const QString &Title,
                                                        TtvNodeHandler *Handler, QTreeWidgetItem *Group,
                                                        const QString &Caption)
{
    TStripeReference *ref = FPaper->AppendStripeReferenceOfClass(PanelClass(ClassName, Title), Handler, true);
    // A class that is no section gives null here. It still gets its place on the paper and its
    // list entry, but neither the hook nor a state icon.
    auto *section = dynamic_cast<TSectionReference *>(ref);
    if (section)
        HookSectionReference(*FPaper, section);
    if (!Caption.isEmpty()) {
        QTreeWidgetItem *item = AddListItem(Caption, Group);
        item->setData(0, ReferenceRole, QVariant::fromValue(reinterpret_cast<quintptr>(ref)));
        if (section && !ReportsNoSection(ClassName))
            CreateListIconHandler(item, section->SectionNodeHandler());
    }
    return ref;
}

void TtvVisualFirmDoc::AddRovatSection(const QString &ClassName, const QString &Title, TtvNodeHandler *Rovat,
                                       QTreeWidgetItem *Group, const QString &Caption)
{
    // The panel is bound to the section's first sub-entry. If there is none, or the handler is not
    // a TRovat, it is bound to the handler itself, which may be null.
    auto *rovat = Rovat ? dynamic_cast<TRovat *>(Rovat->GetComponent()) : nullptr;
    TtvNodeHandler *first = rovat && !rovat->Alrovatok().isEmpty() ? rovat->Alrovatok().first() : Rovat;
    TStripeReference *ref = AddSectionReference(ClassName, Title, first, Group, Caption);
    // Called after the reference is on the paper, since the panel above is bound to the first
    // sub-entry alone and the continuation starts from it.
    if (auto *section = dynamic_cast<TSectionReference *>(ref))
        section->ContinueIfNeeded();
}

void TtvVisualFirmDoc::AddDataSheetSections(bool Change)
{
    QTreeWidgetItem *group = AddListGroup(DataSheetGroupHeader());
    // For a registration the last two stay null, which is harmless because the registration table
    // binds to Adatlap throughout.
    TtvNodeHandler *adatlap = nullptr;
    TEljárásAdataiVáltozás *eljárás = nullptr;
    TtvNodeHandler *cégjegyzékszám = nullptr;
    if (Change) {
        adatlap = FVáltozásbejegyzésiKérelem->Adatlap;
        eljárás = FVáltozásbejegyzésiKérelem->Adatlap->EljárásAdatai;
        cégjegyzékszám = FVáltozásbejegyzésiKérelem->ACégjegyzékszám;
    } else {
        adatlap = FCégbejegyzésiKérelem->Adatlap;
    }
    // The header is bound to no handler and has no list entry. The cast gives null if the class
    // made for it is no TtvFejlec, and the document type is then not set.
    if (auto *header = qobject_cast<TtvFejlec *>(AddHeaderStripe(QStringLiteral("TtvFejlec"), nullptr, nullptr)))
        header->SetDocumentType(Change ? dtChange : dtRegistration);
    for (const TDataSheetBand &band : Change ? ChangeDataSheetBands() : RegDataSheetBands()) {
        TtvNodeHandler *handler = adatlap;
        switch (band.Binding) {
        case TDataSheetBinding::Adatlap: break;
        case TDataSheetBinding::ACégjegyzékszám: handler = cégjegyzékszám; break;
        case TDataSheetBinding::NévfoglalásiHatározat: handler = eljárás->NévfoglalásiHatározat; break;
        case TDataSheetBinding::IsmételtBenyújtás: handler = eljárás->IsmételtBenyújtás; break;
        case TDataSheetBinding::ÁtalakulásNapja: handler = eljárás->ÁtalakulásNapja; break;
        case TDataSheetBinding::RtTőzsdeiBevezetésCsakTőkeemelés:
            handler = eljárás->RtTőzsdeiBevezetésCsakTőkeemelés;
            break;
        case TDataSheetBinding::KftJegyzettTőke: handler = eljárás->KftJegyzettTőke; break;
        case TDataSheetBinding::EljárásAdatai: handler = eljárás; break;
        }
        AddSectionReference(band.ClassName, band.Caption, handler, group, band.Caption);
    }
}

void TtvVisualFirmDoc::AddGeneralSections(bool Change, TFirmTypeID FirmTypeID)
{
    QTreeWidgetItem *group = AddListGroup(GeneralGroupHeader());
    if (auto *header = qobject_cast<TtvFejlec *>(AddHeaderStripe(QStringLiteral("TtvFejlecAlt"), nullptr, nullptr)))
        header->SetDocumentType(Change ? dtChange : dtRegistration);
    // The two requests hold different types here; casting one branch to the common base gives the
    // conditional expression a single type.
    TÁltalánosAdatokBase *általános = Change ? static_cast<TÁltalánosAdatokBase *>(FVáltozásbejegyzésiKérelem->ÁltalánosAdatok)
                                              : FCégbejegyzésiKérelem->ÁltalánosAdatok;
    for (const TGeneralBand &band : GeneralBands()) {
        if (!(Change ? band.Change : band.Registration).Holds(FirmTypeID))
            continue;
        switch (band.Binding) {
        case TGeneralBinding::Handler:
            // Reads the registration request directly, as does the next case. The pointer is null
            // for a change, so the table's conditions must keep such rows out of it.
            AddSectionReference(band.ClassName, band.Caption, FCégbejegyzésiKérelem->ÁltalánosAdatok->Rovat_01,
                                group, band.Caption);
            break;
        case TGeneralBinding::FirstAlrovat9:
            AddSectionReference(band.ClassName, band.Caption, FCégbejegyzésiKérelem->ÁltalánosAdatok->Rovat_09->Alrovat1,
                                group, band.Caption);
            break;
        case TGeneralBinding::Rovat:
            AddRovatSection(band.ClassName, band.Caption.isEmpty() ? band.ClassName : band.Caption,
                            GeneralRovat(általános, band.Number), group, band.Caption);
            break;
        }
    }
}

void TtvVisualFirmDoc::AddFormDependentSections(bool Change, TFirmTypeID FirmTypeID)
{
    // The group is added before the form is examined, so the list has its three captions even for
    // a form without bands, and the indexes used by Print stay the same.
    QTreeWidgetItem *group = AddListGroup(FormGroupHeader());
    const TFormBands *form = FormBandsOf(FirmTypeID);
    if (!form || !KindHolds(form->HeaderKind, Change))
        return;
    TtvStripe *header = AddHeaderStripe(QStringLiteral("TtvFejlecCegf"), nullptr, nullptr);
    if (auto *cegf = qobject_cast<TtvFejlecCegf *>(header)) {
        cegf->SetDocumentType(Change ? dtChange : dtRegistration);
        cegf->SetSubTitle(form->SubTitle);
    }
    TCégformátólFüggőAdatok *data = Change ? FVáltozásbejegyzésiKérelem->CégformátólFüggőAdatok
                                           : FCégbejegyzésiKérelem->CégformátólFüggőAdatok;
    for (const TFormBand &band : form->Bands) {
        if (!KindHolds(band.Kind, Change))
            continue;
        // The position counts within the sections of the request kind at hand. With six sections
        // the valid positions are 0 to 5; for 6, or without data, the panel is still added but
        // with a null handler.
        TRovat *rovat = data && band.Position < data->Rovatok.size() ? data->Rovatok.at(band.Position) : nullptr;
        AddRovatSection(band.ClassName, band.Caption, rovat, group, band.Caption);
    }
}

void TtvVisualFirmDoc::AddNameResSections()
{
    // A name reservation has a flat list, so nothing may stand before its first entry.
    ListView1->clear();
    int pos = 0;
    TtvNodeHandler *request = FRoot->GetChild(RequestElementName(dtReservation), pos);
    auto *kérelem = request ? dynamic_cast<TNévfoglalásiKérelem *>(request->GetComponent()) : nullptr;
    // The callers turn this into a cleared view, so the header-less paper does not stay on screen.
    if (!kérelem)
        throw Exception(QStringLiteral("A névfoglalási kérelem nem olvasható."));
    const QList<TNameResBand> &bands = NameResBands();
    // Matched with the rows of NameResBands by index, seven on each side. The first is null for
    // the header, and the sixth leads to the names to be reserved.
    const QList<TtvNodeHandler *> handlers{nullptr,           kérelem->Adatlap->Cégjegyzékszám, kérelem->Adatlap,
                                            kérelem->Adatlap, kérelem->Adatlap, kérelem->Névfoglalások,
                                            kérelem->Adatlap};
    for (int i = 0; i < bands.size(); ++i) {
        QTreeWidgetItem *item = AddListItem(bands.at(i).Caption, nullptr);
        PanelClass(bands.at(i).ClassName, bands.at(i).Caption);
        TtvStripe *stripe = AddHeaderStripe(bands.at(i).ClassName, handlers.at(i), item);
        if (auto *header = qobject_cast<TtvFejlec *>(stripe))
            header->SetDocumentType(dtReservation);
    }
}

// --- navigation

void TtvVisualFirmDoc::ScrollToItem(const QTreeWidgetItem *Item) { ScrollToReference(ReferenceOf(Item)); }

void TtvVisualFirmDoc::ScrollToReference(const TStripeReference *Reference)
{
    const TStripeReference *ref = Reference;
    if (!ref)
        return;
    // The position is an offset from what is displayed now, so scrolling by it brings the section
    // to the top: 300 moves the paper by 300, a negative value moves it back. A section that is
    // not displayed has no position, and the paper stays where it is.
    const int top = FPaper->DisplayedTopPositionOf(ref);
    if (top == TtvPaper::NoPosition)
        return;
    FPaper->VertScrollBy(top);
}

} // namespace tv::request::view
