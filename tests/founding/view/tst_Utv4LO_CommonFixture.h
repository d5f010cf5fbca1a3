#pragma once

// What the tests of the founding-document panels share: a real founding document to bind
// to, a window that hosts the panel, and readers of what the controls show.

#include "FoundingTestFiles.h"

#include "core/editor/Utv4Stripe.h"
#include "founding/FoundingFiles.h"
#include "founding/Utv4LOXMLCommon.h"
#include "founding/Utv4LOXMLSzerzodesMinta.h"

#include <QApplication>
#include <QString>
#include <QTest>
#include <QWidget>

#include <memory>

namespace tv::test {

// A new Kft founding document. Elements a test needs beyond the document's own are appended
// under its document element, bound like every other.
struct TLODocument
{
    std::unique_ptr<founding::TFoundingFile> File = founding::NewFoundingDocument(tlotKftTársaságiSzerződés);
    founding::TLétesítőOkirat *Root = File->LétesítőOkirat;
    founding::TKftTársaságiSzerződés *Kft = Root->KftTársaságiSzerződés;

    template<typename T>
    T *Add(const QString &Name)
    {
        founding::TLOParentedNodeHandler *parent = Root->DocumentTypeElement();
        int index = parent->XMLNode().ChildNodes().Count();
        T *h = founding::Create<T>(parent, Name, index);
        File->Document->StoreCurrentXML();
        return h;
    }
    template<typename T>
    T *AddMandatory(const QString &Name, const QString &Message)
    {
        T *h = Add<T>(Name);
        founding::MakeMandatory(h, Message);
        return h;
    }
    // Revalidates from the root, as every change in the view does.
    void Validate() { Root->State(); }
    QString XML() const { return File->Document->XMLDocument().XML(); }
    quint64 Generation() const { return File->Document->XMLDocument().ModificationGeneration(); }
};

// A shown top-level window holding the panel at its top left, bound to Element.
template<typename T>
struct THostedPanel
{
    explicit THostedPanel(TtvNodeHandler *Element, int Height = 400)
    {
        Host.resize(700, Height);
        Panel = new T(&Host);
        Panel->move(0, 0);
        Panel->SetNodeHandler(Element);
        Panel->AssignControls();
        Host.show();
        QApplication::processEvents();
    }
    ~THostedPanel()
    {
        if (Panel && Panel->NodeHandler())
            Panel->UnassignControls();
    }
    QWidget Host;
    T *Panel = nullptr;
};

// The error a bound control shows, or empty.
template<typename C>
QString ShownError(const C *Control)
{
    return Control->XMLError() ? Control->toolTip() : QString();
}

// Whether a control is shown within its shown window (not hidden on purpose).
inline bool Shown(const QWidget *W)
{
    return W && W->isVisible();
}

} // namespace tv::test
