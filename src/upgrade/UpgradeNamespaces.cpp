/*
 * Brings a request form whose parts lie in mixed namespaces into one namespace by copying it node
 * by node into a fresh document. A scan of the root's direct children decides whether that is
 * needed; a uniform form keeps its document object.
 */
#include "upgrade/UpgradeNamespaces.h"

#include "core/model/UpgradeDocCommon.h"

namespace tv::upgrade {

namespace {

bool NeedsUnifying(const IXMLNode &root)
{
    const QString ns = root.NamespaceURI();
    for (IXMLNode c = root.FirstChild(); c; c = c.NextSibling())
        if (c.NamespaceURI() != ns)
            return true;
    return false;
}

} // namespace

void UnifyFormNamespaces(IXMLDocument &Document)
{
    const IXMLNode root = Document.DocumentElement();
    if (!root || root.NodeName() != QStringLiteral("Nyomtatvány") || !NeedsUnifying(root))
        return;
    IXMLDocument rebuilt = IXMLDocument::Create(QStringLiteral("1.0"), Document.Encoding());
    for (IXMLNode top = Document.ChildNodes().First(); top; top = top.NextSibling()) {
        switch (top.NodeType()) {
        case ntElement: {
            const IXMLNode r = rebuilt.AddChild(top.NodeName(), top.NamespaceURI());
            CopyAttributes(top, r, true);
            CopyChildNodes(top, r, true);
            break;
        }
        case ntProcessingInstr:
            // The declaration is written anew by the rebuilt document.
            if (top.NodeName().toLower() != QLatin1String("xml"))
                rebuilt.ChildNodes().Add(rebuilt.CreateProcessingInstruction(top.NodeName(), top.Text()));
            break;
        case ntComment: rebuilt.ChildNodes().Add(rebuilt.CreateComment(top.Text())); break;
        default: break;
        }
    }
    // The swap comes last: until here everything is written to the rebuilt document, so a raise
    // part-way cannot hand the caller half a form.
    Document = rebuilt;
}

} // namespace tv::upgrade
