/*
 * Edits XML trees in place for document upgrades: copies and renames elements, normalizes known
 * fields and completes amounts. The normalizers walk the tree recursively and stop descending at
 * an element they handle, so a match nested inside another match is not visited. Elements are
 * mostly recognised by local name, whatever their prefix. Nothing is undone when the DOM raises
 * midway, so a caller may be left with a partly changed tree.
 */
#include "core/model/UpgradeDocCommon.h"

#include "core/model/UDocUtilsPacking.h"

namespace tv {

// Collects the name and value pairs in source order and hands them to Target in one call.
void CopyAttributes(const IXMLNode &Source, const IXMLNode &Target, bool SkipXmlns)
{
    const IXMLNodeList attrs = Source.AttributeNodes();
    const int count = attrs.Count();
    QList<std::pair<QString, QString>> copied;
    copied.reserve(count);
    for (int i = 0; i < count; ++i) {
        const IXMLNode a = attrs.Get(i);
        const QString name = a.NodeName();
        // The whole name is compared, so a prefixed declaration such as "xmlns:x" does not match
        // and is copied.
        if (SkipXmlns && name.toLower() == QLatin1String("xmlns"))
            continue;
        copied.append({name, a.Text()});
    }
    Target.SetAttributes(copied);
}

// Walks the source depth first and appends as it goes. Target must not be Source or lie inside it,
// since the walk would then meet the nodes it has just added.
void CopyChildNodes(const IXMLNode &Source, const IXMLNode &Target, bool UseParentNamespace)
{
    IXMLDocument doc = Target.OwnerDocument();
    for (IXMLNode c = Source.FirstChild(); c; c = c.NextSibling()) {
        switch (c.NodeType()) {
        case ntElement: {
            // The recursion passes the new element as Target, so with UseParentNamespace the
            // namespace of the first Target spreads down the whole copied subtree.
            const QString ns = UseParentNamespace ? Target.NamespaceURI() : Source.NamespaceURI();
            const IXMLNode e = Target.AddChild(c.NodeName(), ns);
            // A default declaration copied along would contradict the namespace the element has
            // just taken from Target, so it is skipped in that case.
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
        // A fragment adds no level of its own; its children land directly in Target.
        case ntDocFragment: CopyChildNodes(c, Target, UseParentNamespace); break;
        // Siblings copied before the unknown node stay in Target.
        default: throw EXMLDocError(QStringLiteral("Hibás XML node típus."));
        }
    }
}

// Builds a second element and moves the content over in a fixed order: namespace declarations,
// child nodes, other attributes, and last the removal of the old element. Node has to have a
// parent. Afterwards the caller's Node still refers to the emptied old element, so the new one
// must be looked up again.
void RenameNode(const IXMLNode &Node, const QString &NewName)
{
    const IXMLNode parent = Node.ParentNode();
    IXMLNode renamed;
    if (parent.NodeType() == ntDocument) {
        // The document holds one element: build the new root detached, fill it, then
        // let it take the old root's place. A root has no parent namespace to take,
        // so it keeps its own.
        renamed = Node.OwnerDocument().CreateElement(NewName, Node.NamespaceURI());
    } else {
        // Inserted right behind the old element, the new one slides into its place on removal:
        // with Node at index 2 it is created at 3 and ends at 2.
        const int index = parent.ChildNodes().IndexOf(Node);
        renamed = parent.AddChild(NewName, index + 1);
    }

    // Namespace declarations go first, so the moved children and attributes find
    // their prefixes on the new element. A default declaration that disagrees with the
    // new element's own namespace would rebind the element itself once saved and
    // reloaded; the children that use it are re-declared as they move.
    const IXMLNodeList attrs = Node.AttributeNodes();
    const int attrCount = attrs.Count();
    for (int i = 0; i < attrCount; ++i) {
        const IXMLNode a = attrs.Get(i);
        if (a.Prefix() == QLatin1String("xmlns"))
            renamed.DeclareNamespace(a.LocalName(), a.Text());
        else if (a.NodeName() == QLatin1String("xmlns") && a.Text() == renamed.NamespaceURI())
            renamed.DeclareNamespace(QString(), a.Text());
    }

    IXMLNodeList newChildren = renamed.ChildNodes();
    for (IXMLNode c = Node.LastChild(); c;) {
        // Read before the move, because c leaves its old siblings once it is inserted under the
        // new element.
        const IXMLNode previous = c.PreviousSibling();
        // Going from the last child to the first and inserting at the front keeps the order: a, b,
        // c are moved as c, b, a and stand as a, b, c again.
        newChildren.Insert(0, c);
        c = previous;
    }
    // Attributes are set in their order; ours are values, nothing refers to the nodes.
    for (int i = 0; i < attrCount; ++i) {
        // Declarations were dealt with above; a default one that was left out there must not come
        // back as an ordinary attribute.
        const IXMLNode a = attrs.Get(i);
        if (a.Prefix() != QLatin1String("xmlns") && a.NodeName() != QLatin1String("xmlns"))
            renamed.SetAttribute(a.NodeName(), a.Text());
    }

    if (parent.NodeType() == ntDocument)
        Node.OwnerDocument().SetDocumentElement(renamed);
    else
        parent.ChildNodes().Remove(Node);
}

namespace {

// Filters before it cuts, so separators do not use up the length: "12345678-1-42" has 13
// characters but yields all 11 digits, "12345678142". Only ASCII digits count.
QString DigitsOnly(const QString &text, int maxLength)
{
    QString s;
    for (const QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            s += c;
    return s.left(maxLength);
}

} // namespace

void NormalizeTaxNumbersInTree(const IXMLNode &Node)
{
    const IXMLNodeList children = Node.ChildNodes();
    const int count = children.Count();
    for (int i = 0; i < count; ++i) {
        const IXMLNode c = children.Get(i);
        const QString name = c.LocalName();
        const bool taxNumber = name == QStringLiteral("Adószám");
        if (taxNumber || name == QStringLiteral("AdóazonosítóJel")) {
            const QString text = c.Text();
            const QString s = DigitsOnly(text, taxNumber ? 11 : 10);
            // Written only when the text differs, so a field already in order is not touched.
            if (s != text)
                c.SetText(s);
        } else {
            NormalizeTaxNumbersInTree(c);
        }
    }
}

void NormalizeAddressesInTree(const IXMLNode &Node)
{
    const IXMLNodeList children = Node.ChildNodes();
    const int count = children.Count();
    for (int i = 0; i < count; ++i) {
        const IXMLNode c = children.Get(i);
        if (c.LocalName() == QStringLiteral("TagoltCím")) {
            const IXMLNode country = c.ChildNodes().FindNode(QStringLiteral("Ország"));
            // An "Ország" that holds child elements is left alone, as setting its text is meant
            // for plain text elements.
            if (country && country.IsTextElement()) {
                const QString text = country.Text();
                // "HUN" becomes "HU", while a text of two characters or fewer stays as it is.
                if (text.size() > 2)
                    country.SetText(text.left(2));
            }
        } else {
            NormalizeAddressesInTree(c);
        }
    }
}

void NormalizeBirthDataInTree(const IXMLNode &Node)
{
    IXMLNodeList children = Node.ChildNodes();
    // Runs backwards because a removal shifts the later indexes; going forwards would skip the
    // sibling after each removed element.
    for (int i = children.Count() - 1; i >= 0; --i) {
        const IXMLNode c = children.Get(i);
        const QString name = c.LocalName();
        if (name == QStringLiteral("AnyjaNeve") || name == QStringLiteral("SzületésiHely")
            || name == QStringLiteral("SzületésiIdő") || name == QStringLiteral("SzületésiHelyÉsIdő"))
            children.Remove(c);
        else
            NormalizeBirthDataInTree(c);
    }
}

void NormalizePersonsInTree(const IXMLNode &Node)
{
    const IXMLNodeList children = Node.ChildNodes();
    const int count = children.Count();
    for (int i = 0; i < count; ++i) {
        const IXMLNode c = children.Get(i);
        // Only a direct child of the person is deleted; a "Tisztség" deeper down or outside a
        // person stays.
        if (c.LocalName() == QStringLiteral("TermészetesSzemély"))
            DeleteNamedChild(c, QStringLiteral("Tisztség"));
        else
            NormalizePersonsInTree(c);
    }
}

void CompleteAmountAndCurrency(const IXMLNode &Node, const QString &AmountName, const QString &WordsName,
                               const QString &CurrencyName)
{
    const IXMLNodeList children = Node.ChildNodes();
    const IXMLNode amount = children.FindNode(AmountName);
    if (!amount)
        return;
    const QString text = amount.Text();
    // Leaves before anything is created, so a blank amount does not add empty words and currency
    // elements.
    if (text.trimmed().isEmpty())
        return;
    const IXMLNode words = children.GetOrCreate(WordsName);
    const IXMLNode currency = children.GetOrCreate(CurrencyName);
    bool isInteger = false;
    const qint64 value = text.toLongLong(&isInteger);
    // A text that is no whole number, such as "1000,50", leaves the words as they were, yet the
    // currency is still set.
    if (isInteger)
        words.SetText(AmountInWords(value));
    currency.SetText(QStringLiteral("HUF"));
}

void DeleteNamedChild(const IXMLNode &Node, const QString &Name)
{
    IXMLNodeList children = Node.ChildNodes();
    const int i = children.IndexOf(Name);
    if (i >= 0)
        children.Delete(i);
}

int IndexOfLocalName(const IXMLNodeList &List, const QString &Name)
{
    const int count = List.Count();
    for (int i = 0; i < count; ++i) {
        const IXMLNode n = List.Get(i);
        const TNodeType t = n.NodeType();
        // The type is tested first, so text and comment nodes are passed over; the index returned
        // still counts them.
        if ((t == ntElement || t == ntAttribute) && n.LocalName() == Name)
            return i;
    }
    return -1;
}

} // namespace tv
