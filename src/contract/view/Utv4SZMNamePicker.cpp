/*
 * Runs the dialogs that choose a name for a memo. The callback set by InstallSZMNamePickers picks
 * a dialog by kind, fills its lists from the document of the stripe around the memo, runs it and
 * hands back the composed text on acceptance. The base dialog has one name selector; the complex
 * one adds an office and a second selector for the person acting for a firm, which count only
 * while the first choice is a firm. Each change of a choice must end in UpdateOKButton, so that OK
 * follows CanAccept.
 */
#include "contract/view/Utv4SZMNamePicker.h"

#include "contract/view/USZMCegjegyzes.h"

#include "core/editor/UDialogService.h"
#include "core/editor/UMainWindowRef.h"
#include "core/editor/Utv4Stripe.h"
#include "core/model/UDocUtils.h"
#include "request/view/Utv4PersonPicker.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace tv::contract::view {

namespace {

// The heights add up to the fixed dialog heights: 112 + 41 = 153 for the base, 112 + 151 + 41 =
// 304 with the person panel.
constexpr int cClientWidth = 400;
constexpr int cTopHeight = 112;
constexpr int cBottomHeight = 41;
constexpr int cPersonPanelHeight = 151;

QFrame *MakePanel(QWidget *Parent, const char *Name, int Top, int Height)
{
    auto *panel = new QFrame(Parent);
    panel->setObjectName(QString::fromLatin1(Name));
    panel->setGeometry(0, Top, cClientWidth, Height);
    return panel;
}

bool Answered(TSearchStatus Status)
{
    // A name found on the list and a newly entered one both count as an answer; any other status
    // keeps OK disabled.
    return Status == ssFoundOnList || Status == ssNewData;
}

// The document of the element the stripe around Widget is bound to.
IXMLDocument DocumentOf(QWidget *Widget)
{
    // Starts at Widget itself and goes outwards. A stripe without a handler or with a null node is
    // passed over, so the nearest bound one decides; a null Widget or no bound stripe gives an
    // empty document.
    for (QWidget *w = Widget; w; w = w->parentWidget())
        if (auto *stripe = qobject_cast<TtvStripe *>(w))
            if (TtvNodeHandler *handler = stripe->NodeHandler())
                if (!handler->XMLNode().IsNull())
                    return handler->XMLNode().OwnerDocument();
    return {};
}

} // namespace

// ---------------------------------------------------------------------------------------
// TtvNamePickerBase

TtvNamePickerBase::TtvNamePickerBase(QWidget *Parent) : QDialog(Parent, Qt::Tool)
{
    setObjectName(u"tvNamePicker"_s);
    setWindowTitle(u"Név kiválasztása"_s);
    setFixedSize(cClientWidth, cTopHeight + cBottomHeight);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    QFont f(u"Tahoma"_s);
    f.setPixelSize(11);
    setFont(f);

    pnlTop = MakePanel(this, "pnlTop", 0, cTopHeight);
    fmeMixedNameSelector = new TfmeNameSelector(pnlTop);
    fmeMixedNameSelector->setObjectName(u"fmeMixedNameSelector"_s);
    fmeMixedNameSelector->setGeometry(8, 8, 384, 96);

    pnlBottom = MakePanel(this, "pnlBottom", cTopHeight, cBottomHeight);
    btnOK = new QPushButton(u"OK"_s, pnlBottom);
    btnOK->setObjectName(u"btnOK"_s);
    btnOK->setGeometry(122, 8, 75, 25);
    btnOK->setDefault(true);
    // Nothing is chosen yet; UpdateOKButton enables it once CanAccept holds.
    btnOK->setEnabled(false);
    btnCancel = new QPushButton(u"Mégse"_s, pnlBottom);
    btnCancel->setObjectName(u"btnCancel"_s);
    btnCancel->setGeometry(203, 8, 75, 25);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    fmeMixedNameSelector->SetAfterItemChosen([this](QObject *) { UpdateOKButton(); });
}

void TtvNamePickerBase::showEvent(QShowEvent *Event)
{
    // Only the first show centres the dialog, so a later show event does not undo a move by the
    // user.
    if (!FCentred) {
        FCentred = true;
        request::CentreOnMainWindow(this);
    }
    QDialog::showEvent(Event);
}

bool TtvNamePickerBase::CanAccept() const
{
    return Answered(fmeMixedNameSelector->SearchStatus());
}

QString TtvNamePickerBase::ResultText() const
{
    return fmeMixedNameSelector->SelectedName();
}

void TtvNamePickerBase::UpdateOKButton()
{
    btnOK->setEnabled(CanAccept());
}

TtvSimpleNamePicker::TtvSimpleNamePicker(QWidget *Parent) : TtvNamePickerBase(Parent)
{
    setObjectName(u"tvSimpleNamePicker"_s);
    fmeMixedNameSelector->edtSearch->setFocus();
}

// ---------------------------------------------------------------------------------------
// TtvComplexNamePicker

const QStringList &TtvComplexNamePicker::DelegatesRoles()
{
    // The order matters: index 0 is the blank entry CanAccept refuses, and index 1 is the default
    // that the constructor and each reset select.
    static const QStringList roles{QString(),
                                   u"ügyvezető"_s,
                                   u"üzletvezetésre jogosult tag"_s,
                                   u"vezérigazgató"_s,
                                   u"igazgató elnök"_s,
                                   u"igazgatósági tag"_s,
                                   u"igazgatótanácsi tag"_s,
                                   u"intézőbizottsági tag"_s,
                                   u"egyéb"_s};
    return roles;
}

TtvComplexNamePicker::TtvComplexNamePicker(QWidget *Parent) : TtvNamePickerBase(Parent)
{
    setObjectName(u"tvComplexNamePicker"_s);
    setFixedSize(cClientWidth, cTopHeight + cPersonPanelHeight + cBottomHeight);
    pnlPersonSelector = MakePanel(this, "pnlPersonSelector", cTopHeight, cPersonPanelHeight);
    // The person panel takes the place of the bottom panel, which moves down to 112 + 151 = 263.
    pnlBottom->move(0, cTopHeight + cPersonPanelHeight);

    gbxPersonSelector = new QGroupBox(
        u"A vezető tisztségviselői jogkör gyakorlására jogosult természetes személy"_s, pnlPersonSelector);
    gbxPersonSelector->setObjectName(u"gbxPersonSelector"_s);
    gbxPersonSelector->setGeometry(4, 0, cClientWidth - 8, cPersonPanelHeight - 2);
    lblDelegatesRole = new QLabel(u"Tisztség:"_s, gbxPersonSelector);
    lblDelegatesRole->setObjectName(u"lblDelegatesRole"_s);
    lblDelegatesRole->move(4, 23);
    cbxDelegatesRole = new QComboBox(gbxPersonSelector);
    cbxDelegatesRole->setObjectName(u"cbxDelegatesRole"_s);
    cbxDelegatesRole->setGeometry(60, 20, 200, 21);
    // Shows all nine roles, the blank one included, without scrolling.
    cbxDelegatesRole->setMaxVisibleItems(9);
    cbxDelegatesRole->addItems(DelegatesRoles());
    cbxDelegatesRole->setCurrentIndex(1);
    fmePersonNameSelector = new TfmeNameSelector(gbxPersonSelector);
    fmePersonNameSelector->setObjectName(u"fmePersonNameSelector"_s);
    fmePersonNameSelector->setGeometry(4, 47, 384, 96);
    // Tabbing goes from the first selector's results to the office, then the person search, and
    // from the person results to OK.
    setTabOrder(fmeMixedNameSelector->lbxResults, cbxDelegatesRole);
    setTabOrder(cbxDelegatesRole, fmePersonNameSelector->edtSearch);
    setTabOrder(fmePersonNameSelector->lbxResults, btnOK);

    // MixedChoice ends with UpdateOKButton, so it also does what the base's callback did.
    fmeMixedNameSelector->SetAfterItemChosen([this](QObject *) { MixedChoice(); });
    fmePersonNameSelector->SetAfterItemChosen([this](QObject *) { UpdateOKButton(); });
    connect(cbxDelegatesRole, &QComboBox::currentIndexChanged, this, [this] { UpdateOKButton(); });
    // Brings the panel in line with the selector's initial type before the dialog is shown.
    UpdatePersonPanel();
    fmeMixedNameSelector->edtSearch->setFocus();
}

bool TtvComplexNamePicker::PersonPanelEnabled() const
{
    // Asked relative to the dialog, so the answer is the panel's own state even while the dialog
    // itself is disabled.
    return pnlPersonSelector->isEnabledTo(this);
}

void TtvComplexNamePicker::UpdatePersonPanel()
{
    // Read before setEnabled, since the clean-up below is for the change from enabled to disabled
    // only.
    const bool wasEnabled = PersonPanelEnabled();
    const bool enable = fmeMixedNameSelector->GetSelectedType() == lpntFirm;
    // The panel's children follow it.
    pnlPersonSelector->setEnabled(enable);
    // Leaving a firm discards the person and office chosen for it, so they cannot turn up again
    // with the next firm.
    if (wasEnabled && !enable) {
        fmePersonNameSelector->Reset();
        fmePersonNameSelector->UpdateSearchStatus();
        cbxDelegatesRole->setCurrentIndex(1);
    }
}

void TtvComplexNamePicker::MixedChoice()
{
    // Must come first: the test below reads the panel state this sets.
    UpdatePersonPanel();
    if (PersonPanelEnabled()) {
        // Going from one firm to another does not disable the panel, so the old person is cleared
        // here; then the person recommended for the new firm is selected and the status recomputed
        // from it.
        fmePersonNameSelector->Reset();
        fmePersonNameSelector->SelectName(fmeMixedNameSelector->GetSelectedRecommendedPerson());
        fmePersonNameSelector->UpdateSearchStatus();
        cbxDelegatesRole->setCurrentIndex(1);
    }
    // Needed even after the office reset, because currentIndexChanged is not emitted when the
    // index was already 1.
    UpdateOKButton();
}

bool TtvComplexNamePicker::CanAccept() const
{
    if (!PersonPanelEnabled())
        return TtvNamePickerBase::CanAccept();
    // A firm needs three answers: its own name, a person and an office. An index of 0 (blank) or
    // -1 (none) fails the last test.
    return TtvNamePickerBase::CanAccept() && Answered(fmePersonNameSelector->SearchStatus())
           && cbxDelegatesRole->currentIndex() > 0;
}

QString TtvComplexNamePicker::ResultText() const
{
    if (!PersonPanelEnabled())
        return TtvNamePickerBase::ResultText();
    // With firm F, the default office and person P this gives "F ügyvezető képviseletében P".
    return fmeMixedNameSelector->SelectedName() + u' ' + cbxDelegatesRole->currentText() + u" képviseletében "_s
           + fmePersonNameSelector->SelectedName();
}

// ---------------------------------------------------------------------------------------

void FillComplexNamePicker(TtvComplexNamePicker &Picker, const IXMLDocument &Document)
{
    TDocumentInformation info;
    GetDocumentInformation(Document, info);
    TLegalPersonDictionary &mixed = Picker.fmeMixedNameSelector->AllItems();
    // For these two contract types the first list is filled with members; other types use the
    // general list. The person list below is filled the same way for both and holds private
    // persons only.
    if (info.SZMDocumentType == tvSZMBt || info.SZMDocumentType == tvSZMKkt)
        FillMemberLegalPersons(mixed, Document, lpntPrivateAndFirm);
    else
        FillLegalPersons(mixed, Document, lpntPrivateAndFirm);
    FillLegalPersons(Picker.fmePersonNameSelector->AllItems(), Document, lpntPrivateOnly);
}

bool PickComplexName(QWidget *Memo, QString &Name)
{
    QWidget *parent = MainWindow();
    if (!parent && Memo)
        parent = Memo->window();
    TtvComplexNamePicker picker(parent);
    // The lists have to be filled before Exec, as the user searches in them while the dialog runs.
    FillComplexNamePicker(picker, DocumentOf(Memo));
    // On cancel Name keeps the caller's value, and false says that nothing was picked.
    if (DialogService().Exec(picker) != QDialog::Accepted)
        return false;
    Name = picker.ResultText();
    return true;
}

bool PickSimpleMemberName(QWidget *Memo, QString &Name)
{
    QWidget *parent = MainWindow();
    if (!parent && Memo)
        parent = Memo->window();
    TtvSimpleNamePicker picker(parent);
    // Here the members are offered whatever the contract type, unlike in FillComplexNamePicker.
    FillMemberLegalPersons(picker.fmeMixedNameSelector->AllItems(), DocumentOf(Memo), lpntPrivateAndFirm);
    if (DialogService().Exec(picker) != QDialog::Accepted)
        return false;
    Name = picker.ResultText();
    return true;
}

void InstallSZMNamePickers()
{
    // The lambda captures nothing, so it depends on no object's lifetime. An unknown kind opens no
    // dialog, leaves Name alone and returns false, just as a cancelled pick does.
    SetSZMNamePicker([](QWidget *Memo, int Kind, QString &Name) {
        switch (Kind) {
        case pkComplexName:
            return PickComplexName(Memo, Name);
        case pkSimpleMemberName:
            return PickSimpleMemberName(Memo, Name);
        default:
            return false;
        }
    });
}

} // namespace tv::contract::view
