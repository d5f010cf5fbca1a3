#pragma once

#include "request/view/Utv4ClientBaseForm.h"

namespace tv {

// Firms, in the firm panel; the same modes as the person dialog.
class TtvClientBaseNTForm : public TtvClientBaseFormBase
{
    Q_OBJECT

public:
    // With the firm stripe as its panel, the seat Hungarian-only.
    // Without owner, as the main window creates it; centred on the main window.
    TtvClientBaseNTForm();
    explicit TtvClientBaseNTForm(ItvClientEntryPanel *Panel, QWidget *Parent = nullptr);
};

} // namespace tv
