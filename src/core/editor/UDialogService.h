#pragma once

// Every modal run of a dialog and every file dialog goes through one service, so that
// tests can answer them from a script instead of a user. main() keeps the default,
// which shows them on screen.

#include <QDialog>
#include <QString>

#include <deque>
#include <functional>

class QWidget;

namespace tv {

class TDialogService
{
public:
    virtual ~TDialogService() = default;
    // Runs the dialog modally; the dialog's result code (QDialog::Accepted, Rejected).
    virtual int Exec(QDialog &Dialog);
    // The chosen file, or empty when cancelled.
    virtual QString GetOpenFileName(QWidget *Parent, const QString &Caption, const QString &Dir,
                                    const QString &Filter);
    // The file to save into, or empty when cancelled. DefaultSuffix (without the dot) is added
    // to a typed name that has none before the dialog asks whether an existing file is to be
    // replaced, so the question is about the file that will be written.
    virtual QString GetSaveFileName(QWidget *Parent, const QString &Caption, const QString &Dir,
                                    const QString &Filter, const QString &DefaultSuffix);
};

// Name with DefaultSuffix added when its file name has no dot, as the save dialog does.
QString WithDefaultSuffix(const QString &Name, const QString &DefaultSuffix);

TDialogService &DialogService();
// Installs Service (not owned) in place of the current one; null puts back the default.
void SetDialogService(TDialogService *Service);

// Answers from a queue, in order: a dialog answer may act on the dialog (shown but not
// modal) before it returns its result; a file answer is the name typed. A save answer that
// names an existing file, once the default suffix is added, takes an overwrite answer: yes
// returns it, no goes back to the dialog for the next file answer. A run with an empty
// queue is a fault of the test and raises.
class TScriptedDialogService final : public TDialogService
{
public:
    using TDialogAnswer = std::function<int(QDialog &Dialog)>;

    void Answer(TDialogAnswer Answer) { FDialogAnswers.push_back(std::move(Answer)); }
    void AnswerFile(const QString &FileName) { FFileAnswers.push_back(FileName); }
    void AnswerOverwrite(bool Replace) { FOverwriteAnswers.push_back(Replace); }

    int Exec(QDialog &Dialog) override;
    QString GetOpenFileName(QWidget *Parent, const QString &Caption, const QString &Dir,
                            const QString &Filter) override;
    QString GetSaveFileName(QWidget *Parent, const QString &Caption, const QString &Dir,
                            const QString &Filter, const QString &DefaultSuffix) override;

    // Titles of the dialogs run so far, and captions of the file dialogs.
    QStringList Shown;
    // The files the save dialog asked about replacing, in order.
    QStringList OverwriteAsked;
    bool Exhausted() const { return FDialogAnswers.empty() && FFileAnswers.empty() && FOverwriteAnswers.empty(); }

private:
    QString NextFile(const QString &Caption);

    std::deque<TDialogAnswer> FDialogAnswers;
    std::deque<QString> FFileAnswers;
    std::deque<bool> FOverwriteAnswers;
};

// Installs a service for the lifetime of the guard.
class TDialogServiceGuard
{
public:
    explicit TDialogServiceGuard(TDialogService &Service) { SetDialogService(&Service); }
    ~TDialogServiceGuard() { SetDialogService(nullptr); }
    TDialogServiceGuard(const TDialogServiceGuard &) = delete;
    TDialogServiceGuard &operator=(const TDialogServiceGuard &) = delete;
};

} // namespace tv
