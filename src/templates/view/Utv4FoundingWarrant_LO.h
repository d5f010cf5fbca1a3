#pragma once

// The power of attorney of a Kft or single-member Kft founding document: a member (or the
// founder) who signs it.

#include "templates/view/UFoundingChoiceForm.h"

namespace tv::templates {

class TtvFoundingWarrant_LO : public TtvFoundingDialog<TtvFoundingWarrant_LOIntf>
{
public:
    explicit TtvFoundingWarrant_LO(QWidget *Parent = nullptr);
    void GenerateFoundingWarrant() override;
};

} // namespace tv::templates
