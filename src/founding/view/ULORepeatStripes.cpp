#include "founding/view/ULORepeatStripes.h"

#include "core/model/UsrMessages.h"
#include "founding/Utv4LONamedSequence.h"
#include "founding/view/ULOStripes.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QStyle>
#include <QToolButton>

namespace tv::founding::view {

using namespace Qt::StringLiterals;

namespace {

QToolButton *RowButton(QWidget *Row, const QString &Name, const QString &Hint, QStyle::StandardPixmap Glyph)
{
    auto *button = new QToolButton(Row);
    button->setObjectName(Name);
    button->setToolTip(Hint);
    button->setAutoRaise(true);
    // A click leaves the focus where it was, as a speed button does.
    button->setFocusPolicy(Qt::NoFocus);
    button->setIcon(Row->style()->standardIcon(Glyph));
    button->setIconSize(QSize(12, 12));
    button->resize(16, 16);
    return button;
}

} // namespace

// --- row

TtvLORepeatStripe::TtvLORepeatStripe(QWidget *AOwner) : TtvStripe(AOwner)
{
    resize(LOStripeWidth, 34);
    shpFrame = new QFrame(this);
    shpFrame->setObjectName(u"shpFrame"_s);
    shpFrame->setFrameShape(QFrame::Box);
    shpFrame->setStyleSheet(u"QFrame#shpFrame { border: 1px solid silver; }"_s);
    shpFrame->setAttribute(Qt::WA_TransparentForMouseEvents);
    shpFrame->hide();
    btnDelete = RowButton(this, u"btnDelete"_s, u"Törlés"_s, QStyle::SP_DialogCancelButton);
    btnAdd = RowButton(this, u"btnAdd"_s, u"Hozzáadás"_s, QStyle::SP_FileDialogNewFolder);
    btnDelete->installEventFilter(this);
    btnAdd->installEventFilter(this);
    PlaceButtons();
}

void TtvLORepeatStripe::PlaceButtons()
{
    shpFrame->setGeometry(0, 0, width(), height());
    btnDelete->move(width() - 18, 1);
    btnAdd->move(width() - 18, 17);
    btnDelete->raise();
    btnAdd->raise();
}

void TtvLORepeatStripe::resizeEvent(QResizeEvent *Event)
{
    TtvStripe::resizeEvent(Event);
    PlaceButtons();
}

bool TtvLORepeatStripe::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == btnAdd || Watched == btnDelete) {
        // The frame shows which row a button acts on.
        switch (Event->type()) {
        case QEvent::Enter:
        case QEvent::MouseMove:
            shpFrame->setGeometry(0, 0, width(), height());
            shpFrame->show();
            update();
            break;
        case QEvent::Leave:
            shpFrame->hide();
            update();
            break;
        default: break;
        }
    }
    return TtvStripe::eventFilter(Watched, Event);
}

void TtvLORepeatStripe::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvStripe::SetNodeHandler(Value);
    FParentedNodeHandler = dynamic_cast<TLOParentedNodeHandler *>(Value);
}

void TtvLORepeatStripe::FocusFirstControl()
{
    for (QWidget *w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (isAncestorOf(w) && w->isEnabled() && w->isVisibleTo(this) && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    setFocus(Qt::OtherFocusReason);
}

void TtvLORepeatStripe::DoEnter()
{
    TtvStripe::DoEnter();
    if (QApplication::focusWidget() == this)
        FocusFirstControl();
}

// --- container

TtvLORepeatStripeContainer::TtvLORepeatStripeContainer(QWidget *AOwner) : TtvStripe(AOwner)
{
    resize(LOStripeWidth, 34);
}

TtvLORepeatStripeContainer::~TtvLORepeatStripeContainer()
{
    // The rows go from the last; a deletion still queued finds its row gone.
    while (!RStripes.isEmpty())
        delete RStripes.takeLast();
    FFirstChildStripe = nullptr;
}

void TtvLORepeatStripeContainer::ConnectButtons(TtvLORepeatStripe *Row)
{
    connect(Row->btnAdd, &QToolButton::clicked, this, [this, Row] { AddButtonClick(Row); });
    connect(Row->btnDelete, &QToolButton::clicked, this, [this, Row] { DeleteButtonClick(Row); });
}

void TtvLORepeatStripeContainer::SetFirstChild(TtvLORepeatStripe *Row)
{
    if (!Row || Row == FFirstChildStripe)
        return;
    FFirstChildStripe = Row;
    FChildStripeClass = Row->ClassType();
    Row->setParent(this);
    Row->move(0, 0);
    ConnectButtons(Row);
    if (!RStripes.contains(Row))
        RStripes.append(Row);
    Row->show();
    UpdateButtons();
}

void TtvLORepeatStripeContainer::SetButtonsVisible(bool Value)
{
    FButtonsVisible = Value;
    UpdateButtons();
}

void TtvLORepeatStripeContainer::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvStripe::SetNodeHandler(Value);
    if (Value && FNamedSequence && FFirstChildStripe) {
        if (FNamedSequence->Count() > 0)
            FFirstChildStripe->SetNodeHandler(FNamedSequence->Items(0));
        while (FNamedSequence->Count() > RStripes.size())
            ContinueStripe(LastChild(), FNamedSequence->Items(int(RStripes.size())));
    }
    UpdateButtons();
}

void TtvLORepeatStripeContainer::DoStripeAlignment()
{
    int total = 0;
    for (TtvLORepeatStripe *row : std::as_const(RStripes))
        total += row->height();
    if (total != height())
        IncreaseHeightBy(total - height());
    TtvStripe::DoStripeAlignment();
}

void TtvLORepeatStripeContainer::IncreaseHeightBy(int Delta)
{
    TtvStripe::IncreaseHeightBy(Delta);
    AlignSubStripes();
}

void TtvLORepeatStripeContainer::AlignSubStripes()
{
    int top = 0;
    QWidget *previous = nullptr;
    for (TtvLORepeatStripe *row : std::as_const(RStripes)) {
        row->setGeometry(0, top, width(), row->height());
        top += row->height();
        // Tab walks the rows in list order.
        if (previous)
            QWidget::setTabOrder(previous, row);
        previous = row;
    }
}

void TtvLORepeatStripeContainer::UpdateButtons()
{
    const bool canAdd = FButtonsVisible && FNamedSequence && FNamedSequence->CanAdd();
    const bool canDelete = FButtonsVisible && FNamedSequence && FNamedSequence->CanDelete();
    for (TtvLORepeatStripe *row : std::as_const(RStripes)) {
        row->btnAdd->setVisible(canAdd);
        row->btnDelete->setVisible(canDelete);
    }
}

void TtvLORepeatStripeContainer::AssignControls()
{
    if (FNamedSequence && FNamedSequence->Count() > 0 && FFirstChildStripe)
        FFirstChildStripe->SetNodeHandler(FNamedSequence->Items(0));
    for (TtvLORepeatStripe *row : std::as_const(RStripes))
        row->AssignControls();
    DoStripeAlignment();
    AlignSubStripes();
}

void TtvLORepeatStripeContainer::UnassignControls()
{
    for (TtvLORepeatStripe *row : std::as_const(RStripes))
        row->UnassignControls();
    TtvStripe::UnassignControls();
}

void TtvLORepeatStripeContainer::AddSubStripe(TtvLORepeatStripe *Row)
{
    if (!Row || RStripes.contains(Row))
        return;
    InsertSubStripe(int(RStripes.size()), Row);
}

void TtvLORepeatStripeContainer::InsertSubStripe(int Index, TtvLORepeatStripe *Row)
{
    if (!Row)
        return;
    RStripes.removeOne(Row);
    if (Index >= 0 && Index < RStripes.size())
        RStripes.insert(Index, Row);
    else
        RStripes.append(Row);
    FFirstChildStripe = RStripes.first();
    DoStripeAlignment();
    AlignSubStripes();
    UpdateButtons();
    if (FOnStripesChanged)
        FOnStripesChanged(this);
}

void TtvLORepeatStripeContainer::RemoveSubStripe(TtvLORepeatStripe *Row)
{
    const int index = int(RStripes.indexOf(Row));
    if (index < 0)
        return;
    RStripes.removeAt(index);
    Row->UnassignControls();
    delete Row;
    FFirstChildStripe = RStripes.isEmpty() ? nullptr : RStripes.first();
    DoStripeAlignment();
    AlignSubStripes();
    if (FDeleteRequested && !RStripes.isEmpty()) {
        setFocus(Qt::OtherFocusReason);
        RStripes.at(std::min(index, int(RStripes.size()) - 1))->FocusFirstControl();
    }
    if (FOnStripesChanged)
        FOnStripesChanged(this);
}

TtvLORepeatStripe *TtvLORepeatStripeContainer::ContinueStripe(TtvLORepeatStripe *Row, TLOParentedNodeHandler *Item)
{
    if (!FChildStripeClass)
        return nullptr;
    auto *row = static_cast<TtvLORepeatStripe *>(FChildStripeClass->Create(nullptr));
    row->setObjectName(QString());
    row->SetNodeHandler(Item);
    ConnectButtons(row);
    row->setParent(this);
    row->resize(width(), row->height());
    const int after = int(RStripes.indexOf(Row));
    InsertSubStripe(after < 0 ? int(RStripes.size()) : after + 1, row);
    row->show();
    return row;
}

void TtvLORepeatStripeContainer::AddButtonClick(TtvLORepeatStripe *Row)
{
    if (!FNamedSequence || !RStripes.contains(Row) || !FNamedSequence->CanAdd())
        return;
    TLOParentedNodeHandler *item = FNamedSequence->AddNewItemAfter(Row->ParentedNodeHandler());
    TtvLORepeatStripe *row = ContinueStripe(Row, item);
    if (!row)
        return;
    row->AssignControls();
    row->FocusFirstControl();
}

void TtvLORepeatStripeContainer::DeleteButtonClick(TtvLORepeatStripe *Row)
{
    if (!RStripes.contains(Row))
        return;
    // One deletion per row: a second click before the first is carried out is dropped.
    for (const QPointer<TtvLORepeatStripe> &pending : std::as_const(FPendingDeletes))
        if (pending == Row)
            return;
    TtvNodeHandler *handler = Row->NodeHandler();
    if (handler && handler->Changed() && !FRSWarningNaming.isEmpty() && !ConfirmDeleteNamedData(FRSWarningNaming))
        return;
    FDeleteRequested = true;
    // The row is handed on guarded: by the time the queue gets to it, it may be gone.
    const QPointer<TtvLORepeatStripe> row(Row);
    FPendingDeletes.append(row);
    QMetaObject::invokeMethod(this, [this, row] { DeleteStripe(row); }, Qt::QueuedConnection);
}

void TtvLORepeatStripeContainer::DeleteStripe(const QPointer<TtvLORepeatStripe> &Row)
{
    FPendingDeletes.removeOne(Row);
    if (FPendingDeletes.isEmpty())
        FDeleteRequested = false;
    TtvLORepeatStripe *row = Row.data();
    if (!row || !RStripes.contains(row) || !row->NodeHandler())
        return;
    TLOParentedNodeHandler *item = row->ParentedNodeHandler();
    FDeleteRequested = true;
    RemoveSubStripe(row);
    FDeleteRequested = !FPendingDeletes.isEmpty();
    if (NodeHandler() && FNamedSequence && item && FNamedSequence->IndexOf(item) >= 0)
        FNamedSequence->Remove(item);
    UpdateButtons();
}

} // namespace tv::founding::view
