#pragma once

// The firm picker of the model-contract editor, and the one take-over of a picked firm
// that every row naming a firm shares.

#include "request/view/Utv4FirmPicker.h"

#include <functional>

namespace tv::contract::view {

class TtvSZM_Address_field;

class TtvSZMFirmPicker : public request::TtvFirmPickerBase
{
    Q_OBJECT

public:
    explicit TtvSZMFirmPicker(QWidget *Parent = nullptr);
};

// Opens the firm picker over the document of Field's element, through the dialog
// service; on OK hands the picker to Picked.
void RunSZMFirmPicker(TtvSZM_Address_field *Field, const std::function<void(TtvSZMFirmPicker &)> &Picked);

// Takes a picked firm over into a row: the name into NameControl (an edit or a memo),
// the registration or register number into RegNoControl, the seat into Field's element;
// then the field shows the new address. A null control is left out.
void FirmPicked(request::TtvFirmPickerBase &Picker, QWidget *NameControl, QWidget *RegNoControl,
                TtvSZM_Address_field *Field);

} // namespace tv::contract::view
