#pragma once

// The view of one registry request: the paper of its section bands with the grouped
// section list at its right. It creates, opens, converts, saves, closes and prints the
// request; the main window drives it through the public operations below.

#include "core/editor/UNavigationFilter.h"
#include "core/model/UDocUtils.h"
#include "core/model/Utv4Document.h"
#include "platform/xml/XMLDoc.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QSplitter;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace tv {
class TtvPaper;
class TtvIconHandler;
class TStripeReference;
class TtvStripe;
class TtvNodeHandler;
namespace request {
class TCégbejegyzésiKérelem;
class TVáltozásbejegyzésiKérelem;
class TJogiKépviselőAdatai;
} // namespace request
} // namespace tv

namespace tv::request::view {

enum TDocMode { dmNone, dmRegister, dmChange, dmReserve };

// The save reminder's timer: a QTimer, unless a test puts it on a clock of its own that
// it moves on by hand; either way with the same intervals, restarts and ticks.
class TtvSaveTimer : public QObject
{
    Q_OBJECT

public:
    explicit TtvSaveTimer(QObject *Parent = nullptr);

    int interval() const { return FInterval; }
    void setInterval(int Milliseconds);
    bool isActive() const;
    // (Re)starts the period from now.
    void start();
    void stop();

    // From now on the timer runs on a clock that only Advance moves.
    void UseManualClock();
    bool ManualClock() const { return FManual; }
    // Moves the manual clock on by Milliseconds, firing each tick that falls due.
    void Advance(qint64 Milliseconds);
    qint64 Now() const { return FNow; }
    // The QTimer underneath (its interval is always the reminder's; it runs only on real time).
    QTimer *Timer() const { return FTimer; }

signals:
    void timeout();

private:
    QTimer *FTimer;
    int FInterval = 0;
    bool FManual = false;
    bool FManualActive = false;
    qint64 FNow = 0;
    qint64 FDue = 0;
};

class TtvVisualFirmDoc : public QWidget
{
    Q_OBJECT

public:
    // Asks for the name to save under; empty when cancelled.
    using TSaveFileNameQuery = std::function<QString(const QString &Suggested)>;
    // Brings a loaded request up to the current layout; true when it changed the document.
    // Raises EInvalidDocumentVersion (after telling the user) for a version it refuses.
    using TUpgradeService = std::function<bool(const IXMLDocument &Document)>;

    static constexpr int SaveWarningHiddenInterval = 900000;
    static constexpr int SaveWarningShownInterval = 7000;

    explicit TtvVisualFirmDoc(QWidget *AOwner = nullptr);
    ~TtvVisualFirmDoc() override;

    // --- the main window's commands
    void OpenEmptyRegDocument(TFirmTypeID FirmTypeID);
    void OpenEmptyChangeDocument(TFirmTypeID FirmTypeID);
    void OpenEmptyNameResDocument();
    bool OpenFile(const QString &FileName);
    // Opens a registry extract as a new, unsaved change request: converts it, lets the
    // user choose the entries to keep (the choice dialog runs through the dialog service)
    // and builds the request on what is left. False, with the view empty, when the file is
    // no extract (ShowFileNotImportable), when converting or building fails
    // (ShowImportFailed) and when the user cancels the choice (no message).
    bool OpenAndConvertFile(const QString &FileName);
    bool SaveFile();
    bool SaveFileAs();
    // True when the view is empty afterwards.
    bool CloseDocument();
    // Takes the modified-test snapshot; the main window calls it after New.
    void StoreCurrentXML();
    bool IsModified() const;
    // The print dialog on the request (through the dialog service); with PrintingApeh
    // only the tax-authority declaration is printed, and only the printer dialog shows.
    // A failure while printing raises, after the printing mode has been switched off.
    void Print(bool PrintingApeh = false);
    void PrintApeh() { Print(true); }

    // --- what the main window reads
    TtvDocument *tvDocument() const { return FtvDocument.get(); }
    TDocMode DocumentMode() const { return FDocumentMode; }
    bool IsRegRequest() const { return FDocumentMode == dmRegister; }
    bool IsChangeRequest() const { return FDocumentMode == dmChange; }
    const QString &Filename() const { return FFilename; }
    const QString &Title() const { return FTitle; }
    const QStringList &History() const { return FHistory; }
    void DocumentInformation(TDocumentInformation &Info) const;
    TCégbejegyzésiKérelem *CégbejegyzésiKérelem() const { return FCégbejegyzésiKérelem; }
    TVáltozásbejegyzésiKérelem *VáltozásbejegyzésiKérelem() const { return FVáltozásbejegyzésiKérelem; }
    TJogiKépviselőAdatai *JogiKépviselőAdatai() const;

    // --- the wheel and key hook over the application, attached from creation
    void HandleEvents(bool Attach) { FNavigation->SetAttached(Attach); }
    bool HandlingEvents() const { return FNavigation->Attached(); }
    // Whether the main window is the active window; until one is set, any active window.
    void SetMainWindowActiveQuery(std::function<bool()> Query)
    {
        FNavigation->SetMainWindowActiveQuery(std::move(Query));
    }

    // --- the save reminder. The main window gives it its handler by connecting to the
    // timeout of SaveReminder (which a test's manual clock drives as well) or of SaveTimer.
    QTimer *SaveTimer() const { return TmrSaveTimer->Timer(); }
    TtvSaveTimer *SaveReminder() const { return TmrSaveTimer; }
    bool ShouldShowSaveWarning() const;
    void StepSaveWarningState();
    void SaveWarningClicked();
    bool ShowingSaveWarning() const { return FShowingSaveWarning; }

    // --- injectable services
    void SetSaveFileNameQuery(TSaveFileNameQuery Query) { FSaveFileNameQuery = std::move(Query); }
    // The default runs the request version chain (UpgradeTVDocument).
    void SetUpgradeService(TUpgradeService Service) { FUpgradeService = std::move(Service); }

    TtvPaper *Paper() const { return FPaper; }
    QTreeWidget *ListView() const { return ListView1; }
    QSplitter *Splitter() const { return FSplitter; }
    // The reference a list entry carries, or nullptr.
    static TStripeReference *ReferenceOf(const QTreeWidgetItem *Item);
    // Scrolls the paper so that the entry's section comes to the top of the view.
    void ScrollToItem(const QTreeWidgetItem *Item);
    void ScrollToReference(const TStripeReference *Reference);

signals:
    void TitleChanged(const QString &Title);

private:
    void NewDocument(TDocumentType Kind, TFirmTypeID FirmTypeID);
    void LoadFile(const QString &FileName);
    void BuildRequest(TDocumentType Kind, TFirmTypeID FirmTypeID);
    void Activate();
    void ClearView();
    bool WriteFile();
    void SetTitle(const QString &Value);
    void SetSaveWarning(bool Shown);
    bool IsFaulty() const;

    // The builders of the lists.
    QTreeWidgetItem *AddListGroup(const QString &Header);
    QTreeWidgetItem *AddListItem(const QString &Caption, QTreeWidgetItem *Group);
    TtvStripe *AddHeaderStripe(const QString &ClassName, TtvNodeHandler *Handler, QTreeWidgetItem *Item);
    TStripeReference *AddSectionReference(const QString &ClassName, const QString &Title, TtvNodeHandler *Handler,
                                          QTreeWidgetItem *Group, const QString &Caption);
    void AddRovatSection(const QString &ClassName, const QString &Title, TtvNodeHandler *Rovat,
                         QTreeWidgetItem *Group, const QString &Caption);
    void CreateListIconHandler(QTreeWidgetItem *Item, TtvNodeHandler *Handler);
    void AddDataSheetSections(bool Change);
    void AddGeneralSections(bool Change, TFirmTypeID FirmTypeID);
    void AddFormDependentSections(bool Change, TFirmTypeID FirmTypeID);
    void AddNameResSections();

    QSplitter *FSplitter;
    TtvPaper *FPaper;
    QTreeWidget *ListView1;
    TtvSaveTimer *TmrSaveTimer;

    std::vector<std::unique_ptr<TtvIconHandler>> FIconHandlerList;
    QStringList FHistory;
    IXMLNode FFileInfoNode;
    std::unique_ptr<TtvDocument> FtvDocument;
    TtvNodeHandler *FRoot = nullptr;
    TDocMode FDocumentMode = dmNone;
    bool FShowingSaveWarning = false;
    TCégbejegyzésiKérelem *FCégbejegyzésiKérelem = nullptr;
    TVáltozásbejegyzésiKérelem *FVáltozásbejegyzésiKérelem = nullptr;
    QString FFilename;
    QString FTitle;
    TtvNavigationFilter *FNavigation;
    TSaveFileNameQuery FSaveFileNameQuery;
    TUpgradeService FUpgradeService;
};

} // namespace tv::request::view
