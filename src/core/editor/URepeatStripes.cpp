/*
 * Keeps a column of like rows in step with a list of XML items, each row with an add and a delete
 * button. A click reaches the container, which makes or removes the item and the row, then
 * restores height, positions, buttons, numbers and tab order. FRows holds the rows from top to
 * bottom and is what those steps walk, so a row must be in it before they run and out of it before
 * it is deleted. Additions happen at once, while deletions wait in FPendingDeletes for the event
 * loop. New rows are created from the class of the row given to SetFirstChild.
 */
#include "core/editor/URepeatStripes.h"

#include "core/editor/Utv4CommonGui.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

#include <algorithm>

namespace tv {

namespace {

constexpr int ButtonSize = 16;

// The outline drawn behind the row's controls.
class TRowFrame : public QWidget
{
public:
    // The frame covers the whole row, so it lets the mouse through to what lies under it.
    explicit TRowFrame(QWidget *Parent) : QWidget(Parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(QColor(0xC0, 0xC0, 0xC0));
        painter.setBrush(Qt::NoBrush);
        // A one-pixel outline reaches one pixel past the rectangle's width and height; without the
        // -1 its right and bottom edges would be cut off.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

// A plus or a cross on a transparent 16 x 16 square.
QIcon PaintGlyph(bool Plus)
{
    QPixmap pixmap(ButtonSize, ButtonSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Plus ? QColor(0x2E, 0x7D, 0x32) : QColor(0xC6, 0x28, 0x28), 2.0));
    if (Plus) {
        painter.drawLine(QPointF(8, 3), QPointF(8, 13));
        painter.drawLine(QPointF(3, 8), QPointF(13, 8));
    } else {
        painter.drawLine(QPointF(4, 4), QPointF(12, 12));
        painter.drawLine(QPointF(12, 4), QPointF(4, 12));
    }
    return QIcon(pixmap);
}

// Painted once for all the rows' buttons; the pixmaps go with the application.
QIcon *Glyphs[2] = {nullptr, nullptr};

void FreeGlyphs()
{
    // Clearing the pointers lets Glyph paint new icons, and register this routine again, if
    // another application object is made later.
    for (QIcon *&icon : Glyphs) {
        delete icon;
        icon = nullptr;
    }
}

const QIcon &Glyph(bool Plus)
{
    QIcon *&icon = Glyphs[Plus ? 1 : 0];
    if (!icon) {
        // Both slots are empty just before the first icon is made, so the second icon does not
        // register the clean-up again.
        if (!Glyphs[0] && !Glyphs[1])
            qAddPostRoutine(&FreeGlyphs);
        icon = new QIcon(PaintGlyph(Plus));
    }
    return *icon;
}

QToolButton *MakeButton(QWidget *Row, const char *Name, const QString &Hint, bool Plus)
{
    auto *button = new QToolButton(Row);
    button->setObjectName(QString::fromLatin1(Name));
    button->setAutoRaise(true);
    // Without focus a click leaves the user's edit focused, and FocusChainOf passes the buttons
    // over when it orders the tabs.
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(Hint);
    button->setIcon(Glyph(Plus));
    button->setIconSize(QSize(ButtonSize - 4, ButtonSize - 4));
    button->resize(ButtonSize, ButtonSize);
    SetAnchors(button, TAnchors(akTop | akRight));
    return button;
}

// The first control that takes the focus by tab inside Row, in its focus chain.
QWidget *FirstTabControl(QWidget *Row)
{
    // The chain is a ring through the whole window, so controls outside the row are stepped over
    // and coming back to Row ends the search.
    for (QWidget *w = Row->nextInFocusChain(); w && w != Row; w = w->nextInFocusChain()) {
        if (!Row->isAncestorOf(w))
            continue;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(Row) && w->isEnabled())
            return w;
    }
    return nullptr;
}

// The focusable controls inside Row, in the order of the window's focus chain.
QList<QWidget *> FocusChainOf(QWidget *Row)
{
    QList<QWidget *> result;
    const QList<QWidget *> inside = Row->findChildren<QWidget *>();
    // The number of controls to find tells later whether a walk was complete: a row with two edits
    // and its two buttons wants 2, as the buttons take no focus.
    qsizetype wanted = 0;
    QWidget *any = nullptr;
    for (QWidget *w : inside)
        if (w->focusPolicy() != Qt::NoFocus) {
            ++wanted;
            if (!any)
                any = w;
        }
    if (!any)
        return result;
    // Placed rows keep their controls in one run of the chain, but the row itself stays
    // where it was parented: walking from it would cross the whole window for every row.
    // Walk the run around one of the controls; only a run that misses some walks all.
    QWidget *first = any;
    for (QWidget *w = first->previousInFocusChain(); w != any && Row->isAncestorOf(w); w = w->previousInFocusChain())
        first = w;
    for (QWidget *w = first; Row->isAncestorOf(w) && result.size() < wanted; w = w->nextInFocusChain()) {
        if (w->focusPolicy() != Qt::NoFocus)
            result.append(w);
        // When the ring holds nothing but this row's controls, the walk would start over and list
        // them twice.
        if (w->nextInFocusChain() == first)
            break;
    }
    if (result.size() == wanted)
        return result;
    // The controls are scattered over the chain, so the partial result is dropped and the whole
    // ring is walked from the row.
    result.clear();
    for (QWidget *w = Row->nextInFocusChain(); w && w != Row && result.size() < wanted; w = w->nextInFocusChain())
        if (Row->isAncestorOf(w) && w->focusPolicy() != Qt::NoFocus)
            result.append(w);
    return result;
}

} // namespace

// --- TtvRepeatRowBase

TtvRepeatRowBase::TtvRepeatRowBase(QWidget *AOwner) : TtvStripe(AOwner)
{
    resize(600, 34);
    FShpFrame = new TRowFrame(this);
    FShpFrame->setObjectName(QStringLiteral("shpFrame"));
    FShpFrame->setGeometry(rect());
    FShpFrame->hide();
    FBtnAdd = MakeButton(this, "btnAdd", QStringLiteral("Hozzáadás"), true);
    FBtnDelete = MakeButton(this, "btnDelete", QStringLiteral("Törlés"), false);
    PlaceButtons();
    for (QToolButton *button : {FBtnAdd, FBtnDelete}) {
        // With tracking on, the buttons report moves while no mouse button is held, and the filter
        // below can show the frame on them.
        button->setMouseTracking(true);
        button->installEventFilter(this);
    }
}

TtvRepeatContainerBase *TtvRepeatRowBase::Container() const
{
    // Gives null while the row has no parent or sits in some other kind of widget.
    return qobject_cast<TtvRepeatContainerBase *>(parentWidget());
}

void TtvRepeatRowBase::PlaceButtons()
{
    // In a row of 600 x 34 both buttons start at x 583; delete takes y 1 to 16 and add 17 to 32,
    // which leaves a pixel free at the top, the bottom and the right.
    FBtnDelete->move(width() - ButtonSize - 1, 1);
    FBtnAdd->move(width() - ButtonSize - 1, 17);
    FShpFrame->setGeometry(rect());
}

void TtvRepeatRowBase::resizeEvent(QResizeEvent *Event)
{
    TtvStripe::resizeEvent(Event);
    PlaceButtons();
}

void TtvRepeatRowBase::ShowFrame(bool Show)
{
    // Mouse moves come in a stream, so an unchanged state ends here without a repaint.
    if (FShpFrame->isVisible() == Show)
        return;
    FShpFrame->setVisible(Show);
    // Behind every control, which are repainted over it.
    FShpFrame->lower();
    update();
}

bool TtvRepeatRowBase::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == FBtnAdd || Watched == FBtnDelete) {
        switch (Event->type()) {
        case QEvent::Enter:
        case QEvent::MouseMove:
            ShowFrame(true);
            break;
        case QEvent::Leave:
            ShowFrame(false);
            break;
        default:
            break;
        }
    }
    // The events are just watched: they go on to the base filter, so the buttons still get their
    // hover and clicks.
    return TtvStripe::eventFilter(Watched, Event);
}

void TtvRepeatRowBase::DoEnter()
{
    TtvStripe::DoEnter();
    // The container focuses a row as a whole after an addition or deletion; the row then passes
    // the focus to its first usable control. A focus already inside the row is left where it is,
    // and a row without such a control keeps it.
    if (QApplication::focusWidget() == this)
        if (QWidget *first = FirstTabControl(this))
            first->setFocus(Qt::TabFocusReason);
}

// --- TtvRepeatContainerBase

TtvRepeatContainerBase::TtvRepeatContainerBase(QWidget *AOwner) : TtvStripe(AOwner)
{
    resize(600, 34);
}

TtvRepeatContainerBase::~TtvRepeatContainerBase()
{
    FPendingDeletes.clear();
    // Each row leaves the list before it is deleted, so FRows holds no dead pointer while a row's
    // destructor runs.
    while (!FRows.isEmpty())
        delete FRows.takeLast();
}

void TtvRepeatContainerBase::HookButtons(TtvRepeatRowBase *Row)
{
    // One connection each, whichever way the row came in.
    disconnect(Row->btnAdd(), nullptr, this, nullptr);
    // A new row is hooked in ContinueStripe and again in InsertSubStripe; without dropping the
    // earlier connection one click would be handled twice.
    disconnect(Row->btnDelete(), nullptr, this, nullptr);
    QPointer<TtvRepeatRowBase> row(Row);
    connect(Row->btnAdd(), &QToolButton::clicked, this, [this, row] {
        if (row)
            AddButtonClick(row);
    });
    connect(Row->btnDelete(), &QToolButton::clicked, this, [this, row] {
        if (row)
            DeleteButtonClick(row);
    });
}

void TtvRepeatContainerBase::SetFirstChild(TtvRepeatRowBase *Row)
{
    if (!Row || Row == FFirstChildStripe)
        return;
    FFirstChildStripe = Row;
    // This class is the pattern for ContinueStripe, which makes no rows until it is set. It
    // outlives the row, so rows can still be made after the last one is gone.
    FChildStripeClass = Row->ClassType();
    HookButtons(Row);
    if (Row->parentWidget() != this)
        Row->setParent(this);
    Row->move(0, 0);
    Row->show();
    if (!FRows.contains(Row))
        FRows.append(Row);
    UpdateButtons();
}

void TtvRepeatContainerBase::SetMinimumStripeCount(int Value)
{
    if (Value == FMinimumStripeCount)
        return;
    // A new limit refreshes the buttons but adds or removes no rows to meet it; the same holds for
    // the maximum.
    FMinimumStripeCount = Value;
    UpdateButtons();
}

void TtvRepeatContainerBase::SetMaximumStripeCount(int Value)
{
    if (Value == FMaximumStripeCount)
        return;
    FMaximumStripeCount = Value;
    UpdateButtons();
}

void TtvRepeatContainerBase::SetButtonsVisible(bool Value)
{
    if (Value == FButtonsVisible)
        return;
    FButtonsVisible = Value;
    UpdateButtons();
}

void TtvRepeatContainerBase::BindRows()
{
    if (FRows.isEmpty() || ItemCount() == 0)
        return;
    // The first row takes item 0 and the missing rows are added for the rest: with one row and
    // three items, the loop below adds rows for items 1 and 2. Surplus rows are left in place.
    FRows.first()->SetNodeHandler(ItemAt(0));
    if (ItemCount() <= RowCount())
        return;
    // The rows go in one by one, but the height, the places, the buttons and the numbers
    // follow once for all of them: per row they would walk every row again.
    struct TBatch
    {
        bool &Flag;
        explicit TBatch(bool &AFlag) : Flag(AFlag) { Flag = true; }
        // Clearing the flag in a destructor ends the batch even when making a row throws.
        ~TBatch() { Flag = false; }
    };
    {
        const TBatch batch(FInsertingRows);
        while (ItemCount() > RowCount())
            ContinueStripe(LastChild(), ItemAt(RowCount()));
    }
    RowsInserted();
}

TtvRepeatRowBase *TtvRepeatContainerBase::ContinueStripe(TtvRepeatRowBase *AfterRow, ItvXMLHandlerComponent *Item)
{
    if (!FChildStripeClass)
        return nullptr;
    auto *row = qobject_cast<TtvRepeatRowBase *>(FChildStripeClass->Create(nullptr));
    if (!row)
        return nullptr;
    row->setObjectName(QString());
    row->SetNodeHandler(Item);
    HookButtons(row);
    row->setParent(this);
    row->resize(width(), row->height());
    // Changing the parent hides a widget, and InsertSubStripe shows a row only if it has to change
    // the parent itself, so the row is shown here.
    row->show();
    // An unknown or null AfterRow gives -1, and the new row goes to the end.
    const int after = FRows.indexOf(AfterRow);
    InsertSubStripe(after >= 0 ? after + 1 : RowCount(), row);
    return row;
}

void TtvRepeatContainerBase::AddSubStripe(TtvRepeatRowBase *Row)
{
    // A row already in the list keeps its place here, while InsertSubStripe would move it.
    if (Row && !FRows.contains(Row))
        InsertSubStripe(RowCount(), Row);
}

void TtvRepeatContainerBase::InsertSubStripe(int Index, TtvRepeatRowBase *Row)
{
    if (!Row)
        return;
    // Index counts the rows without Row: moving the first of three rows to index 2 leaves two, so
    // it is appended as the last. An index out of range appends too.
    FRows.removeOne(Row);
    if (Index >= 0 && Index < RowCount())
        FRows.insert(Index, Row);
    else
        FRows.append(Row);
    if (Row->parentWidget() != this) {
        Row->setParent(this);
        Row->show();
    }
    HookButtons(Row);
    FFirstChildStripe = FRows.first();
    PlaceInFocusChain(Row);
    if (!FInsertingRows)
        RowsInserted();
}

void TtvRepeatContainerBase::RowsInserted()
{
    DoStripeAlignment();
    // DoStripeAlignment places the rows only when the total height changes, so a row moved within
    // the list still needs this call.
    AlignSubStripes();
    UpdateButtons();
    SorszámFrissítés();
    if (FOnStripesChanged)
        FOnStripesChanged(this);
}

void TtvRepeatContainerBase::PlaceInFocusChain(TtvRepeatRowBase *Row)
{
    // Tab walks the rows top to bottom: the row's controls go right after those of the row
    // above it, or before those of the row below it when it is the first.
    const int index = FRows.indexOf(Row);
    const QList<QWidget *> own = FocusChainOf(Row);
    if (own.isEmpty())
        return;
    QWidget *before = nullptr;
    // Rows without focusable controls are skipped, so the nearest row above that has one gives the
    // place to link to.
    for (int i = index - 1; i >= 0 && !before; --i) {
        const QList<QWidget *> chain = FocusChainOf(FRows.at(i));
        if (!chain.isEmpty())
            before = chain.last();
    }
    if (before) {
        // Each control is linked behind the one before it, which keeps the row's own order: after
        // b, the controls c and d become b, c, d.
        for (QWidget *w : own) {
            QWidget::setTabOrder(before, w);
            before = w;
        }
        return;
    }
    for (int i = index + 1; i < RowCount(); ++i) {
        const QList<QWidget *> chain = FocusChainOf(FRows.at(i));
        if (chain.isEmpty())
            continue;
        // Put the next row's controls after ours.
        QWidget *last = own.last();
        for (QWidget *w : chain) {
            QWidget::setTabOrder(last, w);
            last = w;
        }
        return;
    }
}

void TtvRepeatContainerBase::RemoveSubStripe(TtvRepeatRowBase *Row)
{
    const int index = FRows.indexOf(Row);
    if (index < 0)
        return;
    FRows.removeAt(index);
    // The class for new rows is kept even when the list becomes empty.
    FFirstChildStripe = FRows.isEmpty() ? nullptr : FRows.first();
    // The focus leaves the row before it goes, so that Qt does not hand it on by itself.
    if (FDeleteRequested)
        setFocus(Qt::OtherFocusReason);
    delete Row;
    DoStripeAlignment();
    AlignSubStripes();
    UpdateButtons();
    if (FDeleteRequested && !FRows.isEmpty()) {
        // The row that moved up into the gap gets the focus, or the new last row if the bottom one
        // went: deleting index 2 of three rows gives min(2, 1) = 1.
        TtvRepeatRowBase *next = FRows.at(std::min(index, RowCount() - 1));
        next->setFocus(Qt::OtherFocusReason);
    }
    if (FOnStripesChanged)
        FOnStripesChanged(this);
}

void TtvRepeatContainerBase::SorszámFrissítés()
{
    for (TtvRepeatRowBase *row : std::as_const(FRows))
        row->UpdateSorszám();
    if (FOnSorszámUpdate)
        FOnSorszámUpdate(this);
}

void TtvRepeatContainerBase::DoStripeAlignment()
{
    int sum = 0;
    for (const TtvRepeatRowBase *row : std::as_const(FRows))
        sum += row->height();
    // The container is as high as its rows together: rows of 34, 34 and 50 in a height of 68 give
    // 118 and a change of +50. After a removal the change is negative.
    if (sum != height())
        IncreaseHeightBy(sum - height());
}

void TtvRepeatContainerBase::IncreaseHeightBy(int Delta)
{
    TtvStripe::IncreaseHeightBy(Delta);
    AlignSubStripes();
}

void TtvRepeatContainerBase::AlignSubStripes()
{
    int top = 0;
    for (int i = 0; i < RowCount(); ++i) {
        TtvRepeatRowBase *row = FRows.at(i);
        // The tab order follows the list index, and the tops add up the heights: rows of 34 and 50
        // put a third at 84.
        row->SetTabOrder(i);
        row->move(row->x(), top);
        row->PlaceButtons();
        top += row->height();
    }
}

void TtvRepeatContainerBase::UpdateButtons()
{
    // The answer is worked out once for the whole container, so all rows show the same buttons.
    const bool add = FButtonsVisible && CanAddRow();
    const bool del = FButtonsVisible && CanDeleteRow();
    for (TtvRepeatRowBase *row : std::as_const(FRows)) {
        row->btnAdd()->setVisible(add);
        row->btnDelete()->setVisible(del);
    }
}

void TtvRepeatContainerBase::AssignControls()
{
    TtvStripe::AssignControls();
    // The first row must have its item before its controls are assigned below; the other rows got
    // theirs when they were made or bound.
    if (!FRows.isEmpty() && ItemCount() > 0)
        FRows.first()->SetNodeHandler(ItemAt(0));
    // Looping over a copy keeps the iteration valid if FRows changes while a row assigns its
    // controls.
    const QList<TtvRepeatRowBase *> rows = FRows;
    for (TtvRepeatRowBase *row : rows)
        row->AssignControls();
    DoStripeAlignment();
    AlignSubStripes();
}

void TtvRepeatContainerBase::UnassignControls()
{
    for (TtvRepeatRowBase *row : std::as_const(FRows))
        row->UnassignControls();
    TtvStripe::UnassignControls();
}

void TtvRepeatContainerBase::AddButtonClick(TtvRepeatRowBase *Row)
{
    if (!Row || !FRows.contains(Row))
        return;
    // The item comes first, because the row is bound to it while being made; without an item no
    // row appears.
    ItvXMLHandlerComponent *item = NewItemAfter(Row->NodeHandler());
    if (!item)
        return;
    TtvRepeatRowBase *row = ContinueStripe(Row, item);
    if (!row)
        return;
    row->AssignControls();
    row->setFocus(Qt::OtherFocusReason);
}

void TtvRepeatContainerBase::DeleteButtonClick(TtvRepeatRowBase *Row)
{
    if (!Row || !FRows.contains(Row))
        return;
    // A second click on a row already waiting is dropped before FBeforeDelete is asked again.
    for (const QPointer<TtvRepeatRowBase> &queued : std::as_const(FPendingDeletes))
        if (queued == Row)
            return;
    if (FBeforeDelete && !FBeforeDelete(Row))
        return;
    QPointer<TtvRepeatRowBase> row(Row);
    FPendingDeletes.append(row);
    // The click comes from a button inside the row, so deleting the row now would destroy the
    // button while its signal is still running.
    QMetaObject::invokeMethod(this, [this, row] { DeleteQueued(row); }, Qt::QueuedConnection);
}

void TtvRepeatContainerBase::DeleteQueued(const QPointer<TtvRepeatRowBase> &Row)
{
    // The entry goes whatever happens next, so a row that is kept can be asked for again.
    FPendingDeletes.removeOne(Row);
    // Gone, or no longer a row of this container: nothing to delete.
    TtvRepeatRowBase *row = Row.data();
    if (!row || !FRows.contains(row))
        return;
    // The item is read now because RemoveSubStripe deletes the row.
    ItvXMLHandlerComponent *item = row->NodeHandler();
    if (!item)
        return;
    // A deletion queued while another was pending may no longer be allowed.
    if (!CanDeleteRow())
        return;
    // The flag tells RemoveSubStripe to move the focus, which it leaves alone for removals by
    // code.
    FDeleteRequested = true;
    RemoveSubStripe(row);
    FDeleteRequested = false;
    // The item goes after its row, so no row is left pointing at a removed item; the numbers
    // follow once both are gone.
    RemoveItem(item);
    SorszámFrissítés();
}

} // namespace tv
