/*
 * Supplies the firm variant of the client base dialog: its panel, entry name, heights and
 * messages, while the base class does all the work.
 */
#include "request/view/Utv4ClientBaseNTForm.h"

#include "core/editor/Utv4CheckBox.h"
#include "core/model/UsrMessages.h"
#include "request/view/Utv4NemTermSzemely.h"

#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace tv {

namespace {

// Parentless until the base constructor moves it into the dialog.
request::TtvNemTermSzemelyXAdo *FirmPanel()
{
    auto *panel = new request::TtvNemTermSzemelyXAdo;
    panel->setObjectName(u"tvNemTermSzemelyXAdo1"_s);
    panel->tvCheckBox1->hide();
    panel->Tools->Button1->hide();
    panel->tvAddress1->SetHungarian();
    return panel;
}

} // namespace

TtvClientBaseNTForm::TtvClientBaseNTForm() : TtvClientBaseNTForm(FirmPanel(), nullptr) {}

// The entry name also makes the base class list entries with the company format and focus the
// first input in add mode.
TtvClientBaseNTForm::TtvClientBaseNTForm(ItvClientEntryPanel *Panel, QWidget *Parent)
    : TtvClientBaseFormBase({u"Cégmutató"_s, 538, 498, &ShowFirmDataRequired, &ShowFirmAlreadyInDatabase}, Panel,
                            Parent)
{
    setObjectName(u"tvClientBaseNTForm"_s);
}

} // namespace tv
