/*
 * Builds a tree of handlers over an XML element and answers questions about its data. Create calls
 * Bind, which ties the new handler to its element, then BindChildren, which works through the
 * child table and recurses through the factory of the row's class. The running index links these
 * steps: a row takes its element there, and anything left past it makes the binding fail. Later,
 * DoQueryState adds the class's rule to the inherited checks, while HasData walks the same tree
 * without changing it.
 */
#include "founding/Utv4LOXMLBase.h"

#include "core/model/UDocUtils.h"
#include "core/model/Utv4Document.h"
#include "core/model/Utv4XMLGenerator.h"
#include "founding/Utv4LONamedSequence.h"


namespace tv::founding {

TLOParentedNodeHandler::TLOParentedNodeHandler() : TtvNodeHandler() {}

// The sequences go first; they neither free nor unregister their items, which belong to
// the document.
TLOParentedNodeHandler::~TLOParentedNodeHandler() = default;

int TLOParentedNodeHandler::IndexOfXMLNode() const
{
    const IXMLNode node = XMLNode();
    const IXMLNode parent = node ? node.ParentNode() : IXMLNode();
    return parent ? parent.ChildNodes().IndexOf(node) : -1;
}

void TLOParentedNodeHandler::Bind(TLOParentedNodeHandler *Handler, ItvXMLHandlerComponent *AParent,
                                  const QString &AName, int &AChildIndex)
{
    // Records whether the document has taken the handler. On an exception before that point it is
    // freed here; after it, the document owns the handler and a delete would free it twice.
    bool registered = false;
    try {
        Handler->SetCreationMethod(BindToChildElement(Handler, AParent, AName, AChildIndex, &registered));
    } catch (...) {
        if (!registered)
            delete Handler;
        throw;
    }
    Handler->SetReportToNode(AParent);
}

void TLOParentedNodeHandler::BindChildren()
{
    const IXMLNode node = XMLNode();
    // Only a leaf takes text as its content: text in an element of a class with children
    // of its own is left over below.
    if (ChildTable().empty() && node.IsTextElement())
        return;
    CreateChildNodes();
    // By now the index stands just past the children claimed by the rows, so any element from
    // there on has no handler.
    CheckNoMoreChildren(node, FChildIndex);
}

void TLOParentedNodeHandler::CreateChildNodes()
{
    FChildIndex = 0;
    BuildChildren(ChildTable());
}

void TLOParentedNodeHandler::DoQueryState()
{
    TtvNodeHandler::DoQueryState();
    ApplyLORule(this);
}

void AfterLOStateComputation(TtvNodeHandler *Handler, std::function<void()> Action)
{
    // Without a handler or a document there is no computation to wait for, so the action runs at
    // once. Otherwise it may run later, and the pointers it captures must still be valid then.
    if (TtvDocument *doc = Handler ? Handler->OwnerDocument() : nullptr)
        doc->AfterStateComputation(std::move(Action));
    else
        Action();
}

namespace {

// A table's text as a string over the constant itself: the tables live as long as the
// program, and a handler built from a row then copies no name and no message.
QString RowText(const char16_t *Text, int Length)
{
    return QString::fromRawData(reinterpret_cast<const QChar *>(Text), Length);
}

} // namespace

void TLOParentedNodeHandler::BuildChildren(TLOChildTable Rows)
{
    for (const TLOChildRow &row : Rows) {
        const QString name = RowText(row.Name, row.NameLength);
        switch (row.Occurs) {
        case TLOOccurs::Mandatory: {
            // The factory also builds the child's own subtree, so the owner's field stays null
            // until Fill runs, after that whole subtree exists.
            TLOParentedNodeHandler *child = row.Class->Create(this, name, FChildIndex);
            MakeMandatory(child, RowText(row.Message, row.MessageLength));
            row.Fill(this, child, nullptr);
            break;
        }
        case TLOOccurs::Optional: row.Fill(this, row.Class->Create(this, name, FChildIndex), nullptr); break;
        case TLOOccurs::Run: {
            FSequences.push_back(std::make_unique<TNamedSequence>(this, name, FChildIndex, row.Class,
                                                                  row.MinOccurrences, row.MaxOccurrences));
            // The raw pointer stays valid when the vector grows, since only the unique_ptr moves
            // and not the sequence it owns.
            TNamedSequence *sequence = FSequences.back().get();
            sequence->SetMandatoryMessage(RowText(row.Message, row.MessageLength));
            if (row.DisplaysFollowRun)
                sequence->StartStatusDisplays();
            row.Fill(this, nullptr, sequence);
            break;
        }
        }
    }
}

bool TLOParentedNodeHandler::ValueTestDue()
{
    // An error found earlier ends the checking, so its message is not overwritten by one about the
    // value's format.
    const TtvState s = State();
    return s == tvsOK || s == tvsWarning;
}

void TLOParentedNodeHandler::SetValueError(const QString &Message)
{
    SetState(tvsError);
    SetStateString(Message);
    SetErrorSource(true);
}

void TLOParentedNodeHandler::SetValueWarning(const QString &Hint)
{
    SetState(tvsWarning);
    SetStateString(Hint);
}

void TLOParentedNodeHandler::ChoiceChanged()
{
    // Remembered answers are dropped before the report goes up; in the other order, whoever reacts
    // to the report could still read the old answer.
    if (XMLNode())
        TtvNodeHandler::SubtreeChanged(XMLNode().Raw());
    ChildNodeChanged();
}

namespace {

// An element that holds text, in one piece or among comments and CDATA sections.
bool HoldsTextValue(const IXMLNode &Node)
{
    return Node.IsTextElement() || (Node.HasChildNodes() && Node.HoldsTextOnly());
}

// TtvNodeHandler::Changed, walked afresh: a text or an attribute differs from its default,
// or a handler below carries data.
bool PlainHasData(const TtvNodeHandler *Handler)
{
    const IXMLNode &node = Handler->XMLNode();
    if (Handler->Loading() || !node)
        return false;
    const TNodeType type = node.NodeType();
    // A text equal to the default is not data: with default "false", the text "false" answers
    // false and "true" answers true.
    if (type == ntAttribute || HoldsTextValue(node))
        return !node.TextEquals(Handler->DefaultValue());
    const TtvDocument *doc = const_cast<TtvNodeHandler *>(Handler)->OwnerDocument();
    if (!doc || type != ntElement)
        return false;
    // Attributes and child elements are asked through HandlerHasData so that an override of
    // HasData counts at every depth. Nodes without a handler are skipped, and the first one with
    // data ends the walk.
    const IXMLNodeList attributes = node.AttributeNodes();
    for (int i = 0, count = attributes.Count(); i < count; ++i)
        if (const TtvNodeHandler *h = doc->GetHandler(attributes.Get(i)); h && HandlerHasData(h))
            return true;
    for (IXMLNode child = node.FirstChild(); child; child = child.NextSibling())
        if (const TtvNodeHandler *h = doc->GetHandler(child); h && HandlerHasData(h))
            return true;
    return false;
}

} // namespace

bool HandlerHasData(const TtvNodeHandler *Handler)
{
    if (const auto *lo = dynamic_cast<const TLOParentedNodeHandler *>(Handler))
        return lo->HasData();
    return PlainHasData(Handler);
}

bool TLOParentedNodeHandler::HasData() const
{
    // Must not go through HandlerHasData, which would call this virtual method again without end.
    return PlainHasData(this);
}

QString TLOParentedNodeHandler::NodeText() const
{
    const IXMLNode node = XMLNode();
    return node && node.IsTextElement() ? node.Text() : QString();
}

void MakeMandatory(TLOParentedNodeHandler *Handler, const QString &AMandatoryMessage)
{
    Handler->SetMandatory(true);
    Handler->SetMandatoryMessage(AMandatoryMessage.isEmpty() ? DefaultMandatoryMessage() : AMandatoryMessage);
}

bool TextIsOneOf(TtvNodeHandler *AHandler, std::initializer_list<QStringView> AValues)
{
    if (!AHandler)
        return false;
    const IXMLNode node = AHandler->XMLNode();
    if (!node || !node.IsTextElement())
        return false;
    // The comparison is exact, including case and surrounding spaces.
    const QString text = node.Text();
    for (QStringView v : AValues)
        if (text == v)
            return true;
    return false;
}

} // namespace tv::founding
