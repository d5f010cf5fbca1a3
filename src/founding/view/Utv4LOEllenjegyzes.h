#pragma once

// The countersignature: free text of any number of lines in the document's
// "Ellenjegyzés" element; the memo grows with its lines.

#include "founding/view/Utv4LO_CommonStripe.h"

#include "founding/Utv4LOXMLBase.h"

namespace tv {
class TtvLabel;
class TtvMemo;
} // namespace tv

namespace tv::founding {

class TtvLOEllenjegyzes : public TtvLOCommonStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLOEllenjegyzes)

    explicit TtvLOEllenjegyzes(QWidget *AOwner = nullptr);

    // Any founding-document handler: the memo shows the element's own text.
    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void AssignControls() override;
    void UnassignControls() override;
    TLOParentedNodeHandler *LOEllenjegyzes() const;

    TtvLabel *tvlblHely = nullptr;
    TtvMemo *tvmemEllenjegyzes = nullptr;

private:
    THandlerPointer<TLOParentedNodeHandler> FLOEllenjegyzes;
};

} // namespace tv::founding
