#pragma once

// Stand-ins for bound controls and state receivers, for model tests without widgets.

#include "core/model/Utv4Common.h"
#include "core/model/Utv4Intf.h"

#include <QObject>
#include <QStringList>

namespace tv::test {

class TFakeInputControl : public QObject, public ItvXMLInputControl
{
public:
    QObject *GetComponent() override { return this; }
    void TextChangeNotification(ItvXMLHandlerComponent *Handler) override { FHandlers.Subscribe(Handler); }
    void RemoveTextChangeNotification(ItvXMLHandlerComponent *Handler) override { FHandlers.Unsubscribe(Handler); }
    void ShowXMLError(bool Show, const QString &Text) override
    {
        ErrorShown = Show;
        ErrorText = Text;
    }
    QString GetXMLValue() override { return Value; }
    void SetXMLValue(const QString &V) override
    {
        Value = V;
        // A real control reports its own change too; the handler must ignore it.
        FHandlers.TextChanged();
    }
    // What a user's typing does.
    void Type(const QString &V)
    {
        Value = V;
        FHandlers.TextChanged();
    }
    int HandlerCount() const { return FHandlers.Count(); }

    QString Value;
    bool ErrorShown = false;
    QString ErrorText;

private:
    TTextChangeNotificationList FHandlers;
};

class TFakeStateHandler : public QObject, public IStateHandler
{
public:
    QObject *GetComponent() override { return this; }
    void SetTVStateAndHint(TtvState State, const QString &Hint) override
    {
        States.append(State);
        Hints.append(Hint);
    }
    QList<TtvState> States;
    QStringList Hints;
};

} // namespace tv::test
