#include "shell/UDocumentView.h"

#include "core/model/UsrMessages.h"
#include "request/Utv4Request.h"
#include "shell/UContractView.h"
#include "shell/URequestView.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QVBoxLayout>

#include <array>

namespace tv::shell {

bool TtvDocumentView::IsRegRequest() const
{
    const IXMLDocument xml = XMLDocument();
    return xml && GetRequestKind(xml) == dtRegistration;
}

void TtvDocumentView::DocumentInformation(TDocumentInformation &Info) const
{
    ClearDocumentInformation(Info);
    if (const IXMLDocument xml = XMLDocument())
        GetDocumentInformation(xml, Info);
}

namespace {

std::array<TViewCreator, 3> &Creators()
{
    static std::array<TViewCreator, 3> creators;
    return creators;
}

// The element below the root that names a founding document's type.
QString LOElementName(TLOType Type)
{
    switch (Type) {
    case tlotBtTársaságiSzerződés: return QStringLiteral("BtTársaságiSzerződés");
    case tlotKftTársaságiSzerződés: return QStringLiteral("KftTársaságiSzerződés");
    case tlotEgyszemélyesKftAlapítóOkirat: return QStringLiteral("ESzKftAlapítóOkirat");
    case tlotZrtAlapszabály: return QStringLiteral("ZrtAlapszabály");
    case tlotEgyszemélyesZrtAlapszabály: return QStringLiteral("EszZrtAlapszabály");
    case tlotKKTTársaságiSzerződés: return QStringLiteral("KKTTársaságiSzerződés");
    case tlotEgyéniCégAlapítóOkirat: return QStringLiteral("EgyéniCégAlapítóOkirat");
    case tlotVégrehajtóiIrodaAlapítóOkirat: return QStringLiteral("VégrehajtóiIrodaAlapítóOkirat");
    case tlotEszVégrehajtóiIrodaAlapítóOkirat: return QStringLiteral("EszVégrehajtóiIrodaAlapítóOkirat");
    case tlotUnknown: break;
    }
    return QString();
}

TDocumentKind KindOfView(TViewKind Kind)
{
    switch (Kind) {
    case TViewKind::Request: return dkKérelem;
    case TViewKind::ModelContract: return dkSzerződésminta;
    case TViewKind::FoundingDocument: return dkLétesítőOkirat;
    }
    return dkUnknown;
}

} // namespace

void SetViewCreator(TViewKind Kind, TViewCreator Creator)
{
    Creators()[static_cast<std::size_t>(Kind)] = std::move(Creator);
}

TtvDocumentView *CreateDocumentView(TViewKind Kind, QWidget *Parent)
{
    const TViewCreator &creator = Creators()[static_cast<std::size_t>(Kind)];
    if (creator)
        return creator(Parent);
    if (Kind == TViewKind::Request)
        return CreateRequestView(Parent);
    if (Kind == TViewKind::ModelContract)
        return CreateContractView(Parent);
    return new TtvStandInView(Kind, Parent);
}

TtvStandInView::TtvStandInView(TViewKind Kind, QWidget *Parent) : TtvDocumentView(Parent), FKind(Kind)
{
    auto *layout = new QVBoxLayout(this);
    FLabel = new QLabel(this);
    FLabel->setAlignment(Qt::AlignCenter);
    FLabel->setWordWrap(true);
    layout->addWidget(FLabel);
    setFocusPolicy(Qt::StrongFocus);
}

bool TtvStandInView::NewEmptyDocument(int Kind, TFirmTypeID Form)
{
    IXMLDocument xml = IXMLDocument::Create();
    switch (FKind) {
    case TViewKind::Request: {
        const IXMLNode root = xml.AddChild(QStringLiteral("Nyomtatvány"), request::FormNamespaceURI());
        if (Kind == dtRegistration) {
            root.AddChild(QStringLiteral("CégbejegyzésiKérelem"))
                .AddChild(QStringLiteral("ÁltalánosAdatok"))
                .AddChild(QStringLiteral("Cégforma"))
                .AddChild(QStringLiteral("CégformaMegnevezés"));
            SetCompanyForm(xml, Form);
        } else if (Kind == dtChange) {
            root.AddChild(QStringLiteral("VáltozásbejegyzésiKérelem"));
            SetCompanyForm(xml, Form);
        } else {
            root.AddChild(QStringLiteral("NévfoglalásiKérelem"));
        }
        break;
    }
    case TViewKind::ModelContract: {
        const IXMLNode root = xml.AddChild(QStringLiteral("SzerződésMinta"));
        root.AddChild(QStringLiteral("ÁltalánosAdatok"))
            .AddChild(QStringLiteral("CégTípus"))
            .SetText(SZMTypeName(TtvSZMType(Kind)));
        break;
    }
    case TViewKind::FoundingDocument:
        xml.AddChild(QStringLiteral("LétesítőOkirat")).AddChild(LOElementName(TLOType(Kind)));
        break;
    }
    FXML = xml;
    FFileName.clear();
    FTouched = false;
    ShowInformation();
    return true;
}

bool TtvStandInView::OpenFile(const QString &FileName)
{
    TDocumentInformation info;
    GetFileDocumentInformation(FileName, info);
    if (info.DocumentKind != KindOfView(FKind))
        return false;
    FXML = IXMLDocument::LoadFromFile(FileName, true);
    FFileName = FileName;
    FTouched = false;
    ShowInformation();
    return true;
}

bool TtvStandInView::OpenAndConvertFile(const QString &FileName)
{
    Q_UNUSED(FileName);
    return false;
}

bool TtvStandInView::SaveFile()
{
    if (FFileName.isEmpty())
        return SaveFileAs();
    try {
        FXML.SaveToFile(FFileName);
    } catch (const std::exception &) {
        ShowFileNotSaveable();
        return false;
    }
    FTouched = false;
    return true;
}

bool TtvStandInView::SaveFileAs()
{
    const QString name = QFileDialog::getSaveFileName(this, QString(), FFileName,
                                                      QStringLiteral("XML dokumentum (*.xml)"));
    if (name.isEmpty())
        return false;
    FFileName = name;
    return SaveFile();
}

bool TtvStandInView::CloseDocument()
{
    if (!FTouched)
        return true;
    const QString name = FFileName.isEmpty() ? FInfo.FirmDescriptorString : QFileInfo(FFileName).fileName();
    switch (AskSaveChanges(name)) {
    case idYes: return SaveFile();
    case idNo: return true;
    default: return false;
    }
}

void TtvStandInView::ShowInformation()
{
    ClearDocumentInformation(FInfo);
    GetDocumentInformation(FXML, FInfo);
    QString text = FInfo.FirmIDString.isEmpty() ? FInfo.FirmDescriptorString : FInfo.FirmIDString;
    if (!FFileName.isEmpty())
        text += QStringLiteral("\n") + FFileName;
    FLabel->setText(text);
}

} // namespace tv::shell
