#include "core/model/Utv4Common.h"

#include "core/model/Utv4NodeHandler.h"

namespace tv {

void TTextChangeNotificationList::TextChanged()
{
    // Index loop: a handler may unsubscribe while it is told.
    for (qsizetype i = 0; i < size(); ++i)
        at(i)->XMLInputChanged();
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
