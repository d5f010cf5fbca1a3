#include "core/model/Utv4Common.h"

#include "core/model/Utv4NodeHandler.h"

namespace tv {

void TTextChangeNotificationList::TextChanged()
{
    // Index loop: a handler may unsubscribe while it is told.
    for (qsizetype i = 0; i < size(); ++i)
        at(i)->XMLInputChanged();
}

TTextChangeNotificationList::~TTextChangeNotificationList()
{
    for (const QMetaObject::Connection &c : std::as_const(FFreeNotifications))
        QObject::disconnect(c);
}

void TTextChangeNotificationList::Subscribe(ItvXMLHandlerComponent *Handler, QObject *Context)
{
    if (!Handler || contains(Handler))
        return;
    append(Handler);
    FFreeNotifications.insert(Handler, QObject::connect(Handler, &QObject::destroyed, Context, [this, Handler] {
        FFreeNotifications.remove(Handler);
        removeAll(Handler);
    }));
}

void TTextChangeNotificationList::Unsubscribe(ItvXMLHandlerComponent *Handler)
{
    QObject::disconnect(FFreeNotifications.take(Handler));
    removeAll(Handler);
}

void TStateChangeNotificationList::SetTVStateAndHint(TtvState Value, const QString &Hint)
{
    for (qsizetype i = 0; i < size(); ++i)
        at(i)->SetTVStateAndHint(Value, Hint);
}

bool IsTextValueNode(const IXMLNode &Node)
{
    if (!Node)
        return false;
    switch (Node.NodeType()) {
    case ntText:
    case ntAttribute: return true;
    case ntElement: return !Node.HasChildNodes() || Node.IsTextElement();
    default: return false;
    }
}

QString IntToLetters(int N)
{
    const bool negative = N < 0;
    qint64 v = negative ? -qint64(N) : qint64(N);
    QString s;
    do {
        s.prepend(QChar(u'a' + int(v % 26)));
        v /= 26;
    } while (v > 0);
    return negative ? QLatin1Char('-') + s : s;
}

} // namespace tv
