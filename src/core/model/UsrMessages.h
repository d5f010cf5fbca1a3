#pragma once

// Every message box of the program goes through this unit: the box routines fix icon,
// buttons and default button, the fixed messages fix their wording. The boxes reach
// the screen through one TMessageService, which the GUI installs at start-up and tests
// replace with a scripted one, so nothing here depends on a widget toolkit.

#include <QList>
#include <QString>

namespace tv {

enum TMessageIcon { miError, miQuestion, miInformation, miWarning };
enum TMessageButtons { mbOK, mbYesNo, mbOKCancel, mbYesNoCancel };

// Values of the buttons, as the asking routines return them.
enum TMessageButton : int { idOK = 1, idCancel = 2, idYes = 6, idNo = 7 };

class TMessageService
{
public:
    virtual ~TMessageService() = default;
    // Shows a modal box and returns the button the user pressed (a TMessageButton).
    virtual int ShowMessageBox(const QString &caption, const QString &text, TMessageIcon icon,
                               TMessageButtons buttons, int defaultButton) = 0;
};

// The installed service. Until one is installed the boxes are not shown: their text is
// logged and the default button is the answer, so a box never blocks a program
// without a GUI.
TMessageService *MessageService();
// Installs a service (not owned); nullptr goes back to the logging one.
void SetMessageService(TMessageService *service);

// Records every box and answers from a script, for tests.
class TRecordingMessageService final : public TMessageService
{
public:
    struct TMessage
    {
        QString Caption;
        QString Text;
        TMessageIcon Icon;
        TMessageButtons Buttons;
        int DefaultButton;
    };

    // Queues the answer to the next box; boxes without a queued answer get their
    // default button.
    void SetNextAnswer(int button) { FAnswers.append(button); }
    const QList<TMessage> &Messages() const { return FMessages; }
    void Clear()
    {
        FMessages.clear();
        FAnswers.clear();
    }

    int ShowMessageBox(const QString &caption, const QString &text, TMessageIcon icon, TMessageButtons buttons,
                       int defaultButton) override;

private:
    QList<TMessage> FMessages;
    QList<int> FAnswers;
};

// Box routines.
void ShowError(const QString &text);
int AskErrorYesNo(const QString &text);
int AskQuestionYesNo(const QString &text);
int AskQuestionYesNoDefNo(const QString &text);
void ShowInformation(const QString &text);
void ShowWarning(const QString &text);
int AskWarningYesNo(const QString &text);
int AskWarningOKCancel(const QString &text);
int AskWarningYesNoCancel(const QString &text);

// Fixed messages. The confirmations return true on Yes (OK for OK/Cancel boxes).
bool ConfirmDiscardContinuation();
bool ConfirmDiscardAgentData();
int AskSaveChanges(const QString &name); // the button: idYes, idNo or idCancel
bool ConfirmSaveFaultyDocument();
void ShowExtractOpenedForImport();
void ShowImportFailed();
void ShowFileNotImportable();
void ShowFileDamagedOrForeign();
void ShowFileVersionIncompatible(const QString &version);
void ShowFileNeedsNewerVersion(const QString &version);
void ShowFileNotSaveable();
bool AskTreatRtAsClosed();
bool ConfirmDeleteLawyer();
void ShowNotFillableForForm();
void ShowDatabaseConnectFailed();
bool ConfirmPriceOffer(const QString &offer);
// The downloaded installer's version and path; the program installs nothing itself.
void ShowUpdateReady(const QString &version, const QString &path);
// A newer version that was not downloaded; the address it can be fetched from, when known.
void ShowUpdateNotInstallable(const QString &version, const QString &address);
void ShowNotACertificateFile();
void ShowCompanyFormMismatch();
void ShowCitizenshipRequired();
void ShowIdCardNumberRequired();
void ShowAddressCardNumberRequired();
void ShowNoRepresentativeForExport();
void ShowNoSupervisorForExport();
void ShowPropertyUseDataMissing();
void ShowPersonAlreadyInDatabase();
void ShowFirmAlreadyInDatabase();
void ShowPersonDataRequired();
void ShowFirmDataRequired();
void ShowReadOnlyNotSaveable();
void ShowLoadCompleted();
// An unreadable data file was put aside at start and a new one begun.
void ShowDataFileSetAside(const QString &fileName, const QString &movedTo, const QString &reason);
void ShowPersonSavedToDatabase();
bool ConfirmDeleteClient();
bool ConfirmOverwriteTaxId(const QString &oldId, const QString &newId);
bool ConfirmDuplicateMemberNames();
bool ConfirmContributionMembersMismatch();
bool ConfirmVoteShareMembersMismatch();
void ShowFormNotRegistrable();
bool ConfirmDeleteNaturalPerson();
bool ConfirmDeleteLegalPerson();
bool ConfirmDeleteNamedData(const QString &name);
void ShowUploadFailed(const QString &detail);
void ShowSaveBeforePdfUpload();
bool ConfirmGenerateWithErrors();
bool ConfirmGenerateWithWarnings();
void ShowFileOpenFailed(const QString &fileName);
void ShowFileNotFound(const QString &fileName);
// Before a file is looked at: tells the user when the file does not exist or cannot be
// read (not that it is damaged) and answers false; true when it can be read.
bool CheckFileReadable(const QString &fileName);
// A value the file cannot hold (a control character, say) in the field of that name.
void ShowFieldNotSaveable(const QString &fieldName);
void ShowOldSZMFormatNotice();
bool ConfirmDeleteCEO();
bool ConfirmDeleteAllManagers();
bool ConfirmDeleteMemberMandate();
bool ConfirmFormatNotForFounding();

} // namespace tv
