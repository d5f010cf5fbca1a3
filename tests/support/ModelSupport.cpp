/*
 * Small helpers over the XML nodes and handlers of the model. Set changes one node through its
 * handler, the name lists and Tree turn nodes into text that a test can compare in one step, and
 * RegisterAll walks a subtree to register its elements.
 */
#include "ModelSupport.h"

namespace tv::test {

using namespace Qt::Literals::StringLiterals;

void Set(TtvNodeHandler *Handler, const QString &Text)
{
    // The text goes in before the report, so that the handler finds the new value when it reacts.
    IXMLNode n = Handler->XMLNode();
    n.SetText(Text);
    Handler->ChildNodeChanged();
}

QStringList ChildNames(const IXMLNode &Node)
{
    QStringList names;
    for (IXMLNode c = Node.FirstChild(); c; c = c.NextSibling())
        names << c.NodeName();
    return names;
}

QStringList ChildLocalNames(const IXMLNode &Node)
{
    QStringList names;
    // Only comments are shortened; a null node ends the walk, so a node without children gives an
    // empty list.
    for (IXMLNode n = Node.FirstChild(); n; n = n.NextSibling())
        names << (n.NodeType() == ntComment ? u"#"_s : n.LocalName());
    return names;
}

// Calls itself for each child: an element a with x="1" around a b holding t becomes "a[x=1](b=t)".
// Attributes and children keep the order of the document, so a changed order changes the string.
QString Tree(const IXMLNode &Node)
{
    if (Node.NodeType() == ntComment)
        return u"#comment:"_s + Node.Text();
    QString s = Node.NodeName();
    QStringList attrs;
    const IXMLNodeList al = Node.AttributeNodes();
    for (int i = 0; i < al.Count(); ++i)
        attrs << al.Get(i).NodeName() + u'=' + al.Get(i).Text();
    if (!attrs.isEmpty())
        s += u'[' + attrs.join(u',') + u']';
    if (Node.IsTextElement())
        return s + u'=' + Node.Text();
    QStringList children;
    for (IXMLNode c = Node.FirstChild(); c; c = c.NextSibling())
        children << Tree(c);
    if (!children.isEmpty())
        s += u'(' + children.join(u';') + u')';
    return s;
}

void RegisterAll(TtvDocument *Document, const IXMLNode &Element)
{
    // The parent is registered before its children; texts and comments are passed over.
    Document->RegisterNode(Element);
    for (IXMLNode c = Element.FirstChild(); c; c = c.NextSibling())
        if (c.NodeType() == ntElement)
            RegisterAll(Document, c);
}

} // namespace tv::test
