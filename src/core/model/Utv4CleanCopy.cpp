#include "core/model/Utv4CleanCopy.h"

#include "core/model/VerString.h"

#include "core/model/Utv4Document.h"
#include "core/model/Utv4NodeHandler.h"
#include "platform/rtl/Exception.h"

#include <QStringList>

namespace tv {

namespace {

bool Kept(TtvDocument *Source, const IXMLNode &Node)
{
    TtvNodeHandler *h = Source->GetHandler(Node);
    return h && (h->Mandatory() || h->Changed() || h->MustKeep());
}

void CopyNodes(TtvDocument *Source, const IXMLNode &SourceParent, IXMLNode &TargetParent, const QString &Namespace);

void CopyAttributes(TtvDocument *Source, const IXMLNode &SourceElement, IXMLNode &TargetElement)
{
    const IXMLNodeList attrs = SourceElement.AttributeNodes();
    for (int i = 0, n = attrs.Count(); i < n; ++i) {
        const IXMLNode a = attrs.Get(i);
        if (Kept(Source, a))
            TargetElement.SetAttribute(a.NodeName(), a.Text());
    }
}

void CopyNodes(TtvDocument *Source, const IXMLNode &SourceParent, IXMLNode &TargetParent, const QString &Namespace)
{
    IXMLNodeList targetNodes = TargetParent.ChildNodes();
    for (IXMLNode n = SourceParent.FirstChild(); n; n = n.NextSibling()) {
        switch (n.NodeType()) {
        case ntComment: targetNodes.Insert(-1, TargetParent.OwnerDocument().CreateComment(n.Text())); break;
        case ntElement: {
            if (!Kept(Source, n))
                break;
            IXMLNode element = TargetParent.AddChild(n.NodeName(), Namespace);
            const IXMLNode first = n.FirstChild();
            if (first && first.NodeType() == ntText && !first.NextSibling())
                element.SetText(first.Text());
            CopyNodes(Source, n, element, Namespace);
            CopyAttributes(Source, n, element);
            break;
        }
        default: break; // text travels with its element
        }
    }
}

} // namespace

QString SZMNamespaceURI()
{
    return QStringLiteral("Tarvello_") + ProgramVersion3();
}

QString SZMSchemaLocation()
{
    return SZMNamespaceURI() + QStringLiteral(" Szerzodesminta_%1.xsd").arg(ProgramVersion3());
}

QString SZMStylesheetHref()
{
    return QString();
}

bool CleanCopyDocument(TtvDocument *Source, IXMLDocument Target, const QString &Namespace,
                       const QString &XsiNamespace, const QString &SchemaLocation, const QString &StylesheetHref)
{
    try {
        if (!Source || !Target)
            throw Exception(QStringLiteral("Nincs forrás- vagy céldokumentum"));
        const IXMLDocument source = Source->XMLDocument();
        Target.SetEncoding(source.Encoding());
        IXMLNodeList top = Target.ChildNodes();
        IXMLNode root;
        for (IXMLNode n = source.Node().FirstChild(); n; n = n.NextSibling()) {
            switch (n.NodeType()) {
            case ntElement:
                root = Target.CreateElement(n.LocalName(), Namespace);
                top.Insert(-1, root);
                if (!XsiNamespace.isEmpty())
                    root.SetAttribute(QStringLiteral("xmlns:xsi"), XsiNamespace);
                if (!SchemaLocation.isEmpty())
                    root.SetAttribute(QStringLiteral("xsi:schemaLocation"), SchemaLocation);
                break;
            case ntComment: top.Insert(-1, Target.CreateComment(n.Text())); break;
            default: break; // the target has its own declaration
            }
        }
        if (!root)
            throw EXMLDocError(QStringLiteral("A dokumentumnak nincs gyökéreleme"));
        // Children take the root's namespace, which is "" when it has none.
        CopyNodes(Source, source.DocumentElement(), root, root.NamespaceURI());
        if (!StylesheetHref.isEmpty())
            top.Insert(1, Target.CreateProcessingInstruction(
                              QStringLiteral("xml-stylesheet"),
                              QStringLiteral("type=\"text/xsl\" href=\"%1\"").arg(StylesheetHref)));
        return true;
    } catch (const Exception &) {
        return false;
    }
}

} // namespace tv
