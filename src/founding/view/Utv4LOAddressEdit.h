#pragma once

// The founding documents' address form: the shared floating form over a founding
// structured address.

#include "core/editor/Utv4AddressForm.h"

namespace tv::founding {

class TTCTagoltCím;

class TtvLOAddressEdit : public TtvAddressForm
{
    Q_OBJECT

public:
    explicit TtvLOAddressEdit(QWidget *AOwner = nullptr);

    TTCTagoltCím *TCTagoltCím() const;
    // Binds the eleven fields to the address's children; null unbinds.
    void SetTCTagoltCím(TTCTagoltCím *Value);

protected:
    bool IsAddressHandler(TtvNodeHandler *Handler) const override;
    std::array<QString, 11> AddressTexts(TtvNodeHandler *Address) const override;
    void ClearAddress() override;
};

} // namespace tv::founding
