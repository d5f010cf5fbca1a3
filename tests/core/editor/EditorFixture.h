#pragma once

// A document over a small text with a plain handler for every element, and a shown,
// active window to put controls on, for the bound-control tests.

#include "core/model/Utv4Document.h"
#include "core/model/Utv4NodeHandler.h"

#include "ModelSupport.h"

#include <QTest>
#include <QWidget>

#include <memory>

namespace tv::test {

struct TDocFixture
{
    explicit TDocFixture(const QString &xml) : Doc(std::make_unique<TtvDocument>(IXMLDocument::LoadFromXML(xml)))
    {
        RegisterAll(Doc.get(), Doc->XMLDocument().DocumentElement());
        Doc->SetOnNodeTextChanged([this](QObject *) { ++Propagations; });
    }
    TtvNodeHandler *H(const QString &path) const
    {
        IXMLNode n = Doc->XMLDocument().DocumentElement();
        for (const QString &part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts))
            n = n.ChildNodes().FindNode(part);
        return Doc->GetHandler(n);
    }
    QString Text(const QString &path) const { return H(path)->XMLNode().Text(); }
    std::unique_ptr<TtvDocument> Doc;
    int Propagations = 0;
};

// A top-level window, shown and active, so that focus and clicks behave as on a desktop.
inline bool ShowActive(QWidget &Window)
{
    Window.resize(400, 300);
    Window.show();
    Window.activateWindow();
    return QTest::qWaitForWindowActive(&Window);
}

} // namespace tv::test
