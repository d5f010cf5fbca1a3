#pragma once

// A structured address on a founding-document panel: one read-only line, and, while the
// line holds the focus, the floating form that edits its eleven parts. The embedding
// panel hands the input the inner address handler through SetNodeHandler.

#include "core/editor/Utv4Stripe.h"
#include "core/model/Utv4Intf.h"

#include <QPointer>

namespace tv {
class TtvMemo;
} // namespace tv

namespace tv::founding {

class TTCTagoltCím;
class TtvLOAddressEdit;

class TtvLOAddressInput : public TtvStripe, public IStateHandler
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOAddressInput)

    explicit TtvLOAddressInput(QWidget *AOwner = nullptr);
    ~TtvLOAddressInput() override;

    // Binds a structured address; any other handler leaves the input unbound.
    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void UnassignControls() override;

    // Empties the bound address, all eleven parts, and the line.
    void Clear();
    // Shows the bound address on the line; OnMemoFilled follows when the line is not empty.
    void UpdateMemo();

    // --- IStateHandler: the bound address's state, shown on the line while its status
    // display is on.
    QObject *GetComponent() override { return this; }
    void SetTVStateAndHint(TtvState State, const QString &Hint) override;

    TTCTagoltCím *TCTagoltCím() const;
    // The open form, or null.
    TtvLOAddressEdit *AddressEdit() const { return FtvLOAddressEdit; }

    const TNotifyEvent &OnMemoFilled() const { return FOnMemoFilled; }
    void SetOnMemoFilled(TNotifyEvent Value) { FOnMemoFilled = std::move(Value); }

    TtvMemo *tvmemAddress = nullptr;

protected:
    void DoEnter() override;
    void resizeEvent(QResizeEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    // The deferred open, once the focus change that brought the focus here has completed.
    void OpenAddressEdit();
    void ShowAddressEdit();
    void FreeAddressEdit();
    bool HoldsFocus() const;
    void FocusMoved(QWidget *Now);

    QPointer<TtvLOAddressEdit> FtvLOAddressEdit;
    THandlerPointer<TtvNodeHandler> FTCTagoltCím;
    TNotifyEvent FOnMemoFilled;
    QMetaObject::Connection FFocusMoved;
};

} // namespace tv::founding
