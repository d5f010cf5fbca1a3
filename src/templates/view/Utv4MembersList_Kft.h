#pragma once

// The members list of a Kft or single-member Kft: the managing director who signs it.

#include "templates/view/UFoundingChoiceForm.h"

namespace tv::templates {

class TtvMembersList_Kft : public TtvFoundingDialog<TtvMembersList_KftIntf>
{
public:
    explicit TtvMembersList_Kft(QWidget *Parent = nullptr);
    void GenerateMembersListKft() override;
    void GenerateMembersListeKft() override;
};

} // namespace tv::templates
