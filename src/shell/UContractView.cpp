#include "shell/UContractView.h"

#include "contract/SZMFiles.h"
#include "core/model/UsrMessages.h"
#include "core/editor/UDialogService.h"

#include <QFileInfo>
#include <QLabel>
#include <QVBoxLayout>

namespace tv::shell {

TtvContractView::TtvContractView(QWidget *Parent) : TtvDocumentView(Parent)
{
    setObjectName(QStringLiteral("tvVisualSZMDoc"));
    auto *layout = new QVBoxLayout(this);
    FLabel = new QLabel(this);
    FLabel->setAlignment(Qt::AlignCenter);
    FLabel->setWordWrap(true);
    layout->addWidget(FLabel);
    setFocusPolicy(Qt::StrongFocus);
}

TtvContractView::~TtvContractView() = default;

bool TtvContractView::NewEmptyDocument(int Kind, TFirmTypeID Form)
{
    Q_UNUSED(Form);
    FFile = contract::NewSZMFile(TtvSZMType(Kind));
    ShowInformation();
    return true;
}

bool TtvContractView::OpenFile(const QString &FileName)
{
    if (FFile && !CloseDocument())
        return false;
    TDocumentInformation info;
    GetFileDocumentInformation(FileName, info);
    if (info.DocumentKind != dkSzerződésminta)
        return false;
    FFile = contract::OpenSZMFile(FileName, info);
    ShowInformation();
    return true;
}

bool TtvContractView::SaveFile()
{
    if (!FFile)
        return false;
    if (FFile->FileName.isEmpty())
        return SaveFileAs();
    try {
        contract::SaveSZMFile(*FFile, FFile->FileName);
    } catch (const std::exception &) {
        ShowFileNotSaveable();
        return false;
    }
    ShowInformation();
    return true;
}

bool TtvContractView::SaveFileAs()
{
    if (!FFile)
        return false;
    const QString name = tv::DialogService().GetSaveFileName(this, QString(), FFile->FileName,
                                                                 QStringLiteral("XML file-ok (*.xml)"),
                                                                 QStringLiteral("xml"));
    if (name.isEmpty())
        return false;
    try {
        contract::SaveSZMFile(*FFile, name);
    } catch (const std::exception &) {
        ShowFileNotSaveable();
        return false;
    }
    ShowInformation();
    return true;
}

bool TtvContractView::CloseDocument()
{
    if (!IsDocumentModified()) {
        FFile.reset();
        return true;
    }
    const QString name = FFile->FileName.isEmpty() ? QStringLiteral("Új szerződésminta")
                                                   : QFileInfo(FFile->FileName).fileName();
    switch (AskSaveChanges(name)) {
    case idYes:
        if (!SaveFile())
            return false;
        break;
    case idNo: break;
    default: return false;
    }
    FFile.reset();
    return true;
}

IXMLDocument TtvContractView::XMLDocument() const
{
    return FFile ? FFile->Document->XMLDocument() : IXMLDocument();
}

TtvDocument *TtvContractView::tvDocument() const
{
    return FFile ? FFile->Document.get() : nullptr;
}

QString TtvContractView::FileName() const
{
    return FFile ? FFile->FileName : QString();
}

bool TtvContractView::IsDocumentModified() const
{
    return FFile && FFile->Document->IsDocumentModified();
}

void TtvContractView::StoreCurrentXML()
{
    if (FFile)
        FFile->Document->StoreCurrentXML();
}

void TtvContractView::FillCounterSigner(const contract::TCounterSigner &CounterSigner)
{
    if (FFile && FFile->Root)
        FFile->Root->FillCounterSigner(CounterSigner);
}

void TtvContractView::ShowInformation()
{
    TDocumentInformation info;
    GetDocumentInformation(XMLDocument(), info);
    QString text = QStringLiteral("Szerződésminta\n") + SZMTypeName(FFile ? FFile->Type : tvSZMUndefined);
    if (!info.FirmIDString.isEmpty())
        text += QStringLiteral("\n") + info.FirmIDString;
    if (FFile && !FFile->FileName.isEmpty())
        text += QStringLiteral("\n") + FFile->FileName;
    FLabel->setText(text);
}

TtvDocumentView *CreateContractView(QWidget *Parent)
{
    return new TtvContractView(Parent);
}

} // namespace tv::shell
