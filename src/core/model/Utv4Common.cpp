#include "core/model/Utv4Common.h"

#include "core/model/Utv4NodeHandler.h"

namespace tv {

void TTextChangeNotificationList::TextChanged()
{
    FHandlers.ForEach([this](int Token, const THandlerPointer<TtvNodeHandler> &Handler) {
        if (TtvNodeHandler *h = Handler.data())
            h->XMLInputChanged();
        else
            FHandlers.Unsubscribe(Token);
    });
}

void TTextChangeNotificationList::Subscribe(ItvXMLHandlerComponent *Handler)
{
    if (Handler && !FHandlers.Contains(Handler))
        FHandlers.Subscribe(Handler);
}

void TTextChangeNotificationList::Unsubscribe(ItvXMLHandlerComponent *Handler)
{
    FHandlers.Unsubscribe(FHandlers.TokenOf(Handler));
}

void TStateChangeNotificationList::SetTVStateAndHint(TtvState Value, const QString &Hint)
{
    FReceivers.ForEach([&](IStateHandler *Receiver) { Receiver->SetTVStateAndHint(Value, Hint); });
}

void TStateChangeNotificationList::Subscribe(IStateHandler *StateHandler)
{
    if (StateHandler && !FReceivers.Contains(StateHandler))
        FReceivers.Subscribe(StateHandler, StateHandler->GetComponent());
}

void TStateChangeNotificationList::Unsubscribe(IStateHandler *StateHandler)
{
    FReceivers.Unsubscribe(FReceivers.TokenOf(StateHandler));
}

bool IsTextValueNode(const IXMLNode &Node)
{
    if (!Node)
        return false;
    switch (Node.NodeType()) {
    case ntText:
    case ntAttribute: return true;
    case ntElement: return Node.HoldsTextOnly(); // comments and CDATA among the text too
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

QString NumberToLetterLabel(int N)
{
    QString s;
    for (qint64 v = N; v > 0; v = (v - 1) / 26)
        s.prepend(QChar(u'a' + int((v - 1) % 26)));
    return s;
}

} // namespace tv
