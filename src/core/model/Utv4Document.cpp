#include "core/model/Utv4Document.h"

#include "core/model/Utv4NodeHandler.h"
#include "platform/rtl/Exception.h"

#include <openssl/evp.h>

#include <QScopeGuard>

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

TtvDocument::TtvDocument(const IXMLDocument &XMLDocument) : FXMLDocument(XMLDocument)
{
    DocumentList().Add(this);
    FXMLDocument.SetChangeHook(&TtvDocument::XMLChanged, this);
}

void TtvDocument::XMLChanged(void *, const void *Node)
{
    TtvNodeHandler::SubtreeChanged(Node);
}

TtvNodeHandler *TtvDocument::HandlerOfRaw(const void *RawNode)
{
    auto *h = static_cast<TtvNodeHandler *>(XMLRaw::Data(RawNode));
    return h && h->XMLNode().Identity() == RawNode ? h : nullptr;
}

TtvNodeHandler *TtvDocument::GetHandler(const IXMLNode &XMLNode) const
{
    if (const void *raw = XMLNode.Raw()) {
        // The slot is checked against the handler's node and document: a copied node
        // or one of another document must not answer with a foreign handler.
        auto *h = static_cast<TtvNodeHandler *>(XMLNode.Data());
        return h && h->XMLNode().Identity() == raw && XMLNode.DocumentIdentity() == FXMLDocument.Identity() ? h
                                                                                                         : nullptr;
    }
    return FLookup.isEmpty() ? nullptr : FLookup.value(XMLNode, nullptr);
}

TtvDocument::~TtvDocument()
{
    // Handlers freed with the document, and the lists they free, unsubscribe harmlessly.
    FDestroying = true;
    FNodeHandlerUnregisteredEventsList.Clear();
    if (GDocumentList)
        GDocumentList->Extract(this);
    std::vector<TtvNodeHandler *> handlers;
    handlers.swap(FRegisteredNodes);
    FLookup.clear();
    // The nodes may outlive the document: they forget their handlers first.
    if (FXMLDocument)
        FXMLDocument.SetChangeHook(nullptr, nullptr);
    for (TtvNodeHandler *h : handlers)
        if (h->XMLNode().Data() == h)
            h->XMLNode().SetData(nullptr);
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

void TtvDocument::SetXMLInputErrorsDisplayed(bool Value)
{
    if (Value == FXMLInputErrorsDisplayed)
        return;
    FXMLInputErrorsDisplayed = Value;
    // What a display pass left behind was worked out under the old value: no subtree may
    // be skipped as settled.
    for (TtvNodeHandler *h : FRegisteredNodes)
        h->InvalidateDisplayTree();
}

TtvNodeHandler *TtvDocument::RegisterNode(const IXMLNode &XMLNode)
{
    return RegisterNode(XMLNode, new TtvNodeHandler());
}

TtvNodeHandler *TtvDocument::RegisterNode(const IXMLNode &XMLNode, TtvNodeHandler *NodeHandler)
{
    FRegisteredNodes.push_back(NodeHandler);
    if (GetHandler(XMLNode))
        throw EListError(QStringLiteral("Duplicates not allowed"));
    if (!XMLNode.SetData(NodeHandler))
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
    if (FDestroying)
        return;
    FNodeHandlerUnregisteredEventsList.ForEach([NodeHandler](const TNodeHandlerListEvent &Event) { Event(NodeHandler); });
}

void TtvDocument::UnregisterNode(const IXMLNode &XMLNode)
{
    TtvNodeHandler *h = GetHandler(XMLNode);
    if (!h)
        return;
    TtvNodeHandler::SubtreeChanged(XMLNode.Raw());
    if (XMLNode.Data() == h)
        XMLNode.SetData(nullptr);
    else
        FLookup.remove(XMLNode);
    RemoveFromList(h);
    NotifyUnregistered(h);
    delete h;
}

void TtvDocument::ExtractNodeHandler(TtvNodeHandler *NodeHandler)
{
    if (FDestroying)
        return;
    const IXMLNode &node = NodeHandler->XMLNode();
    if (node.Data() == NodeHandler) {
        TtvNodeHandler::SubtreeChanged(node.Raw());
        node.SetData(nullptr);
    } else if (!FLookup.isEmpty()) {
        const auto it = FLookup.constFind(node);
        if (it != FLookup.cend() && it.value() == NodeHandler)
            FLookup.erase(it);
    }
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
    const auto done = qScopeGuard([this] {
        FDeferredActions.clear();
        FRunningDeferredActions = false;
    });
    for (size_t i = 0; i < FDeferredActions.size() && !FDestroying; ++i) {
        const std::function<void()> action = std::move(FDeferredActions[i]);
        action();
    }
}

void TtvDocument::AfterStateComputation(std::function<void()> Action)
{
    if (FStateComputationDepth > 0 || FRunningDeferredActions)
        FDeferredActions.push_back(std::move(Action));
    else
        Action();
}

QByteArray TtvDocument::NormalizedXMLDigest() const
{
    // The tree's fingerprint text (equal exactly when the unindented serialisations are),
    // streamed into SHA-256: a large request's text is never held whole, and both sides of
    // the test use the same form.
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1)
        throw Exception(QStringLiteral("SHA-256 nem érhető el"));
    if (FXMLDocument)
        FXMLDocument.WriteFingerprintText(
            [&ctx](const char *Data, int Length) { EVP_DigestUpdate(ctx.get(), Data, size_t(Length)); });
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(ctx.get(), digest, &length);
    return QByteArray(reinterpret_cast<const char *>(digest), int(length));
}

void TtvDocument::StoreCurrentXML()
{
    FStoredDigest = NormalizedXMLDigest();
    FStoredGeneration = FXMLDocument ? FXMLDocument.ModificationGeneration() : 0;
    FStored = true;
    FCheckedGeneration = FStoredGeneration;
    FCheckedModified = false;
}

bool TtvDocument::IsDocumentModified() const
{
    // Before the first snapshot any text counts as a modification.
    if (!FStored)
        return FXMLDocument && !FXMLDocument.NormalizedXMLBytes().isEmpty();
    const quint64 generation = FXMLDocument ? FXMLDocument.ModificationGeneration() : 0;
    if (generation != FCheckedGeneration) {
        // Something changed since the last answer: the digests decide (a value changed
        // back leaves the document unmodified).
        FCheckedModified = NormalizedXMLDigest() != FStoredDigest;
        FCheckedGeneration = generation;
    }
    return FCheckedModified;
}

int TtvDocument::RegisterNodeHandlerUnregisteredEvent(TNodeHandlerListEvent Event)
{
    if (FDestroying || !Event)
        return 0;
    return FNodeHandlerUnregisteredEventsList.Subscribe(std::move(Event));
}

void TtvDocument::UnregisterNodeHandlerUnregisteredEvent(int Token)
{
    if (!FDestroying)
        FNodeHandlerUnregisteredEventsList.Unsubscribe(Token);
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
        FToken = Document->RegisterNodeHandlerUnregisteredEvent([this](TtvNodeHandler *h) { NodeHandlerUnregistered(h); });
}

TNodeHandlerList::~TNodeHandlerList()
{
    if (FDocument)
        FDocument->UnregisterNodeHandlerUnregisteredEvent(FToken);
    FDocument = nullptr;
}

void TNodeHandlerList::NodeHandlerUnregistered(TtvNodeHandler *Sender)
{
    removeAll(Sender);
}

} // namespace tv
