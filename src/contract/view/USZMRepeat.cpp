/*
 * Keeps repeat rows in step with sub-entries that come either from a numbered list or straight
 * from a section. SetFelsorolás selects the list; without one, SetNodeHandler takes the section
 * out of the handler it is given, then binds the rows and refreshes the buttons. Counting, reading
 * and adding ask for the list first and fall back to the section, so a stored list wins over a
 * remembered section.
 */
#include "contract/view/USZMRepeat.h"

#include "contract/Utv4SZM_XMLComplexTypes.h"
#include "core/model/Utv4Rovat.h"

namespace tv::contract::view {

// --- TtvRepeatStripe

TtvRepeatStripe::TtvRepeatStripe(QWidget *AOwner) : TtvRepeatRowBase(AOwner)
{
    resize(600, 34);
}

TAlrovat *TtvRepeatStripe::AlrovatNode() const
{
    // The static cast holds because SetNodeHandler stores nothing here but a handler that passed
    // the dynamic cast to TAlrovat.
    return static_cast<TAlrovat *>(FAlrovatNode.data());
}

void TtvRepeatStripe::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvRepeatRowBase::SetNodeHandler(Value);
    if (auto *item = dynamic_cast<TAlrovat *>(Value))
        FAlrovatNode = item;
}

// --- TtvRepeatStripeContainer

TtvRepeatStripeContainer::TtvRepeatStripeContainer(QWidget *AOwner) : TtvRepeatContainerBase(AOwner)
{
    resize(600, 34);
}

TFelsorolásBase *TtvRepeatStripeContainer::ParentedNode() const
{
    return static_cast<TFelsorolásBase *>(FFelsorolás.data());
}

TRovat *TtvRepeatStripeContainer::Rovat() const
{
    return static_cast<TRovat *>(FRovat.data());
}

void TtvRepeatStripeContainer::SetFelsorolás(TFelsorolásBase *List)
{
    // Stored before binding: SetNodeHandler asks ParentedNode() which source applies, and would
    // otherwise test the list as a section and return with no rows bound.
    FFelsorolás = List;
    SetNodeHandler(List);
}

void TtvRepeatStripeContainer::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvRepeatContainerBase::SetNodeHandler(Value);
    if (!Value)
        return;
    if (!ParentedNode()) {
        auto *rovat = dynamic_cast<TRovat *>(Value);
        if (!rovat)
            return;
        FRovat = rovat;
    }
    BindRows();
    UpdateButtons();
}

int TtvRepeatStripeContainer::ItemCount() const
{
    if (TFelsorolásBase *list = ParentedNode())
        return list->AlrovatCount();
    if (TRovat *rovat = Rovat())
        return int(rovat->Alrovatok().size());
    return 0;
}

ItvXMLHandlerComponent *TtvRepeatStripeContainer::ItemAt(int Index) const
{
    if (TFelsorolásBase *list = ParentedNode())
        return list->GetAlrovat(Index);
    if (TRovat *rovat = Rovat())
        return rovat->Alrovatok().at(Index);
    return nullptr;
}

ItvXMLHandlerComponent *TtvRepeatStripeContainer::NewItemAfter(ItvXMLHandlerComponent *Item)
{
    auto *item = dynamic_cast<TAlrovat *>(Item);
    if (TFelsorolásBase *list = ParentedNode())
        return list->ContinueAlrovat(item);
    if (TRovat *rovat = Rovat())
        return rovat->ContinueAlrovat(item);
    return nullptr;
}

void TtvRepeatStripeContainer::RemoveItem(ItvXMLHandlerComponent *Item)
{
    auto *item = dynamic_cast<TAlrovat *>(Item);
    if (!item)
        return;
    // Here the bound handler decides, not the stored list. Renumbering follows the removal so that
    // the numbers close up over the gap.
    if (TRovat *rovat = dynamic_cast<TRovat *>(NodeHandler())) {
        rovat->RemoveAlrovat(item);
        rovat->SorszámUpdate();
    } else if (TFelsorolásBase *list = ParentedNode()) {
        list->RemoveAlrovat(item);
        list->SorszámUpdate();
    }
}

} // namespace tv::contract::view
