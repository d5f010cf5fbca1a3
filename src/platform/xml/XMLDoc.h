#pragma once

// A DOM over libxml2 that behaves like the document binding the program's model was
// written against:
// - handles are reference counted and keep their document alive; every DOM node has
//   one identity, so handles compare and hash by node;
// - whitespace-only text is dropped on load unless preservation is asked for;
// - the XML declaration is top-level node 0 (a processing instruction named "xml");
// - attributes are nodes with no parent; namespace declarations are attributes too;
// - a lookup of a child or attribute by name either creates it when missing
//   (ChildNodes().GetOrCreate(name)) or never does (FindNode);
// - an unprefixed new child takes its parent's namespace.
// Files are untrusted: no network, no DTD loading, no external entities; internal
// entities are replaced while parsing, within libxml2's expansion limits.

#include "platform/rtl/Exception.h"

#include <QByteArray>
#include <QHashFunctions>
#include <QList>
#include <QString>

#include <libxml/tree.h>

#include <functional>
#include <memory>
#include <utility>

namespace tv {

enum TNodeType {
    ntReserved,
    ntElement,
    ntAttribute,
    ntText,
    ntCData,
    ntEntityRef,
    ntEntity,
    ntProcessingInstr,
    ntComment,
    ntDocument,
    ntDocType,
    ntDocFragment,
    ntNotation
};

// Told of each change made through the handles, with the node whose text, children or
// attributes changed (the attribute itself for its value; null for the declaration).
using TXMLChangeHook = void (*)(void *Context, const void *Node);

namespace xmldetail {
struct DocData;
struct NodeAccess;
}

class IXMLDocument;
class IXMLNodeList;

// An element name split and converted once, for code that creates many elements of the
// same few names: AddChild with it does not split and convert the name again.
class TXMLElementName
{
public:
    TXMLElementName() = default;
    // An empty NamespaceURI: the name alone gives the namespace, as AddChild(name) does.
    explicit TXMLElementName(const QString &QualifiedName, const QString &NamespaceURI = QString(),
                             bool WithNamespace = false);

private:
    friend class IXMLNode;
    QByteArray FName; // qualified, UTF-8
    QByteArray FPrefix;
    QByteArray FLocal;
    QByteArray FUri;
    bool FWithNamespace = false; // AddChild(name, uri), not AddChild(name)
};

class IXMLNode
{
public:
    IXMLNode() = default;

    bool IsNull() const { return FPtr == nullptr; }
    explicit operator bool() const { return FPtr != nullptr; }
    friend bool operator==(const IXMLNode &a, const IXMLNode &b) { return a.FPtr == b.FPtr; }
    friend bool operator!=(const IXMLNode &a, const IXMLNode &b) { return a.FPtr != b.FPtr; }
    // Identity of the DOM node; stable for the life of its document.
    const void *Identity() const { return FPtr; }
    // Identity of the node's document (IXMLDocument::Identity).
    const void *DocumentIdentity() const { return FDoc.get(); }
    // The raw node of XMLRaw below; null for a namespace declaration and the declaration.
    const void *Raw() const { return FKind == kNode ? FPtr : nullptr; }

    // One pointer of the caller's per node (the document model keeps a node's handler
    // there), null until set. Namespace declarations and the declaration have none:
    // SetData answers false for them.
    void *Data() const { return FPtr && FKind == kNode ? static_cast<xmlNode *>(FPtr)->_private : nullptr; }
    bool SetData(void *data) const;

    TNodeType NodeType() const
    {
        // Elements and attributes first: the model asks for little else.
        if (FPtr && FKind == kNode) {
            const xmlElementType t = static_cast<const xmlNode *>(FPtr)->type;
            if (t == XML_ELEMENT_NODE)
                return ntElement;
            if (t == XML_ATTRIBUTE_NODE)
                return ntAttribute;
        }
        return OtherNodeType();
    }
    QString NodeName() const;  // qualified name; "#text", "#comment" for those
    QString LocalName() const;
    // LocalName() == name, without turning an element's or attribute's name into a QString.
    bool HasLocalName(const QString &name) const;
    QString Prefix() const;
    QString NamespaceURI() const;

    // The text of a text element, attribute, text, comment or processing instruction;
    // "" for an empty element. An element's text is that of all its text and CDATA
    // children, comments and processing instructions passed over. Raises EXMLDocError
    // for an element that holds an element (see HoldsTextOnly).
    QString Text() const;
    // An element whose children (if any) are text, CDATA, comments and processing
    // instructions only: one whose Text() is its value.
    bool HoldsTextOnly() const;
    // Text() == value, without turning the text into a QString where it is one text node.
    bool TextEquals(const QString &value) const;
    // Replaces the text of an element by one text node ("" leaves none): the comments of
    // an element that holds only text stay, any other children go. Sets the value of any
    // other node.
    void SetText(const QString &value) const;
    QString NodeValue() const { return Text(); }
    void SetNodeValue(const QString &value) const { SetText(value); }

    // Element with exactly one child, a text node.
    bool IsTextElement() const
    {
        if (!FPtr || FKind != kNode)
            return false;
        const auto n = static_cast<const xmlNode *>(FPtr);
        return n->type == XML_ELEMENT_NODE && n->children && n->children == n->last
            && (n->children->type == XML_TEXT_NODE || n->children->type == XML_CDATA_SECTION_NODE);
    }
    bool HasChildNodes() const;
    IXMLNodeList ChildNodes() const;
    IXMLNodeList AttributeNodes() const;
    IXMLNode ParentNode() const; // null for attributes and for the document
    IXMLNode FirstChild() const; // cheaper than ChildNodes().First()
    IXMLNode LastChild() const;
    IXMLNode NextSibling() const;
    IXMLNode PreviousSibling() const;
    IXMLDocument OwnerDocument() const;

    bool HasAttribute(const QString &name) const;
    QString Attribute(const QString &name) const; // "" when absent
    void SetAttribute(const QString &name, const QString &value) const;
    // SetAttribute for each (name, value) in order, in time linear in the number of
    // attributes (one by one, each call searches the element's attributes and prefixes).
    void SetAttributes(const QList<std::pair<QString, QString>> &attributes) const;
    // Creates a child element at Index (-1 appends). An unprefixed name takes the
    // parent's namespace; a prefixed one the namespace its prefix is bound to.
    IXMLNode AddChild(const QString &name, int index = -1) const;
    // Creates a child element in the given namespace, declaring it when needed.
    IXMLNode AddChild(const QString &name, const QString &namespaceURI, int index = -1) const;
    // AddChild(name) or AddChild(name, uri), as the name was made.
    IXMLNode AddChild(const TXMLElementName &name, int index = -1) const;
    // Declares prefix (empty: the default namespace) on this element.
    void DeclareNamespace(const QString &prefix, const QString &uri) const;
    // The namespace URI bound to prefix in scope here, "" when none.
    QString FindNamespaceURI(const QString &prefix) const;

    // A detached copy of this node (and its subtree when deep), in the same document.
    IXMLNode CloneNode(bool deep) const;
    // The node's own markup.
    QString XML() const;

private:
    friend class IXMLDocument;
    friend class IXMLNodeList;
    friend struct xmldetail::DocData;
    friend struct xmldetail::NodeAccess;
    enum Kind : unsigned char { kNode, kNs, kDecl };
    TNodeType OtherNodeType() const;
    // Inserts a new element of this document (an xmlNodePtr) among this node's children.
    IXMLNode InsertNew(void *element, int index) const;
    IXMLNode(std::shared_ptr<xmldetail::DocData> d, void *p, Kind k, void *owner = nullptr)
        : FDoc(std::move(d)), FPtr(p), FOwner(owner), FKind(k)
    {
    }
    std::shared_ptr<xmldetail::DocData> FDoc;
    void *FPtr = nullptr;
    void *FOwner = nullptr; // the declaring element of a namespace declaration
    Kind FKind = kNode;
};

// Handle-free walking for the model's hot paths: no reference counting, valid while the
// document holds the node. Children are those of an element or document; attributes
// are an element's attributes without its namespace declarations.
namespace XMLRaw {
// Inline: the model walks its whole tree through these on every open and state pass.
inline const void *FirstChild(const void *node)
{
    const auto n = static_cast<const xmlNode *>(node);
    return n->type == XML_ELEMENT_NODE || n->type == XML_DOCUMENT_NODE ? n->children : nullptr;
}
inline const void *FirstAttribute(const void *node)
{
    const auto n = static_cast<const xmlNode *>(node);
    return n->type == XML_ELEMENT_NODE ? n->properties : nullptr;
}
// The next sibling, or the next attribute.
inline const void *Next(const void *node)
{
    return static_cast<const xmlNode *>(node)->next;
}
// An attribute's element; null above the root.
inline const void *Parent(const void *node)
{
    const xmlNode *p = static_cast<const xmlNode *>(node)->parent;
    return p && p->type != XML_DOCUMENT_NODE ? p : nullptr;
}
inline void *Data(const void *node)
{
    return static_cast<const xmlNode *>(node)->_private;
}
inline bool IsElement(const void *node)
{
    return static_cast<const xmlNode *>(node)->type == XML_ELEMENT_NODE;
}
inline bool IsAttribute(const void *node)
{
    return static_cast<const xmlNode *>(node)->type == XML_ATTRIBUTE_NODE;
}
inline bool HasNamespaceDeclarations(const void *node)
{
    const auto n = static_cast<const xmlNode *>(node);
    return n->type == XML_ELEMENT_NODE && n->nsDef;
}
} // namespace XMLRaw

inline size_t qHash(const IXMLNode &n, size_t seed = 0) noexcept
{
    return ::qHash(n.Identity(), seed);
}

// The children or attributes of a node, read live from the DOM.
class IXMLNodeList
{
public:
    int Count() const;
    IXMLNode Get(int index) const; // raises EListError when out of range
    IXMLNode At(int index) const;  // null when out of range
    IXMLNode operator[](int index) const { return Get(index); }
    // By name: the node when there is one, otherwise a new empty one, created. Reading
    // code uses FindNode, so that a look never changes a document.
    IXMLNode GetOrCreate(const QString &name) const;
    // By name, never creating; a name without prefix also matches by local name.
    IXMLNode FindNode(const QString &name) const;
    IXMLNode FindNode(const QString &localName, const QString &namespaceURI) const;
    int IndexOf(const IXMLNode &node) const;
    int IndexOf(const QString &name) const;
    IXMLNode First() const;
    IXMLNode Last() const;

    // Appends a node (moving it when it is already in a tree); returns its index.
    int Add(const IXMLNode &node);
    // Moves or inserts node to Index; -1 appends.
    void Insert(int index, const IXMLNode &node);
    // Detaches node; returns its former index, -1 when it was not in the list.
    int Remove(const IXMLNode &node);
    void Delete(int index);
    int Delete(const QString &name);
    void Clear();

private:
    friend class IXMLNode;
    friend class IXMLDocument;
    IXMLNodeList(std::shared_ptr<xmldetail::DocData> d, void *parent, bool attributes, bool document)
        : FDoc(std::move(d)), FParent(parent), FAttributes(attributes), FDocument(document)
    {
    }
    std::shared_ptr<xmldetail::DocData> FDoc;
    void *FParent;
    bool FAttributes;
    bool FDocument;
};

// Serialisation choices.
enum class TXMLIndent { None, Indented };

class IXMLDocument
{
public:
    IXMLDocument() = default;
    bool IsNull() const { return !FDoc; }
    explicit operator bool() const { return bool(FDoc); }
    friend bool operator==(const IXMLDocument &a, const IXMLDocument &b) { return a.FDoc == b.FDoc; }
    friend bool operator!=(const IXMLDocument &a, const IXMLDocument &b) { return a.FDoc != b.FDoc; }
    const void *Identity() const { return FDoc.get(); }

    // A new, empty document; with a version it has an XML declaration.
    static IXMLDocument Create(const QString &version = QStringLiteral("1.0"),
                               const QString &encoding = QStringLiteral("UTF-8"));
    // Parsers. Raise EXMLDocError with the line and the parser's reason.
    static IXMLDocument LoadFromXML(const QString &xml, bool preserveWhiteSpace = false);
    static IXMLDocument LoadFromBytes(const QByteArray &bytes, bool preserveWhiteSpace = false);
    static IXMLDocument LoadFromFile(const QString &fileName, bool preserveWhiteSpace = false);
    // Replaces the tree by the parse of its own serialisation, with the same parser and
    // options; this object, and every copy of it, then holds the new tree. Handles into the
    // old tree stay valid (detached from the document) until the document goes. Raises
    // EXMLDocError as the parsers do, leaving the tree as it was.
    void Reload(bool preserveWhiteSpace = false) const;

    // The document node; its ChildNodes are the top-level nodes, declaration first.
    IXMLNode Node() const;
    IXMLNodeList ChildNodes() const;
    IXMLNode DocumentElement() const;
    void SetDocumentElement(const IXMLNode &element);
    // Creates the document element (replacing an existing one).
    IXMLNode AddChild(const QString &name, const QString &namespaceURI = QString());
    IXMLNode CreateElement(const QString &name, const QString &namespaceURI = QString());
    IXMLNode CreateComment(const QString &text);
    IXMLNode CreateTextNode(const QString &text);
    IXMLNode CreateCDATASection(const QString &text);
    IXMLNode CreateEntityReference(const QString &name);
    IXMLNode CreateProcessingInstruction(const QString &target, const QString &data);
    // A detached copy of a node of another (or this) document, owned by this one.
    IXMLNode ImportNode(const IXMLNode &node, bool deep);

    bool HasDeclaration() const;
    QString Version() const;
    QString Encoding() const;
    void SetEncoding(const QString &encoding);
    QString StandAlone() const;

    // The text of the document (declaration as it stands, whatever its encoding).
    QString XML(TXMLIndent indent = TXMLIndent::None) const;
    // The bytes of the document in its declared encoding (UTF-8 when none).
    QByteArray SaveToBytes(TXMLIndent indent = TXMLIndent::None) const;
    // Writes through a temporary file renamed over the target. Raises EXMLDocError.
    void SaveToFile(const QString &fileName, TXMLIndent indent = TXMLIndent::None) const;
    // The normalised, indented text that decides whether a document was modified.
    QString NormalizedXML() const;
    // The same form as UTF-8 bytes, without the conversion to a string: what the
    // modified test of a large document compares.
    QByteArray NormalizedXMLBytes() const;
    // The document's UTF-8 text (declaration as it stands) handed to Sink piece by piece,
    // never held whole; indented, the bytes of NormalizedXMLBytes.
    void WriteUTF8(const std::function<void(const char *Data, int Length)> &Sink, TXMLIndent Indent) const;

    // The document's text in a form made for fingerprints, handed to Sink piece by piece:
    // two documents give equal bytes exactly when their unindented serialisations are
    // equal. It is not meant to be read back, and is written several times faster than
    // the serialisation (the modified test of a large document hashes it).
    void WriteFingerprintText(const std::function<void(const char *Data, int Length)> &Sink) const;

    // Grows with every change made through the handles of this document.
    quint64 ModificationGeneration() const;
    // One hook per document; null removes it.
    void SetChangeHook(TXMLChangeHook Hook, void *Context) const;

private:
    explicit IXMLDocument(std::shared_ptr<xmldetail::DocData> d) : FDoc(std::move(d)) {}
    friend class IXMLNode;
    friend class IXMLNodeList;
    std::shared_ptr<xmldetail::DocData> FDoc;
};

inline size_t qHash(const IXMLDocument &d, size_t seed = 0) noexcept
{
    return ::qHash(d.Identity(), seed);
}

// Re-indents a piece of XML text (parse and save indented).
QString FormatXMLData(const QString &xml);

} // namespace tv

template<>
struct std::hash<tv::IXMLNode>
{
    size_t operator()(const tv::IXMLNode &n) const noexcept { return std::hash<const void *>()(n.Identity()); }
};
