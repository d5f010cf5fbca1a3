#pragma once

// What the model-contract view tests share: the units a view needs, started and stopped
// once per test program, a fresh view over a fresh scripted dialog service per test
// function, closed afterwards, and the user's input into the view's paper.

#include "TestSupport.h"

#include "contract/view/UCheckText.h"
#include "contract/view/UVisualSZMDoc.h"
#include "core/editor/EditorStartup.h"
#include "core/editor/UDialogService.h"
#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4OiletPaper.h"
#include "core/model/Startup.h"
#include "core/model/UsrMessages.h"
#include "core/model/Utv4NodeHandler.h"

#include <QSize>
#include <QTest>
#include <QToolButton>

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

// A view test's view and dialogs, and the input a user gives on the view's paper: each
// control is scrolled into sight first.
class TSZMViewTest
{
protected:
    std::unique_ptr<TScriptedDialogService> FDialogs;
    std::unique_ptr<contract::view::TtvVisualSZMDoc> FView;

    template<class T>
    static T *Child(QWidget *Frame, const QString &Name)
    {
        return Frame->findChild<T *>(Name, Qt::FindDirectChildrenOnly);
    }
    template<class T>
    static T *Child(QWidget *Frame, const char *Name)
    {
        return Child<T>(Frame, QString::fromLatin1(Name));
    }
    static QString Text(TtvNodeHandler *Handler) { return Handler->XMLNode().Text(); }

    bool Show(QWidget *Control)
    {
        FView->Paper()->ensureWidgetVisible(Control);
        return QTest::qWaitForWindowExposed(FView.get());
    }
    void Focus(QWidget *Control)
    {
        Show(Control);
        Control->setFocus();
        QVERIFY(QTest::qWaitFor([Control] { return Control->hasFocus(); }));
    }
    void Type(QWidget *Control, const QString &Text)
    {
        Focus(Control);
        TypeText(Control, Text);
    }
    // Empties an edit with key events.
    void Clear(QWidget *Control)
    {
        Focus(Control);
        QTest::keyClick(Control, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Control, Qt::Key_Delete);
    }
    void Click(contract::view::TtvCheckText *Text)
    {
        Show(Text);
        QTest::mouseClick(Text, Qt::LeftButton, {}, QPoint(Text->CaptionRect().left() + 4, 8));
    }
    void Press(QToolButton *Button)
    {
        Show(Button);
        QTest::mouseClick(Button, Qt::LeftButton);
    }
};

} // namespace tv::test

