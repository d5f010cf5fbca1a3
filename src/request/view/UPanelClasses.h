#pragma once

// The stripe class the request view builds for each panel name of its section lists.
// A name whose panel class is registered gets that class; any other gets a stand-in
// of its own (a section with its number and title, the change block and the continue
// box), so that lists, chains, icons and printing work before every panel exists.

#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4Section.h"
#include "request/view/Utv4BSection.h"

#include <QString>

class QLabel;

namespace tv {
class TtvCheckBox;
}

namespace tv::request::view {

// Registers the panel class built for Name; later lookups of Name answer it.
void RegisterPanelClass(const QString &Name, TtvStripeClass StripeClass);
// The registered class of Name, else its stand-in (made on first use). Title is the
// stand-in's caption; it is ignored for a registered class.
TtvStripeClass PanelClass(const QString &Name, const QString &Title = QString());
// Whether a stripe class is a stand-in.
bool IsStandInClass(TtvStripeClass StripeClass);

// The stand-in: one class reference per panel name, all sharing this frame class. Bound
// to a sub-entry it is a numbered section band; bound to another handler (a data-sheet
// band) it follows that handler's state.
class TtvStandInSection : public TtvBSection
{
    Q_OBJECT

public:
    TtvStandInSection(QWidget *AOwner, int Index);

    TtvStripeClass ClassType() const override;
    void AssignControls() override;
    void UnassignControls() override;
    bool Unassignable() const override { return true; }

    int Index() const { return FIndex; }
    QLabel *TitleLabel() const { return FTitle; }
    TtvCheckBox *Folytatás() const { return FFolytatás; }

private:
    int FIndex;
    QLabel *FTitle;
    QLabel *FChange;
    TtvCheckBox *FFolytatás;
};

} // namespace tv::request::view
