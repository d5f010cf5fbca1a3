/*
 * Provides the tree tools and the normalising rules that bring registry data into the shape a
 * change request takes. One group copies, renames, moves and filters nodes, and ConvertSection
 * chains the filters for a section. The other group reworks addresses, person indexes, positions
 * and firm ids, with one function for a single element and another that finds such elements below
 * a root and applies it. They edit the tree in place, so node lists and positions shift while they
 * work, and a renamed or moved node has to be taken from the return value.
 */
#include "request/OConvertTypes.h"

#include "core/model/UpgradeDocCommon.h"
#include "platform/rtl/Exception.h"
#include "request/Utv4ElementTypes.h"

namespace tv::request {

namespace {

const QString sAlrovatÁllapot = QStringLiteral("állapot");
const QString sHatályos = QStringLiteral("Hatályos");

const QString sÖsszetettCím = QStringLiteral("ÖsszetettCím");
const QString sTagoltCím = QStringLiteral("TagoltCím");
const QString sHely = QStringLiteral("Hely");
const QString sIrsz = QStringLiteral("Irsz");
const QString sOrszág = QStringLiteral("Ország");
const QString sConvertedAddressComment = QStringLiteral("Konvertált ÖsszetettCím");

const QString sSzemélymutató = QStringLiteral("Személymutató");
const QString sNév = QStringLiteral("Név");
const QString sSzületésiIdő = QStringLiteral("SzületésiIdő");
const QString sAnyjaNeve = QStringLiteral("AnyjaNeve");
const QString sAdóazonosítóJel = QStringLiteral("AdóazonosítóJel");
const QString sAdóazonosítóJelOrszág = QStringLiteral("AdóazonosítóJelOrszág");
const QString sKülföldiAdóazonosítóJel = QStringLiteral("KülföldiAdóazonosítóJel");
const QString sNincsAdóazonosítóJel = QStringLiteral("NincsAdóazonosítóJel");
const QString sLakóhely = QStringLiteral("Lakóhely");
const QString sKülföldiLakóhely = QStringLiteral("KülföldiLakóhely");

const QString sTisztség = QStringLiteral("Tisztség");
const QString sVezetőTisztségviselő = QStringLiteral("VezetőTisztségviselő");
const QString sTisztségviselő = QStringLiteral("Tisztségviselő");

const QString sCégAzonosító = QStringLiteral("CégAzonosító");
const QString sAdószám = QStringLiteral("Adószám");
const QString sAdószámOrszág = QStringLiteral("AdószámOrszág");
const QString sKülföldiAdószám = QStringLiteral("KülföldiAdószám");

const QString sHU = QStringLiteral("HU");

// The attributes a section keeps; FilterSectionAttributes deletes the others.
const QStringList &SectionAttributes()
{
    static const QStringList names{QStringLiteral("rovat"), QStringLiteral("fejléc")};
    return names;
}

// The status attribute sAlrovatÁllapot is not listed, so an entry loses it in this filter.
// RemoveNonCurrentEntries has to read it beforehand.
const QStringList &EntryAttributes()
{
    static const QStringList names{QStringLiteral("sorszám"),       QStringLiteral("AktuálisSorszám"),
                                   QStringLiteral("attrib"),        QStringLiteral("VáltozásIdeje"),
                                   QStringLiteral("Törölve"),       QStringLiteral("Módosítva")};
    return names;
}

// Compared with the element's whole text, so case and surrounding blanks count. "egyéb" is in both
// position lists.
const QStringList &LeadingPositions()
{
    static const QStringList names{
        QStringLiteral("intézőbizottsági tag"), QStringLiteral("igazgatósági tag"),
        QStringLiteral("igazgató elnök"),       QStringLiteral("igazgatóság elnöke"),
        QStringLiteral("ügyvezető"),            QStringLiteral("igazgatótanácsi tag"),
        QStringLiteral("vezérigazgató"),        QStringLiteral("egyéb")};
    return names;
}

const QStringList &OtherPositions()
{
    static const QStringList names{QStringLiteral("cégvezető"),       QStringLiteral("más munkavállaló"),
                                   QStringLiteral("tag"),             QStringLiteral("felügyelőbiztos"),
                                   QStringLiteral("végelszámoló"),    QStringLiteral("felszámoló"),
                                   QStringLiteral("egyéb")};
    return names;
}

// Blanks and control characters off both ends.
QString TrimBlanks(const QString &s)
{
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && s[b].unicode() <= 0x20)
        ++b;
    while (e > b && s[e - 1].unicode() <= 0x20)
        --e;
    return s.mid(b, e - b);
}

// A null node gives false, which lets callers pass the result of a lookup or FirstChild without
// testing it first.
bool IsElementNamed(const IXMLNode &node, const QString &name)
{
    return node && node.NodeType() == ntElement && node.NodeName() == name;
}

// Name of the child at Index, "" past the end.
QString NameAt(const IXMLNodeList &children, int index)
{
    // The empty name past the end equals no element name, so callers can probe the next position
    // without checking the count.
    return index >= 0 && index < children.Count() ? children[index].NodeName() : QString();
}

// Renames in place and hands back the element now standing where Node stood.
IXMLNode Rename(const IXMLNode &node, const QString &newName)
{
    // The node must have a parent. Its index is taken before the rename, because afterwards the
    // old handle may no longer be in the tree.
    const IXMLNode parent = node.ParentNode();
    const int index = parent.ChildNodes().IndexOf(node);
    RenameNode(node, newName);
    return parent.ChildNodes()[index];
}

bool IsNamespaceDeclaration(const QString &name)
{
    return name == QLatin1String("xmlns") || name.startsWith(QLatin1String("xmlns:"));
}

// Copies a node and what is below it into NewParent, creating the nodes through that parent's
// document, so source and target may belong to different documents. An empty name keeps the
// source's own; the recursion passes one, so a new name applies to the top element alone. The new
// node comes back in copy.
void CopyInto(const IXMLNode &source, const IXMLNode &newParent, const QString &name, IXMLNode &copy)
{
    IXMLDocument doc = newParent.OwnerDocument();
    if (source.NodeType() == ntComment) {
        copy = doc.CreateComment(source.Text());
        newParent.ChildNodes().Add(copy);
        return;
    }
    copy = newParent.AddChild(name.isEmpty() ? source.NodeName() : name);
    const IXMLNodeList attributes = source.AttributeNodes();
    const int attributeCount = attributes.Count();
    QList<std::pair<QString, QString>> copied;
    copied.reserve(attributeCount);
    for (int i = 0; i < attributeCount; ++i) {
        const IXMLNode a = attributes[i];
        // The copy lives in its new parent's namespace; carrying the source's
        // declarations over would move it out of it.
        if (IsNamespaceDeclaration(a.NodeName()))
            continue;
        copied.append({a.NodeName(), a.Text()});
    }
    copy.SetAttributes(copied);
    const IXMLNodeList children = source.ChildNodes();
    const int count = children.Count();
    // The copy is new, so the only text it can hold is the one put there last.
    IXMLNode lastText;
    for (int i = 0; i < count; ++i) {
        const IXMLNode child = children[i];
        switch (child.NodeType()) {
        case ntText:
        // "ab", an element and "cd" leave the element followed by "cd". Character data sections
        // arrive as plain text nodes.
        case ntCData: {
            // The last text wins, without disturbing the elements copied so far.
            IXMLNodeList copied = copy.ChildNodes();
            if (lastText)
                copied.Remove(lastText);
            lastText = doc.CreateTextNode(child.Text());
            copied.Add(lastText);
            break;
        }
        case ntElement:
        case ntComment: {
            IXMLNode sub;
            CopyInto(child, copy, QString(), sub);
            break;
        }
        default:
            // Processing instructions and entity references carry no data of the extract.
            break;
        }
    }
}

// Calls Operation for every descendant element named Name, without descending into it.
template<typename Operation>
void Walk(const IXMLNode &root, const QString &name, Operation operation)
{
    const IXMLNodeList children = root.ChildNodes();
    // The count is read again on each pass because the operation may change the tree. It has to
    // leave one node at index i, as replacing in place does, or the next sibling would be skipped.
    for (int i = 0; i < children.Count(); ++i) {
        const IXMLNode child = children[i];
        if (child.NodeType() != ntElement)
            continue;
        if (child.NodeName() == name)
            operation(child);
        else
            Walk(child, name, operation);
    }
}

// Case is ignored, so "hu" counts as well. An empty value does not count as Hungarian.
bool IsHungarianCountry(const IXMLNode &country)
{
    return country.Text().toUpper() == sHU;
}

} // namespace

// Returns the first direct child element of that name, or a null node, so the result serves as
// both the test and the value.
IXMLNode HasChild(const IXMLNode &Node, const QString &Name)
{
    for (IXMLNode c = Node.FirstChild(); c; c = c.NextSibling())
        if (IsElementNamed(c, Name))
            return c;
    return {};
}

// Changes the tree when the child is absent; use HasChild where a mere look is meant.
IXMLNode ChildOf(const IXMLNode &Node, const QString &Name)
{
    if (IXMLNode found = HasChild(Node, Name))
        return found;
    return Node.AddChild(Name);
}

// Returns the renamed element, or a null node when there was none. Use it instead of handles taken
// earlier.
IXMLNode RenameFirstChild(const IXMLNode &Node, const QString &OldName, const QString &NewName)
{
    const IXMLNode child = HasChild(Node, OldName);
    return child ? Rename(child, NewName) : IXMLNode();
}

IXMLNode CopyNodeAs(const IXMLNode &Source, const IXMLNode &NewParent, const QString &NewName)
{
    IXMLNode copy;
    CopyInto(Source, NewParent, NewName, copy);
    return copy;
}

// The index advances past kept nodes alone, since a deletion moves the next node into the same
// position. With a, x, y, b and the names a and b, x goes at index 1, then y at index 1, and b
// stays there. Works for attributes and children alike; text nodes are also tested by their node
// name.
void DeleteUnlistedNodes(IXMLNodeList Nodes, const QStringList &Names)
{
    int i = 0;
    while (i < Nodes.Count()) {
        if (Names.contains(Nodes[i].NodeName()))
            ++i;
        else
            Nodes.Delete(i);
    }
}

void FilterSectionAttributes(const IXMLNode &Section)
{
    DeleteUnlistedNodes(Section.AttributeNodes(), SectionAttributes());
}

void FilterEntryAttributes(const IXMLNode &Entry)
{
    DeleteUnlistedNodes(Entry.AttributeNodes(), EntryAttributes());
}

void RemoveNonCurrentEntries(const IXMLNode &Section)
{
    IXMLNodeList children = Section.ChildNodes();
    int i = 0;
    while (i < children.Count()) {
        const IXMLNode child = children[i];
        // An entry without the status attribute counts as current and stays.
        if (child.NodeType() == ntElement && child.HasAttribute(sAlrovatÁllapot)
            && child.Attribute(sAlrovatÁllapot) != sHatályos)
            children.Delete(i);
        else
            ++i;
    }
}

// The order matters: entries are chosen by their status first, because FilterEntryAttributes
// deletes that attribute.
void ConvertSection(const IXMLNode &Section, const QStringList &Keep)
{
    RemoveNonCurrentEntries(Section);
    FilterSectionAttributes(Section);
    const IXMLNodeList children = Section.ChildNodes();
    // The count can be fixed here, as the loop changes what is inside the entries and not the list
    // of entries.
    const int count = children.Count();
    for (int i = 0; i < count; ++i) {
        const IXMLNode entry = children[i];
        if (entry.NodeType() != ntElement)
            continue;
        FilterEntryAttributes(entry);
        DeleteUnlistedNodes(entry.ChildNodes(), Keep);
    }
}

// Looks one level deep. A section whose entries are themselves empty stays, and so does one that
// holds just a comment.
void RemoveEmptySections(const IXMLNode &Container)
{
    IXMLNodeList children = Container.ChildNodes();
    int i = 0;
    while (i < children.Count()) {
        if (children[i].HasChildNodes())
            ++i;
        else
            children.Delete(i);
    }
}

// Inserts a deep copy made for the target document and then takes the original out of its parent.
// The caller's handle still refers to the detached original, so go on with the returned node.
IXMLNode MoveNodeInto(const IXMLNode &Node, const IXMLNode &NewParent, int Index)
{
    const IXMLNode copy = NewParent.OwnerDocument().ImportNode(Node, true);
    NewParent.ChildNodes().Insert(Index, copy);
    if (const IXMLNode parent = Node.ParentNode())
        parent.ChildNodes().Remove(Node);
    return copy;
}

// Puts a structured address where the free-text one stood. "1051 Budapest, Fő utca 1." gives sIrsz
// "1051" and sHely "Budapest, Fő utca 1."; without a postal code the whole text goes into sHely.
IXMLNode ConvertCompositeAddress(const IXMLNode &Address)
{
    const IXMLNode parent = Address.ParentNode();
    if (!parent)
        throw EXMLDocError(QStringLiteral("A cím nem alakítható át: nincs szülő csomópontja"));
    QString text = Address.Text();
    // The new element takes this index and pushes the old one down by one. Once the old one is
    // removed, the siblings are back at their former positions, which the index loops of the
    // callers rely on.
    const int index = parent.ChildNodes().IndexOf(Address);
    const IXMLNode structured = parent.AddChild(sTagoltCím, index);
    const IXMLNode place = structured.AddChild(sHely);
    const int p = FindPostalCode(text);
    // The position counts from 1, with 0 for none, hence the p - 1 in the string calls.
    if (p > 0) {
        const QString code = text.mid(p - 1, 4);
        text.remove(p - 1, 4);
        // Index 0 puts the code ahead of sHely, which is already there.
        structured.AddChild(sIrsz, 0).SetText(code);
    }
    place.SetText(TrimBlanks(text));
    parent.ChildNodes().Remove(Address);
    // Inserted last at index 0, so the comment stands before the code and the place.
    structured.ChildNodes().Insert(0, parent.OwnerDocument().CreateComment(sConvertedAddressComment));
    return structured;
}

// Finds the first run of four digits that starts with 1 to 9 and returns its position counted from
// 1: "Bp. 1051" gives 5. A text shorter than four characters gives 0, as the loop does not start.
int FindPostalCode(const QString &Text)
{
    auto digit = [&](qsizetype i, char low) { return Text[i] >= QLatin1Char(low) && Text[i] <= QLatin1Char('9'); };
    for (qsizetype i = 0; i + 3 < Text.size(); ++i)
        if (digit(i, '1') && digit(i + 1, '0') && digit(i + 2, '0') && digit(i + 3, '0'))
            return int(i + 1);
    return 0;
}

// Walks the children with one cursor in the expected order: name, birth date, mother's name, tax
// id, its country, the no-tax-id mark, then the residences. Each is optional; one that is absent
// leaves the cursor where it is.
void NormalizePersonIndex(const IXMLNode &Person)
{
    if (!Person.HasChildNodes())
        return;
    IXMLNodeList children = Person.ChildNodes();
    int budget = 2; // address wrappers still allowed
    int i = 0;

    for (const QString &name : {sNév, sSzületésiIdő, sAnyjaNeve})
        if (NameAt(children, i) == name)
            ++i;

    IXMLNode taxId;
    // The node is kept for later, because its final name depends on the country that may follow
    // it.
    if (NameAt(children, i) == sAdóazonosítóJel)
        taxId = children[i++];

    IXMLNode country;
    if (NameAt(children, i) == sAdóazonosítóJelOrszág) {
        // Hungary is the default and its element is dropped. The cursor stays, as the next child
        // has moved into this position.
        if (IsHungarianCountry(children[i]))
            children.Delete(i);
        else
            country = children[i++];
    }

    if (country) {
        // A foreign tax id is kept as given, with its country.
        if (taxId)
            taxId = Rename(taxId, sKülföldiAdóazonosítóJel);
        Rename(country, sOrszág);
    } else if (taxId) {
        // An id that NormalizeTaxId accepts is written back in the form it leaves in value; one it
        // refuses is kept under the foreign name. An empty id stays as it is.
        QString value = TrimBlanks(taxId.Text());
        if (!value.isEmpty()) {
            if (NormalizeTaxId(value))
                taxId.SetText(value);
            else
                Rename(taxId, sKülföldiAdóazonosítóJel);
        }
    }

    if (NameAt(children, i) == sNincsAdóazonosítóJel)
        ++i;

    // Handles residences until two wrappers have been added or the children run out. Other
    // elements met on the way are passed over.
    while (i < children.Count() && budget > 0) {
        IXMLNode n = children[i];
        bool deleted = false;
        if (IsElementNamed(n, sÖsszetettCím))
            n = ConvertCompositeAddress(n);
        if (IsElementNamed(n, sTagoltCím)) {
            const IXMLNode countryOfAddress = HasChild(n, sOrszág);
            // An address without a country counts as a home address, and so does one with "HU" in
            // either case. A freshly converted free-text address has no country and thus lands in
            // sLakóhely.
            const QString wrapper = countryOfAddress && TrimBlanks(countryOfAddress.Text()).toUpper() != sHU
                                        ? sKülföldiLakóhely
                                        : sLakóhely;
            // Looks at the wrapper directly before this address, which decides whether the order
            // has to be corrected.
            if (i > 0 && NameAt(children, i - 1) == sKülföldiLakóhely) {
                if (wrapper == sLakóhely) {
                    // The home address goes before the foreign one already in place.
                    const IXMLNode home = Person.AddChild(sLakóhely, i - 1);
                    --budget;
                    // With foreign, n, x and i at 1, the new home element goes to 0 and n moves
                    // into it, leaving home, foreign, x. The step at the end then brings i to x.
                    MoveNodeInto(n, home, 0);
                } else {
                    // A second foreign address is dropped. The cursor must not advance, because
                    // the next child now stands at i.
                    children.Remove(n);
                    deleted = true;
                }
            } else {
                // The wrapper takes position i and the address, pushed to i + 1, moves into it, so
                // the following siblings keep their indexes.
                const IXMLNode wrapped = Person.AddChild(wrapper, i);
                --budget;
                MoveNodeInto(n, wrapped, 0);
            }
        } else if (IsElementNamed(n, sKülföldiLakóhely)) {
            // Already wrapped, so just the address inside is converted and the budget is not
            // touched.
            const IXMLNode first = n.FirstChild();
            if (IsElementNamed(first, sÖsszetettCím))
                ConvertCompositeAddress(first);
        }
        if (!deleted)
            ++i;
    }

    // Whatever follows the two residences has no place in a person index.
    while (children.Count() > i)
        children.Delete(i);
}

void NormalizePosition(const IXMLNode &Position)
{
    // Loops because there may be several nested elements of the same name.
    while (const IXMLNode nested = HasChild(Position, sTisztség))
        Position.ChildNodes().Remove(nested);
    // A position outside the list is removed, not replaced, so the element can end up with neither
    // kind of position.
    if (const IXMLNode leading = HasChild(Position, sVezetőTisztségviselő))
        if (!LeadingPositions().contains(leading.Text()))
            Position.ChildNodes().Remove(leading);
    if (const IXMLNode other = HasChild(Position, sTisztségviselő))
        if (!OtherPositions().contains(other.Text()))
            Position.ChildNodes().Remove(other);
}

void NormalizeFirmId(const IXMLNode &FirmId)
{
    if (const IXMLNode address = HasChild(FirmId, sÖsszetettCím))
        ConvertCompositeAddress(address);

    if (const IXMLNode country = HasChild(FirmId, sAdószámOrszág)) {
        // For a foreign number both elements are renamed and the function ends, so the Hungarian
        // number check does not touch it.
        if (!IsHungarianCountry(country)) {
            // A foreign tax number is kept as given, with its country.
            RenameFirstChild(FirmId, sAdószám, sKülföldiAdószám);
            Rename(country, sOrszág);
            return;
        }
        // Hungary is implied by the plain sAdószám, so the country goes and the number is checked
        // below like one given without a country.
        FirmId.ChildNodes().Remove(country);
    }

    if (const IXMLNode taxNumber = HasChild(FirmId, sAdószám)) {
        QString value = TrimBlanks(taxNumber.Text());
        if (!value.isEmpty()) {
            // An accepted number is written back as NormalizeTaxNumber left it in value; a refused
            // one keeps its text under the foreign name.
            if (NormalizeTaxNumber(value))
                taxNumber.SetText(value);
            else
                Rename(taxNumber, sKülföldiAdószám);
        }
    }
}

void NormalizePersonIndexes(const IXMLNode &Root)
{
    // Walk tests the elements below Root but not Root itself; to treat a single person index, call
    // NormalizePersonIndex on it.
    Walk(Root, sSzemélymutató, NormalizePersonIndex);
}

void NormalizePositions(const IXMLNode &Root)
{
    Walk(Root, sTisztség, NormalizePosition);
}

void NormalizeFirmIds(const IXMLNode &Root)
{
    Walk(Root, sCégAzonosító, NormalizeFirmId);
}

void ConvertCompositeAddresses(const IXMLNode &Root)
{
    // The replacement stands at the same index under the name sTagoltCím, so the walk goes on to
    // the next sibling without meeting it again.
    Walk(Root, sÖsszetettCím, ConvertCompositeAddress);
}

} // namespace tv::request
