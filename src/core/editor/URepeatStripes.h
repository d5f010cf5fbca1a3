#pragma once

// Repeated parts of a paper: a column of like rows, one per item of a model list, each
// with an add and a delete button. The container stacks the rows, keeps its height at
// their sum (moving what lies below it), keeps the tab order in row order and shows the
// buttons by the list's bounds. Which list it is and how an item is added or removed is
// the business of the editor's own container class (a section or numbered list, a
// founding-document sequence); this part knows only rows and items.

#include "core/editor/Utv4Stripe.h"

#include <QList>
#include <QPointer>

#include <climits>
#include <functional>

class QToolButton;

namespace tv {

class TtvRepeatContainerBase;

// One row of a repeat container: a stripe with a hover frame and two flat buttons at its
// top right, "Törlés" above "Hozzáadás". Row classes derive from it and are made through
// their stripe class with no owner.
class TtvRepeatRowBase : public TtvStripe
{
    Q_OBJECT

public:
    explicit TtvRepeatRowBase(QWidget *AOwner = nullptr);

    QToolButton *btnAdd() const { return FBtnAdd; }
    QToolButton *btnDelete() const { return FBtnDelete; }
    // The silver outline shown while the mouse is over a button.
    QWidget *shpFrame() const { return FShpFrame; }
    // The row's place in the tab order of its container.
    int TabOrder() const { return FTabOrder; }
    void SetTabOrder(int Value) { FTabOrder = Value; }
    TtvRepeatContainerBase *Container() const;

    // A row that shows its serial number refreshes it here; the container calls it after
    // every insert and delete.
    virtual void UpdateSorszám() {}
    // Keeps the buttons at the right edge and the frame around the row.
    void PlaceButtons();

protected:
    // When the row itself got the focus, its first control takes it.
    void DoEnter() override;
    void resizeEvent(QResizeEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void ShowFrame(bool Show);

    QWidget *FShpFrame = nullptr;
    QToolButton *FBtnAdd = nullptr;
    QToolButton *FBtnDelete = nullptr;
    int FTabOrder = 0;
};

// The container of repeat rows. Derived classes say what the list is: how many items it
// holds, which one is at an index, how one is added after another and how one leaves.
class TtvRepeatContainerBase : public TtvStripe
{
    Q_OBJECT

public:
    explicit TtvRepeatContainerBase(QWidget *AOwner = nullptr);
    ~TtvRepeatContainerBase() override;

    // The rows in display order; the container frees the rows it holds.
    const QList<TtvRepeatRowBase *> &RepeatStripes() const { return FRows; }
    int RowCount() const { return int(FRows.size()); }
    TtvStripeClass ChildStripeClass() const { return FChildStripeClass; }
    TtvRepeatRowBase *FirstChild() const { return FFirstChildStripe; }
    // The row the panel places on the container: it becomes row 0 and gives the class
    // of every further row.
    void SetFirstChild(TtvRepeatRowBase *Row);
    TtvRepeatRowBase *LastChild() const { return FRows.isEmpty() ? nullptr : FRows.last(); }

    int MinimumStripeCount() const { return FMinimumStripeCount; }
    void SetMinimumStripeCount(int Value);
    int MaximumStripeCount() const { return FMaximumStripeCount; }
    void SetMaximumStripeCount(int Value);
    bool ButtonsVisible() const { return FButtonsVisible; }
    void SetButtonsVisible(bool Value);

    // After a row was inserted or removed.
    const TNotifyEvent &OnStripesChanged() const { return FOnStripesChanged; }
    void SetOnStripesChanged(TNotifyEvent Value) { FOnStripesChanged = std::move(Value); }
    // After the rows refreshed their numbers.
    const TNotifyEvent &OnSorszámUpdate() const { return FOnSorszámUpdate; }
    void SetOnSorszámUpdate(TNotifyEvent Value) { FOnSorszámUpdate = std::move(Value); }
    // Asked before a row is queued for deletion; false keeps the row. None: no question.
    using TDeleteQuery = std::function<bool(TtvRepeatRowBase *Row)>;
    void SetBeforeDelete(TDeleteQuery Value) { FBeforeDelete = std::move(Value); }

    // A new row of the child class bound to Item, placed right after AfterRow (at the end
    // when AfterRow is not a row of the container).
    TtvRepeatRowBase *ContinueStripe(TtvRepeatRowBase *AfterRow, ItvXMLHandlerComponent *Item);
    // Appends Row unless it is already a row.
    void AddSubStripe(TtvRepeatRowBase *Row);
    // Puts Row at Index (a row of the container is moved), at the end when Index is past it.
    void InsertSubStripe(int Index, TtvRepeatRowBase *Row);
    // Takes Row out and frees it; the item stays in the model.
    void RemoveSubStripe(TtvRepeatRowBase *Row);
    // Every row refreshes its number, then OnSorszámUpdate.
    void SorszámFrissítés();

    void DoStripeAlignment() override;
    void IncreaseHeightBy(int Delta) override;
    // Row 0 is bound to the first item again, every row binds its controls, the height
    // and the layout follow the rows.
    void AssignControls() override;
    void UnassignControls() override;
    virtual void AlignSubStripes();
    virtual void UpdateButtons();
    // What the buttons of a row do.
    virtual void AddButtonClick(TtvRepeatRowBase *Row);
    // Queues the deletion: the clicked button must outlive its own click. A row already
    // queued is not queued again.
    virtual void DeleteButtonClick(TtvRepeatRowBase *Row);
    // Deletions queued and not yet carried out.
    int PendingDeletes() const { return int(FPendingDeletes.size()); }

protected:
    // --- the list
    virtual int ItemCount() const { return 0; }
    virtual ItvXMLHandlerComponent *ItemAt(int Index) const
    {
        Q_UNUSED(Index);
        return nullptr;
    }
    // The item added to the list right after Item; null: nothing is added.
    virtual ItvXMLHandlerComponent *NewItemAfter(ItvXMLHandlerComponent *Item)
    {
        Q_UNUSED(Item);
        return nullptr;
    }
    // The item leaves the list (and the model) and the list renumbers.
    virtual void RemoveItem(ItvXMLHandlerComponent *Item) { Q_UNUSED(Item); }
    // By default the bounds are on the number of rows.
    virtual bool CanAddRow() const { return RowCount() < FMaximumStripeCount; }
    virtual bool CanDeleteRow() const { return RowCount() > FMinimumStripeCount; }

    // Binds row 0 to item 0 and makes a row for every further item. Rows beyond the
    // list's length stay.
    void BindRows();

private:
    void HookButtons(TtvRepeatRowBase *Row);
    void DeleteQueued(const QPointer<TtvRepeatRowBase> &Row);
    void PlaceInFocusChain(TtvRepeatRowBase *Row);
    // What follows the insertion of rows: height, places, buttons, numbers, the hook.
    void RowsInserted();

    QList<TtvRepeatRowBase *> FRows;
    TtvStripeClass FChildStripeClass = nullptr;
    TtvRepeatRowBase *FFirstChildStripe = nullptr;
    int FMinimumStripeCount = 1;
    int FMaximumStripeCount = INT_MAX;
    bool FButtonsVisible = true;
    // Set while a queued deletion is carried out: the focus then moves to a neighbour.
    bool FDeleteRequested = false;
    // Set while BindRows adds rows: what follows an insertion waits for the last one.
    bool FInsertingRows = false;
    // Guarded: a row freed before its turn reads as null and is passed over.
    QList<QPointer<TtvRepeatRowBase>> FPendingDeletes;
    TNotifyEvent FOnStripesChanged;
    TNotifyEvent FOnSorszámUpdate;
    TDeleteQuery FBeforeDelete;
};

} // namespace tv
