#pragma once

#include "core/model/Utv4Common.h"
#include "core/model/Utv4Intf.h"
#include "platform/xml/XMLDoc.h"

#include "core/model/Utv4HandlerPointer.h"

#include <QMetaObject>

#include <memory>

namespace tv {

class TtvDocument;

// Told of a handler's change, with the handler.
using THandlerNotifyEvent = std::function<void(TtvNodeHandler *Sender)>;

// The base of every model class: binds one XML element or attribute of a document to
// at most one input control, moves the value between them, reports every change up
// the tree to the document and computes a validation state with a hint, lazily.
// A large request has a hundred thousand of them: a plain object, small, whose rarely
// used parts live apart (TExtra); weak references are THandlerPointer.
class TtvNodeHandler
{
public:
    explicit TtvNodeHandler(const IXMLNode &XMLNode = IXMLNode());
    virtual ~TtvNodeHandler();
    TtvNodeHandler(const TtvNodeHandler &) = delete;
    TtvNodeHandler &operator=(const TtvNodeHandler &) = delete;

    // The handler object behind the interface.
    TtvNodeHandler *GetComponent() { return this; }

    // --- binding, values and change propagation
    const IXMLNode &XMLNode() const { return FXMLNode; }
    void SetXMLNode(const IXMLNode &Value);
    ItvXMLInputControl *XMLInputControl() const { return FtvXMLInputControl; }
    void SetXMLInputControl(ItvXMLInputControl *Value);
    bool XMLInput() const { return FXMLInput; }
    void SetXMLInput(bool Value);
    const QString &DefaultValue() const;
    void SetDefaultValue(const QString &Value);
    bool MustKeep() const { return FMustKeep; }
    void SetMustKeep(bool Value) { FMustKeep = Value; }
    bool InPrintingMode() const { return FInPrintingMode; }
    void SetInPrintingMode(bool Value);
    TCreationMethod CreationMethod() const { return FCreationMethod; }
    void SetCreationMethod(TCreationMethod Value) { FCreationMethod = Value; }
    // Loading flag of the component: while set, Changed answers false.
    bool Loading() const { return FLoading; }
    void SetLoading(bool Value);
    bool Destroying() const { return FDestroying; }
    // Changes go to this handler instead of the DOM parent's (attributes have none).
    TtvNodeHandler *ReportToNode() const;
    void SetReportToNode(TtvNodeHandler *Value);

    TtvDocument *OwnerDocument();
    void SetOwnerDocument(TtvDocument *Value);
    TDocumentType DocumentType();
    ItvXMLHandlerComponent *ParentNode();
    ItvXMLHandlerComponent *GetHandler(const IXMLNode &XMLNode);

    virtual bool Changed();
    // Tells the handlers of the raw node (XMLRaw) and of every node above it that their
    // subtree changed, so that their remembered Changed is worked out again; null: every
    // handler's. The document's XML change hook calls it for each change of the tree.
    static void SubtreeChanged(const void *RawNode);
    // The change count when something below last changed (see SubtreeChanged).
    quint64 SubtreeChangeStamp() const { return FTouched; }
    void XMLInputChanged();
    void ChildNodeChanged();
    virtual void SetControlValueFromXML();
    virtual void SetXMLValueFromControl();
    virtual bool Clear();
    virtual void SetXMLNodeText(const QString &Value);
    // SetXMLNodeText that also writes into a still empty element (a freshly created
    // leaf), which SetXMLNodeText leaves alone: records and pickers filling a new person
    // or address must not lose their values.
    void SetLeafText(const QString &Value);

    // Change subscribers; the token unsubscribes. A subscriber that raises the program's
    // own exception is dropped.
    int SubscribeToOnChange(THandlerNotifyEvent NotifyEvent);
    void UnsubscribeFromOnChange(int Token);

    // --- validation state
    TtvState State();
    void SetState(TtvState Value);
    const QString &StateString() const { return FStateString; }
    void SetStateString(const QString &Value);
    bool StateValid() const { return FStateValid; }
    virtual void InvalidateState();
    bool Mandatory() const { return FMandatory; }
    void SetMandatory(bool Value) { FMandatory = Value; }
    virtual QString GetMandatoryMessage() const;
    virtual void SetMandatoryMessage(const QString &Value);
    QString MandatoryMessage() const { return GetMandatoryMessage(); }
    bool ErrorSource() const { return FErrorSource; }
    void SetErrorSource(bool Value) { FErrorSource = Value; }
    bool DisplaysStatus() const { return FDisplaysStatus; }
    void SetDisplaysStatus(bool Value);
    bool StatusDisplayEnabled() const { return FStatusDisplayEnabled; }
    void SetStatusDisplayEnabled(bool Value);
    const TQueryState &OnQueryState() const;
    void SetOnQueryState(TQueryState Value);
    const TQueryState &OnCheckWarning() const;
    void SetOnCheckWarning(TQueryState Value);
    // Tells the handlers above that this one is new, or its state or display changed, so
    // that their next display pass visits it again (the document calls it on registration).
    void InvalidateDisplayTreeAbove();
    // The next display pass from above visits this handler's subtree again.
    void InvalidateDisplayTree()
    {
        FDisplayTreeValid = false;
        FPendingDisplayAll = true;
    }
    void StateChangeNotification(IStateHandler *StateHandler);
    void RemoveStateChangeNotification(IStateHandler *StateHandler);

    // --- children and attributes
    TCreationMethod AddOrMoveXMLChildNode(IXMLNode &NewXMLNode, const QString &Name, int Position);
    ItvXMLHandlerComponent *AddOrMoveChild(const QString &Name, int Position, bool Mandatory,
                                           const QString &DefaultValue, const QString &Value, bool XMLInput);
    ItvXMLHandlerComponent *AddAttribute(const QString &Name, bool Mandatory, const QString &DefaultValue,
                                         const QString &Value, bool XMLInput);
    ItvXMLHandlerComponent *AutoChild(const QString &Name, int &Position, bool Mandatory = false,
                                      const QString &DefaultValue = QString(), const QString &Value = QString(),
                                      bool XMLInput = false, const QString &MandatoryMessage = QString(),
                                      TQueryState QueryState = {}, TQueryState CheckWarning = {});
    void RemoveChild(ItvXMLHandlerComponent *NodeHandler);
    void RemoveAllChildren();
    ItvXMLHandlerComponent *GetAttribute(const QString &Name);
    ItvXMLHandlerComponent *GetChild(const QString &Name, int &Position);

protected:
    // Asks for OwnNodeChanged: told, after the tree has changed, whenever this handler's
    // element or one of its attributes changed (not its children's subtrees).
    void WatchOwnNode() { FWatchesOwnNode = true; }
    virtual void OwnNodeChanged() {}
    virtual void UpdateState();
    virtual void DoQueryState();
    virtual void DoCheckWarning();
    // Shows or hides the bound control's error border from the current state.
    void UpdateErrorDisplay();
    bool SettingControlValue() const { return FSettingControlValue; }

private:
    void UnbindControl();
    // Takes the handler off its control's list of bound handlers.
    void LeaveControl();
    // Frees the handlers of the nodes below this handler's node, the deepest first.
    void FreeDescendantHandlers(TtvDocument *Document);
    // The handler whose display pass reaches this one: the XML parent's, an attribute's owner.
    TtvNodeHandler *DisplayParent();
    // The display pass: this handler's value, then its children's.
    void ApplyDisplaysStatus(bool Value);
    void CallChangeSubscribers();
    template<typename F>
    void ForEachChildHandler(F &&f);
    // The handler whose state computation and display pass visit this one: the handler
    // of the element above its node (an attribute's element).
    TtvNodeHandler *PassParent() const;
    // Tells the pass parent that this handler's state or display may differ from what
    // its last computation or pass saw.
    void NoteStateToPassParent();
    // A state or hint set from outside this handler's own computation.
    void NoteStateSetOutside();
    void NoteDisplayToPassParent();

    friend TtvHandlerWeakBlock *HandlerWeakBlock(TtvNodeHandler *Handler);
    friend class ItvXMLInputControl;

    // What few handlers have: a default value, checks of their own, subscribers, a bound
    // control's bookkeeping, a report target other than the pass parent.
    struct TExtra
    {
        QString DefaultValue;
        TQueryState OnQueryState;
        TQueryState OnCheckWarning;
        TStateChangeNotificationList StateChangeNotificationList;
        TSubscriberList<THandlerNotifyEvent> ChangeNotificationList;
        ItvXMLInputControl *PrintingXMLInputControl = nullptr;
        // Cleared when that handler is freed first (an owner whose constructor raised).
        THandlerPointer<TtvNodeHandler> ReportToNode;
    };
    TExtra &Extra();

    // What the scan of the children gave at the last computation of a handler with many
    // children, with the own state and hint it started from: while no child's state
    // changed, the next computation reuses it instead of folding every child again.
    struct TFoldCache
    {
        TtvState OwnState = tvsIrrelevant;
        QString OwnHint;
        TtvState State = tvsIrrelevant;
        QString Hint;
        bool Valid = false;
    };

    IXMLNode FXMLNode;
    ItvXMLInputControl *FtvXMLInputControl = nullptr;
    TtvDocument *FOwnerDocument = nullptr;
    QString FStateString;
    QString FMandatoryMessage;
    std::unique_ptr<TExtra> FExtra;
    std::unique_ptr<TFoldCache> FFold;
    TtvHandlerWeakBlock *FWeak = nullptr;
    // Changed() of an element as last worked out, at the change count FChangedAt; it
    // holds while nothing below has changed since (FTouched, set by SubtreeChanged).
    quint64 FChangedAt = 0;
    quint64 FTouched = 1;
    // The one child whose state (display) may have changed since this handler's last
    // computation (display pass), or all of them: a keystroke changes one child on each
    // level, so the others need not be visited again where they cannot change the result.
    const void *FPendingStateChild = nullptr;
    const void *FPendingDisplayChild = nullptr;
    // Exceptions in flight when construction began: more of them in the destructor means
    // that a constructor of this handler raised.
    int FUncaughtExceptions = 0;
    TtvState FState = tvsIrrelevant;
    TCreationMethod FCreationMethod = xcmUnknown;
    bool FSettingControlValue = false;
    bool FUpdatingState = false; // a check reading State() gets the state being computed
    bool FPendingStateAll = true;
    bool FPendingDisplayAll = true;
    bool FMandatory : 1 = false;
    bool FXMLInput : 1 = false;
    bool FStateValid : 1 = false;
    bool FMustKeep : 1 = false;
    bool FInPrintingMode : 1 = false;
    bool FErrorSource : 1 = false;
    bool FDisplaysStatus : 1 = true;
    bool FStatusDisplayEnabled : 1 = true;
    bool FLoading : 1 = false;
    bool FDestroying : 1 = false;
    bool FChangedValue : 1 = false;
    bool FWatchesOwnNode : 1 = false;
    bool FLastPassValue : 1 = false;
    bool FNoNotableChildren : 1 = false; // the last computation saw no child in warning or error
    // This handler's state or hint differs from what its pass parent's fold cache last
    // took in (kept only while that parent has a cache).
    bool FFoldChanged : 1 = true;
    // The handlers below are as a display pass with FDisplaysStatus would leave them, and
    // their states are valid: the next pass with the same value can skip them. Cleared
    // up the tree whenever something below may differ.
    bool FDisplayTreeValid : 1 = false;
    // Changes are reported to the pass parent (ReportToNode): the common case, kept
    // without a weak reference.
    bool FReportsToPassParent : 1 = false;
};

} // namespace tv
