#pragma once

// The rows of a repeated part of a founding document and their container, over the
// editors' shared repeat rows: the container shows a named sequence as a column of rows,
// its bounds those of the sequence; a row holding data is deleted only after the panel's
// question.

#include "core/editor/URepeatStripes.h"

#include <QString>

namespace tv::founding {
class TLOParentedNodeHandler;
class TNamedSequence;
} // namespace tv::founding

namespace tv::founding::view {

class TtvLORepeatStripe : public TtvRepeatRowBase
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLORepeatStripe)

    explicit TtvLORepeatStripe(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    // The bound item when it is a founding-document handler.
    TLOParentedNodeHandler *ParentedNodeHandler() const { return FParentedNodeHandler; }

private:
    TLOParentedNodeHandler *FParentedNodeHandler = nullptr;
};

class TtvLORepeatStripeContainer : public TtvRepeatContainerBase
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLORepeatStripeContainer)

    explicit TtvLORepeatStripeContainer(QWidget *AOwner = nullptr);

    TNamedSequence *NamedSequence() const { return FNamedSequence; }
    void SetNamedSequence(TNamedSequence *Sequence);
    // How a row's data is named in the delete question ("A telephely"); empty: no question.
    const QString &RSWarningNaming() const { return FRSWarningNaming; }
    void SetRSWarningNaming(const QString &Value) { FRSWarningNaming = Value; }

    // Binds the rows to the sequence's items, one row per item.
    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;

protected:
    int ItemCount() const override;
    ItvXMLHandlerComponent *ItemAt(int Index) const override;
    ItvXMLHandlerComponent *NewItemAfter(ItvXMLHandlerComponent *Item) override;
    void RemoveItem(ItvXMLHandlerComponent *Item) override;
    bool CanAddRow() const override;
    bool CanDeleteRow() const override;

private:
    bool ConfirmDelete(TtvRepeatRowBase *Row) const;

    TNamedSequence *FNamedSequence = nullptr;
    QString FRSWarningNaming;
};

} // namespace tv::founding::view
