#pragma once

// A structured address on a founding-document panel: the shared address line over a
// founding address. The embedding panel hands the input the inner address handler
// through SetNodeHandler.

#include "core/editor/Utv4AddressForm.h"
#include "core/model/Utv4Intf.h"

namespace tv {
class TtvMemo;
} // namespace tv

namespace tv::founding {

class TTCTagoltCím;
class TtvLOAddressEdit;

class TtvLOAddressInput : public TtvAddressLine, public IStateHandler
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
    void UpdateMemo() override;

    // --- IStateHandler: the bound address's state, shown on the line while its status
    // display is on.
    QObject *GetComponent() override { return this; }
    void SetTVStateAndHint(TtvState State, const QString &Hint) override;

    TTCTagoltCím *TCTagoltCím() const;
    // The open form, or null.
    TtvLOAddressEdit *AddressEdit() const;

    const TNotifyEvent &OnMemoFilled() const { return FOnMemoFilled; }
    void SetOnMemoFilled(TNotifyEvent Value) { FOnMemoFilled = std::move(Value); }

    TtvMemo *tvmemAddress = nullptr;

protected:
    TtvNodeHandler *BoundAddress() const override;
    TtvAddressForm *CreateForm() override;

private:
    THandlerPointer<TtvNodeHandler> FTCTagoltCím;
    TNotifyEvent FOnMemoFilled;
};

} // namespace tv::founding
