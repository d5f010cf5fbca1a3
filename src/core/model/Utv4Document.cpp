#include "core/model/Utv4Document.h"

#include "core/model/Utv4NodeHandler.h"
#include "platform/rtl/Exception.h"

#include <algorithm>
#include <memory>

namespace tv {

namespace {
std::unique_ptr<TtvDocumentList> GDocumentList;
}

TtvDocumentList &DocumentList()
{
    if (!GDocumentList)
        GDocumentList = std::make_unique<TtvDocumentList>();
    return *GDocumentList;
}

void InitDocumentList()
{
    DocumentList();
}

void DoneDocumentList()
{
    GDocumentList.reset();
}

// ---------------------------------------------------------------------------------
// TtvDocument

TtvDocument::TtvDocument(const IXMLDocument &XMLDocument)
    : FXMLDocument(XMLDocument), FNodeHandlerUnregisteredEventsList(new std::vector<Subscriber>)
{
    try {
        DocumentList().Add(this);
    } catch (...) {
        delete FNodeHandlerUnregisteredEventsList;
        throw;
    }
}

TtvDocument::~TtvDocument()
{
    // Handlers freed with the document, and the lists they free, unsubscribe harmlessly.
    FDestroying = true;
    delete FNodeHandlerUnregisteredEventsList;
    FNodeHandlerUnregisteredEventsList = nullptr;
    if (GDocumentList)
        GDocumentList->Extract(this);
    std::vector<TtvNodeHandler *> handlers;
    handlers.swap(FRegisteredNodes);
    FLookup.clear();
    for (TtvNodeHandler *h : handlers)
        delete h;
}

void TtvDocument::SetFilename(const QString &Value)
{
    if (FFilename != Value)
        FFilename = Value;
}

TtvNodeHandler *TtvDocument::DocumentElementHandler()
{
    const IXMLNode root = FXMLDocument.DocumentElement();
    if (!root)
        return nullptr;
    if (TtvNodeHandler *h = GetHandler(root))
        return h;
    return RegisterNode(root);
}

void TtvDocument::SetDocumentType(TDocumentType Value)
{
    if (Value == FDocumentType)
        return;
    if (FDocumentType != dtNone)
        throw Exception(QStringLiteral("A dokumentum típusa csak egyszer állítható!"));
    FDocumentType = Value;
}

void TtvDocument::SetInPrintingMode(bool Value)
{
    if (Value == FInPrintingMode)
        return;
    FInPrintingMode = Value;
    for (TtvNodeHandler *h : FRegisteredNodes)
        h->SetInPrintingMode(Value);
}

TtvNodeHandler *TtvDocument::RegisterNode(const IXMLNode &XMLNode)
{
    return RegisterNode(XMLNode, new TtvNodeHandler(nullptr, IXMLNode()));
}

TtvNodeHandler *TtvDocument::RegisterNode(const IXMLNode &XMLNode, TtvNodeHandler *NodeHandler)
{
    FRegisteredNodes.push_back(NodeHandler);
    if (NodeHandler->parent())
        NodeHandler->setParent(nullptr); // only the document frees it
    if (FLookup.contains(XMLNode))
        throw EListError(QStringLiteral("Duplicates not allowed"));
    FLookup.insert(XMLNode, NodeHandler);
    NodeHandler->SetXMLNode(XMLNode);
    NodeHandler->InvalidateDisplayTreeAbove();
    return NodeHandler;
}

void TtvDocument::RemoveFromList(TtvNodeHandler *NodeHandler)
{
    // Most removals concern recently registered handlers: search from the end.
    auto it = std::find(FRegisteredNodes.rbegin(), FRegisteredNodes.rend(), NodeHandler);
    if (it != FRegisteredNodes.rend())
        FRegisteredNodes.erase(std::next(it).base());
}

void TtvDocument::NotifyUnregistered(TtvNodeHandler *NodeHandler)
{
    if (!FNodeHandlerUnregisteredEventsList)
        return;
    // A copy: a subscriber may leave while it is told.
    const std::vector<Subscriber> subscribers = *FNodeHandlerUnregisteredEventsList;
    for (const Subscriber &s : subscribers)
        s.Event(NodeHandler);
}

void TtvDocument::UnregisterNode(const IXMLNode &XMLNode)
{
    TtvNodeHandler *h = GetHandler(XMLNode);
    if (!h)
        return;
    FLookup.remove(XMLNode);
    RemoveFromList(h);
    NotifyUnregistered(h);
    delete h;
}

void TtvDocument::ExtractNodeHandler(TtvNodeHandler *NodeHandler)
{
    if (FDestroying)
        return;
    const auto it = FLookup.constFind(NodeHandler->XMLNode());
    if (it != FLookup.cend() && it.value() == NodeHandler)
        FLookup.erase(it);
    const auto before = FRegisteredNodes.size();
    RemoveFromList(NodeHandler);
    if (FRegisteredNodes.size() != before)
        NotifyUnregistered(NodeHandler);
}

void TtvDocument::NodeTextChanged()
{
    if (FOnNodeTextChanged)
        FOnNodeTextChanged(this);
}

void TtvDocument::EndStateComputation()
{
    if (--FStateComputationDepth > 0 || FRunningDeferredActions)
        return;
    // Actions may read states and so queue further actions; they join this loop, never
    // run inside a computation.
    FRunningDeferredActions = true;
    try {
        for (size_t i = 0; i < FDeferredActions.size() && !FDestroying; ++i) {
            const std::function<void()> action = std::move(FDeferredActions[i]);
            action();
        }
    } catch (...) {
        FDeferredActions.clear();
        FRunningDeferredActions = false;
        throw;
    }
    FDeferredActions.clear();
    FRunningDeferredActions = false;
}

void TtvDocument::AfterStateComputation(std::function<void()> Action)
{
    if (FStateComputationDepth > 0 || FRunningDeferredActions)
        FDeferredActions.push_back(std::move(Action));
    else
        Action();
}

QByteArray TtvDocument::NormalizedXML() const
{
    if (!FXMLDocument)
        return {};
    return FXMLDocument.NormalizedXMLBytes();
}

void TtvDocument::StoreCurrentXML()
{
    FStoredXML = NormalizedXML();
}

bool TtvDocument::IsDocumentModified() const
{
    return NormalizedXML() != FStoredXML;
}

void TtvDocument::RegisterNodeHandlerUnregisteredEvent(const void *Key, TNodeHandlerListEvent Event)
{
    if (!FNodeHandlerUnregisteredEventsList || !Event)
        return;
    for (const Subscriber &s : *FNodeHandlerUnregisteredEventsList)
        if (s.Key == Key)
            return;
    FNodeHandlerUnregisteredEventsList->push_back({Key, std::move(Event)});
}

void TtvDocument::UnregisterNodeHandlerUnregisteredEvent(const void *Key)
{
    if (!FNodeHandlerUnregisteredEventsList)
        return;
    auto &l = *FNodeHandlerUnregisteredEventsList;
    l.erase(std::remove_if(l.begin(), l.end(), [Key](const Subscriber &s) { return s.Key == Key; }), l.end());
}

// ---------------------------------------------------------------------------------
// TtvDocumentList

TtvDocumentList::~TtvDocumentList()
{
    CloseAllDocuments();
}

void TtvDocumentList::Add(TtvDocument *Document)
{
    const IXMLDocument &xml = Document->XMLDocument();
    if (xml && FLookup.contains(xml.Identity()))
        throw EListError(QStringLiteral("Duplicates not allowed"));
    FList.append(Document);
    if (xml)
        FLookup.insert(xml.Identity(), Document);
}

void TtvDocumentList::Extract(TtvDocument *Document)
{
    if (FList.removeOne(Document)) {
        const void *key = Document->XMLDocument().Identity();
        if (FLookup.value(key) == Document)
            FLookup.remove(key);
    }
}

TtvDocument *TtvDocumentList::tvDocumentFromXMLDocument(const IXMLDocument &XMLDocument) const
{
    return XMLDocument ? FLookup.value(XMLDocument.Identity(), nullptr) : nullptr;
}

void TtvDocumentList::CloseAllDocuments()
{
    FLookup.clear();
    const QList<TtvDocument *> docs = FList;
    FList.clear();
    for (TtvDocument *d : docs)
        delete d;
}

// ---------------------------------------------------------------------------------
// TNodeHandlerList

TNodeHandlerList::TNodeHandlerList(TtvDocument *Document) : FDocument(Document)
{
    if (Document)
        Document->RegisterNodeHandlerUnregisteredEvent(this, [this](TtvNodeHandler *h) { NodeHandlerUnregistered(h); });
}

TNodeHandlerList::~TNodeHandlerList()
{
    if (FDocument)
        FDocument->UnregisterNodeHandlerUnregisteredEvent(this);
    FDocument = nullptr;
}

void TNodeHandlerList::NodeHandlerUnregistered(TtvNodeHandler *Sender)
{
    removeAll(Sender);
}

} // namespace tv
