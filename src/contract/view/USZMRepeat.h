#pragma once

// The repeat rows of the model-contract chapters: a row shows one item of a numbered list
// (or one sub-entry of a section); the container keeps the rows in step with the list,
// adding an item right after the clicked row's and removing the deleted row's item.

#include "core/editor/URepeatStripes.h"
#include "core/model/Utv4HandlerPointer.h"

namespace tv {
class TAlrovat;
class TRovat;
} // namespace tv

namespace tv::contract {
class TFelsorolásBase;
}

namespace tv::contract::view {

class TtvRepeatStripe : public TtvRepeatRowBase
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvRepeatStripe)

    explicit TtvRepeatStripe(QWidget *AOwner = nullptr);

    // The item the row shows.
    TAlrovat *AlrovatNode() const;
    // An item becomes AlrovatNode; any other handler leaves it as it was.
    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    // Nothing calls it; a row class may clean up here.
    virtual void NodeHandlerDeleted() {}

private:
    THandlerPointer<TtvNodeHandler> FAlrovatNode;
};

class TtvRepeatStripeContainer : public TtvRepeatContainerBase
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvRepeatStripeContainer)

    explicit TtvRepeatStripeContainer(QWidget *AOwner = nullptr);

    // Binds the container to a numbered list (null unbinds).
    void SetFelsorolás(contract::TFelsorolásBase *List);
    contract::TFelsorolásBase *ParentedNode() const;
    TRovat *Rovat() const;
    // With a list stored, binds the rows to its items; else, given a section, to its
    // sub-entries.
    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;

protected:
    int ItemCount() const override;
    ItvXMLHandlerComponent *ItemAt(int Index) const override;
    ItvXMLHandlerComponent *NewItemAfter(ItvXMLHandlerComponent *Item) override;
    void RemoveItem(ItvXMLHandlerComponent *Item) override;

private:
    THandlerPointer<TtvNodeHandler> FFelsorolás;
    THandlerPointer<TtvNodeHandler> FRovat;
};

} // namespace tv::contract::view
