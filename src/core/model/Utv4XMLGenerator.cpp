/*
 * Binds model handlers to XML elements and attributes and turns invalid text into error states. An
 * element handler's constructor goes through BindToChildElement with its parent's running
 * position, so handlers built one after another walk the children from front to back. An attribute
 * handler looks up or creates its attribute instead and reports to its owner. Input handlers carry
 * the text and the Változott mark between node and control in both directions, and the
 * DoQueryState overrides add their text checks to the inherited state.
 */
#include "core/model/Utv4XMLGenerator.h"

#include "core/model/UDocUtils.h"
#include "core/model/Utv4Document.h"
#include "platform/rtl/Exception.h"

#include <QDate>
#include <QRegularExpression>
#include <QScopeGuard>

namespace tv {

TCreationMethod BindToChildElement(TtvNodeHandler *Handler, ItvXMLHandlerComponent *ParentHandler,
                                   const QString &NodeName, int &Position, bool *Registered)
{
    if (Registered)
        *Registered = false;
    const IXMLNode parent = ParentHandler->XMLNode();
    if (Position >= 0) {
        // Comments there are stepped over; a position beyond the children appends.
        const IXMLNodeList children = parent.ChildNodes();
        IXMLNode n = children.At(Position);
        // With 3 children, position 5 becomes -1, while position 3, just behind the last child,
        // stays as it is.
        if (!n && children.Count() < Position)
            Position = -1;
        while (n && n.NodeType() == ntComment) {
            ++Position;
            n = n.NextSibling();
        }
    }
    // Tested before the child is added or moved, so a parent without a document fails with the XML
    // untouched.
    TtvDocument *doc = ParentHandler->OwnerDocument();
    if (!doc)
        throw Exception(QStringLiteral("A csomópont nem tartozik megnyitott dokumentumhoz"));
    IXMLNode node;
    const TCreationMethod method = ParentHandler->AddOrMoveXMLChildNode(node, NodeName, Position);
    Handler->SetXMLNode(node);
    // Set before the call, not after it: if RegisterNode raises, the caller must already know that
    // the handler is no longer its own to free.
    if (Registered)
        *Registered = true;
    doc->RegisterNode(node, Handler);
    // After an append the new child count is the next position: 3 children and a new one give 4.
    // Otherwise the position moves by one, from 2 to 3, so the next sibling is bound behind this
    // element.
    if (Position == -1)
        Position = parent.ChildNodes().Count();
    else
        ++Position;
    return method;
}

TtvParentedNodeHandler::TtvParentedNodeHandler(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName,
                                               int &Position)
    : TtvNodeHandler()
{
    SetCreationMethod(BindToChildElement(this, ParentHandler, NodeName, Position));
}

TtvParentedNodeHandler::TtvParentedNodeHandler(Attributed, ItvXMLHandlerComponent *OwnerHandler,
                                               const QString &NodeName)
    : TtvNodeHandler()
{
    IXMLNode owner = OwnerHandler->XMLNode();
    if (!owner || owner.NodeType() != ntElement)
        RaiseInvalidXMLElement(QString());
    IXMLNode attr = owner.AttributeNodes().FindNode(NodeName);
    if (!attr) {
        // The handler needs a real node to hold, so a missing attribute is written empty and then
        // looked up again.
        owner.SetAttribute(NodeName, QString());
        attr = owner.AttributeNodes().FindNode(NodeName);
    }
    SetXMLNode(attr);
    SetReportToNode(OwnerHandler);
    TtvDocument *doc = OwnerHandler->OwnerDocument();
    if (!doc)
        throw Exception(QStringLiteral("A csomópont nem tartozik megnyitott dokumentumhoz"));
    doc->RegisterNode(attr, this);
}

// The index counts all child nodes of the parent, comments included; -1 for a node without a
// parent.
int TtvParentedNodeHandler::IndexOfXMLNode() const
{
    const IXMLNode parent = XMLNode().ParentNode();
    return parent ? parent.ChildNodes().IndexOf(XMLNode()) : -1;
}

void TtvParentedNodeHandler::MakeMandatory(const QString &ErrorMessage)
{
    SetMandatoryMessage(ErrorMessage);
    SetMandatory(true);
}

// Text and default value are set to the same Value. The state is invalidated last, when the
// callback is already in place, so the next query runs with it.
void TtvParentedNodeHandler::MakeConstant(const QString &Value)
{
    SetMandatory(true);
    IXMLNode node = XMLNode();
    node.SetText(Value);
    SetDefaultValue(Value);
    SetOnQueryState([this](ItvXMLHandlerComponent *Sender) { ReturnOK(Sender); });
    InvalidateState();
}

void TtvParentedNodeHandler::ReturnOK(ItvXMLHandlerComponent *Sender)
{
    Sender->SetState(tvsOK);
    Sender->SetStateString(QString());
}

void TtvParentedNodeHandler::DoQueryState()
{
    // The inherited state comes first, so that a forbidden character found below overrides it.
    TtvNodeHandler::DoQueryState();
    // Free text of registry requests must keep to the registry's character set.
    if (DocumentType() == dtNone || !XMLInputControl())
        return;
    const IXMLNode node = XMLNode();
    if (!node || !(node.IsTextElement() || node.NodeType() == ntAttribute))
        return;
    if (!HasOnlyAllowedChars(node.Text())) {
        SetState(tvsError);
        SetErrorSource(true);
        SetStateString(QStringLiteral("Érvénytelen karakter a beviteli mezőben. (") + node.LocalName()
                       + QLatin1Char(')'));
        SetDisplaysStatus(true);
    }
}

namespace {

// Accepts "true" in any case and any number but zero: " TRUE ", "1" and "0.5" are true; "0", "yes"
// and an empty text are false.
bool ReadsAsTrue(const QString &text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok && v != 0;
}

} // namespace

TtvParentedInputNH::TtvParentedInputNH(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TtvParentedNodeHandler(ParentHandler, NodeName, Position)
{
    // Possible only here, after the base constructor has bound the element: the attribute
    // constructor asks this handler for its element node.
    Változott = CreateAttributed(this, QStringLiteral("Változott"));
}

void TtvParentedInputNH::SetControlValueFromXML()
{
    TtvParentedNodeHandler::SetControlValueFromXML();
    auto *tracker = dynamic_cast<IChangeTracker *>(XMLInputControl());
    if (!tracker)
        return;
    if (auto *popup = dynamic_cast<IPopupExtendable *>(XMLInputControl()))
        popup->SetExtendedPopup(true);
    // The mark shown is the node's: the control telling of it writes nothing back.
    FShowingMark = true;
    // The guard clears the flag on an exception too; left set, it would stop every later write
    // from the control to the XML.
    const auto restore = qScopeGuard([this] { FShowingMark = false; });
    tracker->SetVáltozott(Változott && ReadsAsTrue(Változott->XMLNode().Text()));
}

void TtvParentedInputNH::SetXMLValueFromControl()
{
    if (FShowingMark)
        return;
    TtvParentedNodeHandler::SetXMLValueFromControl();
    auto *tracker = dynamic_cast<IChangeTracker *>(XMLInputControl());
    // While the control is being filled from the XML its mark is not the user's doing and is not
    // written to the attribute.
    if (!tracker || SettingControlValue() || !Változott)
        return;
    IXMLNode attr = Változott->XMLNode();
    // ReadsAsTrue reads these two values back as true and false.
    attr.SetText(tracker->Változott() ? QStringLiteral("1") : QString());
}

TDátum::TDátum(ItvXMLHandlerComponent *ParentHandler, const QString &NodeName, int &Position)
    : TtvParentedInputNH(ParentHandler, NodeName, Position)
{
    SetXMLInput(true);
}

bool IsXMLDate(const QString &Text)
{
    static const QRegularExpression shape(QStringLiteral("^\\d{1,4}-\\d{1,2}-\\d{1,2}$"));
    // The shape test guarantees three numeric parts for the indexing below. "2024-2-9" passes both
    // tests; "2024-02-30" has the shape but is no calendar day.
    if (!shape.match(Text).hasMatch())
        return false;
    const QStringList parts = Text.split(QLatin1Char('-'));
    return QDate(parts[0].toInt(), parts[1].toInt(), parts[2].toInt()).isValid();
}

void TDátum::DoQueryState()
{
    // An element that does not count as changed skips the date test, whatever its text.
    if (Changed()) {
        const QString text = XMLNode().Text();
        if (CountSpaces(text) != 0 || !IsXMLDate(text)) {
            SetState(tvsError);
            SetStateString(QStringLiteral("A dátum kitöltése nem megfelelő."));
        }
    }
    TtvParentedInputNH::DoQueryState();
}

void ActivateXMLDocument(IXMLDocument &Document)
{
    Document.SetEncoding(QStringLiteral("UTF-8"));
}

int CountSpaces(const QString &S)
{
    return int(S.count(QLatin1Char(' ')));
}

} // namespace tv
