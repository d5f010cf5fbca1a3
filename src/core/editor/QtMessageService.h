#pragma once

// The message boxes of the program on screen: QMessageBox, application-modal, with the
// icon, buttons and default button its box routine asks for. main() installs one with
// SetMessageService.

#include "core/model/UsrMessages.h"

namespace tv {

class TQtMessageService final : public TMessageService
{
public:
    int ShowMessageBox(const QString &caption, const QString &text, TMessageIcon icon, TMessageButtons buttons,
                       int defaultButton) override;
};

} // namespace tv
