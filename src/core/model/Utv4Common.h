#pragma once

#include "core/model/Utv4HandlerPointer.h"
#include "core/model/Utv4Intf.h"
#include "core/model/Utv4Subscribers.h"
#include "platform/xml/XMLDoc.h"

namespace tv {

// The handlers subscribed to one control's text changes; a freed handler leaves by itself.
class TTextChangeNotificationList
{
public:
    // Every handler copies the control's value into its node, in subscription order.
    void TextChanged();
    // Adds a handler once.
    void Subscribe(ItvXMLHandlerComponent *Handler);
    void Unsubscribe(ItvXMLHandlerComponent *Handler);
    void Clear() { FHandlers.Clear(); }
    int Count() const { return FHandlers.Count(); }

private:
    TSubscriberList<THandlerPointer<TtvNodeHandler>> FHandlers;
};

// The receivers of one handler's new states; a receiver whose component is freed leaves
// by itself.
class TStateChangeNotificationList
{
public:
    void SetTVStateAndHint(TtvState Value, const QString &Hint);
    // Adds a receiver once.
    void Subscribe(IStateHandler *StateHandler);
    void Unsubscribe(IStateHandler *StateHandler);
    bool Contains(IStateHandler *StateHandler) const { return FReceivers.Contains(StateHandler); }
    int Count() const { return FReceivers.Count(); }

private:
    TSubscriberList<IStateHandler *> FReceivers;
};

// Whether a value can move between the node and a control: attributes, text nodes,
// and elements that are empty or hold exactly one text node.
bool IsTextValueNode(const IXMLNode &Node);

// N in base 26 with the letters a-z as digits ("-" in front when negative): 0 → a, 26 → ba.
QString IntToLetters(int N);
// A positive N in bijective base 26, the letters of list labels: 1 → a, 26 → z, 27 → aa,
// 52 → az; 0 or less gives "".
QString NumberToLetterLabel(int N);

} // namespace tv
