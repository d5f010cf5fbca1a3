/*
 * Shows a structured address on one line and keeps that line in step with the address node.
 * SetNodeHandler moves the state subscription from the old node to the new one and fills the line;
 * UnassignControls and the destructor give the subscription back. UpdateMemo also tells the owner
 * when the line holds text.
 */
#include "founding/view/Utv4LOAddressInput.h"

#include "core/editor/Utv4Memo.h"
#include "core/model/UDocUtils.h"
#include "founding/Utv4TCTagoltCim.h"
#include "founding/view/Utv4LOAddressEdit.h"

using namespace Qt::Literals::StringLiterals;

namespace tv::founding {

TtvLOAddressInput::TtvLOAddressInput(QWidget *AOwner) : TtvAddressLine(AOwner, u"tvmemAddress"_s)
{
    setObjectName(u"tvLOAddressInput"_s);
    tvmemAddress = Memo();
}

TtvLOAddressInput::~TtvLOAddressInput()
{
    if (TtvNodeHandler *cím = FTCTagoltCím.data())
        cím->RemoveStateChangeNotification(this);
}

TTCTagoltCím *TtvLOAddressInput::TCTagoltCím() const
{
    // A static cast is enough, since SetNodeHandler stores nothing but a TTCTagoltCím here.
    return static_cast<TTCTagoltCím *>(FTCTagoltCím.data());
}

TtvLOAddressEdit *TtvLOAddressInput::AddressEdit() const
{
    return static_cast<TtvLOAddressEdit *>(Form());
}

TtvNodeHandler *TtvLOAddressInput::BoundAddress() const
{
    return FTCTagoltCím.data();
}

TtvAddressForm *TtvLOAddressInput::CreateForm()
{
    return new TtvLOAddressEdit();
}

void TtvLOAddressInput::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    if (Value == NodeHandler())
        return;
    TtvStripe::SetNodeHandler(Value);
    // A form bound to the address the input lets go of goes with it.
    FreeForm();
    if (TtvNodeHandler *old = FTCTagoltCím.data())
        old->RemoveStateChangeNotification(this);
    FTCTagoltCím = nullptr;
    auto *cím = dynamic_cast<TTCTagoltCím *>(Value);
    if (!cím)
        return;
    FTCTagoltCím = cím;
    cím->StateChangeNotification(this);
    // The state the address already has is shown at once instead of waiting for its next change.
    SetTVStateAndHint(cím->State(), cím->StateString());
    UpdateMemo();
}

void TtvLOAddressInput::UnassignControls()
{
    FreeForm();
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
    TtvAddressLine::UpdateMemo();
    // Clear passes through here too; an emptied line must not count as filled, or the owner would
    // drop the tick that caused the clearing.
    if (!tvmemAddress->toPlainText().isEmpty() && FOnMemoFilled)
        FOnMemoFilled(this);
}

void TtvLOAddressInput::SetTVStateAndHint(TtvState State, const QString &Hint)
{
    Q_UNUSED(Hint);
    // The pointer is null until the constructor body has set it.
    if (!tvmemAddress)
        return;
    TTCTagoltCím *cím = TCTagoltCím();
    if (State == tvsError && cím && cím->StatusDisplayEnabled())
        tvmemAddress->ShowXMLError(true, cím->StateString());
    else
        tvmemAddress->ShowXMLError(false, QString());
}

} // namespace tv::founding
