#pragma once

// Small stripe classes for the stripe and pool tests: one binds an edit to the "Név"
// child of its handler, the other has no controls.

#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4Stripe.h"

namespace tv::test {

class TNameStripe : public TtvStripe
{
public:
    TV_STRIPE_CLASS(TNameStripe)

    explicit TNameStripe(QWidget *AOwner = nullptr) : TtvStripe(AOwner)
    {
        setObjectName(QStringLiteral("TNameStripe"));
        resize(600, 40);
        Név = new TtvEdit(this);
        Név->setObjectName(QStringLiteral("Név"));
        Név->setGeometry(10, 5, 300, 24);
        ++Created;
    }
    ~TNameStripe() override { ++Destroyed; }

    void AssignControls() override
    {
        TtvStripe::AssignControls();
        if (TtvNodeHandler *child = NameHandler())
            child->SetXMLInputControl(Név);
    }
    void UnassignControls() override
    {
        if (TtvNodeHandler *child = NameHandler())
            child->SetXMLInputControl(nullptr);
        TtvStripe::UnassignControls();
    }
    bool Unassignable() const override { return true; }

    TtvNodeHandler *NameHandler() const
    {
        int position = 0;
        return NodeHandler() ? NodeHandler()->GetChild(QStringLiteral("Név"), position) : nullptr;
    }

    TtvEdit *Név = nullptr;
    static inline int Created = 0;
    static inline int Destroyed = 0;
};

// A stripe derived from the name stripe: the pool of the base class takes it back.
class TDerivedNameStripe : public TNameStripe
{
public:
    TV_STRIPE_CLASS(TDerivedNameStripe)
    using TNameStripe::TNameStripe;
};

class TPlainStripe : public TtvStripe
{
public:
    TV_STRIPE_CLASS(TPlainStripe)
    using TtvStripe::TtvStripe;
};

} // namespace tv::test
