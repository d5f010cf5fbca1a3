#pragma once

#include "core/model/Utv4Intf.h"
#include "core/model/Utv4Subscribers.h"
#include "platform/xml/XMLDoc.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

namespace tv {

// Told when a handler leaves its document.
using TNodeHandlerListEvent = std::function<void(TtvNodeHandler *Sender)>;

// One open XML document and the registry of the node handlers bound to its nodes:
// it owns them, finds the handler of a node, knows the request kind and keeps the
// snapshot that decides whether the document is modified.
class TtvDocument : public QObject
{
public:
    explicit TtvDocument(const IXMLDocument &XMLDocument);
    ~TtvDocument() override;

    const IXMLDocument &XMLDocument() const { return FXMLDocument; }
    const QString &Title() const { return FTitle; }
    void SetTitle(const QString &Value) { FTitle = Value; }
    const QString &Filename() const { return FFilename; }
    void SetFilename(const QString &Value);
    virtual TtvNodeHandler *DocumentElementHandler();
    TDocumentState DocumentState() const { return FDocumentState; }
    void SetDocumentState(TDocumentState Value) { FDocumentState = Value; }
    TDocumentType DocumentType() const { return FDocumentType; }
    // Set once: a second, different kind raises.
    void SetDocumentType(TDocumentType Value);
    const TNotifyEvent &OnNodeTextChanged() const { return FOnNodeTextChanged; }
    void SetOnNodeTextChanged(TNotifyEvent Value) { FOnNodeTextChanged = std::move(Value); }
    bool InPrintingMode() const { return FInPrintingMode; }
    void SetInPrintingMode(bool Value);
    bool XMLInputErrorsDisplayed() const { return FXMLInputErrorsDisplayed; }
    // Every handler's next display pass shows its border as the new value allows.
    void SetXMLInputErrorsDisplayed(bool Value);

    // Registers a plain handler for the node.
    TtvNodeHandler *RegisterNode(const IXMLNode &XMLNode);
    // Takes ownership of the handler and binds it to the node. A node that already has
    // a handler raises EListError; the handler then stays owned but unbound.
    TtvNodeHandler *RegisterNode(const IXMLNode &XMLNode, TtvNodeHandler *NodeHandler);
    // Frees the node's handler, if any.
    void UnregisterNode(const IXMLNode &XMLNode);
    // Lets go of a handler without freeing it (its destructor calls this).
    void ExtractNodeHandler(TtvNodeHandler *NodeHandler);
    // The handler is kept in its node's data slot; only nodes without one (namespace
    // declarations) are looked up in a hash.
    TtvNodeHandler *GetHandler(const IXMLNode &XMLNode) const;
    // The handler of a raw node of this document (XMLRaw), without a handle.
    static TtvNodeHandler *HandlerOfRaw(const void *RawNode);
    // Whether a handler is bound to a node without a data slot.
    bool HasUnslottedHandlers() const { return !FLookup.isEmpty(); }

    void NodeTextChanged();
    void StoreCurrentXML();
    bool IsDocumentModified() const;

    // Told when a handler leaves the document, before an owned one is freed; the token
    // unsubscribes (harmlessly once the document is being destroyed).
    int RegisterNodeHandlerUnregisteredEvent(TNodeHandlerListEvent Event);
    void UnregisterNodeHandlerUnregisteredEvent(int Token);
    // The destructor is running: its handlers are being freed with it.
    bool Destroying() const { return FDestroying; }

    // The handlers in registration order.
    const std::vector<TtvNodeHandler *> &RegisteredNodes() const { return FRegisteredNodes; }

    // State computations of this document's handlers in progress (nested State() reads).
    // A check that changes what other states depend on (a child's mandatory flag) must not
    // report it while states are being computed: it hands the report to
    // AfterStateComputation, which runs it at once when no computation is in progress and
    // otherwise when the outermost one has finished, in the order given.
    int StateComputationDepth() const { return FStateComputationDepth; }
    void BeginStateComputation()
    {
        if (FStateComputationDepth++ == 0)
            ++FStateEpoch;
    }
    // Numbers the outermost computations: values derived from the tree (a handler's
    // Changed) may be kept for the rest of the same computation, where the tree's texts
    // do not change.
    quint64 StateEpoch() const { return FStateEpoch; }
    void EndStateComputation();
    void AfterStateComputation(std::function<void()> Action);

private:
    static void XMLChanged(void *Context, const void *Node);
    QByteArray NormalizedXMLDigest() const;
    void NotifyUnregistered(TtvNodeHandler *NodeHandler);
    void RemoveFromList(TtvNodeHandler *NodeHandler);

    IXMLDocument FXMLDocument;
    QString FTitle;
    QString FFilename;
    std::vector<TtvNodeHandler *> FRegisteredNodes;
    QHash<IXMLNode, TtvNodeHandler *> FLookup;
    TNotifyEvent FOnNodeTextChanged;
    TDocumentState FDocumentState = dlsNotLoaded;
    TDocumentType FDocumentType = dtNone;
    // The snapshot: a digest of the normalised XML, and the document's modification
    // generation when it was taken (unchanged since: not modified, without a look).
    QByteArray FStoredDigest;
    quint64 FStoredGeneration = 0;
    bool FStored = false;
    // The last answer of IsDocumentModified and the generation it was given at.
    mutable quint64 FCheckedGeneration = 0;
    mutable bool FCheckedModified = false;
    bool FInPrintingMode = false;
    bool FXMLInputErrorsDisplayed = false;
    TSubscriberList<TNodeHandlerListEvent> FNodeHandlerUnregisteredEventsList;
    bool FDestroying = false;
    int FStateComputationDepth = 0;
    quint64 FStateEpoch = 0;
    std::vector<std::function<void()>> FDeferredActions;
    bool FRunningDeferredActions = false;
};

// The one list of open documents, with a lookup from the XML document.
class TtvDocumentList
{
public:
    ~TtvDocumentList();
    TtvDocument *tvDocumentFromXMLDocument(const IXMLDocument &XMLDocument) const;
    // Frees every open document.
    void CloseAllDocuments();
    int Count() const { return int(FList.size()); }
    TtvDocument *Get(int Index) const { return FList.at(Index); }

private:
    friend class TtvDocument;
    void Add(TtvDocument *Document);
    void Extract(TtvDocument *Document);
    QList<TtvDocument *> FList;
    QHash<const void *, TtvDocument *> FLookup;
};

// The document list; exists between InitDocumentList and DoneDocumentList (StartUp /
// ShutDown), created on first use otherwise.
TtvDocumentList &DocumentList();
void InitDocumentList();
void DoneDocumentList();

// A non-owning list of handlers that forgets a handler as soon as its document lets go of it.
class TNodeHandlerList : public QList<TtvNodeHandler *>
{
public:
    explicit TNodeHandlerList(TtvDocument *Document);
    virtual ~TNodeHandlerList();
    TNodeHandlerList(const TNodeHandlerList &) = delete;
    TNodeHandlerList &operator=(const TNodeHandlerList &) = delete;
    virtual void NodeHandlerUnregistered(TtvNodeHandler *Sender);
    TtvDocument *Document() const { return FDocument; }

private:
    QPointer<TtvDocument> FDocument;
    int FToken = 0;
};

} // namespace tv
