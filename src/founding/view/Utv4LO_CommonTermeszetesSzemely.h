#pragma once

// A natural person (TTermészetesSzemély): name and residence, the name button opening the
// natural-person picker.

#include "founding/view/Utv4LO_CommonStripe.h"

#include "founding/Utv4LOXMLCommon.h"

class QPushButton;

namespace tv {
class TtvInfo;
class TtvLabel;
class TtvMemo;
} // namespace tv

namespace tv::founding {

class TtvLOAddressInput;

class TtvLOCommonTermeszetesSzemely : public TtvLOCommonStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOCommonTermeszetesSzemely)

    explicit TtvLOCommonTermeszetesSzemely(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    // Picks a person of the document or of the client base and copies it in.
    void btnNevClick();
    TTermészetesSzemély *TermészetesSzemély() const { return FTermészetesSzemély.data(); }

    TtvLabel *tvlblDescription = nullptr;
    TtvInfo *tvInfoEgyuttes = nullptr;
    QPushButton *btnNev = nullptr;
    TtvMemo *tvmemNev = nullptr;
    TtvLabel *tvlblLakcim = nullptr;
    TtvLOAddressInput *tvLOAILakcim = nullptr;

private:
    THandlerPointer<TTermészetesSzemély> FTermészetesSzemély;
};

} // namespace tv::founding
