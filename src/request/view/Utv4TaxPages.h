#pragma once

// The data sheet's declarations for the tax authority that stand on pages of their own:
// the small-business tax (KIVA), open to some company forms only, and corporate tax
// paid in a foreign currency.

#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4Section.h"
#include "core/model/UDocUtils.h"
#include "request/view/Utv4PanelBuilder.h"

namespace tv::request {

class TtvAdatlap8C : public TtvSection
{
    Q_OBJECT
public:
    TV_STRIPE_CLASS(TtvAdatlap8C)
    explicit TtvAdatlap8C(QWidget *AOwner = nullptr);
    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    // The box shows why it cannot be ticked, and keeps its state.
    void MakeNonFillable();

    TFirmTypeID FirmTypeID() const { return FFirmTypeID; }
    TtvCheckBox *tvCheckBox1 = nullptr;

private:
    TFirmTypeID FFirmTypeID = 0;
};

class TtvAdatlap8T : public TtvSection
{
    Q_OBJECT
public:
    TV_STRIPE_CLASS(TtvAdatlap8T)
    explicit TtvAdatlap8T(QWidget *AOwner = nullptr);
    void AssignControls() override;
    void UnassignControls() override;
};

} // namespace tv::request
