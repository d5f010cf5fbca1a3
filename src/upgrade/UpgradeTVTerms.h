#pragma once

// The vocabulary in which the request and model-contract steps are written. Every lookup
// here finds and never creates: a name matches a child element by its full or its local
// name, and a missing element on the way makes the lookup null, which every helper accepts
// and ignores, so a step goes on with its next operation. Namespaces are not compared:
// after the unification of request files every element lies in the root's namespace, and
// a model contract has one default namespace and no prefixes.
// Errors of the XML layer (Text() of an element holding elements, for one) pass through.

#include "platform/xml/XMLDoc.h"

#include <QString>
#include <QStringView>

#include <initializer_list>
#include <utility>

namespace tv::upgrade {

// The request elements below the root "Nyomtatvány".
// Either request: the registration request if there is one, else the change request.
IXMLNode EitherRequest(const IXMLDocument &Doc);
IXMLNode RegistrationRequest(const IXMLDocument &Doc);
IXMLNode ChangeRequest(const IXMLDocument &Doc);
IXMLNode ReservationRequest(const IXMLDocument &Doc);
// Either request, only when that is the change request: a root holding both requests gets
// nothing here.
IXMLNode EitherRequestIfChange(const IXMLDocument &Doc);
// Either request, otherwise the name-reservation request.
IXMLNode AnyRequest(const IXMLDocument &Doc);
bool IsRegistrationRequest(const IXMLNode &Request);
bool IsChangeRequest(const IXMLNode &Request);

// The first child element named Name; null when there is none or X is null.
IXMLNode Child(const IXMLNode &X, const QString &Name);
// The first child of each name in turn, from X.
IXMLNode Path(const IXMLNode &X, std::initializer_list<QString> Names);

// Removes X's first child element Y, once.
void DeleteFirst(const IXMLNode &X, const QString &Y);
// Removes X's child elements Y while there is one.
void RemoveEvery(const IXMLNode &X, const QString &Y);
// Removes X's first child element of each name, in turn.
void DeleteEach(const IXMLNode &X, std::initializer_list<QString> Names);
// Removes every child element of each name, in turn.
void RemoveEach(const IXMLNode &X, std::initializer_list<QString> Names);
// Renames X's first child element Old to New (RenameNode: attributes and content move).
void RenameFirst(const IXMLNode &X, const QString &Old, const QString &New);

// X's first child element Name, or a new one appended as X's last child when it has none.
IXMLNode Ensure(const IXMLNode &X, const QString &Name);
// A new element Name as X's last child, whether or not X already has one.
IXMLNode Append(const IXMLNode &X, const QString &Name);
// The text of X; empty when X is null.
QString TextOf(const IXMLNode &X);
// Sets X's text to the empty text; X stays. Nothing when X is null.
void Empty(const IXMLNode &X);
// Removes every child node of X (elements, text and all); X stays.
void Clear(const IXMLNode &X);
// Appends a copy of Node, with its attributes and descendants, as Target's last child.
void AppendDeepCopy(const IXMLNode &Node, const IXMLNode &Target);

struct TTextMapping
{
    QStringView Old;
    QStringView New;
};
// Replaces X's text by the New of the row whose Old equals it exactly; any other text stays.
void MapText(const IXMLNode &X, std::initializer_list<TTextMapping> Table);

// The position of Node among its parent's child nodes, from 0.
int PositionOf(const IXMLNode &Node);
// A new element Name in Parent's namespace and with its prefix, at Position (-1 appends),
// holding Text when it is not empty.
IXMLNode NewElement(const IXMLNode &Parent, const QString &Name, int Position, const QString &Text = QString());
// Takes Node out of its parent and inserts it at Position of NewParent.
void MoveTo(const IXMLNode &Node, const IXMLNode &NewParent, int Position);
// Takes T out of its parent and puts it right before P.
void MoveBefore(const IXMLNode &T, const IXMLNode &P);
// Puts X's first child element Y into a new element Wrapper standing where Y stood.
void WrapFirst(const IXMLNode &X, const QString &Y, const QString &Wrapper);

// Visits the child nodes of X by position over the count taken before the first visit,
// those for which Match holds.
template<typename M, typename F>
void ForEachChildWhere(const IXMLNode &X, M &&Match, F &&Visit)
{
    if (!X)
        return;
    const IXMLNodeList children = X.ChildNodes();
    const int count = children.Count();
    for (int i = 0; i < count; ++i) {
        const IXMLNode c = children.Get(i);
        if (Match(c))
            Visit(c);
    }
}

// Every child node, whatever its name or type; a lookup below a text or comment finds nothing.
template<typename F>
void ForEachChildNode(const IXMLNode &X, F &&Visit)
{
    ForEachChildWhere(X, [](const IXMLNode &) { return true; }, std::forward<F>(Visit));
}

// Sub-sections: the children whose full name is exactly "Alrovat" (a prefixed one is not).
template<typename F>
void ForEachSubSection(const IXMLNode &X, F &&Visit)
{
    ForEachChildWhere(X, [](const IXMLNode &c) { return c.NodeName() == QLatin1String("Alrovat"); },
                      std::forward<F>(Visit));
}

// Sub-sections by local name: "Alrovat" with any prefix.
template<typename F>
void ForEachSubSectionByLocalName(const IXMLNode &X, F &&Visit)
{
    ForEachChildWhere(
        X, [](const IXMLNode &c) { return c.NodeType() == ntElement && c.LocalName() == QLatin1String("Alrovat"); },
        std::forward<F>(Visit));
}

enum class TNameMatch { FullName, LocalName };

// Activity items of a "CégTevékenységiKöre": its "Alrovat" and "Alrovat1" children.
template<typename F>
void ForEachActivityItem(const IXMLNode &X, TNameMatch By, F &&Visit)
{
    ForEachChildWhere(
        X,
        [By](const IXMLNode &c) {
            if (c.NodeType() != ntElement)
                return false;
            const QString name = By == TNameMatch::FullName ? c.NodeName() : c.LocalName();
            return name == QLatin1String("Alrovat") || name == QLatin1String("Alrovat1");
        },
        std::forward<F>(Visit));
}

} // namespace tv::upgrade
