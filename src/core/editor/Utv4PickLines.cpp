/*
 * Builds pick lists from XML documents and keeps the second documents that the pickers read. Each
 * line-adding function gives Walk a visitor that chooses elements by local name; Listed then
 * formats the element's text and stores both in a TtvPickLines. That class holds texts and
 * elements in two parallel lists in collation order, with a set of case-folded texts beside them
 * to refuse duplicates. The second documents sit apart in one shared static pair, reached through
 * plain getters and setters.
 */
#include "core/editor/Utv4PickLines.h"

#include "core/model/UDocUtils.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <exception>

using namespace Qt::Literals::StringLiterals;

namespace tv {

const QCollator &HungarianCollator()
{
    // Built on the first call and shared from then on; Add depends on every comparison using the
    // same settings, as its binary search needs one fixed order.
    static const QCollator collator = [] {
        QCollator c{QLocale(QLocale::Hungarian, QLocale::Hungary)};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator;
}

namespace {

IXMLNode Child(const IXMLNode &Node, const QString &Name)
{
    // A null node or one without children gives a null node, so nested calls such as
    // Child(Child(f, a), b) need no check between the steps.
    if (Node.IsNull() || !Node.HasChildNodes())
        return {};
    return Node.ChildNodes().FindNode(Name);
}

QString ChildText(const IXMLNode &Node, const QString &Name)
{
    // A missing child and an empty one both read as an empty text.
    const IXMLNode child = Child(Node, Name);
    return child.IsNull() ? QString() : child.Text();
}

// Walks the element children of Node in document order; Visit answers true for an
// element it has listed, which is then not searched further.
template <typename F> void Walk(const IXMLNode &Node, F &&Visit)
{
    for (IXMLNode child = Node.FirstChild(); !child.IsNull(); child = child.NextSibling()) {
        if (child.NodeType() != ntElement)
            continue;
        // Recursion goes one call deeper per level of nesting, and only below elements the visitor
        // declined.
        if (!Visit(child))
            Walk(child, Visit);
    }
}

// Runs Make for an element of one of the names; a failure leaves the element out.
template <typename F>
bool Listed(const IXMLNode &Element, TtvPickLines &Lines, F &&Make)
{
    QString text;
    try {
        text = Make(Element);
    } catch (const std::exception &) {
        // Drops the text so that the emptiness test below skips this element while the walk goes
        // on with the next.
        text.clear();
    }
    if (!text.isEmpty())
        Lines.Add(text, Element);
    // True even when nothing was added, be it for an empty text, a duplicate or a failure: the
    // name matched, so Walk must not look for lines inside the element.
    return true;
}

bool HasNonBlankText(const IXMLNode &Node)
{
    // Looks at direct children only; text nested deeper does not count.
    for (IXMLNode child = Node.FirstChild(); !child.IsNull(); child = child.NextSibling())
        if (child.NodeType() == ntElement && child.IsTextElement() && !child.Text().trimmed().isEmpty())
            return true;
    return false;
}

struct TSecondDocuments
{
    IXMLDocument Person;
    IXMLDocument Firm;
};

TSecondDocuments &SecondDocuments()
{
    static TSecondDocuments docs;
    return docs;
}

} // namespace

void TtvPickLines::Clear()
{
    // All three go together: a folded text left behind would make Add refuse a line that is no
    // longer listed.
    FTexts.clear();
    FElements.clear();
    FFolded.clear();
}

bool TtvPickLines::Add(const QString &Text, const IXMLNode &Element)
{
    // Equal without regard to case is equal once folded: a look-up, not a walk of the
    // lines, so a client base of thousands is listed at once.
    QString folded = Text.toCaseFolded();
    if (FFolded.contains(folded))
        return false;
    FFolded.insert(std::move(folded));
    const QCollator &collator = HungarianCollator();
    // Finds the first line not sorting before Text. With "Csaba" listed, "Cukor" gets index 0,
    // because Hungarian sorts "cs" as a letter after "c".
    const auto at = std::lower_bound(FTexts.cbegin(), FTexts.cend(), Text,
                                     [&](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
    const auto index = at - FTexts.cbegin();
    // The same index goes into both lists, which is what ties a text to its element.
    FTexts.insert(index, Text);
    FElements.insert(index, Element);
    return true;
}

IXMLNode TtvPickLines::ElementOf(const QString &Text) const
{
    // Case counts here, unlike in Add: with "Kiss" listed, "KISS" is refused by Add and also finds
    // no element.
    const auto index = FTexts.indexOf(Text);
    return index < 0 ? IXMLNode() : FElements.at(index);
}

void AddPersonLines(const IXMLNode &Root, TtvPickLines &Lines)
{
    Walk(Root, [&](const IXMLNode &e) {
        if (e.LocalName() != u"Személymutató"_s)
            return false;
        return Listed(e, Lines, [](const IXMLNode &p) {
            return ChildText(p, u"Név"_s).trimmed().isEmpty() ? QString() : FormatNaturalPersonNode(p);
        });
    });
}

void AddFirmLines(const IXMLNode &Root, TtvPickLines &Lines)
{
    Walk(Root, [&](const IXMLNode &e) {
        if (e.LocalName() != u"Cégmutató"_s)
            return false;
        return Listed(e, Lines, [](const IXMLNode &f) {
            const IXMLNode id = Child(f, u"CégAzonosító"_s);
            // Returning an empty text is how a formatter tells Listed to leave the element out.
            if (ChildText(id, u"Név"_s).trimmed().isEmpty() || !HasNonBlankText(Child(id, u"TagoltCím"_s)))
                return QString();
            return FormatCompanyNode(f);
        });
    });
}

void AddFoundingPersonLines(const IXMLNode &Root, TtvPickLines &Lines)
{
    Walk(Root, [&](const IXMLNode &e) {
        const QString name = e.LocalName();
        if (name != u"TermészetesSzemély"_s && name != u"Cégvezető"_s && name != u"KépviseletreJogosult"_s)
            return false;
        return Listed(e, Lines, [](const IXMLNode &p) {
            QString text = ChildText(p, u"Név"_s);
            if (text.isEmpty())
                return text;
            const QString address = FormatAddressNode(Child(Child(p, u"Lakcím"_s), u"TagoltCím"_s));
            if (!address.isEmpty())
                text += u"; "_s + address;
            return text;
        });
    });
}

void AddFoundingFirmLines(const IXMLNode &Root, TtvPickLines &Lines)
{
    Walk(Root, [&](const IXMLNode &e) {
        if (e.LocalName() != u"Cégmutató"_s)
            return false;
        return Listed(e, Lines, [](const IXMLNode &f) {
            QString text = ChildText(f, u"Elnevezés"_s).trimmed();
            const IXMLNode seat = Child(Child(f, u"Székhely"_s), u"TagoltCím"_s);
            // Name and seat are both required, the numbers optional: name "A", no register number,
            // "Cégjegyzékszám" 1 and seat "B" give "A; cjsz.: 1; B".
            const QString address = seat.IsNull() ? QString() : FormatAddressNode(seat);
            if (text.isEmpty() || address.isEmpty())
                return QString();
            const QString registerNo = ChildText(f, u"NyilvántartásiSzám"_s).trimmed();
            if (!registerNo.isEmpty())
                text += u"; ny. sz.: "_s + registerNo;
            const QString regNo = ChildText(f, u"Cégjegyzékszám"_s).trimmed();
            if (!regNo.isEmpty())
                text += u"; cjsz.: "_s + regNo;
            text += u"; "_s + address;
            return text;
        });
    });
}

bool IsModelContractDocument(const IXMLDocument &Doc)
{
    // The null tests come first because the root's name can be read only once document and root
    // exist.
    return !Doc.IsNull() && !Doc.DocumentElement().IsNull()
        && Doc.DocumentElement().LocalName() == u"SzerződésMinta"_s;
}

bool IsFoundingDocument(const IXMLDocument &Doc)
{
    return !Doc.IsNull() && !Doc.DocumentElement().IsNull()
        && Doc.DocumentElement().LocalName() == u"LétesítőOkirat"_s;
}

IXMLDocument PersonPickerSecondDocument() { return SecondDocuments().Person; }
void SetPersonPickerSecondDocument(const IXMLDocument &Doc) { SecondDocuments().Person = Doc; }
IXMLDocument FirmPickerSecondDocument() { return SecondDocuments().Firm; }
void SetFirmPickerSecondDocument(const IXMLDocument &Doc) { SecondDocuments().Firm = Doc; }

void ReleasePickerSecondDocuments()
{
    // Replaces both with empty documents, so the getters stay usable afterwards.
    SecondDocuments() = TSecondDocuments{};
}

} // namespace tv
