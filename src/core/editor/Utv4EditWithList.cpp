/*
 * Adds a drop-down button and a pop-up list to the bound edit. The button comes and goes with the
 * number of lines, and the text margin follows it. A click or the Down key runs DropListDown,
 * which builds a fresh combo box underneath the edit and opens its list; ComboSelected writes the
 * choice through SetText. Chosen or not, the list ends in CloseList, queued so that it runs after
 * the combo box's own event. The look stays frozen from DropListDown until CloseList.
 */
#include "core/editor/Utv4EditWithList.h"

#include "core/editor/Utv4ExceptionBoundary.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>

namespace tv {

namespace {

// The drop-down's combo box, telling when its list closes, chosen or not.
class TListComboBox : public QComboBox
{
public:
    using QComboBox::QComboBox;
    std::function<void()> OnHidePopup;
    void hidePopup() override
    {
        QComboBox::hidePopup();
        // An empty std::function throws when called, and the hook is set only after construction.
        if (OnHidePopup)
            OnHidePopup();
    }
};

} // namespace

TtvEditWithList::TtvEditWithList(QWidget *AOwner) : TtvEdit(AOwner)
{
    setFrame(true);
    // Without tracking, moves arrive only while a mouse button is held, and hovering over the
    // drop-down button would go unnoticed.
    setMouseTracking(true);
    // Four fifths of a scroll bar in whole pixels: an extent of 17 gives 68 / 5 = 13.
    FButtonWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) * 4 / 5;
}

TtvEditWithList::~TtvEditWithList()
{
    // The combo box is normally a child of the edit's parent, so it would outlive the edit, and
    // its callback holds this. The QPointer is null if the parent has already destroyed it.
    if (FComboBox)
        delete FComboBox.data();
}

// ---------------------------------------------------------------------------------
// Lines and button

void TtvEditWithList::SetLines(const QStringList &Value)
{
    FLines = Value;
    LinesChanged();
}

void TtvEditWithList::AddLine(const QString &Line)
{
    FLines.append(Line);
    LinesChanged();
}

void TtvEditWithList::ClearLines()
{
    FLines.clear();
    LinesChanged();
}

void TtvEditWithList::LinesChanged()
{
    // Each change of the lines decides visibility anew, replacing what an earlier SetButtonVisible
    // call chose.
    SetButtonVisible(FLines.size() >= 2);
}

void TtvEditWithList::SetButtonVisible(bool Value)
{
    if (Value == FButtonVisible)
        return;
    FButtonVisible = Value;
    UpdateMargins();
    update();
}

int TtvEditWithList::FrameWidth() const
{
    // The bound edit draws a two-pixel border of its own over the frame.
    const int fw = hasFrame() ? style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) : 0;
    return qMax(2, fw);
}

// The text never runs under the button.
void TtvEditWithList::UpdateMargins()
{
    if (FButtonVisible)
        setTextMargins(0, 0, FrameWidth() + FButtonWidth, 0);
    else
        setTextMargins(0, 0, 0, 0);
}

QRect TtvEditWithList::ButtonRect() const
{
    const int fw = FrameWidth();
    // Inside the frame at the right edge: an edit of 100 by 24 with frame 2 and button 13 gives x
    // 85, y 2, size 13 by 20.
    return QRect(width() - fw - FButtonWidth, fw, FButtonWidth, height() - 2 * fw);
}

void TtvEditWithList::SetDropDownWidth(int Value)
{
    FDropDownWidth = Value;
    // Giving the present width resumes following: 200 on an edit 200 wide tracks later resizes,
    // while 250 stays 250.
    FDropDownFollowsWidth = Value == width();
}

void TtvEditWithList::SetReadOnly(bool Value)
{
    setReadOnly(Value);
    setCursor(Value ? Qt::ArrowCursor : Qt::IBeamCursor);
}

void TtvEditWithList::ChangeScale(int M, int D)
{
    if (D == 0 || M == D)
        return;
    // Multiplies before dividing, in integers, so scaling back may lose a pixel: a button of 13 at
    // 3/2 becomes 19, and at 2/3 then 12.
    resize(width() * M / D, height() * M / D);
    FButtonWidth = FButtonWidth * M / D;
    UpdateMargins();
    update();
}

// ---------------------------------------------------------------------------------
// The list

void TtvEditWithList::DropListDown()
{
    SetFreezeSelType(true);
    // Runs before the lines are read, so the handler may still fill or replace them for this
    // opening.
    if (FBeforeDropDown)
        FBeforeDropDown(this);
    if (FComboBox)
        delete FComboBox.data();

    // Lies under the edit, so only its list shows, right below the edit.
    QWidget *owner = parentWidget();
    auto *cb = new TListComboBox(owner ? owner : this);
    FComboBox = cb;
    cb->setGeometry(owner ? geometry().x() : 0, owner ? geometry().y() : 0, DropDownWidth(), height());
    QPalette pal = cb->palette();
    pal.setColor(QPalette::Base, ColorFocused());
    pal.setColor(QPalette::Button, ColorFocused());
    cb->setPalette(pal);
    cb->setFont(font());
    cb->addItems(FLines);
    // Adding items to an empty combo box selects the first one; -1 leaves no line preselected.
    cb->setCurrentIndex(-1);
    GuardedConnect(cb, &QComboBox::activated, this, [this](int Index) { ComboSelected(Index); });
    // A list closed without a choice ends the same way, after any choice has been taken.
    cb->OnHidePopup = [this] { QMetaObject::invokeMethod(this, [this] { CloseList(); }, Qt::QueuedConnection); };
    if (owner) {
        // stackUnder works only between siblings, hence the check for a parent.
        cb->show();
        cb->stackUnder(this);
    }

    FCBButtonDown = true;
    update();
    if (owner)
        cb->setFocus();
    // The freeze is lifted just for the switch to the focused look, then holds until CloseList.
    SetFreezeSelType(false);
    SetSelType(stFocused);
    SetFreezeSelType(true);
    cb->showPopup();
}

void TtvEditWithList::ComboSelected(int Index)
{
    if (FComboBox && Index >= 0 && Index < FComboBox->count()) {
        // With three lines and two value lines, index 1 gives the second value and index 2 the
        // line's own text.
        const QString value = Index < FValueLines.size() ? FValueLines.at(Index) : FComboBox->itemText(Index);
        SetText(value);
        if (!isReadOnly())
            selectAll();
    }
    if (focusPolicy() != Qt::NoFocus && isEnabled() && isVisible())
        setFocus();
    FCBButtonDown = false;
    update();
    // The combo box is freed after its own event has returned.
    QMetaObject::invokeMethod(this, [this] { CloseList(); }, Qt::QueuedConnection);
}

void TtvEditWithList::CloseList()
{
    // May run twice for one choice, queued by both the closing list and ComboSelected; the second
    // run finds the pointer null and only resets flags.
    SetFreezeSelType(false);
    FCBButtonDown = false;
    if (FComboBox) {
        FComboBox->deleteLater();
        FComboBox = nullptr;
    }
    update();
}

// ---------------------------------------------------------------------------------
// Mouse, keys and painting

void TtvEditWithList::mousePressEvent(QMouseEvent *e)
{
    // A read-only edit opens the list from anywhere. Otherwise only x counts, so the frame around
    // the button belongs to it too.
    if (e->button() == Qt::LeftButton
        && (isReadOnly() || (FButtonVisible && e->position().x() >= ButtonRect().left()))) {
        if (focusPolicy() != Qt::NoFocus && isEnabled())
            setFocus(Qt::MouseFocusReason);
        update();
        DropListDown();
        return;
    }
    TtvEdit::mousePressEvent(e);
}

void TtvEditWithList::mouseMoveEvent(QMouseEvent *e)
{
    if (!FButtonVisible) {
        TtvEdit::mouseMoveEvent(e);
        return;
    }
    if (ButtonRect().contains(e->position().toPoint())) {
        // The cursor is saved only on entry; saving on every move would overwrite the original
        // with the arrow.
        if (!FInCBButton) {
            FInCBButton = true;
            FOriginalCursor = cursor();
            FCursorSaved = true;
            setCursor(Qt::ArrowCursor);
            update();
        }
        return;
    }
    if (FInCBButton) {
        FInCBButton = false;
        if (FCursorSaved)
            setCursor(FOriginalCursor);
        FCursorSaved = false;
        update();
    }
    TtvEdit::mouseMoveEvent(e);
}

void TtvEditWithList::leaveEvent(QEvent *e)
{
    // The pointer can leave the edit straight from the button, with no further move inside to
    // restore the cursor.
    if (FInCBButton) {
        FInCBButton = false;
        if (FCursorSaved)
            setCursor(FOriginalCursor);
        FCursorSaved = false;
        update();
    }
    TtvEdit::leaveEvent(e);
}

void TtvEditWithList::keyReleaseEvent(QKeyEvent *e)
{
    TtvEdit::keyReleaseEvent(e);
    if (e->key() == Qt::Key_Down && (isReadOnly() || FButtonVisible)) {
        update();
        DropListDown();
    }
}

void TtvEditWithList::paintEvent(QPaintEvent *e)
{
    TtvEdit::paintEvent(e);
    if (!FButtonVisible)
        return;
    QPainter p(this);
    QStyleOptionButton opt;
    opt.initFrom(this);
    opt.rect = ButtonRect();
    // initFrom describes the whole edit, so its focus and hover are removed; hover returns below
    // only when the pointer is on the button.
    opt.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    if (FCBButtonDown)
        opt.state |= QStyle::State_Sunken;
    else
        opt.state |= QStyle::State_Raised;
    if (FInCBButton)
        opt.state |= QStyle::State_MouseOver;
    if (!isEnabled())
        opt.state &= ~QStyle::State_Enabled;
    style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &opt, &p, this);
    QStyleOption arrow = opt;
    arrow.rect = opt.rect.adjusted(2, 2, -2, -2);
    style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &p, this);

    if (isReadOnly() && hasFocus()) {
        const int fw = FrameWidth();
        QStyleOptionFocusRect fr;
        fr.initFrom(this);
        fr.rect = QRect(fw, fw, width() - 2 * fw - FButtonWidth, height() - 2 * fw).adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &fr, &p, this);
    }
}

} // namespace tv
