#pragma once

// The rows of a repeated part of a founding document and their container: the container
// shows a named sequence as a column of rows, each with its delete button above its add
// button at the top right. Rows are made through the class of the first row; a delete
// is carried out after the click that asked for it has returned.

#include "core/editor/Utv4Stripe.h"

#include <QList>
#include <QPointer>
#include <QString>

class QFrame;
class QToolButton;

namespace tv::founding {
class TLOParentedNodeHandler;
class TNamedSequence;
} // namespace tv::founding

namespace tv::founding::view {

class TtvLORepeatStripe : public TtvStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLORepeatStripe)

    explicit TtvLORepeatStripe(QWidget *AOwner = nullptr);

    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    // The bound item when it is a founding-document handler.
    TLOParentedNodeHandler *ParentedNodeHandler() const { return FParentedNodeHandler; }
    // Gives the focus to the row's first control that takes it, else to the row.
    void FocusFirstControl();

    QFrame *shpFrame = nullptr;
    QToolButton *btnAdd = nullptr;
    QToolButton *btnDelete = nullptr;

protected:
    void DoEnter() override;
    void resizeEvent(QResizeEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void PlaceButtons();

    TLOParentedNodeHandler *FParentedNodeHandler = nullptr;
};

class TtvLORepeatStripeContainer : public TtvStripe
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvLORepeatStripeContainer)

    explicit TtvLORepeatStripeContainer(QWidget *AOwner = nullptr);
    ~TtvLORepeatStripeContainer() override;

    // --- the panel's settings
    TtvLORepeatStripe *FirstChild() const { return FFirstChildStripe; }
    // The row placed on the container by its panel; later rows are made of its class.
    void SetFirstChild(TtvLORepeatStripe *Row);
    TtvLORepeatStripe *LastChild() const { return RStripes.isEmpty() ? nullptr : RStripes.last(); }
    TtvStripeClass ChildStripeClass() const { return FChildStripeClass; }
    TNamedSequence *NamedSequence() const { return FNamedSequence; }
    void SetNamedSequence(TNamedSequence *Sequence) { FNamedSequence = Sequence; }
    // How a row's data is named in the delete question; empty: no question.
    const QString &RSWarningNaming() const { return FRSWarningNaming; }
    void SetRSWarningNaming(const QString &Value) { FRSWarningNaming = Value; }
    bool ButtonsVisible() const { return FButtonsVisible; }
    void SetButtonsVisible(bool Value);
    const TNotifyEvent &OnStripesChanged() const { return FOnStripesChanged; }
    void SetOnStripesChanged(TNotifyEvent Value) { FOnStripesChanged = std::move(Value); }
    const QList<TtvLORepeatStripe *> &RepeatStripes() const { return RStripes; }

    // --- stripe overrides
    void SetNodeHandler(ItvXMLHandlerComponent *Value) override;
    void DoStripeAlignment() override;
    void AssignControls() override;
    void UnassignControls() override;
    void IncreaseHeightBy(int Delta) override;

    // --- rows
    void AddSubStripe(TtvLORepeatStripe *Row);
    void InsertSubStripe(int Index, TtvLORepeatStripe *Row);
    void RemoveSubStripe(TtvLORepeatStripe *Row);
    // A new row of the rows' class bound to Item, placed after Row.
    TtvLORepeatStripe *ContinueStripe(TtvLORepeatStripe *Row, TLOParentedNodeHandler *Item);

    virtual void AlignSubStripes();
    virtual void UpdateButtons();
    // A new item and its row after Row's.
    virtual void AddButtonClick(TtvLORepeatStripe *Row);
    // Asks when Row holds data, then queues its removal.
    virtual void DeleteButtonClick(TtvLORepeatStripe *Row);

    // Deletions queued and not yet carried out.
    int PendingDeletions() const { return int(FPendingDeletes.size()); }

private:
    void ConnectButtons(TtvLORepeatStripe *Row);
    // The queued half of a delete: drops a row that is gone or no longer in the list.
    void DeleteStripe(const QPointer<TtvLORepeatStripe> &Row);

    QList<TtvLORepeatStripe *> RStripes;
    TtvStripeClass FChildStripeClass = nullptr;
    TtvLORepeatStripe *FFirstChildStripe = nullptr;
    TNamedSequence *FNamedSequence = nullptr;
    QList<QPointer<TtvLORepeatStripe>> FPendingDeletes;
    bool FDeleteRequested = false;
    bool FButtonsVisible = true;
    TNotifyEvent FOnStripesChanged;
    QString FRSWarningNaming;
};

} // namespace tv::founding::view
