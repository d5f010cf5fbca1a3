#pragma once

// The person picker of the model-contract editor: the request's person picker over the
// persons of the open contract, read in the contract's layout, with the birth place shown.

#include "request/view/Utv4PersonPicker.h"

namespace tv::contract::view {

class TtvSZMPersonPicker : public request::TtvPersonPickerBase
{
    Q_OBJECT

public:
    explicit TtvSZMPersonPicker(QWidget *Parent = nullptr);

    // A choice in the contract's list fills the panel in the contract's layout and
    // leaves the client-base list as it is.
    void tvEditWithList1Change(QObject *Sender) override;

protected:
    void FormShow() override;
};

} // namespace tv::contract::view
