#pragma once

// The founding minutes of a Bt: chairman and managing director among the named general
// partners; limited partners are never offered.

#include "templates/view/UFoundingChoiceForm.h"

namespace tv::templates {

class TtvFoundingDecisions_Bt : public TtvFoundingDialog<TtvFoundingDecisions_BtIntf>
{
public:
    explicit TtvFoundingDecisions_Bt(QWidget *Parent = nullptr);
    void GenerateFoundingDecision() override;
};

} // namespace tv::templates
