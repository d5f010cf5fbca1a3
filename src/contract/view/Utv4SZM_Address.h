#pragma once

// Addresses in a model contract: the floating form over a contract's structured address,
// with its street-type mark, and the address field on the paper that opens it.

#include "core/editor/Utv4AddressForm.h"

class QTimer;

namespace tv {
class TtvStatusThumbnail;
class tvShape;
} // namespace tv

namespace tv::contract {
class TSZM_TagoltCím;
}

namespace tv::contract::view {

class TtvSZM_Address : public TtvAddressForm
{
    Q_OBJECT

public:
    explicit TtvSZM_Address(QWidget *AOwner = nullptr);
    ~TtvSZM_Address() override;

    TSZM_TagoltCím *TagoltCím() const;
    void SetTagoltCím(TSZM_TagoltCím *Value);

    // The street type is checked against the known ones while this is on.
    bool CheckJelleg() const { return FCheckJelleg; }
    void SetCheckJelleg(bool Value);
    // Told by Törlés, with the form as sender; the form closes after.
    void SetOnClear(TNotifyEvent Value) { FOnClear = std::move(Value); }
    // The street-type mark blinks.
    bool FormatErrorShown() const;

    // The design's names of the parts' editors.
    TtvEditWithList *tvEditWithList1 = nullptr;
    TtvEdit *tvEdit1 = nullptr;
    TtvEditWithList *tvEditWithList2 = nullptr;
    TtvEdit *tvEdit2 = nullptr;
    TtvEdit *tvEdit3 = nullptr;
    TtvEdit *tvEdit4 = nullptr;
    TtvEdit *tvEdit5 = nullptr;
    TtvEdit *tvEdit6 = nullptr;
    TtvEdit *tvEdit7 = nullptr;
    TtvEdit *tvEdit8 = nullptr;
    TtvEdit *tvEdit9 = nullptr;
    TtvEditWithList *tvEditWithList3 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button3 = nullptr;
    tvShape *shpFormatError = nullptr;
    TtvStatusThumbnail *tvStatusThumbnail1 = nullptr;
    QTimer *Timer1 = nullptr;

protected:
    bool IsAddressHandler(TtvNodeHandler *Handler) const override;
    void ClearAddress() override;

private:
    void tvEdit4Change();
    void StartFormatError(const QString &Warning);
    void StopFormatError();

    bool FCheckJelleg = false;
    TNotifyEvent FOnClear;
};

// The one-line address on the paper, bound to a contract's structured address.
class TtvSZM_Address_field : public TtvAddressLine
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZM_Address_field)

    explicit TtvSZM_Address_field(QWidget *AOwner = nullptr);

    // A structured address becomes TagoltCím; any other handler leaves the field unbound.
    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void UnassignControls() override;

    TSZM_TagoltCím *TagoltCím() const;
    TtvSZM_Address *SZM_Address() const;
    bool CheckJelleg() const { return FCheckJelleg; }
    void SetCheckJelleg(bool Value);

    // Each part's control shows its element again (an open form shows the new values).
    void UpdateSZM_Address();
    // Empties the line and all eleven parts.
    void Clear();

    TtvMemo *tvMemo1 = nullptr;

protected:
    TtvNodeHandler *BoundAddress() const override;
    TtvAddressForm *CreateForm() override;
    void FormOpened(TtvAddressForm *Form) override;

private:
    void tvMemo1AfterVáltozott();

    THandlerPointer<TtvNodeHandler> FTagoltCím;
    bool FCheckJelleg = false;
};

} // namespace tv::contract::view
