#pragma once

// What the model-contract view tests share: the units a view needs, started and stopped
// once per test program, and a fresh view over a fresh scripted dialog service per test
// function, closed afterwards.

#include "contract/view/UVisualSZMDoc.h"
#include "core/editor/EditorStartup.h"
#include "core/editor/UDialogService.h"
#include "core/editor/Utv4CommonGui.h"
#include "core/model/Startup.h"
#include "core/model/UsrMessages.h"

#include <QSize>

#include <memory>

namespace tv::test {

inline void StartUpSZMViewTest(TMessageService *Messages)
{
    StartUp();
    StartUpEditor();
    SetApplicationActiveQuery([] { return true; });
    SetMessageService(Messages);
}

inline void ShutDownSZMViewTest()
{
    SetMessageService(nullptr);
    ShutDownEditor();
    ShutDown();
}

inline void OpenSZMTestView(std::unique_ptr<TScriptedDialogService> &Dialogs,
                            std::unique_ptr<contract::view::TtvVisualSZMDoc> &View, QSize Size, bool Show)
{
    Dialogs = std::make_unique<TScriptedDialogService>();
    SetDialogService(Dialogs.get());
    View = std::make_unique<contract::view::TtvVisualSZMDoc>();
    View->resize(Size);
    View->SetMainWindowActiveQuery([] { return true; });
    if (Show)
        View->show();
}

// Closes the view's document, if any, and lets the view and the dialog service go.
inline void CloseSZMTestView(std::unique_ptr<TScriptedDialogService> &Dialogs,
                             std::unique_ptr<contract::view::TtvVisualSZMDoc> &View)
{
    if (View && View->tvDocument()) {
        View->StoreCurrentXML();
        View->CloseDocument();
    }
    View.reset();
    SetDialogService(nullptr);
    Dialogs.reset();
}

} // namespace tv::test
