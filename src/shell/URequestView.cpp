#include "shell/URequestView.h"

#include "core/editor/Utv4Paper.h"
#include "core/editor/Utv4Stripe.h"
#include "request/view/UPanelClasses.h"
#include "request/view/UVisualFirmDoc.h"
#include "request/view/Utv4DataSheetPanels.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace tv::shell {

using request::view::TtvVisualFirmDoc;

TtvRequestView::TtvRequestView(QWidget *Parent) : TtvDocumentView(Parent)
{
    setObjectName(QStringLiteral("tvVisualFirmDoc"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FView = new TtvVisualFirmDoc(this);
    layout->addWidget(FView);
    // Enter on an entry (and a double click) takes the user into the section.
    connect(FView->ListView(), &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem *Item) { FocusSection(Item); });
}

TtvRequestView::~TtvRequestView() = default;

bool TtvRequestView::NewEmptyDocument(int Kind, TFirmTypeID Form)
{
    switch (Kind) {
    case dtRegistration: FView->OpenEmptyRegDocument(Form); break;
    case dtChange: FView->OpenEmptyChangeDocument(Form); break;
    case dtReservation: FView->OpenEmptyNameResDocument(); break;
    default: return false;
    }
    if (!FView->tvDocument())
        return false;
    FocusSectionList();
    return true;
}

bool TtvRequestView::OpenFile(const QString &FileName)
{
    if (!FView->OpenFile(FileName))
        return false;
    FocusSectionList();
    return true;
}

void TtvRequestView::FocusSectionList()
{
    // The keyboard starts at the section list, on its first section.
    QTreeWidget *list = FView->ListView();
    for (QTreeWidgetItemIterator i(list); *i; ++i)
        if (TtvVisualFirmDoc::ReferenceOf(*i)) {
            list->setCurrentItem(*i);
            break;
        }
    list->setFocus(Qt::OtherFocusReason);
}

bool TtvRequestView::OpenAndConvertFile(const QString &FileName)
{
    Q_UNUSED(FileName);
    return false;
}

bool TtvRequestView::SaveFile()
{
    return FView->SaveFile();
}

bool TtvRequestView::SaveFileAs()
{
    return FView->SaveFileAs();
}

bool TtvRequestView::CloseDocument()
{
    return FView->CloseDocument();
}

void TtvRequestView::Print() {}

void TtvRequestView::HandleEvents(bool Value)
{
    FView->HandleEvents(Value);
}

IXMLDocument TtvRequestView::XMLDocument() const
{
    return FView->tvDocument() ? FView->tvDocument()->XMLDocument() : IXMLDocument();
}

QString TtvRequestView::FileName() const
{
    return FView->Filename();
}

bool TtvRequestView::IsDocumentModified() const
{
    return FView->IsModified();
}

void TtvRequestView::StoreCurrentXML()
{
    FView->StoreCurrentXML();
}

request::TJogiKépviselőAdatai *TtvRequestView::JogiKépviselőAdatai() const
{
    return FView->JogiKépviselőAdatai();
}

QTimer *TtvRequestView::SaveTimer() const
{
    return FView->SaveTimer();
}

bool TtvRequestView::FocusSection(const QTreeWidgetItem *Item)
{
    TStripeReference *ref = TtvVisualFirmDoc::ReferenceOf(Item);
    if (!ref)
        return false;
    FView->ScrollToItem(Item);
    TtvStripe *stripe = ref->Stripe();
    if (!stripe)
        return false;
    // The focus chain follows the paper's tab order: its first input inside the section.
    for (QWidget *w = stripe->nextInFocusChain(); w && w != stripe; w = w->nextInFocusChain()) {
        if (stripe->isAncestorOf(w) && w->isEnabled() && w->isVisibleTo(stripe) && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return false;
}

namespace {

// The data-sheet frames the section lists name; the rest stand in until they are built.
void RegisterBuiltPanels()
{
    using namespace request;
    using request::view::RegisterPanelClass;
    static const bool registered = [] {
        RegisterPanelClass(QStringLiteral("TtvAdatlap1B"), TtvAdatlap1B::StaticStripeClass());
        RegisterPanelClass(QStringLiteral("TtvAdatlap1V1"), TtvAdatlap1V1::StaticStripeClass());
        RegisterPanelClass(QStringLiteral("TtvAdatlap1V2"), TtvAdatlap1V2::StaticStripeClass());
        RegisterPanelClass(QStringLiteral("TtvAdatlap1V3"), TtvAdatlap1V3::StaticStripeClass());
        RegisterPanelClass(QStringLiteral("TtvAdatlap1V4"), TtvAdatlap1V4::StaticStripeClass());
        RegisterPanelClass(QStringLiteral("TtvAdatlap1V5"), TtvAdatlap1V5::StaticStripeClass());
        RegisterPanelClass(QStringLiteral("TtvAdatlap1V6"), TtvAdatlap1V6::StaticStripeClass());
        RegisterPanelClass(QStringLiteral("TtvAdatlap1V7"), TtvAdatlap1V7::StaticStripeClass());
        RegisterPanelClass(QStringLiteral("TtvAdatlap2"), TtvAdatlap2::StaticStripeClass());
        RegisterPanelClass(QStringLiteral("TtvAdatlap3"), TtvAdatlap3::StaticStripeClass());
        RegisterPanelClass(QStringLiteral("TtvAdatlap5B"), TtvAdatlap5B::StaticStripeClass());
        RegisterPanelClass(QStringLiteral("TtvAdatlap5V"), TtvAdatlap5V::StaticStripeClass());
        RegisterPanelClass(QStringLiteral("TtvAdatlap9"), TtvAdatlap9::StaticStripeClass());
        return true;
    }();
    (void)registered;
}

} // namespace

TtvDocumentView *CreateRequestView(QWidget *Parent)
{
    RegisterBuiltPanels();
    return new TtvRequestView(Parent);
}

} // namespace tv::shell
