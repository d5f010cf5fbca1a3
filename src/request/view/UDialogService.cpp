/*
 * Sends dialogs and file pickers through one replaceable service, so the same callers can run with
 * real dialogs or with queued answers. DialogService returns the service set last, or a built-in
 * standard one while none is set. The scripted service records each title or caption, takes the
 * answer at the front of its queue and throws when that queue is empty.
 */
#include "request/view/UDialogService.h"

#include "platform/rtl/Exception.h"

#include <QCoreApplication>
#include <QFileDialog>

namespace tv::request {

namespace {

TDialogService *&Current()
{
    static TDialogService *service = nullptr;
    return service;
}

} // namespace

int TDialogService::Exec(QDialog &Dialog)
{
    return Dialog.exec();
}

QString TDialogService::GetOpenFileName(QWidget *Parent, const QString &Caption, const QString &Dir,
                                        const QString &Filter)
{
    return QFileDialog::getOpenFileName(Parent, Caption, Dir, Filter);
}

QString TDialogService::GetSaveFileName(QWidget *Parent, const QString &Caption, const QString &Dir,
                                        const QString &Filter)
{
    return QFileDialog::getSaveFileName(Parent, Caption, Dir, Filter);
}

TDialogService &DialogService()
{
    static TDialogService standard;
    return Current() ? *Current() : standard;
}

void SetDialogService(TDialogService *Service)
{
    // Only the pointer is kept, so the service must outlive its use; null brings the standard one
    // back.
    Current() = Service;
}

int TScriptedDialogService::Exec(QDialog &Dialog)
{
    Shown.append(Dialog.windowTitle());
    if (FDialogAnswers.empty())
        throw Exception(QStringLiteral("No scripted answer for the dialog \"%1\".").arg(Dialog.windowTitle()));
    // Taken off the queue before it runs, so a dialog opened from inside the answer gets the next
    // one.
    TDialogAnswer answer = std::move(FDialogAnswers.front());
    FDialogAnswers.pop_front();
    Dialog.show();
    QCoreApplication::processEvents();
    const int result = answer(Dialog);
    Dialog.hide();
    Dialog.setResult(result);
    return result;
}

QString TScriptedDialogService::NextFile(const QString &Caption)
{
    Shown.append(Caption);
    if (FFileAnswers.empty())
        throw Exception(QStringLiteral("No scripted answer for the file dialog \"%1\".").arg(Caption));
    QString name = FFileAnswers.front();
    FFileAnswers.pop_front();
    return name;
}

QString TScriptedDialogService::GetOpenFileName(QWidget *, const QString &Caption, const QString &, const QString &)
{
    return NextFile(Caption);
}

QString TScriptedDialogService::GetSaveFileName(QWidget *, const QString &Caption, const QString &, const QString &)
{
    return NextFile(Caption);
}

} // namespace tv::request
