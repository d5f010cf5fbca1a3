#pragma once

// The view of one model contract: the contract as one long paper (the opening stripe, then
// one chapter stripe per chapter of its type, each a header with the title above its
// panel) and the chapter list at its right. It creates, opens, saves, closes and prints
// the contract; the document frame drives it through the public operations below.

#include "core/editor/Utv4Stripe.h"
#include "core/model/UDocUtils.h"
#include "core/model/Utv4Document.h"

#include <QPointer>
#include <QStringList>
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
class TtvLabel;
class TtvNavigationFilter;
class TtvNodeHandler;
} // namespace tv
namespace tv::contract {
class TSzerződésminta;
struct TSZMFile;
} // namespace tv::contract

namespace tv::contract::view {

struct TSZMChapter;
struct TSZMTypeTable;
struct TSZMWiring;

// The header of a chapter: its title above the chapter panel, which it holds.
class TtvSZM_Fejezet : public TtvStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZM_Fejezet)
    explicit TtvSZM_Fejezet(QWidget *AOwner = nullptr);

    // The panel under the title; null until one is given.
    TtvStripe *Panel() const { return FPanel; }
    void SetPanel(TtvStripe *Panel);

    TtvLabel *tvLabel1 = nullptr;

private:
    QPointer<TtvStripe> FPanel;
};

class TtvVisualSZMDoc : public QWidget
{
    Q_OBJECT

public:
    // Brings a loaded document up to this version in place; true when it changed anything.
    using TUpgradeService = std::function<bool(IXMLDocument &Document)>;

    explicit TtvVisualSZMDoc(QWidget *AOwner = nullptr);
    ~TtvVisualSZMDoc() override;

    // --- the frame's commands
    // A new contract of the type (one of another value has no chapters). False when a
    // document that was open is kept (its save question answered with Cancel).
    bool NewEmptyDocument(TtvSZMType AType);
    bool OpenFile(const QString &AFileName);
    bool SaveFile();
    bool SaveFileAs();
    // True when the document was closed (or none was open).
    bool CloseDocument();
    // The print dialog (through the dialog service); the pages are numbered and every
    // stripe is printed, shown or not.
    void Print();
    void SetPrintTEAOR(bool AValue);
    void StoreCurrentXML();
    void DocumentInformation(TDocumentInformation &AInfo) const;
    void HandleEvents(bool AActive);
    bool HandlingEvents() const;
    // Whether the main window is the active one; until set, the view's window is asked.
    void SetMainWindowActiveQuery(std::function<bool()> Query);

    // --- what the frame and the main window read
    TtvDocument *tvDocument() const;
    QString Filename() const;
    TSzerződésminta *Szerződésminta() const;
    TSZMFile *File() const { return FFile.get(); }
    TtvSZMType Type() const;
    QStringList History() const;
    bool IsModified() const;

    // --- the parts, for the shell and the tests
    QTreeWidget *ListView() const { return ListView1; }
    TOiletPaper *Paper() const { return OiletPaper1; }
    QSplitter *Splitter() const { return Splitter1; }
    TtvNavigationFilter *Navigation() const { return FNavigation; }
    // The stripe a list item leads to: the opening stripe, or a chapter's panel.
    TtvStripe *PanelOf(const QTreeWidgetItem *Item) const;
    // Scrolls the paper so that the item's stripe starts at the paper's top margin.
    void ScrollToItem(const QTreeWidgetItem *Item);
    // The chapter panels in order (the opening stripe is not one).
    QList<TtvStripe *> ChapterPanels() const;
    // Replaces the version chain used when opening (tests).
    void SetUpgradeService(TUpgradeService Service) { FUpgradeService = std::move(Service); }

private:
    bool OpenSZMFile(const QString &AFileName, const TDocumentInformation &AInfo);
    bool SaveDocument(const QString &AFileName);
    void ClearDocument();
    void ShowDocument();
    void BuildChapters(const TSZMTypeTable &Table);
    TtvStripe *AddChapter(const TSZMChapter &Chapter, TtvNodeHandler *Handler);
    void Wire(const TSZMWiring &Wiring, const QList<TtvStripe *> &Panels);
    QTreeWidgetItem *AddListItem(const QString &Caption, TtvStripe *Stripe);
    // The handler of the element at Path below the root ("" the root); null when missing.
    // Required elements no chapter of the type shows are not asked for (TSZMNotRequired).
    void RelaxUncontrolled(unsigned What);
    TtvNodeHandler *HandlerAt(const QString &Path) const;
    void ScrollActiveControlInView(QWidget *Control);
    void ChapterStripeAligned(TtvStripe *Panel);

    bool eventFilter(QObject *Watched, QEvent *Event) override;

    QSplitter *Splitter1 = nullptr;
    QTreeWidget *ListView1 = nullptr;
    TOiletPaper *OiletPaper1 = nullptr;
    TtvNavigationFilter *FNavigation = nullptr;
    std::unique_ptr<TSZMFile> FFile;
    std::vector<std::unique_ptr<TtvIconHandler>> FIconHandlerList;
    // The stripe of each list item, by the item's index.
    QList<QPointer<TtvStripe>> FItemStripes;
    QList<QPointer<TtvStripe>> FChapterPanels;
    TUpgradeService FUpgradeService;
};

} // namespace tv::contract::view
