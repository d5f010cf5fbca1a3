#pragma once

// The founding minutes of a Kft: the chairman among the members who are natural persons,
// the managing director who signs.

#include "templates/view/UFoundingChoiceForm.h"

namespace tv::templates {

class TtvFoundingDecisions_Kft : public TtvFoundingDialog<TtvFoundingDecisions_KftIntf>
{
public:
    explicit TtvFoundingDecisions_Kft(QWidget *Parent = nullptr);
    void GenerateFoundingDecision() override;
};

} // namespace tv::templates
