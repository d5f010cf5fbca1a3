#pragma once

// The deposit statement of a Kft or single-member Kft: the managing director who declares.

#include "templates/view/UFoundingChoiceForm.h"

namespace tv::templates {

class TtvDeposit_Kft : public TtvFoundingDialog<TtvDeposit_KftIntf>
{
public:
    explicit TtvDeposit_Kft(QWidget *Parent = nullptr);
    void GenerateDepositKft() override;
    void GenerateDepositeKft() override;
};

} // namespace tv::templates
