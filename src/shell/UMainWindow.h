#pragma once

// The program's main window: tool bar with the representative box, information panel,
// work panel with the start page and the document frame, status bar with the version.
// Menus and actions are data (UMainWindowActions.cpp) read by one builder.

#include "platform/xml/XMLDoc.h"
#include "shell/UMainWindowPeriphery.h"

#include <QHash>
#include <QMainWindow>

#include <memory>

class QAction;
class QDateTime;
class QComboBox;
class QLabel;
class QLockFile;
class QMenu;

namespace tv::templates {
struct TLawyer;
}

namespace tv::shell {

class TDelayedPoster;
class TfmeWizard;
class TFrmLawyerHandling;
class TMRUFiles;
class TPreviewLauncher;
class TShellMessage;
class TShellTimer;
class TtvVisualDocument;
class TUpdateThread;
class TWorkPanel;
enum TFrmMode : int;

// When an action is enabled; see UpdateActionStates.
enum class TEnableRule {
    Always,
    NoRequest,       // no request is open
    NoSecond,        // no model contract and no founding document is open
    Frame,           // a document frame exists
    NotRequestAndSecond,
    RequestTabRegistration,
    RequestAndLawyer,
    Lawyer,
    NoRequestAndLawyer,
    WebPreview,
    Export,          // the export actions; see UpdateExportActionStates
    Never,           // commands whose service is not here yet
};

// The counter-signature date of a model contract, in the Hungarian formats whatever the
// host's locale: "2026. 12. 28. 9:05:07", or with DateOnly "2026. 12. 28.".
QString CountersignDateText(const QDateTime &At, bool DateOnly);

class TForm1 : public QMainWindow
{
    Q_OBJECT
public:
    // Args: the command line's arguments after the program name.
    explicit TForm1(const QStringList &Args = {}, QWidget *Parent = nullptr);
    ~TForm1() override;

    QAction *Action(const QString &Name) const { return FActions.value(Name); }
    QMenu *Menu(const QString &Name) const { return FMenus.value(Name); }
    QAction *ReopenItem() const { return FReopenItem; }
    // The company-form item of the registration (Registration) or change submenu.
    QAction *CompanyFormItem(bool Registration, int Tag) const;
    QAction *FoundingItem(int Tag) const;

    TtvVisualDocument *tvVisualDocument() const { return FtvVisualDocument; }
    TfmeWizard *fmeWizard1() const { return FWizard; }
    QComboBox *CbLawyers() const { return FCbLawyers; }
    // The legend of the state icons, which the tool bar's "BitBtn1" opens.
    QMenu *PopupMenu1() const { return FPopupMenu1; }
    QLabel *VersionPanel() const { return FVersionPanel; }
    TTopInfoPanel *pnlTopInfoPanel() const { return FInfoPanel; }

    // The current legal-representative profile; null when none is chosen.
    IXMLNode LawyerNode() const;
    // The run's profile dialog, which holds the current profile.
    TFrmLawyerHandling *FrmLawyerHandling() const { return FFrmLawyerHandling.get(); }
    void RefreshLawyerCombo();
    TDelayedPoster *DelayedPoster() const { return FDelayedPoster.get(); }
    TPreviewLauncher *PreviewLauncher() const { return FPreviewLauncher.get(); }
    // Whether the welcome window was posted at the first show.
    bool WelcomePosted() const { return FWelcomePosted; }

    void UpdateActions();
    void UpdateActionStates();
    void UpdateWebPreviewAction();

    bool PrepareForRequest();
    bool PrepareForModelContract();
    bool PrepareForFoundingDocument();
    bool CreateDocumentFrame();
    void FreeEmptyDocumentFrame();

    // The document commands.
    void ÚjBejegyzés(int Tag);
    void ÚjVáltozás(int Tag);
    void ÚjCégnévfoglalás();
    void ÚjLétesítőOkirat(int Tag);
    // A new model contract of the TtvSZMType Tag; no menu item runs it.
    void ÚjSzerződésminta(int Tag);
    void ActFileOpenAccept(const QString &FileName);
    void ActFileDoImport(const QString &FileName);
    void ActFileSaveExecute();
    void ActFileSaveAsExecute();
    void ActFileCloseExecute();
    void ActFileBeforePrintExecute();
    void ActFilePrintAPEHExecute();
    void ActLawyerLoadExecute();
    void ActLawyerSelectExecute();
    void LawyerDialog(TFrmMode Mode);
    void CbLawyersChange(int Index);
    void ActFileWebPreviewExecute();
    void ActOnlineDownloadExecute();
    void ActOnlineNewExecute();
    // Asks where the downloaded extract goes; false when cancelled.
    bool ActOnlineSaveAsExecute();
    // The online save dialog's file name (empty after a cancel), as the import reads it.
    QString OnlineSaveFileName() const { return FOnlineSaveFileName; }
    void ShapeClicked(int Number);

    // Runs the deferred start actions now (the window posts them to itself when shown).
    void RunStartActions();
    bool StartedWithPath() const { return !FArgs.isEmpty(); }

    // --- notices, the update cycle, options, manual, about, recent files
    // (UMainWindowNotices.cpp)
    TMRUFiles *MRUFiles1() const { return FMRUFiles1; }
    TShellTimer *UpdateTimer() const { return FUpdateTimer.get(); }
    TUpdateThread *UpdateThreadRef() const { return FUpdateThreadRef; }
    QAction *OptionItem(const QString &Caption) const;
    // The mark of "&TEÁOR nyomtatása szerződésmintára", which model contracts follow.
    bool PrintTEAORChecked() const;
    void AddRecentFile(const QString &FileName);
    void RefreshInfoPanel();
    void SaveTimerTick();
    void SaveWarningClick();
    void UpdateCheckFinished(TUpdateThread *Sender);
    void UpdateCheckFailed(TUpdateThread *Sender);
    void UpdateTimerTimer();
    void miNévjegyClick();
    void miFelhasználóikézikönyvClick();

    // --- the export actions (UMainWindowExports.cpp)
    bool IsRegistrationOrChangeRequestOpen() const;
    bool CanExportPropertyUsage(bool ShowMessage) const;
    bool CanGenerateFoundingPdf() const;
    void GenerateFoundingPdf();
    // The chosen representative's data as the side-document dialogs take them.
    templates::TLawyer Lawyer() const;

protected:
    void showEvent(QShowEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;
    bool event(QEvent *Event) override;

private:
    void BuildActions();
    void BuildMenus();
    void BuildToolBar();
    void BuildStatusBar();
    void BuildWorkArea();
    QAction *AddAction(const QString &Name);
    void OpenRequestFile(const QString &FileName);
    void OpenModelContractFile(const QString &FileName);
    void OpenFoundingDocumentFile(const QString &FileName);
    void NewRequest(int Kind, int Tag);
    void ShowFrame();
    void FileOpenDialog();
    void FileImportDialog();
    void ClientsSave();
    void ClientsLoad();
    bool FormCloseQuery();
    void BindLawyerActions();
    // The chosen representative countersigns the open model contract: dated with the time
    // on opening, with the date alone in a new one.
    void FillModelContractCounterSigner(bool DateOnly = false);
    void BindOnlineActions();
    void BindClientActions();

    // UMainWindowNotices.cpp
    void BuildPeriphery();
    void LoadRecentFiles();
    void PostStartMessages();
    void StopUpdateCheck();
    bool ShellMessage(TShellMessage &Message);
    void WMShowFirstRunAbout(TShellMessage &Message);
    void WMShowDataProtectionNotice(TShellMessage &Message);
    void WMUpdateReady(TShellMessage &Message);
    void WMStartUpdateCheck(TShellMessage &Message);
    void WMOpenCommandLineFile(TShellMessage &Message);
    void EndUpdateCheck();
    void ConnectSaveTimer();
    void ActiveDocumentSaved();

    // UMainWindowExports.cpp
    void BindExportActions();
    void UpdateExportActionStates();

    QStringList FArgs;
    QHash<QString, QAction *> FActions;
    QHash<QAction *, TEnableRule> FRules;
    QHash<QString, QMenu *> FMenus;
    QHash<int, QAction *> FRegistrationItems;
    QHash<int, QAction *> FChangeItems;
    QHash<int, QAction *> FFoundingItems;
    QAction *FReopenItem = nullptr;
    TtvVisualDocument *FtvVisualDocument = nullptr;
    TfmeWizard *FWizard = nullptr;
    TWorkPanel *FPanel1 = nullptr;
    TTopInfoPanel *FInfoPanel = nullptr;
    QComboBox *FCbLawyers = nullptr;
    QMenu *FPopupMenu1 = nullptr;
    QLabel *FVersionPanel = nullptr;
    std::unique_ptr<TFrmLawyerHandling> FFrmLawyerHandling;
    std::unique_ptr<TDelayedPoster> FDelayedPoster;
    std::unique_ptr<TPreviewLauncher> FPreviewLauncher;
    QString FOnlineSaveFileName;
    bool FWelcomePosted = false;
    int FActionListSuspended = 0;
    bool FExiting = false;
    bool FStartActionsRun = false;

    TMRUFiles *FMRUFiles1 = nullptr;
    std::unique_ptr<TShellTimer> FUpdateTimer;
    std::unique_ptr<QLockFile> FUpdateMutex;
    TUpdateThread *FUpdateThreadRef = nullptr;
    // The address the last check named, for the notice when nothing was fetched.
    QString FDownloadURL;
    // The welcome arrived before the window system activated the window.
    bool FWelcomeWaitsForActivation = false;
    bool FWelcomeActivated = false;
};

} // namespace tv::shell
