/*
 * Sends modal dialogs and file questions through a replaceable service object. The standard
 * service opens real Qt dialogs, while the scripted one takes prepared answers from queues and
 * records what was asked. DialogService() reads the installed pointer at each call, so a
 * replacement takes effect at the next lookup, and a reference fetched earlier still leads to the
 * previous service.
 */
#include "core/editor/UDialogService.h"

#include "platform/rtl/Exception.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>

namespace tv {

namespace {

// Returns a reference to the static pointer, so the lookup and the setter share it; null stands
// for the standard service.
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
                                        const QString &Filter, const QString &DefaultSuffix)
{
    QFileDialog dialog(Parent, Caption, Dir, Filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(DefaultSuffix);
    // A native dialog asks about replacing the name as typed and gets the suffix only after
    // it has closed; Qt's own adds it first.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

QString WithDefaultSuffix(const QString &Name, const QString &DefaultSuffix)
{
    // Only the file name is searched for a dot, not its folders: with suffix "txt", "a.b/plan"
    // becomes "a.b/plan.txt" and "plan.old" stays. An empty name stays empty, so a cancel is not
    // turned into a file called ".txt".
    if (Name.isEmpty() || DefaultSuffix.isEmpty() || QFileInfo(Name).fileName().contains(u'.'))
        return Name;
    return Name + u'.' + DefaultSuffix;
}

TDialogService &DialogService()
{
    static TDialogService standard;
    return Current() ? *Current() : standard;
}

void SetDialogService(TDialogService *Service)
{
    Current() = Service;
}

int TScriptedDialogService::Exec(QDialog &Dialog)
{
    Shown.append(Dialog.windowTitle());
    if (FDialogAnswers.empty())
        throw Exception(QStringLiteral("No scripted answer for the dialog \"%1\".").arg(Dialog.windowTitle()));
    TDialogAnswer answer = std::move(FDialogAnswers.front());
    // Removed before the answer runs, so an answer that opens another dialog gets the next entry
    // and not itself again.
    FDialogAnswers.pop_front();
    Dialog.show();
    QCoreApplication::processEvents();
    const int result = answer(Dialog);
    Dialog.hide();
    // The dialog was shown without exec(), so its result is stored by hand for code that reads
    // result() afterwards.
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

QString TScriptedDialogService::GetSaveFileName(QWidget *, const QString &Caption, const QString &, const QString &,
                                                const QString &DefaultSuffix)
{
    // Ends on an empty name, a name not on disk, or a yes. Each no uses up one file answer and one
    // overwrite answer before the next name is taken.
    for (;;) {
        const QString name = WithDefaultSuffix(NextFile(Caption), DefaultSuffix);
        if (name.isEmpty() || !QFileInfo::exists(name))
            return name;
        OverwriteAsked.append(name);
        if (FOverwriteAnswers.empty())
            throw Exception(QStringLiteral("No scripted answer for replacing \"%1\".").arg(name));
        const bool replace = FOverwriteAnswers.front();
        FOverwriteAnswers.pop_front();
        if (replace)
            return name;
    }
}

} // namespace tv
