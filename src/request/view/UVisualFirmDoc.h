#pragma once

// The view of one registry request: the paper of its section bands with the grouped
// section list at its right. It creates, opens, converts, saves, closes and prints the
// request; the main window drives it through the public operations below.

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

class TtvVisualFirmDoc : public QWidget
{
    Q_OBJECT

public:
    // Asks for the name to save under; empty when cancelled.
    using TSaveFileNameQuery = std::function<QString(const QString &Suggested)>;

    static constexpr int SaveWarningHiddenInterval = 900000;
    static constexpr int SaveWarningShownInterval = 7000;

    explicit TtvVisualFirmDoc(QWidget *AOwner = nullptr);
    ~TtvVisualFirmDoc() override;

    // --- the main window's commands
    void OpenEmptyRegDocument(TFirmTypeID FirmTypeID);
    void OpenEmptyChangeDocument(TFirmTypeID FirmTypeID);
    void OpenEmptyNameResDocument();
    bool OpenFile(const QString &FileName);
    bool SaveFile();
    bool SaveFileAs();
    // True when the view is empty afterwards.
    bool CloseDocument();
    // Takes the modified-test snapshot; the main window calls it after New.
    void StoreCurrentXML();
    bool IsModified() const;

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
    void HandleEvents(bool Attach);
    bool HandlingEvents() const { return FHandlingEvents; }
    // Whether the main window is the active window; until one is set, any active window.
    void SetMainWindowActiveQuery(std::function<bool()> Query) { FMainWindowActive = std::move(Query); }

    // --- the save reminder
    QTimer *SaveTimer() const { return TmrSaveTimer; }
    bool ShouldShowSaveWarning() const;
    void StepSaveWarningState();
    void SaveWarningClicked();
    bool ShowingSaveWarning() const { return FShowingSaveWarning; }

    // --- injectable services
    void SetSaveFileNameQuery(TSaveFileNameQuery Query) { FSaveFileNameQuery = std::move(Query); }

    TtvPaper *Paper() const { return FPaper; }
    QTreeWidget *ListView() const { return ListView1; }
    QSplitter *Splitter() const { return FSplitter; }
    // The reference a list entry carries, or nullptr.
    static TStripeReference *ReferenceOf(const QTreeWidgetItem *Item);
    // Scrolls the paper so that the entry's section comes to the top of the view.
    void ScrollToItem(const QTreeWidgetItem *Item);

signals:
    void TitleChanged(const QString &Title);

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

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

    bool HandleWheel(QObject *Watched, QEvent *Event);
    bool HandleKeyRelease(QEvent *Event);
    bool EventsIgnored() const;

    QSplitter *FSplitter;
    TtvPaper *FPaper;
    QTreeWidget *ListView1;
    QTimer *TmrSaveTimer;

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
    bool FHandlingEvents = false;
    std::function<bool()> FMainWindowActive;
    TSaveFileNameQuery FSaveFileNameQuery;
};

} // namespace tv::request::view
