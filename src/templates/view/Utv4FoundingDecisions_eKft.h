#pragma once

// The single founder's decision of a single-member Kft: the managing director who signs.

#include "templates/view/UFoundingChoiceForm.h"

namespace tv::templates {

class TtvFoundingDecisions_eKft : public TtvFoundingDialog<TtvFoundingDecisions_eKftIntf>
{
public:
    explicit TtvFoundingDecisions_eKft(QWidget *Parent = nullptr);
    void GenerateFoundingDecision() override;
};

} // namespace tv::templates
