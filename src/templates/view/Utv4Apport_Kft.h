#pragma once

// The contribution-in-kind statement of a Kft or single-member Kft: the managing director
// who declares.

#include "templates/view/UFoundingChoiceForm.h"

namespace tv::templates {

class TtvApport_Kft : public TtvFoundingDialog<TtvApport_KftIntf>
{
public:
    explicit TtvApport_Kft(QWidget *Parent = nullptr);
    void GenerateApportKft() override;
    void GenerateApporteKft() override;
};

} // namespace tv::templates
