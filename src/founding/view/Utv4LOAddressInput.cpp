#include "founding/view/Utv4LOAddressInput.h"

#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4ExceptionBoundary.h"
#include "core/editor/Utv4Memo.h"
#include "core/model/UDocUtils.h"
#include "founding/Utv4TCTagoltCim.h"
#include "founding/view/Utv4LOAddressEdit.h"

#include <QApplication>
#include <QKeyEvent>

using namespace Qt::Literals::StringLiterals;

namespace tv::founding {

namespace {

// Widget or one of its parents is Outer, across windows: a drop-down list is a window
// of its own.
bool Inside(const QWidget *Outer, const QWidget *Widget)
{
    for (const QWidget *w = Widget; w; w = w->parentWidget())
        if (w == Outer)
            return true;
    return false;
}

QFont LineFont()
{
    QFont f(u"Times New Roman"_s);
    f.setPixelSize(16);
    return f;
}

} // namespace

TtvLOAddressInput::TtvLOAddressInput(QWidget *AOwner) : TtvStripe(AOwner)
{
    setObjectName(u"tvLOAddressInput"_s);
    resize(600, 27);
    setFont(LineFont());
    tvmemAddress = new TtvMemo(this);
    tvmemAddress->setObjectName(u"tvmemAddress"_s);
    tvmemAddress->setFont(LineFont());
    tvmemAddress->setReadOnly(true);
    // One line that grows with a long address: nothing to scroll.
    tvmemAddress->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tvmemAddress->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tvmemAddress->setGeometry(rect());
    SetAnchors(tvmemAddress, akLeft | akTop | akRight | akBottom);
    tvmemAddress->SetAutoHeight(true);
    tvmemAddress->SetExtendedPopup(true);
    tvmemAddress->SetShortHighlighterMenu(true);
    tvmemAddress->installEventFilter(this);
    tvmemAddress->viewport()->installEventFilter(this);
    // The form taking the focus is not leaving the line: only a focus that moves on to
    // something else frees it.
    FFocusMoved = GuardedConnect(qApp, &QApplication::focusChanged, this,
                                 [this](QWidget *, QWidget *Now) { FocusMoved(Now); });
}

TtvLOAddressInput::~TtvLOAddressInput()
{
    disconnect(FFocusMoved);
    if (TtvLOAddressEdit *edit = FtvLOAddressEdit.data()) {
        FtvLOAddressEdit = nullptr;
        delete edit;
    }
    if (TtvNodeHandler *cím = FTCTagoltCím.data())
        cím->RemoveStateChangeNotification(this);
}

TTCTagoltCím *TtvLOAddressInput::TCTagoltCím() const
{
    return static_cast<TTCTagoltCím *>(FTCTagoltCím.data());
}

void TtvLOAddressInput::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    if (Value == NodeHandler())
        return;
    TtvStripe::SetNodeHandler(Value);
    // A form bound to the address the input lets go of goes with it.
    FreeAddressEdit();
    if (TtvNodeHandler *old = FTCTagoltCím.data())
        old->RemoveStateChangeNotification(this);
    FTCTagoltCím = nullptr;
    auto *cím = dynamic_cast<TTCTagoltCím *>(Value);
    if (!cím)
        return;
    FTCTagoltCím = cím;
    cím->StateChangeNotification(this);
    SetTVStateAndHint(cím->State(), cím->StateString());
    UpdateMemo();
}

void TtvLOAddressInput::UnassignControls()
{
    FreeAddressEdit();
    tvmemAddress->ShowXMLError(false, QString());
    if (TtvNodeHandler *cím = FTCTagoltCím.data())
        cím->RemoveStateChangeNotification(this);
    FTCTagoltCím = nullptr;
    TtvStripe::UnassignControls();
}

void TtvLOAddressInput::Clear()
{
    if (TTCTagoltCím *cím = TCTagoltCím())
        cím->Clear();
    UpdateMemo();
}

void TtvLOAddressInput::UpdateMemo()
{
    if (TTCTagoltCím *cím = TCTagoltCím())
        tvmemAddress->SetXMLValue(FormatAddressNode(cím->XMLNode()));
    if (!tvmemAddress->toPlainText().isEmpty() && FOnMemoFilled)
        FOnMemoFilled(this);
}

void TtvLOAddressInput::SetTVStateAndHint(TtvState State, const QString &Hint)
{
    Q_UNUSED(Hint);
    if (!tvmemAddress)
        return;
    TTCTagoltCím *cím = TCTagoltCím();
    if (State == tvsError && cím && cím->StatusDisplayEnabled())
        tvmemAddress->ShowXMLError(true, cím->StateString());
    else
        tvmemAddress->ShowXMLError(false, QString());
}

void TtvLOAddressInput::DoEnter()
{
    TtvStripe::DoEnter();
    // Opened once the focus change is over; a call still queued when the input goes is
    // dropped with it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            try {
                OpenAddressEdit();
            } catch (...) {
                ReportCurrentException();
            }
        },
        Qt::QueuedConnection);
}

bool TtvLOAddressInput::HoldsFocus() const
{
    const QWidget *focus = QApplication::focusWidget();
    return focus && Inside(this, focus);
}

void TtvLOAddressInput::OpenAddressEdit()
{
    // The focus may have moved on before the call arrived, and an earlier entry may have
    // opened the form already.
    if (FtvLOAddressEdit || !TCTagoltCím() || !HoldsFocus())
        return;
    auto *edit = new TtvLOAddressEdit();
    FtvLOAddressEdit = edit;
    PlaceWindowAtAnchor(edit, this);
    edit->SetTCTagoltCím(TCTagoltCím());
    edit->DistributeOnChange([this](QObject *) { UpdateMemo(); });
    ShowAddressEdit();
    // The window's frame is known once it is shown.
    PlaceWindowAtAnchor(edit, this);
    UpdateMemo();
}

void TtvLOAddressInput::ShowAddressEdit()
{
    TtvLOAddressEdit *edit = FtvLOAddressEdit;
    if (!edit)
        return;
    edit->FillEditList();
    edit->SetOnClose([this](QObject *) { UpdateMemo(); });
    edit->show();
    edit->raise();
    edit->activateWindow();
}

void TtvLOAddressInput::FreeAddressEdit()
{
    TtvLOAddressEdit *edit = FtvLOAddressEdit.data();
    if (!edit)
        return;
    FtvLOAddressEdit = nullptr;
    edit->UnsibscribeZipNoFiller();
    edit->SetOnClose({});
    edit->DistributeOnChange({});
    edit->SetTCTagoltCím(nullptr);
    edit->hide();
    // Released, not freed: this may run inside one of the form's own events.
    edit->deleteLater();
}

void TtvLOAddressInput::FocusMoved(QWidget *Now)
{
    TtvLOAddressEdit *edit = FtvLOAddressEdit.data();
    // No focus widget: another application is active; the form stays for the return.
    if (!edit || !Now || Inside(this, Now) || Inside(edit, Now))
        return;
    FreeAddressEdit();
}

void TtvLOAddressInput::resizeEvent(QResizeEvent *Event)
{
    TtvStripe::resizeEvent(Event);
    tvmemAddress->setGeometry(rect());
}

bool TtvLOAddressInput::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == tvmemAddress || Watched == tvmemAddress->viewport()) {
        switch (Event->type()) {
        case QEvent::MouseButtonDblClick:
            ShowAddressEdit();
            break;
        case QEvent::KeyPress: {
            const auto *key = static_cast<QKeyEvent *>(Event);
            if (key->key() == Qt::Key_Escape) {
                if (FtvLOAddressEdit)
                    FtvLOAddressEdit->hide();
            } else if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab && !key->text().isEmpty()) {
                ShowAddressEdit();
            }
            break;
        }
        default:
            break;
        }
    }
    return TtvStripe::eventFilter(Watched, Event);
}

} // namespace tv::founding
