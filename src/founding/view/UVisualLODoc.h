#pragma once

// The editor of one founding document: the paper of its stripes with the chapter list at
// its right, whose icons follow the chapters' states. It creates an empty document of a
// type, opens a file (upgrading it first), saves the clean registry XML and closes with
// the save question; the work area drives it through the public operations below.

#include "core/model/UDocUtils.h"
#include "core/model/Utv4Document.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;

namespace tv {
class TOiletPaper;
class TtvIconHandler;
class TtvNavigationFilter;
class TtvStripe;
} // namespace tv

namespace tv::founding {
class TLétesítőOkirat;
struct TFoundingFile;
} // namespace tv::founding

namespace tv::founding::view {

struct TLOLayout;

class TtvVisualLODoc : public QWidget
{
    Q_OBJECT

public:
    using TClock = std::function<QDateTime()>;

    explicit TtvVisualLODoc(QWidget *AOwner = nullptr);
    ~TtvVisualLODoc() override;

    // --- the work area's commands
    // Closes the open document first (with the question); false when that was cancelled
    // or the document could not be built, and then no document is open.
    bool NewEmptyDocument(TLOType ALOType);
    bool OpenFile(const QString &AFileName);
    // Binds and lays out a loaded document that Info describes.
    bool OpenLOFile(const IXMLDocument &Doc, const TDocumentInformation &Info);
    bool SaveFile();
    bool SaveFileAs();
    // True when no document is open afterwards.
    bool CloseDocument();
    void HandleEvents(bool Value);
    bool HandlingEvents() const;
    void DocumentInformation(TDocumentInformation &Info) const;
    void StoreCurrentXML();

    // The layouts of the nine types.
    void OpenNewBt();
    void OpenNewKft();
    void OpenNew1SzKft();
    void OpenNewZrt();
    void OpenNew1SzZrt();
    void OpenNewKkt();
    void OpenNewEC();
    void OpenNewVI();
    void OpeNew1SzVI();

    // --- what the work area and the exports read
    TtvDocument *tvDocument() const;
    TLétesítőOkirat *LétesítőOkirat() const;
    const QString &Filename() const { return FFilename; }
    TLOType LOType() const { return FLOType; }
    TtvState StoredState() const { return FStoredState; }
    bool IsModified() const;
    // Has a file name, a document, and no unsaved changes.
    bool DocumentSaved() const;

    // --- injectable services
    // The time a save stamps into the form-filler data (UTC); the system clock by default.
    void SetClock(TClock Clock) { FClock = std::move(Clock); }
    // Whether the main window is the active window, for the navigation.
    void SetMainWindowActiveQuery(std::function<bool()> Query);

    // --- the parts, for the work area and tests
    TOiletPaper *Paper() const { return OiletPaperLO; }
    QTreeWidget *ListView() const { return ListViewLO; }
    QSplitter *Splitter() const { return SplitterLO; }
    // The stripe of a list entry, or null.
    TtvStripe *StripeOf(const QTreeWidgetItem *Item) const;
    // The icon handler of a list entry, or null.
    TtvIconHandler *IconHandlerOf(const QTreeWidgetItem *Item) const;
    // The stripes in paper order.
    QList<TtvStripe *> Stripes() const;
    // Scrolls the paper so that the entry's stripe stands at the top of the view.
    void ScrollToItem(const QTreeWidgetItem *Item);
    // Scrolls the paper so that Control is in view.
    void ScrollInView(QWidget *Control);

    static constexpr int ListWidthLimit = 450;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void LayOut(TLOType Type);
    void LayOut(const TLOLayout &Layout);
    TtvStripe *AddStripe(const QString &ClassName, TtvNodeHandler *Handler, const QString &Caption);
    void AddChapterTitle(TtvNodeHandler *Handler, const QString &Title);
    void ShowBuiltDocument();
    bool WriteCleanFile(const QString &FileName);
    void ClearView();
    void ListViewLOChange(QTreeWidgetItem *Current);

    QSplitter *SplitterLO;
    TOiletPaper *OiletPaperLO;
    QTreeWidget *ListViewLO;
    TtvNavigationFilter *ApplicationEventsLO;

    std::unique_ptr<TFoundingFile> FFile;
    QString FFilename;
    TLOType FLOType = tlotUnknown;
    TtvState FStoredState = tvsIrrelevant;
    std::vector<std::unique_ptr<TtvIconHandler>> FIconHandlerList;
    QHash<const QTreeWidgetItem *, TtvIconHandler *> FListItemIconHandlerDict;
    QHash<const QTreeWidgetItem *, QPointer<TtvStripe>> FItemStripes;
    // The stripes the view made, in paper order; the view frees them.
    QList<QPointer<TtvStripe>> FStripes;
    TClock FClock;
};

} // namespace tv::founding::view
