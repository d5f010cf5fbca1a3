#pragma once

#include "core/model/Utv4Intf.h"
#include "platform/xml/XMLDoc.h"

#include <QList>

namespace tv {

// The handlers subscribed to one control's text changes.
class TTextChangeNotificationList : public QList<ItvXMLHandlerComponent *>
{
public:
    // Every handler copies the control's value into its node, in list order.
    void TextChanged();
};

// The subscribers to one handler's state.
class TStateChangeNotificationList : public QList<IStateHandler *>
{
public:
    void SetTVStateAndHint(TtvState Value, const QString &Hint);
};

// Whether a value can move between the node and a control: attributes, text nodes,
// and elements that are empty or hold exactly one text node.
bool IsTextValueNode(const IXMLNode &Node);

// N in base 26 with the letters a-z as digits ("-" in front when negative): 0 → a, 26 → ba.
QString IntToLetters(int N);

} // namespace tv
