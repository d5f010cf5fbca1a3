// The main window's client-base commands: the dialogs that add, edit and delete natural
// persons and firms of the client base.

#include "shell/UMainWindow.h"

#include "core/editor/Utv4ExceptionBoundary.h"
#include "core/editor/UDialogService.h"
#include "request/view/Utv4ClientBaseForm.h"
#include "request/view/Utv4ClientBaseNTForm.h"

#include <QAction>

namespace tv::shell {

namespace {

// Runs the dialog of the kind in one of its modes; it goes when it is done.
template<typename TForm>
void RunClientBaseDialog(void (TtvClientBaseFormBase::*SetMode)())
{
    TForm form;
    (form.*SetMode)();
    tv::DialogService().Exec(form);
    form.hide();
}

} // namespace

void TForm1::BindClientActions()
{
    auto on = [this](const char16_t *Name, void (*Run)(void (TtvClientBaseFormBase::*)()),
                     void (TtvClientBaseFormBase::*SetMode)()) {
        GuardedConnect(Action(QString::fromUtf16(Name)), &QAction::triggered, this, [Run, SetMode] { Run(SetMode); });
    };
    on(u"ActClientsNewTSz", &RunClientBaseDialog<TtvClientBaseForm>, &TtvClientBaseFormBase::SetAddMode);
    on(u"ActClientsEditTsz", &RunClientBaseDialog<TtvClientBaseForm>, &TtvClientBaseFormBase::SetEditModeChoice);
    on(u"ActClientsDeleteTSz", &RunClientBaseDialog<TtvClientBaseForm>, &TtvClientBaseFormBase::SetDeleteMode);
    on(u"ActClientsNewNTSz", &RunClientBaseDialog<TtvClientBaseNTForm>, &TtvClientBaseFormBase::SetAddMode);
    on(u"ActClientsEditNTsz", &RunClientBaseDialog<TtvClientBaseNTForm>, &TtvClientBaseFormBase::SetEditModeChoice);
    on(u"ActClientsDeleteNTSz", &RunClientBaseDialog<TtvClientBaseNTForm>, &TtvClientBaseFormBase::SetDeleteMode);
}

} // namespace tv::shell
