#include "core/model/Utv4NodeHandler.h"

#include "core/model/Utv4Document.h"
#include "platform/rtl/Exception.h"

#include <QScopeGuard>

#include <algorithm>
#include <exception>
#include <utility>

namespace tv {

namespace {

// Resets a flag however the guarded block ends.
class TFlagGuard
{
public:
    explicit TFlagGuard(bool &flag) : FFlag(flag) { FFlag = true; }
    ~TFlagGuard() { FFlag = false; }

private:
    bool &FFlag;
};

// Counts the changes of every document's trees: a remembered Changed is stamped with it.
quint64 GChangeCount = 1;
// Changed remembered before this count is stale whatever its subtree says.
quint64 GChangeFloor = 0;
// From this many children on, a handler keeps the result of folding their states.
constexpr int FoldCacheChildren = 8;

} // namespace

// TtvDocument::HandlerOfRaw, inline for the hot loops of this unit.
static TtvNodeHandler *RawHandler(const void *RawNode)
{
    auto *h = static_cast<TtvNodeHandler *>(XMLRaw::Data(RawNode));
    return h && h->XMLNode().Identity() == RawNode ? h : nullptr;
}

void TtvNodeHandler::SubtreeChanged(const void *RawNode)
{
    const quint64 count = ++GChangeCount;
    if (!RawNode) {
        GChangeFloor = count;
        return;
    }
    for (const void *n = RawNode; n; n = XMLRaw::Parent(n))
        if (TtvNodeHandler *h = RawHandler(n))
            h->FTouched = count;
    // The handler on the element that changed itself, or whose attribute changed: its
    // children may be others now, so its next computation and pass visit them all.
    const void *element = XMLRaw::IsAttribute(RawNode) ? XMLRaw::Parent(RawNode) : RawNode;
    if (TtvNodeHandler *h = element ? RawHandler(element) : nullptr) {
        h->FPendingStateAll = true;
        h->FPendingDisplayAll = true;
        if (h->FWatchesOwnNode)
            h->OwnNodeChanged();
    }
}

TtvHandlerWeakBlock *HandlerWeakBlock(TtvNodeHandler *Handler)
{
    if (!Handler->FWeak)
        Handler->FWeak = new TtvHandlerWeakBlock{Handler, 1};
    return Handler->FWeak;
}

TtvNodeHandler::TtvNodeHandler(const IXMLNode &XMLNode)
    : FXMLNode(XMLNode), FUncaughtExceptions(std::uncaught_exceptions())
{
}

TtvNodeHandler::TExtra &TtvNodeHandler::Extra()
{
    if (!FExtra)
        FExtra = std::make_unique<TExtra>();
    return *FExtra;
}

TtvNodeHandler::~TtvNodeHandler()
{
    FDestroying = true;
    if (FWeak) {
        FWeak->Target = nullptr;
        if (--FWeak->Refs == 0)
            delete FWeak;
    }
    // A bound control must not keep telling a freed handler of its changes.
    if (FtvXMLInputControl) {
        FtvXMLInputControl->RemoveTextChangeNotification(this);
        LeaveControl();
    }
    TtvDocument *doc = OwnerDocument();
    if (!doc || doc->Destroying())
        return;
    // A model constructor that raises has registered the handlers of the children it had
    // built, which point back at it, and may have created its element: they go with it,
    // so that the open document is left as it was (a failed continuation leaves nothing
    // behind, and nothing pointing at this handler). Only a handler that its node is
    // registered to does this: a duplicate registration must not take the other
    // handler's children.
    const bool failedConstruction = std::uncaught_exceptions() > FUncaughtExceptions && FXMLNode
                                 && doc->GetHandler(FXMLNode) == this;
    if (failedConstruction)
        FreeDescendantHandlers(doc);
    // A child that leaves takes its state out of the fold kept above it.
    if (TtvNodeHandler *p = PassParent(); p && p->FFold)
        p->FFold->Valid = false;
    doc->ExtractNodeHandler(this);
    if (failedConstruction && FCreationMethod == xcmCreated && FXMLNode.NodeType() == ntElement)
        if (IXMLNode parent = FXMLNode.ParentNode())
            parent.ChildNodes().Remove(FXMLNode);
}

void TtvNodeHandler::FreeDescendantHandlers(TtvDocument *Document)
{
    if (FXMLNode.NodeType() != ntElement)
        return;
    // Post-order over the element's subtree: attributes and children before their element.
    std::vector<IXMLNode> nodes;
    std::vector<IXMLNode> stack{FXMLNode};
    while (!stack.empty()) {
        const IXMLNode n = stack.back();
        stack.pop_back();
        if (n != FXMLNode)
            nodes.push_back(n);
        if (n.NodeType() != ntElement)
            continue;
        const IXMLNodeList attrs = n.AttributeNodes();
        for (int i = 0, count = attrs.Count(); i < count; ++i)
            nodes.push_back(attrs.Get(i));
        for (IXMLNode c = n.FirstChild(); c; c = c.NextSibling())
            stack.push_back(c);
    }
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        if (TtvNodeHandler *h = Document->GetHandler(*it); h && h != this)
            Document->UnregisterNode(*it);
}

// ---------------------------------------------------------------------------------
// Binding and values

void TtvNodeHandler::SetXMLNode(const IXMLNode &Value)
{
    if (Value == FXMLNode)
        return;
    // Moved away, this handler's state leaves the fold kept above it.
    if (TtvNodeHandler *p = PassParent(); p && p->FFold)
        p->FFold->Valid = false;
    if (FXMLNode)
        SubtreeChanged(FXMLNode.Raw());
    FXMLNode = Value;
    FTouched = ++GChangeCount;
    SubtreeChanged(FXMLNode.Raw());
    // Other children, and a parent that has not seen this handler yet.
    FPendingStateAll = true;
    FPendingDisplayAll = true;
    NoteStateToPassParent();
    InvalidateDisplayTreeAbove();
    // Binding shows the value; only a key or a pick in the control changes it.
    SetControlValueFromXML();
}

void TtvNodeHandler::SetXMLInput(bool Value)
{
    FXMLInput = Value || FtvXMLInputControl != nullptr;
}

const QString &TtvNodeHandler::DefaultValue() const
{
    static const QString none;
    return FExtra ? FExtra->DefaultValue : none;
}

void TtvNodeHandler::SetDefaultValue(const QString &Value)
{
    if (DefaultValue() == Value)
        return;
    Extra().DefaultValue = Value;
    if (FXMLNode)
        SubtreeChanged(FXMLNode.Raw());
}

void TtvNodeHandler::SetLoading(bool Value)
{
    if (FLoading == Value)
        return;
    FLoading = Value;
    if (FXMLNode)
        SubtreeChanged(FXMLNode.Raw());
}

void TtvNodeHandler::UnbindControl()
{
    FtvXMLInputControl->ShowXMLError(false, QString());
    FtvXMLInputControl->RemoveTextChangeNotification(this);
    LeaveControl();
}

void TtvNodeHandler::LeaveControl()
{
    std::vector<TtvNodeHandler *> &bound = FtvXMLInputControl->FBoundHandlers;
    bound.erase(std::remove(bound.begin(), bound.end(), this), bound.end());
}

ItvXMLInputControl::~ItvXMLInputControl()
{
    // Before the control's object goes: its handlers drop it without the unbinding steps.
    for (TtvNodeHandler *handler : FBoundHandlers)
        handler->FtvXMLInputControl = nullptr;
}

void TtvNodeHandler::SetXMLInputControl(ItvXMLInputControl *Value)
{
    if (Value == FtvXMLInputControl)
        return;
    if (FtvXMLInputControl)
        UnbindControl();
    FtvXMLInputControl = Value;
    if (!Value)
        return;
    Value->FBoundHandlers.push_back(this);
    Value->TextChangeNotification(this);
    FXMLInput = true;
    // The control shows the node's value; what it would make of it (a normalised form, a
    // default of its own) reaches the node only when the user changes the control.
    SetControlValueFromXML();
    UpdateErrorDisplay();
}

void TtvNodeHandler::SetInPrintingMode(bool Value)
{
    if (Value == FInPrintingMode)
        return;
    if (Value) {
        if (FtvXMLInputControl || FExtra)
            Extra().PrintingXMLInputControl = FtvXMLInputControl;
        SetXMLInputControl(nullptr);
    } else {
        SetXMLInputControl(FExtra ? std::exchange(FExtra->PrintingXMLInputControl, nullptr) : nullptr);
    }
    FInPrintingMode = Value;
}

TtvDocument *TtvNodeHandler::OwnerDocument()
{
    if (!FOwnerDocument && FXMLNode)
        FOwnerDocument = DocumentList().tvDocumentFromXMLDocument(FXMLNode.OwnerDocument());
    return FOwnerDocument;
}

void TtvNodeHandler::SetOwnerDocument(TtvDocument *Value)
{
    if (FOwnerDocument)
        throw Exception(QStringLiteral("Owner document double set."));
    FOwnerDocument = Value;
}

TDocumentType TtvNodeHandler::DocumentType()
{
    TtvDocument *doc = OwnerDocument();
    return doc ? doc->DocumentType() : dtNone;
}

ItvXMLHandlerComponent *TtvNodeHandler::GetHandler(const IXMLNode &XMLNode)
{
    TtvDocument *doc = OwnerDocument();
    return doc ? doc->GetHandler(XMLNode) : nullptr;
}

ItvXMLHandlerComponent *TtvNodeHandler::ParentNode()
{
    if (!FXMLNode)
        return nullptr;
    const IXMLNode parent = FXMLNode.ParentNode();
    return parent ? GetHandler(parent) : nullptr;
}

void TtvNodeHandler::SetControlValueFromXML()
{
    TFlagGuard guard(FSettingControlValue);
    if (FXMLNode && FtvXMLInputControl && IsTextValueNode(FXMLNode))
        FtvXMLInputControl->SetXMLValue(FXMLNode.Text());
}

void TtvNodeHandler::SetXMLValueFromControl()
{
    if (!FXMLNode || FSettingControlValue || !FtvXMLInputControl || !IsTextValueNode(FXMLNode))
        return;
    const QString value = FtvXMLInputControl->GetXMLValue();
    if (!FXMLNode.TextEquals(value)) {
        FXMLNode.SetText(value);
        ChildNodeChanged();
    }
}

void TtvNodeHandler::XMLInputChanged()
{
    SetXMLValueFromControl();
}

namespace {
// An element that holds text, in one piece or among comments and CDATA sections.
bool HoldsText(const IXMLNode &Node)
{
    return Node.IsTextElement() || (Node.HasChildNodes() && Node.HoldsTextOnly());
}
} // namespace

void TtvNodeHandler::SetXMLNodeText(const QString &Value)
{
    if (!HoldsText(FXMLNode) || FXMLNode.TextEquals(Value))
        return;
    FXMLNode.SetText(Value);
    if (FXMLInput)
        SetControlValueFromXML();
    ChildNodeChanged();
}

void TtvNodeHandler::SetLeafText(const QString &Value)
{
    if (FXMLNode && FXMLNode.NodeType() == ntElement && !FXMLNode.HasChildNodes()) {
        if (Value.isEmpty())
            return;
        FXMLNode.SetText(Value);
        if (FXMLInput)
            SetControlValueFromXML();
        ChildNodeChanged();
        return;
    }
    SetXMLNodeText(Value);
}

bool TtvNodeHandler::Clear()
{
    const QString &defaultValue = DefaultValue();
    if (!HoldsText(FXMLNode) || FXMLNode.TextEquals(defaultValue))
        return false;
    FXMLNode.SetText(defaultValue);
    if (FXMLInput)
        SetControlValueFromXML();
    InvalidateState();
    ChildNodeChanged();
    return true;
}

template<typename F>
void TtvNodeHandler::ForEachChildHandler(F &&f)
{
    TtvDocument *doc = OwnerDocument();
    const void *raw = FXMLNode.Raw();
    if (!doc || !raw || !XMLRaw::IsElement(raw))
        return;
    for (const void *c = XMLRaw::FirstChild(raw); c; c = XMLRaw::Next(c))
        if (TtvNodeHandler *h = RawHandler(c))
            f(h);
    // Namespace declarations come first among the attributes; only they have no slot.
    if (XMLRaw::HasNamespaceDeclarations(raw) && doc->HasUnslottedHandlers()) {
        const IXMLNodeList attrs = FXMLNode.AttributeNodes();
        for (int i = 0, count = attrs.Count(); i < count; ++i) {
            const IXMLNode a = attrs.Get(i);
            if (a.Raw())
                break;
            if (TtvNodeHandler *h = doc->GetHandler(a))
                f(h);
        }
    }
    for (const void *a = XMLRaw::FirstAttribute(raw); a; a = XMLRaw::Next(a))
        if (TtvNodeHandler *h = RawHandler(a))
            f(h);
}

bool TtvNodeHandler::Changed()
{
    if (FLoading || !FXMLNode)
        return false;
    const TNodeType type = FXMLNode.NodeType();
    if (type == ntAttribute || HoldsText(FXMLNode))
        return !FXMLNode.TextEquals(DefaultValue());
    TtvDocument *doc = OwnerDocument();
    const void *raw = FXMLNode.Raw();
    if (!doc || type != ntElement || !raw)
        return false;
    // Nothing below changed since the last answer: it stands.
    if (FChangedAt >= FTouched && FChangedAt > GChangeFloor)
        return FChangedValue;
    const quint64 at = GChangeCount;
    // Attributes first, then children, in document order.
    bool changed = false;
    if (XMLRaw::HasNamespaceDeclarations(raw) && doc->HasUnslottedHandlers()) {
        const IXMLNodeList attrs = FXMLNode.AttributeNodes();
        for (int i = 0, count = attrs.Count(); i < count && !changed; ++i) {
            const IXMLNode a = attrs.Get(i);
            if (a.Raw())
                break;
            if (TtvNodeHandler *h = doc->GetHandler(a); h && h->Changed())
                changed = true;
        }
    }
    for (const void *a = XMLRaw::FirstAttribute(raw); a && !changed; a = XMLRaw::Next(a))
        if (TtvNodeHandler *h = RawHandler(a); h && h->Changed())
            changed = true;
    for (const void *c = XMLRaw::FirstChild(raw); c && !changed; c = XMLRaw::Next(c))
        if (TtvNodeHandler *h = RawHandler(c); h && h->Changed())
            changed = true;
    FChangedAt = at;
    FChangedValue = changed;
    return changed;
}

void TtvNodeHandler::ChildNodeChanged()
{
    InvalidateState();
    TtvDocument *doc = OwnerDocument();
    TtvNodeHandler *target = ReportToNode();
    if (!target && doc && FXMLNode.NodeType() != ntAttribute)
        if (const void *raw = FXMLNode.Raw())
            if (const void *parent = XMLRaw::Parent(raw))
                target = RawHandler(parent);
    if (target)
        target->ChildNodeChanged();
    else if (doc)
        doc->NodeTextChanged();
    CallChangeSubscribers();
}

TtvNodeHandler *TtvNodeHandler::ReportToNode() const
{
    if (FReportsToPassParent)
        return PassParent();
    return FExtra ? FExtra->ReportToNode.data() : nullptr;
}

void TtvNodeHandler::SetReportToNode(TtvNodeHandler *Value)
{
    FReportsToPassParent = Value && Value == PassParent();
    if (FReportsToPassParent || !Value) {
        if (FExtra)
            FExtra->ReportToNode.clear();
    } else {
        Extra().ReportToNode = Value;
    }
    InvalidateDisplayTreeAbove();
}

const TQueryState &TtvNodeHandler::OnQueryState() const
{
    static const TQueryState none;
    return FExtra ? FExtra->OnQueryState : none;
}

void TtvNodeHandler::SetOnQueryState(TQueryState Value)
{
    if (Value || FExtra)
        Extra().OnQueryState = std::move(Value);
}

const TQueryState &TtvNodeHandler::OnCheckWarning() const
{
    static const TQueryState none;
    return FExtra ? FExtra->OnCheckWarning : none;
}

void TtvNodeHandler::SetOnCheckWarning(TQueryState Value)
{
    if (Value || FExtra)
        Extra().OnCheckWarning = std::move(Value);
}

int TtvNodeHandler::SubscribeToOnChange(THandlerNotifyEvent NotifyEvent)
{
    return Extra().ChangeNotificationList.Subscribe(std::move(NotifyEvent));
}

void TtvNodeHandler::UnsubscribeFromOnChange(int Token)
{
    if (FExtra)
        FExtra->ChangeNotificationList.Unsubscribe(Token);
}

void TtvNodeHandler::CallChangeSubscribers()
{
    if (FDestroying || !FExtra)
        return;
    TSubscriberList<THandlerNotifyEvent> &list = FExtra->ChangeNotificationList;
    list.ForEach([this, &list](int Token, const THandlerNotifyEvent &Event) {
        try {
            if (Event)
                Event(this);
        } catch (const Exception &) {
            // A subscriber that fails is not asked again; the others still are.
            list.Unsubscribe(Token);
        }
    });
}

// ---------------------------------------------------------------------------------
// Validation state

TtvState TtvNodeHandler::State()
{
    // What a check hands to AfterStateComputation runs when the outermost read has
    // finished; when that invalidates this handler again, it is computed again, so the
    // state returned is current. A few passes settle any check that flips a flag once.
    for (int pass = 0; pass < 4 && !FStateValid && !FUpdatingState; ++pass) {
        TtvDocument *doc = OwnerDocument();
        if (!doc) {
            UpdateState();
            break;
        }
        doc->BeginStateComputation();
        const auto end = qScopeGuard([doc] { doc->EndStateComputation(); });
        UpdateState();
    }
    return FState;
}

void TtvNodeHandler::SetState(TtvState Value)
{
    if (Value == FState)
        return;
    NoteStateSetOutside();
    // Whether the handler is in error decides its display under its parent.
    if ((Value == tvsError) != (FState == tvsError))
        InvalidateDisplayTreeAbove();
    FState = Value;
    if (Value == tvsOK)
        FStateString.clear();
}

void TtvNodeHandler::SetStateString(const QString &Value)
{
    if (Value == FStateString)
        return;
    NoteStateSetOutside();
    FStateString = Value;
}

void TtvNodeHandler::NoteStateSetOutside()
{
    // Set by another handler's check, after this one's computation: the pass parent's
    // next computation must fold it again.
    if (FUpdatingState)
        return;
    FFoldChanged = true;
    NoteStateToPassParent();
}

void TtvNodeHandler::InvalidateState()
{
    FStateValid = false;
    NoteStateToPassParent();
    InvalidateDisplayTreeAbove();
}

TtvNodeHandler *TtvNodeHandler::DisplayParent()
{
    if (!FXMLNode)
        return nullptr;
    if (FXMLNode.NodeType() == ntAttribute)
        return ReportToNode();
    const void *raw = FXMLNode.Raw();
    const void *parent = raw ? XMLRaw::Parent(raw) : nullptr;
    return parent && OwnerDocument() ? RawHandler(parent) : nullptr;
}

TtvNodeHandler *TtvNodeHandler::PassParent() const
{
    const void *raw = FXMLNode.Raw();
    const void *parent = raw ? XMLRaw::Parent(raw) : nullptr;
    return parent ? RawHandler(parent) : nullptr;
}

namespace {
void Note(const void *&Slot, bool &All, const void *Child)
{
    if (All || Slot == Child)
        return;
    if (Slot)
        All = true;
    else
        Slot = Child;
}
} // namespace

void TtvNodeHandler::NoteStateToPassParent()
{

    if (TtvNodeHandler *p = PassParent())
        Note(p->FPendingStateChild, p->FPendingStateAll, FXMLNode.Raw());
}

void TtvNodeHandler::NoteDisplayToPassParent()
{
    if (TtvNodeHandler *p = PassParent())
        Note(p->FPendingDisplayChild, p->FPendingDisplayAll, FXMLNode.Raw());
}

void TtvNodeHandler::InvalidateDisplayTreeAbove()
{
    // Above a handler whose flag is clear, every flag is clear already, and it was noted.
    NoteDisplayToPassParent();
    for (TtvNodeHandler *h = DisplayParent(); h && h->FDisplayTreeValid; h = h->DisplayParent()) {
        h->FDisplayTreeValid = false;
        h->NoteDisplayToPassParent();
    }
}

QString TtvNodeHandler::GetMandatoryMessage() const
{
    return FMandatoryMessage;
}

void TtvNodeHandler::SetMandatoryMessage(const QString &Value)
{
    FMandatoryMessage = Value;
}

void TtvNodeHandler::UpdateState()
{
    TFlagGuard guard(FUpdatingState);
    // Whether the pass parent's fold cache must hear that this state or hint changed.
    TtvNodeHandler *passParent = PassParent();
    const bool tracked = passParent && passParent->FFold && !FFoldChanged;
    const TtvState stateBefore = FState;
    const QString hintBefore = tracked ? FStateString : QString();
    // 1. Own value.
    const bool changed = Changed();
    if (FMandatory) {
        if (changed) {
            FState = tvsOK;
            FStateString.clear();
        } else {
            FState = tvsError;
            FStateString = MandatoryMessage();
            if (FXMLInput)
                FErrorSource = true;
        }
        SetDisplaysStatus(true);
    } else if (changed) {
        FState = tvsOK;
        FStateString.clear();
        SetDisplaysStatus(true);
    } else {
        FState = tvsIrrelevant;
        FStateString.clear();
        SetDisplaysStatus(false);
    }
    // 2. Children, then attributes; each is computed, but only counts while this one is
    // OK or a warning, and the first error wins.
    // Once the first error is found, the remaining children are computed only where one
    // may have changed since the last computation: the others answer from their caches.
    // When the last computation saw no child in warning or error, only the child noted
    // since can count at all.
    const bool initiallyConsidering = FState == tvsOK || FState == tvsWarning;
    const TtvState ownState = FState;
    const QString ownHint = FStateString;
    bool considering = initiallyConsidering;
    TtvDocument *doc = OwnerDocument();
    const void *pending = std::exchange(FPendingStateChild, nullptr);
    const bool visitAll = std::exchange(FPendingStateAll, false) || (doc && doc->HasUnslottedHandlers());
    auto restore = qScopeGuard([this] { // a check that raises
        FPendingStateAll = true;
        if (FFold)
            FFold->Valid = false;
    });
    bool notable = false;
    int folded = 0;
    const auto fold = [&](TtvNodeHandler *h, TtvState s) {
        h->FFoldChanged = false;
        ++folded;
        notable = notable || s == tvsWarning || s == tvsError;
        if (!considering)
            return;
        if (s == tvsWarning) {
            FState = tvsWarning;
            const QString &hint = h->StateString();
            if (!hint.isEmpty() && !FStateString.contains(hint))
                FStateString = FStateString.isEmpty() ? hint : FStateString + QStringLiteral("\r\n") + hint;
        } else if (s == tvsError) {
            FState = tvsError;
            FStateString = h->StateString();
            considering = false;
        }
    };
    bool done = false;
    if (!visitAll && FFold && FFold->Valid && FFold->OwnState == ownState && FFold->OwnHint == ownHint) {
        // The children as the last computation folded them, but for the one noted since:
        // when its state and hint stayed the same, so does the result.
        TtvNodeHandler *h = pending ? RawHandler(pending) : nullptr;
        if (!pending || (h && h->PassParent() == this)) {
            if (h)
                h->State();
            if (!FPendingStateAll && !FPendingStateChild && (!h || !h->FFoldChanged)) {
                FState = FFold->State;
                FStateString = FFold->Hint;
                done = true;
            }
        }
    }
    const bool reused = done;
    if (!done && !visitAll && FNoNotableChildren) {
        if (TtvNodeHandler *h = pending ? RawHandler(pending) : nullptr; h && h->PassParent() == this)
            fold(h, h->State());
        done = !FPendingStateAll && !FPendingStateChild;
        if (!done) {
            // That child's computation changed others: the whole scan, as if from the start.
            FState = ownState;
            FStateString = ownHint;
            considering = initiallyConsidering;
            notable = false;
        }
    }
    bool stopped = false;
    if (!done) {
        bool pendingSeen = pending == nullptr;
        ForEachChildHandler([&](TtvNodeHandler *h) {
            if (stopped || (!considering && !visitAll && pendingSeen && !FPendingStateAll && !FPendingStateChild)) {
                stopped = true;
                return;
            }
            const TtvState s = h->State();
            if (h->FXMLNode.Raw() == pending)
                pendingSeen = true;
            fold(h, s);
        });
    }
    if (!reused) {
        FNoNotableChildren = !notable && !stopped;
        // A handler with many children keeps the result of their fold.
        if (!FFold && folded >= FoldCacheChildren)
            FFold = std::make_unique<TFoldCache>();
        if (FFold) {
            FFold->OwnState = ownState;
            FFold->OwnHint = ownHint;
            FFold->State = FState;
            FFold->Hint = FStateString;
            // A child noted while they were folded may have changed after its turn.
            FFold->Valid = !FPendingStateAll && !FPendingStateChild;
        }
    }
    restore.dismiss();
    // 3. Own checks.
    DoQueryState();
    // 4. Warnings only on an OK value.
    if (FState == tvsOK) {
        FErrorSource = false;
        DoCheckWarning();
    }
    // 5.-7.
    if (tracked && (FState != stateBefore || FStateString != hintBefore))
        FFoldChanged = true;
    if (FExtra)
        FExtra->StateChangeNotificationList.SetTVStateAndHint(FState, FStateString);
    FStateValid = true;
    UpdateErrorDisplay();
}

void TtvNodeHandler::DoQueryState()
{
    if (FExtra && FExtra->OnQueryState)
        FExtra->OnQueryState(this);
}

void TtvNodeHandler::DoCheckWarning()
{
    if (FExtra && FExtra->OnCheckWarning)
        FExtra->OnCheckWarning(this);
}

void TtvNodeHandler::UpdateErrorDisplay()
{
    if (!FtvXMLInputControl)
        return;
    TtvDocument *doc = OwnerDocument();
    const bool show = doc && doc->XMLInputErrorsDisplayed() && FDisplaysStatus && FStatusDisplayEnabled
                   && FState == tvsError && FErrorSource;
    FtvXMLInputControl->ShowXMLError(show, show ? FStateString : QString());
}

void TtvNodeHandler::SetDisplaysStatus(bool Value)
{
    // Set from outside the display pass of the handler above: that pass must come here again.
    InvalidateDisplayTreeAbove();
    ApplyDisplaysStatus(Value);
}

void TtvNodeHandler::ApplyDisplaysStatus(bool Value)
{
    FDisplaysStatus = Value;
    UpdateErrorDisplay();
    // Set before the children: whatever changes below while they are set clears it again.
    FDisplayTreeValid = true;
    // Below a handler only those in error keep displaying.
    // The child's state is computed first, so its own display step cannot undo this one.
    // A child whose subtree already shows what this pass would give it is not walked
    // again: a pass over a large request on every keystroke would cost the whole tree.
    // With the value of the last pass, only the child noted since can differ.
    const void *pending = std::exchange(FPendingDisplayChild, nullptr);
    TtvDocument *doc = OwnerDocument();
    bool visitAll = std::exchange(FPendingDisplayAll, false) || (doc && doc->HasUnslottedHandlers());
    // The other value changes only what a child in error displays. When the last
    // computation saw none in warning or error, only a child noted since can be one: the
    // value a handler's own computation sets and the one the pass above gives it may
    // differ on every keystroke, and a walk over thousands of children each time would
    // cost the whole list.
    const void *pendingState = nullptr;
    if (!visitAll && Value != FLastPassValue) {
        visitAll = !FNoNotableChildren || FPendingStateAll;
        pendingState = FPendingStateChild;
    }
    FLastPassValue = Value;
    auto restore = qScopeGuard([this] { FPendingDisplayAll = true; });
    const auto visit = [Value](TtvNodeHandler *h) {
        const bool inError = h->State() == tvsError;
        const bool display = Value && inError;
        if (!h->FDisplayTreeValid || h->FDisplaysStatus != display)
            h->ApplyDisplaysStatus(display);
    };
    if (visitAll) {
        ForEachChildHandler(visit);
    } else {
        for (const void *p : {pending, pendingState})
            if (TtvNodeHandler *h = p ? RawHandler(p) : nullptr; h && h->PassParent() == this)
                visit(h);
    }
    restore.dismiss();
}

void TtvNodeHandler::SetStatusDisplayEnabled(bool Value)
{
    FStatusDisplayEnabled = Value;
    InvalidateState();
    UpdateErrorDisplay();
    ForEachChildHandler([Value](TtvNodeHandler *h) { h->SetStatusDisplayEnabled(Value); });
}

void TtvNodeHandler::StateChangeNotification(IStateHandler *StateHandler)
{
    // A freed receiver is dropped without being asked anything.
    Extra().StateChangeNotificationList.Subscribe(StateHandler);
    // A receiver bound now (a frame scrolled into view) shows the state known, not the
    // one it showed for another band: no value written by the binding recomputes it.
    if (StateHandler && FStateValid)
        StateHandler->SetTVStateAndHint(FState, FStateString);
}

void TtvNodeHandler::RemoveStateChangeNotification(IStateHandler *StateHandler)
{
    if (FExtra)
        FExtra->StateChangeNotificationList.Unsubscribe(StateHandler);
}

// ---------------------------------------------------------------------------------
// Children and attributes

namespace {

[[noreturn]] void RaiseWrongNodeType()
{
    throw Exception(QStringLiteral("Hibás XML node típus hozzáadáskor!"));
}

} // namespace

TCreationMethod TtvNodeHandler::AddOrMoveXMLChildNode(IXMLNode &NewXMLNode, const QString &Name, int Position)
{
    if (!FXMLNode || FXMLNode.NodeType() != ntElement)
        RaiseWrongNodeType();
    if (Position < 0) {
        NewXMLNode = FXMLNode.AddChild(Name);
        return xcmCreated;
    }
    IXMLNodeList children = FXMLNode.ChildNodes();
    IXMLNode atPosition = children.At(Position);
    for (IXMLNode n = atPosition; n; n = n.NextSibling()) {
        if (n.NodeType() == ntElement && n.HasLocalName(Name)) {
            if (n != atPosition)
                children.Insert(Position, n);
            NewXMLNode = n;
            return xcmLoaded;
        }
    }
    NewXMLNode = FXMLNode.AddChild(Name, atPosition ? Position : -1);
    return xcmCreated;
}

ItvXMLHandlerComponent *TtvNodeHandler::AddOrMoveChild(const QString &Name, int Position, bool Mandatory,
                                                       const QString &DefaultValue, const QString &Value, bool XMLInput)
{
    IXMLNode node;
    AddOrMoveXMLChildNode(node, Name, Position);
    TtvDocument *doc = OwnerDocument();
    if (!doc)
        throw Exception(QStringLiteral("A csomópont nem tartozik megnyitott dokumentumhoz"));
    TtvNodeHandler *h = doc->RegisterNode(node);
    h->SetMandatory(Mandatory);
    h->SetDefaultValue(DefaultValue);
    h->SetXMLInput(XMLInput);
    h->SetReportToNode(this);
    if (!Value.isEmpty() && Value != DefaultValue)
        node.SetText(Value);
    return h;
}

ItvXMLHandlerComponent *TtvNodeHandler::AutoChild(const QString &Name, int &Position, bool Mandatory,
                                                  const QString &DefaultValue, const QString &Value, bool XMLInput,
                                                  const QString &MandatoryMessage, TQueryState QueryState,
                                                  TQueryState CheckWarning)
{
    if (!FXMLNode || FXMLNode.NodeType() != ntElement)
        RaiseWrongNodeType();
    IXMLNodeList children = FXMLNode.ChildNodes();
    if (Position >= 0) {
        IXMLNode n = children.At(Position);
        if (!n && children.Count() < Position)
            Position = -1;
        while (n && n.NodeType() == ntComment) {
            ++Position;
            n = n.NextSibling();
        }
    }
    TtvNodeHandler *h = AddOrMoveChild(Name, Position, Mandatory, DefaultValue, Value, XMLInput);
    h->SetMandatoryMessage(MandatoryMessage);
    h->SetOnQueryState(std::move(QueryState));
    h->SetOnCheckWarning(std::move(CheckWarning));
    if (Position == -1)
        Position = children.Count();
    else
        ++Position;
    return h;
}

ItvXMLHandlerComponent *TtvNodeHandler::AddAttribute(const QString &Name, bool Mandatory, const QString &DefaultValue,
                                                     const QString &Value, bool XMLInput)
{
    if (!FXMLNode || FXMLNode.NodeType() != ntElement)
        RaiseWrongNodeType();
    IXMLNode attr = FXMLNode.AttributeNodes().FindNode(Name);
    if (!attr) {
        FXMLNode.SetAttribute(Name, QString());
        attr = FXMLNode.AttributeNodes().FindNode(Name);
    }
    TtvDocument *doc = OwnerDocument();
    if (!doc)
        throw Exception(QStringLiteral("A csomópont nem tartozik megnyitott dokumentumhoz"));
    TtvNodeHandler *h = doc->RegisterNode(attr);
    h->SetMandatory(Mandatory);
    h->SetDefaultValue(DefaultValue);
    h->SetXMLInput(XMLInput);
    h->SetReportToNode(this);
    if (!Value.isEmpty())
        attr.SetText(Value);
    return h;
}

ItvXMLHandlerComponent *TtvNodeHandler::GetChild(const QString &Name, int &Position)
{
    if (!FXMLNode || Position < 0)
        return nullptr;
    int i = Position;
    for (IXMLNode n = FXMLNode.ChildNodes().At(Position); n; n = n.NextSibling(), ++i) {
        if (n.HasLocalName(Name)) {
            Position = i + 1;
            return GetHandler(n);
        }
    }
    return nullptr;
}

ItvXMLHandlerComponent *TtvNodeHandler::GetAttribute(const QString &Name)
{
    if (!FXMLNode)
        return nullptr;
    const IXMLNode attr = FXMLNode.AttributeNodes().FindNode(Name);
    return attr ? GetHandler(attr) : nullptr;
}

void TtvNodeHandler::RemoveChild(ItvXMLHandlerComponent *NodeHandler)
{
    if (!NodeHandler || NodeHandler->ParentNode() != this)
        throw Exception(QStringLiteral("Child remove error"));
    NodeHandler->RemoveAllChildren();
    const IXMLNode node = NodeHandler->XMLNode();
    IXMLNode parent = node.ParentNode();
    TtvDocument *doc = OwnerDocument();
    // The attributes' handlers go with their element: nothing reaches them afterwards.
    const IXMLNodeList attrs = node.AttributeNodes();
    for (int i = attrs.Count() - 1; i >= 0; --i)
        doc->UnregisterNode(attrs.Get(i));
    doc->UnregisterNode(node);
    parent.ChildNodes().Remove(node);
}

void TtvNodeHandler::RemoveAllChildren()
{
    if (!FXMLNode || FXMLNode.NodeType() != ntElement)
        return;
    TtvDocument *doc = OwnerDocument();
    IXMLNode n = FXMLNode.LastChild();
    while (n) {
        const IXMLNode previous = n.PreviousSibling();
        if (TtvNodeHandler *h = doc ? doc->GetHandler(n) : nullptr)
            RemoveChild(h);
        else
            FXMLNode.ChildNodes().Remove(n);
        n = previous;
    }
}

} // namespace tv
