#pragma once

// A label that shows a node's value; it never reports changes.

#include "core/editor/Utv4Label.h"
#include "core/model/Utv4Intf.h"

namespace tv {

class TtvXMLLabel : public TtvLabel, public ItvXMLInputControl
{
    Q_OBJECT

public:
    using TtvLabel::TtvLabel;

    QObject *GetComponent() override { return this; }
    void TextChangeNotification(ItvXMLHandlerComponent *) override {}
    void RemoveTextChangeNotification(ItvXMLHandlerComponent *) override {}
    void ShowXMLError(bool, const QString &) override {}
    QString GetXMLValue() override { return text(); }
    void SetXMLValue(const QString &Value) override { setText(Value); }
};

} // namespace tv
