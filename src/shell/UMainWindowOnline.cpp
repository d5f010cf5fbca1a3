// The main window's online commands: the company-extract download, the new change
// request from a downloaded extract, and the web preview of the request.

#include "shell/UMainWindow.h"

#include "core/editor/Utv4ExceptionBoundary.h"
#include "core/model/UsrMessages.h"
#include "request/Utv4Request.h"
#include "core/editor/UDialogService.h"
#include "request/view/UVisualFirmDoc.h"
#include "shell/UExtractOrder.h"
#include "shell/ULawyerHandling.h"
#include "shell/UPreview.h"
#include "shell/URequestView.h"
#include "shell/UVisualDocument.h"

#include <QAction>
#include <QFileInfo>
#include <QSaveFile>

namespace tv::shell {

void TForm1::BindOnlineActions()
{
    // The launcher must exist before the preview action can be triggered, since its handler uses
    // the pointer untested. Each change of availability re-evaluates the action.
    FPreviewLauncher = std::make_unique<TPreviewLauncher>(this);
    FPreviewLauncher->OnAvailableChanged = [this] { UpdateWebPreviewAction(); };
    GuardedConnect(Action(QStringLiteral("ActFileWebPreview")), &QAction::triggered, this,
                   [this] { ActFileWebPreviewExecute(); });
    GuardedConnect(Action(QStringLiteral("ActOnlineDownload")), &QAction::triggered, this,
                   [this] { ActOnlineDownloadExecute(); });
    GuardedConnect(Action(QStringLiteral("ActOnlineNew")), &QAction::triggered, this,
                   [this] { ActOnlineNewExecute(); });
}

void TForm1::UpdateWebPreviewAction()
{
    // The launcher is tested as well, so this may run before BindOnlineActions has created it; the
    // action is then disabled.
    const bool on = FtvVisualDocument && FtvVisualDocument->IsTVDocumentOpen()
                    && FtvVisualDocument->IsRequestTabActive() && FPreviewLauncher && FPreviewLauncher->Available();
    Action(QStringLiteral("ActFileWebPreview"))->setEnabled(on);
}

void TForm1::ActFileWebPreviewExecute()
{
    auto *view = FtvVisualDocument ? qobject_cast<TtvRequestView *>(FtvVisualDocument->tvVisualFirmDoc()) : nullptr;
    if (!view || !view->tvVisualFirmDoc()->tvDocument())
        return;
    IXMLDocument xml = IXMLDocument::Create(QStringLiteral("1.0"));
    request::ExportRegistryXML(view->tvVisualFirmDoc()->tvDocument(), xml, QStringLiteral("Stylesheet"));
    FPreviewLauncher->PreviewDocument(xml, QStringLiteral("Stylesheet"));
}

bool TForm1::ActOnlineSaveAsExecute()
{
    const QString name = tv::DialogService().GetSaveFileName(
        this, QString(), FOnlineSaveFileName, QStringLiteral("XML dokumentumok (*.xml)"), QStringLiteral("xml"));
    // A cancelled save leaves nothing to import.
    FOnlineSaveFileName = name;
    return !name.isEmpty();
}

void TForm1::ActOnlineDownloadExecute()
{
    QByteArray stream;
    // Cleared before ordering, so an order that is refused or cancelled cannot leave an earlier
    // download's name for ActOnlineNewExecute to import.
    FOnlineSaveFileName.clear();
    if (!OrderCompanyExtract(this, stream, FFrmLawyerHandling->LawyerName(), FFrmLawyerHandling->KASZ()))
        return;
    while (ActOnlineSaveAsExecute()) {
        QSaveFile file(FOnlineSaveFileName);
        // QSaveFile replaces the target only on commit. If 4096 of 5000 bytes are written, commit
        // is not reached, an existing file keeps its content, and the user is asked for a name
        // again.
        if (file.open(QIODevice::WriteOnly) && file.write(stream) == stream.size() && file.commit())
            return;
        ShowFileNotSaveable();
    }
}

void TForm1::ActOnlineNewExecute()
{
    TfrmDownloadSaveWarning warning(this);
    tv::DialogService().Exec(warning);
    ActOnlineDownloadExecute();
    // The name is non-empty here only after a successful commit, so the import reads a completely
    // written file.
    if (!FOnlineSaveFileName.isEmpty())
        ActFileDoImport(FOnlineSaveFileName);
}

} // namespace tv::shell
