#pragma once

// The general meeting of a Zrt: how often and where it is called, who calls it, how the
// invitation goes, how it decides, and when a repeated meeting may be held.

#include "contract/view/USZMTablePanel.h"

#include <vector>

namespace tv::contract::view {

class TtvSZM_Address_field;

class TtvSZM_kozgyules_zrt : public TtvSZMTablePanel
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvSZM_kozgyules_zrt)
    explicit TtvSZM_kozgyules_zrt(QWidget *AOwner = nullptr);
    TtvSZM_Address_field *Address() const;
};

const std::vector<TtvStripeClass> &SZMGeneralMeetingClasses();

} // namespace tv::contract::view
