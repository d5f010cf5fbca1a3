/*
 * Wraps libxml2 trees in handles for documents, nodes and node lists. The handles of a document
 * share one DocData, which owns the tree, the nodes taken out of it and the trees a reload
 * replaced, so memory lives as long as a handle does. Loading goes through Parse, which refuses
 * malformed text; edits go through DocData, which counts them, calls the change hook and keeps
 * remembered list positions in step. The writers put the XML declaration out separately, because
 * libxml2 has no node for it. DocData has no lock, so a document belongs to one thread at a time.
 */
#include "platform/xml/XMLDoc.h"

#include <QFile>
#include <QHash>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QSaveFile>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlsave.h>

#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>
#include <unordered_set>

namespace tv {

namespace xmldetail {

// The shared state behind the handles of one document. An edit has three duties here: report
// itself with Changed, tell the index through AttributesChanged or one of the child calls, and
// hand nodes it takes out of the tree to detached instead of freeing them.
struct DocData
{
    xmlDocPtr doc = nullptr;
    // libxml2 keeps the XML declaration as fields of the document and not as a node, so this flag
    // alone says whether it is there; a document's child list then shows it as entry 0.
    bool hasDecl = false;
    char declSentinel = 0; // identity of the XML declaration node
    // Nodes unlinked from the tree (or created and not yet linked). Handles may still
    // point at them, so they live until the document goes.
    std::unordered_set<xmlNodePtr> detached;
    // Namespace declarations removed from an element. They are kept because ns pointers of
    // elements and attributes may still refer to them.
    std::vector<xmlNsPtr> detachedNs;
    // Counts every change made through the handles; the hook hears of each changed node.
    quint64 generation = 0;
    TXMLChangeHook changeHook = nullptr;
    void *changeContext = nullptr;

    // node is the changed node, or null when the document as a whole changed (Reload,
    // SetEncoding). The hook runs inside the edit, with several callers before the tree is
    // altered, so it cannot count on seeing the new state.
    void Changed(const void *node)
    {
        ++generation;
        if (changeHook)
            changeHook(changeContext, node);
    }
    // Trees a reload replaced: handles taken before may still point into them.
    std::vector<xmlDocPtr> retired;

    ~DocData()
    {
        // Loose nodes go before the documents: xmlFreeNode and xmlFreeProp consult the dictionary
        // of the node's document to tell interned names from allocated ones.
        for (xmlNodePtr n : detached) {
            if (n->type == XML_ATTRIBUTE_NODE)
                xmlFreeProp(reinterpret_cast<xmlAttrPtr>(n));
            else
                xmlFreeNode(n);
        }
        if (doc)
            xmlFreeDoc(doc);
        for (xmlDocPtr d : retired)
            xmlFreeDoc(d);
        for (xmlNsPtr ns : detachedNs)
            xmlFreeNs(ns);
    }

    // Where each node list was last read: its length once counted, and one position
    // (index and node) to walk on from. Loops over a list by index, appends and the
    // index of a node near the last one read then cost O(1) instead of a walk from
    // the first node. Child lists are keyed by their parent (indices along libxml2's
    // children, the declaration not counted); attribute lists by their element.
    struct TListIndex
    {
        int count = -1; // unknown
        int index = -1; // no position
        void *node = nullptr;
        bool isNs = false; // attribute lists: the position is a namespace declaration
    };
    std::unordered_map<const void *, TListIndex> childIndex;
    std::unordered_map<const void *, TListIndex> attributeIndex;
    // An element just created for this parent, its namespace looked up there or declared
    // on itself: inserting it under that parent needs no namespace reconciliation.
    xmlNodePtr freshChild = nullptr;
    xmlNodePtr freshParent = nullptr;
    // An element created for the insertion in progress and kept out of `detached`: most
    // new elements are linked at once, and the set would take and drop each of them.
    xmlNodePtr unowned = nullptr;

    // Lists this short are walked and never indexed: most elements have a handful of
    // children and attributes, and the index would cost more than the walk.
    static constexpr int ShortList = 16;
    // The whole entry is forgotten and the next long walk builds it anew. The empty test spares a
    // document without long lists the hash lookup on each edit.
    void AttributesChanged(const void *element)
    {
        if (!attributeIndex.empty())
            attributeIndex.erase(element);
    }
    void ChildrenChanged(const void *parent)
    {
        if (!childIndex.empty())
            childIndex.erase(parent);
    }
    // Before n leaves its parent's children.
    void LeavingChildren(xmlNodePtr n)
    {
        if (childIndex.empty())
            return;
        const auto it = n->parent ? childIndex.find(n->parent) : childIndex.end();
        if (it == childIndex.end())
            return;
        // Example: with count 20 and the position on n at index 18, the count becomes 19 and the
        // position moves to the previous node at 17. This must run while n is still linked, since
        // it reads n's parent and prev.
        TListIndex &c = it->second;
        if (c.count >= 0)
            --c.count;
        if (c.node == n && n->prev) {
            c.node = n->prev;
            --c.index;
        } else if (c.index >= 0) {
            // Whether n stood before the position is not known without a walk.
            c.index = -1;
            c.node = nullptr;
        }
    }
    // After n entered parent's children at chain index `at`.
    void EnteredChildren(xmlNodePtr parent, int at)
    {
        if (childIndex.empty())
            return;
        const auto it = childIndex.find(parent);
        if (it == childIndex.end())
            return;
        TListIndex &c = it->second;
        if (c.count >= 0)
            ++c.count;
        // A position at or behind the insertion point moves up by one. For an append, at is the
        // largest int, so the position stays.
        if (c.index >= at)
            ++c.index;
    }

    // Takes n out of the tree but keeps it alive for the handles. The index is told first, because
    // xmlUnlinkNode clears the links it needs. Reporting the change is left to the caller.
    void Detach(xmlNodePtr n)
    {
        if (n->type == XML_ATTRIBUTE_NODE) {
            if (n->parent)
                AttributesChanged(n->parent);
        } else {
            LeavingChildren(n);
        }
        xmlUnlinkNode(n);
        detached.insert(n);
    }
    void Attached(xmlNodePtr n) { detached.erase(n); }
    // For a node just created and not linked yet: without an entry in detached nothing would free
    // it.
    xmlNodePtr Own(xmlNodePtr n)
    {
        detached.insert(n);
        return n;
    }
};

} // namespace xmldetail

using xmldetail::DocData;

namespace {

// The pointer is valid only while b lives. A temporary passed here survives to the end of the full
// expression, long enough for a libxml2 call that copies the text.
const xmlChar *X(const QByteArray &b)
{
    return reinterpret_cast<const xmlChar *>(b.constData());
}

QString Q(const xmlChar *s)
{
    return s ? QString::fromUtf8(reinterpret_cast<const char *>(s)) : QString();
}

QString TakeQ(xmlChar *s)
{
    QString r = Q(s);
    xmlFree(s);
    return r;
}

// A value's UTF-8. A lone surrogate has no UTF-8 form, and the encoder would write "?" in
// its place, changing the value unseen: it becomes U+FFFF instead, which no XML text may
// hold either, so that it is refused wherever a character outside XML is.
QByteArray ValueUtf8(const QString &value)
{
    const char16_t *p = reinterpret_cast<const char16_t *>(value.utf16());
    const qsizetype n = value.size();
    // The scan for a first surrogate lets a value without one go straight to the encoder. A proper
    // pair such as D83D DE00 is stepped over as a whole; a D83D followed by a letter is replaced.
    // p goes on reading value, while the first write gives fixed its own copy.
    qsizetype i = 0;
    while (i < n && !QChar::isSurrogate(p[i]))
        ++i;
    if (i == n)
        return value.toUtf8();
    QString fixed = value;
    for (; i < n; ++i) {
        if (QChar::isHighSurrogate(p[i]) && i + 1 < n && QChar::isLowSurrogate(p[i + 1]))
            ++i;
        else if (QChar::isSurrogate(p[i]))
            fixed[i] = QChar(0xFFFF);
    }
    return fixed.toUtf8();
}

// Character data: what an element's text is made of.
bool IsCharacterData(const xmlNode *n)
{
    return n->type == XML_TEXT_NODE || n->type == XML_CDATA_SECTION_NODE;
}

// Passed over when an element's text is read.
bool IsTextMarkup(const xmlNode *n)
{
    return n->type == XML_COMMENT_NODE || n->type == XML_PI_NODE;
}

// Splits at the first colon: "a:b" gives "a" and "b", plain "b" an empty prefix. A name that
// starts with a colon also gives an empty prefix, so callers treat the rest as unprefixed.
void SplitName(const QString &name, QByteArray &prefix, QByteArray &local)
{
    const qsizetype colon = name.indexOf(QLatin1Char(':'));
    if (colon < 0) {
        prefix.clear();
        local = name.toUtf8();
    } else {
        prefix = name.left(colon).toUtf8();
        local = name.mid(colon + 1).toUtf8();
    }
}

// A null libxml2 string counts as empty, so a missing prefix equals an empty one.
bool Eq(const xmlChar *a, const QByteArray &b)
{
    return a ? std::strcmp(reinterpret_cast<const char *>(a), b.constData()) == 0 : b.isEmpty();
}

// Whether a node's qualified name is Name (a name without prefix also matches the
// local name, so lookups work on prefixed documents too).
bool NameMatches(xmlNodePtr n, const QByteArray &prefix, const QByteArray &local, bool hasPrefix)
{
    if (!Eq(n->name, local))
        return false;
    if (!hasPrefix)
        return true;
    return n->ns && Eq(n->ns->prefix, prefix);
}

xmlParserInputPtr NoExternalEntities(const char *, const char *, xmlParserCtxtPtr)
{
    // Documents are untrusted: nothing outside them is ever loaded.
    return nullptr;
}

// Must run before the first parse. The entity loader it installs is a setting of libxml2 for the
// whole process, so one call is enough, and it reaches other users of the library too.
void InitLibXml()
{
    static std::once_flag once;
    std::call_once(once, [] {
        xmlInitParser();
        xmlSetExternalEntityLoader(NoExternalEntities);
    });
}

bool IsBlank(const xmlChar *s)
{
    if (!s)
        return true;
    for (; *s; ++s)
        if (*s != ' ' && *s != '\t' && *s != '\r' && *s != '\n')
            return false;
    return true;
}

// Frees blank text nodes outright instead of detaching them, which works only because Parse calls
// this before a handle to the tree exists. Blank CDATA sections stay, and so does blank text where
// xml:space="preserve" applies, on the parent or inherited from an ancestor.
void DropWhitespaceText(xmlNodePtr n)
{
    while (n) {
        xmlNodePtr next = n->next;
        if (n->type == XML_TEXT_NODE && IsBlank(n->content) && xmlNodeGetSpacePreserve(n->parent) != 1) {
            xmlUnlinkNode(n);
            xmlFreeNode(n);
        } else if (n->type == XML_ELEMENT_NODE && n->children) {
            DropWhitespaceText(n->children);
        }
        n = next;
    }
}

// The white space after the fifth character matters: "<?xml-stylesheet" starts the same way but is
// an ordinary processing instruction.
bool StartsWithDeclaration(const QByteArray &bytes)
{
    qsizetype i = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    if (bytes.mid(i, 5) != "<?xml")
        return false;
    const char c = i + 5 < bytes.size() ? bytes.at(i + 5) : '\0';
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Finds the encoding named in the declaration of a decoded text; LoadFromXML needs it because it
// tells the parser UTF-8. The pattern is anchored to the start and does not cross a ">", so an
// encoding named in later markup is not taken.
QString DeclaredEncoding(const QString &xml)
{
    static const QRegularExpression re(
        QStringLiteral("^\\x{FEFF}?<\\?xml[^>]*?encoding\\s*=\\s*[\"']([A-Za-z0-9._-]+)[\"']"));
    const auto m = re.match(xml);
    return m.hasMatch() ? m.captured(1) : QString();
}

// The parser's first error: later ones are mostly consequences of it ("Extra content
// at the end of the document" after a text cut off at a limit), and the first names
// the fault.
struct TFirstError
{
    bool Seen = false;
    bool Refuses = false; // a fatal error, or a limit of the parser reached
    int Line = 0;
    QString Message;
};

void KeepFirstError(void *userData, xmlErrorPtr error)
{
    // The context comes as user data, and its _private field leads to the TFirstError of the
    // running Parse, so no global state is needed.
    auto ctxt = static_cast<xmlParserCtxtPtr>(userData);
    auto first = ctxt ? static_cast<TFirstError *>(ctxt->_private) : nullptr;
    // Namespace reports (a relative namespace URI, an undeclared prefix) and warnings
    // leave a usable tree and are not the parser's faults.
    if (!first || !error || error->domain != XML_FROM_PARSER || error->level < XML_ERR_ERROR)
        return;
    // libxml2 reports its size limits ("huge text node") as memory errors and may keep
    // the tree marked well-formed, with the text cut off.
    if (error->level == XML_ERR_FATAL || error->code == XML_ERR_NO_MEMORY)
        first->Refuses = true;
    // Refuses is updated above for later errors too; only the line and the text stay those of the
    // first.
    if (first->Seen)
        return;
    first->Seen = true;
    first->Line = error->line;
    first->Message = error->message ? QString::fromUtf8(error->message).trimmed() : QString();
}

// Builds a DocData from bytes or raises EXMLDocError with line and reason. forcedEncoding
// overrides what the bytes declare; null lets libxml2 detect it. On the failing path the document
// and the context are freed by hand before the raise.
std::shared_ptr<DocData> Parse(const QByteArray &bytes, const char *forcedEncoding, bool preserveWhiteSpace)
{
    InitLibXml();
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (!ctxt)
        throw EXMLDocError(QStringLiteral("Nincs elég memória az XML feldolgozásához"));
    TFirstError first;
    ctxt->_private = &first;
    ctxt->sax->serror = KeepFirstError;
    // Entities are replaced while parsing, where libxml2 bounds their expansion (no
    // XML_PARSE_HUGE): a file either stays within those limits or is refused, and no
    // entity reference is left in the tree for a later read to expand without limit.
    // External entities are never loaded (see NoExternalEntities). Every report goes
    // to KeepFirstError, none to stderr; XML_PARSE_NOERROR would silence it as well.
    const int options = XML_PARSE_NONET | XML_PARSE_NOENT;
    xmlDocPtr doc = xmlCtxtReadMemory(ctxt, bytes.constData(), int(bytes.size()), nullptr, forcedEncoding, options);
    // A document pointer alone proves nothing: libxml2 may return one for text that was cut off at
    // a limit, which Refuses reveals.
    if (!doc || !ctxt->wellFormed || first.Refuses) {
        const xmlError *e = xmlCtxtGetLastError(ctxt);
        int line = e ? e->line : 0;
        QString reason = e && e->message ? Q(reinterpret_cast<const xmlChar *>(e->message)).trimmed() : QString();
        if (first.Seen) {
            line = first.Line;
            reason = first.Message;
        }
        if (reason.isEmpty())
            reason = QStringLiteral("ismeretlen hiba");
        if (doc)
            xmlFreeDoc(doc);
        // e points into the context, but line and reason are copies by now.
        xmlFreeParserCtxt(ctxt);
        throw EXMLDocError(QStringLiteral("Hibás XML a(z) %1. sorban: %2").arg(line).arg(reason));
    }
    xmlFreeParserCtxt(ctxt);
    auto d = std::make_shared<DocData>();
    d->doc = doc;
    d->hasDecl = StartsWithDeclaration(bytes);
    if (!preserveWhiteSpace)
        DropWhitespaceText(doc->children);
    return d;
}

// Builds the declaration from the document's fields; an empty encoding leaves that attribute out.
// libxml2 keeps standalone as 1, 0 or a negative number for "not stated", which writes nothing.
QByteArray DeclarationText(const DocData &d, const QByteArray &encoding)
{
    QByteArray s = "<?xml version=\"";
    s += d.doc->version ? reinterpret_cast<const char *>(d.doc->version) : "1.0";
    s += '"';
    if (!encoding.isEmpty())
        s += " encoding=\"" + encoding + '"';
    if (d.doc->standalone == 1)
        s += " standalone=\"yes\"";
    else if (d.doc->standalone == 0)
        s += " standalone=\"no\"";
    s += "?>";
    return s;
}

// Writes the tree without a declaration, since libxml2 would add one regardless of hasDecl; the
// callers put DeclarationText in front. An encoding name libxml2 does not know raises here, so a
// value given to SetEncoding is first tested on saving.
QByteArray Serialise(const DocData &d, TXMLIndent indent, const char *encoding)
{
    xmlBufferPtr buf = xmlBufferCreate();
    int options = XML_SAVE_NO_DECL;
    if (indent == TXMLIndent::Indented)
        options |= XML_SAVE_FORMAT;
    xmlSaveCtxtPtr save = xmlSaveToBuffer(buf, encoding, options);
    if (!save) {
        xmlBufferFree(buf);
        throw EXMLDocError(QStringLiteral("Ismeretlen karakterkódolás: %1").arg(QString::fromLatin1(encoding)));
    }
    xmlSaveDoc(save, d.doc);
    // Closing flushes the rest of the output into buf, so the buffer is read only afterwards.
    xmlSaveClose(save);
    QByteArray out(reinterpret_cast<const char *>(xmlBufferContent(buf)), xmlBufferLength(buf));
    xmlBufferFree(buf);
    return out;
}

// Documents, elements, attributes and the other tree nodes of libxml2 begin with the same fields,
// so they can be read as xmlNode. A namespace declaration does not, nor does the declaration
// sentinel: FKind must be checked before FPtr is passed here.
xmlNodePtr AsNode(void *p)
{
    return static_cast<xmlNodePtr>(p);
}

} // namespace

namespace xmldetail {
// Builds the three kinds of handle for the helpers outside IXMLNode. A namespace handle also
// carries the element that declares it, because xmlNs has no link back to its element.
struct NodeAccess
{
    static IXMLNode Make(const std::shared_ptr<DocData> &d, xmlNodePtr n) { return IXMLNode(d, n, IXMLNode::kNode); }
    static IXMLNode MakeNs(const std::shared_ptr<DocData> &d, xmlNsPtr ns, void *owner)
    {
        return IXMLNode(d, ns, IXMLNode::kNs, owner);
    }
    static IXMLNode MakeDecl(const std::shared_ptr<DocData> &d) { return IXMLNode(d, &d->declSentinel, IXMLNode::kDecl); }
};
} // namespace xmldetail

using xmldetail::NodeAccess;

namespace {
IXMLNode Wrap(const std::shared_ptr<DocData> &d, xmlNodePtr n)
{
    return NodeAccess::Make(d, n);
}
} // namespace

// ---------------------------------------------------------------------------------
// IXMLNode

TNodeType IXMLNode::OtherNodeType() const
{
    if (!FPtr)
        return ntReserved;
    if (FKind == kNs)
        return ntAttribute;
    if (FKind == kDecl)
        return ntProcessingInstr;
    switch (AsNode(FPtr)->type) {
    case XML_ELEMENT_NODE: return ntElement;
    case XML_ATTRIBUTE_NODE: return ntAttribute;
    case XML_TEXT_NODE: return ntText;
    case XML_CDATA_SECTION_NODE: return ntCData;
    case XML_ENTITY_REF_NODE: return ntEntityRef;
    case XML_ENTITY_NODE: return ntEntity;
    case XML_PI_NODE: return ntProcessingInstr;
    case XML_COMMENT_NODE: return ntComment;
    case XML_DOCUMENT_NODE:
    case XML_HTML_DOCUMENT_NODE: return ntDocument;
    case XML_DOCUMENT_TYPE_NODE:
    case XML_DTD_NODE: return ntDocType;
    case XML_DOCUMENT_FRAG_NODE: return ntDocFragment;
    case XML_NOTATION_NODE: return ntNotation;
    default: return ntReserved;
    }
}

// Gives "a:b" for a prefixed element, "xmlns:a" for a declaration, and "#text" and the like for
// nodes without a name of their own. The prefix comes from the bound namespace; an undeclared
// prefix is already part of n->name, so both cases read alike.
QString IXMLNode::NodeName() const
{
    if (!FPtr)
        return {};
    if (FKind == kNs) {
        auto ns = static_cast<xmlNsPtr>(FPtr);
        return ns->prefix ? QStringLiteral("xmlns:") + Q(ns->prefix) : QStringLiteral("xmlns");
    }
    if (FKind == kDecl)
        return QStringLiteral("xml");
    xmlNodePtr n = AsNode(FPtr);
    switch (n->type) {
    case XML_ELEMENT_NODE:
    case XML_ATTRIBUTE_NODE:
        if (n->ns && n->ns->prefix)
            return Q(n->ns->prefix) + QLatin1Char(':') + Q(n->name);
        return Q(n->name);
    case XML_TEXT_NODE: return QStringLiteral("#text");
    case XML_CDATA_SECTION_NODE: return QStringLiteral("#cdata-section");
    case XML_COMMENT_NODE: return QStringLiteral("#comment");
    case XML_DOCUMENT_NODE: return QStringLiteral("#document");
    default: return Q(n->name);
    }
}

// For "xmlns:a" the local name is "a", for the default declaration "xmlns". Nodes that are neither
// elements nor attributes give their NodeName.
QString IXMLNode::LocalName() const
{
    if (!FPtr)
        return {};
    if (FKind == kNs) {
        auto ns = static_cast<xmlNsPtr>(FPtr);
        return ns->prefix ? Q(ns->prefix) : QStringLiteral("xmlns");
    }
    xmlNodePtr n = AsNode(FPtr);
    if (FKind == kNode && (n->type == XML_ELEMENT_NODE || n->type == XML_ATTRIBUTE_NODE))
        return Q(n->name);
    return NodeName();
}

// Gives the same answer as comparing LocalName, but compares the UTF-8 name in place, without
// building a QString for each node of a search.
bool IXMLNode::HasLocalName(const QString &name) const
{
    if (FPtr && FKind == kNode) {
        const xmlNode *n = AsNode(FPtr);
        if ((n->type == XML_ELEMENT_NODE || n->type == XML_ATTRIBUTE_NODE) && n->name)
            return QAnyStringView::equal(QUtf8StringView(reinterpret_cast<const char *>(n->name)), QStringView(name));
    }
    return LocalName() == name;
}

QString IXMLNode::Prefix() const
{
    if (!FPtr || FKind == kDecl)
        return {};
    if (FKind == kNs)
        return static_cast<xmlNsPtr>(FPtr)->prefix ? QStringLiteral("xmlns") : QString();
    xmlNodePtr n = AsNode(FPtr);
    if ((n->type == XML_ELEMENT_NODE || n->type == XML_ATTRIBUTE_NODE) && n->ns)
        return Q(n->ns->prefix);
    return {};
}

QString IXMLNode::NamespaceURI() const
{
    if (!FPtr || FKind == kDecl)
        return {};
    // A declaration is in the fixed namespace that the standard reserves for xmlns attributes; the
    // URI it declares is its Text.
    if (FKind == kNs)
        return QStringLiteral("http://www.w3.org/2000/xmlns/");
    xmlNodePtr n = AsNode(FPtr);
    if ((n->type == XML_ELEMENT_NODE || n->type == XML_ATTRIBUTE_NODE) && n->ns)
        return Q(n->ns->href);
    return {};
}


// An element's text is the joined character data of its direct children. An element among them
// raises, whereas comments and processing instructions are passed over. Null handles and elements
// without children give a null string.
QString IXMLNode::Text() const
{
    if (!FPtr)
        return {};
    if (FKind == kNs)
        return Q(static_cast<xmlNsPtr>(FPtr)->href);
    if (FKind == kDecl) {
        const QByteArray enc = FDoc->doc->encoding ? QByteArray(reinterpret_cast<const char *>(FDoc->doc->encoding))
                                                   : QByteArray();
        QByteArray s = DeclarationText(*FDoc, enc);
        // Cuts the leading "<?xml " (6) and the closing "?>" (2): a 21-byte declaration with only
        // a version leaves mid(6, 13), which is version="1.0".
        return QString::fromUtf8(s.mid(6, s.size() - 8));
    }
    xmlNodePtr n = AsNode(FPtr);
    switch (n->type) {
    case XML_ELEMENT_NODE: {
        if (!n->children)
            return {};
        if (IsTextElement())
            return Q(n->children->content);
        // Text split by comments or CDATA sections is one value; an element among the
        // children makes it no text element at all.
        QByteArray text;
        for (const xmlNode *c = n->children; c; c = c->next) {
            if (IsCharacterData(c)) {
                if (c->content)
                    text.append(reinterpret_cast<const char *>(c->content));
            } else if (!IsTextMarkup(c)) {
                throw EXMLDocError(QStringLiteral("Az elem nem csak szöveget tartalmaz: <%1>").arg(LocalName()));
            }
        }
        return QString::fromUtf8(text);
    }
    case XML_ATTRIBUTE_NODE:
        // One plain text child can be read directly. An attribute without children, or with
        // several, goes through xmlNodeGetContent, which allocates.
        if (n->children && !n->children->next && n->children->type == XML_TEXT_NODE)
            return Q(n->children->content);
        return TakeQ(xmlNodeGetContent(n));
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_COMMENT_NODE:
    case XML_PI_NODE: return Q(n->content);
    default: return TakeQ(xmlNodeGetContent(n));
    }
}

// Means the same as Text() == value, including the raise for an element with element children, but
// builds no QString where a single text node holds the value.
bool IXMLNode::TextEquals(const QString &value) const
{
    if (FPtr && FKind == kNode) {
        const xmlNode *n = AsNode(FPtr);
        const xmlNode *text = nullptr;
        if (n->type == XML_ELEMENT_NODE) {
            if (!n->children)
                return value.isEmpty();
            if (IsTextElement())
                text = n->children;
        } else if (n->type == XML_ATTRIBUTE_NODE && n->children && !n->children->next
                   && n->children->type == XML_TEXT_NODE) {
            text = n->children;
        }
        if (text) {
            const char *content = reinterpret_cast<const char *>(text->content);
            if (!content || !*content)
                return value.isEmpty();
            return !value.isEmpty() && QAnyStringView::equal(QUtf8StringView(content), QStringView(value));
        }
    }
    return Text() == value;
}

// Tells whether Text would succeed on an element; true also for one without children.
bool IXMLNode::HoldsTextOnly() const
{
    if (!FPtr || FKind != kNode)
        return false;
    const xmlNode *n = AsNode(FPtr);
    if (n->type != XML_ELEMENT_NODE)
        return false;
    for (const xmlNode *c = n->children; c; c = c->next)
        if (!IsCharacterData(c) && !IsTextMarkup(c))
            return false;
    return true;
}

// Replaces the value and keeps alive the nodes that handles may hold. Does nothing on a null
// handle; raises on the XML declaration and on nodes without a writable value, such as a document.
void IXMLNode::SetText(const QString &value) const
{
    if (!FPtr)
        return;
    const QByteArray v = ValueUtf8(value);
    if (FKind == kNs) {
        auto ns = static_cast<xmlNsPtr>(FPtr);
        // The elements and attributes bound to this declaration change their namespace with it.
        // The hook gets the owning element, as a namespace declaration is no node.
        xmlFree(const_cast<xmlChar *>(ns->href));
        ns->href = xmlStrdup(X(v));
        FDoc->Changed(FOwner);
        return;
    }
    if (FKind == kDecl)
        throw EXMLDocError(QStringLiteral("Az XML-deklaráció nem írható"));
    xmlNodePtr n = AsNode(FPtr);
    // Reports on each return below, once the value is in place; the raise at the end dismisses it,
    // since nothing changed.
    auto changed = qScopeGuard([this] { FDoc->Changed(FPtr); });
    if (n->type == XML_ELEMENT_NODE) {
        // The single text node is kept and only its content replaced. An empty value goes on
        // instead, so that the element ends without a text node.
        if (IsTextElement() && !v.isEmpty()) {
            xmlNodeSetContent(n->children, X(v));
            return;
        }
        if (HoldsTextOnly() && n->children) {
            // Text among comments: the comments keep their places, the new text stands
            // where the first piece of the old one stood.
            xmlNodePtr first = nullptr;
            // next is read before Detach clears the links of c. With an empty value first stays
            // null and all the pieces are detached.
            for (xmlNodePtr c = n->children, next; c; c = next) {
                next = c->next;
                if (!IsCharacterData(c))
                    continue;
                if (!first && !v.isEmpty())
                    first = c;
                else
                    FDoc->Detach(c);
            }
            if (first && first->type == XML_TEXT_NODE) {
                xmlNodeSetContent(first, X(v));
            } else if (first) {
                // Not through the adding routines: they merge a text node into its neighbours.
                xmlReplaceNode(first, xmlNewDocText(FDoc->doc, X(v)));
                // xmlReplaceNode has already unlinked the old CDATA node; Detach is called for the
                // entry that keeps it alive.
                FDoc->Detach(first);
            } else if (!v.isEmpty()) {
                xmlAddChild(n, xmlNewDocText(FDoc->doc, X(v))); // the last child is no text
            }
            FDoc->ChildrenChanged(n);
            return;
        }
        // In mixed content all children give way to the one text, and go to detached because
        // handles may point at them.
        while (n->children)
            FDoc->Detach(n->children);
        FDoc->ChildrenChanged(n);
        if (!v.isEmpty())
            xmlAddChild(n, xmlNewDocText(FDoc->doc, X(v)));
        return;
    }
    if (n->type == XML_ATTRIBUTE_NODE) {
        // The value as it stands: xmlNodeSetContent would read "&" in it as the start of
        // an entity reference, losing text and writing a bare "&" on save.
        xmlFreeNodeList(n->children);
        // The old text nodes can be freed at once because FirstChild and ChildNodes hand out no
        // handle below an attribute. The new one is linked by hand and needs its parent and both
        // child pointers set.
        xmlNodePtr t = xmlNewDocText(FDoc->doc, X(v));
        t->parent = n;
        n->children = n->last = t;
        return;
    }
    if (n->type == XML_TEXT_NODE || n->type == XML_CDATA_SECTION_NODE || n->type == XML_COMMENT_NODE
        || n->type == XML_PI_NODE) {
        xmlNodeSetContent(n, X(v));
        return;
    }
    changed.dismiss();
    throw EXMLDocError(QStringLiteral("A csomópont értéke nem írható"));
}

bool IXMLNode::HasChildNodes() const
{
    if (!FPtr || FKind != kNode)
        return false;
    xmlNodePtr n = AsNode(FPtr);
    if (n->type == XML_DOCUMENT_NODE)
        return n->children || FDoc->hasDecl;
    return n->type == XML_ELEMENT_NODE && n->children;
}

// The two flags mark an attribute list and a document's list, whose first entry may be the
// declaration. Other nodes get a list without a parent: it reads as empty, and Insert raises on
// it.
IXMLNodeList IXMLNode::ChildNodes() const
{
    if (FPtr && FKind == kNode) {
        xmlNodePtr n = AsNode(FPtr);
        if (n->type == XML_ELEMENT_NODE)
            return IXMLNodeList(FDoc, n, false, false);
        if (n->type == XML_DOCUMENT_NODE)
            return IXMLNodeList(FDoc, n, false, true);
    }
    return IXMLNodeList(FDoc, nullptr, false, false);
}

IXMLNodeList IXMLNode::AttributeNodes() const
{
    if (FPtr && FKind == kNode && AsNode(FPtr)->type == XML_ELEMENT_NODE)
        return IXMLNodeList(FDoc, FPtr, true, false);
    return IXMLNodeList(FDoc, nullptr, true, false);
}

// Attributes have no parent here, as in the DOM, although libxml2 stores one for them. The top of
// a detached subtree has none either.
IXMLNode IXMLNode::ParentNode() const
{
    if (!FPtr || FKind != kNode)
        return {};
    xmlNodePtr n = AsNode(FPtr);
    if (n->type == XML_ATTRIBUTE_NODE || !n->parent)
        return {};
    return Wrap(FDoc, n->parent);
}

IXMLNode IXMLNode::FirstChild() const
{
    if (!FPtr || FKind != kNode)
        return {};
    xmlNodePtr n = AsNode(FPtr);
    // The declaration is no libxml2 node, so the walking methods splice it in before the
    // document's first child.
    if (n->type == XML_DOCUMENT_NODE && FDoc->hasDecl)
        return NodeAccess::MakeDecl(FDoc);
    if (n->type != XML_ELEMENT_NODE && n->type != XML_DOCUMENT_NODE)
        return {};
    return n->children ? Wrap(FDoc, n->children) : IXMLNode();
}

IXMLNode IXMLNode::LastChild() const
{
    if (!FPtr || FKind != kNode)
        return {};
    xmlNodePtr n = AsNode(FPtr);
    if (n->type != XML_ELEMENT_NODE && n->type != XML_DOCUMENT_NODE)
        return {};
    if (n->last)
        return Wrap(FDoc, n->last);
    return n->type == XML_DOCUMENT_NODE && FDoc->hasDecl ? NodeAccess::MakeDecl(FDoc) : IXMLNode();
}

IXMLNode IXMLNode::NextSibling() const
{
    if (!FPtr)
        return {};
    if (FKind == kDecl)
        return FDoc->doc->children ? Wrap(FDoc, FDoc->doc->children) : IXMLNode();
    if (FKind != kNode)
        return {};
    xmlNodePtr n = AsNode(FPtr);
    if (n->type == XML_ATTRIBUTE_NODE)
        return {};
    return n->next ? Wrap(FDoc, n->next) : IXMLNode();
}

IXMLNode IXMLNode::PreviousSibling() const
{
    if (!FPtr || FKind != kNode)
        return {};
    xmlNodePtr n = AsNode(FPtr);
    if (n->type == XML_ATTRIBUTE_NODE)
        return {};
    if (n->prev)
        return Wrap(FDoc, n->prev);
    // Nothing stands before n, and n is at the top level of the document: its predecessor is the
    // declaration.
    if (n->parent && n->parent->type == XML_DOCUMENT_NODE && FDoc->hasDecl)
        return IXMLNode(FDoc, &FDoc->declSentinel, kDecl);
    return {};
}

IXMLDocument IXMLNode::OwnerDocument() const
{
    return FPtr ? IXMLDocument(FDoc) : IXMLDocument();
}

bool IXMLNode::HasAttribute(const QString &name) const
{
    return bool(AttributeNodes().FindNode(name));
}

// A missing attribute and an empty one both read as an empty text; HasAttribute tells them apart.
QString IXMLNode::Attribute(const QString &name) const
{
    const IXMLNode a = AttributeNodes().FindNode(name);
    return a ? a.Text() : QString();
}

// The names "xmlns" and "xmlns:a" are declarations and go to DeclareNamespace. A prefix is
// resolved from this element upwards; one that is declared nowhere stays in the name, "a:b" as a
// whole without a namespace, which FindNode looks for as well. An attribute already there keeps
// its node and gets the new value.
void IXMLNode::SetAttribute(const QString &name, const QString &value) const
{
    if (!FPtr || FKind != kNode || AsNode(FPtr)->type != XML_ELEMENT_NODE)
        throw EXMLDocError(QStringLiteral("Csak elemnek lehet attribútuma"));
    xmlNodePtr n = AsNode(FPtr);
    if (name == QLatin1String("xmlns")) {
        DeclareNamespace(QString(), value);
        return;
    }
    if (name.startsWith(QLatin1String("xmlns:"))) {
        DeclareNamespace(name.mid(6), value);
        return;
    }
    QByteArray prefix, local;
    SplitName(name, prefix, local);
    const QByteArray v = ValueUtf8(value);
    // Told once the value is in place: a listener may read it.
    const auto changed = qScopeGuard([this, n] { FDoc->Changed(n); });
    FDoc->AttributesChanged(n);
    if (!prefix.isEmpty()) {
        if (xmlNsPtr ns = xmlSearchNs(FDoc->doc, n, X(prefix))) {
            xmlSetNsProp(n, ns, X(local), X(v));
            return;
        }
        local = name.toUtf8();
    }
    xmlSetNsProp(n, nullptr, X(local), X(v));
}

// Sets many attributes with hash lookups instead of a list walk for each. The pairs take effect in
// order: a later pair of the same name overwrites, and a declaration must stand before the
// attributes that use it. Otherwise their prefix is resolved without it and, if no outer element
// declares it, stays in the name.
void IXMLNode::SetAttributes(const QList<std::pair<QString, QString>> &attributes) const
{
    if (!FPtr || FKind != kNode || AsNode(FPtr)->type != XML_ELEMENT_NODE)
        throw EXMLDocError(QStringLiteral("Csak elemnek lehet attribútuma"));
    xmlNodePtr n = AsNode(FPtr);
    FDoc->AttributesChanged(n);
    FDoc->Changed(n);
    // What the element has, read once; then every name is looked up in these.
    QHash<QByteArray, xmlNsPtr> declared; // by prefix, "" for the default
    // lastNs and last follow the ends of the two lists, where new entries are linked.
    xmlNsPtr lastNs = nullptr;
    for (xmlNsPtr ns = n->nsDef; ns; ns = ns->next) {
        declared.insert(ns->prefix ? QByteArray(reinterpret_cast<const char *>(ns->prefix)) : QByteArray(), ns);
        lastNs = ns;
    }
    QHash<std::pair<const void *, QByteArray>, xmlAttrPtr> existing;
    xmlAttrPtr last = nullptr;
    for (xmlAttrPtr a = n->properties; a; a = a->next) {
        existing.insert({a->ns, QByteArray(reinterpret_cast<const char *>(a->name))}, a);
        last = a;
    }
    QHash<QByteArray, xmlNsPtr> inScope; // prefix → binding found from here
    for (const auto &[name, value] : attributes) {
        const QByteArray v = ValueUtf8(value);
        const bool isDeclaration = name == QLatin1String("xmlns") || name.startsWith(QLatin1String("xmlns:"));
        if (isDeclaration) {
            // "xmlns" has 5 characters and stands for the default; of "xmlns:a" the part from
            // index 6 is the prefix.
            const QByteArray p = name.size() > 5 ? name.mid(6).toUtf8() : QByteArray();
            if (const auto found = declared.constFind(p); found != declared.constEnd()) {
                // The element's own name keeps the binding it was created with.
                if (n->ns != *found) {
                    xmlFree(const_cast<xmlChar *>((*found)->href));
                    (*found)->href = xmlStrdup(X(v));
                }
                continue;
            }
            xmlNsPtr ns = xmlNewNs(nullptr, X(v), p.isEmpty() ? nullptr : X(p));
            if (!ns)
                continue; // "xml" is bound already and is never declared
            if (lastNs)
                lastNs->next = ns;
            else
                n->nsDef = ns;
            lastNs = ns;
            declared.insert(p, ns);
            // The new declaration hides what an outer element bound to this prefix, so a cached
            // answer is stale now.
            inScope.remove(p);
            continue;
        }
        QByteArray prefix, local;
        SplitName(name, prefix, local);
        xmlNsPtr ns = nullptr;
        if (!prefix.isEmpty()) {
            auto found = inScope.constFind(prefix);
            // A null answer is cached too, so an undeclared prefix is searched for once.
            if (found == inScope.constEnd())
                found = inScope.insert(prefix, xmlSearchNs(FDoc->doc, n, X(prefix)));
            ns = *found;
            if (!ns)
                local = name.toUtf8(); // an undeclared prefix stays part of the name
        }
        const std::pair<const void *, QByteArray> key{ns, local};
        if (const auto found = existing.constFind(key); found != existing.constEnd()) {
            xmlAttrPtr a = *found;
            xmlFreeNodeList(a->children);
            // The attribute node itself stays, for handles that hold it; only its text is
            // replaced.
            a->children = a->last = xmlNewDocText(FDoc->doc, X(v));
            a->children->parent = reinterpret_cast<xmlNodePtr>(a);
            continue;
        }
        // Created unattached and linked here: xmlSetNsProp would search and walk the
        // whole attribute list for each one.
        xmlAttrPtr a = xmlNewNsProp(nullptr, ns, X(local), X(v));
        // Made without an element, the attribute and its text nodes have no document yet; it must
        // be set before they join this tree.
        a->doc = FDoc->doc;
        for (xmlNodePtr t = a->children; t; t = t->next)
            t->doc = FDoc->doc;
        a->parent = n;
        a->prev = last;
        if (last)
            last->next = a;
        else
            n->properties = a;
        last = a;
        existing.insert(key, a);
    }
}

// A prefix declared on this very element gets the new URI in place, and with it the nodes bound to
// that declaration. Otherwise a declaration is added, even if an ancestor declares the same
// prefix. An empty prefix means the default namespace.
void IXMLNode::DeclareNamespace(const QString &prefix, const QString &uri) const
{
    if (!FPtr || FKind != kNode || AsNode(FPtr)->type != XML_ELEMENT_NODE)
        throw EXMLDocError(QStringLiteral("Csak elemen deklarálható névtér"));
    xmlNodePtr n = AsNode(FPtr);
    const QByteArray p = prefix.toUtf8();
    const QByteArray u = uri.toUtf8();
    FDoc->Changed(n);
    for (xmlNsPtr ns = n->nsDef; ns; ns = ns->next) {
        if (prefix.isEmpty() ? ns->prefix == nullptr : Eq(ns->prefix, p)) {
            // The element's own name keeps the binding it was created with.
            if (n->ns == ns)
                return;
            xmlFree(const_cast<xmlChar *>(ns->href));
            ns->href = xmlStrdup(X(u));
            return;
        }
    }
    // Only from here on does the attribute list grow, as declarations are listed in it.
    FDoc->AttributesChanged(n);
    xmlNewNs(n, X(u), prefix.isEmpty() ? nullptr : X(p));
}

QString IXMLNode::FindNamespaceURI(const QString &prefix) const
{
    if (!FPtr || FKind != kNode)
        return {};
    const QByteArray p = prefix.toUtf8();
    // Searches this element and its ancestors. For the default namespace libxml2 expects null, not
    // an empty string.
    xmlNsPtr ns = xmlSearchNs(FDoc->doc, AsNode(FPtr), prefix.isEmpty() ? nullptr : X(p));
    return ns ? Q(ns->href) : QString();
}

namespace {

// Name is the qualified name, split into Prefix and Local, all in UTF-8.
xmlNodePtr NewElement(DocData &d, xmlNodePtr parent, const QByteArray &name, const QByteArray &prefix,
                      const QByteArray &local, bool owned)
{
    // An unprefixed name takes the parent's namespace together with its prefix: "c" under an
    // element a:b becomes a:c. A prefix not found from the parent upwards stays in the name, so
    // the element is called "x:c" and has no namespace.
    xmlNsPtr ns = nullptr;
    bool bound = true;
    if (!prefix.isEmpty()) {
        ns = parent ? xmlSearchNs(d.doc, parent, X(prefix)) : nullptr;
        bound = ns != nullptr;
    } else if (parent && parent->type == XML_ELEMENT_NODE) {
        ns = parent->ns;
    }
    xmlNodePtr e = xmlNewDocNode(d.doc, ns, X(bound ? local : name), nullptr);
    return owned ? d.Own(e) : e;
}

// The qualified name in UTF-8 with its prefix and local name.
void SplitQualifiedName(const QString &qualified, QByteArray &name, QByteArray &prefix, QByteArray &local)
{
    SplitName(qualified, prefix, local);
    name = prefix.isEmpty() ? local : qualified.toUtf8();
}

xmlNodePtr NewElement(DocData &d, xmlNodePtr parent, const QString &qualified, bool owned = true)
{
    QByteArray name, prefix, local;
    SplitQualifiedName(qualified, name, prefix, local);
    return NewElement(d, parent, name, prefix, local, owned);
}

xmlNodePtr NewElementNS(DocData &d, xmlNodePtr parent, const QByteArray &name, const QByteArray &prefix,
                        const QByteArray &local, const QByteArray &u, bool owned)
{
    // An empty URI asks for no namespace at all, in contrast to NewElement, which lets an
    // unprefixed name inherit the parent's.
    if (u.isEmpty()) {
        xmlNodePtr e = xmlNewDocNode(d.doc, nullptr, X(prefix.isEmpty() ? local : name), nullptr);
        return owned ? d.Own(e) : e;
    }
    xmlNsPtr ns = nullptr;
    if (parent && parent->type == XML_ELEMENT_NODE) {
        // The parent's binding is reused only when the prefix leads to the same URI; if it is
        // bound to another one, or to none, the element declares the prefix on itself.
        xmlNsPtr found = xmlSearchNs(d.doc, parent, prefix.isEmpty() ? nullptr : X(prefix));
        if (found && Eq(found->href, u))
            ns = found;
    }
    xmlNodePtr e = xmlNewDocNode(d.doc, ns, X(local), nullptr);
    if (owned)
        d.Own(e);
    if (!ns)
        xmlSetNs(e, xmlNewNs(e, X(u), prefix.isEmpty() ? nullptr : X(prefix)));
    return e;
}

xmlNodePtr NewElementNS(DocData &d, xmlNodePtr parent, const QString &qualified, const QString &uri,
                        bool owned = true)
{
    QByteArray name, prefix, local;
    SplitQualifiedName(qualified, name, prefix, local);
    return NewElementNS(d, parent, name, prefix, local, uri.toUtf8(), owned);
}

} // namespace

// On a document the index is ignored and the new element becomes the root. On an element a
// negative index, or one past the end, appends.
IXMLNode IXMLNode::AddChild(const QString &name, int index) const
{
    if (!FPtr || FKind != kNode)
        throw EXMLDocError(QStringLiteral("Ehhez a csomóponthoz nem adható gyermek"));
    xmlNodePtr n = AsNode(FPtr);
    if (n->type == XML_DOCUMENT_NODE)
        return IXMLDocument(FDoc).AddChild(name);
    if (n->type != XML_ELEMENT_NODE)
        throw EXMLDocError(QStringLiteral("Ehhez a csomóponthoz nem adható gyermek"));
    return InsertNew(NewElement(*FDoc, n, name, false), index);
}

IXMLNode IXMLNode::InsertNew(void *element, int index) const
{
    // Kept out of the detached set while the insertion links it; owned as any detached
    // node when it raises.
    const auto e = static_cast<xmlNodePtr>(element);
    FDoc->unowned = e;
    const auto own = qScopeGuard([this, e] {
        // Insert clears unowned when it links the element, so this acts only if it raised before
        // that.
        if (FDoc->unowned == e) {
            FDoc->unowned = nullptr;
            FDoc->Own(e);
        }
    });
    IXMLNode child = Wrap(FDoc, e);
    // Tells Insert that the namespace was already resolved against this parent, which spares a
    // call of xmlReconciliateNs.
    FDoc->freshChild = e;
    FDoc->freshParent = AsNode(FPtr);
    ChildNodes().Insert(index, child);
    return child;
}

IXMLNode IXMLNode::AddChild(const QString &name, const QString &namespaceURI, int index) const
{
    if (!FPtr || FKind != kNode || AsNode(FPtr)->type != XML_ELEMENT_NODE)
        throw EXMLDocError(QStringLiteral("Ehhez a csomóponthoz nem adható gyermek"));
    return InsertNew(NewElementNS(*FDoc, AsNode(FPtr), name, namespaceURI, false), index);
}

// Splits and encodes the name once, so that repeated AddChild calls need not. WithNamespace keeps
// an empty URI apart from no URI: the first means no namespace, the second follows NewElement and
// may inherit the parent's.
TXMLElementName::TXMLElementName(const QString &QualifiedName, const QString &NamespaceURI, bool WithNamespace)
    : FUri(NamespaceURI.toUtf8()), FWithNamespace(WithNamespace)
{
    SplitQualifiedName(QualifiedName, FName, FPrefix, FLocal);
}

IXMLNode IXMLNode::AddChild(const TXMLElementName &name, int index) const
{
    if (!FPtr || FKind != kNode || AsNode(FPtr)->type != XML_ELEMENT_NODE)
        throw EXMLDocError(QStringLiteral("Ehhez a csomóponthoz nem adható gyermek"));
    xmlNodePtr parent = AsNode(FPtr);
    return InsertNew(name.FWithNamespace
                         ? NewElementNS(*FDoc, parent, name.FName, name.FPrefix, name.FLocal, name.FUri, false)
                         : NewElement(*FDoc, parent, name.FName, name.FPrefix, name.FLocal, false),
                     index);
}

namespace {
// A copy starts without the caller's data.
void ClearData(xmlNodePtr n)
{
    n->_private = nullptr;
    // Only elements are descended into: an entity reference has the entity's declaration below it,
    // which is no part of the copy.
    if (n->type != XML_ELEMENT_NODE)
        return;
    for (xmlAttrPtr a = n->properties; a; a = a->next)
        a->_private = nullptr;
    for (xmlNodePtr c = n->children; c; c = c->next)
        ClearData(c);
}
} // namespace

// Stores the caller's pointer in the node's _private field and never frees it. Null handles,
// namespace declarations and the XML declaration give false.
bool IXMLNode::SetData(void *data) const
{
    if (!FPtr || FKind != kNode)
        return false;
    AsNode(FPtr)->_private = data;
    return true;
}


IXMLNode IXMLNode::CloneNode(bool deep) const
{
    if (!FPtr || FKind != kNode)
        return {};
    // Mode 1 copies the subtree, mode 2 the element with its attributes and namespace declarations
    // but without children. The copy starts detached and is freed with the document if it is never
    // inserted.
    xmlNodePtr copy = xmlDocCopyNode(AsNode(FPtr), FDoc->doc, deep ? 1 : 2);
    if (!copy)
        return {};
    ClearData(copy);
    return Wrap(FDoc, FDoc->Own(copy));
}

QString IXMLNode::XML() const
{
    if (!FPtr)
        return {};
    if (FKind == kNs)
        return NodeName() + QStringLiteral("=\"") + Text() + QLatin1Char('"');
    if (FKind == kDecl)
        return QStringLiteral("<?xml ") + Text() + QStringLiteral("?>");
    xmlNodePtr n = AsNode(FPtr);
    if (n->type == XML_DOCUMENT_NODE)
        return IXMLDocument(FDoc).XML();
    xmlBufferPtr buf = xmlBufferCreate();
    xmlNodeDump(buf, FDoc->doc, n, 0, 0);
    QString s = QString::fromUtf8(reinterpret_cast<const char *>(xmlBufferContent(buf)), xmlBufferLength(buf));
    xmlBufferFree(buf);
    return s;
}

// ---------------------------------------------------------------------------------
// IXMLNodeList

namespace {

// Attribute lists hold the namespace declarations first, then the attributes.
struct AttrCursor
{
    // Example: two declarations and three attributes give indices 0 and 1 for the former and 2 to
    // 4 for the latter. attr waits at the first attribute until ns has run out, and Node returns
    // ns as long as there is one.
    xmlNsPtr ns;
    xmlAttrPtr attr;
    explicit AttrCursor(xmlNodePtr e) : ns(e ? e->nsDef : nullptr), attr(e ? e->properties : nullptr) {}
    AttrCursor(xmlNsPtr n, xmlAttrPtr a) : ns(n), attr(a) {}
    bool AtEnd() const { return !ns && !attr; }
    void *Node() const { return ns ? static_cast<void *>(ns) : static_cast<void *>(attr); }
    void Next()
    {
        if (ns)
            ns = ns->next;
        else if (attr)
            attr = attr->next;
    }
};

// The node at chain index i of parent's children, null past the end. Walks from the
// nearest of the first node, the last read position and the last node.
xmlNodePtr ChildAt(DocData &d, xmlNodePtr parent, int i)
{
    // i must not be negative. Low indices are walked without touching the index, so small lists
    // get no entry.
    if (i < DocData::ShortList) {
        xmlNodePtr n = parent->children;
        for (int at = 0; n && at < i; ++at)
            n = n->next;
        return n;
    }
    DocData::TListIndex &c = d.childIndex[parent];
    if (c.index >= 0 && static_cast<xmlNodePtr>(c.node)->parent != parent)
        c = DocData::TListIndex(); // cannot happen while every change reports itself
    if (c.count >= 0 && i >= c.count)
        return nullptr;
    constexpr int far = std::numeric_limits<int>::max();
    // Example: 100 children, the position at 40 and i = 45 give 5 steps from the position against
    // 54 from the end and 45 from the start. An unknown position or length counts as infinitely
    // far.
    const int fromCursor = c.index >= 0 ? std::abs(i - c.index) : far;
    const int fromLast = c.count >= 0 ? c.count - 1 - i : far;
    xmlNodePtr n;
    int at;
    if (fromCursor <= i && fromCursor <= fromLast) {
        n = static_cast<xmlNodePtr>(c.node);
        at = c.index;
    } else if (fromLast < i) {
        n = parent->last;
        at = c.count - 1;
    } else {
        n = parent->children;
        at = 0;
    }
    while (n && at < i) {
        n = n->next;
        ++at;
    }
    while (n && at > i) {
        n = n->prev;
        --at;
    }
    if (!n) {
        c.count = at; // walked off the end: at is the length
        return nullptr;
    }
    // Remembered so that the next call of an index loop takes one step.
    c.index = i;
    c.node = n;
    return n;
}

int ChildCount(DocData &d, xmlNodePtr parent)
{
    // Counts at most 17 nodes, one more than ShortList, which is enough to know that the list is
    // long.
    int shortCount = 0;
    for (xmlNodePtr n = parent->children; n && shortCount <= DocData::ShortList; n = n->next)
        ++shortCount;
    if (shortCount <= DocData::ShortList)
        return shortCount;
    DocData::TListIndex &c = d.childIndex[parent];
    if (c.count < 0) {
        int count = 0;
        xmlNodePtr n = parent->children;
        if (c.index >= 0) {
            // index is also the number of nodes before the position, so counting goes on from
            // there: at index 30 with 10 nodes left, itself included, the length is 40.
            count = c.index;
            n = static_cast<xmlNodePtr>(c.node);
        }
        for (; n; n = n->next)
            ++count;
        c.count = count;
    }
    return c.count;
}

// Chain index of n among parent's children, -1 when it is not one of them.
int ChildIndexOf(DocData &d, xmlNodePtr parent, xmlNodePtr n)
{
    if (n->type == XML_ATTRIBUTE_NODE || n->parent != parent)
        return -1;
    {
        // Up to 16 steps back settle the indices 0 to 16 without using the remembered position.
        int before = 0;
        xmlNodePtr back = n->prev;
        for (; back && before < DocData::ShortList; back = back->prev)
            ++before;
        if (!back)
            return before;
    }
    DocData::TListIndex &c = d.childIndex[parent];
    if (c.index >= 0 && static_cast<xmlNodePtr>(c.node)->parent != parent)
        c = DocData::TListIndex();
    int index = -1;
    if (c.index >= 0) {
        const auto cursor = static_cast<xmlNodePtr>(c.node);
        if (cursor == n)
            return c.index;
        if (cursor->next == n)
            index = c.index + 1;
        else if (cursor->prev == n)
            index = c.index - 1;
    }
    if (index < 0 && n == parent->last && c.count >= 0)
        index = c.count - 1;
    if (index < 0) {
        // Towards both ends at once when the length is known: a node near the end, as
        // the ones just added, is found as fast as one near the start.
        const bool countKnown = c.count >= 0;
        int before = 0;
        int after = 0;
        xmlNodePtr back = n->prev;
        xmlNodePtr ahead = n->next;
        for (;;) {
            if (!back) {
                index = before;
                break;
            }
            if (countKnown && !ahead) {
                // With 50 children and 2 nodes after n, ahead runs out when after is 2, which
                // gives 50 - 1 - 2 = 47.
                index = c.count - 1 - after;
                break;
            }
            back = back->prev;
            ++before;
            if (countKnown) {
                ahead = ahead->next;
                ++after;
            }
        }
        // The index of the last node gives the length without a further walk.
        if (n == parent->last)
            c.count = index + 1;
    }
    c.index = index;
    c.node = n;
    return index;
}

// Links n (unlinked) into parent's children before ref, at the end when ref is null.
// Unlike xmlAddPrevSibling, adjacent text nodes are not merged: the merge frees the
// node being inserted, to which a handle still points.
void LinkBefore(xmlNodePtr parent, xmlNodePtr ref, xmlNodePtr n)
{
    // Only the links are set here; the callers report the change and correct the index.
    n->parent = parent;
    n->next = ref;
    n->prev = ref ? ref->prev : parent->last;
    if (n->prev)
        n->prev->next = n;
    else
        parent->children = n;
    if (ref)
        ref->prev = n;
    else
        parent->last = n;
}

// The position helps only when it is not past i: xmlNs has no link backwards, so a lower index
// means a walk from the start.
AttrCursor AttrAt(DocData &d, xmlNodePtr e, int i)
{
    if (i < DocData::ShortList) {
        AttrCursor cur(e);
        for (int at = 0; !cur.AtEnd() && at < i; ++at)
            cur.Next();
        return cur;
    }
    DocData::TListIndex &c = d.attributeIndex[e];
    if (c.count >= 0 && i >= c.count)
        return AttrCursor(nullptr, nullptr);
    AttrCursor cur(e);
    int at = 0;
    if (c.index >= 0 && c.index <= i) {
        // While the position is on a declaration, attr must start at the first attribute, where
        // the cursor goes on after the last declaration.
        cur = c.isNs ? AttrCursor(static_cast<xmlNsPtr>(c.node), e->properties)
                     : AttrCursor(nullptr, static_cast<xmlAttrPtr>(c.node));
        at = c.index;
    }
    for (; !cur.AtEnd() && at < i; ++at)
        cur.Next();
    if (cur.AtEnd()) {
        c.count = at;
        return cur;
    }
    c.index = i;
    c.node = cur.Node();
    c.isNs = cur.ns != nullptr;
    return cur;
}

} // namespace

// Attribute lists count namespace declarations as well, and a document's list counts the XML
// declaration. A list without a parent has length 0.
int IXMLNodeList::Count() const
{
    if (!FParent)
        return 0;
    const int decl = FDocument && FDoc->hasDecl ? 1 : 0;
    if (FAttributes) {
        int shortCount = 0;
        for (AttrCursor cur(AsNode(FParent)); !cur.AtEnd() && shortCount <= DocData::ShortList; cur.Next())
            ++shortCount;
        if (shortCount <= DocData::ShortList)
            return shortCount;
        DocData::TListIndex &c = FDoc->attributeIndex[FParent];
        if (c.count < 0) {
            int count = 0;
            for (AttrCursor cur(AsNode(FParent)); !cur.AtEnd(); cur.Next())
                ++count;
            c.count = count;
        }
        return c.count;
    }
    return decl + ChildCount(*FDoc, AsNode(FParent));
}

// Raises EListError for an index outside the list, where At gives a null handle.
IXMLNode IXMLNodeList::Get(int index) const
{
    if (IXMLNode n = At(index))
        return n;
    throw EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
}

IXMLNode IXMLNodeList::At(int index) const
{
    if (FParent && index >= 0) {
        if (FAttributes) {
            const AttrCursor cur = AttrAt(*FDoc, AsNode(FParent), index);
            if (cur.ns)
                return NodeAccess::MakeNs(FDoc, cur.ns, FParent);
            if (cur.attr)
                return NodeAccess::Make(FDoc, reinterpret_cast<xmlNodePtr>(cur.attr));
        } else {
            int i = index;
            if (FDocument && FDoc->hasDecl) {
                if (i == 0)
                    return NodeAccess::MakeDecl(FDoc);
                // Entry 0 is the declaration, so libxml2's children begin at list index 1.
                --i;
            }
            if (xmlNodePtr n = ChildAt(*FDoc, AsNode(FParent), i))
                return NodeAccess::Make(FDoc, n);
        }
    }
    return {};
}

// Looks only at direct child elements or at the element's own attributes. Among elements a name
// without a prefix also finds a:name; among attributes it finds only one without a namespace.
// "xmlns:a" finds the declaration of a.
IXMLNode IXMLNodeList::FindNode(const QString &name) const
{
    if (!FParent)
        return {};
    QByteArray prefix, local;
    SplitName(name, prefix, local);
    const bool hasPrefix = !prefix.isEmpty();
    if (FAttributes) {
        xmlNodePtr e = AsNode(FParent);
        if (prefix == "xmlns" || (!hasPrefix && local == "xmlns")) {
            for (xmlNsPtr ns = e->nsDef; ns; ns = ns->next)
                if (hasPrefix ? Eq(ns->prefix, local) : ns->prefix == nullptr)
                    return NodeAccess::MakeNs(FDoc, ns, FParent);
            return {};
        }
        for (xmlAttrPtr a = e->properties; a; a = a->next) {
            if (!Eq(a->name, local))
                continue;
            if (hasPrefix ? (a->ns && Eq(a->ns->prefix, prefix)) : a->ns == nullptr)
                return NodeAccess::Make(FDoc, reinterpret_cast<xmlNodePtr>(a));
        }
        // An attribute written with a prefix that was never declared keeps its full name.
        if (hasPrefix) {
            const QByteArray full = name.toUtf8();
            for (xmlAttrPtr a = e->properties; a; a = a->next)
                if (!a->ns && Eq(a->name, full))
                    return NodeAccess::Make(FDoc, reinterpret_cast<xmlNodePtr>(a));
        }
        return {};
    }
    for (xmlNodePtr n = AsNode(FParent)->children; n; n = n->next)
        if (n->type == XML_ELEMENT_NODE && NameMatches(n, prefix, local, hasPrefix))
            return NodeAccess::Make(FDoc, n);
    return {};
}

IXMLNode IXMLNodeList::FindNode(const QString &localName, const QString &namespaceURI) const
{
    if (!FParent)
        return {};
    const QByteArray local = localName.toUtf8();
    const QByteArray uri = namespaceURI.toUtf8();
    // An empty URI matches only nodes without a namespace; it is no wildcard.
    auto nsMatches = [&](xmlNsPtr ns) { return namespaceURI.isEmpty() ? ns == nullptr : ns && Eq(ns->href, uri); };
    if (FAttributes) {
        for (xmlAttrPtr a = AsNode(FParent)->properties; a; a = a->next)
            if (Eq(a->name, local) && nsMatches(a->ns))
                return NodeAccess::Make(FDoc, reinterpret_cast<xmlNodePtr>(a));
        return {};
    }
    for (xmlNodePtr n = AsNode(FParent)->children; n; n = n->next)
        if (n->type == XML_ELEMENT_NODE && Eq(n->name, local) && nsMatches(n->ns))
            return NodeAccess::Make(FDoc, n);
    return {};
}

// A created attribute is empty, a created element is appended. On a document's list the new
// element becomes the root and replaces one of another name.
IXMLNode IXMLNodeList::GetOrCreate(const QString &name) const
{
    if (IXMLNode found = FindNode(name))
        return found;
    if (!FParent)
        throw EXMLDocError(QStringLiteral("Ehhez a csomóponthoz nem hozható létre „%1”").arg(name));
    IXMLNode parent = FDocument ? IXMLDocument(FDoc).Node() : NodeAccess::Make(FDoc, AsNode(FParent));
    if (FAttributes) {
        parent.SetAttribute(name, QString());
        return FindNode(name);
    }
    return parent.AddChild(name);
}

int IXMLNodeList::IndexOf(const IXMLNode &node) const
{
    if (!FParent || !node || node.FDoc != FDoc)
        return -1;
    if (FAttributes) {
        // Namespace declarations are checked by their recorded owner, attributes by their parent
        // link; a detached attribute has no parent and gives -1.
        if (node.FKind == IXMLNode::kNs ? node.FOwner != FParent
                                         : node.FKind != IXMLNode::kNode
                                               || AsNode(node.FPtr)->type != XML_ATTRIBUTE_NODE
                                               || AsNode(node.FPtr)->parent != AsNode(FParent))
            return -1;
        const auto found = FDoc->attributeIndex.empty() ? FDoc->attributeIndex.end()
                                                         : FDoc->attributeIndex.find(FParent);
        if (found != FDoc->attributeIndex.end() && found->second.index >= 0 && found->second.node == node.FPtr)
            return found->second.index;
        int i = 0;
        for (AttrCursor cur(AsNode(FParent)); !cur.AtEnd(); cur.Next(), ++i)
            if (cur.Node() == node.FPtr) {
                // Lower positions are not remembered, since AttrAt walks to them anyway.
                if (i >= DocData::ShortList) {
                    DocData::TListIndex &c = FDoc->attributeIndex[FParent];
                    c.index = i;
                    c.node = cur.Node();
                    c.isNs = cur.ns != nullptr;
                }
                return i;
            }
        return -1;
    }
    const bool decl = FDocument && FDoc->hasDecl;
    if (node.FKind == IXMLNode::kDecl)
        return decl ? 0 : -1;
    if (node.FKind != IXMLNode::kNode)
        return -1;
    const int i = ChildIndexOf(*FDoc, AsNode(FParent), AsNode(node.FPtr));
    return i < 0 ? -1 : i + (decl ? 1 : 0);
}

int IXMLNodeList::IndexOf(const QString &name) const
{
    return IndexOf(FindNode(name));
}

IXMLNode IXMLNodeList::First() const
{
    return Count() > 0 ? Get(0) : IXMLNode();
}

IXMLNode IXMLNodeList::Last() const
{
    const int c = Count();
    return c > 0 ? Get(c - 1) : IXMLNode();
}

int IXMLNodeList::Add(const IXMLNode &node)
{
    Insert(-1, node);
    return IndexOf(node);
}

// Links a node into the list, or moves it there from elsewhere in the document. The checks come
// before the first change, so a refused node leaves the tree as it was. A negative index or one
// past the end appends.
void IXMLNodeList::Insert(int index, const IXMLNode &node)
{
    if (!FParent || !node)
        throw EXMLDocError(QStringLiteral("A csomópont nem illeszthető be"));
    if (node.FDoc != FDoc)
        throw EXMLDocError(QStringLiteral("A csomópont egy másik dokumentumhoz tartozik"));
    if (node.FKind != IXMLNode::kNode)
        throw EXMLDocError(QStringLiteral("A csomópont nem illeszthető be"));
    xmlNodePtr n = AsNode(node.FPtr);
    xmlNodePtr parent = AsNode(FParent);
    if (FAttributes) {
        if (n->type != XML_ATTRIBUTE_NODE)
            throw EXMLDocError(QStringLiteral("Csak attribútum illeszthető az attribútumok közé"));
        // Already on this element: it stays where it is, and the search below cannot take it for
        // its own namesake.
        if (n->parent == parent)
            return;
        FDoc->Changed(parent);
        if (n->parent)
            FDoc->Changed(n->parent);
        auto a = reinterpret_cast<xmlAttrPtr>(n);
        // An attribute of the same name and the same declaration is detached before the insertion:
        // xmlAddChild frees a namesake it finds, to which a handle may still point.
        for (xmlAttrPtr old = parent->properties; old; old = old->next)
            if (xmlStrEqual(old->name, a->name) && old->ns == a->ns) {
                FDoc->Detach(reinterpret_cast<xmlNodePtr>(old));
                break;
            }
        if (n->parent) {
            FDoc->AttributesChanged(n->parent);
            xmlUnlinkNode(n);
        }
        FDoc->Attached(n);
        FDoc->AttributesChanged(parent);
        xmlAddChild(parent, n);
        return;
    }
    if (n->type == XML_ATTRIBUTE_NODE || n->type == XML_DOCUMENT_NODE)
        throw EXMLDocError(QStringLiteral("A csomópont nem illeszthető be"));
    // n must not be parent or one of its ancestors, or the tree would become a ring.
    for (xmlNodePtr p = parent; p; p = p->parent)
        if (p == n)
            throw EXMLDocError(QStringLiteral("Egy csomópont nem illeszthető a saját részfájába"));
    // The reference node: the one now at Index (the declaration counts as node 0).
    xmlNodePtr ref = nullptr;
    int at = std::numeric_limits<int>::max(); // appended
    if (index >= 0) {
        // With a declaration, list indices 0 and 1 both mean the first real child, since nothing
        // may stand before it: 0, 1, 2 become 0, 0, 1.
        int i = index;
        if (FDocument && FDoc->hasDecl)
            i = qMax(0, i - 1);
        ref = ChildAt(*FDoc, parent, i);
        if (ref)
            at = i;
    }
    if (ref == n)
        return;
    // Kept because unlinking clears it, while the steps below depend on where n came from. A move
    // between two parents is reported for both.
    const xmlNodePtr oldParent = n->parent;
    if (oldParent && oldParent != parent)
        FDoc->Changed(oldParent);
    FDoc->Changed(parent);
    if (oldParent) {
        FDoc->LeavingChildren(n);
        xmlUnlinkNode(n);
    } else if (FDoc->unowned == n) {
        FDoc->unowned = nullptr;
    } else {
        FDoc->Attached(n);
    }
    LinkBefore(parent, ref, n);
    if (oldParent == parent)
        FDoc->ChildrenChanged(parent); // moved within the list: positions are stale
    else
        FDoc->EnteredChildren(parent, at);
    // True only for the element InsertNew has just made for this same parent, and only while it is
    // still bare. The marks are cleared after each child insertion, so a later move is reconciled.
    const bool fresh = FDoc->freshChild == n && FDoc->freshParent == parent && !n->children && !n->properties;
    FDoc->freshChild = nullptr;
    FDoc->freshParent = nullptr;
    // Under a new parent other declarations are in scope: xmlReconciliateNs binds the subtree to
    // those and adds missing ones. A move under the same parent changes no scope.
    if (oldParent != parent && n->type == XML_ELEMENT_NODE && !fresh) {
        FDoc->AttributesChanged(n); // declarations may be added to it
        xmlReconciliateNs(FDoc->doc, n);
    }
}

// Returns the index the node had, or -1 when it is not in the list, in which case nothing changes.
// The removed node stays alive in DocData; a tree node can be inserted again, while Insert refuses
// handles to namespace declarations and to the XML declaration.
int IXMLNodeList::Remove(const IXMLNode &node)
{
    const int index = IndexOf(node);
    if (index < 0)
        return -1;
    FDoc->Changed(FParent);
    if (node.FKind == IXMLNode::kNs) {
        xmlNodePtr e = AsNode(FParent);
        auto ns = static_cast<xmlNsPtr>(node.FPtr);
        FDoc->AttributesChanged(e);
        for (xmlNsPtr *link = &e->nsDef; *link; link = &(*link)->next)
            if (*link == ns) {
                *link = ns->next;
                ns->next = nullptr;
                FDoc->detachedNs.push_back(ns);
                break;
            }
        return index;
    }
    if (node.FKind == IXMLNode::kDecl) {
        FDoc->hasDecl = false;
        return index;
    }
    FDoc->Detach(AsNode(node.FPtr));
    return index;
}

void IXMLNodeList::Delete(int index)
{
    Remove(Get(index));
}

int IXMLNodeList::Delete(const QString &name)
{
    const IXMLNode n = FindNode(name);
    return n ? Remove(n) : -1;
}

void IXMLNodeList::Clear()
{
    // When the last child goes, LeavingChildren can keep the length and step the position back, so
    // the next round need not walk the list. The declaration, at index 0, goes last.
    while (Count() > 0)
        Delete(Count() - 1);
}

// ---------------------------------------------------------------------------------
// IXMLDocument

IXMLDocument IXMLDocument::Create(const QString &version, const QString &encoding)
{
    InitLibXml();
    auto d = std::make_shared<DocData>();
    const QByteArray v = (version.isEmpty() ? QStringLiteral("1.0") : version).toUtf8();
    d->doc = xmlNewDoc(X(v));
    // Names are interned in a dictionary, as in parsed documents: a model builds many
    // thousands of elements of a few hundred names.
    if (d->doc && !d->doc->dict)
        d->doc->dict = xmlDictCreate();
    // An empty version leaves the declaration out, though the document still records 1.0.
    d->hasDecl = !version.isEmpty();
    if (!encoding.isEmpty())
        d->doc->encoding = xmlStrdup(X(encoding.toUtf8()));
    return IXMLDocument(d);
}

IXMLDocument IXMLDocument::LoadFromXML(const QString &xml, bool preserveWhiteSpace)
{
    // The text is Unicode already: parse its UTF-8 form, keep the declared encoding.
    auto d = Parse(xml.toUtf8(), "UTF-8", preserveWhiteSpace);
    // Parsing with a forced encoding records that one in the document. The name from the text is
    // put in its place, so that saving uses the encoding the text declares.
    const QString declared = DeclaredEncoding(xml);
    if (d->doc->encoding)
        xmlFree(const_cast<xmlChar *>(d->doc->encoding));
    d->doc->encoding = declared.isEmpty() ? nullptr : xmlStrdup(X(declared.toUtf8()));
    return IXMLDocument(d);
}

IXMLDocument IXMLDocument::LoadFromBytes(const QByteArray &bytes, bool preserveWhiteSpace)
{
    return IXMLDocument(Parse(bytes, nullptr, preserveWhiteSpace));
}

IXMLDocument IXMLDocument::LoadFromFile(const QString &fileName, bool preserveWhiteSpace)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        throw EXMLDocError(QStringLiteral("A fájl nem nyitható meg: %1").arg(fileName));
    return LoadFromBytes(f.readAll(), preserveWhiteSpace);
}

// Replaces the tree by one parsed from its own saved bytes. The DocData object stays, and with it
// the hook and the generation. Node handles taken before still point into the retired tree and do
// not show the new one.
void IXMLDocument::Reload(bool preserveWhiteSpace) const
{
    if (!FDoc)
        return;
    // Parsed before anything is changed, so a raise leaves the document as it was.
    std::shared_ptr<DocData> fresh = Parse(SaveToBytes(), nullptr, preserveWhiteSpace);
    FDoc->Changed(nullptr);
    FDoc->retired.push_back(FDoc->doc);
    FDoc->doc = fresh->doc;
    FDoc->hasDecl = fresh->hasDecl;
    // The tree belongs to FDoc now; otherwise fresh would free it on leaving.
    fresh->doc = nullptr;
}

IXMLNode IXMLDocument::Node() const
{
    return FDoc ? NodeAccess::Make(FDoc, reinterpret_cast<xmlNodePtr>(FDoc->doc)) : IXMLNode();
}

IXMLNodeList IXMLDocument::ChildNodes() const
{
    return Node().ChildNodes();
}

IXMLNode IXMLDocument::DocumentElement() const
{
    if (!FDoc)
        return {};
    xmlNodePtr root = xmlDocGetRootElement(FDoc->doc);
    return root ? NodeAccess::Make(FDoc, root) : IXMLNode();
}

// Makes element the root. It is linked before the old root, and only then is that one detached, so
// it takes the same place among the comments at the top level. Without an old root it is appended.
// Setting the present root again does nothing.
void IXMLDocument::SetDocumentElement(const IXMLNode &element)
{
    if (!FDoc || element.FDoc != FDoc || element.NodeType() != ntElement)
        throw EXMLDocError(QStringLiteral("Érvénytelen gyökérelem"));
    xmlNodePtr n = AsNode(element.FPtr);
    xmlNodePtr old = xmlDocGetRootElement(FDoc->doc);
    if (old == n)
        return;
    FDoc->Changed(FDoc->doc);
    if (n->parent) {
        FDoc->LeavingChildren(n);
        xmlUnlinkNode(n);
    }
    FDoc->Attached(n);
    auto docNode = reinterpret_cast<xmlNodePtr>(FDoc->doc);
    LinkBefore(docNode, old, n);
    if (old)
        FDoc->Detach(old);
    // LinkBefore does not tell the index, so the document's entry is dropped.
    FDoc->ChildrenChanged(docNode);
    FDoc->AttributesChanged(n);
    xmlReconciliateNs(FDoc->doc, n);
}

// The new element replaces an existing root, which stays alive as a detached node.
IXMLNode IXMLDocument::AddChild(const QString &name, const QString &namespaceURI)
{
    IXMLNode e = CreateElement(name, namespaceURI);
    SetDocumentElement(e);
    return e;
}

// No parent is known yet, so a prefix without a URI stays in the name, while a URI is declared on
// the element itself. The element is owned through detached until it is inserted.
IXMLNode IXMLDocument::CreateElement(const QString &name, const QString &namespaceURI)
{
    if (!FDoc)
        return {};
    if (namespaceURI.isEmpty())
        return NodeAccess::Make(FDoc, NewElement(*FDoc, nullptr, name));
    return NodeAccess::Make(FDoc, NewElementNS(*FDoc, nullptr, name, namespaceURI));
}

IXMLNode IXMLDocument::CreateComment(const QString &text)
{
    return NodeAccess::Make(FDoc, FDoc->Own(xmlNewDocComment(FDoc->doc, X(text.toUtf8()))));
}

IXMLNode IXMLDocument::CreateTextNode(const QString &text)
{
    return NodeAccess::Make(FDoc, FDoc->Own(xmlNewDocText(FDoc->doc, X(ValueUtf8(text)))));
}

IXMLNode IXMLDocument::CreateCDATASection(const QString &text)
{
    const QByteArray t = ValueUtf8(text);
    return NodeAccess::Make(FDoc, FDoc->Own(xmlNewCDataBlock(FDoc->doc, X(t), int(t.size()))));
}

IXMLNode IXMLDocument::CreateEntityReference(const QString &name)
{
    return NodeAccess::Make(FDoc, FDoc->Own(xmlNewReference(FDoc->doc, X(name.toUtf8()))));
}

IXMLNode IXMLDocument::CreateProcessingInstruction(const QString &target, const QString &data)
{
    return NodeAccess::Make(FDoc, FDoc->Own(xmlNewDocPI(FDoc->doc, X(target.toUtf8()), X(data.toUtf8()))));
}

// The way to bring a node over from another document, which Insert refuses. The source keeps its
// place; the copy belongs to this document, starts detached and comes in the same two depths as in
// CloneNode.
IXMLNode IXMLDocument::ImportNode(const IXMLNode &node, bool deep)
{
    if (!FDoc || !node || node.FKind != IXMLNode::kNode)
        return {};
    xmlNodePtr copy = xmlDocCopyNode(AsNode(node.FPtr), FDoc->doc, deep ? 1 : 2);
    if (!copy)
        return {};
    ClearData(copy);
    return NodeAccess::Make(FDoc, FDoc->Own(copy));
}

bool IXMLDocument::HasDeclaration() const
{
    return FDoc && FDoc->hasDecl;
}

QString IXMLDocument::Version() const
{
    return FDoc && FDoc->hasDecl ? Q(FDoc->doc->version) : QString();
}

QString IXMLDocument::Encoding() const
{
    return FDoc ? Q(FDoc->doc->encoding) : QString();
}

// Changes only the record: the declaration and the bytes of SaveToBytes follow it, while the body
// that XML and WriteUTF8 give stays the same. The name is not checked here.
void IXMLDocument::SetEncoding(const QString &encoding)
{
    if (!FDoc)
        return;
    FDoc->Changed(nullptr);
    if (FDoc->doc->encoding)
        xmlFree(const_cast<xmlChar *>(FDoc->doc->encoding));
    FDoc->doc->encoding = encoding.isEmpty() ? nullptr : xmlStrdup(X(encoding.toUtf8()));
}

QString IXMLDocument::StandAlone() const
{
    if (!FDoc || FDoc->doc->standalone < 0)
        return {};
    return FDoc->doc->standalone ? QStringLiteral("yes") : QStringLiteral("no");
}

namespace {
// The body is UTF-8 whatever encoding the document records, while the declaration shows the
// recorded name, or none. SaveToBytes is the one that encodes the body to match.
QByteArray UTF8Text(const DocData &d, TXMLIndent indent)
{
    QByteArray body = Serialise(d, indent, "UTF-8");
    if (d.hasDecl) {
        const QByteArray enc = d.doc->encoding ? QByteArray(reinterpret_cast<const char *>(d.doc->encoding))
                                               : QByteArray();
        body.prepend(DeclarationText(d, enc) + '\n');
    }
    return body;
}
} // namespace

QString IXMLDocument::XML(TXMLIndent indent) const
{
    return FDoc ? QString::fromUtf8(UTF8Text(*FDoc, indent)) : QString();
}

QByteArray IXMLDocument::NormalizedXMLBytes() const
{
    return FDoc ? UTF8Text(*FDoc, TXMLIndent::Indented) : QByteArray();
}

// Gives the same text as UTF8Text, but in pieces handed to Sink as they arise instead of one
// buffer. Sink must copy what it keeps, since the data belongs to the writer.
void IXMLDocument::WriteUTF8(const std::function<void(const char *Data, int Length)> &Sink, TXMLIndent Indent) const
{
    if (!FDoc)
        return;
    if (FDoc->hasDecl) {
        const QByteArray enc = FDoc->doc->encoding ? QByteArray(reinterpret_cast<const char *>(FDoc->doc->encoding))
                                                   : QByteArray();
        const QByteArray decl = DeclarationText(*FDoc, enc) + '\n';
        Sink(decl.constData(), int(decl.size()));
    }
    const auto write = [](void *context, const char *data, int length) {
        (*static_cast<const std::function<void(const char *, int)> *>(context))(data, length);
        return length;
    };
    // The void pointer carries Sink through libxml2's C interface; the callback restores the const
    // type before use.
    xmlSaveCtxtPtr save = xmlSaveToIO(write, nullptr, const_cast<std::function<void(const char *, int)> *>(&Sink),
                                      "UTF-8", XML_SAVE_NO_DECL | (Indent == TXMLIndent::Indented ? XML_SAVE_FORMAT : 0));
    if (!save)
        throw EXMLDocError(QStringLiteral("Az XML nem írható ki"));
    xmlSaveDoc(save, FDoc->doc);
    xmlSaveClose(save);
}

namespace {

// Collects the fingerprint text in large pieces for the sink.
class TFingerprintWriter
{
public:
    // Keeps a reference, so Sink must outlive the writer. The destructor writes nothing: without a
    // Flush at the end the last piece is lost.
    explicit TFingerprintWriter(const std::function<void(const char *, int)> &Sink) : FSink(Sink) {}
    ~TFingerprintWriter() = default;

    void Flush()
    {
        if (FUsed > 0)
            FSink(FBuffer, int(FUsed));
        FUsed = 0;
    }
    void Put(const char *Data, size_t Length)
    {
        // Example: with 65000 of 65536 bytes used, a piece of 1000 first flushes the buffer and is
        // then copied to its start. A piece larger than the whole buffer goes straight to the
        // sink, after the flush so that the order holds.
        if (FUsed + Length > sizeof(FBuffer)) {
            Flush();
            if (Length > sizeof(FBuffer)) {
                FSink(Data, int(Length));
                return;
            }
        }
        std::memcpy(FBuffer + FUsed, Data, Length);
        FUsed += Length;
    }
    void Put(char C)
    {
        if (FUsed == sizeof(FBuffer))
            Flush();
        FBuffer[FUsed++] = C;
    }
    void Put(const xmlChar *S)
    {
        if (S)
            Put(reinterpret_cast<const char *>(S), std::strlen(reinterpret_cast<const char *>(S)));
    }
    // Markup characters escaped as the serialisation escapes them (text: & < > CR;
    // attribute values also " LF TAB), so that equal texts give equal bytes and different
    // ones different bytes.
    void PutEscaped(const xmlChar *S, bool Attribute)
    {
        if (!S)
            return;
        const char *run = reinterpret_cast<const char *>(S);
        // Copies unescaped stretches whole: "a<b" puts "a", then the entity, then "b" when the end
        // is reached. Scanning bytes is enough, since no byte of a multi-byte UTF-8 character
        // equals one of these ASCII signs.
        const char *p = run;
        for (;; ++p) {
            const char *entity = nullptr;
            switch (*p) {
            case '\0':
                Put(run, size_t(p - run));
                return;
            case '&': entity = "&amp;"; break;
            case '<': entity = "&lt;"; break;
            case '>': entity = "&gt;"; break;
            case '\r': entity = "&#13;"; break;
            case '"': entity = Attribute ? "&quot;" : nullptr; break;
            case '\n': entity = Attribute ? "&#10;" : nullptr; break;
            case '\t': entity = Attribute ? "&#9;" : nullptr; break;
            default: break;
            }
            if (!entity)
                continue;
            Put(run, size_t(p - run));
            Put(entity, std::strlen(entity));
            run = p + 1;
        }
    }
    void PutName(xmlNsPtr Ns, const xmlChar *Name)
    {
        if (Ns && Ns->prefix) {
            Put(Ns->prefix);
            Put(':');
        }
        Put(Name);
    }
    void PutAttribute(xmlAttrPtr A)
    {
        Put(' ');
        PutName(A->ns, A->name);
        Put("=\"", 2);
        // An attribute's value is a list of text nodes and entity references, written in their
        // order.
        for (xmlNodePtr c = A->children; c; c = c->next) {
            if (c->type == XML_TEXT_NODE) {
                PutEscaped(c->content, true);
            } else if (c->type == XML_ENTITY_REF_NODE) {
                Put('&');
                Put(c->name);
                Put(';');
            }
        }
        Put('"');
    }
    // What this writer does not spell out itself, in libxml2's own words.
    void PutDumped(xmlDocPtr Doc, xmlNodePtr N)
    {
        xmlBufferPtr buf = xmlBufferCreate();
        xmlNodeDump(buf, Doc, N, 0, 0);
        Put(reinterpret_cast<const char *>(xmlBufferContent(buf)), size_t(xmlBufferLength(buf)));
        xmlBufferFree(buf);
    }
    void PutCData(const xmlChar *Content)
    {
        // Split where the serialisation splits, before each "]]>"'s '>'.
        const char *start = reinterpret_cast<const char *>(Content ? Content : BAD_CAST "");
        // An empty section is still written, so that it differs from no section.
        if (!*start) {
            Put("<![CDATA[]]>", 12);
            return;
        }
        const char *end = start;
        for (; *end; ++end)
            if (end[0] == ']' && end[1] == ']' && end[2] == '>') {
                // Example: "a]]>b" is cut after "]]", giving one section with "a]]" and a second
                // with ">b". The search goes on behind the ">", so a following terminator is found
                // as well.
                end += 2;
                Put("<![CDATA[", 9);
                Put(start, size_t(end - start));
                Put("]]>", 3);
                start = end;
            }
        if (start != end) {
            Put("<![CDATA[", 9);
            Put(start, size_t(end - start));
            Put("]]>", 3);
        }
    }

    // The subtree of Top, without recursion.
    void PutTree(xmlDocPtr Doc, xmlNodePtr Top)
    {
        // Visits in document order: down to the first child, else to the next sibling, else up
        // until a parent has one, writing the end tags on the way up. Memory use does not grow
        // with the depth. Only elements are descended into, so a parent met on the way up is an
        // element.
        xmlNodePtr n = Top;
        for (;;) {
            bool descend = false;
            switch (n->type) {
            case XML_ELEMENT_NODE:
                Put('<');
                PutName(n->ns, n->name);
                for (xmlNsPtr ns = n->nsDef; ns; ns = ns->next) {
                    if (!ns->href || (ns->prefix && xmlStrEqual(ns->prefix, BAD_CAST "xml")))
                        continue;
                    if (ns->prefix) {
                        Put(" xmlns:", 7);
                        Put(ns->prefix);
                    } else {
                        Put(" xmlns", 6);
                    }
                    Put("=\"", 2);
                    PutEscaped(ns->href, true);
                    Put('"');
                }
                for (xmlAttrPtr a = n->properties; a; a = a->next)
                    PutAttribute(a);
                if (n->children) {
                    Put('>');
                    descend = true;
                } else {
                    Put("/>", 2);
                }
                break;
            case XML_TEXT_NODE:
                if (n->name && xmlStrEqual(n->name, BAD_CAST "textnoenc")) // written unescaped on purpose
                    Put(n->content);
                else
                    PutEscaped(n->content, false);
                break;
            case XML_CDATA_SECTION_NODE: PutCData(n->content); break;
            case XML_COMMENT_NODE:
                if (n->content) {
                    Put("<!--", 4);
                    Put(n->content);
                    Put("-->", 3);
                }
                break;
            case XML_PI_NODE:
                Put("<?", 2);
                Put(n->name);
                if (n->content) {
                    Put(' ');
                    Put(n->content);
                }
                Put("?>", 2);
                break;
            case XML_ENTITY_REF_NODE:
                // Written as a reference; its child in libxml2 is the entity's declaration and
                // must not be walked.
                Put('&');
                Put(n->name);
                Put(';');
                break;
            default: PutDumped(Doc, n); break;
            }
            if (descend) {
                n = n->children;
                continue;
            }
            for (;;) {
                // Tested before next, so that siblings of Top are not written. When Top has
                // children, its end tag has been put by the step below.
                if (n == Top)
                    return;
                if (n->next) {
                    n = n->next;
                    break;
                }
                n = n->parent;
                Put("</", 2);
                PutName(n->ns, n->name);
                Put('>');
            }
        }
    }

private:
    const std::function<void(const char *, int)> &FSink;
    size_t FUsed = 0;
    char FBuffer[64 * 1024];
};

} // namespace

void IXMLDocument::WriteFingerprintText(const std::function<void(const char *Data, int Length)> &Sink) const
{
    if (!FDoc)
        return;
    // On the heap because of the 64 KB buffer it contains.
    auto w = std::make_unique<TFingerprintWriter>(Sink);
    if (FDoc->hasDecl) {
        const QByteArray enc = FDoc->doc->encoding ? QByteArray(reinterpret_cast<const char *>(FDoc->doc->encoding))
                                                   : QByteArray();
        const QByteArray decl = DeclarationText(*FDoc, enc);
        w->Put(decl.constData(), size_t(decl.size()));
        w->Put('\n');
    }
    for (xmlNodePtr n = FDoc->doc->children; n; n = n->next) {
        w->PutTree(FDoc->doc, n);
        w->Put('\n');
    }
    w->Flush();
}

// Useful only in comparison: equal values read at two times mean that no edit was reported in
// between. One call may add more than one.
quint64 IXMLDocument::ModificationGeneration() const
{
    return FDoc ? FDoc->generation : 0;
}

// A document has one hook: a second call replaces the first, and null switches it off. Context
// must stay valid until then.
void IXMLDocument::SetChangeHook(TXMLChangeHook Hook, void *Context) const
{
    if (!FDoc)
        return;
    FDoc->changeHook = Hook;
    FDoc->changeContext = Context;
}

// Without a recorded encoding both the body and the declaration take UTF-8; with one, both take
// that name.
QByteArray IXMLDocument::SaveToBytes(TXMLIndent indent) const
{
    if (!FDoc)
        return {};
    const QByteArray enc = FDoc->doc->encoding ? QByteArray(reinterpret_cast<const char *>(FDoc->doc->encoding))
                                               : QByteArray("UTF-8");
    QByteArray body = Serialise(*FDoc, indent, enc.constData());
    if (FDoc->hasDecl)
        body.prepend(DeclarationText(*FDoc, enc) + '\n');
    return body;
}

void IXMLDocument::SaveToFile(const QString &fileName, TXMLIndent indent) const
{
    // The bytes are complete before the file is opened, so a failing serialisation does not touch
    // it. QSaveFile writes to a temporary file and replaces the target only on commit.
    const QByteArray bytes = SaveToBytes(indent);
    QSaveFile f(fileName);
    // Unbuffered: a buffered QSaveFile can miss a short write and commit a truncated file.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || f.write(bytes) != bytes.size() || !f.commit())
        throw EXMLDocError(QStringLiteral("A fájl nem írható: %1 (%2)").arg(fileName, f.errorString()));
}

QString IXMLDocument::NormalizedXML() const
{
    return XML(TXMLIndent::Indented);
}

QString FormatXMLData(const QString &xml)
{
    return IXMLDocument::LoadFromXML(xml).XML(TXMLIndent::Indented);
}

} // namespace tv
