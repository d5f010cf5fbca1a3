#pragma once

// The power of attorney of a Bt or Kkt model contract: who signs it for the company.

#include "templates/view/UFoundingChoiceForm.h"

namespace tv::templates {

class TtvFoundingWarrant : public TtvFoundingDialog<TtvFoundingWarrantIntf>
{
public:
    explicit TtvFoundingWarrant(QWidget *Parent = nullptr);
    void GenerateFoundingWarrant() override;
};

} // namespace tv::templates
