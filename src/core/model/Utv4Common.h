#pragma once

#include "core/model/Utv4Intf.h"
#include "platform/xml/XMLDoc.h"

#include <QHash>
#include <QList>
#include <QMetaObject>

namespace tv {

// The handlers subscribed to one control's text changes.
class TTextChangeNotificationList : public QList<ItvXMLHandlerComponent *>
{
public:
    TTextChangeNotificationList() = default;
    TTextChangeNotificationList(const TTextChangeNotificationList &) = delete;
    TTextChangeNotificationList &operator=(const TTextChangeNotificationList &) = delete;
    ~TTextChangeNotificationList();
    // Every handler copies the control's value into its node, in list order.
    void TextChanged();
    // Adds a handler once; a freed handler leaves by itself. Context is the control
    // that owns the list.
    void Subscribe(ItvXMLHandlerComponent *Handler, QObject *Context);
    void Unsubscribe(ItvXMLHandlerComponent *Handler);

private:
    QHash<ItvXMLHandlerComponent *, QMetaObject::Connection> FFreeNotifications;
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
