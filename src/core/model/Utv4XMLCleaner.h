#pragma once

// The clean copy of a request or founding document that is written to disk: only the
// elements and attributes that matter, each element under the prefix of the registry
// schema module that declares it, and only the namespace declarations that are used.
// The source document is never changed.

#include "platform/xml/XMLDoc.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <utility>
#include <vector>

namespace tv {

class TtvDocument;
class TtvNodeHandler;

// The W3C XML Schema instance namespace ("xmlns:xsi" of every exported root).
inline QString XsiNamespaceURI()
{
    return QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
}

// What one kind of document exports to.
struct TXMLCleanerConfig
{
    QString DocumentEncoding;       // "UTF-8" when empty
    QString DocumentNamespace;      // default namespace of the root
    QString XSDLocation;            // written after the namespace in xsi:schemaLocation
    QString StylesheetURL;          // href of the xml-stylesheet instruction; none when empty
    QString NamespacesListResource; // prefix -> namespace URI
    QString PathPrefixesResource;   // element path hash -> prefix
};

struct TXSDNamespace
{
    QString Prefix;
    QString NamespaceURI;
    friend bool operator==(const TXSDNamespace &, const TXSDNamespace &) = default;
};

// The schema modules' namespaces, in the order of their resource.
class TXSDNamespacesList : public QList<TXSDNamespace>
{
public:
    using QList<TXSDNamespace>::QList;
    // Resources are zlib streams of a JSON object of strings: prefix -> URI.
    // Raises tv::Exception when the resource is missing or damaged.
    void LoadFromZResource(const QString &ResourceName);
    void LoadFromZStream(const QByteArray &Stream);
};

// Which prefix each element path takes, keyed by the path's hash.
class TXSDPathPrefixes
{
public:
    TXSDPathPrefixes() = default;
    // Raises tv::Exception when the resource is missing or damaged.
    explicit TXSDPathPrefixes(const QString &ResourceName);
    // A zlib stream of a JSON object of strings: hexadecimal path hash -> prefix; when two
    // members give the same hash the first one stays.
    void LoadFromZStream(const QByteArray &Stream);

    // lookup3 hashlittle over the path's UTF-16LE bytes, initial value 0, except that the
    // three registers start at DEADBEEF + 4 x (length in bytes): the hashes of the
    // registry's path tables were computed that way.
    static qint32 PathHash(const QString &Path);
    // The prefix of the path; empty when the path has none.
    QString PrefixOf(const QString &Path) const { return FHashToPrefixDictionary.value(PathHash(Path)); }
    int Count() const { return int(FHashToPrefixDictionary.size()); }

private:
    QHash<qint32, QString> FHashToPrefixDictionary;
};

// One export: create, call CloneToCleanXMLDocument once, free.
class TXMLCleaner
{
public:
    // Loads the configuration's two resources; raises tv::Exception when one is missing or damaged.
    explicit TXMLCleaner(const TXMLCleanerConfig &Config);
    // With the lists given instead of the configuration's resources.
    TXMLCleaner(const TXMLCleanerConfig &Config, TXSDNamespacesList NamespacesList, TXSDPathPrefixes PathPrefixes);

    const TXMLCleanerConfig &Config() const { return FConfig; }

    // Builds the clean copy of Source's XML document into a new document in Target.
    // False when anything raised on the way (Target then holds what was built).
    bool CloneToCleanXMLDocument(TtvDocument *Source, IXMLDocument &Target);

    // "/" followed by the local names from the root element down to Element.
    static QString ElementPath(const IXMLNode &Element);

private:
    void CopyDocumentNodes(TtvDocument *Source, IXMLDocument &Target);
    void DeclareNamespaces(IXMLNode Root);
    // One element path met in this export, with what the copy of an element there takes;
    // an export meets each path of a large document many times and so works it out once.
    struct TPathStep
    {
        QString Path;
        // The local name under the path's prefix. It carries the namespace only where the
        // name alone would not give the same one under the parent's copy: a prefixed name
        // gives it (the root declares every prefix), and so does an unprefixed one below an
        // unprefixed parent (the root's default namespace). Looking the namespace up costs
        // more than the element.
        TXMLElementName Name;
        std::vector<std::pair<QString, int>> Children; // local name, step; in the order met
        bool Prefixed = false;
    };
    // The step of the child LocalName under the step Parent, made on first use. Hint is
    // where the previous sibling's was found among Parent's children.
    int ChildStep(int Parent, const QString &LocalName, int &Hint);
    void CopyChildNodes(TtvDocument *Source, const IXMLNode &SourceParent, int SourceStep, IXMLNode TargetParent);
    void CopyElement(TtvDocument *Source, TtvNodeHandler *SourceHandler, int ParentStep, int &StepHint,
                     IXMLNode TargetParent);
    void CopyAttributes(TtvDocument *Source, const IXMLNode &SourceElement, IXMLNode TargetElement);
    // The text of an element that holds text in more than one piece (CDATA, comments).
    void CopyTextPieces(const IXMLNode &SourceElement, IXMLNode TargetElement);
    void RemoveUnusedNamespaces(IXMLNode Root);
    // Notes a text the copy takes over: one that a parse would refuse makes the export
    // parse its own serialisation at the end, to fail as a reader would.
    void NoteCopiedText(const QString &Text);
    void NoteCopiedComment(const QString &Text);

    TXMLCleanerConfig FConfig;
    // Prefixes that no exported element has used yet, with their declaration once looked up.
    QHash<QString, IXMLNode> FPrefixToXMLNodeDictionary;
    TXSDPathPrefixes FXSDPathPrefixes;
    TXSDNamespacesList FXSDNamespacesList;
    // The namespace each prefix has on the target root ("" = its default namespace).
    QHash<QString, QString> FRootNamespaces;
    std::vector<TPathStep> FPathSteps; // [0]: the source root
    bool FReadsBack = true;            // everything copied so far reads back as built
};

} // namespace tv
