#include "core/model/Utv4XMLCleaner.h"

#include "core/model/UDocUtils.h"
#include "core/model/Utv4Document.h"
#include "core/model/Utv4NodeHandler.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Resources.h"
#include "platform/rtl/ZStream.h"

#include <QStringDecoder>
#include <QVarLengthArray>

#include <cstdint>
#include <utility>

namespace tv {

namespace {

// ---------------------------------------------------------------------------------
// Bob Jenkins' lookup3, hashlittle, byte by byte (the input is not aligned), with the
// registers seeded from 4 x length as the registry's tables were.

inline uint32_t Rot(uint32_t x, int k)
{
    return (x << k) | (x >> (32 - k));
}

inline void Mix(uint32_t &a, uint32_t &b, uint32_t &c)
{
    a -= c; a ^= Rot(c, 4);  c += b;
    b -= a; b ^= Rot(a, 6);  a += c;
    c -= b; c ^= Rot(b, 8);  b += a;
    a -= c; a ^= Rot(c, 16); c += b;
    b -= a; b ^= Rot(a, 19); a += c;
    c -= b; c ^= Rot(b, 4);  b += a;
}

inline void Final(uint32_t &a, uint32_t &b, uint32_t &c)
{
    c ^= b; c -= Rot(b, 14);
    a ^= c; a -= Rot(c, 11);
    b ^= a; b -= Rot(a, 25);
    c ^= b; c -= Rot(b, 16);
    a ^= c; a -= Rot(c, 4);
    b ^= a; b -= Rot(a, 14);
    c ^= b; c -= Rot(b, 24);
}

inline uint32_t Word(const uint8_t *k)
{
    return uint32_t(k[0]) | uint32_t(k[1]) << 8 | uint32_t(k[2]) << 16 | uint32_t(k[3]) << 24;
}

uint32_t HashLittle(const uint8_t *k, size_t length, uint32_t initval)
{
    uint32_t a, b, c;
    a = b = c = 0xDEADBEEFu + 4u * uint32_t(length) + initval;
    while (length > 12) {
        a += Word(k);
        b += Word(k + 4);
        c += Word(k + 8);
        Mix(a, b, c);
        length -= 12;
        k += 12;
    }
    if (length == 0)
        return c;
    uint8_t tail[12] = {};
    for (size_t i = 0; i < length; ++i)
        tail[i] = k[i];
    a += Word(tail);
    b += Word(tail + 4);
    c += Word(tail + 8);
    Final(a, b, c);
    return c;
}

// ---------------------------------------------------------------------------------
// The resources: a zlib stream of UTF-8 JSON, one object whose members are all strings.
// Member order matters (declarations follow it), and QJsonObject sorts its keys, so the
// object is read here.

using TMembers = QList<std::pair<QString, QString>>;

class TStringObjectReader
{
public:
    explicit TStringObjectReader(const QString &Text) : FText(Text) {}

    TMembers Read()
    {
        TMembers members;
        SkipSpace();
        Expect(u'{');
        SkipSpace();
        if (Peek() == u'}') {
            ++FPos;
        } else {
            for (;;) {
                QString name = ReadString();
                SkipSpace();
                Expect(u':');
                SkipSpace();
                if (Peek() != u'"')
                    Fail(QStringLiteral("a tag értéke nem szöveg"));
                QString value = ReadString();
                members.append({std::move(name), std::move(value)});
                SkipSpace();
                if (Peek() == u',') {
                    ++FPos;
                    SkipSpace();
                    continue;
                }
                Expect(u'}');
                break;
            }
        }
        SkipSpace();
        if (FPos < FText.size())
            Fail(QStringLiteral("az objektum után további szöveg áll"));
        return members;
    }

private:
    [[noreturn]] void Fail(const QString &Reason) const
    {
        throw Exception(QStringLiteral("nem JSON-objektum (%1. karakter: %2)").arg(FPos + 1).arg(Reason));
    }
    char16_t Peek() const { return FPos < FText.size() ? FText.at(FPos).unicode() : u'\0'; }
    void SkipSpace()
    {
        while (FPos < FText.size()) {
            const char16_t c = FText.at(FPos).unicode();
            if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n')
                break;
            ++FPos;
        }
    }
    void Expect(char16_t c)
    {
        if (FPos >= FText.size() || FText.at(FPos).unicode() != c)
            Fail(QStringLiteral("„%1” várható").arg(QChar(c)));
        ++FPos;
    }
    int HexDigit(char16_t c) const
    {
        if (c >= u'0' && c <= u'9')
            return c - u'0';
        if (c >= u'a' && c <= u'f')
            return c - u'a' + 10;
        if (c >= u'A' && c <= u'F')
            return c - u'A' + 10;
        Fail(QStringLiteral("hibás \\u jelsorozat"));
    }
    QString ReadString()
    {
        Expect(u'"');
        QString s;
        for (;;) {
            if (FPos >= FText.size())
                Fail(QStringLiteral("lezáratlan szöveg"));
            const char16_t c = FText.at(FPos++).unicode();
            if (c == u'"')
                return s;
            if (c < 0x20)
                Fail(QStringLiteral("vezérlőkarakter a szövegben"));
            if (c != u'\\') {
                s.append(QChar(c));
                continue;
            }
            if (FPos >= FText.size())
                Fail(QStringLiteral("lezáratlan szöveg"));
            switch (FText.at(FPos++).unicode()) {
            case u'"': s.append(u'"'); break;
            case u'\\': s.append(u'\\'); break;
            case u'/': s.append(u'/'); break;
            case u'b': s.append(u'\b'); break;
            case u'f': s.append(u'\f'); break;
            case u'n': s.append(u'\n'); break;
            case u'r': s.append(u'\r'); break;
            case u't': s.append(u'\t'); break;
            case u'u': {
                if (FPos + 4 > FText.size())
                    Fail(QStringLiteral("hibás \\u jelsorozat"));
                int code = 0;
                for (int i = 0; i < 4; ++i)
                    code = code * 16 + HexDigit(FText.at(FPos++).unicode());
                s.append(QChar(char16_t(code)));
                break;
            }
            default: Fail(QStringLiteral("ismeretlen \\ jelsorozat"));
            }
        }
    }

    const QString &FText;
    qsizetype FPos = 0;
};

TMembers ReadMembers(const QByteArray &Stream)
{
    const QByteArray bytes = ZDecompress(Stream);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(bytes);
    if (decoder.hasError())
        throw Exception(QStringLiteral("nem UTF-8 szöveg"));
    return TStringObjectReader(text).Read();
}

// The loader of a resource, with the resource's name in the message of any failure.
template<typename Loader>
void LoadResourceWith(const QString &ResourceName, Loader &&Load)
{
    const QByteArray stream = LoadResource(ResourceName); // raises when missing
    try {
        Load(stream);
    } catch (const Exception &e) {
        throw Exception(QStringLiteral("A(z) „%1” erőforrás sérült: %2").arg(ResourceName, e.Message()));
    }
}

// "$" + Name read as a 32-bit integer: hexadecimal, at most 32 bits, so names of
// 80000000 and above give negative hashes.
qint32 HashFromName(const QString &Name)
{
    uint64_t value = 0;
    bool any = false;
    for (const QChar ch : Name) {
        const char16_t c = ch.unicode();
        int d;
        if (c >= u'0' && c <= u'9')
            d = c - u'0';
        else if (c >= u'a' && c <= u'f')
            d = c - u'a' + 10;
        else if (c >= u'A' && c <= u'F')
            d = c - u'A' + 10;
        else
            throw Exception(QStringLiteral("„%1” nem hexadecimális szám").arg(Name));
        value = value * 16 + uint64_t(d);
        if (value > 0xFFFFFFFFu)
            throw Exception(QStringLiteral("„%1” nem fér el 32 biten").arg(Name));
        any = true;
    }
    if (!any)
        throw Exception(QStringLiteral("üres kivonatnév"));
    return qint32(uint32_t(value));
}

} // namespace

// ---------------------------------------------------------------------------------
// TXSDNamespacesList

void TXSDNamespacesList::LoadFromZResource(const QString &ResourceName)
{
    LoadResourceWith(ResourceName, [this](const QByteArray &s) { LoadFromZStream(s); });
}

void TXSDNamespacesList::LoadFromZStream(const QByteArray &Stream)
{
    const TMembers members = ReadMembers(Stream);
    clear();
    reserve(members.size());
    for (const auto &[prefix, uri] : members)
        append({prefix, uri});
}

// ---------------------------------------------------------------------------------
// TXSDPathPrefixes

TXSDPathPrefixes::TXSDPathPrefixes(const QString &ResourceName)
{
    LoadResourceWith(ResourceName, [this](const QByteArray &s) { LoadFromZStream(s); });
}

void TXSDPathPrefixes::LoadFromZStream(const QByteArray &Stream)
{
    const TMembers members = ReadMembers(Stream);
    QHash<qint32, QString> map;
    map.reserve(members.size());
    for (const auto &[name, prefix] : members) {
        const qint32 hash = HashFromName(name);
        if (!map.contains(hash)) // the first of equal hashes stays
            map.insert(hash, prefix);
    }
    FHashToPrefixDictionary.swap(map);
}

qint32 TXSDPathPrefixes::PathHash(const QString &Path)
{
    QVarLengthArray<uint8_t, 512> bytes(Path.size() * 2);
    uint8_t *p = bytes.data();
    for (const QChar ch : Path) {
        const char16_t u = ch.unicode();
        *p++ = uint8_t(u & 0xFF);
        *p++ = uint8_t(u >> 8);
    }
    return qint32(HashLittle(bytes.data(), size_t(bytes.size()), 0));
}

// ---------------------------------------------------------------------------------
// TXMLCleaner

namespace {

TXMLCleanerConfig Normalised(TXMLCleanerConfig Config)
{
    if (Config.DocumentEncoding.isEmpty())
        Config.DocumentEncoding = QStringLiteral("UTF-8");
    return Config;
}

// Only what the user touched or the schema requires is exported.
bool Exported(TtvNodeHandler *h)
{
    return h && (h->Mandatory() || h->Changed() || h->MustKeep());
}

bool Exported(TtvDocument *Source, const IXMLNode &Node)
{
    return Exported(Source->GetHandler(Node));
}

// The target as a fresh parse of its serialisation would give it.
IXMLDocument Reparsed(const IXMLDocument &Doc)
{
    return IXMLDocument::LoadFromBytes(Doc.SaveToBytes());
}

// What a parse refuses in a comment besides characters outside XML.
bool IsXMLComment(const QString &Text)
{
    return IsXMLCharacterData(Text) && !Text.contains(QLatin1String("--")) && !Text.endsWith(u'-');
}

} // namespace

namespace {
// The resources are read once per process: the compiled-in streams never change, and an
// export of a large request would otherwise spend a good part of its time inflating and
// parsing them. Copies share the parsed data (implicitly shared Qt containers).
const TXSDPathPrefixes &CachedPathPrefixes(const QString &ResourceName)
{
    static QHash<QString, TXSDPathPrefixes> cache;
    const auto it = cache.constFind(ResourceName);
    if (it != cache.cend())
        return *it;
    TXSDPathPrefixes prefixes(ResourceName); // raises: nothing is cached
    return *cache.insert(ResourceName, std::move(prefixes));
}

const TXSDNamespacesList &CachedNamespaces(const QString &ResourceName)
{
    static QHash<QString, TXSDNamespacesList> cache;
    const auto it = cache.constFind(ResourceName);
    if (it != cache.cend())
        return *it;
    TXSDNamespacesList list;
    list.LoadFromZResource(ResourceName);
    return *cache.insert(ResourceName, std::move(list));
}
} // namespace

TXMLCleaner::TXMLCleaner(const TXMLCleanerConfig &Config)
    : FConfig(Normalised(Config)), FXSDPathPrefixes(CachedPathPrefixes(FConfig.PathPrefixesResource)),
      FXSDNamespacesList(CachedNamespaces(FConfig.NamespacesListResource))
{
}

TXMLCleaner::TXMLCleaner(const TXMLCleanerConfig &Config, TXSDNamespacesList NamespacesList,
                         TXSDPathPrefixes PathPrefixes)
    : FConfig(Normalised(Config)), FXSDPathPrefixes(std::move(PathPrefixes)),
      FXSDNamespacesList(std::move(NamespacesList))
{
}

QString TXMLCleaner::ElementPath(const IXMLNode &Element)
{
    QString path = Element.LocalName();
    for (IXMLNode n = Element.ParentNode(); n; n = n.ParentNode())
        path.prepend((n.NodeType() == ntDocument ? QString() : n.LocalName()) + QLatin1Char('/'));
    return path;
}

bool TXMLCleaner::CloneToCleanXMLDocument(TtvDocument *Source, IXMLDocument &Target)
{
    try {
        Target = IXMLDocument::Create(QStringLiteral("1.0"), FConfig.DocumentEncoding);
        CopyDocumentNodes(Source, Target);
        DeclareNamespaces(Target.DocumentElement());
        if (!FConfig.StylesheetURL.isEmpty()) {
            const IXMLNode pi = Target.CreateProcessingInstruction(
                QStringLiteral("xml-stylesheet"),
                QStringLiteral("type=\"text/xsl\" href=\"%1\"").arg(FConfig.StylesheetURL));
            IXMLNodeList top = Target.ChildNodes();
            top.Insert(top.IndexOf(Target.DocumentElement()), pi);
        }
        Target = Reparsed(Target);
        IXMLNode root = Target.DocumentElement();
        FRootNamespaces.clear();
        FRootNamespaces.insert(QString(), root.NamespaceURI());
        const IXMLNodeList rootAttrs = root.AttributeNodes();
        for (int i = 0, n = rootAttrs.Count(); i < n; ++i) {
            const IXMLNode a = rootAttrs.Get(i);
            if (a.Prefix() == QLatin1String("xmlns"))
                FRootNamespaces.insert(a.LocalName(), a.Text());
        }
        const IXMLNode sourceRoot = Source->XMLDocument().DocumentElement();
        FPathSteps.clear();
        FPathSteps.push_back({ElementPath(sourceRoot), TXMLElementName(), {}});
        FReadsBack = true;
        CopyChildNodes(Source, sourceRoot, 0, root);
        RemoveUnusedNamespaces(root);
        // Built as a parse of its text would give it: what stands above the root's children
        // comes from a parse, and below them every copied text was noted. Only a copy that
        // would not read back goes through the parse, which raises.
        if (!FReadsBack)
            Target = Reparsed(Target);
        FRootNamespaces.clear();
        FPathSteps.clear();
        return true;
    } catch (const Exception &) {
        FPrefixToXMLNodeDictionary.clear();
        FRootNamespaces.clear();
        FPathSteps.clear();
        return false;
    }
}

void TXMLCleaner::NoteCopiedText(const QString &Text)
{
    if (FReadsBack && !IsXMLCharacterData(Text))
        FReadsBack = false;
}

void TXMLCleaner::NoteCopiedComment(const QString &Text)
{
    if (FReadsBack && !IsXMLComment(Text))
        FReadsBack = false;
}

int TXMLCleaner::ChildStep(int Parent, const QString &LocalName, int &Hint)
{
    // Siblings come in the order their steps were made: the search starts at the previous
    // sibling's, which a run of one name hits at once and the next name right after.
    {
        const auto &children = FPathSteps[size_t(Parent)].Children;
        const size_t count = children.size();
        for (size_t i = 0; i < count; ++i) {
            const size_t at = (size_t(Hint) + i) % count;
            if (children[at].first == LocalName) {
                Hint = int(at);
                return children[at].second;
            }
        }
    }
    const QString path = FPathSteps[size_t(Parent)].Path + QLatin1Char('/') + LocalName;
    const QString prefix = FXSDPathPrefixes.PrefixOf(path);
    const auto uri = FRootNamespaces.constFind(prefix);
    // A prefix the root does not declare would leave the copy unreadable.
    if (uri == FRootNamespaces.cend() || (!prefix.isEmpty() && uri->isEmpty()))
        throw EXMLDocError(QStringLiteral("A(z) „%1” előtag névtere nincs megadva").arg(prefix));
    // The prefix is in use from its first element on.
    FPrefixToXMLNodeDictionary.remove(prefix);
    const int step = int(FPathSteps.size());
    const bool prefixed = !prefix.isEmpty();
    const bool nameGivesNamespace = prefixed || !FPathSteps[size_t(Parent)].Prefixed;
    FPathSteps.push_back({path,
                          TXMLElementName(prefixed ? prefix + QLatin1Char(':') + LocalName : LocalName, *uri,
                                          !nameGivesNamespace),
                          {},
                          prefixed});
    auto &children = FPathSteps[size_t(Parent)].Children;
    Hint = int(children.size());
    children.emplace_back(LocalName, step);
    return step;
}

void TXMLCleaner::CopyDocumentNodes(TtvDocument *Source, IXMLDocument &Target)
{
    IXMLNodeList top = Target.ChildNodes();
    for (IXMLNode n = Source->XMLDocument().Node().FirstChild(); n; n = n.NextSibling()) {
        switch (n.NodeType()) {
        case ntElement: {
            IXMLNode root = Target.CreateElement(n.LocalName(), FConfig.DocumentNamespace);
            top.Insert(-1, root);
            root.SetAttribute(QStringLiteral("xmlns:xsi"), XsiNamespaceURI());
            if (!FConfig.DocumentNamespace.isEmpty() && !FConfig.XSDLocation.isEmpty())
                root.SetAttribute(QStringLiteral("xsi:schemaLocation"),
                                  FConfig.DocumentNamespace + QLatin1Char(' ') + FConfig.XSDLocation);
            break;
        }
        case ntComment: top.Insert(-1, Target.CreateComment(n.Text())); break;
        default: break; // the declaration and processing instructions: the target has its own
        }
    }
}

void TXMLCleaner::DeclareNamespaces(IXMLNode Root)
{
    if (!Root)
        throw EXMLDocError(QStringLiteral("A dokumentumnak nincs gyökéreleme"));
    FPrefixToXMLNodeDictionary.clear();
    for (const TXSDNamespace &ns : std::as_const(FXSDNamespacesList)) {
        Root.DeclareNamespace(ns.Prefix, ns.NamespaceURI);
        FPrefixToXMLNodeDictionary.insert(ns.Prefix, IXMLNode());
    }
}

void TXMLCleaner::CopyChildNodes(TtvDocument *Source, const IXMLNode &SourceParent, int SourceStep,
                                 IXMLNode TargetParent)
{
    const void *raw = SourceParent.Raw();
    if (!raw)
        return;
    // The children's handlers lie far apart in memory, and the first look at each child
    // reads its handler: they are all asked for before the first is copied.
    for (const void *c = XMLRaw::FirstChild(raw); c; c = XMLRaw::Next(c))
        if (const void *h = XMLRaw::Data(c))
            for (std::size_t at = 0; at < sizeof(TtvNodeHandler); at += 64)
                __builtin_prefetch(static_cast<const char *>(h) + at);
    // Walked without handles: an element is copied through its handler (one without is
    // not exported), and only what is not an element is taken as a node.
    int hint = 0;
    int index = 0;
    for (const void *c = XMLRaw::FirstChild(raw); c; c = XMLRaw::Next(c), ++index) {
        if (XMLRaw::IsElement(c)) {
            if (TtvNodeHandler *h = TtvDocument::HandlerOfRaw(c))
                CopyElement(Source, h, SourceStep, hint, TargetParent);
            continue;
        }
        const IXMLNode n = SourceParent.ChildNodes().Get(index);
        // Text and CDATA travel with their text element; instructions stay behind.
        if (n.NodeType() == ntComment) {
            const QString text = n.Text();
            NoteCopiedComment(text);
            TargetParent.ChildNodes().Insert(-1, TargetParent.OwnerDocument().CreateComment(text));
        }
    }
}

void TXMLCleaner::CopyElement(TtvDocument *Source, TtvNodeHandler *SourceHandler, int ParentStep, int &StepHint,
                              IXMLNode TargetParent)
{
    if (!Exported(SourceHandler))
        return;
    const IXMLNode &SourceElement = SourceHandler->XMLNode();
    const int step = ChildStep(ParentStep, SourceElement.LocalName(), StepHint);
    const TPathStep &s = FPathSteps[size_t(step)];
    IXMLNode element = TargetParent.AddChild(s.Name);
    const IXMLNode first = SourceElement.FirstChild();
    if (first && first.NodeType() == ntText && !first.NextSibling()) {
        // A text element: its one child is the text.
        if (const QString text = first.Text(); !IsBlankXMLText(text)) {
            NoteCopiedText(text);
            element.SetText(text);
        }
    } else if (first && SourceElement.HoldsTextOnly()) {
        CopyTextPieces(SourceElement, element);
    } else {
        CopyChildNodes(Source, SourceElement, step, element);
    }
    const void *raw = SourceElement.Raw();
    if (XMLRaw::FirstAttribute(raw) || XMLRaw::HasNamespaceDeclarations(raw))
        CopyAttributes(Source, SourceElement, element);
}

void TXMLCleaner::CopyTextPieces(const IXMLNode &SourceElement, IXMLNode TargetElement)
{
    // A text element whose text is a CDATA section or is split by comments: its text and
    // CDATA pieces between two comments are written as one text, the comments stay.
    QString run;
    const auto flush = [&] {
        if (!IsBlankXMLText(run)) {
            NoteCopiedText(run);
            TargetElement.ChildNodes().Insert(-1, TargetElement.OwnerDocument().CreateTextNode(run));
        }
        run.clear();
    };
    for (IXMLNode c = SourceElement.FirstChild(); c; c = c.NextSibling()) {
        switch (c.NodeType()) {
        case ntText:
        case ntCData: run += c.Text(); break;
        case ntComment: {
            flush();
            const QString text = c.Text();
            NoteCopiedComment(text);
            TargetElement.ChildNodes().Insert(-1, TargetElement.OwnerDocument().CreateComment(text));
            break;
        }
        default: break; // instructions stay behind, as everywhere in the copy
        }
    }
    flush();
}

void TXMLCleaner::CopyAttributes(TtvDocument *Source, const IXMLNode &SourceElement, IXMLNode TargetElement)
{
    const IXMLNodeList attrs = SourceElement.AttributeNodes();
    for (int i = 0, n = attrs.Count(); i < n; ++i) {
        const IXMLNode a = attrs.Get(i);
        if (Exported(Source, a)) {
            const QString value = a.Text();
            NoteCopiedText(value);
            TargetElement.SetAttribute(a.LocalName(), value);
        }
    }
}

void TXMLCleaner::RemoveUnusedNamespaces(IXMLNode Root)
{
    IXMLNodeList attrs = Root.AttributeNodes();
    // Looked up by prefix, not by URI, so a list that gives two prefixes one URI cannot
    // take away a declaration that is in use.
    for (auto it = FPrefixToXMLNodeDictionary.begin(); it != FPrefixToXMLNodeDictionary.end(); ++it)
        it.value() = attrs.FindNode(QStringLiteral("xmlns:") + it.key());
    for (const IXMLNode &declaration : std::as_const(FPrefixToXMLNodeDictionary))
        if (declaration)
            attrs.Remove(declaration);
    FPrefixToXMLNodeDictionary.clear();
}

} // namespace tv
