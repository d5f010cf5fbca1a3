#pragma once

// The founding minutes of a Kkt: the chairman among the named members, the managing director
// among all of them.

#include "templates/view/UFoundingChoiceForm.h"

namespace tv::templates {

class TtvFoundingDecisions_KKT : public TtvFoundingDialog<TtvFoundingDecisions_KKTIntf>
{
public:
    explicit TtvFoundingDecisions_KKT(QWidget *Parent = nullptr);
    void GenerateFoundingDecision() override;
};

} // namespace tv::templates
