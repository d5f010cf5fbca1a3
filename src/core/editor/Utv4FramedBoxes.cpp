/*
 * Holds one character per box and turns the row into an XML value and back. SetXMLValue runs the
 * text through FitText and FilterText, checks that the boxes would return it, and writes them with
 * SetCellsFromText; GetXMLValue reads them out. Keys and pastes end in UserChange, which leads to
 * Change and so to the handlers and OnChange. FSelStart is the anchor and FSelEnd the moving end
 * of the selection, while FSelLeft and FSelRight hold the range in order and FCol the current box.
 * Set the column count before the fixed boxes, since SetColCount clears their characters.
 */
#include "core/editor/Utv4FramedBoxes.h"

#include "core/editor/ULaidText.h"
#include "core/editor/Utv4Flasher.h"
#include "core/model/Utv4NodeHandler.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace tv {

TFramedBoxes::TFramedBoxes(QWidget *AOwner) : QWidget(AOwner)
{
    FPrintSettings = new TPrintable(this, [this](QPainter *DC, int X, int Y) { DoPrintTo(DC, X, Y); });
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    QFont f = font();
    f.setFamily(QStringLiteral("Arial"));
    f.setPixelSize(16);
    setFont(f);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    SetColCount(4);
    FSelStart = FSelEnd = FCol = FSelLeft = FSelRight = FirstEditableCol();
    resize(ColCount() * FDefaultColWidth + FBorderLineWidth, FDefaultRowHeight);
    // A widget not yet shown gets its resize event later, so the widths are computed here at once.
    LayoutColumns();
}

TFramedBoxes::~TFramedBoxes()
{
    FDestroying = true;
    UnsubscribeFromFlasher(this);
    FTextChangeNotificationList.Clear();
}

// ---------------------------------------------------------------------------------
// Grid

void TFramedBoxes::SetColCount(int Value)
{
    Value = qBound(1, Value, MaxColCount);
    // An unchanged count returns before the clearing below, so the values survive.
    if (Value == ColCount())
        return;
    FColWidths = QList<int>(Value, FDefaultColWidth);
    FValues = QList<QChar>(Value, QChar());
    FFixedCellValues = QList<QChar>(Value, QChar());
    // The first entry ever added is the set shared by all boxes, digits by default; the entries
    // for single boxes start empty and so fall back on it.
    while (FValidValues.size() < Value + 1)
        FValidValues.append(FValidValues.isEmpty() ? QStringLiteral("0123456789") : QString());
    // Shrinking drops the character sets of the removed boxes; the sets of the remaining ones are
    // kept.
    FValidValues.resize(Value + 1);
    FCol = qMin(FCol, Value - 1);
    FSelStart = qMin(FSelStart, Value - 1);
    FSelEnd = qMin(FSelEnd, Value - 1);
    FSelLeft = qMin(FSelLeft, Value - 1);
    FSelRight = qMin(FSelRight, Value - 1);
    update();
}

// Holds only until the next LayoutColumns, which derives both the default and the single widths
// from the control's width again.
void TFramedBoxes::SetDefaultColWidth(int Value)
{
    FDefaultColWidth = Value;
    FColWidths.fill(Value);
    update();
}

void TFramedBoxes::SetDefaultRowHeight(int Value)
{
    FDefaultRowHeight = Value;
    update();
}

// Divides what is left by the boxes still to come, so rounding spreads out and the widths add up
// to the control's width. At width 55 with four boxes and a border of 1, 54 is split into 13, 13,
// 14 and 14, and the last box gets the border pixel on top, making 15.
void TFramedBoxes::LayoutColumns()
{
    const int n = ColCount();
    if (n == 0)
        return;
    FDefaultColWidth = width() / n;
    int w = width() - FBorderLineWidth;
    for (int i = 0; i < n - 1; ++i) {
        FColWidths[i] = w / (n - i);
        w -= FColWidths[i];
    }
    FColWidths[n - 1] = w + FBorderLineWidth;
    update();
}

void TFramedBoxes::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    LayoutColumns();
}

void TFramedBoxes::ChangeScale(int M, int D)
{
    if (M == D || D == 0)
        return;
    FDefaultRowHeight = FDefaultRowHeight * M / D;
    // Depends on the new row height and must precede LayoutColumns, which subtracts it. Doubling a
    // height of 26 gives 52 and a border of 2; scaling down never goes below 1.
    FBorderLineWidth = qMax(1, FDefaultRowHeight / 26);
    resize(width() * M / D, height() * M / D);
    LayoutColumns();
}

QRect TFramedBoxes::CellRect(int Col) const
{
    int x = 0;
    for (int i = 0; i < Col && i < ColCount(); ++i)
        x += FColWidths[i];
    return QRect(x, 0, FColWidths.value(Col), FDefaultRowHeight);
}

// Boxes are half open: with widths of 13, x = 12 is box 0 and x = 13 is box 1. Fixed boxes are
// found too, so callers that need an editable one check with SelectCell.
int TFramedBoxes::ColAt(const QPoint &Pos) const
{
    if (Pos.y() < 0 || Pos.y() >= FDefaultRowHeight || Pos.x() < 0)
        return -1;
    int x = 0;
    for (int i = 0; i < ColCount(); ++i) {
        x += FColWidths[i];
        if (Pos.x() < x)
            return i;
    }
    return -1;
}

int TFramedBoxes::FirstEditableCol() const
{
    for (int i = 0; i < ColCount(); ++i)
        if (!IsFixed(i))
            return i;
    // With all boxes fixed the result is still a usable index, though SetCurrentCol will refuse
    // it.
    return 0;
}

// Returns Col itself when no editable box follows, so the cursor stays where it is at the end of
// the row.
int TFramedBoxes::NextEditable(int Col) const
{
    for (int i = Col + 1; i < ColCount(); ++i)
        if (!IsFixed(i))
            return i;
    return Col;
}

int TFramedBoxes::PrevEditable(int Col) const
{
    for (int i = Col - 1; i >= 0; --i)
        if (!IsFixed(i))
            return i;
    return Col;
}

// Ignores a fixed or missing box. It collapses FSelLeft and FSelRight but leaves FSelStart and
// FSelEnd alone, so callers set those themselves.
void TFramedBoxes::SetCurrentCol(int Col)
{
    if (!SelectCell(Col))
        return;
    FCol = Col;
    FSelLeft = FSelRight = Col;
}

// ---------------------------------------------------------------------------------
// Boxes and values

void TFramedBoxes::SetValidValues(int Index, const QString &Value)
{
    // An index outside the list is ignored. Characters already in the boxes are not checked
    // against the new set.
    if (Index >= 0 && Index < FValidValues.size())
        FValidValues[Index] = Value;
}

// Shown is what the box displays and XMLChar what it adds to the value; a null XMLChar adds
// nothing.
void TFramedBoxes::SetCellToFixedValue(int Col, QChar Shown, QChar XMLChar)
{
    if (Col < 0 || Col >= ColCount())
        return;
    FValues[Col] = Shown;
    FFixedCellValues[Col] = XMLChar;
    FFixedCells.set(size_t(Col));
    // The current box and the selection never rest on a fixed box.
    if (IsFixed(FCol) || IsFixed(FSelStart) || IsFixed(FSelEnd)) {
        const int first = FirstEditableCol();
        FSelStart = FSelEnd = first;
        SetCurrentCol(first);
    }
    update();
}

void TFramedBoxes::SetCellToNonFixedValue(int Col)
{
    if (Col < 0 || Col >= ColCount())
        return;
    FFixedCellValues[Col] = QChar();
    FFixedCells.reset(size_t(Col));
    update();
}

bool TFramedBoxes::IsValidValue(int Col, QChar Ch) const
{
    if (IsFixed(Col))
        return Ch == FFixedCellValues.value(Col) || Ch == u' ';
    // A box's own set replaces the shared one, it does not extend it.
    const QString own = FValidValues.value(Col + 1);
    if (!own.isEmpty())
        return own.contains(Ch);
    return FValidValues.value(0).contains(Ch);
}

// A blank stands for an empty box, so it passes here even where IsValidValue refuses it.
bool TFramedBoxes::IsValidCellChar(int Col, QChar Ch) const
{
    return IsValidValue(Col, Ch) || Ch == u' ';
}

// Each fixed box inserts a blank that pushes the rest one place right. With twelve boxes and boxes
// 2 and 5 fixed, "1234567890" becomes "12 34 567890". A character its box refuses turns into a
// blank, and text beyond the column count is cut before the spreading starts.
void TFramedBoxes::FitText(QString &S) const
{
    const int n = ColCount();
    S = S.left(n).leftJustified(n, u' ');
    QString r(n, u' ');
    for (int i = 0; i < n; ++i) {
        if (IsFixed(i)) {
            S.insert(i, u' ');
            S.truncate(n);
        } else if (IsValidValue(i, S.at(i))) {
            r[i] = S.at(i);
        }
    }
    S = r;
}

// Replaces refused characters instead of removing them, so the others keep their boxes.
void TFramedBoxes::FilterText(QString &S) const
{
    for (int i = 0; i < S.size() && i < ColCount(); ++i)
        if (!IsValidCellChar(i, S.at(i)))
            S[i] = u' ';
}

// Boxes beyond the end of S keep their values, and fixed boxes are skipped.
void TFramedBoxes::SetCellsFromText(const QString &S)
{
    for (int i = 0; i < ColCount() && i < S.size(); ++i) {
        if (IsFixed(i))
            continue;
        const QChar c = S.at(i);
        // A blank empties the box unless the box's own set lists it as a real character; the
        // shared set in entry 0 does not count here.
        if (c != u' ' || FValidValues.value(i + 1).contains(u' '))
            FValues[i] = c;
        else
            FValues[i] = QChar();
    }
    Change();
    update();
}

// An empty editable box gives a blank so that later characters keep their position: with ten
// editable boxes and just the first holding 1, the result is "1" and nine blanks. Separators alone
// make no value; the result is then a null string.
QString TFramedBoxes::GetXMLValue()
{
    QString r;
    bool any = false;
    for (int i = 0; i < ColCount(); ++i) {
        if (IsFixed(i)) {
            if (!FFixedCellValues[i].isNull())
                r += FFixedCellValues[i];
        } else if (FValues[i].isNull()) {
            r += u' ';
        } else {
            r += FValues[i];
            any = true;
        }
    }
    return any ? r : QString();
}

void TFramedBoxes::SetXMLValue(const QString &Value)
{
    ShowXMLValue(Value, Value);
}

void TFramedBoxes::ShowXMLValue(const QString &Text, const QString &Value)
{
    QString s = Text;
    // A text of exactly the column count is taken box by box, with its separators in place; any
    // other length is spread over the editable boxes.
    if (s.size() != ColCount())
        FitText(s);
    FilterText(s);
    // What the boxes would give back, box by box. A value is shown only when they give it
    // back as it stands, or with no more than the separators of the fixed boxes added in
    // their places; any other (too short, too long, a character a box refuses, a separator
    // in the wrong place) leaves the boxes empty and the node keeps it.
    QString back, withoutFixed;
    bool any = false;
    for (int i = 0; i < ColCount(); ++i) {
        if (IsFixed(i)) {
            if (!FFixedCellValues[i].isNull())
                back += FFixedCellValues[i];
            continue;
        }
        const QChar c = i < s.size() ? s.at(i) : QChar(u' ');
        back += c;
        withoutFixed += c;
        // The same blank rule as in SetCellsFromText, so the check agrees with what the boxes will
        // hold.
        if (c != u' ' || FValidValues.value(i + 1).contains(u' '))
            any = true;
    }
    // An all-blank row yields nothing from GetXMLValue, so an empty Value must compare equal here,
    // separators or not.
    if (!any) {
        back.clear();
        withoutFixed.clear();
    }
    // Nine digits for ten editable boxes come back with a trailing blank, differ from Value and
    // are refused. The length test catches a Text whose tail FitText has cut off.
    FXMLValueRefused = Text.size() > ColCount() || (back != Value && withoutFixed != Value);
    FUserChanged = false;
    if (FXMLValueRefused)
        s = QString(ColCount(), u' ');
    // The boxes change as one value: the handlers hear of it once.
    ++FChangeSuppressed;
    SetCellsFromText(s);
    --FChangeSuppressed;
    Change();
}

void TFramedBoxes::UserChange()
{
    // What the user typed replaces what the node held.
    FXMLValueRefused = false;
    // Stays set until ShowXMLValue next puts a value in the boxes.
    FUserChanged = true;
    Change();
}

// Suppression is a counter, so suppressed sections may nest. Subscribed handlers hear of the
// change before OnChange does.
void TFramedBoxes::Change()
{
    if (FChangeSuppressed > 0)
        return;
    FTextChangeNotificationList.TextChanged();
    if (FOnChange)
        FOnChange(this);
}

// Writes one character per box, blanks included, unlike GetXMLValue. The text therefore has the
// column count as its length, and pasting it into a row of equal size keeps each character in its
// box.
void TFramedBoxes::CopyToClipboard()
{
    QString s;
    for (int i = 0; i < ColCount(); ++i) {
        const QChar c = IsFixed(i) ? FFixedCellValues[i] : FValues[i];
        s += c.isNull() ? QChar(u' ') : c;
    }
    QApplication::clipboard()->setText(s);
}

// Replaces the whole row, not just the selection: the text is brought to full length, and blanks
// empty their boxes. The BeforePaste hook runs first, so its result is fitted and filtered like
// any other text.
void TFramedBoxes::PasteFromClipboard()
{
    QString s = QApplication::clipboard()->text();
    if (FBeforePaste)
        FBeforePaste(s);
    if (s.size() != ColCount())
        FitText(s);
    FilterText(s);
    ++FChangeSuppressed;
    SetCellsFromText(s);
    --FChangeSuppressed;
    const int first = FirstEditableCol();
    FSelStart = FSelEnd = first;
    SetCurrentCol(first);
    // Reported once, after the boxes and the cursor have reached their final state.
    UserChange();
    update();
}

// ---------------------------------------------------------------------------------
// Binding and error display

void TFramedBoxes::TextChangeNotification(ItvXMLHandlerComponent *Handler)
{
    FTextChangeNotificationList.Subscribe(Handler);
}

void TFramedBoxes::RemoveTextChangeNotification(ItvXMLHandlerComponent *Handler)
{
    FTextChangeNotificationList.Unsubscribe(Handler);
}

void TFramedBoxes::ShowXMLError(bool Show, const QString &Text)
{
    if (ShowControlXMLError(this, Show, Text, FXMLError, FHintNoXMLError, FCurrentColorBorder, FColorBorderNormal,
                            FColorBorderError))
        update();
}

void TFramedBoxes::UpdateFlashingBorder()
{
    // Without an error the border keeps its present colour, whatever the pulse is doing.
    if (!FXMLError)
        return;
    FCurrentColorBorder = FlashBlendColor(FColorBorderNormal, FColorBorderError);
    update();
}

// ---------------------------------------------------------------------------------
// Look

void TFramedBoxes::SetColorFocused(const QColor &Value)
{
    FColorFocused = Value;
    PostUpdateLook();
}

void TFramedBoxes::SetColorHotTrack(const QColor &Value)
{
    FColorHotTrack = Value;
    PostUpdateLook();
}

void TFramedBoxes::SetColorDisabled(const QColor &Value)
{
    FColorDisabled = Value;
    PostUpdateLook();
}

void TFramedBoxes::SetColor(const QColor &Value)
{
    FColor = Value;
    PostUpdateLook();
}

// The look follows after the current event handler, when focus and hover have settled.
void TFramedBoxes::PostUpdateLook()
{
    // With this as the context object, Qt drops the queued call if the control is destroyed first.
    QMetaObject::invokeMethod(this, [this] { UpdateLook(); }, Qt::QueuedConnection);
}

// The order decides: disabled wins over focus, and focus over the mouse.
void TFramedBoxes::UpdateLook()
{
    if (!isEnabled())
        FBackground = FColorDisabled;
    else if (hasFocus())
        FBackground = FColorFocused;
    else if (underMouse())
        FBackground = FColorHotTrack;
    else
        FBackground = FColor;
    update();
}

// Reads the colour, the width and the tool tip as they are now, so the layout must have set them
// before.
void TFramedBoxes::Loaded()
{
    FBackground = FColor;
    LayoutColumns();
    FHintNoXMLError = toolTip();
}

void TFramedBoxes::focusInEvent(QFocusEvent *e)
{
    QWidget::focusInEvent(e);
    update();
    PostUpdateLook();
}

void TFramedBoxes::focusOutEvent(QFocusEvent *e)
{
    // Back at the first box, with everything typed selected, for the next visit.
    const int first = FirstEditableCol();
    // Stays at the first box when nothing is typed. Gaps do not end the range: with boxes 0 and 4
    // filled, 0 to 4 are selected.
    int last = first;
    for (int i = 0; i < ColCount(); ++i)
        if (!IsFixed(i) && !FValues[i].isNull())
            last = i;
    FCol = first;
    FSelLeft = first;
    FSelRight = qMax(first, last);
    // FCol is at the left end, so a range of several boxes gets its anchor at the right.
    UpdateSelEnds();
    if (!FMousePressed)
        update();
    QWidget::focusOutEvent(e);
    PostUpdateLook();
}

void TFramedBoxes::enterEvent(QEnterEvent *e)
{
    QWidget::enterEvent(e);
    PostUpdateLook();
}

void TFramedBoxes::leaveEvent(QEvent *e)
{
    QWidget::leaveEvent(e);
    PostUpdateLook();
}

void TFramedBoxes::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::EnabledChange)
        PostUpdateLook();
}

// ---------------------------------------------------------------------------------
// Selection

void TFramedBoxes::ClearSelection()
{
    // Reads FSelStart and FSelEnd, so callers clear before they collapse the selection. Separators
    // inside the range stay, and nothing is reported here; the key handler calls UserChange
    // afterwards.
    const int lo = qMax(0, qMin(FSelStart, FSelEnd));
    const int hi = qMin(ColCount() - 1, qMax(FSelStart, FSelEnd));
    for (int i = lo; i <= hi; ++i)
        if (!IsFixed(i))
            FValues[i] = QChar();
}

// Rebuilds the anchor and the moving end from the ordered range, taking the current box as the
// moving end. For the range 1 to 4, FCol = 4 gives start 1 and end 4, FCol = 1 gives start 4 and
// end 1.
void TFramedBoxes::UpdateSelEnds()
{
    if (IsFixed(FCol))
        return;
    if (FCol >= FSelRight) {
        FSelEnd = FSelRight;
        FSelStart = FSelLeft;
    } else {
        FSelStart = FSelRight;
        FSelEnd = FSelLeft;
    }
}

void TFramedBoxes::ApplySelection()
{
    int e = FSelEnd;
    if (IsFixed(e)) {
        // Steps off a separator towards the anchor: with start 1 and a fixed box 2 as the end, the
        // selection ends at 1.
        e += FSelStart < e ? -1 : 1;
        if (e < 0 || e >= ColCount())
            e = FirstEditableCol();
    }
    FSelLeft = qMin(FSelStart, e);
    FSelRight = qMax(FSelStart, e);
    if (FCol != e) {
        FCol = e;
        update();
    }
}

// ---------------------------------------------------------------------------------
// Keys and mouse

void TFramedBoxes::keyPressEvent(QKeyEvent *e)
{
    if (FCol < 0 || FCol >= ColCount()) {
        QWidget::keyPressEvent(e);
        return;
    }
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    const bool shift = e->modifiers() & Qt::ShiftModifier;
    const int key = e->key();
    bool handled = true;
    if (key == Qt::Key_Delete && !shift) {
        ClearSelection();
        const int lo = qMin(FSelStart, FSelEnd);
        FSelStart = FSelEnd = lo;
        SetCurrentCol(lo);
        UserChange();
    } else if (key == Qt::Key_Backspace) {
        // With several boxes selected the cursor goes to the leftmost. With one, that box is
        // emptied and the cursor steps back over separators: from box 3 past a fixed box 2 to box
        // 1.
        const bool several = FSelStart != FSelEnd;
        const int lo = qMin(FSelStart, FSelEnd);
        ClearSelection();
        if (FCol >= 1) {
            const int to = several ? lo : PrevEditable(FCol);
            FSelStart = FSelEnd = to;
            SetCurrentCol(to);
        }
        UserChange();
    } else if (key == Qt::Key_Left || key == Qt::Key_Right) {
        const int to = key == Qt::Key_Left ? PrevEditable(FCol) : NextEditable(FCol);
        // With Shift the anchor FSelStart stays and just the end moves; without it the selection
        // collapses onto the new box.
        if (shift) {
            FSelEnd = to;
            ApplySelection();
        } else {
            FSelStart = FSelEnd = to;
            SetCurrentCol(to);
        }
    } else if ((ctrl && key == Qt::Key_C) || (ctrl && key == Qt::Key_Insert)) {
        CopyToClipboard();
    } else if ((ctrl && key == Qt::Key_V) || (shift && key == Qt::Key_Insert)) {
        PasteFromClipboard();
    } else {
        handled = false;
    }
    if (handled) {
        UpdateSelEnds();
        update();
        e->accept();
        return;
    }

    // Typing: the character replaces the selection and the next editable box comes next.
    const QString t = e->text();
    // The separate IsFixed test is needed because IsValidValue accepts a fixed box's own XML
    // character and a blank.
    if (t.size() == 1 && !ctrl && IsValidValue(FCol, t.at(0)) && !IsFixed(FCol)) {
        const int c = qMin(FSelStart, FSelEnd);
        // Must come before the assignment below, since box c lies within the selection and would
        // be emptied again.
        ClearSelection();
        FValues[c] = t.at(0);
        // At the last box the cursor stays, so further typing overwrites that box.
        const int next = c < ColCount() - 1 ? NextEditable(c) : c;
        FSelStart = FSelEnd = next;
        SetCurrentCol(next);
        UserChange();
        update();
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TFramedBoxes::mousePressEvent(QMouseEvent *e)
{
    QWidget::mousePressEvent(e);
    if (e->button() != Qt::LeftButton)
        return;
    const int c = ColAt(e->position().toPoint());
    // A press on a separator or outside the boxes leaves FMousePressed unset, so no drag can start
    // there.
    if (!SelectCell(c))
        return;
    FSelStart = FSelEnd = c;
    FMousePressed = true;
    ApplySelection();
    update();
}

void TFramedBoxes::mouseMoveEvent(QMouseEvent *e)
{
    QWidget::mouseMoveEvent(e);
    if (!FMousePressed || !rect().contains(e->position().toPoint()))
        return;
    const int c = ColAt(e->position().toPoint());
    // Over a separator the selection waits and jumps on when the mouse reaches the next editable
    // box.
    if (!SelectCell(c))
        return;
    FSelEnd = c;
    ApplySelection();
    update();
}

void TFramedBoxes::mouseReleaseEvent(QMouseEvent *e)
{
    QWidget::mouseReleaseEvent(e);
    if (e->button() != Qt::LeftButton)
        return;
    const bool wasPressed = FMousePressed;
    // Cleared before the tests below, so a release outside the control or on a separator still
    // ends the drag.
    FMousePressed = false;
    const int c = ColAt(e->position().toPoint());
    if (!wasPressed || !rect().contains(e->position().toPoint()) || !SelectCell(c))
        return;
    FSelEnd = c;
    ApplySelection();
    update();
}

// ---------------------------------------------------------------------------------
// Drawing

void TFramedBoxes::DrawCell(QPainter &p, int Col)
{
    // Neighbouring frames meet without overlapping: with widths of 13 and a border of 1, box 0
    // paints x 0 to 13 and box 1 paints 14 to 26. After a fixed box the left edge is not moved, so
    // the frame covers the strip the separator's background ran into.
    const int blw = FBorderLineWidth;
    const QRect cell = CellRect(Col);
    QRect r = cell;
    if (Col < ColCount() - 1)
        r.setRight(r.right() + blw);
    if (Col > 0 && !IsFixed(Col - 1))
        r.setLeft(r.left() + blw);
    const bool fixed = IsFixed(Col);
    const bool selected = hasFocus() && Col >= FSelLeft && Col <= FSelRight && !fixed;

    QColor bg = FBackground;
    if (fixed) {
        // The parent's own background, as it fills it.
        const QWidget *under = parentWidget() ? parentWidget() : this;
        bg = under->palette().color(under->backgroundRole());
    } else if (selected)
        bg = palette().color(QPalette::Highlight);
    p.fillRect(r, bg);

    if (!fixed) {
        // Opaque rings as fills: the pixels of the one-pixel outlines, at a fraction of the
        // cost of stroking them.
        const bool fill = FCurrentColorBorder.alpha() == 255
                          && p.compositionMode() == QPainter::CompositionMode_SourceOver
                          && p.transform().type() <= QTransform::TxTranslate;
        p.setPen(QPen(FCurrentColorBorder, 1));
        p.setBrush(Qt::NoBrush);
        QRect f = r;
        for (int i = 0; i < blw && f.width() > 1 && f.height() > 1; ++i) {
            if (fill) {
                p.fillRect(QRect(f.left(), f.top(), f.width(), 1), FCurrentColorBorder);
                p.fillRect(QRect(f.left(), f.bottom(), f.width(), 1), FCurrentColorBorder);
                p.fillRect(QRect(f.left(), f.top(), 1, f.height()), FCurrentColorBorder);
                p.fillRect(QRect(f.right(), f.top(), 1, f.height()), FCurrentColorBorder);
            } else {
                // A one-pixel pen draws a rectangle one pixel wider and taller than its size, so
                // it is shrunk to meet the same pixels as the fills.
                p.drawRect(f.adjusted(0, 0, -1, -1));
            }
            f.adjust(1, 1, -1, -1);
        }
    }

    // Based on the cell, not on r, so the character does not shift with the neighbours. The two
    // extra pixels at the bottom lift it slightly.
    const QRect text = cell.adjusted(blw, blw, -blw, -blw - 2);
    if (!FValues.value(Col).isNull()) {
        p.setPen(selected ? palette().color(QPalette::HighlightedText) : palette().color(QPalette::WindowText));
        p.setFont(font());
        DrawLaidText(p, text, Qt::AlignCenter | Qt::TextSingleLine, QString(FValues[Col]));
    }

    if (hasFocus() && Col == FCol && !fixed) {
        // The caret stands right of a character and at the left of an empty box, or at the right
        // while a selection runs forwards. For a first box 13 wide with a border of 1 that is x =
        // 8 or x = 4.
        const int x = (FSelStart < FSelEnd || !FValues.value(Col).isNull()) ? text.right() - blw - 2
                                                                              : text.left() + blw + 2;
        const int y = 2 * blw;
        p.fillRect(QRect(x, y, 1, FDefaultRowHeight - 4 * blw), Qt::black);
    }
}

void TFramedBoxes::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Left to right matters, because a box overpaints the strip its fixed left neighbour extends
    // into.
    for (int i = 0; i < ColCount(); ++i)
        DrawCell(p, i);
}

// Prints the frames and characters in black, with the geometry of DrawCell but no backgrounds,
// selection or caret. A hidden control prints nothing, and save and restore give the caller's
// painter back unchanged.
void TFramedBoxes::DoPrintTo(QPainter *DC, int X, int Y)
{
    if (!DC || isHidden())
        return;
    DC->save();
    DC->translate(X, Y);
    DC->setFont(font());
    DC->setPen(QPen(Qt::black, 1));
    DC->setBrush(Qt::NoBrush);
    const int blw = FBorderLineWidth;
    for (int i = 0; i < ColCount(); ++i) {
        const QRect cell = CellRect(i);
        QRect r = cell;
        if (i < ColCount() - 1)
            r.setRight(r.right() + blw);
        if (i > 0 && !IsFixed(i - 1))
            r.setLeft(r.left() + blw);
        if (!IsFixed(i)) {
            QRect f = r;
            for (int k = 0; k < blw; ++k) {
                DC->drawRect(f.adjusted(0, 0, -1, -1));
                f.adjust(1, 1, -1, -1);
            }
        }
        if (!FValues[i].isNull())
            DC->drawText(cell.adjusted(blw, blw, -blw, -blw - 2), Qt::AlignCenter | Qt::TextSingleLine,
                         QString(FValues[i]));
    }
    DC->restore();
}

} // namespace tv
