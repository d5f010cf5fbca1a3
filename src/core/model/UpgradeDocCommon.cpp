#include "core/model/UpgradeDocCommon.h"

namespace tv {

void CopyAttributes(const IXMLNode &Source, const IXMLNode &Target, bool SkipXmlns)
{
    const IXMLNodeList attrs = Source.AttributeNodes();
    const int count = attrs.Count();
    for (int i = 0; i < count; ++i) {
        const IXMLNode a = attrs.Get(i);
        const QString name = a.NodeName();
        if (SkipXmlns && name.toLower() == QLatin1String("xmlns"))
            continue;
        Target.SetAttribute(name, a.Text());
    }
}

void CopyChildNodes(const IXMLNode &Source, const IXMLNode &Target, bool UseParentNamespace)
{
    IXMLDocument doc = Target.OwnerDocument();
    for (IXMLNode c = Source.FirstChild(); c; c = c.NextSibling()) {
        switch (c.NodeType()) {
        case ntElement: {
            const QString ns = UseParentNamespace ? Target.NamespaceURI() : Source.NamespaceURI();
            const IXMLNode e = Target.AddChild(c.NodeName(), ns);
            CopyAttributes(c, e, UseParentNamespace);
            CopyChildNodes(c, e, UseParentNamespace);
            break;
        }
        case ntText: Target.ChildNodes().Add(doc.CreateTextNode(c.Text())); break;
        case ntCData: Target.ChildNodes().Add(doc.CreateCDATASection(c.Text())); break;
        case ntComment: Target.ChildNodes().Add(doc.CreateComment(c.Text())); break;
        case ntEntityRef: Target.ChildNodes().Add(doc.CreateEntityReference(c.NodeName())); break;
        case ntProcessingInstr:
            Target.ChildNodes().Add(doc.CreateProcessingInstruction(c.NodeName(), c.Text()));
            break;
        case ntDocFragment: CopyChildNodes(c, Target, UseParentNamespace); break;
        default: throw EXMLDocError(QStringLiteral("Hibás XML node típus."));
        }
    }
}

} // namespace tv
