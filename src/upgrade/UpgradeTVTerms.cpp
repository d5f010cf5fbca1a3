/*
 * Finds the requests below the document root and supplies the small lookups and edits that the
 * upgrade steps are built from. Lookups go through Child, which answers a null node with null, so
 * a chain of names needs no test at each level, and the deleting and renaming helpers do nothing
 * when their place is missing. No state is kept between calls; the tree is changed through the
 * nodes passed in.
 */
#include "upgrade/UpgradeTVTerms.h"

#include "core/model/UpgradeDocCommon.h"

namespace tv::upgrade {

namespace {

const QString SRegistration = QStringLiteral("CégbejegyzésiKérelem");
const QString SChange = QStringLiteral("VáltozásbejegyzésiKérelem");
const QString SReservation = QStringLiteral("NévfoglalásiKérelem");

IXMLNode RootChild(const IXMLDocument &Doc, const QString &Name)
{
    return Child(Doc.DocumentElement(), Name);
}

} // namespace

IXMLNode EitherRequest(const IXMLDocument &Doc)
{
    // A registration wins if the document holds both kinds. Reservations are not considered.
    const IXMLNode registration = RegistrationRequest(Doc);
    return registration ? registration : ChangeRequest(Doc);
}

IXMLNode RegistrationRequest(const IXMLDocument &Doc)
{
    return RootChild(Doc, SRegistration);
}

IXMLNode ChangeRequest(const IXMLDocument &Doc)
{
    return RootChild(Doc, SChange);
}

IXMLNode ReservationRequest(const IXMLDocument &Doc)
{
    return RootChild(Doc, SReservation);
}

IXMLNode EitherRequestIfChange(const IXMLDocument &Doc)
{
    const IXMLNode r = EitherRequest(Doc);
    return IsChangeRequest(r) ? r : IXMLNode();
}

IXMLNode AnyRequest(const IXMLDocument &Doc)
{
    const IXMLNode r = EitherRequest(Doc);
    return r ? r : ReservationRequest(Doc);
}

bool IsRegistrationRequest(const IXMLNode &Request)
{
    // The null test comes first, so a missing request answers false.
    return Request && Request.LocalName() == SRegistration;
}

bool IsChangeRequest(const IXMLNode &Request)
{
    return Request && Request.LocalName() == SChange;
}

IXMLNode Child(const IXMLNode &X, const QString &Name)
{
    return X ? X.ChildNodes().FindNode(Name) : IXMLNode();
}

IXMLNode Path(const IXMLNode &X, std::initializer_list<QString> Names)
{
    IXMLNode n = X;
    // Follows the first match at each level and does not try a later sibling when the next name is
    // missing below it. With no names, X itself comes back.
    for (const QString &name : Names)
        n = Child(n, name);
    return n;
}

void DeleteFirst(const IXMLNode &X, const QString &Y)
{
    if (const IXMLNode y = Child(X, Y))
        X.ChildNodes().Remove(y);
}

void RemoveEvery(const IXMLNode &X, const QString &Y)
{
    // Looks the name up again after each removal, until none is left.
    while (const IXMLNode y = Child(X, Y))
        X.ChildNodes().Remove(y);
}

void DeleteEach(const IXMLNode &X, std::initializer_list<QString> Names)
{
    for (const QString &name : Names)
        DeleteFirst(X, name);
}

void RemoveEach(const IXMLNode &X, std::initializer_list<QString> Names)
{
    for (const QString &name : Names)
        RemoveEvery(X, name);
}

void RenameFirst(const IXMLNode &X, const QString &Old, const QString &New)
{
    if (const IXMLNode y = Child(X, Old))
        RenameNode(y, New);
}

IXMLNode Ensure(const IXMLNode &X, const QString &Name)
{
    const IXMLNode y = Child(X, Name);
    // Append does not test X, so X must not be null here.
    return y ? y : Append(X, Name);
}

IXMLNode Append(const IXMLNode &X, const QString &Name)
{
    return NewElement(X, Name, -1);
}

QString TextOf(const IXMLNode &X)
{
    return X ? X.Text() : QString();
}

void Empty(const IXMLNode &X)
{
    if (X)
        X.SetText(QString());
}

void Clear(const IXMLNode &X)
{
    if (X)
        X.ChildNodes().Clear();
}

void AppendDeepCopy(const IXMLNode &Node, const IXMLNode &Target)
{
    if (Node.NodeType() != ntElement) {
        Target.ChildNodes().Add(Node.CloneNode(true));
        return;
    }
    // Built below Target rather than cloned, so that the copy declares no namespace that
    // is already in force where it lands.
    const IXMLNode copy = Target.AddChild(Node.NodeName(), Node.NamespaceURI());
    CopyAttributes(Node, copy, true);
    CopyChildNodes(Node, copy, false);
}

void MapText(const IXMLNode &X, std::initializer_list<TTextMapping> Table)
{
    if (!X)
        return;
    const QString text = X.Text();
    // The first matching row decides, and the text is read once: with rows A to B and B to C, A
    // ends as B.
    for (const TTextMapping &row : Table)
        if (text == row.Old) {
            X.SetText(row.New.toString());
            return;
        }
}

int PositionOf(const IXMLNode &Node)
{
    // Node must have a parent.
    return Node.ParentNode().ChildNodes().IndexOf(Node);
}

IXMLNode NewElement(const IXMLNode &Parent, const QString &Name, int Position, const QString &Text)
{
    // An unprefixed name takes the parent's namespace and prefix.
    const IXMLNode e = Parent.AddChild(Name, Position);
    if (!Text.isEmpty())
        e.SetText(Text);
    return e;
}

void MoveTo(const IXMLNode &Node, const IXMLNode &NewParent, int Position)
{
    // Position counts after this removal: within one parent holding a, b, c, moving a to 2 gives
    // b, c, a.
    Node.ParentNode().ChildNodes().Remove(Node);
    NewParent.ChildNodes().Insert(Position, Node);
}

void MoveBefore(const IXMLNode &T, const IXMLNode &P)
{
    T.ParentNode().ChildNodes().Remove(T);
    // P's position is taken after T is gone. With T at 0 and P at 2 in one parent, P is then at 1
    // and T goes in there.
    P.ParentNode().ChildNodes().Insert(PositionOf(P), T);
}

void WrapFirst(const IXMLNode &X, const QString &Y, const QString &Wrapper)
{
    const IXMLNode y = Child(X, Y);
    if (!y)
        return;
    // The wrapper takes over the index that y had, so its siblings keep their order.
    const int p = X.ChildNodes().Remove(y);
    NewElement(X, Wrapper, p).ChildNodes().Add(y);
}

} // namespace tv::upgrade
