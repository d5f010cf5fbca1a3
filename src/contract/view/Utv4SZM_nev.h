#pragma once

// A member's name with a button that picks it from the names of the contract's members;
// the name is the "Név" below the element the field is given.

#include "contract/view/USZMTablePanel.h"

class QPushButton;

namespace tv {
class TtvEdit;
class TtvLabel;
} // namespace tv

namespace tv::contract::view {

class TtvSZM_nev : public TtvSZMTablePanel
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZM_nev)
    explicit TtvSZM_nev(QWidget *AOwner = nullptr);

    // The words on the label and on the button over it; an empty label hides it.
    void SetCaptions(const QString &Label, const QString &Button);
    // Offers the names of the contract's members; the chosen one goes into the edit.
    void LaunchSimpleNameMemberPicker();

    TtvLabel *tvLabel1 = nullptr;
    TtvEdit *tvEdit1 = nullptr;
    QPushButton *Button1 = nullptr;
};

} // namespace tv::contract::view
