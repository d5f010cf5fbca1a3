#include "request/view/Utv4ClientBaseNTForm.h"

#include "core/model/UsrMessages.h"

using namespace Qt::Literals::StringLiterals;

namespace tv {

TtvClientBaseNTForm::TtvClientBaseNTForm(ItvClientEntryPanel *Panel, QWidget *Parent)
    : TtvClientBaseFormBase({u"Cégmutató"_s, 538, 498, &ShowFirmDataRequired, &ShowFirmAlreadyInDatabase}, Panel,
                            Parent)
{
    setObjectName(u"tvClientBaseNTForm"_s);
}

} // namespace tv
