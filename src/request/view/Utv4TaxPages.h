#pragma once

// The data sheet's declarations for the tax authority that stand on pages of their own:
// the small-business tax (KIVA), open to some company forms only, and corporate tax
// paid in a foreign currency.

#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4Section.h"
#include "core/model/UDocUtils.h"
#include "core/editor/Utv4PanelBuilder.h"


namespace tv {
class TtvStatusThumbnail;
}

namespace tv::request {

class TAdatlapBejegyzés;
class TÁFANyilatkozat;

// The VAT declaration of a registration: points a) to h), each box writing its code
// into its element, the three boxes of point b) one choice.
class TtvAdatlap8 : public TtvSection
{
    Q_OBJECT
public:
    TV_STRIPE_CLASS(TtvAdatlap8)
    explicit TtvAdatlap8(QWidget *AOwner = nullptr);
    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;

    // The bound data sheet and its declaration; none once the model is gone.
    TAdatlapBejegyzés *AdatlapBejegyzés() const;
    TÁFANyilatkozat *ÁFANyilatkozat() const;
    TtvRadioButtonGroup *tvRadioButtonGroup1 = nullptr;
    TtvStatusThumbnail *tvStatusThumbnail1 = nullptr;

private:
    THandlerPointer<TtvNodeHandler> FAdatlapBejegyzés;
    THandlerPointer<TtvNodeHandler> FÁFANyilatkozat;
};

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
