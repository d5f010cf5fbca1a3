#pragma once

// What the tests of the management and officer panels share: a founding-document view on
// the offscreen platform, made new or opened from a document filled in through the model,
// the panel of a chapter found on its paper, and the recorded message boxes.

#include "FoundingTestFiles.h"
#include "TestSupport.h"

#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4Shape.h"
#include "core/model/UsrMessages.h"
#include "founding/FoundingFiles.h"
#include "founding/Utv4LOXMLSzerzodesMinta.h"
#include "founding/view/UVisualLODoc.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace tv::test {

struct TLOView
{
    // A new document of the type.
    explicit TLOView(TLOType Type)
    {
        View.resize(1400, 900);
        if (!View.NewEmptyDocument(Type))
            qFatal("no new document");
        Show();
    }
    // A document of the type filled in by Fill, saved as the program saves it and opened.
    TLOView(TLOType Type, const std::function<void(founding::TLétesítőOkirat *)> &Fill)
    {
        View.resize(1400, 900);
        auto file = founding::NewFoundingDocument(Type);
        Fill(file->LétesítőOkirat);
        IXMLDocument clean;
        founding::ExportFoundingXML(file->Document.get(), clean);
        const IXMLDocument xml = IXMLDocument::LoadFromBytes(clean.SaveToBytes());
        TDocumentInformation info;
        GetDocumentInformation(xml, info);
        info.FileName = QStringLiteral("filled.xml");
        if (!View.OpenLOFile(xml, info))
            qFatal("the filled document does not open");
        Show();
    }
    void Show()
    {
        View.show();
        QApplication::processEvents();
        Validate();
    }
    // Revalidates from the root, as every change in the view does.
    void Validate()
    {
        for (int i = 0; i < 8 && !Root()->StateValid(); ++i)
            Root()->State();
        QApplication::processEvents();
    }
    founding::TLétesítőOkirat *Root() const { return View.LétesítőOkirat(); }
    QString XML() const { return View.tvDocument()->XMLDocument().XML(); }
    // The first stripe of the paper of class T, scrolled into view: the paper hides the
    // bands far off screen.
    template<typename T>
    T *Panel()
    {
        for (TtvStripe *s : View.Stripes())
            if (auto *p = dynamic_cast<T *>(s)) {
                View.ScrollInView(p);
                QApplication::processEvents();
                return p;
            }
        return nullptr;
    }

    founding::view::TtvVisualLODoc View;
};

// Records every message box and answers as told.
struct TLOMessages
{
    TLOMessages() { SetMessageService(&Service); }
    ~TLOMessages() { SetMessageService(nullptr); }
    QStringList Texts() const
    {
        QStringList texts;
        for (const auto &m : Service.Messages())
            texts.append(m.Text);
        return texts;
    }
    TRecordingMessageService Service;
};

inline bool Shown(const QWidget *W)
{
    return W && W->isVisible();
}

// The error a bound control shows, or empty.
template<typename C>
QString ShownError(const C *Control)
{
    return Control->XMLError() ? Control->toolTip() : QString();
}

} // namespace tv::test
