// The main window's legal-representative commands and its representative box.

#include "shell/UMainWindow.h"

#include "contract/Utv4SZM_XMLGenerator.h"
#include "core/editor/Utv4ExceptionBoundary.h"
#include "shell/UContractView.h"
#include "shell/ULawyerHandling.h"
#include "shell/UVisualDocument.h"

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>

namespace tv::shell {

// Takes the moment as a parameter and reads no clock itself. For 5 March 2024, 9:07:03 it gives
// "2024. 03. 05." with DateOnly and "2024. 03. 05. 9:07:03" without; the hour has no leading zero.
QString CountersignDateText(const QDateTime &At, bool DateOnly)
{
    // Hungarian short date and long time, fixed here: the host's locale must not change
    // what the contract says.
    const QLocale c = QLocale::c();
    const QString date = c.toString(At.date(), QStringLiteral("yyyy. MM. dd."));
    return DateOnly ? date : date + QLatin1Char(' ') + c.toString(At.time(), QStringLiteral("H:mm:ss"));
}

// Gives a null node until BindLawyerActions has created the dialog, so callers test IsNull()
// instead of the pointer.
IXMLNode TForm1::LawyerNode() const
{
    return FFrmLawyerHandling ? FFrmLawyerHandling->XMLNode() : IXMLNode();
}

void TForm1::BindLawyerActions()
{
    // Created before anything is bound, because the handlers below use FFrmLawyerHandling without
    // testing it.
    FFrmLawyerHandling = std::make_unique<TFrmLawyerHandling>(this);
    auto on = [this](const char16_t *Name, auto Handler) {
        GuardedConnect(Action(QString::fromUtf16(Name)), &QAction::triggered, this, Handler);
    };
    on(u"ActLawyerSelect", [this] { ActLawyerSelectExecute(); });
    on(u"ActLawyerNew", [this] { LawyerDialog(fmAdd); });
    on(u"ActLawyerEdit", [this] { LawyerDialog(fmEdit); });
    on(u"ActLawyerDelete", [this] { LawyerDialog(fmDelete); });
    on(u"ActLawyerLoad", [this] { ActLawyerLoadExecute(); });
    GuardedConnect(FCbLawyers, &QComboBox::activated, this, [this](int Index) { CbLawyersChange(Index); });
    RefreshLawyerCombo();
}

void TForm1::RefreshLawyerCombo()
{
    if (!FFrmLawyerHandling)
        return;
    FFrmLawyerHandling->RefreshCbLawyers();
    const QComboBox *source = FFrmLawyerHandling->CbLawyers();
    // Mutes the index signals that clearing and refilling would send. The rows are copied in the
    // dialog's order, so an index picked here can go straight to ApplyFromList.
    const QSignalBlocker blocker(FCbLawyers);
    FCbLawyers->clear();
    for (int i = 0; i < source->count(); ++i)
        FCbLawyers->addItem(source->itemText(i));
    FCbLawyers->setCurrentIndex(source->currentIndex());
}

void TForm1::CbLawyersChange(int Index)
{
    FFrmLawyerHandling->ApplyFromList(Index);
    UpdateActions();
}

void TForm1::ActLawyerSelectExecute()
{
    // Only an accepted choice refreshes the box, while LawyerDialog refreshes it whatever the
    // dialog returned.
    if (FFrmLawyerHandling->ShowModalInMode(fmApply) == QDialog::Accepted)
        RefreshLawyerCombo();
    UpdateActions();
}

void TForm1::LawyerDialog(TFrmMode Mode)
{
    FFrmLawyerHandling->ShowModalInMode(Mode);
    RefreshLawyerCombo();
    UpdateActions();
}

void TForm1::ActLawyerLoadExecute()
{
    if (LawyerNode().IsNull())
        ActLawyerSelectExecute();
    // The node is asked for again because the selection above may have been cancelled; then
    // nothing is written.
    if (!LawyerNode().IsNull() && FtvVisualDocument && FtvVisualDocument->tvVisualFirmDoc())
        FFrmLawyerHandling->WriteLawyerToDocumentsNode(FtvVisualDocument->tvVisualFirmDoc()->JogiKépviselőAdatai());
    UpdateActions();
}

void TForm1::FillModelContractCounterSigner(bool DateOnly)
{
    // The cast gives null both for no contract and for a view of another type, and either case
    // leaves the contract untouched.
    auto *view = FtvVisualDocument ? qobject_cast<TtvContractView *>(FtvVisualDocument->tvVisualSZMDoc()) : nullptr;
    if (!view || LawyerNode().IsNull())
        return;
    contract::TCounterSigner signer;
    signer.LawyerName = FFrmLawyerHandling->LawyerName();
    signer.LawyerLocation = FFrmLawyerHandling->Address();
    signer.CountersignLocation = FFrmLawyerHandling->Town().trimmed();
    // The date goes in only together with a place: a town that is empty or just spaces leaves both
    // blank, while name, address and identifier are still passed on.
    if (!signer.CountersignLocation.isEmpty())
        signer.CountersignDate = CountersignDateText(QDateTime::currentDateTime(), DateOnly);
    signer.LawyerID = FFrmLawyerHandling->KASZ();
    view->FillCounterSigner(signer);
}

} // namespace tv::shell
