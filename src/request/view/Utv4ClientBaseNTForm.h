#pragma once

#include "request/view/Utv4ClientBaseForm.h"

namespace tv {

// Firms, in the firm panel; the same modes as the person dialog.
class TtvClientBaseNTForm : public TtvClientBaseFormBase
{
    Q_OBJECT

public:
    // With the firm stripe as its panel, the seat Hungarian-only.
    explicit TtvClientBaseNTForm(QWidget *Parent = nullptr);
    explicit TtvClientBaseNTForm(ItvClientEntryPanel *Panel, QWidget *Parent = nullptr);
};

} // namespace tv
